#pragma once
// The junkyard: every night it clears last night's scrap and fills its places with wrecks and
// scrap pieces. A wreck takes a place of its own (it is placed under its point), so the yard holds
// at most one wreck per wreck point however many nights pass; scrapped wrecks free their place.
//
// It also fills itself once when the town starts, so a continued game finds a stocked yard.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"

class CarsData;
class GameObject;

class Junkyard : public Component, public ITimeControl {
public:
    const CarsData* carsData = nullptr;  // none: the shipped catalogue
    glm::vec2 spawnCarRange{1, 3};
    std::vector<Ref<GameObject>> carSP;
    glm::vec2 metalRange{3, 6};
    std::vector<Ref<GameObject>> metalSP;
    std::vector<std::string> metalPrefabs;
    glm::vec2 spawnBreakableRange{1, 2};
    std::vector<std::string> rustCarPrefab;
    std::string wreckTemplate;  // the model a junkyard car template is shown as
    std::vector<Ref<GameObject>> oldAllObject;

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return true; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    void NewDay();
    void SpawnRustCar();
    void SpawnMetal();
    void SpawnBreakableCar();
    // A random point of the list with nothing placed under it; null when there is none.
    static GameObject* GetEmptyPoint(const std::vector<Ref<GameObject>>& points);

    // Wrecks standing in the yard now.
    int WreckCount() const;

protected:
    void Start() override;

private:
    // The yard's draws (wrecks, scrap, the wrecks' totals) come from a sequence of its own, so the
    // rest of a seeded run draws as it would without the yard.
    RandomSequence random_ = Random::Stream(0x6a756e6b);
};
