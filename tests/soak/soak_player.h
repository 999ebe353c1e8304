#pragma once
// A seeded random player for long headless runs. It plays through the script driver's own
// commands (walk-to, look-at, interact, click, key, hold, wait-for, state, save...): the
// `soak-step` command asks it for the next few lines, which run next and end with another
// `soak-step`. It reads the game only through `state` files and the widgets a player sees, and
// fails the run when money is not a finite amount of 0 or more at the end of a day, or when an
// owned car is missing after a save and a continue.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ScriptDriver;

class SoakPlayer {
public:
    struct Options {
        uint64_t seed = 1;
        int days = 30;
        int saveEveryDays = 3;
        std::filesystem::path stateFolder;  // where the `state` files go
    };

    // Registers `soak-step` for this player (one player per run).
    static void Install(const Options& options);
    // The script a run starts with: the main menu's continue, then the first step.
    static std::string StartScript();
    // What the player did, for the report.
    static const std::vector<std::string>& Journal();

private:
    using Step = std::function<std::string()>;  // script lines to run next, "" for none

    explicit SoakPlayer(const Options& options);
    std::string Next(ScriptDriver& driver);
    void PlanDay();
    void Queue(Step step) { steps_.push_back(std::move(step)); }
    // Lines that write a state file; the snapshot is read by the step after them.
    std::string WriteState(const std::string& name);
    nlohmann::json ReadState() const;
    void Note(const std::string& what);
    bool Chance(double p);
    int Pick(int n);

    // The actions, each queuing its steps.
    void BuyFromSeller();
    void PutOnSale();
    void OpenOffice();
    void SellToCustomer();
    std::string AwaitCustomer(int polls);
    void TakeLoan();
    void PayTaxes();
    void RefuelOrRepair();
    void RadialMenu(int slot);
    std::string Recover();
    // Queues the use of `target` if the view then points at it, followed by `then`'s lines.
    std::string ThenUse(const std::string& target, std::function<std::string()> then);
    void Sleep();
    void SaveAndContinue();

    Options options_;
    std::mt19937_64 random_;
    std::deque<Step> steps_;
    std::string failure_;
    std::string lastStateFile_;
    int day_ = 0;  // days slept so far
    int stateFiles_ = 0;
    nlohmann::json carsBeforeSave_;
    std::vector<std::string> journal_;
    bool chose_ = false;  // the last radial menu was open and a slot chosen
    bool used_ = false;   // the last ThenUse could use its target
    bool done_ = false;
};
