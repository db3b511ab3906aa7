#pragma once
// Fixed-size text fields: a copy keeps what fits and always ends with the terminator.
#include <cstddef>

inline void copyCut(char* field, size_t capacity, const char* text)
{
    if (capacity == 0)
        return;
    size_t length = 0;
    while (text && text[length] && length + 1 < capacity) {
        field[length] = text[length];
        ++length;
    }
    field[length] = '\0';
}

template <size_t capacity>
void copyCut(char (&field)[capacity], const char* text)
{
    copyCut(field, capacity, text);
}
