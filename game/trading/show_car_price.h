#pragma once
// The sell-price gauge: five price bands of a car and a needle at the asking price, from 0 degrees
// (at or below the lowest band) to -180 (at or above the highest). Without the price skill the
// bands show "?" and the gauge is greyed.

#include "game/cars/car_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CanvasGroup;
class CarCreator;
class GameObject;
class Skill;
class Text;
class Transform;

class ShowCarPrice : public Component {
public:
    static constexpr float kLockedAlpha = 0.4f;
    static constexpr float kLockedNeedle = -90.0f;

    const CarCreator* carCreator = nullptr;  // the catalogue's; none: the shipped one
    Ref<Text> lowPriceText, lowAverageText, averageText, upAverageText, highAverageText;
    Ref<GameObject> point;  // the needle
    Ref<CanvasGroup> group;
    Skill* bestPriceSkill = nullptr;  // none counts as locked
    Ref<GameObject> skillInfo;
    float needleAngle = 0;  // the needle's last angle about z, degrees

    void Init(const CarData& record, float sellPrice);
    // (current - min) / (max - min) within 0..1; 0 for an empty range or a value that is not a number.
    static float GetOffest(float min, float max, float current);
    // The needle's angle about z for a price between the bands' ends.
    static float NeedleAngle(float lowest, float highest, float price);

private:
    void SetNeedle(float degrees);
};
