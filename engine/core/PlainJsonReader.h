// A quick reader for plain JSON text, such as maps are written in: it goes through the text once
// and raises the events of the JSON library's SAX interface on a handler, with no document in
// between. It takes in only text that needs none of the library's harder cases: strings without
// escapes and numbers that convert exactly (integers of 64 bits, floats within float range), in
// valid UTF-8. It returns false at the first thing it does not take in, a syntax error or one of
// those cases, having raised some events already: the caller then reads the same text with the
// library's own reader and a fresh handler, which also words the error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The token-level part, one token at a time from the current position.
class PlainJsonScanner {
public:
    explicit PlainJsonScanner(std::string_view text) : text_(text) {}

    // The next character after whitespace, left in place; '\0' at the end of the text.
    char Peek();
    void Skip() { ++pos_; }
    bool AtEnd() { return Peek() == '\0' && pos_ == text_.size(); }

    // At a '"': the string's bytes, or false for an escape, a control character, broken UTF-8
    // or a missing closing quote.
    bool String(std::string& out);
    // At "true", "false" or "null".
    bool Literal(std::string_view word);

    struct Number {
        enum class Kind { Unsigned, Integer, Float } kind;
        std::uint64_t unsignedValue = 0;
        std::int64_t integerValue = 0;
        float floatValue = 0;
    };
    // At a number: false for bad syntax, an integer beyond 64 bits or a float beyond float range.
    bool NumberValue(Number& out);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

template <class Handler>
bool ReadPlainJson(std::string_view text, Handler& handler) {
    PlainJsonScanner scan(text);
    // The open containers, innermost last: true for an object.
    std::vector<bool> open;
    std::string buffer;
    const std::string noToken;
    constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);
    // Reads `"key":` inside an object.
    const auto key = [&] {
        if (scan.Peek() != '"' || !scan.String(buffer)) return false;
        handler.key(buffer);
        if (scan.Peek() != ':') return false;
        scan.Skip();
        return true;
    };
    if (static_cast<unsigned char>(scan.Peek()) == 0xEF) return false;  // a byte-order mark
    for (;;) {
        // A value.
        const char c = scan.Peek();
        if (c == '{' || c == '[') {
            scan.Skip();
            const bool object = c == '{';
            object ? handler.start_object(kUnknownSize) : handler.start_array(kUnknownSize);
            if (scan.Peek() == (object ? '}' : ']')) {
                scan.Skip();
                object ? handler.end_object() : handler.end_array();
            } else {
                open.push_back(object);
                if (object && !key()) return false;
                continue;
            }
        } else if (c == '"') {
            if (!scan.String(buffer)) return false;
            handler.string(buffer);
        } else if (c == 't' || c == 'f') {
            const bool value = c == 't';
            if (!scan.Literal(value ? "true" : "false")) return false;
            handler.boolean(value);
        } else if (c == 'n') {
            if (!scan.Literal("null")) return false;
            handler.null();
        } else {
            PlainJsonScanner::Number n;
            if (!scan.NumberValue(n)) return false;
            using Kind = PlainJsonScanner::Number::Kind;
            if (n.kind == Kind::Unsigned) {
                handler.number_unsigned(n.unsignedValue);
            } else if (n.kind == Kind::Integer) {
                handler.number_integer(n.integerValue);
            } else {
                handler.number_float(n.floatValue, noToken);
            }
        }
        // After a value: close containers until a comma leads to the next value.
        for (;;) {
            if (open.empty()) return scan.AtEnd();
            const char next = scan.Peek();
            const bool object = open.back();
            if (next == ',') {
                scan.Skip();
                if (object && !key()) return false;
                break;
            }
            if (next != (object ? '}' : ']')) return false;
            scan.Skip();
            open.pop_back();
            object ? handler.end_object() : handler.end_array();
        }
    }
}

}  // namespace engine
