/*
 * Turns numbers into text for display. Whole numbers are split into thousands by GroupThousands;
 * fractions go through Fixed, which rounds on decimal digits held in a string instead of doing
 * arithmetic on the binary value. The float and double entry points share these templates but keep
 * their own type down to std::to_chars. Separators come from a locale as wide characters and are
 * stored as UTF-8 strings, so code here must use their size and not assume one byte.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

std::string Utf8(wchar_t character) {
    const auto c = static_cast<char32_t>(character);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // A no-break space, U+00A0, becomes the two bytes C2 A0.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string GroupThousands(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits is left: in 12500 that is before
        // the third digit, with 3 to go. The test on i keeps 500 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was 9, so 99 becomes 100, or when there were none: Fixed passes an
    // empty string for 0.6 at no decimals and gets 1.
    digits.insert(digits.begin(), '1');
}

// Works on the shortest decimal that reads back as the value, which is the number as it was
// written in data or code, not on the binary value that may lie just below a half.
template <class F>
std::string Fixed(F value, int decimals, const std::string& point) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    decimals = std::max(decimals, 0);

    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                   std::chars_format::scientific)
                         .ptr;
    const std::string_view text(buffer, end);  // "d.ddde+XX"
    const std::size_t e = text.find('e');
    std::string significant;
    for (char c : text.substr(0, e)) {
        if (c != '.') significant += c;
    }
    int exponent = 0;
    const char* exponentBegin = text.data() + e + 1;
    // std::from_chars does not accept a leading plus.
    if (*exponentBegin == '+') ++exponentBegin;
    std::from_chars(exponentBegin, end, exponent);

    // The digits of value * 10^decimals up to the units, then the digit that decides rounding.
    const long long kept = static_cast<long long>(exponent) + 1 + decimals;
    const auto count = static_cast<long long>(significant.size());
    std::string digits;
    if (kept > 0) {
        // 1500 is held as 15 with exponent 3; at no decimals 4 digits are kept, so two zeros are
        // added.
        digits = significant.substr(0, static_cast<std::size_t>(std::min(kept, count)));
        digits.append(static_cast<std::size_t>(std::max(kept - count, 0LL)), '0');
    }
    // For 2.675 at two decimals, 3 of the digits 2675 are kept; the next is 5, so 267 becomes 268.
    // When kept is negative the value is below a tenth of the last shown place and rounds to zero.
    if (kept >= 0 && kept < count && significant[static_cast<std::size_t>(kept)] >= '5') {
        Increment(digits);
    }
    const auto width = static_cast<std::size_t>(decimals) + 1;
    // 0.05 at two decimals leaves only 5 here; padded to 005 it has a units digit to put before
    // the point.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t units = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = std::signbit(value) && !zero ? "-" : "";
    out += digits.substr(0, units);
    if (decimals > 0) out += point + digits.substr(units);
    return out;
}

template <class F>
std::string UpToOneDecimal(F value, const NumberSeparators& separators) {
    std::string text = Fixed(value, 1, separators.decimal);
    if (text.ends_with(separators.decimal + "0")) {
        // Cuts the separator by its own length, plus one for the zero.
        text.resize(text.size() - separators.decimal.size() - 1);
    }
    return text;
}

}  // namespace

NumberSeparators NumberSeparators::FromLocale(const std::locale& locale) {
    // The wide facet holds the whole separator, where the narrow one keeps only its first byte.
    const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
    NumberSeparators separators;
    const std::string grouping = punct.grouping();
    // The locale's group sizes only settle whether its separator is taken; GroupThousands cuts in
    // threes regardless.
    if (!grouping.empty() && grouping[0] > 0 && punct.thousands_sep() != L'\0') {
        separators.group = Utf8(punct.thousands_sep());
    }
    separators.decimal = Utf8(punct.decimal_point());
    return separators;
}

NumberSeparators NumberSeparators::FromEnvironment() {
    try {
        return FromLocale(std::locale(""));
    } catch (const std::runtime_error&) {
        return {};
    }
}

const NumberSeparators& NumberSeparators::User() {
    static const NumberSeparators user = FromEnvironment();
    return user;
}

std::string FormatN0(long long value, const NumberSeparators& separators) {
    // Through the unsigned magnitude, which exists for the most negative value too.
    const auto magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    std::string text = value < 0 ? "-" : "";
    text += GroupThousands(std::to_string(magnitude), separators.group);
    return text;
}

std::string FormatSignedN0(long long value, const NumberSeparators& separators) {
    std::string text = value >= 0 ? "+" : "";
    text += FormatN0(value, separators);
    return text;
}

std::string FormatFixed(double value, int decimals, const NumberSeparators& separators) {
    return Fixed(value, decimals, separators.decimal);
}

std::string FormatFixed(float value, int decimals, const NumberSeparators& separators) {
    // Widening to double first would change the result: 2.675f is about 2.67499995 as a double and
    // would show as 2.67.
    return Fixed(value, decimals, separators.decimal);
}

std::string FormatUpToOneDecimal(double value, const NumberSeparators& separators) {
    return UpToOneDecimal(value, separators);
}

std::string FormatUpToOneDecimal(float value, const NumberSeparators& separators) {
    return UpToOneDecimal(value, separators);
}

long long RoundHalfToEven(double value) {
    // 2.5 gives 2 and 3.5 gives 4. A NaN or a value outside long long has no specified result.
    return std::llrint(value);
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine
