#pragma once
// The inspection of a car offered by a private seller: the screen fades out, the car is moved to
// the inspection point (its seller hidden), the screen fades in; leaving fades out again, puts the
// car back where it stood and returns to the buy panel. One in the town, found by type.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class CanvasGroup;
class Car;
class CarBuyPanel;
class GameObject;

class ExpertiseManager : public Component {
public:
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 0.2f;

    Ref<CarBuyPanel> buyPanel;
    Ref<GameObject> expertiseArea;
    Ref<GameObject> expertisePoint;
    Ref<CanvasGroup> fadeCanvas;
    Ref<Car> tempCar;
    glm::vec3 tempPos{0.0f};
    glm::vec3 tempRot{0.0f};
    bool closing = false;

    void SetExpertise(CarBuyPanel* panel, Car* car);
    // Ignored while a return is under way.
    void GoBack();
    bool IsBusy() const { return busy_; }

private:
    Routine Fade(float to, float seconds);
    Routine ToExpertise();
    Routine Back();
    void ShowSeller(bool show);

    bool busy_ = false;
};
