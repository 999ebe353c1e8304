/*
 * Gathers the device facts afresh on each Read from uname, sysinfo and the battery folder, and
 * adds the graphics memory last reported to it. An override, while set, replaces the whole result
 * and skips the machine. A source that fails leaves its field at the default. The low-memory
 * notice goes through a separate listener slot without a lock.
 */
#include "platform/services/device_info.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>

#include "platform/core/files.h"

namespace {
std::mutex g_mutex;
std::optional<DeviceFacts> g_override;
std::atomic<int> g_graphicsMB{-1};
std::function<void()> g_lowMemory;  // main thread only

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}
}  // namespace

float DeviceInfo::ReadBatteryLevel(const std::string& powerSupplyFolder) {
    std::error_code ec;
    std::vector<std::filesystem::path> entries;
    for (const auto& e : std::filesystem::directory_iterator(powerSupplyFolder, ec)) entries.push_back(e.path());
    // Directory order is unspecified; sorting makes the choice stable, BAT0 before BAT1.
    std::sort(entries.begin(), entries.end());
    for (const std::filesystem::path& entry : entries) {
        const std::optional<std::string> type = Files::ReadAll(entry / "type");
        if (!type || Trim(*type) != "Battery") continue;
        const std::optional<std::string> capacity = Files::ReadAll(entry / "capacity");
        if (!capacity) continue;
        const std::string text = Trim(*capacity);
        int percent = -1;
        auto [ptr, err] = std::from_chars(text.data(), text.data() + text.size(), percent);
        // The whole text must be a number from 0 to 100: "87" with a line end is trimmed and gives
        // 0.87, while "87%" or "101" moves on to the next entry.
        if (err != std::errc() || ptr != text.data() + text.size() || percent < 0 || percent > 100) continue;
        return static_cast<float>(percent) / 100.0f;
    }
    return -1;
}

DeviceFacts DeviceInfo::Read() {
    {
        std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    DeviceFacts facts;
    utsname name{};
    if (uname(&name) == 0) facts.operatingSystem = std::string(name.sysname) + " " + name.release;
    struct sysinfo info {};
    // totalram counts blocks of mem_unit bytes and is widened to 64 bits before multiplying:
    // 2097152 blocks of 4096 bytes give 8192 MB.
    if (sysinfo(&info) == 0)
        facts.systemMemoryMB = static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024 * 1024));
    facts.graphicsMemoryMB = g_graphicsMB.load();
    facts.batteryLevel = ReadBatteryLevel("/sys/class/power_supply");
    return facts;
}

void DeviceInfo::SetGraphicsMemoryMB(int megabytes) { g_graphicsMB = megabytes; }

void DeviceInfo::SetOverride(std::optional<DeviceFacts> facts) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(facts);
}

void DeviceInfo::SetLowMemoryListener(std::function<void()> listener) { g_lowMemory = std::move(listener); }

void DeviceInfo::RaiseLowMemory() {
    // Calls a copy, so the listener can replace or remove itself while it runs.
    if (auto listener = g_lowMemory) listener();
}
