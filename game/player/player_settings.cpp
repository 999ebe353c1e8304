/*
 * Turns two JSON files into the walking player's tuning and its step-sound libraries. Both Shipped
 * functions load on their first call and keep the result in a function-local static, so an edit to
 * the files is not seen until the program restarts. Both Load functions log a failure and return
 * defaults, so callers need no error path of their own.
 */
#include "game/player/player_settings.h"

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

const PlayerSettings& PlayerSettings::Shipped() {
    static const PlayerSettings shipped = Load(Application::contentPath() / "player" / "player.json");
    return shipped;
}

PlayerSettings PlayerSettings::Load(const std::filesystem::path& file) {
    PlayerSettings settings;
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("PlayerSettings: cannot read " + file.string() + "; using the default tuning");
        return settings;
    }
    std::string error;
    if (!FromJsonText(*text, settings, &error, file.string())) {
        Log::Error("PlayerSettings: " + file.string() + " is not usable (" + error + "); using the default tuning");
        // A fresh object is returned, so that nothing the failed parse may already have written
        // survives.
        return PlayerSettings{};
    }
    // PlayerTemplate::Build shifts 1 by this number to make a layer mask, so it must stay a valid
    // bit position of a 32-bit int.
    if (settings.body.layer < 0 || settings.body.layer > 31) {
        Log::Warning("PlayerSettings: " + file.string() + ": body.layer " + std::to_string(settings.body.layer) +
                     " is not a layer (0 to 31); using " + std::to_string(PlayerSettings{}.body.layer));
        settings.body.layer = PlayerSettings{}.body.layer;
    }
    return settings;
}

namespace {
struct FootstepsFile {
    AudioClipLibrary defaultLibrary;
    std::vector<AudioClipLibrary> surfaces;

    template <class V>
    void Fields(V& v) {
        v("default", defaultLibrary);
        v("surfaces", surfaces);
    }
};
}  // namespace

FootstepLibraries::Library FootstepLibraries::Get(AudioClipLibrary::LibraryType type) const {
    // The first library of the type wins if two share it, and null entries are skipped.
    for (const Library& l : surfaces)
        if (l && l->type == type) return l;
    return defaultLibrary;
}

const FootstepLibraries& FootstepLibraries::Shipped() {
    static const FootstepLibraries shipped = Load(Application::contentPath() / "player" / "footsteps.json");
    return shipped;
}

FootstepLibraries FootstepLibraries::Load(const std::filesystem::path& file) {
    FootstepsFile parsed;
    std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text) {
        Log::Error("FootstepLibraries: cannot read " + file.string() + "; steps are silent");
        parsed = FootstepsFile{};
    } else if (!FromJsonText(*text, parsed, &error, file.string())) {
        Log::Error("FootstepLibraries: " + file.string() + " is not usable (" + error + "); steps are silent");
        parsed = FootstepsFile{};
    }
    FootstepLibraries out;
    // This also runs after a failed read, so defaultLibrary points to an object, if an empty one,
    // and Get has something to fall back on.
    out.defaultLibrary = std::make_shared<const AudioClipLibrary>(parsed.defaultLibrary);
    for (const AudioClipLibrary& l : parsed.surfaces) out.surfaces.push_back(std::make_shared<const AudioClipLibrary>(l));
    return out;
}
