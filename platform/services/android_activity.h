#pragma once
// The Android activity calls of the phone layer, as this machine has them: there is no activity
// window, so the display cut-out mode is a no-op; the installed packages are those listed in
// <content>/mobile/installed_packages.json (an array of package ids); work for the interface
// thread runs on the main thread through the MainThreadQueue.

#include <functional>
#include <string>
#include <vector>

class AndroidActivity {
public:
    static void SetLayoutInDisplayCutoutModeNever();
    static std::vector<std::string> InstalledPackages();
    static void RunOnUiThread(std::function<void()> action);
    static void SetInstalledPackages(std::vector<std::string> packages);  // tests
    static void Reset();
};
