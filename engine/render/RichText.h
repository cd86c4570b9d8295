// The rich-text markup of labels: <color=NAME|#RRGGBB|#RRGGBBAA>...</color> and <b>...</b>,
// nestable. A tag that is not understood, or closes nothing, stays as literal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view markup, bool baseBold = false);
// A colour name (red, yellow, white, ...) or #RRGGBB / #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
