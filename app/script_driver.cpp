#include "app/script_driver.h"

#include <charconv>
#include <sstream>

#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"

namespace {
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string expectArgs(const ScriptDriver::Command& c, size_t n, const char* form) {
    return c.args.size() == n ? "" : "'" + c.name + "' takes " + form;
}

void feed(InputEvent::Kind kind, const std::string& control, float x = 0, float y = 0) {
    RawInput::Feed(InputEvent{kind, control, x, y});
}
}  // namespace

std::map<std::string, ScriptDriver::Entry>& ScriptDriver::registry() {
    static std::map<std::string, Entry> commands;
    return commands;
}

void ScriptDriver::RegisterCommand(const std::string& name, Validator validate, Executor execute) {
    registry()[name] = {std::move(validate), std::move(execute)};
}

void ScriptDriver::WaitSeconds(double seconds) { waitUntil_ = Time::realtimeAsDouble() + seconds; }

void ScriptDriver::registerBuiltins() {
    if (registry().count("wait")) return;
    registerWidgetCommands();
    registerGameCommands();
    RegisterCommand(
        "wait",
        [](const Command& c) {
            double s = 0;
            if (c.args.size() != 1 || !parseNumber(c.args[0], s) || s < 0)
                return std::string("'wait' takes a number of seconds (0 or more)");
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            double s = 0;
            parseNumber(c.args[0], s);
            d.WaitSeconds(s);
            return std::string();
        });
    RegisterCommand(
        "frames",
        [](const Command& c) {
            double n = 0;
            if (c.args.size() != 1 || !parseNumber(c.args[0], n) || n < 0 || n != static_cast<long long>(n))
                return std::string("'frames' takes a whole number of frames");
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            double n = 0;
            parseNumber(c.args[0], n);
            d.WaitFrames(static_cast<long long>(n));
            return std::string();
        });
    RegisterCommand(
        "key",
        [](const Command& c) {
            if (c.args.size() != 2) return std::string("'key' takes NAME down|up|tap");
            if (!RawInput::IsKeyName(c.args[0])) return "unknown key name '" + c.args[0] + "'";
            const std::string& a = c.args[1];
            if (a != "down" && a != "up" && a != "tap") return "'key' takes down, up or tap, not '" + a + "'";
            return std::string();
        },
        [](ScriptDriver& d, const Command& c) {
            const std::string key = c.args[0];
            if (c.args[1] == "down") {
                feed(InputEvent::Kind::KeyDown, key);
            } else if (c.args[1] == "up") {
                feed(InputEvent::Kind::KeyUp, key);
            } else {
                feed(InputEvent::Kind::KeyDown, key);
                d.WaitFrames(1);
                d.AfterNextFrame([key] { feed(InputEvent::Kind::KeyUp, key); });
            }
            return std::string();
        });
    RegisterCommand(
        "mouse",
        [](const Command& c) {
            if (!c.args.empty() && c.args[0] == "move") {
                double x = 0, y = 0;
                if (c.args.size() != 3 || !parseNumber(c.args[1], x) || !parseNumber(c.args[2], y))
                    return std::string("'mouse move' takes DX DY");
                return std::string();
            }
            if (!c.args.empty() && c.args[0] == "button") {
                if (c.args.size() != 3 || (c.args[1] != "left" && c.args[1] != "right"))
                    return std::string("'mouse button' takes left|right down|up|click");
                const std::string& a = c.args[2];
                if (a != "down" && a != "up" && a != "click")
                    return "'mouse button' takes down, up or click, not '" + a + "'";
                return std::string();
            }
            return std::string("'mouse' takes 'move DX DY' or 'button left|right down|up|click'");
        },
        [](ScriptDriver& d, const Command& c) {
            if (c.args[0] == "move") {
                double x = 0, y = 0;
                parseNumber(c.args[1], x);
                parseNumber(c.args[2], y);
                feed(InputEvent::Kind::MouseMove, "position", static_cast<float>(x), static_cast<float>(y));
                return std::string();
            }
            const std::string button = c.args[1] + "Button";
            if (c.args[2] == "down") {
                feed(InputEvent::Kind::MouseButtonDown, button);
            } else if (c.args[2] == "up") {
                feed(InputEvent::Kind::MouseButtonUp, button);
            } else {
                feed(InputEvent::Kind::MouseButtonDown, button);
                d.WaitFrames(1);
                d.AfterNextFrame([button] { feed(InputEvent::Kind::MouseButtonUp, button); });
            }
            return std::string();
        });
    RegisterCommand(
        "quit", [](const Command& c) { return expectArgs(c, 0, "no arguments"); },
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
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command c;
        c.line = number;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        const size_t start = line.find(c.name) + c.name.size();
        const size_t first = line.find_first_not_of(" \t\r", start);
        const size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) c.rest = line.substr(first, last - first + 1);
        auto it = registry().find(c.name);
        const std::string problem = it == registry().end() ? "unknown command '" + c.name + "'"
                                                           : it->second.validate(c);
        if (!problem.empty()) {
            error = sourceName + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        d.commands_.push_back(std::move(c));
    }
    return d;
}

ScriptDriver::Status ScriptDriver::BeforeFrame() {
    // Actions held back for the frame that has just run (the "up" of a tap).
    std::vector<std::function<void()>> after;
    after.swap(afterFrame_);
    for (auto& a : after) a();

    if (!failure_.empty()) return Status::Failed;
    if (framesLeft_ > 0) {
        --framesLeft_;
        return Status::Running;
    }
    if (waitUntil_ >= 0) {
        if (Time::realtimeAsDouble() + 1e-9 < waitUntil_) return Status::Running;
        waitUntil_ = -1;
    }
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        const std::string problem = registry().at(c.name).execute(*this, c);
        if (!problem.empty()) {
            failure_ = sourceName_ + ":" + std::to_string(c.line) + ": " + problem;
            return Status::Failed;
        }
        if (quit_) return Status::Finished;
        if (framesLeft_ > 0) {
            --framesLeft_;
            return Status::Running;
        }
        if (waitUntil_ >= 0) {
            if (Time::realtimeAsDouble() + 1e-9 < waitUntil_) return Status::Running;
            waitUntil_ = -1;
        }
    }
    return Status::Finished;
}
