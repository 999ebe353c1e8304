/*
 * Answers which packages are installed from one cached list, filled from the shipped JSON file on
 * the first question or set directly, and passes interface work on to the main thread's queue. The
 * cache lives until Reset, and one mutex guards each access to it. When a list is set first, the
 * file is not read.
 */
#include "platform/services/android_activity.h"

#include <mutex>
#include <optional>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

namespace {
std::mutex g_mutex;
std::optional<std::vector<std::string>> g_packages;

std::vector<std::string> ReadShipped() {
    std::vector<std::string> packages;
    const std::filesystem::path file = Application::contentPath() / "mobile" / "installed_packages.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    const std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_array()) {
        Log::Warning("Android activity: " + file.string() + " is not a list of package ids; none are installed");
        return packages;
    }
    for (const Json& p : *json)
        if (p.is_string()) packages.push_back(p.get<std::string>());
    return packages;
}
}  // namespace

void AndroidActivity::SetLayoutInDisplayCutoutModeNever() {}

std::vector<std::string> AndroidActivity::InstalledPackages() {
    std::lock_guard lock(g_mutex);
    // A failed read is cached too, as a present but empty list, so the file is tried and the
    // warning logged once until Reset.
    if (!g_packages) g_packages = ReadShipped();
    return *g_packages;
}

void AndroidActivity::RunOnUiThread(std::function<void()> action) { MainThreadQueue::Enqueue(std::move(action)); }

void AndroidActivity::SetInstalledPackages(std::vector<std::string> packages) {
    std::lock_guard lock(g_mutex);
    g_packages = std::move(packages);
}

void AndroidActivity::Reset() {
    std::lock_guard lock(g_mutex);
    g_packages.reset();
}
