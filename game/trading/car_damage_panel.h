#pragma once
// The damage diagram of one car record: every body part coloured as untouched, replaced (damaged)
// or painted, and each damaged part's share of the car's damage, shown while the pointer is over
// the diagram. Without the damage skill a car the player has not bought shows the lock panel.

#include <vector>

#include "game/cars/car_data.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class Image;
class Skill;
class Text;

class CarDamagePanel : public Component {
public:
    struct PartItem {
        Car_CarPart part;
        Ref<Image> carPartImage;
        float damageMultiplier = 0;  // design-time share of this part
        float currentMultiplier = 0;
        float damageValue = 0;
        Ref<Text> damageText;  // shown only while the pointer is over the diagram
    };

    Color originalColor = Color(0.85f, 0.85f, 0.85f);
    Color changedColor = Color(0.85f, 0.2f, 0.2f);
    Color paintedColor = Color(0.95f, 0.75f, 0.2f);
    std::vector<PartItem> parts;
    Ref<Text> carNameText;
    Ref<GameObject> lockPanel;
    Skill* showDamageSkill = nullptr;  // none counts as locked

    void Init(const CarData& record);
    void InitAuction(const CarData& record);
    void OnPointerEnter();
    void OnPointerExit();

    PartItem* FindPart(Car_CarPartID id);

private:
    void Fill(const CarData& record, bool checkSkill);
    void ShowTexts(bool show);
};
