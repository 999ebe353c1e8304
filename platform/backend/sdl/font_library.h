#pragma once
// DejaVu Sans (regular and bold), found at run time, in a few sizes in one ImGui atlas with the
// letters the game's texts use: Latin-1 and Latin Extended-A (Turkish), Greek, Cyrillic, Arabic
// (where the font has it), general punctuation and the currency signs (₺ ₽ € ¥ £). Italic is drawn
// by slanting.
//
// Any other letter a drawn text holds (the Japanese and Chinese language names, say) is noted
// while drawing and added between frames: DejaVu's glyph when it has one, else Droid Sans
// Fallback's (fonts-droid-fallback), merged into the same fonts. Only the letters in use go into
// the atlas, never whole scripts. A letter no font has shows as "?".

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

class FontLibrary {
public:
    static constexpr float kSizes[] = {16, 28, 48};
    // More letters than this beyond the base ranges are not added (logged once): the atlas must
    // stay a texture the driver takes.
    static constexpr std::size_t kMaxExtraLetters = 6000;

    // fc-match first, then Debian's usual path; nullopt when neither has the font.
    static std::optional<std::filesystem::path> FindFontFile(bool bold);
    // Droid Sans Fallback (Chinese, Japanese, Korean and more), or nullopt.
    static std::optional<std::filesystem::path> FindFallbackFile();
    // The ranges given to the atlas (pairs, zero-terminated), for tests.
    static const unsigned short* GlyphRanges();

    // Adds the fonts to the atlas (ImGui's built-in font when DejaVu is missing, logged once).
    void Build(ImFontAtlas& atlas);
    // Notes the letters of a text that the atlas has not been given yet.
    void Need(std::u32string_view text);
    void Need(std::string_view utf8);
    // Builds the atlas again with the letters noted since the last build; true when it did (the
    // font texture must then be made again). Never inside an ImGui frame.
    bool AddNeededGlyphs(ImFontAtlas& atlas);
    // Whether the atlas was given this letter (it may still lack a glyph for it).
    bool Covers(char32_t letter) const;

    // The loaded font nearest above `size` (scaled when drawn).
    ImFont* Pick(float size, bool bold) const;
    bool hasDejaVu() const { return dejaVu_; }
    std::size_t extraLetters() const { return extra_.size(); }

private:
    ImFont* regular_[3] = {};
    ImFont* bold_[3] = {};
    bool dejaVu_ = false;
    std::set<char32_t> extra_;    // letters beyond the base ranges in the atlas
    std::set<char32_t> pending_;  // noted, not yet in the atlas
    std::vector<unsigned short> dejaVuRanges_, fallbackRanges_;  // alive while the atlas builds
    std::vector<unsigned char> fallbackData_;  // the fallback font file, read once, shared by every size
    bool fallbackRead_ = false;
    bool warnedTooMany_ = false;
};
