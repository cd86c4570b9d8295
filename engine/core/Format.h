// Number and text formatting for what the player reads: locale-aware separators, rounding that
// matches the decimal a designer typed, and enum member names.
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <locale>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Separators as UTF-8, so locales whose separator is not one byte (a no-break space) work too.
struct NumberSeparators {
    std::string group = ",";
    std::string decimal = ".";

    // A locale that groups nothing (C, POSIX) still gets "," between thousands.
    static NumberSeparators FromLocale(const std::locale& locale);
    // The environment's locale (LC_ALL, LC_NUMERIC, LANG); the defaults if it names none valid.
    static NumberSeparators FromEnvironment();
    // FromEnvironment, read once per run.
    static const NumberSeparators& User();
};

// "12,500": thousands in groups of three.
std::string FormatN0(long long value,
                     const NumberSeparators& separators = NumberSeparators::User());
// "+12,500", "-1,500" and "+0": zero keeps its plus, as a change of nothing does on a score line.
std::string FormatSignedN0(long long value,
                           const NumberSeparators& separators = NumberSeparators::User());

// Rounds half away from zero at the value's shortest decimal, so 2.675 shows as "2.68" even
// though the binary value is just below. A result of zero never shows a minus sign.
std::string FormatFixed(double value, int decimals,
                        const NumberSeparators& separators = NumberSeparators::User());
std::string FormatFixed(float value, int decimals,
                        const NumberSeparators& separators = NumberSeparators::User());
// At most one decimal, none when it is zero: "2", "1.5", "2.8" (from 2.75).
std::string FormatUpToOneDecimal(double value,
                                 const NumberSeparators& separators = NumberSeparators::User());
std::string FormatUpToOneDecimal(float value,
                                 const NumberSeparators& separators = NumberSeparators::User());

// Banker's rounding, through the default floating-point rounding mode the game never changes.
long long RoundHalfToEven(double value);

std::string_view BoolText(bool value);

// Member names of an enum: specialise with a static `table` of (value, "Name") pairs, or use
// ENGINE_ENUM_NAMES at global scope.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::table;
};

// The member's name, or its number when the value is not a named member.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::table) {
        if (member == value) return std::string(name);
    }
    return fmt::format("{}", +static_cast<std::underlying_type_t<E>>(value));
}

namespace detail {

// Pairs each value with its name from the stringised list "A, B, C".
template <class E, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> EnumTable(const E (&values)[N],
                                                                  std::string_view names) {
    std::array<std::pair<E, std::string_view>, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        table[i] = {values[i], name};
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return table;
}

}  // namespace detail

}  // namespace engine

// ENGINE_ENUM_NAMES(game::Suit, Hearts, Spades); names the listed members of the enum.
#define ENGINE_ENUM_NAMES(E, ...)                                                                \
    template <>                                                                                  \
    struct engine::EnumNames<E> {                                                                \
        using enum E;                                                                            \
        static constexpr auto table = engine::detail::EnumTable<E>({__VA_ARGS__}, #__VA_ARGS__); \
    }

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(engine::EnumName(value), context);
    }
};
