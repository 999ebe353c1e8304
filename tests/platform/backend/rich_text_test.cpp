#include <gtest/gtest.h>

#include "platform/backend/sdl/rich_text.h"
#include "platform/widgets/text.h"

namespace {
TextRun run(std::string text, bool bold = false, bool italic = false, Color color = Color::white(), float size = 20) {
    return TextRun{std::move(text), bold, italic, color, size};
}
}  // namespace

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    struct Case {
        const char* markup;
        std::vector<TextRun> runs;
    };
    const Color red = Color::red();
    const Case cases[] = {
        {"plain", {run("plain")}},
        {"a <b>bold</b> word", {run("a "), run("bold", true), run(" word")}},
        {"<b><i>both</i></b>", {run("both", true, true)}},
        {"<color=#FF0000>red</color>", {run("red", false, false, red)}},
        {"<color=red>red</color>", {run("red", false, false, red)}},
        {"<color=\"#ff000080\">half</color>", {run("half", false, false, {1, 0, 0, 128 / 255.0f})}},
        {"<size=40>big</size><size=50%>small</size>", {run("big", false, false, Color::white(), 40), run("small", false, false, Color::white(), 10)}},
        {"<b>a<color=red>b</color>c</b>", {run("a", true), run("b", true, false, red), run("c", true)}},
        // Unknown tags and stray brackets are text; a colour that cannot be read keeps the old one.
        {"a < b <u>x</u>", {run("a < b <u>x</u>")}},
        {"<color=nonsense>x</color>", {run("x")}},
        {"<size=-3>x</size>", {run("x")}},
        {"unclosed <b>bold", {run("unclosed "), run("bold", true)}},
        {"</b>closing nothing", {run("closing nothing")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup, Color::white(), 20), c.runs) << c.markup;
        // What is drawn reads the same as what the widget tree calls its plain text.
        std::string joined;
        for (const TextRun& r : ParseRichText(c.markup, Color::white(), 20)) joined += r.text;
        EXPECT_EQ(joined, Text::StripMarkup(c.markup)) << c.markup;
    }
    // A colour tag keeps the widget's own transparency.
    EXPECT_FLOAT_EQ(ParseRichText("<color=red>x</color>", {1, 1, 1, 0.5f}, 20)[0].color.a, 0.5f);
}

TEST(RichTextTest, Utf8AndRightToLeftOrder) {
    const std::string text = "Ağ ₺ Ж";
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', 0x11F, U' ', 0x20BA, U' ', 0x416}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(DecodeUtf8("\xe2\x82"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short

    // The riyal sign "ر.س" is written right to left: drawn left to right it is reversed.
    EXPECT_EQ(VisualOrder(U"1,250 ر.س"), U"1,250 س.ر");
    EXPECT_EQ(VisualOrder(U"abc"), U"abc");
    // Numbers inside an Arabic run keep their reading order.
    EXPECT_EQ(VisualOrder(U"ر 12 س"), U"س 12 ر");
}
