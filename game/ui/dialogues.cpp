/*
 * Builds chat groups from a JSON table of sentence counts and hands out random lines from them.
 * Load makes each group with blank sentences, and Localize then fills them from the keys that Key
 * spells. Shipped holds the one shared table and refreshes its texts in place, so a pick returns
 * whatever the last Localize stored.
 */
#include "game/ui/dialogues.h"

#include <array>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {
// The position is the enum value: index 7 must stay "want_buy_car" because
// DialogueID::want_buy_car is 7. A name moved on one side alone would change both the accepted
// JSON names and the localisation keys.
constexpr std::array<std::string_view, Dialogues::DialogueContainer::kIdCount> kNames = {
    "None",         "hi",         "think",         "buyDone",     "bargainPrice", "dontWantBargain", "startAngry",
    "want_buy_car", "hasKit",     "hasLowDamage",  "hasLowMil",   "carInfo",      "carPrice",        "negativeBargain",
    "sleep",        "un_sleep",   "lookExpertise", "expertiseOK", "foundLie",     "apologize",       "newBuyPrice",
    "sellDirectOK", "priceDown",  "upToStartPrice", "igoing",
};
}  // namespace

std::string_view Dialogues::IdName(DialogueID id) {
    // A negative value turns into a huge unsigned index, so the one upper-bound test rejects it as
    // well.
    const auto i = static_cast<std::size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<Dialogues::DialogueID> Dialogues::IdFromName(std::string_view name) {
    // Starting at 1 keeps "None" from being accepted, so Load reports it as an unknown id.
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<DialogueID>(i);
    return std::nullopt;
}

std::string Dialogues::Key(DialogueID id, int sentence) {
    return "dialogue_" + std::string(IdName(id)) + std::to_string(sentence);
}

void Dialogues::Localize() {
    for (DialogueContainer& c : allDialogues)
        for (std::size_t i = 0; i < c.dialogues.size(); ++i)
            c.dialogues[i].sentece = Localization::Get(Key(c.dilaogueID, static_cast<int>(i)));
}

std::optional<std::string> Dialogues::GetRandomDilaogueByID(DialogueID id) const {
    for (const DialogueContainer& c : allDialogues) {
        if (c.dilaogueID != id) continue;
        // Must come before the pick, since an empty group has no valid index.
        if (c.dialogues.empty()) return std::nullopt;
        // Relies on Range leaving out its upper bound: three sentences must give 0, 1 or 2.
        return c.dialogues[static_cast<std::size_t>(Random::Range(0, static_cast<int>(c.dialogues.size())))].sentece;
    }
    return std::nullopt;
}

Dialogues Dialogues::Load(const std::filesystem::path& file) {
    Dialogues d;
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    const std::optional<Json> j = text ? ParseJson(*text, &error) : std::nullopt;
    if (!j || !j->is_object()) {
        Log::Error("Dialogues: " + file.string() + " cannot be used" + (error.empty() ? "" : ": " + error) +
                   "; the trade panels say nothing");
        return d;
    }
    for (const auto& [name, count] : j->items()) {
        const std::optional<DialogueID> id = IdFromName(name);
        if (!id) {
            Log::Warning("Dialogues: unknown dialogue id '" + name + "' left out");
            continue;
        }
        // The type test comes first so that get runs only on integers.
        if (!count.is_number_integer() || count.get<long long>() < 1 || count.get<long long>() > 100) {
            Log::Warning("Dialogues: '" + name + "' needs a number of sentences from 1 to 100; left out");
            continue;
        }
        DialogueContainer c;
        c.dilaogueID = *id;
        c.dialogues.resize(static_cast<std::size_t>(count.get<long long>()));
        d.allDialogues.push_back(std::move(c));
    }
    d.Localize();
    return d;
}

Dialogues& Dialogues::Shipped() {
    static Dialogues shipped = [] {
        Dialogues d = Load(Application::contentPath() / "ui" / "dialogues.json");
        // The listener goes through Shipped() because d is local to this initialiser. It must not
        // run until the initialiser has returned, or it would re-enter the static's construction.
        Localization::AddLanguageChangedListener([] { Shipped().Localize(); });
        return d;
    }();
    return shipped;
}
