/*
 * Reads and writes whole files through stdio and turns failures into strerror text. Reads refuse
 * directories before opening. Writes go to the path plus ".part", which is renamed over the path
 * only after both the write and the close succeed.
 */
#include "common/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool failWith(std::string& reason)
{
    reason = std::strerror(errno);
    return false;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason)
{
    struct stat info;
    // A directory is refused up front with EISDIR; a failed stat falls through to fopen, which
    // then reports its own error.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    // FileCloser closes the file on every return path.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return failWith(reason);
    // bytes is cleared only after a successful open, so a failed open leaves it unchanged; it is
    // then filled in 64 KiB chunks.
    bytes.clear();
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
    if (std::ferror(file.get()))
        return failWith(reason);
    return true;
}

bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& reason)
{
    const std::string partial = path + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return failWith(reason);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is kept before fclose can change it, so a failed fwrite reports its own reason.
    const int savedErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(partial.c_str(), path.c_str()) != 0) {
        if (!written) errno = savedErrno;
        failWith(reason);
        // On any failure the .part file is removed; the file at path is untouched because no
        // rename took place.
        std::remove(partial.c_str());
        return false;
    }
    return true;
}
