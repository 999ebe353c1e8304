#pragma once
// Stand-ins for the saved managers that are not built yet, so that the game saver keeps its fixed
// order of nine. Each carries the name of the manager it stands in for, publishes the same hub
// look-up, and loads and saves nothing: its part of the save record is written back exactly as
// it was read. The real manager replaces its stand-in here (delete the class, keep the order).

#include <string>

#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "platform/core/component.h"

class PlaceholderSaveable : public Component, public ISaveable {
public:
    bool isWorkingData = false;

    bool IsWorkingData() const override { return isWorkingData; }
    void SetIsWorkingData(bool value) override { isWorkingData = value; }
    // Both leave the record as it is.
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;
};

// Stands in for the tutorial: isTutorialDone is kept, and a new game gets no guided first day;
// instead the day simply starts.
class TutorialManager : public PlaceholderSaveable {
public:
    std::string DataID() const override { return "Tutorial"; }

    // Called by the game saver on the new-game road. InitTutorial only logs; StartNewGameTut
    // unlocks the clock, starts the day as the next-day button does and gives the player control.
    void InitTutorial();
    void StartNewGameTut();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
