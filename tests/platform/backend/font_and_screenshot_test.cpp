// The font atlas and PNG files need no window: the atlas is built on the CPU, PNGs from memory.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/rich_text.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/core/application.h"

TEST(FontLibraryTest, DejaVuHasEveryLetterTheGamesTextsUse) {
    ASSERT_TRUE(FontLibrary::FindFontFile(false).has_value()) << "fonts-dejavu-core is missing (scripts/setup installs it)";
    // The context owns the font atlas, so fonts from Pick may be used only until DestroyContext.
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    FontLibrary fonts;
    fonts.Build(*ImGui::GetIO().Fonts);
    EXPECT_TRUE(fonts.hasDejaVu());
    // Turkish, the currency signs, Cyrillic, Greek, Arabic (the riyal sign), quotes and dashes.
    const std::u32string letters = DecodeUtf8("ğĞüÜşŞıİöÖçÇ ₺₽€¥£ ЖжЯ ΩΣ ر.س “”…–");
    for (bool bold : {false, true})
        for (float size : {12.0f, 30.0f, 90.0f}) {
            ImFont* font = fonts.Pick(size, bold);
            ASSERT_NE(font, nullptr);
            // FindGlyphNoFallback returns null for a missing letter, while the plain lookup would
            // hand back a substitute and hide the gap.
            for (char32_t c : letters)
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << "U+" << std::hex << static_cast<unsigned>(c) << (bold ? " bold" : "");
        }
    EXPECT_NE(fonts.Pick(40, true), fonts.Pick(40, false));
    // The bound is 40 / 1.1, about 36.4, so a font slightly smaller than asked for still passes.
    EXPECT_GE(fonts.Pick(40, false)->FontSize, 40 / 1.1f);  // the size nearest above
    ImGui::DestroyContext(context);
}

// The settings' language list names each language in its own letters; the ones DejaVu lacks come
// from the fallback font once a text needs them, and only those go into the atlas.
TEST(FontLibraryTest, TheLanguageNamesGetTheirLettersAndNoMore) {
    ASSERT_TRUE(FontLibrary::FindFallbackFile().has_value()) << "fonts-droid-fallback is missing (scripts/setup installs it)";
    std::ifstream file(Application::contentPath() / "localization" / "English.settings.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    std::vector<std::string> names;
    for (const auto& [key, value] : table.items())
        if (key.rfind("language_", 0) == 0) names.push_back(value.get<std::string>());
    // Without this, an empty list would let the loops below pass with nothing checked.
    ASSERT_GE(names.size(), 22u);

    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    FontLibrary fonts;
    fonts.Build(atlas);
    EXPECT_FALSE(fonts.AddNeededGlyphs(atlas)) << "nothing noted yet";
    EXPECT_EQ(fonts.Pick(16, false)->FindGlyphNoFallback(0x65E5), nullptr) << "日 is not there before it is needed";
    // Need only notes the letters; AddNeededGlyphs puts them into the atlas and returns whether
    // there was anything to build.
    for (const std::string& name : names) fonts.Need(std::string_view(name));
    ASSERT_TRUE(fonts.AddNeededGlyphs(atlas));
    // Each size and weight is a font of its own, so a letter has to be found in all of them.
    for (const std::string& name : names)
        for (char32_t c : DecodeUtf8(name))
            for (bool bold : {false, true})
                for (float size : FontLibrary::kSizes)
                    EXPECT_NE(fonts.Pick(size, bold)->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                        << name << ": U+" << std::hex << static_cast<unsigned>(c) << (bold ? " bold" : "");
    EXPECT_LE(fonts.extraLetters(), 10u) << "only the letters of 日本語 and 中文";
    // This character belongs to the same script as the noted ones but is not among them.
    EXPECT_EQ(fonts.Pick(16, false)->FindGlyphNoFallback(0x4E00), nullptr) << "not the whole script";
    for (const std::string& name : names) fonts.Need(std::string_view(name));
    EXPECT_FALSE(fonts.AddNeededGlyphs(atlas)) << "letters already there build nothing";
    ImGui::DestroyContext(context);
}

TEST(ScreenshotTest, PngFilesKeepThePixelsAndFailuresSaySo) {
    ScreenImage image;
    image.width = 3;
    image.height = 2;
    // Four bytes to a pixel, top row first, so Pixel(2, 0) starts at byte 8 and is blue. All six
    // colours differ, which makes a swapped row, column or channel show up.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  // top row
                  9, 9, 9, 255, 99, 99, 99, 255, 199, 199, 199, 255};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvane_screenshot_test";
    // The folder's name is fixed, so leftovers of an earlier run are removed first.
    std::filesystem::remove_all(dir);
    std::string why;
    ASSERT_TRUE(WritePng(image, dir / "a" / "shot.png", &why)) << why;  // folders are made
    const ScreenImage back = ReadPng(dir / "a" / "shot.png");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_EQ(back.Pixel(2, 0), Color::blue());
    // Reading outside the 3 by 2 image answers black instead of failing.
    EXPECT_EQ(back.Pixel(5, 5), Color::black());  // outside

    EXPECT_FALSE(WritePng(ScreenImage{}, dir / "empty.png", &why));
    EXPECT_EQ(why, "there is no image");
    std::filesystem::create_directories(dir / "taken");
    EXPECT_FALSE(WritePng(image, dir / "taken", &why));  // a folder is in the way
    // The message has to name the path that could not be written.
    EXPECT_NE(why.find("taken"), std::string::npos);
    // A failed write must not leave its temporary file beside the target.
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.tmp"));
    // A file that does not exist gives an empty image, which callers can test with empty().
    EXPECT_TRUE(ReadPng(dir / "missing.png").empty());
    std::filesystem::remove_all(dir);
}
