/*
 * Scans JSON tokens in place, moving one position forward through a borrowed text and never back.
 * The reader template calls Peek to skip whitespace and pick a token by its first character, then
 * String, Literal or NumberValue to check and consume it. A false result can leave the position
 * inside the token, so scanning does not resume after one.
 */
#include "engine/core/PlainJsonReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool InRange(std::string_view text, std::size_t at, unsigned low, unsigned high) {
    if (at >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence of more than one byte at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    unsigned low = 0x80, high = 0xBF;  // the second byte's range; later ones are always these
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 fall through to 0: they could only spell ASCII characters in two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second byte refuses overlong forms (E0 80 80), surrogates (ED A0 80 would
        // be U+D800) and, below, values past U+10FFFF (F4 90 80 80).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (!InRange(text, at + 1, low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!InRange(text, at + i, 0x80, 0xBF)) return 0;
    return length;
}

template <class T>
bool Convert(const char* first, const char* last, T& out) {
    // from_chars stops quietly at the first character it cannot use, so the end must be compared
    // as well.
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

}  // namespace

char PlainJsonScanner::Peek() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c;
        ++pos_;
    }
    return '\0';
}

bool PlainJsonScanner::String(std::string& out) {
    const std::size_t start = ++pos_;
    while (pos_ < text_.size()) {
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte == '"') {
            // Copied once, at the closing quote; on failure `out` keeps its old value.
            out.assign(text_.substr(start, pos_ - start));
            ++pos_;
            return true;
        }
        if (byte == '\\' || byte < 0x20) return false;
        if (byte < 0x80) {
            ++pos_;
        } else if (const std::size_t length = Utf8Length(text_, pos_)) {
            pos_ += length;
        } else {
            return false;
        }
    }
    return false;
}

bool PlainJsonScanner::Literal(std::string_view word) {
    // substr clamps at the end of the text, so a cut-off "tru" just compares unequal. What follows
    // the word is left to the reader, which refuses the x of "truex".
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
}

bool PlainJsonScanner::NumberValue(Number& out) {
    const std::size_t start = pos_;
    const auto digits = [&] {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        return pos_ > from;
    };
    const bool negative = pos_ < text_.size() && text_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return false;
    // A leading zero stands alone: "012" gives 0 here, and the reader then refuses the 1 because
    // it is neither a comma nor a closing bracket.
    if (text_[pos_] == '0') {
        ++pos_;
    } else {
        digits();
    }
    bool whole = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (!digits()) return false;
        whole = false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digits()) return false;
        whole = false;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    using Kind = Number::Kind;
    // The spelling picks the kind, not the value: 5 is Unsigned, -5 and -0 are Integer, 1e2 and
    // 5.0 are Float.
    if (whole && !negative) {
        out.kind = Kind::Unsigned;
        return Convert(first, last, out.unsignedValue);
    }
    if (whole) {
        out.kind = Kind::Integer;
        return Convert(first, last, out.integerValue);
    }
    out.kind = Kind::Float;
    return Convert(first, last, out.floatValue) && std::isfinite(out.floatValue);
}

}  // namespace engine
