#pragma once
// A manager whose state goes into the save. GameSaver calls Load and Save one manager at a time,
// in a fixed order, and waits while the manager reports IsWorkingData.

#include <algorithm>
#include <cstddef>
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

// A name given as a template argument: SavedManager<"Time">.
template <std::size_t N>
struct SaveableName {
    constexpr SaveableName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// What every saved manager carries the same way: its name and the working flag the saver waits
// on. A manager's Load and Save hold a WorkingData while they run.
template <SaveableName Name>
class SavedManager : public ISaveable {
public:
    bool isWorkingData = false;

    std::string DataID() const final { return Name.value; }
    bool IsWorkingData() const final { return isWorkingData; }
    void SetIsWorkingData(bool value) final { isWorkingData = value; }

protected:
    // Marks the manager busy for as long as it lives, whichever way the load or save ends.
    class WorkingData {
    public:
        explicit WorkingData(SavedManager& manager) : manager_(manager) { manager_.isWorkingData = true; }
        ~WorkingData() { manager_.isWorkingData = false; }
        WorkingData(const WorkingData&) = delete;
        WorkingData& operator=(const WorkingData&) = delete;

    private:
        SavedManager& manager_;
    };
};
