#pragma once
// A line-based driver for headless runs. One command a line; '#' starts a comment.
//
//   wait SECONDS                      let SECONDS of the unscaled clock pass (runs on while paused)
//   frames N                          let N frames pass
//   key NAME down|up|tap              a keyboard key by control name ("e", "escape", "leftShift")
//   mouse move DX DY                  move the mouse (y up)
//   mouse button left|right down|up|click
//   click NAME|PATH                   press the one shown widget of that name (or at that path)
//   expect-log TEXT                   fail unless a log line so far contains TEXT (rest of the line)
//   expect-shown NAME|PATH            fail unless that widget is shown
//   save                              ask the town's game saver to save
//   load-scene N                      load scene N (through the scene loader when there is one)
//   quit                              end the run
//
// The whole file is checked before the run starts: an unknown command or a bad argument stops it
// with a message naming the line (exit code 2). Later layers add commands with RegisterCommand.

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
    static void RegisterCommand(const std::string& name, Validator validate, Executor execute);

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
    void AfterNextFrame(std::function<void()> action) { afterFrame_.push_back(std::move(action)); }
    void RequestQuit() { quit_ = true; }

private:
    struct Entry {
        Validator validate;
        Executor execute;
    };
    static std::map<std::string, Entry>& registry();
    static void registerBuiltins();
    static void registerWidgetCommands();
    static void registerGameCommands();

    std::string sourceName_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    long long framesLeft_ = 0;
    double waitUntil_ = -1;
    std::vector<std::function<void()>> afterFrame_;
    bool quit_ = false;
    std::string failure_;
};
