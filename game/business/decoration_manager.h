#pragma once
// The decoratable places (the office, the house) and their saving. Their state is kept in the
// stored preferences, not in the save record: saving writes every area's keys and the
// preferences file; loading reads them back. The decoration panel edits one area at a time.

#include <string>
#include <vector>

#include "game/frame/i_saveable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class DecorationArea;

class DecorationManager : public Component, public SavedManager<"Decoration"> {
public:
    std::vector<Ref<DecorationArea>> areas;  // an area's index is its number in the stored keys

    void StartDecaration();  // opens the decoration panel on this manager
    void EndDecaration();    // back to the game

    // The record is not used.
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
