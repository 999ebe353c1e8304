/*
 * Keeps one settings object in a function-local slot, built and loaded from the tuning file on
 * demand. A reset destroys it, so a reference from Instance must not be kept across one.
 */
#include "platform/vehicle/dvk_settings.h"

#include <memory>

#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace {
std::unique_ptr<DVK_Settings>& slot() {
    static std::unique_ptr<DVK_Settings> s;
    return s;
}
}  // namespace

DVK_Settings::DVK_Settings() { tuning.Load(Application::contentPath() / "vehicle" / "tuning.json"); }

DVK_Settings& DVK_Settings::Instance() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Get().AddResetHook([] { slot().reset(); });
    }
    if (!slot()) slot().reset(new DVK_Settings());
    return *slot();
}

void DVK_Settings::Reset() { slot().reset(); }
