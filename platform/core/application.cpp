/*
 * Answers where data lives, which platform is played and which language fits the user, from
 * process-wide state. Paths and the language override share one mutex, while the simple flags are
 * separate atomics. An explicitly set value comes first, then the environment, then a built-in
 * default, and the environment is read again on each call that gets that far.
 */
#include "platform/core/application.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#ifndef TORVANE_VERSION
#define TORVANE_VERSION "0.0.0"
#endif
#ifndef TORVANE_DEFAULT_CONTENT_DIR
#define TORVANE_DEFAULT_CONTENT_DIR "data"
#endif

namespace fs = std::filesystem;

namespace {

struct AppState {
    std::mutex mutex;
    fs::path dataPath;
    fs::path contentPath;
    std::optional<std::string> languageOverride;
};

AppState& State() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static AppState* state = new AppState;
    return *state;
}

std::atomic<bool> quitFlag{false};
std::atomic<bool> phoneBuild{false};
std::atomic<int> targetFps{-1};

// An unset variable and one set to nothing both come back empty, so callers treat them alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Each fallback is tried only when the one before gives nothing: HOME, the user's password entry,
// the working directory, then ".". The error_code form keeps current_path from throwing.
fs::path HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be; hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

struct LanguageCode {
    const char* code;
    const char* name;
};

// The names are returned exactly as spelled here, so callers must compare with these strings ("el"
// gives "Greece"). Three codes share "Norway".
constexpr LanguageCode kLanguages[] = {
    {"en", "English"},   {"tr", "Turkish"},  {"de", "German"},    {"ru", "Russian"},
    {"fr", "French"},    {"it", "Italian"},  {"ja", "Japanese"},  {"es", "Spanish"},
    {"el", "Greece"},    {"nl", "Dutch"},    {"ar", "Arabian"},   {"cs", "Czech"},
    {"zh", "Chinese"},   {"pt", "Portuguese"}, {"pl", "Polish"},  {"hu", "Hungarian"},
    {"sv", "Sweden"},    {"nb", "Norway"},   {"nn", "Norway"},    {"no", "Norway"},
    {"lt", "Lithuanian"}, {"sk", "Slovak"},  {"uk", "Ukrainian"},
};

// Empty when the code is not one the game has.
std::string KnownLanguage(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]; BCP 47 "pt-BR" is accepted too.
    std::size_t end = locale.find_first_of("_-.@");
    // With no separator, end is npos and substr takes the whole string.
    std::string language = Lower(locale.substr(0, end));
    std::string territory;
    // "pt_BR.UTF-8" stops at 2: the language is "pt", the rest is "BR.UTF-8" and the territory
    // becomes "BR". After '.' or '@' no territory is read.
    if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
        std::string_view rest = locale.substr(end + 1);
        territory = Upper(rest.substr(0, rest.find_first_of(".@")));
    }
    // Must come before the table, where "pt" would already match "Portuguese".
    if (language == "pt" && territory == "BR") return "Brazillian";
    for (const LanguageCode& l : kLanguages)
        if (language == l.code) return l.name;
    return {};
}

}  // namespace

std::string Application::version() { return TORVANE_VERSION; }
std::string Application::platform() { return phoneBuild ? "phone" : "desktop"; }
bool Application::isMobile() { return phoneBuild; }
bool Application::SetPlatform(const std::string& name) {
    // Names are matched exactly, case included, and checked before the flag is touched.
    if (name != "phone" && name != "desktop") return false;
    phoneBuild = name == "phone";
    return true;
}

fs::path Application::persistentDataPath() {
    {
        AppState& s = State();
        std::lock_guard lock(s.mutex);
        // An empty path counts as not set, so setting an empty one brings back the defaults below.
        if (!s.dataPath.empty()) return s.dataPath;
    }
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    fs::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "torvane";
    return HomeFolder() / ".local" / "share" / "torvane";
}

void Application::SetPersistentDataPath(fs::path path) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = std::move(path);
}

fs::path Application::contentPath() {
    {
        AppState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.contentPath.empty()) return s.contentPath;
    }
    std::string env = Env("TORVANE_CONTENT_DIR");
    if (!env.empty()) return env;
    return TORVANE_DEFAULT_CONTENT_DIR;
}

void Application::SetContentPath(fs::path path) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.contentPath = std::move(path);
}

int Application::targetFrameRate() { return targetFps; }
void Application::SetTargetFrameRate(int fps) { targetFps = fps; }

void Application::Quit() { quitFlag = true; }
bool Application::quitRequested() { return quitFlag; }
void Application::ResetQuit() { quitFlag = false; }

std::string Application::LanguageForLocale(const std::string& locale) {
    std::string known = KnownLanguage(locale);
    return known.empty() ? "English" : known;
}

std::string Application::systemLanguage() {
    {
        AppState& s = State();
        std::lock_guard lock(s.mutex);
        // Returned as it is, without a check against the table.
        if (s.languageOverride) return *s.languageOverride;
    }
    // LANGUAGE is a list of preferences ("eo:de:en"): take the first the game knows.
    std::string list = Env("LANGUAGE");
    // For "eo:de:en" the first pass reads [0, 2) "eo", which is unknown, and moves start to 3; the
    // next reads "de" and returns "German". Empty entries match nothing and are passed over.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(':', start);
        // The last entry has no colon; start then becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = list.size();
        std::string known = KnownLanguage(std::string_view(list).substr(start, end - start));
        if (!known.empty()) return known;
        start = end + 1;
    }
    // Otherwise the first locale variable that is set decides, as for any program.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(name);
        // Even an unknown value ends the search: LC_ALL=C gives "English" though LANG may say
        // tr_TR.
        if (!value.empty()) return LanguageForLocale(value);
    }
    return "English";
}

void Application::SetSystemLanguageOverride(std::optional<std::string> language) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride = std::move(language);
}
