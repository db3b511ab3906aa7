// Picture files: a PNG reader of the test's own takes them apart and checks every byte.
#include "png_file.h"
#include "support/test_archive.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {

uint32_t bigEndian(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

struct PngParts {
    bool crcsOk = true;
    std::vector<std::string> order;
    std::map<std::string, Bytes> chunks;
};

PngParts chunksOf(const Bytes& file)
{
    PngParts parts;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = bigEndian(file, at);
        const std::string type(file.begin() + long(at + 4), file.begin() + long(at + 8));
        const Bytes body(file.begin() + long(at + 8), file.begin() + long(at + 8 + length));
        const uLong crc = crc32(0L, file.data() + at + 4, uInt(length + 4));
        parts.crcsOk = parts.crcsOk && crc == bigEndian(file, at + 8 + length);
        parts.order.push_back(type);
        parts.chunks[type] = body;
        at += 12 + length;
    }
    return parts;
}

Bytes readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PngFile, HoldsThePixelsRowByRowFromTheTop)
{
    const int width = 5, height = 3;
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height * 3; ++i)
        rgb.push_back(uint8_t(i * 7));
    TempFile file("picture");
    ASSERT_TRUE(writePng(file.path(), width, height, rgb));

    const Bytes png = readAll(file.path());
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const PngParts parts = chunksOf(png);
    EXPECT_TRUE(parts.crcsOk);
    EXPECT_EQ(parts.order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    const Bytes& header = parts.chunks.at("IHDR");
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian(header, 0), uint32_t(width));
    EXPECT_EQ(bigEndian(header, 4), uint32_t(height));
    EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, 2, 0, 0, 0}));

    const Bytes& deflated = parts.chunks.at("IDAT");
    Bytes rows(size_t(height) * (width * 3 + 1) + 16);
    uLongf size = uLongf(rows.size());
    ASSERT_EQ(uncompress(rows.data(), &size, deflated.data(), uLong(deflated.size())), Z_OK);
    ASSERT_EQ(size, uLongf(height * (width * 3 + 1)));
    for (int y = 0; y < height; ++y) {
        const auto row = rows.begin() + long(y * (width * 3 + 1));
        EXPECT_EQ(row[0], 0) << "filter of row " << y;
        EXPECT_TRUE(std::equal(row + 1, row + 1 + width * 3, rgb.begin() + long(y * width * 3))) << "row " << y;
    }
}

TEST(PngFile, RefusesPixelsOfTheWrongCountAndFilesItCannotWrite)
{
    TempFile file("picture");
    EXPECT_FALSE(writePng(file.path(), 2, 2, std::vector<uint8_t>(11)));
    EXPECT_FALSE(writePng(file.path(), 0, 2, {}));
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", 1, 1, std::vector<uint8_t>(3)));
}

}  // namespace
