/*
 * Splits marked-up text into runs of one colour and weight. ParseRichText copies characters into a
 * pending run and closes that run whenever a recognised tag is about to change the style. A stack
 * of colours and a count of open bold tags hold the nesting, so a closing tag brings back the
 * outer style. ParseColor reads a colour tag's value and also works on its own.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"aqua", Color::FromBytes(0, 255, 255)},     {"black", Color::FromBytes(0, 0, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},       {"brown", Color::FromBytes(165, 42, 42)},
    {"cyan", Color::FromBytes(0, 255, 255)},     {"darkblue", Color::FromBytes(0, 0, 160)},
    {"fuchsia", Color::FromBytes(255, 0, 255)},  {"green", Color::FromBytes(0, 128, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},   {"lightblue", Color::FromBytes(173, 216, 230)},
    {"lime", Color::FromBytes(0, 255, 0)},       {"magenta", Color::FromBytes(255, 0, 255)},
    {"maroon", Color::FromBytes(128, 0, 0)},     {"navy", Color::FromBytes(0, 0, 128)},
    {"olive", Color::FromBytes(128, 128, 0)},    {"orange", Color::FromBytes(255, 165, 0)},
    {"purple", Color::FromBytes(128, 0, 128)},   {"red", Color::FromBytes(255, 0, 0)},
    {"silver", Color::FromBytes(192, 192, 192)}, {"teal", Color::FromBytes(0, 128, 128)},
    {"white", Color::FromBytes(255, 255, 255)},  {"yellow", Color::FromBytes(255, 255, 0)},
};

// Returns -1 for anything but a hex digit, which ParseColor turns into a failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

// Accepts the value with or without double quotes. Names must match exactly, lower case included.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        // Six digits fill the first three entries and leave alpha at 255; eight replace it as
        // well.
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 1, k = 0; i < value.size(); i += 2, ++k) {
            int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[k] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& [name, color] : kNamedColors)
        if (name == value) return color;
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view markup, bool baseBold) {
    std::vector<TextSpan> spans;
    // The bottom entry stands for the label's own colour and is never popped, so back() is always
    // valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
    std::string current;
    // Joins a run to the span before it when the style is the same: an empty bold pair between a
    // and c still yields the single span ac.
    auto flush = [&] {
        if (current.empty()) return;
        TextSpan span{std::move(current), colors.back(), baseBold || boldDepth > 0};
        current.clear();
        if (!spans.empty() && spans.back().color == span.color && spans.back().bold == span.bold)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
    };
    // Applies a tag's effect; false when it is not a tag we understand.
    auto apply = [&](std::string_view tag) {
        // Each branch flushes before it changes the style, so text already read keeps the old one.
        if (tag == "b") {
            flush();
            // A count rather than a flag, so closing an inner bold tag leaves the outer one in
            // force.
            ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
            flush();
            --boldDepth;
        } else if (tag == "/color" && colors.size() > 1) {
            flush();
            colors.pop_back();
        } else if (tag.starts_with("color=")) {
            // Parsed before anything is flushed or pushed, so a bad colour leaves the state
            // untouched and the tag stays as text.
            auto color = ParseColor(tag.substr(6));
            if (!color) return false;
            flush();
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    };

    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<') {
            // When the tag is refused only the bracket itself is copied and scanning resumes right
            // after it, so a real tag that follows a stray bracket is still found.
            std::size_t close = markup.find('>', i);
            if (close != std::string_view::npos && apply(markup.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        current += markup[i];
    }
    // Emits the last run; tags left open simply last to the end of the text.
    flush();
    return spans;
}

}  // namespace engine
