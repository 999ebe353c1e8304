/*
 * Each frame turns the mouse position into a sector index, moves the highlight when that index
 * changes, and on a left click closes the panel and then invokes the slots' hook. Init copies the
 * slots and UpdateMenu lays them out before the panel opens. UpdateMenu also sets buttonCount,
 * which bounds both picking and highlighting, so it must run again whenever the slots or the
 * sector images change.
 */
#include "game/ui/circle_menu.h"

#include <algorithm>
#include <cmath>

#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/raw_input.h"

namespace {
constexpr float kHighlightScale = 1.1f;

// In double, so the straight directions (right, down, left) land exactly on a sector's edge.
double directionDegrees(glm::vec2 v) { return std::atan2(double(v.y), double(v.x)) * (180.0 / 3.14159265358979323846); }

void setShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void setScale(GameObject* go, float s) {
    if (go) go->transform().setLocalScale(glm::vec3(s));
}
}  // namespace

// Subtracting the pointer's direction from the start direction makes the angle grow clockwise.
// With four sectors, a pointer straight right gives 90 - 0 = 90, sector 1; straight left gives 90
// - 180 = -90, wrapped to 270, sector 3. The angle is written out even when the result is -1.
int CircleMenu::SectorAt(glm::vec2 f, int count, glm::vec2 from, glm::vec2 center, float* angleOut) {
    double a = directionDegrees(from - center) - directionDegrees(f - center);
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    // A hair below 360 would round to 360 as a float.
    if (angleOut) *angleOut = std::min(static_cast<float>(a), std::nextafter(360.0f, 0.0f));
    if (count <= 0) return -1;  // nothing to pick: a click must not reach into an empty list
    // The edges themselves still pick. The box is measured in fractions, so on a 1920 by 1080
    // screen it is 192 by 108 pixels.
    if (f.x > kDeadZoneMin && f.x < kDeadZoneMax && f.y > kDeadZoneMin && f.y < kDeadZoneMax) return -1;
    const int index = static_cast<int>(a / (360.0 / count));
    // Never the sector past the last, whatever the rounding.
    return std::clamp(index, 0, count - 1);
}

// A slot needs a sector image to be drawn, so the shorter list decides: 5 slots and 8 images show
// 5.
int CircleMenu::shownCount() const {
    return static_cast<int>(std::min(menu.slots.size(), buttonImages.size()));
}

void CircleMenu::Init(const std::any& argument) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The type must
    // match exactly, const included.
    const auto* slots = std::any_cast<const CircleMenuSlots*>(&argument);
    if (!slots || !*slots) {
        Log::Warning("CircleMenu: opened without slots");
        return;
    }
    Init(**slots);
}

void CircleMenu::Init(const CircleMenuSlots& slots) {
    menu = slots;
    // With both indices cleared, the first Update after opening highlights the sector under the
    // mouse even if it was the one last pointed at.
    CurMenuIndex = -1;
    OldMenuIndex = -1;
    UpdateMenu();
    Open();
}

void CircleMenu::Back() { EventManager::UIEvents.ToGame.Invoke(); }

void CircleMenu::Close() { EventManager::UIEvents.ToGame.Invoke(); }

void CircleMenu::UpdateMenu() {
    if (menu.slots.size() > buttonImages.size())
        Log::Warning("CircleMenu: " + std::to_string(menu.slots.size()) + " slots but only " +
                     std::to_string(buttonImages.size()) + " sectors; the rest are left out");
    buttonCount = shownCount();
    if (Text* t = descText.get()) t->text.clear();
    const float step = buttonCount > 0 ? 360.0f / static_cast<float>(buttonCount) : 0.0f;
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        Image* image = buttonImages[i].get();
        GameObject* pivot = i < pivots.size() ? pivots[i].get() : nullptr;
        // Hidden first, so sectors left over from a longer menu do not stay on screen.
        setShown(image ? image->gameObject() : nullptr, false);
        setShown(pivot, false);
        if (static_cast<int>(i) >= buttonCount) continue;
        const CircleMenuSlots::Slot& slot = menu.slots[i];
        const float at = static_cast<float>(i);
        if (image) {
            setShown(image->gameObject(), true);
            image->transform().setLocalEulerAngles(glm::vec3(0, 0, -step * at));
            image->fillMethod = Image::FillMethod::Radial360;
            // The 0.01 leaves a gap between neighbours: four slots fill 0.24 of the circle each,
            // 3.6 degrees short of a quarter.
            image->fillAmount = 1.0f / static_cast<float>(buttonCount) - 0.01f;
            image->color = slot.isLock ? lockColor : defColor;
            setScale(image->gameObject(), 1);
        }
        if (pivot) {
            setShown(pivot, true);
            // Half a step past the sector's own turn, so the icon sits in its middle: with four
            // slots, sector 1 is at -90 and its pivot at -135.
            pivot->transform().setLocalEulerAngles(glm::vec3(0, 0, -step * at - step * 0.5f));
            setScale(pivot, 1);
            if (Transform* iconAt = pivot->transform().childCount() > 0 ? pivot->transform().GetChild(0) : nullptr) {
                // Undoes the tilt the icon would take from its pivot.
                iconAt->setRotation(glm::quat(1, 0, 0, 0));
                if (Image* icon = iconAt->gameObject()->GetComponent<Image>()) {
                    icon->sprite = slot.data ? slot.data->icon : std::string();
                    icon->color = slot.isLock ? lockColor : Color::white();
                }
            }
        }
    }
}

void CircleMenu::Update() {
    // Runs before the click test, so a click acts on the sector under the mouse in this frame.
    UpdateMousePosition();
    if (Input::GetMouseButtonDown(0)) CheckClose();
}

void CircleMenu::UpdateMousePosition() {
    const glm::vec3 mouse = Input::mousePosition();
    mousePosition = glm::vec2(mouse.x, mouse.y);
    // The mouse's own screen, so the fractions reach 0 and 1 at its edges.
    const glm::vec2 screen = RawInput::screenSize();
    // An axis without a size reads as the middle, which also avoids dividing by zero.
    toVector2M = glm::vec2(screen.x > 0 ? mousePosition.x / screen.x : 0.5f, screen.y > 0 ? mousePosition.y / screen.y : 0.5f);
    const int index = SectorAt(toVector2M, buttonCount, fromVector2M, centerCircle, &angle);
    CurMenuIndex = index;
    if (index == OldMenuIndex) return;
    if (OldMenuIndex >= 0) Highlight(OldMenuIndex, false);
    OldMenuIndex = index;
    if (index < 0) {
        if (Text* t = titleText.get()) t->text.clear();
        if (Text* t = descText.get()) t->text.clear();
        return;
    }
    Highlight(index, true);
}

void CircleMenu::Highlight(int index, bool on) {
    // buttonCount never exceeds the slots or the images at layout time, so this check covers both
    // lookups below; pivots may be fewer and are tested apart.
    if (index < 0 || index >= buttonCount) return;
    const size_t i = static_cast<size_t>(index);
    const CircleMenuSlots::Slot& slot = menu.slots[i];
    Image* image = buttonImages[i].get();
    GameObject* pivot = i < pivots.size() ? pivots[i].get() : nullptr;
    // A locked slot neither grows nor takes the selected colour, but its title and text are still
    // shown.
    const float scale = on && !slot.isLock ? kHighlightScale : 1.0f;
    if (image) {
        if (on) image->transform().SetAsLastSibling();  // drawn above its neighbours
        image->color = slot.isLock ? lockColor : on ? selectedColor : defColor;
        setScale(image->gameObject(), scale);
    }
    setScale(pivot, scale);
    if (!on) return;
    const Color textColor = slot.isLock ? textLockColor : textDefColor;
    if (Text* t = titleText.get()) {
        t->text = slot.data ? slot.data->title : std::string();
        t->color = textColor;
    }
    if (Text* t = descText.get()) {
        t->text = slot.data ? slot.data->desc : std::string();
        t->color = textColor;
    }
}

void CircleMenu::CheckClose() {
    // Read before Close, since a reopened menu resets CurMenuIndex to -1.
    const int index = CurMenuIndex;
    if (index < 0 || index >= static_cast<int>(menu.slots.size())) return;
    const bool locked = menu.slots[static_cast<size_t>(index)].isLock;
    // Closing may reopen the menu with other slots; the hook of this opening answers.
    const Action<int> chosen = menu.selectIndex;
    Close();
    if (!locked) chosen.Invoke(index);
}
