#pragma once
// The two ways the game asks for a store rating. InappReviewManager runs the store's own review
// flow (the tutorial's rating step); NativeAndroidRateDialogListener drives the layer's five-star
// dialog ("NativeAndroidRateDialogMenu", or the portrait one), which the ad-event listener makes
// when the controller raises its review event. Both dialogs stop the game while open.
// IOSRateMenuSupportManager is the small loading-then-OK panel of the other store.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

class Button;
class Image;
class Text;
class GameObject;

class InappReviewManager : public Component {
public:
    static inline InappReviewManager* Instance = nullptr;
    void showRateMenu();
    int flowsLaunched = 0;  // the `state` output

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine requireRate();
};

class NativeAndroidRateDialogListener : public Component {
public:
    static constexpr const char* kTemplate = "NativeAndroidRateDialogMenu";
    static constexpr const char* kPortraitTemplate = "PotraitNativeAndroidRateDialogMenu";
    static constexpr const char* kProductName = "Torvane";

    std::string passiveStar = "star_passive", activeStar = "star_active";
    Text* title = nullptr;
    std::vector<Image*> stars;
    GameObject* finalPanel = nullptr;
    Button* rateButton = nullptr;
    Button* exitButton = nullptr;
    int index = 1;

    // A star's object is named by its number ("0".."4").
    void starsClicked(GameObject* star);
    void rateInStoreClicked();
    void laterBtnClicked();

    // Both dialog templates (the same dialog, laid out for the screen's shape).
    static void RegisterTemplates();

protected:
    void Start() override;
};

class IOSRateMenuSupportManager : public Component {
public:
    Text* txt_Loading = nullptr;
    Text* txt_Ok = nullptr;
    float timer = 1;
    void okButtonCLicked();

protected:
    void Start() override;
    void Update() override;
};
