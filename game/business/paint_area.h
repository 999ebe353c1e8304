#pragma once
// The paint booth: the player parks an owned car, talks to the painter and chooses in the paint
// panel a new colour for the whole car, a repaint of the parts whose paint is damaged, or a
// polish. Every purchase takes effect at once; the car stays in its Paint state until the panel
// closes. Prices come in skill pairs (the worse one while the price skill is locked).

#include <vector>

#include "game/business/car_area_base.h"
#include "platform/core/color.h"

class AudioSource;
class Skill;

class PaintArea : public CarAreaBase {
public:
    static constexpr float kSpraySeconds = 2;
    static constexpr const char* kSprayColor = "_EmissiveColor";

    float priceByOnePart = 200;
    float priceLowByOnePart = 125, priceHighByOnePart = 200;
    float priceAllCar = 1500;
    float priceLowAllCar = 1200, priceHighAllCar = 1500;
    float pricePolish = 1500;
    float priceLowPolish = 1200, priceHighPolish = 1500;
    Skill* priceSkill = nullptr;  // none counts as locked
    Ref<AudioSource> workSound;
    Ref<GameObject> paintParticle;  // the spray, shown for a moment per job
    std::vector<Color> colors;      // the panel's colour buttons

    PaintArea() { areaID = AreaID::Paint; }

    bool CheckCarForStartArea() override { return true; }
    void StartArea() override;
    float GetPriceOnePart();
    float GetPriceAllCar();
    float GetPricePolish() const;
    bool PriceSkillLocked() const;
    // The spray in that colour (counted as a finished service).
    void Paint(const Color& colour);
    void PaintParts();

protected:
    void AreaStep() override;

private:
    float sprayLeft_ = 0;
};
