#pragma once
// The trade panels' chat lines, grouped by what is being said. Sentence i of a group is the text
// of the key "dialogue_" + the id's name + i ("dialogue_hi0", "dialogue_want_buy_car2").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Dialogues {
    struct DialogueContainer {
        enum class DialogueID : int {
            None = 0,
            hi = 1,
            think = 2,
            buyDone = 3,
            bargainPrice = 4,
            dontWantBargain = 5,
            startAngry = 6,
            want_buy_car = 7,
            hasKit = 8,
            hasLowDamage = 9,
            hasLowMil = 10,
            carInfo = 11,
            carPrice = 12,
            negativeBargain = 13,
            sleep = 14,
            un_sleep = 15,
            lookExpertise = 16,
            expertiseOK = 17,
            foundLie = 18,
            apologize = 19,
            newBuyPrice = 20,
            sellDirectOK = 21,
            priceDown = 22,
            upToStartPrice = 23,
            igoing = 24,
        };
        static constexpr int kIdCount = 25;

        struct Senteces {
            std::string sentece;
        };

        DialogueID dilaogueID = DialogueID::None;
        std::vector<Senteces> dialogues;
    };
    using DialogueID = DialogueContainer::DialogueID;

    std::vector<DialogueContainer> allDialogues;

    // Every sentence := the text of its key.
    void Localize();
    // One sentence of the first group with that id, picked uniformly; nothing when there is no
    // such group (or it is empty).
    std::optional<std::string> GetRandomDilaogueByID(DialogueID id) const;

    // The id's name as the keys spell it ("want_buy_car"); "" for a value out of range.
    static std::string_view IdName(DialogueID id);
    static std::optional<DialogueID> IdFromName(std::string_view name);
    static std::string Key(DialogueID id, int sentence);

    // data/ui/dialogues.json: {"hi": 3, ...}, the number of sentences of each group, localised.
    // Entries with an unknown id or no sentences are logged and left out.
    static Dialogues Load(const std::filesystem::path& file);
    // Read once; re-localised whenever the language changes.
    static Dialogues& Shipped();
};
