/*
 * Feeds small language tables into Localization, lets the assets re-read their texts by key and
 * compares the results in English and Turkish. LocalizeKeys stands at the centre: its Localize
 * refreshes its own key texts and string libraries as well as the dialogues, skills and radial
 * menu entries attached to it, and its Copy methods list the keys behind them. Localization and
 * the engine are shared by the process, so the fixture resets both around each test. Later tests
 * read the shipped files, feed in a broken one and let the LanguageSenteces component react to
 * language changes.
 */
#include "game/frame/localize_keys.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/language_senteces.h"
#include "game/frame/skill.h"
#include "game/frame/skill_data.h"
#include "game/ui/dialogues.h"
#include "game/frame/string_library.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"

namespace {

using Key = LocalizeKeys::LocalizeKey;

// tip_3 lies beyond the three entries that Tips() makes room for, so its text would appear in a
// list only if the table, and not the list, decided how many keys are read.
const std::map<std::string, std::map<std::string, std::string>> kTables = {
    {"English",
     {{"car_name", "Car"}, {"cannot_sleep", "You cannot sleep yet"}, {"tip_0", "Wash cars"},
      {"tip_1", "Haggle"}, {"tip_2", "Sleep"}, {"tip_3", "never read"}, {"dialogue_hi0", "Hello"},
      {"skill_skillPoint", "Skill points"}, {"skill_trade", "Haggling"}, {"circleMenu_carInfo", "Car info"}}},
    {"Turkish",
     {{"car_name", "Araba"}, {"cannot_sleep", "Henüz uyuyamazsın"}, {"tip_0", "Arabaları yıka"},
      {"tip_1", "Pazarlık et"}, {"tip_2", "Uyu"}, {"dialogue_hi0", "Merhaba"}, {"skill_skillPoint", "Yetenek puanı"},
      {"skill_trade", "Pazarlık"}, {"circleMenu_carInfo", "Araba bilgisi"}}},
};

class LocalizeKeysTest : public ::testing::Test {
protected:
    // Resets before as well as after a test, so each one starts in the same state whatever ran
    // earlier in the process.
    void SetUp() override {
        Engine::Reset();
        Localization::Reset();
        Localization::LoadFromTables(kTables);
    }
    void TearDown() override {
        Engine::Reset();
        Localization::Reset();
    }

    static StringLibrary Tips() {
        StringLibrary tips;
        tips.id = "tips";
        tips.localizeID = "tip_";
        // The length is what matters here: three empty entries make Localize read tip_0, tip_1 and
        // tip_2 into them.
        tips.list = {"", "", ""};
        return tips;
    }
};

TEST_F(LocalizeKeysTest, StringLibraryRereadsNumberedKeysThenAnnounces) {
    StringLibrary tips = Tips();
    std::vector<std::vector<std::string>> seenByCallback;
    int owner = 0;
    tips.localizeNOW.Add(&owner, [&] { seenByCallback.push_back(tips.list); });

    tips.Localize();
    const std::vector<std::string> english = {"Wash cars", "Haggle", "Sleep"};
    EXPECT_EQ(tips.list, english);
    ASSERT_EQ(seenByCallback.size(), 1u);
    EXPECT_EQ(seenByCallback[0], english);  // raised after the list was re-read

    Localization::SetLanguage("Turkish");
    tips.Localize();
    EXPECT_EQ(tips.list, (std::vector<std::string>{"Arabaları yıka", "Pazarlık et", "Uyu"}));
    // The pick is random, so the test asks only that it comes from the list. An empty library
    // answers with an empty string instead of indexing into nothing.
    const std::string pick = tips.GetRandomString();
    EXPECT_NE(std::find(tips.list.begin(), tips.list.end(), pick), tips.list.end());
    EXPECT_EQ(StringLibrary{}.GetRandomString(), "");
}

TEST_F(LocalizeKeysTest, LocalizeFillsOtherKeysAndLibraries) {
    LocalizeKeys asset;
    asset.otherKeys = {{Key::car_name, ""}, {Key::cannot_sleep, ""}, {Key::car_name, "second"}};
    asset.stringLibrarys.push_back(Tips());
    asset.Localize();

    EXPECT_EQ(asset.GetLocalizeKey(Key::car_name), "Car");  // the first entry with the id
    EXPECT_EQ(asset.GetLocalizeKey(Key::cannot_sleep), "You cannot sleep yet");
    // car_year is not among the entries, so the answer is an empty text, just as an unknown
    // library id gives a null pointer.
    EXPECT_EQ(asset.GetLocalizeKey(Key::car_year), "");
    ASSERT_NE(asset.GetStringLibrary("tips"), nullptr);
    EXPECT_EQ(asset.GetStringLibrary("tips")->list[2], "Sleep");
    EXPECT_EQ(asset.GetStringLibrary("loading"), nullptr);

    // CopyKeys lists the names in keys, one per line with a closing line break. cannot_sleep
    // stands only in otherKeys and so does not appear.
    asset.keys = {"car_name", "car_year"};
    EXPECT_EQ(asset.CopyKeys(), "car_name\ncar_year\n");
    EXPECT_EQ(asset.CopyDialogueKeys(), "car_name\ncar_year\n");
}

TEST_F(LocalizeKeysTest, LocalizeRereadsDialoguesSkillsAndTheRadialMenuAndCopiesTheirKeys) {
    Dialogues dialogues;
    // The key is put together from the prefix, the id's name and the sentence number, so this
    // single empty sentence reads dialogue_hi0.
    dialogues.allDialogues.push_back({Dialogues::DialogueID::hi, {{""}}});
    SkillData skills;
    Skill* trade = skills.AddSkill("trade", 1);
    LocalizeKeys asset;
    // The asset refers to the two locals by address, so Localize writes into them and the checks
    // can read the texts there directly.
    asset.dialogues = &dialogues;
    asset.skills = &skills;
    asset.circleMenuDatas = {CircleMenuData{"carInfo", "", "", "icon_menu_info"}};
    // Resets what the seams remember, so that the missing drag race counts as not yet logged.
    // Localize then runs twice, once per language, and must add a single line.
    LocalizeKeysSeams::Reset();
    Log::ClearCapture();

    // The second round works on texts the first has already filled, so it shows that they are
    // replaced and not merely set while empty.
    for (const char* language : {"English", "Turkish"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        asset.Localize();
        const bool english = std::string(language) == "English";
        EXPECT_EQ(dialogues.allDialogues[0].dialogues[0].sentece, english ? "Hello" : "Merhaba");
        EXPECT_EQ(skills.skillPointLocalize, english ? "Skill points" : "Yetenek puanı");
        EXPECT_EQ(trade->skillName, english ? "Haggling" : "Pazarlık");
        EXPECT_EQ(asset.circleMenuDatas[0].title, english ? "Car info" : "Araba bilgisi");
    }
    const std::vector<std::string> lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("LocalizeDragRaceMap") != std::string::npos; }),
              1)
        << "the missing drag race is logged once";

    EXPECT_EQ(asset.CopySkillsKeys(), skills.GetLocalizeKeys());
    // A skill contributes two keys, one for its name and one ending in Desc for its description.
    EXPECT_NE(asset.CopySkillsKeys().find("skill_trade\nskill_tradeDesc\n"), std::string::npos);
    EXPECT_EQ(asset.CopyCircleMenuKeys(), "circleMenu_carInfo\ncircleMenu_carInfoDesc\n");
    EXPECT_EQ(LocalizeKeys{}.CopySkillsKeys(), "");
    LocalizeKeysSeams::Reset();
}

TEST_F(LocalizeKeysTest, ShippedAssetCoversEveryKeyWithAShippedText) {
    ASSERT_TRUE(Localization::Load());  // the real tables of data/localization
    LocalizeKeys asset = LocalizeKeys::Load(Application::contentPath() / "localize_keys.json");
    asset.Localize();

    // Walks the ids by number from 0 to 12; a number without a key has an empty name and is
    // skipped. A text equal to the key's own name would mean that no table has it.
    for (int n = 0; n <= 12; ++n) {
        const auto id = static_cast<Key>(n);
        const std::string name(LocalizeKeys::LocalizeKeyName(id));
        if (name.empty()) continue;  // 6 is not a key
        EXPECT_TRUE(Localization::Has(name)) << name;
        EXPECT_NE(asset.GetLocalizeKey(id), "") << name;
        EXPECT_NE(asset.GetLocalizeKey(id), name) << name;  // a text, not the key echoed back
    }
    EXPECT_EQ(LocalizeKeys::Instance().otherKeys.size(), asset.otherKeys.size());
    ASSERT_FALSE(asset.circleMenuDatas.empty());
    for (const CircleMenuData& entry : asset.circleMenuDatas) {
        EXPECT_TRUE(Localization::Has("circleMenu_" + entry.id)) << entry.id;
        EXPECT_TRUE(Localization::Has("circleMenu_" + entry.id + "Desc")) << entry.id;
    }
    // The shared instance comes with its skills and dialogues attached, while an asset built by
    // hand, as in the test above, has to be given them.
    EXPECT_EQ(LocalizeKeys::Instance().skills, &SkillData::Shipped());
    EXPECT_EQ(LocalizeKeys::Instance().dialogues, &Dialogues::Shipped());
}

TEST_F(LocalizeKeysTest, MissingOrBrokenFileLeavesAnEmptyAsset) {
    const auto folder = std::filesystem::temp_directory_path() / "torvane_localize_keys_test";
    const auto broken = folder / "broken.json";
    // The text breaks off inside the array, so it does not parse. It must end like the missing
    // file, with an empty asset and a line in the log.
    ASSERT_TRUE(Files::WriteAll(broken, "{\"keys\": [\"a\""));
    for (const auto& file : {folder / "missing.json", broken}) {
        // Cleared in each round, so the line logged for the missing file cannot stand in for the
        // broken one.
        Log::ClearCapture();
        const LocalizeKeys asset = LocalizeKeys::Load(file);
        EXPECT_TRUE(asset.keys.empty() && asset.otherKeys.empty()) << file;
        EXPECT_TRUE(Log::Contains("Localize Keys")) << file;
    }
    Files::Delete(folder);
}

TEST_F(LocalizeKeysTest, LanguageSentecesFollowsLanguageChangesUntilDestroyed) {
    LocalizeKeys asset;
    asset.otherKeys = {{Key::car_name, ""}};
    asset.stringLibrarys.push_back(Tips());

    GameObject* go = GameObject::Create("LanguageSenteces");
    auto* senteces = go->AddComponent<LanguageSenteces>();
    // Has to be set before the first frame, because the component localizes this asset when it
    // starts.
    senteces->keys = &asset;
    EXPECT_EQ(LanguageSenteces::Instance, senteces);
    EXPECT_EQ(asset.GetLocalizeKey(Key::car_name), "");  // not before it starts

    Engine::Get().RunFrames(1);
    EXPECT_EQ(asset.GetLocalizeKey(Key::car_name), "Car");
    EXPECT_EQ(senteces->GetText(LanguageSenteces::Senteces::cannot_sleep), "You cannot sleep yet");

    // No frame runs between the change and the checks, so the component must react within
    // SetLanguage itself.
    Localization::SetLanguage("Turkish");
    EXPECT_EQ(asset.GetLocalizeKey(Key::car_name), "Araba");
    EXPECT_EQ(asset.stringLibrarys[0].list[1], "Pazarlık et");
    EXPECT_EQ(senteces->GetText(LanguageSenteces::Senteces::cannot_sleep), "Henüz uyuyamazsın");

    // The component points at a local asset, so it has to stop listening before the test returns.
    // The text that stays Turkish after the last language change shows that it did.
    Destroy(go);
    Engine::Get().RunFrames(1);
    EXPECT_EQ(LanguageSenteces::Instance, nullptr);
    Localization::SetLanguage("English");  // nobody listens any more
    EXPECT_EQ(asset.GetLocalizeKey(Key::car_name), "Araba");
}

}  // namespace
