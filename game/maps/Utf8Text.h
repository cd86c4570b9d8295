// Counting and cutting UTF-8 text by code points, for the lengths and previews in log lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Tovrik::MapEditor {

inline bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

inline std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// Whole code points, so a cut never splits a multi-byte character.
inline std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (StartsCharacter(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace Tovrik::MapEditor
