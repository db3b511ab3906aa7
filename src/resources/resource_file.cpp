/*
 * Reads entries of one archive wholly into memory, with a read position over each. The archive
 * path and the generation counter are shared by every ResourceFile; changing the path bumps the
 * generation, so a cache such as the texture one can notice. open frees any earlier data, extracts
 * the entry and tells the optional listener whether it was found; read, readUnlessEnd and readLine
 * then consume the buffer from the position.
 */
#include "resources/resource_file.h"

#include "resources/archive_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string& archivePathStorage()
{
    // Built on first use, so a caller running during static initialisation still sees the default
    // path.
    static std::string path = "data.ssd";
    return path;
}

ResourceFile::OpenListener openListener = nullptr;
uint32_t archiveGenerationCount = 0;

}  // namespace

ResourceFile::~ResourceFile() { close(); }

void ResourceFile::setArchivePath(const char* path)
{
    archivePathStorage() = path ? path : "data.ssd";
    // Every call counts, even one setting the same path, so anything cached under the old
    // generation is dropped.
    ++archiveGenerationCount;
}

uint32_t ResourceFile::archiveGeneration() { return archiveGenerationCount; }

const char* ResourceFile::archivePath() { return archivePathStorage().c_str(); }

void ResourceFile::setOpenListener(OpenListener listener) { openListener = listener; }

int ResourceFile::open(const char* name)
{
    close();
    // The name is stored before the null test, so a null name leaves an empty name and an empty
    // file.
    std::strncpy(name_, name ? name : "", sizeof name_ - 1);
    name_[sizeof name_ - 1] = '\0';
    if (!name) return 0;
    const int found = extractFile(name, archivePath(), &data_, &size_);
    if (openListener) openListener(name, found == 1);
    return found;
}

void ResourceFile::close()
{
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
}

void ResourceFile::read(void* destination, uint32_t count)
{
    if (count == 0) return;
    uint8_t* out = static_cast<uint8_t*>(destination);
    // atEnd means position_ > size_: reading exactly the last byte leaves position_ == size_, not
    // at end. With size 10 and position 10, a one-byte read gets a zero and moves to 11, and only
    // then is atEnd true.
    uint32_t available = position_ < size_ ? size_ - position_ : 0;
    uint32_t copied = std::min(count, available);
    if (copied) std::memcpy(out, data_ + position_, copied);
    // Bytes asked for past the end read as zeros.
    if (copied < count) std::memset(out + copied, 0, count - copied);
    // The position saturates rather than wrap, so the end, once passed, stays passed.
    uint64_t next = uint64_t(position_) + count;
    position_ = next > UINT32_MAX ? UINT32_MAX : uint32_t(next);
}

void ResourceFile::readUnlessEnd(void* destination, uint32_t count)
{
    if (!atEnd()) read(destination, count);
}

int ResourceFile::readLine(char* buffer, size_t capacity)
{
    size_t length = 0;
    if (capacity) buffer[0] = '\0';
    char c = 0;
    read(&c, 1);
    while (c == ' ' && !atEnd()) read(&c, 1);
    while (c != '\n' && !atEnd()) {
        // A line longer than the buffer is cut; the rest of it is consumed and dropped.
        if (c != '\r' && length + 1 < capacity) buffer[length++] = c;
        read(&c, 1);
    }
    if (capacity) buffer[length] = '\0';
    // For "ab\n", the first call returns "ab" and 1 with the position at 3. The next call reads
    // past the end, gets an empty line and returns 0. A last line without '\n' comes back with its
    // text and 0.
    return atEnd() ? 0 : 1;
}
