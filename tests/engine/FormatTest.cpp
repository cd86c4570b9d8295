/*
 * Checks how numbers and enum values become text. Separators are passed in explicitly in the
 * number tests, so the results do not depend on the machine's locale; separate tests cover reading
 * them from a locale or the environment. Rounding comes in two kinds that must not be mixed up:
 * fixed decimals round halves away from zero, while RoundHalfToEven sends them to the even
 * neighbour. Enum names come from a table for each type, which the fmt library's formatting uses
 * as well.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/engine/ScopedEnv.h"

using engine::NumberSeparators;

namespace {

// The values 0, 5 and 6 leave a gap, so a name has to be found by value and not by position.
enum class Suit { Hearts, Spades = 5, Clubs };
enum Plain { kFirst = 1, kSecond };

// A wide facet, because a separator such as U+202F does not fit in one char. In the grouping
// string the byte 3 means groups of three digits, and an empty string means no grouping.
struct WidePunct : std::numpunct<wchar_t> {
    wchar_t group;
    wchar_t point;
    std::string grouping;
    WidePunct(wchar_t g, wchar_t p, std::string gr) : group(g), point(p), grouping(std::move(gr)) {}
    wchar_t do_thousands_sep() const override { return group; }
    wchar_t do_decimal_point() const override { return point; }
    std::string do_grouping() const override { return grouping; }
};

std::locale WithPunct(wchar_t group, wchar_t point, std::string grouping) {
    // The locale takes ownership of the facet and deletes it with its last copy, so the bare new
    // does not leak.
    return std::locale(std::locale::classic(), new WidePunct(group, point, std::move(grouping)));
}

const NumberSeparators kDefault;
const NumberSeparators kGerman{".", ","};

}  // namespace

ENGINE_ENUM_NAMES(Suit, Hearts, Spades, Clubs);

// A specialization has to stand in a namespace that encloses the template, so it cannot move into
// the unnamed one above. This table is written by hand to give names without the k prefix.
template <>
struct engine::EnumNames<Plain> {
    static constexpr std::pair<Plain, std::string_view> table[] = {{kFirst, "First"},
                                                                   {kSecond, "Second"}};
};

TEST(NumberSeparators, ComeFromTheLocaleWithCommaWhereItGroupsNothing) {
    struct Case {
        std::locale locale;
        std::string group, decimal;
    };
    // In the last case the locale groups nothing, so its space is passed over and a comma stands
    // in, even though the decimal mark is a comma too.
    const Case cases[] = {
        {std::locale::classic(), ",", "."},
        {WithPunct(L'.', L',', "\3"), ".", ","},
        {WithPunct(L'\u202F', L',', "\3"), "\u202F", ","},  // a separator wider than one byte
        {WithPunct(L' ', L',', ""), ",", ","},
    };
    for (const Case& c : cases) {
        const NumberSeparators s = NumberSeparators::FromLocale(c.locale);
        EXPECT_EQ(s.group, c.group);
        EXPECT_EQ(s.decimal, c.decimal);
    }
}

TEST(NumberSeparators, AnInvalidEnvironmentLocaleFallsBackInsteadOfThrowing) {
    ScopedEnv locale("LC_ALL", "xx_NOWHERE.bogus");
    const NumberSeparators s = NumberSeparators::FromEnvironment();
    EXPECT_EQ(s.group, ",");
    EXPECT_EQ(s.decimal, ".");
}

TEST(Format, N0GroupsThousands) {
    // LLONG_MIN has no positive counterpart in long long, so simply negating it would overflow.
    // For -999 the sign must not count as a digit, or the text would become "-,999".
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12500, "12,500"},
        {-1500, "-1,500"},
        {-999, "-999"},
        {1000000, "1,000,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(engine::FormatN0(value, kDefault), text);
    EXPECT_EQ(engine::FormatN0(1234567, kGerman), "1.234.567");
}

TEST(Format, SignedN0PutsAPlusOnZeroAndPositives) {
    EXPECT_EQ(engine::FormatSignedN0(12500, kDefault), "+12,500");
    EXPECT_EQ(engine::FormatSignedN0(-1500, kDefault), "-1,500");
    EXPECT_EQ(engine::FormatSignedN0(0, kDefault), "+0");
}

TEST(Format, FixedRoundsTheWrittenDecimalHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // As a double, 2.675 lies slightly below its written value, so rounding the exact binary value
    // would give 2.67. Rounding the shortest decimal text gives 2.68. A carry may add a digit, as
    // in 9.96 to "10.0", a negative value that rounds to zero loses its sign, and a negative count
    // of decimals acts as 0.
    const Case cases[] = {
        {2.75, 1, "2.8"},
        {-2.75, 1, "-2.8"},
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {9.96, 1, "10.0"},
        {99.5, 0, "100"},
        {0.0005, 3, "0.001"},
        {0.0004, 3, "0.000"},
        {0.04, 1, "0.0"},
        {-0.04, 1, "0.0"},
        {-0.0, 2, "0.00"},
        {1, 2, "1.00"},
        {123.456, 0, "123"},
        {1e20, 0, "100000000000000000000"},
        {1234.5, 1, "1234.5"},
        {0.96, 0, "1"},
        {7, -1, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatFixed(c.value, c.decimals, kDefault), c.text)
            << c.value << " F" << c.decimals;
    }
    // Widened to double, 2.675f is about 2.67499995, which would print as 2.67.
    EXPECT_EQ(engine::FormatFixed(2.675f, 2, kDefault),
              "2.68");  // as a float, not a widened double
    EXPECT_EQ(engine::FormatFixed(0.15f, 1, kDefault), "0.2");
    EXPECT_EQ(engine::FormatFixed(2.75, 1, kGerman), "2,8");
}

TEST(Format, UpToOneDecimalDropsAZeroDecimal) {
    // Rounding comes before the zero is dropped: 2.96 becomes 3.0 and then "3".
    const std::pair<double, const char*> cases[] = {
        {2.0, "2"}, {1.5, "1.5"}, {2.75, "2.8"}, {2.96, "3"}, {-0.04, "0"}, {-1.25, "-1.3"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::FormatUpToOneDecimal(value, kDefault), text) << value;
    }
    EXPECT_EQ(engine::FormatUpToOneDecimal(0.35f, kDefault), "0.4");
    EXPECT_EQ(engine::FormatUpToOneDecimal(1.5, kGerman), "1,5");
    EXPECT_EQ(engine::FormatUpToOneDecimal(2.0, kGerman), "2");
}

TEST(Format, RoundHalfToEven) {
    // Only exact halves go to the even side: 52.5 falls to 52 and 31.5 rises to 32, but 2.5000001
    // is past the half and gives 3.
    const std::pair<double, long long> cases[] = {
        {52.5, 52}, {31.5, 32},  {127.5, 128}, {76.5, 76},     {0.25, 0},
        {0.75, 1},  {-0.75, -1}, {-2.5, -2},   {2.5000001, 3},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(engine::RoundHalfToEven(value), rounded);
}

TEST(Format, EnumsPrintByNameAndUndefinedValuesByNumber) {
    EXPECT_EQ(engine::EnumName(Suit::Hearts), "Hearts");
    EXPECT_EQ(engine::EnumName(Suit::Clubs), "Clubs");
    EXPECT_EQ(engine::EnumName(static_cast<Suit>(17)), "17");
    EXPECT_EQ(engine::EnumName(static_cast<Suit>(-3)), "-3");
    EXPECT_EQ(fmt::format("{}", Suit::Spades), "Spades");
    // Width and alignment apply to the name: five letters padded to seven.
    EXPECT_EQ(fmt::format("[{:>7}]", Suit::Clubs), "[  Clubs]");
    EXPECT_EQ(fmt::format("{}", static_cast<Suit>(17)), "17");
    EXPECT_EQ(fmt::format("{} {}", kFirst, kSecond), "First Second");
}

TEST(Format, FmtPrintsFloatsInTheirShortestForm) {
    EXPECT_EQ(fmt::format("{}", 1.5f), "1.5");
    EXPECT_EQ(fmt::format("{}", 15.0f), "15");
    EXPECT_EQ(fmt::format("{}", 0.1f), "0.1");
    EXPECT_EQ(fmt::format("{}", 1.5), "1.5");
    EXPECT_EQ(fmt::format("{}", 15.0), "15");
    EXPECT_EQ(fmt::format("{}", 0.1), "0.1");
}
