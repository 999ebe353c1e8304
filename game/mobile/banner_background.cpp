/*
 * Draws a bordered, labelled rectangle for each of three banner kinds, driven by stored pixel
 * sizes. A Set call stores a size and drops that kind's cached image; the next OnGUI pass finds a
 * positive size, builds an image, works out its position and reuses both until the next Set. A
 * Destroy call zeroes the size, which is what stops the drawing. Awake registers the pass and
 * OnDestroy removes it, while Refresh keeps the safe area that the bottom-left position depends
 * on.
 */
#include "game/mobile/banner_background.h"

#include <cmath>

#include "game/mobile/ad_controller.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

// Settings are copied once, so later changes to them are not seen here; without a controller both
// switches keep the values they had, false by default. Refresh runs before the pass is added so
// that LastSafeArea is filled in by the first draw.
void BannerBgManager::Awake() {
    if (AdController* ads = AdController::Instance) {
        showBannerBackground = ads->settings.showBannerBackground;
        HasSmartbanner = ads->settings.HasSmartbanner;
    }
    ConformX = false;
    ConformY = false;
    Refresh();
    pass_ = ImmediateGui::AddPass([this] { OnGUI(); });
}

// The pass holds a lambda that captured this, so it must not outlive the component.
void BannerBgManager::OnDestroy() { ImmediateGui::RemovePass(pass_); }

// Dropping the image makes the next pass rebuild it and read banner_Position again. If either side
// is zero or negative, both are replaced by the defaults, so hiding the backdrop takes
// DestroyBannerBG, not a size of 0.
void BannerBgManager::SetBannerSize(float w, float h) {
    bannerTexture.reset();
    bannerWidht = w;
    bannerHeight = h;
    if (w <= 0 || h <= 0) SetDefaultBannerSize();
}

// Scales with screen density: at 320 dpi without a smart banner this gives 580 x 60 pixels, which
// build later pads to 610 x 80.
void BannerBgManager::SetDefaultBannerSize() {
    defaultBannerWidht = HasSmartbanner ? static_cast<float>(Screen::width()) : Screen::dpi * 290 / 160;
    defaultBannerHeight = Screen::dpi * 30 / 160;
    bannerWidht = defaultBannerWidht;
    bannerHeight = defaultBannerHeight;
}

void BannerBgManager::DestroyBannerBG() {
    bannerTexture.reset();
    bannerWidht = bannerHeight = 0;
}

// The width given here only decides whether the defaults apply, because OnGUI replaces it with the
// screen width when it builds the image. The height is kept.
void BannerBgManager::SetAdaptivBannerSize(float w, float h) {
    adaptiveTexture.reset();
    adaptiveBannerWidht = w;
    adaptiveBannerHeight = h;
    if (w <= 0 || h <= 0) SetDefaultAdaptiveBannerSize();
}

void BannerBgManager::SetDefaultAdaptiveBannerSize() {
    defaultAdaptiveWidht = static_cast<float>(Screen::width());
    defaultAdaptiveHeight = Screen::dpi * 20 / 160;
    adaptiveBannerWidht = defaultAdaptiveWidht;
    adaptiveBannerHeight = defaultAdaptiveHeight;
}

void BannerBgManager::DestroyAdaptiveBannerBG() {
    adaptiveTexture.reset();
    adaptiveBannerWidht = adaptiveBannerHeight = 0;
}

void BannerBgManager::SetNativeSize(float w, float h) {
    nativeTexture.reset();
    nativeWidht = w;
    nativeHeight = h;
    if (w <= 0 || h <= 0) SetDefaultNativeSize();
}

// At 320 dpi without a smart banner this gives 540 x 460 pixels, padded by build to 570 x 480.
void BannerBgManager::SetDefaultNativeSize() {
    defaultNativeWidht = HasSmartbanner ? static_cast<float>(Screen::width()) : Screen::dpi * 270 / 160;
    defaultNativeHeight = Screen::dpi * 230 / 160;
    nativeWidht = defaultNativeWidht;
    nativeHeight = defaultNativeHeight;
}

void BannerBgManager::DestroyNativeG() {
    nativeTexture.reset();
    nativeWidht = nativeHeight = 0;
}

// Works in pixels with y growing downwards, so the bottom edge is H - h. The w and h passed in
// must be the padded image size, or the backdrop and label end up off their edges.
BannerBgManager::BannerPositionValues BannerBgManager::GetBannerPosition(int adPosition, int w, int h, Kind kind) const {
    const int W = Screen::width(), H = Screen::height();
    BannerPositionValues p;
    const int rightLabel = w - label_Widht;
    switch (adPosition) {
        case 0:  // top
            p = {W / 2 - w / 2, 0, 0, 0};
            p.labelX = p.posX + rightLabel;
            p.labelY = p.posY + h - borderWidth - label_FontSize;
            break;
        case 1:  // bottom
            p = {W / 2 - w / 2, H - h, 0, 0};
            p.labelX = p.posX + rightLabel;
            p.labelY = p.posY + borderWidth;
            break;
        case 2:  // top-left
            p = {0, 0, 0, 0};
            p.labelX = p.posX + rightLabel;
            p.labelY = p.posY + h - borderWidth - 12;
            break;
        case 3:  // top-right
            p = {W - w, 0, 0, 0};
            p.labelX = p.posX + borderWidth;
            p.labelY = p.posY + h - borderWidth - label_FontSize;
            break;
        case 4:  // bottom-left
            // This corner is raised by the safe area's y: with H = 2400, h = 480 and y = 100 the
            // backdrop starts at 1820.
            p = {0, H - h - static_cast<int>(LastSafeArea.y), 0, 0};
            p.labelX = p.posX + rightLabel;
            p.labelY = p.posY + borderWidth;
            break;
        case 5:  // bottom-right
            p = {W - w, H - h, 0, 0};
            p.labelX = p.posX + borderWidth;
            p.labelY = p.posY + borderWidth;
            break;
        case 6:  // centre
            p = {W / 2 - w / 2, H / 2 - h / 2, 0, 0};
            p.labelX = p.posX + rightLabel;
            p.labelY = p.posY + h - borderWidth - label_FontSize;
            break;
        default: return {};
    }
    // A smart banner as wide as a 1080 screen is padded to 1110 and starts at -15. The usual label
    // x would be 1075, running past the screen edge; this one is -15 + 1110 - 35 = 1060, so the
    // 20-wide label ends exactly at 1080.
    if (kind == Kind::Banner && HasSmartbanner && (adPosition == 0 || adPosition == 1 || adPosition == 6)) {
        p.labelX = p.posX + w - (borderWidth + label_Widht + label_FontSize);
        if (adPosition != 1) p.labelY = p.posY + h - (borderWidth + label_FontSize);
    }
    // Done last, so labelX still comes from the position worked out above. For an image as wide as
    // the screen that position was already 0.
    if (kind == Kind::Adaptive) p.posX = 0;
    return p;
}

std::shared_ptr<PixelImage> BannerBgManager::build(float& width, float& height, float addWidth, float addHeight,
                                                    Color fill, Color border, bool sideBorderOnePixel) const {
    width += addWidth;
    height += addHeight;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    auto image = std::make_shared<PixelImage>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With a borderWidth of 3 and w = 610, the side border covers x 0 to 2 and 607 to 609.
            // The one-pixel variant narrows only the sides; top and bottom keep borderWidth.
            const bool side = sideBorderOnePixel ? (x == 0 || x == w - 1) : (x < borderWidth || x >= w - borderWidth);
            const bool edge = side || y < borderWidth || y >= h - borderWidth;
            image->SetPixel(x, y, edge ? border : fill);
        }
    image->Apply();
    return image;
}

// The three show flags are worked out again from the sizes on each pass, so setting them elsewhere
// has no effect. With the background switched off the method returns first and they keep their
// last values.
void BannerBgManager::OnGUI() {
    if (!showBannerBackground) return;
    showBannerBg = bannerWidht > 0 && bannerHeight > 0;
    showAdaptiveBg = adaptiveBannerWidht > 0 && adaptiveBannerHeight > 0;
    showNativeBg = nativeWidht > 0 && nativeHeight > 0;
    auto label = [this](const BannerPositionValues& p) {
        ImmediateGui::Label({static_cast<float>(p.labelX), static_cast<float>(p.labelY), static_cast<float>(label_Widht),
                             static_cast<float>(label_Height)},
                            "AD", label_FontSize, true, adLabelColor);
    };
    auto at = [](const BannerPositionValues& p, float w, float h) {
        return ImmediateGui::Rect{static_cast<float>(p.posX), static_cast<float>(p.posY), w, h};
    };
    if (showBannerBg) {
        if (!bannerTexture) {
            bannerTexture = build(bannerWidht, bannerHeight, 30, 20, BannerColor, bannerBorderColor, false);
            // The position is fixed here together with the image, so a change to banner_Position
            // shows only after the next rebuild.
            bannerPos = GetBannerPosition(banner_Position, bannerTexture->width(), bannerTexture->height(), Kind::Banner);
        }
        ImmediateGui::DrawTexture(at(bannerPos, bannerTexture->width(), bannerTexture->height()), bannerTexture);
        label(bannerPos);
    }
    if (showAdaptiveBg) {
        if (!adaptiveTexture) {
            adaptiveBannerWidht = static_cast<float>(Screen::width());
            adaptiveTexture = build(adaptiveBannerWidht, adaptiveBannerHeight, 0, 30, adaptiveColor, adaptiveBorderColor, true);
            adaptivePos = GetBannerPosition(adaptiveBannerPosition, adaptiveTexture->width(), adaptiveTexture->height(),
                                            Kind::Adaptive);
        }
        // The height is the stored one, which build has already padded by 30. The label follows
        // the texture so that it is drawn over it.
        ImmediateGui::DrawTexture(at(adaptivePos, static_cast<float>(Screen::width()), adaptiveBannerHeight), adaptiveTexture);
        label(adaptivePos);
    }
    if (showNativeBg) {
        if (!nativeTexture) {
            nativeTexture = build(nativeWidht, nativeHeight, 30, 20, nativeColor, nativeBorderColor, false);
            nativePos = GetBannerPosition(nativebannerPosition, nativeTexture->width(), nativeTexture->height(), Kind::Native);
        }
        ImmediateGui::DrawTexture(at(nativePos, nativeTexture->width(), nativeTexture->height()), nativeTexture);
        label(nativePos);
    }
}

namespace {
// Each row holds fractions of the screen, scaled to pixels at the end: the first row on a 1125 x
// 2436 portrait screen gives y of about 102 and a height of about 2202. A square screen takes the
// landscape entry.
Screen::SafeRect Simulated(BannerBgManager::SimDevice sim) {
    struct Pair {
        Screen::SafeRect portrait, landscape;
    };
    static const Pair table[] = {
        {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}},
        {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}},
        {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
        {{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}},
    };
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    // None is 0 and has no row, hence the - 1; callers must rule None out first, as Refresh does.
    const Pair& pair = table[static_cast<int>(sim) - 1];
    const Screen::SafeRect n = W < H ? pair.portrait : pair.landscape;
    return {n.x * W, n.y * H, n.width * W, n.height * H};
}
}  // namespace

void BannerBgManager::Refresh() {
    // A simulated notch is a developer setting (Sim); the shipped value is None.
    const Screen::SafeRect area = Sim != SimDevice::None ? Simulated(Sim) : Screen::safeArea();
    // Update calls this each frame, so it stops here unless the area or the screen size has
    // changed.
    if (area == LastSafeArea && LastScreenWidth == Screen::width() && LastScreenHeight == Screen::height()) return;
    LastScreenWidth = Screen::width();
    LastScreenHeight = Screen::height();
    Screen::SafeRect applied = area;
    // Keeps the area as reported, before the widening below, since both the comparison above and
    // GetBannerPosition need the real insets.
    LastSafeArea = area;
    if (!ConformX) {
        applied.x = 0;
        applied.width = static_cast<float>(Screen::width());
    }
    if (!ConformY) {
        applied.y = 0;
        applied.height = static_cast<float>(Screen::height());
    }
    if (Logging)
        Log::Info("New safe area applied to " + gameObject()->name() + ": x=" + std::to_string(applied.x) +
                  ", y=" + std::to_string(applied.y) + ", w=" + std::to_string(applied.width) + ", h=" +
                  std::to_string(applied.height) + " on full extents w=" + std::to_string(Screen::width()) +
                  ", h=" + std::to_string(Screen::height()));
}
