/*
 * Exercises skill progress from earned experience to an unlocked skill and on through save and
 * load. One fixture builds a three-skill tree and a manager that works on it; a derived fixture
 * adds a panel driven by simulated clicks. Lock and openable flags live in the Skill objects, so
 * managers made one after another in a test see the same flags until a load rewrites them.
 * Managers also register with a static event hub, which has to be empty again when a test ends.
 * The last two tests need no engine and check how skill data is parsed.
 */
#include "game/frame/skill_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/skill_panel.h"
#include "game/frame/skill_slot.h"
#include "game/frame/time_seams.h"
#include "platform/core/application.h"
#include "platform/core/localization.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

// A small tree: a (1 point) opens b (2 points); c (1 point) stands alone; a is openable at start.
class SkillManagerTest : public EngineTest {
protected:
    // The base fixture comes up first, and the English table is loaded before the tree is
    // localized against it.
    void SetUp() override {
        EngineTest::SetUp();
        SkillSeams::Reset();
        Localization::LoadFromTables({{"English",
                                       {{"skill_skillPoint", "Skill points"},
                                        {"skill_exp", "XP"},
                                        {"skill_unlockBttn", "Unlock"},
                                        {"skill_alreadyHaveBttn", "Unlocked"},
                                        {"skill_a", "Alpha"},
                                        {"skill_aDesc", "Alpha skill"},
                                        {"exp_sellCar", "Sold a car"}}}});
        tree = std::make_unique<SkillData>();
        a = tree->AddSkill("a", 1, "icon_a");
        b = tree->AddSkill("b", 2, "icon_b");
        c = tree->AddSkill("c", 1, "icon_c");
        // This is the tree's single link: unlocking a opens b, while nothing leads to c. A test
        // that finds c openable therefore knows some other rule opened it.
        a->nextSkill = {b};
        tree->startSkills = {a};
        // sellCar is the one kind given data, so any other kind exercises the missing-data path.
        ExpData sell;
        sell.expType = ExpData::ExpType::sellCar;
        sell.point = 50;
        tree->expDatas.push_back(sell);
        tree->Localize();

        // The listener is keyed by this fixture and captures it, so TearDown must remove it under
        // the same key; the hub is static and outlives the fixture.
        EventManager::NewNotification.Add(this, [this](const std::string& text, float seconds) {
            notes.push_back(text);
            noteSeconds.push_back(seconds);
        });
    }
    // The engine is torn down before the hub is checked, because the manager's handlers should go
    // away with its object. A handler left behind would leak into the next test.
    void TearDown() override {
        EventManager::NewNotification.Remove(this);
        EngineTest::TearDown();
        SkillSeams::Reset();
        Localization::Reset();
        EXPECT_FALSE(EventManager::SkillEvents.SkillManager.isSet());
        EXPECT_FALSE(EventManager::SkillEvents.AddExp.isSet());
    }

    // A manager loaded from `save`, as the game saver does.
    SkillManager* MakeManager(GameData save = GameData{}) {
        GameObject* go = GameObject::Create("SkillManager");
        // The manager's references are filled in while the batch is open, and Load runs after it
        // closes, when the tree, the level table and the indicator are all in place.
        Engine::Get().BeginBatch();
        auto* manager = go->AddComponent<SkillManager>();
        manager->skills = tree.get();
        // Each entry is the cost of one level, not a running total: 100 leads from level 0 to 1,
        // then 200 more to 2, then 300 more to 3.
        manager->levels = {100, 200, 300};
        indicator = GameObject::Create("SkillPointPanel");
        // Starts hidden, so finding it active later proves that the manager switched it on for
        // unspent points.
        indicator->SetActive(false);
        manager->skillPointPanel = indicator;
        sound = go->AddComponent<AudioSource>();
        sound->clip = "skill";
        manager->skillSource = sound;
        Engine::Get().EndBatch();
        manager->Load(save);
        return manager;
    }

    // Owns the skills; a, b and c, like the manager's skills pointer, merely borrow from it. As a
    // fixture member it is still alive while TearDown destroys the engine's objects.
    std::unique_ptr<SkillData> tree;
    Skill *a = nullptr, *b = nullptr, *c = nullptr;
    // Replaced by each MakeManager call, as is sound, so both belong to the latest manager.
    GameObject* indicator = nullptr;
    AudioSource* sound = nullptr;
    std::vector<std::string> notes;
    std::vector<float> noteSeconds;
};

TEST_F(SkillManagerTest, OneLevelAtMostPerAdditionAndTheSurplusCarriesOver) {
    SkillManager* m = MakeManager();
    EXPECT_EQ(m->nextLevelExp, 100);

    // 250 pays the 100 for level 1 and leaves 150, short of the 200 that level 2 costs.
    m->AddExp(250);
    EXPECT_EQ(m->level, 1);
    EXPECT_EQ(m->skillPoint, 1);
    EXPECT_EQ(m->exp, 150);
    EXPECT_EQ(m->nextLevelExp, 200);
    EXPECT_TRUE(indicator->activeSelf());

    // 150 carried over plus 60 makes 210; paying 200 leaves 10 towards the next 300.
    m->AddExp(60);
    EXPECT_EQ(m->level, 2);
    EXPECT_EQ(m->skillPoint, 2);
    EXPECT_EQ(m->exp, 10);
    EXPECT_EQ(m->nextLevelExp, 300);
    EXPECT_FALSE(m->isDone);

    // Each addition posts its amount for 4 seconds and then the earned point for 2. The sound
    // plays once per addition, so four notes go with two plays.
    EXPECT_EQ(notes, (std::vector<std::string>{"(+250 XP) ", "+1 Skill points", "(+60 XP) ", "+1 Skill points"}));
    EXPECT_EQ(noteSeconds, (std::vector<float>{4, 2, 4, 2}));
    EXPECT_EQ(sound->playCount(), 2);
}

TEST_F(SkillManagerTest, ExperienceByKindUsesItsDataAndAMissingKindIsSkipped) {
    SkillManager* m = MakeManager();
    EventManager::SkillEvents.AddExp.Invoke(ExpData::ExpType::sellCar);  // through the hub, as callers do
    EXPECT_EQ(m->exp, 50);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Sold a car (+50 XP)");

    // Neither call may change the experience, post a note or play the sound. The first kind is a
    // valid one without an entry; 99 matches no kind at all.
    EventManager::SkillEvents.AddExp.Invoke(ExpData::ExpType::clearOneCar);  // no data for it
    EventManager::SkillEvents.AddExp.Invoke(static_cast<ExpData_ExpType>(99));
    EXPECT_EQ(m->exp, 50);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(Log::Contains("no experience data for \"clearOneCar\""));
    EXPECT_EQ(sound->playCount(), 1);

    EventManager::SkillEvents.AddSkillPoint.Invoke(3);
    EXPECT_EQ(m->skillPoint, 3);
    EventManager::SkillEvents.AddExpByInt.Invoke(5);
    EXPECT_EQ(m->exp, 55);
}

TEST_F(SkillManagerTest, TheLastLevelStaysDoneAcrossSaveAndLoad) {
    SkillManager* m = MakeManager();
    // Each addition equals the current cost exactly, so reaching the cost is enough to level up,
    // and the experience returns to 0 each time.
    for (int add : {100, 200, 300}) m->AddExp(add);
    EXPECT_EQ(m->level, 3);
    EXPECT_TRUE(m->isDone);
    EXPECT_EQ(m->skillPoint, 3);

    GameData save;
    m->Save(save);
    EXPECT_FALSE(m->isWorkingData);
    // The frame lets the destruction finish, so the old manager is gone before a second one is
    // made for the same tree and hub.
    Destroy(m->gameObject());
    Frames(1);

    SkillManager* again = MakeManager(save);
    EXPECT_TRUE(again->isDone);
    EXPECT_EQ(again->level, 3);
    // Level 3 is one past the last index of the table, so the cost shown stays at the last entry.
    EXPECT_EQ(again->nextLevelExp, 300);
    EXPECT_TRUE(indicator->activeSelf());  // three points wait to be spent
    // Once done, experience still accumulates (0 + 1000) but buys neither a level nor a point.
    again->AddExp(1000);
    EXPECT_EQ(again->level, 3);
    EXPECT_EQ(again->skillPoint, 3);
    EXPECT_EQ(again->exp, 1000);
}

TEST_F(SkillManagerTest, SkillFlagsAreSavedInvertedAndRestored) {
    SkillManager* m = MakeManager();
    EXPECT_TRUE(a->isOpenable);  // a start skill
    // Unlocking also clears a's own openable flag, which the first saved entry below depends on.
    a->Unlock();                 // b becomes openable
    GameData save;
    m->Save(save);

    const auto& saved = save.skillSave;
    EXPECT_EQ(saved.haveData, 1);
    ASSERT_EQ(saved.skills.size(), 3u);
    // Both numbers are negated flags: the first is 1 when isLock is false, the second is 1 when
    // isOpenable is false. An entry of zeros thus means locked and openable, as for b.
    EXPECT_EQ(saved.skills[0], (SkillManager_SkillSave{1, 1}));  // a: unlocked, not openable
    EXPECT_EQ(saved.skills[1], (SkillManager_SkillSave{0, 0}));  // b: locked, openable
    EXPECT_EQ(saved.skills[2], (SkillManager_SkillSave{0, 1}));  // c: locked, not openable
    EXPECT_EQ(m->data, saved);

    // Through the file's JSON form, into fresh assets.
    GameData read;
    ASSERT_TRUE(FromJsonText(ToJsonText(save), read));
    // The manager and tree are reused, so the flags are put back to locked and closed first;
    // whatever differs after the load must come from the JSON or the start-skill rule.
    for (const auto& s : tree->skills) {
        s->isLock = true;
        s->isOpenable = false;
    }
    m->Load(read);
    EXPECT_FALSE(a->isLock);
    EXPECT_TRUE(a->isOpenable);  // a start skill is made openable again on every load
    EXPECT_TRUE(b->isLock);
    EXPECT_TRUE(b->isOpenable);
    EXPECT_TRUE(c->isLock);
    EXPECT_FALSE(c->isOpenable);
}

TEST_F(SkillManagerTest, SkillsMissingFromTheSaveLoadLockedThenStartSkillsOpen) {
    struct Case {
        const char* what;
        int haveData;
        std::vector<SkillManager_SkillSave> saved;
        // The flags expected after the load, not input. Saved entries are matched to skills by
        // position: a, b, c.
        bool aLock, bLock, bOpenable, cOpenable;
    } cases[] = {
        // A save from before b and c existed: a unlocked, b and c locked and closed.
        {"fewer entries", 1, {{1, 1}}, false, true, false, false},
        // Never saved: every entry ignored, only the start skill opens.
        {"no data", 0, {{1, 1}, {1, 1}, {1, 1}}, true, true, false, false},
        {"empty list", 1, {}, true, true, false, false},
    };
    // With c a start skill too, it must open in each case, even though the first and last have no
    // entry for it.
    tree->startSkills = {a, c};
    // The cases share one tree, so their order matters: the first leaves a unlocked, and the
    // second passes only if its load locks a again.
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        b->isLock = false;  // what an earlier game left in the asset must not survive the load
        b->isOpenable = true;
        GameData save;
        save.skillSave.haveData = cs.haveData;
        save.skillSave.skills = cs.saved;
        SkillManager* m = MakeManager(save);
        EXPECT_EQ(a->isLock, cs.aLock);
        EXPECT_EQ(b->isLock, cs.bLock);
        EXPECT_EQ(b->isOpenable, cs.bOpenable);
        EXPECT_TRUE(c->isLock);
        EXPECT_TRUE(c->isOpenable);  // start skill
        Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(SkillManagerTest, ADamagedLevelDoesNotReachOutsideTheTable) {
    GameData save;
    // A negative level is logged and taken as 0, so the next cost is the first table entry.
    save.skillSave.level = -4;
    SkillManager* m = MakeManager(save);
    EXPECT_EQ(m->level, 0);
    EXPECT_EQ(m->nextLevelExp, 100);
    EXPECT_TRUE(Log::Contains("saved level -4 is not valid"));

    save.skillSave.level = 12;  // past the table: done
    m->Load(save);
    EXPECT_TRUE(m->isDone);
    EXPECT_EQ(m->nextLevelExp, 300);
}

TEST_F(SkillManagerTest, TheHiredEmployeesWashSkillOpensOnLoad) {
    // Set before MakeManager because Load consults it. c is neither a start skill nor next to one,
    // so this hook alone can open it, and opening leaves it locked.
    SkillSeams::EmployeeWashableSkill = [this] { return c; };
    MakeManager();
    EXPECT_TRUE(c->isOpenable);
    EXPECT_TRUE(c->isLock);
}

// ---- the panel ----

class SkillPanelTest : public SkillManagerTest {
protected:
    // Raw pointers to the parts of one slot, kept so that tests can check colours and the lock
    // image directly. Entries follow the order a, b, c, so views[1] is b.
    struct SlotView {
        SkillSlot* slot;
        Image* body;
        Image* icon;
        GameObject* lock;
        Image* line;
    };

    // Builds the panel by hand under a canvas. The object names matter: UIQuery finds its targets
    // by paths such as Canvas/SkillPanel/slot_a. Call it before panel or views is used.
    void BuildPanel() {
        GameObject* canvas = GameObject::Create("Canvas");
        Engine::Get().BeginBatch();
        canvas->AddComponent<Canvas>();
        GameObject* root = GameObject::Create("SkillPanel", &canvas->transform());
        panel = root->AddComponent<SkillPanel>();
        auto text = [&](const char* name, Transform* parent) {
            return GameObject::Create(name, parent)->AddComponent<Text>();
        };
        panel->skillPointText = text("points", &root->transform());
        panel->expCaptionText = text("expCaption", &root->transform());
        panel->expText = text("exp", &root->transform());
        panel->nextLevelExpText = text("nextExp", &root->transform());
        panel->expBar = GameObject::Create("expBar", &root->transform())->AddComponent<Slider>();
        GameObject* info = GameObject::Create("info", &root->transform());
        panel->infoBox = info;
        panel->infoIcon = GameObject::Create("icon", &info->transform())->AddComponent<Image>();
        panel->infoName = text("name", &info->transform());
        panel->infoDesc = text("desc", &info->transform());
        panel->infoCost = text("cost", &info->transform());
        GameObject* unlock = GameObject::Create("unlockBttn", &info->transform());
        panel->unlockBttn = unlock->AddComponent<Button>();
        panel->unlockBttnText = text("label", &unlock->transform());
        panel->source = root->AddComponent<AudioSource>();
        panel->source->clip = "unlock";
        for (Skill* s : {a, b, c}) {
            GameObject* go = GameObject::Create("slot_" + s->skillID, &root->transform());
            SlotView view;
            view.slot = go->AddComponent<SkillSlot>();
            view.slot->skill = s;
            view.body = go->AddComponent<Image>();
            view.slot->body = view.body;
            view.slot->button = go->AddComponent<Button>();
            view.icon = GameObject::Create("icon", &go->transform())->AddComponent<Image>();
            view.slot->icon = view.icon;
            view.lock = GameObject::Create("lock", &go->transform());
            view.slot->lockImage = view.lock;
            view.line = GameObject::Create("line", &go->transform())->AddComponent<Image>();
            view.slot->lines = {view.line};
            panel->slots.push_back(view.slot);
            views.push_back(view);
        }
        root->SetActive(false);  // the interface manager opens it
        Engine::Get().EndBatch();
    }

    SkillPanel* panel = nullptr;
    std::vector<SlotView> views;
};

TEST_F(SkillPanelTest, UnlockingWithExactlyTheCostSpendsEveryPointAndOpensTheNextSkill) {
    SkillManager* m = MakeManager();
    m->AddExp(130);  // level 1: one point, 30 of 200 towards the next
    BuildPanel();
    int applied = 0;
    a->openAction.Add(this, [&] { ++applied; });

    // Init shows the panel, whose root was left inactive, and fills it from the manager; the info
    // box stays hidden until a slot is clicked.
    panel->Init(m);
    Frames(1);
    EXPECT_TRUE(UIQuery::IsShown(panel->gameObject()));
    EXPECT_FALSE(UIQuery::IsShown(panel->infoBox.get()));
    EXPECT_EQ(panel->skillPointText->text, "Skill points : <color=orange><b>1</b></color>");
    EXPECT_EQ(panel->expCaptionText->text, "XP");
    // The bar spans the cost of the current level alone: 130 earned minus 100 paid puts it at 30
    // of 200.
    EXPECT_EQ(panel->expBar->maxValue, 200);
    EXPECT_EQ(panel->expBar->value(), 30);
    EXPECT_EQ(panel->expText->text, "30");
    EXPECT_EQ(panel->nextLevelExpText->text, "200");
    EXPECT_EQ(views[0].body->color, views[0].slot->isOpenableColor);
    EXPECT_EQ(views[1].body->color, views[1].slot->isLockColor);
    // The lock image follows openability rather than isLock: a is still locked too, but its image
    // is hidden because it can be bought.
    EXPECT_TRUE(views[1].lock->activeSelf());
    EXPECT_FALSE(views[0].lock->activeSelf());

    // Clicking a slot selects its skill and fills the info box; points are spent only by the
    // unlock button.
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/slot_a"));
    EXPECT_TRUE(UIQuery::IsShown(panel->infoBox.get()));
    EXPECT_EQ(panel->infoName->text, "Alpha");
    EXPECT_EQ(panel->infoDesc->text, "Alpha skill");
    EXPECT_EQ(panel->infoCost->text, "1");
    EXPECT_EQ(panel->infoIcon->sprite, "icon_a");
    EXPECT_EQ(UIQuery::TextOf("Canvas/SkillPanel/info/unlockBttn"), "Unlock");

    std::string why;
    // The boundary case: a costs 1 and there is 1 point, so the balance ends at 0 and the
    // indicator goes out.
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/info/unlockBttn", &why)) << why;
    EXPECT_FALSE(a->isLock);
    EXPECT_TRUE(b->isOpenable);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(m->skillPoint, 0);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(UIQuery::IsShown(panel->infoBox.get()));
    EXPECT_EQ(panel->selected(), nullptr);
    EXPECT_EQ(panel->source->playCount(), 1);
    EXPECT_EQ(panel->skillPointText->text, "Skill points : <color=orange><b>0</b></color>");
    EXPECT_EQ(views[0].body->color, views[0].slot->isOpenColor);
    EXPECT_EQ(views[0].line->color, views[0].slot->isOpenColor);
    EXPECT_EQ(views[1].body->color, views[1].slot->isOpenableColor);
    EXPECT_FALSE(views[1].lock->activeSelf());

    // The unlocked skill offers nothing more, even to a late call.
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/slot_a"));
    EXPECT_EQ(UIQuery::TextOf("Canvas/SkillPanel/info/unlockBttn"), "Unlocked");
    EXPECT_FALSE(UIQuery::CanPress(panel->unlockBttn->gameObject()));
    // Five points rule out a refusal for lack of points. The direct call goes around the disabled
    // button, so UnLockSkill itself must turn down a skill that is already unlocked.
    m->AddSkillPoint(5);
    panel->UnLockSkill();
    EXPECT_EQ(m->skillPoint, 5);
    EXPECT_EQ(applied, 1);
}

TEST_F(SkillPanelTest, TooFewPointsOrAClosedSkillUnlockNothing) {
    SkillManager* m = MakeManager();
    m->AddSkillPoint(1);
    BuildPanel();
    panel->Init(m);
    Frames(1);

    // Unlocking on the skill itself bypasses the manager, so the one point remains; the panel then
    // needs UpdateSlots to reflect the change.
    a->Unlock();  // b openable, costs 2
    panel->UpdateSlots();
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/slot_b"));
    // The button is pressable for an openable skill whatever the balance; the cost is checked on
    // the press, where 1 point against 2 changes nothing.
    EXPECT_TRUE(UIQuery::CanPress(panel->unlockBttn->gameObject()));
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/info/unlockBttn"));
    EXPECT_TRUE(b->isLock);
    EXPECT_EQ(m->skillPoint, 1);
    EXPECT_TRUE(UIQuery::IsShown(panel->infoBox.get()));  // stays up: nothing happened

    // c costs 1 and 1 point is available, so being closed is the sole reason for the refusal, both
    // by the button and by the direct call.
    ASSERT_TRUE(UIQuery::Click("Canvas/SkillPanel/slot_c"));  // locked and closed
    EXPECT_FALSE(UIQuery::CanPress(panel->unlockBttn->gameObject()));
    EXPECT_EQ(views[2].icon->color, views[2].slot->isLockColor);
    panel->UnLockSkill();
    EXPECT_TRUE(c->isLock);
    EXPECT_EQ(m->skillPoint, 1);
}

// ---- the shipped asset ----

TEST(SkillDataTest, TheShippedTreeIsWholeAndEveryKeyHasAnEnglishText) {
    Log::SetEcho(false);
    // Emptied so that the check for SkillData messages sees just what this load logs.
    Log::ClearCapture();
    std::unique_ptr<SkillData> data = SkillData::Load(Application::contentPath() / "skills.json");
    EXPECT_FALSE(Log::Contains("SkillData:")) << "the shipped file has unusable entries";
    ASSERT_FALSE(data->skills.empty());
    EXPECT_FALSE(data->startSkills.empty());
    EXPECT_FALSE(data->levels.empty());
    EXPECT_EQ(data->expDatas.size(), 14u);  // every kind but None
    // Together with the count of 14, finding each kind from 1 to 14 shows that there is exactly
    // one entry per kind.
    for (int kind = 1; kind <= 14; ++kind) EXPECT_NE(data->GetExpData(static_cast<ExpData_ExpType>(kind)), nullptr);

    ASSERT_TRUE(Localization::Load());
    std::string keys = data->GetLocalizeKeys();
    std::size_t start = 0;
    // Each key is followed by a newline, so the find succeeds and start ends up equal to the size,
    // which stops the loop.
    while (start < keys.size()) {
        const std::size_t end = keys.find('\n', start);
        const std::string key = keys.substr(start, end - start);
        // The list has a blank line between the skill keys and the experience keys, which is not a
        // key to look up.
        if (!key.empty()) {
            EXPECT_TRUE(Localization::Has(key)) << key;
        }
        start = end + 1;
    }
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(Localization::Has("weekday_" + std::to_string(day)));
    Localization::Reset();
}

TEST(SkillDataTest, UnusableEntriesAreLoggedAndLeftOut) {
    Log::SetEcho(false);
    Log::ClearCapture();
    // Mixes usable entries with broken ones. x names y before y is defined, so links must be
    // resolved after the skills are read.
    std::unique_ptr<SkillData> data = SkillData::Parse(R"({
        "skills": [ {"skillID": "x", "skillCost": 2, "nextSkill": ["y", "ghost"]},
                    {"skillID": "y"}, {"skillID": "x"}, {"skillID": ""} ],
        "startSkills": ["y", "nobody"],
        "expDatas": [ {"expType": "buyCar", "point": 25}, {"expType": "flyCar", "point": 9},
                      {"expType": "buyCar", "point": 1}, {"expType": "None", "point": 1} ],
        "levels": [10, 20]
    })");
    ASSERT_NE(data, nullptr);
    // Four entries leave two: the second x and the empty ID are dropped, and the cost of 2 below
    // shows that the first x was kept.
    ASSERT_EQ(data->skills.size(), 2u);
    Skill* x = data->GetSkill("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->skillCost, 2);
    ASSERT_EQ(x->nextSkill.size(), 1u);
    EXPECT_EQ(x->nextSkill[0], data->GetSkill("y"));
    EXPECT_EQ(data->startSkills, (std::vector<Skill*>{data->GetSkill("y")}));
    // The first buyCar entry wins, so its 25 points stay; the repeat, the unknown kind and None
    // are left out.
    ASSERT_EQ(data->expDatas.size(), 1u);
    EXPECT_EQ(data->expDatas[0].point, 25);
    EXPECT_EQ(data->levels, (std::vector<int>{10, 20}));
    EXPECT_TRUE(Log::Contains("unknown skill \"ghost\""));
    EXPECT_TRUE(Log::Contains("\"x\" is empty or used twice"));
    EXPECT_TRUE(Log::Contains("unknown experience kind \"flyCar\""));
    // The order is fixed: interface captions, a name and description key per skill, a blank line,
    // then one key per experience kind kept.
    EXPECT_EQ(data->GetLocalizeKeys(),
              "skill_skillPoint\nskill_exp\nskill_unlockBttn\nskill_alreadyHaveBttn\n"
              "skill_x\nskill_xDesc\nskill_y\nskill_yDesc\n\nexp_buyCar\n");

    // Valid JSON whose top level is not an object yields null, unlike a single bad entry, which is
    // skipped.
    EXPECT_EQ(SkillData::Parse("[1, 2]"), nullptr);
}

}  // namespace
