/*
 * Runs a text script against the game, one command a line. Load and Parse look up and validate the
 * lines before the run begins, then BeforeFrame, called ahead of each frame, executes commands
 * until one has to wait. Executors do not block: they leave a frame count, a deadline or a
 * condition in the driver, and blocked() tests these on each later call. Problems, returned as
 * text or given to Fail, end up in failure_ with the script's name and line. The command table is
 * static and shared by the drivers, and registerBuiltins fills it before it is read.
 */
#include "app/script_driver.h"

#include <memory>
#include <sstream>

#include "app/script_args.h"
#include "app/script_targets.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/widgets/ui_query.h"

namespace {
// Empty text means the command is fine; the validators and executors below report in the same way.
std::string expectArgs(const ScriptDriver::Command& c, size_t n, const char* form) {
    return c.args.size() == n ? "" : "'" + c.name + "' takes " + form;
}

// "wait-for log TEXT SECONDS": the text between the kind and the seconds, spaces kept.
std::string waitForLogText(const ScriptDriver::Command& c) {
    // The text is cut out of rest because args has lost the spacing. For "log Day 2  done 10" the
    // part after the kind is " Day 2  done 10"; the last "10" is cut off and the ends are trimmed,
    // which leaves "Day 2  done". The search for the seconds runs from the end, since the same
    // digits may also stand in the text. Needs at least the kind and the seconds in args.
    const std::string afterKind = c.rest.substr(c.rest.find(c.args[0]) + c.args[0].size());
    const size_t last = afterKind.rfind(c.args.back());
    const std::string text = afterKind.substr(0, last);
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

// Built on first use, so a command can be registered during static initialization, whatever the
// order of the source files.
std::map<std::string, ScriptDriver::Entry>& ScriptDriver::registry() {
    static std::map<std::string, Entry> commands;
    return commands;
}

// The map sorts by name; this list keeps the order in which the help shows the commands.
std::vector<std::string>& ScriptDriver::registrationOrder() {
    static std::vector<std::string> order;
    return order;
}

ScriptDriver::ScreenGrabber& ScriptDriver::grabber_() {
    static ScreenGrabber grabber;
    return grabber;
}

void ScriptDriver::RegisterCommand(const std::string& name, std::string usage, std::string summary, Validator validate,
                                   Executor execute) {
    // Registering a name again replaces its entry but keeps its place in the help, without a
    // second line there.
    if (!registry().count(name)) registrationOrder().push_back(name);
    registry()[name] = {std::move(usage), std::move(summary), std::move(validate), std::move(execute)};
}

std::string ScriptDriver::CommandHelp() {
    // The help may be asked for before a script has been parsed, when the table would still be
    // empty.
    registerBuiltins();
    constexpr size_t kColumn = 36, kWidth = 100;
    std::string out;
    for (const std::string& name : registrationOrder()) {
        const Entry& e = registry().at(name);
        std::string line = "  " + e.usage;
        // A usage past the column puts its summary on the next lines.
        if (line.size() + 1 >= kColumn) {
            out += line + "\n";
            line.clear();
        }
        std::istringstream words(e.summary);
        for (std::string w; words >> w;) {
            // The first word of a summary pads the line to the column. Later words wrap when the
            // line, a space and the word would pass kWidth, and a wrapped line starts at the
            // column again.
            if (line.size() < kColumn) line.resize(kColumn, ' ');
            else if (line.size() + 1 + w.size() > kWidth) {
                out += line + "\n";
                line = std::string(kColumn, ' ');
            } else line += ' ';
            line += w;
        }
        out += line + "\n";
    }
    return out;
}

// Stores a point in time, not a length. With 0 seconds that point is already reached when
// blocked() looks, so the script goes on in the same frame.
void ScriptDriver::WaitSeconds(double seconds) { waitUntil_ = Time::realtimeAsDouble() + seconds; }

// Starts a wait that blocked() tests before each frame. The message gets its script line now and
// is used as it stands on a timeout.
void ScriptDriver::WaitUntil(std::function<bool()> condition, double seconds, std::string timeoutProblem) {
    condition_ = std::move(condition);
    conditionDeadline_ = Time::realtimeAsDouble() + seconds;
    conditionProblem_ = located(currentLine_, timeoutProblem);
}

void ScriptDriver::Fail(const std::string& problem) {
    // The first problem is kept, since later ones may only follow from it.
    if (failure_.empty()) failure_ = located(currentLine_, problem);
}

std::string ScriptDriver::located(int line, const std::string& problem) const {
    return sourceName_ + ":" + std::to_string(line) + ": " + problem;
}

void ScriptDriver::registerBuiltins() {
    // Parse calls this each time, also through InsertNext while a command is executing.
    // Registering again would replace the entry whose function is running at that moment.
    if (registry().count("wait")) return;
    RegisterCommand(
        "wait", "wait SECONDS", "let SECONDS of the unscaled clock pass (it runs on while paused)",
        [](const Command& c) {
            double s = 0;
            if (c.args.size() != 1 || !ScriptArgs::Seconds(c.args[0], s))
                return std::string("'wait' takes a number of seconds from 0 to 86400");
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            double s = 0;
            // The result is not tested: Parse keeps only commands that passed their validator,
            // which made the same check.
            ScriptArgs::Seconds(c.args[0], s);
            d.WaitSeconds(s);
            return std::string();
        });
    RegisterCommand(
        "frames", "frames N", "let N frames pass",
        [](const Command& c) {
            long long n = 0;
            if (c.args.size() != 1 || !ScriptArgs::Frames(c.args[0], n))
                return std::string("'frames' takes a whole number of frames from 0 to 5184000");
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            long long n = 0;
            ScriptArgs::Frames(c.args[0], n);
            d.WaitFrames(n);
            return std::string();
        });
    RegisterCommand(
        "wait-for", "wait-for log TEXT SECONDS | shown NAME|PATH SECONDS | object NAME SECONDS",
        "wait until a log line so far holds TEXT, the widget is shown, or the object (as look-at "
        "names it) is active; fail after SECONDS of the unscaled clock",
        [](const Command& c) {
            const char* form = "'wait-for' takes log TEXT SECONDS, shown NAME SECONDS or object NAME SECONDS";
            double s = 0;
            if (c.args.size() < 3 || !ScriptArgs::Seconds(c.args.back(), s)) return std::string(form);
            const std::string& kind = c.args[0];
            // Only the log kind may have more than three arguments, because its text can hold
            // spaces; names for the other two kinds are single words.
            if (kind == "log") return waitForLogText(c).empty() ? std::string(form) : std::string();
            if ((kind == "shown" || kind == "object") && c.args.size() == 3) return std::string();
            return std::string(form);
        },
        [](ScriptDriver& d, const Command& c) {
            double s = 0;
            ScriptArgs::Seconds(c.args.back(), s);
            const std::string& kind = c.args[0];
            const std::string within = " within " + c.args.back() + " s";
            if (kind == "log") {
                const std::string text = waitForLogText(c);
                // The whole log so far is searched, so a line written before this command also
                // ends the wait.
                d.WaitUntil([text] { return Log::Contains(text); }, s,
                            "wait-for log: no log line contained \"" + text + "\"" + within);
            } else if (kind == "shown") {
                const std::string name = c.args[1];
                d.WaitUntil(
                    [name] {
                        std::string problem;
                        // The widget is looked up again on each test, so one that does not exist
                        // yet merely counts as not shown and no pointer is kept between frames.
                        GameObject* go = ScriptTargets::FindWidget(name, problem);
                        return go && UIQuery::IsShown(go);
                    },
                    s, "wait-for shown " + name + ": not shown" + within);
            } else {
                const std::string name = c.args[1];
                d.WaitUntil([name] { return ScriptTargets::FindObject(name) != nullptr; }, s,
                            "wait-for object " + name + ": no active object or component of that name" + within);
            }
            return std::string();
        });
    registerInputCommands();
    registerWidgetCommands();
    registerPlayerCommands();
    registerWalkCommand();
    registerGameCommands();
    // The window writes the frame at the end of the frame that follows, before it is shown.
    RegisterCommand(
        "screenshot", "screenshot FILE",
        "write the next frame as a PNG to FILE (the window only; a headless run logs that it skipped it)",
        [](const Command& c) { return c.rest.empty() ? std::string("'screenshot' takes a file") : std::string(); },
        [](ScriptDriver& d, const Command& c) {
            // Comes before the test for a grabber, so a headless run spends the same frame on this
            // command as a run with a window.
            d.WaitFrames(1);
            const std::filesystem::path file = c.rest;
            if (!screenGrabber()) {
                Log::Info("Script: screenshot " + file.string() + " skipped: a headless run draws nothing");
                return std::string();
            }
            // Both values are shared because the executor returns before the frame runs. The frame
            // end hook writes problem and the later callback reads it; the hook's own id is known
            // only once it has been added, so it reaches the hook through a pointer.
            auto problem = std::make_shared<std::string>();
            auto hook = std::make_shared<Engine::HookId>(0);
            *hook = Engine::Get().AddFrameEndHook([file, problem, hook] {
                Engine::Get().RemoveHook(*hook);
                std::string why;
                if (!screenGrabber()(file, &why)) *problem = "screenshot " + file.string() + ": " + why;
                else Log::Info("Script: screenshot written to " + file.string());
            });
            // Reports a failed write once the frame is over, before the script's next command
            // runs.
            d.AfterNextFrame([&d, problem] {
                if (!problem->empty()) d.Fail(*problem);
            });
            return std::string();
        });
    RegisterCommand(
        "quit", "quit", "end the run (exit code 0)", [](const Command& c) { return expectArgs(c, 0, "no arguments"); },
        [](ScriptDriver& d, const Command&) {
            d.RequestQuit();
            return std::string();
        });
}

std::optional<ScriptDriver> ScriptDriver::Load(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<ScriptDriver> ScriptDriver::Parse(const std::string& text, const std::string& sourceName,
                                                std::string& error) {
    registerBuiltins();
    ScriptDriver d;
    d.sourceName_ = sourceName;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number matches the line in the script file.
        ++number;
        // A '#' starts a comment wherever it stands, so no argument can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command c;
        c.line = number;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        // Keeps the arguments as typed, without the ends: "screenshot my  shot.png # last" gives
        // args "my" and "shot.png" but rest "my  shot.png". The '\r' in the sets drops the line
        // end of a Windows file. With no arguments first is npos and rest stays empty.
        const size_t start = line.find(c.name) + c.name.size();
        const size_t first = line.find_first_not_of(" \t\r", start);
        const size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) c.rest = line.substr(first, last - first + 1);
        auto it = registry().find(c.name);
        const std::string problem = it == registry().end() ? "unknown command '" + c.name + "'"
                                                           : it->second.validate(c);
        if (!problem.empty()) {
            error = d.located(number, problem);
            return std::nullopt;
        }
        d.commands_.push_back(std::move(c));
    }
    return d;
}

std::string ScriptDriver::InsertNext(const std::string& text) {
    std::string error;
    std::optional<ScriptDriver> inserted = Parse(text, "inserted line", error);
    if (!inserted) return error;
    // A later failure then points to the script line whose command did the inserting.
    for (Command& c : inserted->commands_) c.line = currentLine_;
    // next_ is already past the running command, so the new ones run straight after it: with a
    // running in the list a, b, inserting x, y gives a, x, y, b. When the text does not parse,
    // nothing is inserted.
    commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(next_),
                     std::make_move_iterator(inserted->commands_.begin()),
                     std::make_move_iterator(inserted->commands_.end()));
    return "";
}

bool ScriptDriver::blocked() {
    // Each call that returns true lets one frame pass. "frames 2" goes from 2 to 1 right after its
    // command and from 1 to 0 before the next frame; the third call finds 0 and lets the script go
    // on, after exactly two frames.
    if (framesLeft_ > 0) {
        --framesLeft_;
        return true;
    }
    if (waitUntil_ >= 0) {
        // The small margin keeps rounding in the clock's sum from costing an extra frame. Below,
        // -1 marks that no wait is set, as 0 is a valid time.
        if (Time::realtimeAsDouble() + 1e-9 < waitUntil_) return true;
        waitUntil_ = -1;
    }
    if (condition_) {
        // Tested ahead of the deadline, so a condition that comes true just as the time runs out
        // still counts.
        if (condition_()) {
            // What held is drawn and acted on in one more frame, as a player sees it first.
            condition_ = nullptr;
            return true;
        } else if (Time::realtimeAsDouble() + 1e-9 >= conditionDeadline_) {
            condition_ = nullptr;
            // Falls through to return false, so callers must look at failure_ before they run
            // another command.
            failure_ = conditionProblem_;
        } else {
            return true;
        }
    }
    return false;
}

ScriptDriver::Status ScriptDriver::BeforeFrame() {
    // Actions held back for the frame that has just run (the "up" of a tap).
    std::vector<std::function<void()>> after;
    // Swapped out first, so an action that queues another does not change the list being walked;
    // the new one waits for the next call.
    after.swap(afterFrame_);
    for (auto& a : after) a();

    // Comes after the held back actions, as one of them may have called Fail.
    if (!failure_.empty()) return Status::Failed;
    if (blocked()) return Status::Running;
    // Commands that set no wait all run ahead of the same frame. An empty script finishes on the
    // first call.
    while (failure_.empty() && next_ < commands_.size()) {
        // A copy: the command may insert more into the list.
        const Command c = commands_[next_++];
        currentLine_ = c.line;
        const std::string problem = registry().at(c.name).execute(*this, c);
        if (!problem.empty()) failure_ = located(c.line, problem);
        if (!failure_.empty()) break;
        // Tested before blocked(), so quitting does not sit out a wait that is still set.
        if (quit_) return Status::Finished;
        // Also holds after the last command, so a script that ends in "frames 10" gets its ten
        // frames before it finishes.
        if (blocked()) return Status::Running;
    }
    return failure_.empty() ? Status::Finished : Status::Failed;
}
