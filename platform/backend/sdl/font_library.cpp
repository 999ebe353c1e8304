/*
 * Gathers the letters that texts need and turns them into an ImGui atlas holding regular and bold
 * fonts in three sizes. Need notes letters in pending_, AddNeededGlyphs moves them to extra_ and
 * rebuilds, and Pick hands out a font for drawing. Build must run before Pick returns a usable
 * font, and each rebuild replaces the font pointers handed out earlier.
 */
#include "platform/backend/sdl/font_library.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include <imgui.h>

#include "platform/core/log.h"
#include "platform/core/utf8.h"

namespace {
// The error_code overload makes an unreadable path count as missing instead of throwing.
std::optional<std::filesystem::path> existing(const std::string& path) {
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
    return std::nullopt;
}

// The pattern goes between single quotes as it stands, so it must not contain one. The format has
// no newline, so the output is the bare path; a failed start gives an empty string, which existing
// turns into nullopt.
std::string fcMatch(const char* pattern) {
    const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}
}  // namespace

std::optional<std::filesystem::path> FontLibrary::FindFontFile(bool bold) {
    // fc-match answers with some other font when DejaVu is missing; only take DejaVu.
    const std::string matched = fcMatch(bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans:style=Book");
    if (matched.find("DejaVuSans") != std::string::npos)
        if (auto found = existing(matched)) return found;
    return existing(bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                         : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

std::optional<std::filesystem::path> FontLibrary::FindFallbackFile() {
    return existing("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
}

const unsigned short* FontLibrary::GlyphRanges() {
    static const ImWchar ranges[] = {
        0x0020, 0x00FF,  // Latin-1
        0x0100, 0x017F,  // Latin Extended-A (ğ ş ı İ)
        0x0370, 0x03FF,  // Greek
        0x0400, 0x052F,  // Cyrillic
        0x0600, 0x06FF,  // Arabic (ر.س)
        0x2000, 0x206F,  // general punctuation (“ ” … –)
        0x20A0, 0x20CF,  // currency signs (₺ ₽ €)
        0x2190, 0x21FF,  // arrows
        0x25A0, 0x25FF,  // geometric shapes (▼ ●)
        0x2713, 0x2714,  // ticks
        0,
    };
    return ranges;
}

void FontLibrary::Build(ImFontAtlas& atlas) {
    const std::optional<std::filesystem::path> regular = FindFontFile(false);
    const std::optional<std::filesystem::path> bold = FindFontFile(true);

    // The base ranges, then each extra letter as a range of its own.
    dejaVuRanges_.clear();
    fallbackRanges_.clear();
    // Copies whole pairs up to the zero, so the table must hold an even count before its end mark.
    for (const ImWchar* r = GlyphRanges(); *r; r += 2) dejaVuRanges_.insert(dejaVuRanges_.end(), {r[0], r[1]});
    for (char32_t c : extra_) {
        const auto w = static_cast<ImWchar>(c);
        // A range includes both ends, so U+65E5 goes in as the pair 0x65E5, 0x65E5.
        dejaVuRanges_.insert(dejaVuRanges_.end(), {w, w});
        fallbackRanges_.insert(fallbackRanges_.end(), {w, w});
    }
    dejaVuRanges_.push_back(0);
    fallbackRanges_.push_back(0);

    if (!extra_.empty() && !fallbackRead_) {
        // Set before the search, so a missing file is neither looked for nor warned about again at
        // later rebuilds.
        fallbackRead_ = true;
        if (const auto path = FindFallbackFile()) {
            std::ifstream in(*path, std::ios::binary);
            fallbackData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (fallbackData_.empty())
            Log::Warning("Window: Droid Sans Fallback was not found (install fonts-droid-fallback); Chinese and "
                         "Japanese letters show as '?'");
    }
    const bool merge = !extra_.empty() && !fallbackData_.empty();

    ImFontConfig config;
    config.OversampleH = 1;  // the atlas stays small; text is drawn near its loaded sizes
    config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFontConfig fallback = config;
    fallback.MergeMode = true;              // only the letters DejaVu lacks
    // The bytes belong to fallbackData_; an owning atlas would free the vector's memory itself.
    fallback.FontDataOwnedByAtlas = false;  // one copy of the file for every size
    auto add = [&](const std::optional<std::filesystem::path>& file, float size) -> ImFont* {
        if (!file) return nullptr;
        ImFont* font = atlas.AddFontFromFileTTF(file->c_str(), size, &config, dejaVuRanges_.data());
        // Merging goes into the font added last, so this must directly follow the DejaVu font of
        // the same size. Where both have a glyph, the one already there stays.
        if (font && merge)
            atlas.AddFontFromMemoryTTF(fallbackData_.data(), static_cast<int>(fallbackData_.size()), size, &fallback,
                                       fallbackRanges_.data());
        return font;
    };
    for (int i = 0; i < 3; ++i) {
        regular_[i] = add(regular, kSizes[i]);
        bold_[i] = add(bold, kSizes[i]);
    }
    dejaVu_ = regular_[0] != nullptr;
    if (!dejaVu_) {
        Log::Warning("Window: DejaVu Sans was not found (install fonts-dejavu-core); letters outside ASCII show as '?'");
        ImFont* builtIn = atlas.AddFontDefault();
        for (int i = 0; i < 3; ++i) regular_[i] = builtIn;
    }
    // Runs after the built-in font is in place, so a missing bold face falls back to whatever the
    // regular slot ended up with.
    for (int i = 0; i < 3; ++i)
        if (!bold_[i]) bold_[i] = regular_[i];
    // ImGui reads the range arrays through the pointers given above, so neither vector may change
    // before this call.
    atlas.Build();
}

bool FontLibrary::Covers(char32_t letter) const {
    for (const ImWchar* r = GlyphRanges(); *r; r += 2)
        if (letter >= r[0] && letter <= r[1]) return true;
    return extra_.count(letter) > 0;
}

void FontLibrary::Need(std::u32string_view text) {
    // Once the limit is reached no rebuild could take more letters, so noting them would only cost
    // time in each frame.
    if (extra_.size() >= kMaxExtraLetters) return;
    for (char32_t c : text) {
        // Control letters are never drawn; the atlas holds 16-bit letters only.
        if (c < 0x20 || c > 0xFFFF || c == 0xFFFD || Covers(c)) continue;
        pending_.insert(c);
    }
}

void FontLibrary::Need(std::string_view utf8) {
    // Decoding is put off until a byte outside ASCII turns up; then the whole text is decoded
    // once.
    for (unsigned char b : utf8)
        if (b >= 0x80) {  // plain ASCII is always there
            Need(DecodeUtf8Lossy(utf8));
            return;
        }
}

bool FontLibrary::AddNeededGlyphs(ImFontAtlas& atlas) {
    std::size_t added = 0;
    for (char32_t c : pending_) {
        if (extra_.size() >= kMaxExtraLetters) {
            if (!warnedTooMany_) Log::Warning("Window: too many different letters for the font atlas; the rest show as '?'");
            warnedTooMany_ = true;
            break;
        }
        added += extra_.insert(c).second ? 1 : 0;
    }
    // Letters beyond the limit are dropped here too.
    pending_.clear();
    // With nothing new the atlas is left alone, and its fonts and texture stay valid.
    if (added == 0) return false;
    atlas.Clear();
    Build(atlas);
    return true;
}

// A font may be enlarged by up to a tenth before the next size is taken: 17 uses the 16 font
// (limit 17.6), 18 uses the 28 one. Sizes above the last limit get the 48 font.
ImFont* FontLibrary::Pick(float size, bool bold) const {
    ImFont* const* set = bold ? bold_ : regular_;
    for (int i = 0; i < 3; ++i)
        if (size <= kSizes[i] * 1.1f) return set[i];
    return set[2];
}
