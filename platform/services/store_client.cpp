#include "platform/services/store_client.h"

#include <optional>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {
struct StoreState {
    std::optional<StoreClient::Settings> settings;
    bool running = false;
};
StoreState& State() {
    static StoreState state;
    return state;
}
}  // namespace

StoreClient::Settings StoreClient::ReadSettings(const std::filesystem::path& file) {
    Settings settings;
    if (!Files::Exists(file)) return settings;
    std::string error = "cannot read the file";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text || !FromJsonText(*text, settings, &error, file.string())) {
        Log::Error("StoreClient: " + file.string() + " is not usable (" + error +
                   "); the store counts as not connected");
        return Settings{};
    }
    return settings;
}

bool StoreClient::Init() {
    StoreState& s = State();
    if (!s.settings) s.settings = ReadSettings(Application::contentPath() / "services" / "store.json");
    s.running = s.settings->connected;
    if (!s.running) Log::Info("StoreClient: no store is running; not connected");
    return s.running;
}

bool StoreClient::IsRunning() { return State().running; }

std::string StoreClient::GetPersonaName() {
    const StoreState& s = State();
    return s.running && s.settings ? s.settings->playerName : std::string();
}

void StoreClient::SetSettings(const Settings& settings) {
    State().settings = settings;
    State().running = false;
}

void StoreClient::Reset() { State() = StoreState{}; }
