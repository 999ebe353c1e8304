#pragma once
// The paint of one car: the body's colour from the record's currentColorHex, repainted parts
// (state Painted) tinted so they can be told apart, and the polish ("_Smoothess", "_Metallic").
// Previews (UpdateTempColor, UpdatePolish) change only what is shown; the record changes only
// through PaintAllCar, PaintParts and SetPolish, and RestoreAll shows the record again.

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/core/component.h"

#include <string>

class Car;
class CarData;

class CarPaintManager : public Component {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kSmoothness = "_Smoothess";
    static constexpr const char* kMetallic = "_Metallic";

    bool isInit = false;
    Car* car = nullptr;
    CarData* data = nullptr;
    glm::vec2 defPolish{0.0f};  // smoothness, metallic shown now

    void Init(Car* owner);
    void Load();
    // The record's colour on every part; with `withParts`, repainted parts tinted.
    void UpdateColor(bool withParts);
    void UpdatePolish(float smooth, float metal);
    void SetPolish(float smooth, float metal);
    void RestorePolish();
    void UpdateTempColor(const Color& colour);
    void RestorePaint();
    void RestoreAll();
    void PaintAllCar(const std::string& hex);
    void PaintParts();
    // The repainted parts are whole again: no tint, no paint points (damage points stay).
    void FixPaintCar();
    // A factory colour drawn at random (the showroom).
    void RandomColor();

    // The colour the record says (the factory colour when none was set).
    Color RecordColor() const;

private:
    void ShowColor(const Color& body, bool withParts);
    void ShowPolish();
};
