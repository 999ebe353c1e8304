#pragma once
// BannerBgManager: the plain coloured backdrop with a border and a bold "AD" label drawn behind
// each banner kind while it is on screen, so the banner's place stays marked while it loads or
// when it does not fill its slot. The banner code tells it each kind's size (the Set... calls) and
// clears it (the Destroy... calls); it draws in the engine's immediate-mode pass, and only while
// the ad controller's showBannerBackground is on. It also follows the screen's safe area.

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/immediate_gui.h"
#include "platform/render/screen.h"

class BannerBgManager : public Component {
public:
    struct BannerPositionValues {
        int posX = 0, posY = 0, labelX = 0, labelY = 0;
        friend bool operator==(const BannerPositionValues&, const BannerPositionValues&) = default;
    };
    enum class Kind { Banner = 0, Adaptive = 1, Native = 2 };
    enum class SimDevice { None = 0, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    std::shared_ptr<PixelImage> bannerTexture, adaptiveTexture, nativeTexture;
    Color BannerColor{0.16f, 0.18f, 0.22f, 1}, bannerBorderColor{0.95f, 0.75f, 0.2f, 1};
    Color adaptiveColor{0.16f, 0.18f, 0.22f, 1}, adaptiveBorderColor{0.95f, 0.75f, 0.2f, 1};
    Color nativeColor{0.16f, 0.18f, 0.22f, 1}, nativeBorderColor{0.95f, 0.75f, 0.2f, 1};
    Color adLabelColor{1, 1, 1, 1};
    bool showBannerBg = false, showAdaptiveBg = false, showNativeBg = false;
    float bannerWidht = 0, bannerHeight = 0, adaptiveBannerWidht = 0, adaptiveBannerHeight = 0, nativeWidht = 0,
          nativeHeight = 0;
    float defaultBannerWidht = 0, defaultBannerHeight = 0, defaultAdaptiveWidht = 0, defaultAdaptiveHeight = 0,
          defaultNativeWidht = 0, defaultNativeHeight = 0;
    int borderWidth = 3;
    int label_Widht = 20, label_Height = 20, label_FontSize = 12;
    BannerPositionValues bannerPos, adaptivePos, nativePos;
    static inline SimDevice Sim = SimDevice::None;
    Screen::SafeRect LastSafeArea{};
    int LastScreenWidth = 0, LastScreenHeight = 0;
    bool ConformX = true, ConformY = true;
    bool Logging = false;

    // The controller's switches it reads (copied from the controller's settings when it wakes).
    bool showBannerBackground = false;
    bool HasSmartbanner = false;
    int banner_Position = 1, adaptiveBannerPosition = 1, nativebannerPosition = 1;

    void SetBannerSize(float widthPixels, float heightPixels);
    void SetDefaultBannerSize();
    void DestroyBannerBG();
    void SetAdaptivBannerSize(float widthPixels, float heightPixels);
    void SetDefaultAdaptiveBannerSize();
    void DestroyAdaptiveBannerBG();
    void SetNativeSize(float widthPixels, float heightPixels);
    void SetDefaultNativeSize();
    void DestroyNativeG();

    // Where a backdrop of w x h and its label go for an SDK position (0..6); other values give 0s.
    BannerPositionValues GetBannerPosition(int adPosition, int w, int h, Kind kind) const;
    // The interface pass: builds missing images and draws the visible backdrops.
    void OnGUI();
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    std::shared_ptr<PixelImage> build(float& width, float& height, float addWidth, float addHeight, Color fill,
                                      Color border, bool sideBorderOnePixel) const;
    ImmediateGui::PassId pass_ = 0;
};
