#pragma once
// The house-ad widgets: a corner of an interface that promotes the publisher's other games. The
// image widget rotates pictures (the promotion cards, or its own list), the video widget plays
// short clips; pressing either opens the promoted game's store page. A game whose app is already
// on the device is passed over for the first one that is not; when every promoted game is
// installed, or there is nothing to promote, the widget removes itself.
//
// The pictures and the clip's current frame are RawImages in the widget's tree.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/immediate_gui.h"

class Button;
class GameObject;
class Transform;
class VideoPlayer;
struct VideoClip;

namespace HouseAds {
// The next entry to show from `seq` (taken, then the sequence moves past it), skipping entries
// whose app is installed in favour of the first one with a package id that is not; -1 when
// nothing may be shown. Never divides by an empty list.
int PickNext(int& seq, const std::vector<std::string>& packageIds);
bool IsInstalled(const std::string& packageId);
// An object's place on screen in pixels from the top-left; empty when it is not shown.
ImmediateGui::Rect ScreenRectOf(const GameObject* object);
}  // namespace HouseAds

class AdWidget : public Component {
public:
    struct CustomAdWidget {
        std::string adRender;  // a picture under data/mobile/, or an https address
        std::string bundleId, appId;
    };
    bool isCustomWidget = false;
    std::vector<CustomAdWidget> customAds;
    static inline int customWidetSequence = 0;
    GameObject* renderImage = nullptr;
    Button* clickableButton = nullptr;
    GameObject* adLogo = nullptr;
    GameObject* downloadButton = nullptr;
    std::string appId;  // the package id of the game on show
    std::shared_ptr<const PixelImage> picture;  // also the renderImage's texture

    // A widget in the bottom-right corner of `canvas`, with its picture, "AD" logo and button.
    static AdWidget* Build(Transform* canvas);
    void Download();

protected:
    void Start() override;
    void OnDestroy() override { *alive_ = false; }

private:
    Routine Rotation();
    bool pick();
    void show(const std::string& render);
    void setPicture(std::shared_ptr<const PixelImage> image);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class VideoAdWidget : public Component {
public:
    struct CustomVideoWidget {
        std::string videoClip;  // a clip file under data/mobile/
        std::string bundleId, appId;
    };
    VideoPlayer* videoplayer = nullptr;
    Button* clickableButton = nullptr;
    GameObject* adAread = nullptr;
    GameObject* videoArea = nullptr;
    std::vector<CustomVideoWidget> customAds;
    static inline int customWidetSequence = 0;
    std::string appId;

    static VideoAdWidget* Build(Transform* canvas);
    void Download();

protected:
    void Start() override;

private:
    Routine Rotation();
};

// The widgets' shipped lists (data/mobile/house_ad_widgets.json).
std::vector<AdWidget::CustomAdWidget> LoadShippedImageAds();
std::vector<VideoAdWidget::CustomVideoWidget> LoadShippedVideoAds();
