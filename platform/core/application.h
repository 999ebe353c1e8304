#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Facts about the running program and where its data lives. Thread-safe.
class Application {
public:
    static std::string version();  // TORVANE_VERSION from CMake
    // The build this run plays: "desktop" (the default) or "phone" (--platform, or the content's
    // services/platform.json). Both come from the same binary.
    static std::string platform();
    static bool isMobile();  // the phone build
    // "desktop" or "phone"; false (nothing changed) for any other name.
    static bool SetPlatform(const std::string& name);

    // Set one, else $XDG_DATA_HOME/torvane, else $HOME/.local/share/torvane.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);  // from --data-dir

    // Design-time data/: set one, else $TORVANE_CONTENT_DIR, else the folder CMake compiled in.
    static std::filesystem::path contentPath();
    static void SetContentPath(std::filesystem::path path);

    // Frames per second the window's loop aims at while vsync does not pace it; 0 or less runs as
    // fast as it can (the start). Headless runs are never held back.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // The game's language name for the user's locale ("tr_TR.UTF-8" -> "Turkish"); "English" when
    // the locale is unset, "C"/"POSIX" or not one the game knows.
    static std::string systemLanguage();
    static void SetSystemLanguageOverride(std::optional<std::string> language);  // tests pin it
    // The mapping itself, for one locale code.
    static std::string LanguageForLocale(const std::string& locale);
};
