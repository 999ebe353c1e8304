#pragma once
// What the device tells of itself: the operating system's description, its RAM, its graphics
// memory and its battery. On this machine: uname, sysinfo, what the GL driver reports (set by the
// window once it has a context; unknown otherwise) and /sys/class/power_supply (unknown on a
// machine without a battery). Unknown values are negative. Thread-safe.

#include <functional>
#include <optional>
#include <string>

struct DeviceFacts {
    std::string operatingSystem;  // e.g. "Linux 6.1.0" or, on a phone, "Android OS 8.1 / API-27"
    int systemMemoryMB = -1;
    int graphicsMemoryMB = -1;
    float batteryLevel = -1;  // 0..1
};

class DeviceInfo {
public:
    static DeviceFacts Read();
    // The window's GL driver, when it tells its dedicated memory.
    static void SetGraphicsMemoryMB(int megabytes);
    // Tests and the sandbox: the facts a device would give; nullopt reads the machine again.
    static void SetOverride(std::optional<DeviceFacts> facts);

    // The system's low-memory notice (main thread): one listener, replaced by the next; nullptr
    // removes it.
    static void SetLowMemoryListener(std::function<void()> listener);
    static void RaiseLowMemory();

    // The battery of a power_supply folder: the first "Battery" entry's capacity, as 0..1; -1
    // when there is none.
    static float ReadBatteryLevel(const std::string& powerSupplyFolder);
};
