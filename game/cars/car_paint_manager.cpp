/*
 * Shows the car record's paint and polish on the renderers of the parts, and the body colour on
 * the mirrors as well. Load takes both from the record and marks repainted parts. UpdateTempColor
 * and UpdatePolish only change what is shown, so the restore methods can go back to the record;
 * SetPolish, PaintAllCar and RandomColor write to the record too. Init has to set the car first,
 * since the methods do nothing visible without one.
 */
#include "game/cars/car_paint_manager.h"

#include "game/cars/car.h"
#include "game/cars/car_creator.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/cars/car_settings.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace {
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void CarPaintManager::Init(Car* owner) {
    if (isInit) return;
    isInit = true;
    car = owner;
}

void CarPaintManager::Load() {
    if (!car) return;
    data = &car->carData;
    defPolish = {data->smoothes, data->metallic};
    ShowPolish();
    // Parts repainted in the record show so (their damage state wins).
    if (car->parts)
        for (const auto& entry : data->paintedParts)
            if (entry)
                if (CarPartObj* p = car->parts->Find(entry->id); p && p->state != Car_CarPartState::Changed)
                    p->state = Car_CarPartState::Painted;
    UpdateColor(true);
}

// Picks the current colour, then the factory colour, and white when both are empty or there is no
// car.
Color CarPaintManager::RecordColor() const {
    if (!car) return Color::white();
    const CarData& d = car->carData;
    const std::string& hex = d.currentColorHex.empty() ? d.factoryColorHex : d.currentColorHex;
    return hex.empty() ? Color::white() : TQHelper::GetColorByHex(hex);
}

void CarPaintManager::UpdateColor(bool withParts) { ShowColor(RecordColor(), withParts); }

// With withParts set, parts in the Painted state get the body colour multiplied by the creator's
// tint: a red of 0.8 and a tint of 0.5 show as 0.4. Without a creator the tint is white and
// changes nothing.
void CarPaintManager::ShowColor(const Color& body, bool withParts) {
    if (!car) return;
    const CarCreator* creator = car->carData.carCreator;
    const Color tint = creator ? creator->paintedColor : Color::white();
    if (car->parts)
        for (CarPartObj* p : car->parts->parts) {
            const bool tinted = withParts && p->state == Car_CarPartState::Painted;
            for (const Ref<Renderer>& r : p->rendererLods)
                if (Renderer* renderer = r.get()) renderer->material().SetColor(kColor, tinted ? Times(body, tint) : body);
        }
    // The mirrors wear the body colour too.
    if (car->carSettings)
        for (const Ref<GameObject>& mirror : car->carSettings->mirrors)
            if (GameObject* m = mirror.get())
                if (Renderer* renderer = m->GetComponent<Renderer>()) renderer->material().SetColor(kColor, body);
}

void CarPaintManager::ShowPolish() {
    if (!car || !car->parts) return;
    for (CarPartObj* p : car->parts->parts)
        for (const Ref<Renderer>& r : p->rendererLods)
            if (Renderer* renderer = r.get()) {
                renderer->material().SetFloat(kSmoothness, defPolish.x);
                renderer->material().SetFloat(kMetallic, defPolish.y);
            }
}

void CarPaintManager::UpdatePolish(float smooth, float metal) {
    defPolish = {smooth, metal};
    ShowPolish();
}

void CarPaintManager::SetPolish(float smooth, float metal) {
    UpdatePolish(smooth, metal);
    if (car) car->carData.SetPolishData({smooth, metal});
}

void CarPaintManager::RestorePolish() {
    if (!car) return;
    defPolish = car->carData.GetPolishData();
    ShowPolish();
}

// Passing false shows the trial colour evenly, without the tint on repainted parts.
void CarPaintManager::UpdateTempColor(const Color& colour) { ShowColor(colour, false); }

void CarPaintManager::RestorePaint() { UpdateColor(true); }

void CarPaintManager::RestoreAll() {
    RestorePolish();
    UpdateColor(true);
}

void CarPaintManager::PaintAllCar(const std::string& hex) {
    if (!car) return;
    car->carData.currentColorHex = hex;
    FixPaintCar();
}

void CarPaintManager::PaintParts() { FixPaintCar(); }

// Makes the paint uniform again by clearing the Painted state and the record's list of repainted
// parts. Parts in the Changed state keep it, so damage survives a respray.
void CarPaintManager::FixPaintCar() {
    if (!car) return;
    if (car->parts)
        for (CarPartObj* p : car->parts->parts)
            if (p->state == Car_CarPartState::Painted) p->state = Car_CarPartState::None;
    CarData& d = car->carData;
    d.paintedParts = CarData::PartList{};
    d.paintValue = 0;
    // Runs after paintValue is zeroed, so the total is worked out from the new value.
    d.UpdateTotalDamageValue();
    UpdateColor(false);
}

// Unlike PaintAllCar, this leaves the Painted states alone, so repainted parts still show their
// tint over the new colour.
void CarPaintManager::RandomColor() {
    if (!car || !car->carData.carCreator) return;
    car->carData.currentColorHex = car->carData.carCreator->GetRandomColor();
    UpdateColor(true);
}
