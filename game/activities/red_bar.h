#pragma once
// The bar venue: its interior is shown only while the player is near, and at start and after
// every sleep its chairs are filled again (each taken by a random patron with 59 chances in 100)
// and every table shows a new prop.

#include <string>
#include <vector>

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"

class BarChair;
class BarTable;
class Transform;

class RedBar : public Component, public ITimeControl {
public:
    std::vector<std::string> barPeople;  // patron templates
    std::vector<Ref<BarChair>> chairs;
    std::vector<Ref<BarTable>> tables;
    Ref<GameObject> allBody;  // the interior
    TransformRef player;
    float openDistance = 40;

    bool CheckDay() const override { return false; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return true; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;
    void RandomBar();
    void SetPlayer(Transform* t) { player = t; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};
