// The preference file's text, read and written apart from the disk. Reading never throws, whatever
// the bytes: a text unusable as a whole comes back as a problem, an unreadable entry as a note.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceText {
    PreferenceValues values;
    // Non-empty when the text cannot be used at all; values is then empty.
    std::string problem;
    // One line for each entry that was dropped or member that was ignored, ready for the log.
    std::vector<std::string> notes;
    // How many entries held a value that a rewrite of the file would lose.
    int dropped = 0;
};

// `source` names the text in the problem and the notes (the file's path).
PreferenceText ReadPreferences(std::string_view text, std::string_view source);
// Bytes that are not valid UTF-8 are written as U+FFFD; not-a-number and infinities as null.
std::string WritePreferences(const PreferenceValues& values);

}  // namespace engine
