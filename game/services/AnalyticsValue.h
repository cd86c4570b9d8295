// One parameter value of an analytics event, tagged by the exact type it was given as: text,
// 32-bit or 64-bit integer, float, double or bool. Any other type keeps its type's name and its
// text form; a default value is missing, which makes the event it is put in fail.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace analytics_detail {
// The compiler's spelling of a type, e.g. "short int".
template <class T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const auto start = f.find("T = ") + 4;
    const auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace analytics_detail

class AnalyticsValue {
public:
    // A value of a type the analytics service has no parameter kind for.
    struct Unsupported {
        std::string typeName;
        std::string text;
    };
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float,
                               double, bool, Unsupported>;

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(std::nullopt_t) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& v) {
        if (v) *this = AnalyticsValue(*v);
    }
    template <class T>
    AnalyticsValue(const T& v) : _value(From(v)) {}

    bool missing() const { return std::holds_alternative<std::monostate>(_value); }
    const Value& value() const { return _value; }

private:
    template <class T>
    static Value From(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(v));
        else if constexpr (std::is_same_v<T, bool>)
            return v;
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
            return v;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return v;
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8)
            return static_cast<std::int64_t>(v);
        else if constexpr (std::is_enum_v<T>)
            return Unsupported{std::string(analytics_detail::TypeName<T>()),
                               fmt::format("{}", static_cast<std::underlying_type_t<T>>(v))};
        else
            return Unsupported{std::string(analytics_detail::TypeName<T>()), fmt::format("{}", v)};
    }

    Value _value;
};
