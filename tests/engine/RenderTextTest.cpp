#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

struct RichCase {
    const char* markup;
    std::vector<TextSpan> spans;
};

const Color kRed = Color::FromBytes(255, 0, 0);
const Color kYellow = Color::FromBytes(255, 255, 0);

TEST(RichTextTest, ParsesColourAndBoldTagsAndKeepsWhatItDoesNotUnderstand) {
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
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', U'\uFFFD'}));
    EXPECT_EQ(DecodeUtf8("\xE1\xBB"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
}

class TextLayoutTest : public ::testing::Test {
protected:
    std::shared_ptr<Font> font = Font::Default();
    TextStyle style;
    void SetUp() override {
        if (!font->loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
        style.fontSize = 40;
    }
    TextLayout Lay(const std::string& text, float width = 1000) {
        return LayOutText(*font, text, style, {0, 0, width, 400});
    }
};

TEST_F(TextLayoutTest, VietnameseIsCoveredAndEmojiTheFontLacksAreSkipped) {
    for (char32_t c : DecodeUtf8("Chúc mừng! Nhận thưởng ấờẫ"))
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font->HasGlyph(U'✅'));
    TextLayout plain = Lay("AB");
    TextLayout withEmoji = Lay("A✅B❌");
    EXPECT_EQ(withEmoji.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(withEmoji.size.x, plain.size.x);
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndWrapsBetweenWords) {
    EXPECT_EQ(Lay("one\ntwo\n\nfour").lineCount, 4);
    float oneWord = Lay("wordy").size.x;
    TextLayout wrapped = Lay("wordy wordy wordy", oneWord * 2.2f);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.size.x, Lay("wordy wordy").size.x, 0.01f);
    style.wrap = false;
    EXPECT_EQ(Lay("wordy wordy wordy", oneWord).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBoxAndDrawsAtThePixelScale) {
    style.alignment = TextAnchor::MiddleCenter;
    TextLayout centred = Lay("Hi");
    ASSERT_FALSE(centred.glyphs.empty());
    float left = centred.glyphs.front().box.x, right = centred.glyphs.back().box.xMax();
    EXPECT_NEAR((left + right) / 2, 500, 3);
    style.alignment = TextAnchor::LowerRight;
    TextLayout lower = Lay("Hi");
    EXPECT_NEAR(lower.glyphs.back().box.xMax(), 1000, 3);
    EXPECT_LT(lower.glyphs.back().box.y, 20);

    style.alignment = TextAnchor::UpperLeft;
    style.pixelsPerUnit = 2;  // glyphs rasterised twice as large, laid out at the same size
    TextLayout sharp = Lay("Hi");
    EXPECT_NEAR(sharp.size.x, Lay("Hi").size.x, 2);
    EXPECT_NEAR(sharp.glyphs[0].region.height, 2 * sharp.glyphs[0].box.height, 0.01f);
}

}  // namespace
