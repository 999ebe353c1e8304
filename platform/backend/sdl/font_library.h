#pragma once
// DejaVu Sans (regular and bold), found at run time, in a few sizes in one ImGui atlas with the
// letters the game's texts use: Latin-1 and Latin Extended-A (Turkish), Greek, Cyrillic, Arabic
// (where the font has it), general punctuation and the currency signs (₺ ₽ € ¥ £). A letter
// outside these ranges would silently show as "?". Italic is drawn by slanting.

#include <filesystem>
#include <optional>
#include <string>

struct ImFont;
struct ImFontAtlas;

class FontLibrary {
public:
    static constexpr float kSizes[] = {16, 28, 48};

    // fc-match first, then Debian's usual path; nullopt when neither has the font.
    static std::optional<std::filesystem::path> FindFontFile(bool bold);
    // The ranges given to the atlas (pairs, zero-terminated), for tests.
    static const unsigned short* GlyphRanges();

    // Adds the fonts to the atlas (ImGui's built-in font when DejaVu is missing, logged once).
    void Build(ImFontAtlas& atlas);
    // The loaded font nearest above `size` (scaled when drawn).
    ImFont* Pick(float size, bool bold) const;
    bool hasDejaVu() const { return dejaVu_; }

private:
    ImFont* regular_[3] = {};
    ImFont* bold_[3] = {};
    bool dejaVu_ = false;
};
