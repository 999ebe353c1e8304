#pragma once
// The radial menu: a full-screen panel that lays out one ring sector per slot, picks the sector
// under the mouse by its angle around the screen's centre (clockwise from straight up; a small
// box in the middle picks nothing), and reports a click on an unlocked slot through the slots'
// own hook. The inventory and every car's context menu use it.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/frame/hooks.h"
#include "game/ui/circle_menu_data.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

// What an owner shows in the menu. Copies share the subscribers of selectIndex, so an owner that
// removes its handler (when it goes away) is not called by a menu still showing a copy.
struct CircleMenu_CircleMenuSlots {
    struct Slot {
        std::shared_ptr<CircleMenuData> data;
        bool isLock = false;  // shown greyed; cannot be chosen
    };
    Action<int> selectIndex;  // the chosen slot
    std::vector<Slot> slots;
};

class CircleMenu : public UI_PanelBase {
public:
    using CircleMenuSlots = CircleMenu_CircleMenuSlots;

    // The half-width of the central box that picks nothing, in screen fractions.
    static constexpr float kDeadZoneMin = 0.45f;
    static constexpr float kDeadZoneMax = 0.55f;

    CircleMenu() { id = State::CirclePanel; }

    int buttonCount = 0;
    // Set by the scene builder: one ring-sector image per possible slot, and one pivot per
    // sector whose first child holds the icon image.
    std::vector<Ref<Image>> buttonImages;
    std::vector<Ref<GameObject>> pivots;
    glm::vec2 mousePosition{0};
    glm::vec2 fromVector2M{0.5f, 1.0f};  // the direction of angle 0: straight up
    glm::vec2 centerCircle{0.5f, 0.5f};
    glm::vec2 toVector2M{0};  // the mouse in screen fractions
    float angle = 0;          // degrees, clockwise from fromVector2M
    int CurMenuIndex = -1;
    int OldMenuIndex = -1;
    Color selectedColor{1, 0.8f, 0.2f, 1};
    Color defColor{1, 1, 1, 0.6f};
    Color lockColor{0.4f, 0.4f, 0.4f, 0.6f};
    Ref<Text> descText, titleText;
    Color textDefColor = Color::white();
    Color textLockColor = Color::gray();
    CircleMenuSlots menu;  // the slots shown

    // From the interface manager: the argument is a const CircleMenuSlots*.
    void Init(const std::any& argument) override;
    void Init(const CircleMenuSlots& slots);
    void Back() override;
    void Close() override;

    void UpdateMenu();
    void UpdateMousePosition();
    void CheckClose();

    // The sector under a point given in screen fractions, for `count` sectors: -1 inside the
    // central box or with no sectors, else 0..count-1 clockwise from `from`. `angleOut` gets
    // the angle in degrees, in [0, 360).
    static int SectorAt(glm::vec2 fraction, int count, glm::vec2 from = {0.5f, 1.0f},
                        glm::vec2 center = {0.5f, 0.5f}, float* angleOut = nullptr);

protected:
    void Update() override;

private:
    void Highlight(int index, bool on);
    int shownCount() const;
};
