// Script commands that read and press the widget tree: click, expect-shown, expect-log.
#include <string>

#include "app/script_driver.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/ui_query.h"

namespace {
std::string oneArgument(const ScriptDriver::Command& c) {
    return c.args.size() == 1 ? "" : "'" + c.name + "' takes one widget name or path";
}

// A path names one object; a bare name must match exactly one shown widget.
GameObject* findWidget(const std::string& nameOrPath, std::string& problem) {
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* go = UIQuery::Find(nameOrPath);
        if (!go) problem = "no widget at '" + nameOrPath + "'";
        return go;
    }
    const std::vector<GameObject*> shown = UIQuery::FindAllByName(nameOrPath, true);
    if (shown.size() == 1) return shown.front();
    problem = shown.empty() ? "no shown widget named '" + nameOrPath + "'"
                            : std::to_string(shown.size()) + " shown widgets are named '" + nameOrPath + "'";
    return nullptr;
}
}  // namespace

void ScriptDriver::registerWidgetCommands() {
    RegisterCommand("click", oneArgument, [](ScriptDriver&, const Command& c) {
        std::string problem;
        GameObject* go = findWidget(c.args[0], problem);
        if (!go) return "click " + c.args[0] + ": " + problem;
        std::string why;
        if (!UIQuery::Click(go, &why)) return "click " + c.args[0] + ": " + why;
        return std::string();
    });
    RegisterCommand("expect-shown", oneArgument, [](ScriptDriver&, const Command& c) {
        std::string problem;
        GameObject* go = findWidget(c.args[0], problem);
        if (!go) return "expect-shown " + c.args[0] + ": " + problem;
        if (!UIQuery::IsShown(go)) return "expect-shown " + c.args[0] + ": it is hidden";
        return std::string();
    });
    RegisterCommand(
        "expect-log",
        [](const Command& c) { return c.rest.empty() ? std::string("'expect-log' takes a text") : std::string(); },
        [](ScriptDriver&, const Command& c) {
            return Log::Contains(c.rest) ? std::string() : "expect-log: no log line contains \"" + c.rest + "\"";
        });
}
