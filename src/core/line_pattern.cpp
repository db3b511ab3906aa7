/*
 * Reads script lines against small sscanf-like patterns. scanPattern walks the pattern and the
 * line together, and hands each conversion to a reader that returns the text position after what
 * it read, or null on failure. A null position ends the walk. Success is judged by comparing the
 * conversions read with the count conversionsIn finds in the whole pattern.
 */
#include "core/line_pattern.h"

#include "core/notation.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

const char* skipBlanks(const char* text)
{
    while (*text && isBlank(*text)) ++text;
    return text;
}

const char* scanInteger(const char* text, int32_t& value)
{
    text = skipBlanks(text);
    // A sign must be followed by a digit, so "-" alone or "+x" fails instead of reading 0.
    const char* digits = text + (*text == '+' || *text == '-');
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return nullptr;
    char* end = nullptr;
    const long long read = std::strtoll(text, &end, 10);
    // Out-of-range numbers saturate rather than wrap.
    value = read > INT32_MAX ? INT32_MAX : read < INT32_MIN ? INT32_MIN : int32_t(read);
    return end;
}

const char* scanWord(const char* text, char* word, size_t capacity)
{
    text = skipBlanks(text);
    if (!*text)
        return nullptr;
    size_t length = 0;
    while (*text && !isBlank(*text)) {
        // Characters past capacity - 1 are dropped but still consumed, so reading resumes after
        // the whole word.
        if (length + 1 < capacity) word[length++] = *text;
        ++text;
    }
    word[length] = '\0';
    return text;
}

}  // namespace

bool startsWith(const char* line, const char* keyword)
{
    return std::strncmp(line, keyword, std::strlen(keyword)) == 0;
}

int conversionsIn(const char* pattern)
{
    int count = 0;
    for (const char* p = pattern; *p; ++p)
        if (p[0] == '%' && (p[1] == 'f' || p[1] == 'd' || p[1] == 's')) {
            ++count;
            // Steps over the conversion letter so it is not examined again as a literal.
            ++p;
        }
    return count;
}

bool scanPattern(const char* line, const char* pattern, PatternValues& values)
{
    values.converted = 0;
    int numbers = 0, integers = 0, words = 0;
    const char* text = line;
    for (const char* p = pattern; *p && text; ++p) {
        if (isBlank(*p)) {
            text = skipBlanks(text);
            continue;
        }
        const char conversion = p[0] == '%' ? p[1] : '\0';
        if (conversion == 'f' && numbers < PatternValues::maxValues)
            text = scanNumber(text, values.numbers[numbers++]);
        else if (conversion == 'd' && integers < PatternValues::maxValues)
            text = scanInteger(text, values.integers[integers++]);
        else if (conversion == 's' && words < PatternValues::maxWords)
            text = scanWord(text, values.words[words++], PatternValues::wordCapacity);
        else if (*text == *p) {
            ++text;
            continue;
        } else
            break;
        // Skips the conversion letter after a conversion has been read.
        ++p;
        if (text)
            ++values.converted;
    }
    // For example, "size 5 extra" against "size %f" is true, while "size x" converts 0 of 1 and is
    // false.
    return values.converted == conversionsIn(pattern);
}
