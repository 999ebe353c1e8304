/*
 * Checks the data the player is built from: the prompt text for each interaction, the shipped
 * tuning and footsteps, and what loading does with bad or missing files. The file tests write
 * small JSON texts to a temporary path, load them and read both the resulting values and the
 * captured log. A bad file must leave usable defaults and also say what was wrong, so the two are
 * checked together.
 */
#include "game/player/player_settings.h"

#include "game/frame/game_layers.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/player/i_interactable.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"

namespace {

namespace fs = std::filesystem;

TEST(InteractPromptTest, EveryInteractIDHasItsEnglishVerb) {
    ASSERT_TRUE(Localization::Load());
    // Walks the whole range of ids, so a new id without an English text fails here and not as a
    // bare key on screen.
    for (int i = 0; i < IInteractable::kInteractIDCount; ++i) {
        const auto id = static_cast<IInteractable::InteractID>(i);
        const std::string key = IInteractable::PromptKey(id);
        EXPECT_TRUE(Localization::Has(key)) << key;
        EXPECT_NE(Localization::Get(key), key) << key;
    }
    // The key is the id's name in lower case behind interact_. Underscores in the name stay and
    // none are added: BlackMarketMan becomes interact_blackmarketman.
    EXPECT_EQ(IInteractable::PromptKey(IInteractable::InteractID::Collect_Trash), "interact_collect_trash");
    EXPECT_EQ(IInteractable::PromptKey(IInteractable::InteractID::BlackMarketMan), "interact_blackmarketman");
    EXPECT_EQ(IInteractable::PromptKey(IInteractable::InteractID::BuyTicket), "interact_buyticket");
    // 24 has no name, and the result must be an empty string rather than a read past the names.
    EXPECT_EQ(IInteractable::NameOf(static_cast<IInteractable::InteractID>(24)), "");
    Localization::Reset();
}

class PlayerSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bad files make the loader log on purpose. Echo is turned off to keep that out of the
        // test output, and the capture is cleared so that Contains sees only this test's messages.
        Log::SetEcho(false);
        Log::ClearCapture();
        // The process id keeps test processes running at the same time from overwriting each
        // other's file.
        file_ = fs::temp_directory_path() / ("torvane_player_" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override { fs::remove(file_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test calls Load. Opening it also discards the previous content.
    void Write(const std::string& text) { std::ofstream(file_) << text; }
    fs::path file_;
};

TEST_F(PlayerSettingsFileTest, ShippedTuningIsTheDesignedOne) {
    const PlayerSettings& s = PlayerSettings::Shipped();
    EXPECT_FLOAT_EQ(s.movement.speed, 5);
    EXPECT_FLOAT_EQ(s.movement.runSpeed, 9);
    EXPECT_TRUE(s.movement.canRun);
    EXPECT_FLOAT_EQ(s.movement.jumpStrength, 2);
    EXPECT_FLOAT_EQ(s.look.yRotationLimit, 88);
    EXPECT_FLOAT_EQ(s.ground.distance, 0.15f);
    EXPECT_FLOAT_EQ(s.headBob.toggleSpeed, 3);
    EXPECT_FLOAT_EQ(s.zoom.maxZoomFOV, 15);
    EXPECT_FALSE(s.sound.landingSFX.empty());
    EXPECT_FALSE(s.sound.jumpSFX.empty());
    // 5 and 9 are also the built-in defaults, so the values alone would not reveal a file that
    // failed to load. The log check covers that.
    EXPECT_FALSE(Log::Contains("PlayerSettings"));

    const FootstepLibraries& steps = FootstepLibraries::Shipped();
    ASSERT_TRUE(steps.defaultLibrary);
    EXPECT_FALSE(steps.defaultLibrary->clips.empty());
    for (auto type : {AudioClipLibrary::Wood, AudioClipLibrary::Stone, AudioClipLibrary::Grass}) {
        ASSERT_TRUE(steps.Get(type));
        // Get falls back to the default library when a surface has none, so a non-null result
        // proves little. Comparing the type catches the fallback.
        EXPECT_EQ(steps.Get(type)->type, type);
        EXPECT_FALSE(steps.Get(type)->clips.empty());
    }
}

TEST_F(PlayerSettingsFileTest, BadFilesSayWhatIsWrongAndKeepTheDefaults) {
    Write("{\"movement\": {\"speed\": 7}, \"body\": {\"layer\": 40}}");
    PlayerSettings s = PlayerSettings::Load(file_);
    EXPECT_FLOAT_EQ(s.movement.speed, 7);
    EXPECT_FLOAT_EQ(s.movement.runSpeed, 9) << "missing fields keep their defaults";
    // Fields are judged one by one: the bad layer falls back to its default while the speed of 7
    // from the same file is kept.
    EXPECT_EQ(s.body.layer, GameLayers::kPlayerBody);
    EXPECT_TRUE(Log::Contains("body.layer 40 is not a layer"));

    Write("{ not json");
    s = PlayerSettings::Load(file_);
    // The speed is 5 again and not 7, so a file that cannot be parsed gives plain defaults and
    // nothing from the earlier load.
    EXPECT_FLOAT_EQ(s.movement.speed, 5);
    EXPECT_TRUE(Log::Contains("is not usable"));

    // With the file gone, loading must still give a default library, and Get must return that same
    // one for a surface.
    fs::remove(file_);
    const FootstepLibraries steps = FootstepLibraries::Load(file_);
    ASSERT_TRUE(steps.defaultLibrary) << "silent steps, never a missing library";
    EXPECT_EQ(steps.Get(AudioClipLibrary::Wood), steps.defaultLibrary);
    EXPECT_TRUE(Log::Contains("steps are silent"));
}

}  // namespace
