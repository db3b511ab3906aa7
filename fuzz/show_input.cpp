/*
 * Splits one text into named entries at lines that begin with "@@ ", and keeps at most 64 of them.
 * Joining adds a newline to any non-empty content that lacks one, so text that is joined and then
 * split gives back contents that end in a newline.
 */
#include "show_input.h"

namespace {

constexpr size_t mostEntries = 64;
const std::string header = "@@ ";

bool headerAt(const std::string& text, size_t at)
{
    return (at == 0 || text[at - 1] == '\n') && text.compare(at, header.size(), header) == 0;
}

}  // namespace

std::vector<ShowEntry> splitShowInput(const uint8_t* bytes, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    std::vector<ShowEntry> entries;
    // A header counts only at offset 0 or just after a newline. A find result is moved one place
    // forward, from the newline to the '@'.
    size_t at = headerAt(text, 0) ? 0 : text.find("\n" + header);
    if (at != 0 && at != std::string::npos)
        ++at;
    while (at != std::string::npos && entries.size() < mostEntries) {
        const size_t nameEnd = std::min(text.find('\n', at), text.size());
        ShowEntry entry;
        entry.name = text.substr(at + header.size(), nameEnd - at - header.size());
        if (!entry.name.empty() && entry.name.back() == '\r')
            entry.name.pop_back();
        const size_t next = nameEnd < text.size() ? text.find("\n" + header, nameEnd) : std::string::npos;
        const size_t contentStart = std::min(nameEnd + 1, text.size());
        // Content keeps its final newline because it ends one past the newline before the next
        // header; for example, "@@ a\nx\n@@ b" gives entry a the content "x\n" and entry b empty
        // content.
        const size_t contentEnd = next == std::string::npos ? text.size() : next + 1;
        entry.content = text.substr(contentStart, contentEnd - contentStart);
        entries.push_back(std::move(entry));
        at = next == std::string::npos ? next : next + 1;
    }
    return entries;
}

std::string joinShowInput(const std::vector<ShowEntry>& entries)
{
    std::string text;
    for (const ShowEntry& entry : entries) {
        text += header + entry.name + "\n" + entry.content;
        if (!entry.content.empty() && entry.content.back() != '\n')
            text += "\n";
    }
    return text;
}
