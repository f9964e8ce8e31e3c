// Numbered names, and stepping through UTF-8 by characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The pattern with each "%d" replaced by the next number: numbered("Cut%d_%d.png", 3, 1) is "Cut3_1.png".
template <class... Ints>
std::string numbered(std::string_view pattern, Ints... numbers)
{
    std::string name(pattern);
    (name.replace(name.find("%d"), 2, std::to_string(numbers)), ...);
    return name;
}

/// Where the character after the one at `offset` begins.
inline size_t nextCharacter(std::string_view text, size_t offset)
{
    do
        ++offset;
    while (offset < text.size() && (text[offset] & 0xC0) == 0x80);
    return offset;
}

inline size_t countCharacters(std::string_view text)
{
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); offset = nextCharacter(text, offset))
        ++count;
    return count;
}

inline std::string_view firstCharacters(std::string_view text, size_t count)
{
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = nextCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace engine
