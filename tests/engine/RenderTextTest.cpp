/*
 * Covers the way from a marked-up string to placed glyphs: splitting markup into styled spans,
 * decoding UTF-8, and laying out text with fallback fonts, wrapping and alignment. The first two
 * are plain functions tested with literal input. The layout tests share a fixture that holds the
 * default font and a style, and the style is read anew at each call of Lay, so a test changes it
 * before laying out. They skip themselves if the font did not load.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// The expected spans give text, colour and boldness; a colour of nullopt means that no tag set
// one.
struct RichCase {
    const char* markup;
    std::vector<TextSpan> spans;
};

const Color kRed = Color::FromBytes(255, 0, 0);
const Color kYellow = Color::FromBytes(255, 255, 0);

TEST(RichTextTest, ParsesColourAndBoldTagsAndKeepsWhatItDoesNotUnderstand) {
    // Closing a tag brings back the colour around it, as in white, red, white. A tag left open
    // holds to the end. Unknown tags, bad colours and stray closing tags stay in the text as
    // written, in one span with their surroundings. The last two hex digits are alpha: 80 is 128.
    const RichCase cases[] = {
        {"plain", {{"plain", std::nullopt, false}}},
        {"<color=red>Red</color> rest", {{"Red", kRed, false}, {" rest", std::nullopt, false}}},
        {"<color=#00FF0080>half</color>", {{"half", Color::FromBytes(0, 255, 0, 128), false}}},
        {"<b>Win</b> <color=yellow>+<b>50</b></color>",
         {{"Win", std::nullopt, true},
          {" ", std::nullopt, false},
          {"+", kYellow, false},
          {"50", kYellow, true}}},
        {"<color=white>a<color=red>b</color>c</color>",
         {{"a", Color::White(), false}, {"b", kRed, false}, {"c", Color::White(), false}}},
        {"a < b > c", {{"a < b > c", std::nullopt, false}}},
        {"<i>x</i></b>", {{"<i>x</i></b>", std::nullopt, false}}},
        {"<color=nope>x", {{"<color=nope>x", std::nullopt, false}}},
        {"<color=#12345>x", {{"<color=#12345>x", std::nullopt, false}}},
        {"<color=red>open", {{"open", kRed, false}}},
    };
    for (const RichCase& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.spans) << c.markup;
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
    const std::string vietnamese = "Chúc mừng! Nhận thưởng ✅";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(vietnamese)), vietnamese);
    // A lead byte whose continuation is missing becomes one replacement character.
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', U'\uFFFD'}));
    // Two bytes of a three-byte sequence give two replacements, one for each byte and not one for
    // the whole.
    EXPECT_EQ(DecodeUtf8("\xE1\xBB"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
}

class TextLayoutTest : public ::testing::Test {
protected:
    std::shared_ptr<Font> font = Font::Default();
    TextStyle style;
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (!font->loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
        style.fontSize = 40;
    }
    // Glyphs drawn from the same place in the same texture are the same picture. This is how the
    // tests recognise the missing-glyph box.
    static bool SameCell(const PlacedGlyph& a, const PlacedGlyph& b) {
        return a.texture == b.texture && a.region == b.region;
    }
    // The default width is far more than the short strings need, so they do not wrap unless a test
    // passes a smaller one.
    TextLayout Lay(const std::string& text, float width = 1000) {
        return LayOutText(*font, text, style, {0, 0, width, 400});
    }
};

TEST_F(TextLayoutTest, WhatTheFontLacksComesFromAFallbackOrShowsAsABoxNeverAsNothing) {
    for (char32_t c : DecodeUtf8("Chúc mừng! Nhận thưởng ấờẫ地図あ한😀✅"))
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font->HasGlyph(U'\U0010FFFD'));  // in no font
    // The reference picture of the box, made from a character just shown to be in no font.
    const PlacedGlyph box = Lay("\U0010FFFD").glyphs.at(0);
    struct Case {
        const char* what;
        std::string text;
        // How many glyphs are placed in total, and how many of these are the box. Joiners and
        // variation selectors count in neither.
        std::size_t drawn;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"a Japanese map name", "地図", 2, 0},
        {"Korean and kana", "한あ", 2, 0},
        {"emoji and symbols", "😀✅❌", 3, 0},
        {"characters in no font", "a\U0010FFFD\U0010FFFEb", 4, 2},
        {"joiners and variation selectors draw nothing", "✅\uFE0F\u200Dx", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = Lay(c.text);
        ASSERT_EQ(layout.glyphs.size(), c.drawn);
        std::size_t boxes = 0;
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_GT(g.box.width, 2);
            EXPECT_GT(g.box.height, 2);
            // Adds 1 for a match and 0 otherwise.
            boxes += SameCell(g, box);
        }
        EXPECT_EQ(boxes, c.boxes);
    }
    // A wide character takes its room on the line.
    EXPECT_GT(Lay("地図").size.x, Lay("ab").size.x);
}

TEST_F(TextLayoutTest, AFontWithoutFallbacksDrawsABoxForWhatItLacks) {
    const std::string folder = "/usr/share/fonts/truetype/dejavu/";
    // Built straight from the two font files, so it has none of the fallbacks through which the
    // default font finds these characters.
    Font bare(folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf");
    ASSERT_TRUE(bare.loaded());
    const TextLayout layout = LayOutText(bare, "a地図", style, {0, 0, 1000, 400});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_TRUE(SameCell(layout.glyphs[1], layout.glyphs[2]));  // one box for both
    EXPECT_GT(layout.glyphs[1].box.width, 2);
    EXPECT_FALSE(SameCell(layout.glyphs[0], layout.glyphs[1]));
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndWrapsBetweenWords) {
    // The empty line between the two newlines counts as well.
    EXPECT_EQ(Lay("one\ntwo\n\nfour").lineCount, 4);
    float oneWord = Lay("wordy").size.x;
    // Room for two words and the space between them, but not for three.
    TextLayout wrapped = Lay("wordy wordy wordy", oneWord * 2.2f);
    EXPECT_EQ(wrapped.lineCount, 2);
    // The block is as wide as its longest line, and the space at the break adds nothing to it.
    EXPECT_NEAR(wrapped.size.x, Lay("wordy wordy").size.x, 0.01f);
    style.wrap = false;
    EXPECT_EQ(Lay("wordy wordy wordy", oneWord).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBoxAndDrawsAtThePixelScale) {
    style.alignment = TextAnchor::MiddleCenter;
    TextLayout centred = Lay("Hi");
    ASSERT_FALSE(centred.glyphs.empty());
    float left = centred.glyphs.front().box.x, right = centred.glyphs.back().box.xMax();
    // The middle of a box 1000 wide. The tolerance covers the blank margins at the sides of the
    // letters.
    EXPECT_NEAR((left + right) / 2, 500, 3);
    style.alignment = TextAnchor::LowerRight;
    TextLayout lower = Lay("Hi");
    EXPECT_NEAR(lower.glyphs.back().box.xMax(), 1000, 3);
    // y grows upwards, so the lower edge of the box is near 0.
    EXPECT_LT(lower.glyphs.back().box.y, 20);

    style.alignment = TextAnchor::UpperLeft;
    style.pixelsPerUnit = 2;  // glyphs rasterised twice as large, laid out at the same size
    TextLayout sharp = Lay("Hi");
    EXPECT_NEAR(sharp.size.x, Lay("Hi").size.x, 2);
    // The region is measured in texture pixels and the box in layout units, hence the factor of 2.
    EXPECT_NEAR(sharp.glyphs[0].region.height, 2 * sharp.glyphs[0].box.height, 0.01f);
}

}  // namespace
