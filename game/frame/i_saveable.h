#pragma once
// A manager whose state goes into the save. GameSaver calls Load and Save one manager at a time,
// in a fixed order, and waits while the manager reports IsWorkingData.

#include <string>

struct GameData;

class ISaveable {
public:
    virtual ~ISaveable() = default;

    // The manager's name in the saver's log lines.
    virtual std::string DataID() const = 0;
    // True while the manager is still loading or saving.
    virtual bool IsWorkingData() const = 0;
    virtual void SetIsWorkingData(bool value) = 0;
    virtual void Save(GameData& gameData) = 0;
    virtual void Load(GameData& gameData) = 0;
};
