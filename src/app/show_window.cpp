/*
 * Parses X window ids and settles which window --root draws on.
 */
#include "app/show_window.h"

#include <charconv>

std::optional<uint32_t> parseWindowId(std::string_view text)
{
    int base = 10;
    // The prefix needs at least one digit after it: "0x" alone stays in base 10 and fails on the
    // x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    // Trailing text, overflow past 32 bits and an id of 0 all give no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id == 0)
        return std::nullopt;
    return id;
}

ShowWindow resolveRootWindow(const ShowWindow& where, const char* xscreensaverWindow)
{
    if (where.kind != ShowWindowKind::Host || !where.root)
        return where;
    ShowWindow resolved = where;
    // An unset or unreadable variable falls back to 0, the root window.
    resolved.hostWindow = xscreensaverWindow ? parseWindowId(xscreensaverWindow).value_or(0) : 0;
    return resolved;
}
