#pragma once
// A line-based driver of runs: one command a line, '#' starts a comment. Scripts play as a player
// does: keys, mouse, wheel and gamepad go in as the window's InputEvents, widgets are pressed
// with a click's checks, and the player is turned and uses things through the game's own input.
// Every command, its arguments and the exit codes: docs/SCRIPTS.md and `torvane --help`, both
// from the usage texts given to RegisterCommand.
//
// The whole file is checked before the run starts: an unknown command or a bad argument stops it
// with a message naming the line (exit code 2). A command that fails, or a wait-for that times
// out, ends the run with exit code 3.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ScriptDriver {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::string rest;  // the line after the command name, trimmed (for free text)
    };
    // Checks a command's arguments; returns an error text or "".
    using Validator = std::function<std::string(const Command&)>;
    // Performs it; returns an error text or "" (an error fails the run with exit code 3).
    using Executor = std::function<std::string(ScriptDriver&, const Command&)>;
    // `usage` is the command with its arguments ("wait SECONDS"), `summary` one line on what it does.
    static void RegisterCommand(const std::string& name, std::string usage, std::string summary, Validator validate,
                                Executor execute);
    // Every command with its arguments and summary, in the order they were registered.
    static std::string CommandHelp();

    static std::optional<ScriptDriver> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScriptDriver> Parse(const std::string& text, const std::string& sourceName,
                                             std::string& error);

    enum class Status { Running, Finished, Failed };
    // Called before every frame: runs commands until one needs frames to pass.
    Status BeforeFrame();
    const std::string& failure() const { return failure_; }

    // For executors: let frames or time pass before the next command.
    void WaitFrames(long long frames) { framesLeft_ = frames; }
    void WaitSeconds(double seconds);
    // Lets frames pass until `condition` holds (checked at once, then before each frame), then one
    // more; after `seconds` of unscaled time the run fails with `timeoutProblem`.
    void WaitUntil(std::function<bool()> condition, double seconds, std::string timeoutProblem);
    void AfterNextFrame(std::function<void()> action) { afterFrame_.push_back(std::move(action)); }
    // For executors that choose what comes next (a seeded soak): the script lines of `text` run
    // right after the current command, before the rest of the file. They are checked as a file's
    // lines are, and carry the current command's line number; returns the problem of a bad line
    // ("inserted line:N: ...", and nothing is inserted) or "".
    std::string InsertNext(const std::string& text);
    // Fails the run from a deferred action, naming the line of the command being run.
    void Fail(const std::string& problem);
    void RequestQuit() { quit_ = true; }

    // Writes the frame just drawn to a PNG file; false with the reason. Set by the window for its
    // run; unset headless, where `screenshot` only logs.
    using ScreenGrabber = std::function<bool(const std::filesystem::path& file, std::string* why)>;
    static void SetScreenGrabber(ScreenGrabber grabber) { grabber_() = std::move(grabber); }
    static const ScreenGrabber& screenGrabber() { return grabber_(); }

private:
    struct Entry {
        std::string usage;
        std::string summary;
        Validator validate;
        Executor execute;
    };
    static std::map<std::string, Entry>& registry();
    static std::vector<std::string>& registrationOrder();
    static ScreenGrabber& grabber_();
    static void registerBuiltins();
    static void registerInputCommands();
    static void registerWidgetCommands();
    static void registerGameCommands();
    static void registerPlayerCommands();
    static void registerWalkCommand();
    // True while frames must pass before the next command (and counts one of them down).
    bool blocked();
    std::string located(int line, const std::string& problem) const;

    std::string sourceName_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    int currentLine_ = 0;
    long long framesLeft_ = 0;
    double waitUntil_ = -1;
    std::function<bool()> condition_;
    double conditionDeadline_ = 0;
    std::string conditionProblem_;
    std::vector<std::function<void()>> afterFrame_;
    bool quit_ = false;
    std::string failure_;
};
