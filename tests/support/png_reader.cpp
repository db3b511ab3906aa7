/*
 * Reads a PNG file: first the signature, then every chunk with its CRC, collecting IHDR and
 * joining the IDAT data. Only 8-bit RGB or RGBA without interlace is decoded, by inflating with
 * zlib and stripping each row's filter byte. Any failed check returns the picture before ok is
 * set.
 */
#include "support/png_reader.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads in network byte order, so the bytes 00 00 03 20 give 800.
uint32_t bigEndian(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Every chunk in order; the IDAT chunks' data joined.
bool readChunks(const Bytes& file, PngPicture& picture, Bytes& deflated)
{
    picture.crcsOk = true;
    // Chunks start after the 8-byte signature.
    size_t at = 8;
    // Each chunk takes 12 + length bytes: length, type, data and CRC.
    while (at + 12 <= file.size()) {
        const uint32_t length = bigEndian(file, at);
        // A length running past the end of the file fails the read.
        if (at + 12 + length > file.size())
            return false;
        const std::string type(file.begin() + long(at + 4), file.begin() + long(at + 8));
        const auto body = file.begin() + long(at + 8);
        // The CRC covers the type and data, length + 4 bytes, not the length field.
        const uLong crc = crc32(0L, file.data() + at + 4, uInt(length + 4));
        // A mismatch clears crcsOk for good, but reading goes on.
        picture.crcsOk = picture.crcsOk && crc == bigEndian(file, at + 8 + length);
        picture.chunkOrder.push_back(type);
        if (type == "IHDR")
            picture.header.assign(body, body + length);
        if (type == "IDAT")
            deflated.insert(deflated.end(), body, body + length);
        at += 12 + length;
    }
    // Leftover bytes too few to form a chunk make this false.
    return at == file.size();
}

// Rows of filter type 0 only.
bool readRows(const Bytes& deflated, PngPicture& picture)
{
    const size_t rowBytes = size_t(picture.width) * picture.channels;
    // Each row carries one leading filter byte, so an 800-pixel RGB row is 2400 + 1 bytes.
    Bytes rows(size_t(picture.height) * (rowBytes + 1));
    uLongf size = uLongf(rows.size());
    // The inflated size must fill the rows exactly; any shortfall fails too.
    if (uncompress(rows.data(), &size, deflated.data(), uLong(deflated.size())) != Z_OK || size != rows.size())
        return false;
    for (size_t y = 0; y < picture.height; ++y) {
        const auto row = rows.begin() + long(y * (rowBytes + 1));
        if (*row != 0)
            return false;
        picture.rgb.insert(picture.rgb.end(), row + 1, row + 1 + long(rowBytes));
    }
    return true;
}

}  // namespace

PngPicture readPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PngPicture picture;
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes deflated;
    // The size check comes first so the signature comparison never reads past the file.
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin()) ||
        !readChunks(file, picture, deflated) || picture.header.size() != 13)
        return picture;
    picture.width = bigEndian(picture.header, 0);
    picture.height = bigEndian(picture.header, 4);
    // 8 bits a sample, RGB (2) or RGBA (6), deflate, no filter, no interlace.
    const uint8_t colourType = picture.header[9];
    const Bytes rest = {0, 0, 0};
    if (picture.header[8] != 8 || (colourType != 2 && colourType != 6) ||
        !std::equal(rest.begin(), rest.end(), picture.header.begin() + 10))
        return picture;
    // Colour type 6 carries alpha and has four channels; type 2 has three.
    picture.channels = colourType == 6 ? 4 : 3;
    picture.ok = readRows(deflated, picture);
    return picture;
}
