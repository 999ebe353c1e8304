#include "platform/backend/sdl/font_library.h"

#include <cstdio>
#include <system_error>

#include <imgui.h>

#include "platform/core/log.h"

namespace {
std::optional<std::filesystem::path> existing(const std::string& path) {
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
    return std::nullopt;
}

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
    ImFontConfig config;
    config.OversampleH = 1;  // the atlas stays small; text is drawn near its loaded sizes
    config.OversampleV = 1;
    config.PixelSnapH = true;
    for (int i = 0; i < 3; ++i) {
        if (regular) regular_[i] = atlas.AddFontFromFileTTF(regular->c_str(), kSizes[i], &config, GlyphRanges());
        if (bold) bold_[i] = atlas.AddFontFromFileTTF(bold->c_str(), kSizes[i], &config, GlyphRanges());
    }
    dejaVu_ = regular_[0] != nullptr;
    if (!dejaVu_) {
        Log::Warning("Window: DejaVu Sans was not found (install fonts-dejavu-core); letters outside ASCII show as '?'");
        ImFont* fallback = atlas.AddFontDefault();
        for (int i = 0; i < 3; ++i) regular_[i] = fallback;
    }
    for (int i = 0; i < 3; ++i)
        if (!bold_[i]) bold_[i] = regular_[i];
    atlas.Build();
}

ImFont* FontLibrary::Pick(float size, bool bold) const {
    ImFont* const* set = bold ? bold_ : regular_;
    for (int i = 0; i < 3; ++i)
        if (size <= kSizes[i] * 1.1f) return set[i];
    return set[2];
}
