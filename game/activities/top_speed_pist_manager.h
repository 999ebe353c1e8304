#pragma once
// A top-speed track: the car brought from the town is made at the start and driven by the
// player, who sets two records per car (by the car's name): the highest speed and the time from
// standstill to 100. Each record shows once it is set; both are stored when the track is left.

#include <string>

#include "game/cars/car_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class Text;

// The two records of a run, kept apart from the scene so that their rules are plain.
struct TopSpeedRecords {
    float topSpeedRecord = 0;  // km/h; 0: none
    float oneTo100Record = 0;  // s; 0: none
    bool isReadyOneTo100 = false;
    bool nowTryingOneTo100 = false;
    float nowOneTo100Time = 0;
    bool topSpeedChanged = false, oneTo100Changed = false;  // set by Step when a record falls

    void Step(float speed, float dt);

    static std::string TopSpeedKey(const std::string& carName) { return carName + "_topSpeed"; }
    static std::string OneTo100Key(const std::string& carName) { return carName + "_oneTo100"; }
    static TopSpeedRecords Read(const std::string& carName);
    void Write(const std::string& carName) const;
};

class TopSpeedPistManager : public Component {
public:
    static constexpr float kStepSeconds = 0.5f;

    Ref<Car> myCar;
    CarData myData;
    Ref<GameObject> myStartPos;
    TopSpeedRecords records;
    Ref<GameObject> topSpeedPanel, oneTo100Panel;
    Ref<Text> topSpeedRecordText, oneTo100Text, speedText;
    bool started = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine StartTrack();
    void ShowRecords();
};
