/*
 * Walks a player over plain ground, a wooden floor and a stone one, and checks which audio source
 * plays and which library its clip comes from. SetUp builds the step libraries first, then the
 * floors that point to them, then the player, whose sources are cached once it exists. The tests
 * feed key events and run frames, then read the sources' clip, playing state and play count.
 * Libraries are compared by pointer, so the floors and the expectations share the same objects.
 */
#include "game/player/first_person_audio.h"

#include <algorithm>
#include <memory>

#include "game/player/footsteps_obj.h"
#include "player_scene.h"

namespace {

// Filled while still mutable and handed out as a pointer to const, so the tests and the player
// share one library that neither can change through it.
std::shared_ptr<const AudioClipLibrary> Library(AudioClipLibrary::LibraryType type, std::vector<std::string> clips) {
    auto l = std::make_shared<AudioClipLibrary>();
    l->type = type;
    l->clips = std::move(clips);
    return l;
}

// Which clip of a library gets picked is left open, so the tests ask for membership rather than
// for a name.
bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The player starts on plain ground; ahead along +z lie a wooden floor, then a stone one.
class FirstPersonAudioTest : public PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        steps.defaultLibrary = Library(AudioClipLibrary::None, {"concrete_a", "concrete_b"});
        steps.surfaces = {Library(AudioClipLibrary::Wood, {"wood_a", "wood_b"}),
                          Library(AudioClipLibrary::Stone, {"stone_a", "stone_b"})};
        wood = steps.Get(AudioClipLibrary::Wood);
        stone = steps.Get(AudioClipLibrary::Stone);
        // Floors a hair above the ground, so the probe meets them first.
        Box("Porch", {0, 0.005f, 6}, {6, 0.01f, 4})->AddComponent<FootstepsObj>()->library = wood;
        // Porch covers z 4 to 8 and Yard z 10 to 14, both with their top at 0.01. The walking test
        // stops at 6 and 12, the middle of each floor.
        Box("Yard", {0, 0.005f, 12}, {6, 0.01f, 4})->AddComponent<FootstepsObj>()->library = stone;
        SpawnPlayer(steps);
        step = audio->stepAudio.get();
        run = audio->runningAudio.get();
    }

    FootstepLibraries steps;
    FootstepLibraries::Library wood, stone;
    AudioSource* step = nullptr;
    AudioSource* run = nullptr;
};

TEST_F(FirstPersonAudioTest, MakesItsFourSourcesAndStartsOnTheDefaultLibrary) {
    for (const char* name : {"Step Audio", "Running Audio", "Landing Audio", "Jump audio"}) {
        Transform* child = audio->transform().Find(name);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_NE(child->gameObject()->GetComponent<AudioSource>(), nullptr) << name;
    }
    EXPECT_EQ(audio->currentLibrary, steps.defaultLibrary);
    EXPECT_TRUE(Contains(steps.defaultLibrary->clips, step->clip));
    // Both gaits are given the same clip, so changing gait swaps the source and not the sound.
    EXPECT_EQ(run->clip, step->clip);
    EXPECT_FALSE(step->isPlaying()) << "standing still";
}

TEST_F(FirstPersonAudioTest, StepsFollowTheSurfaceAndTheGait) {
    Feed(Kind::KeyDown, "w");
    Seconds(0.3);
    EXPECT_TRUE(step->isPlaying());
    EXPECT_FALSE(run->isPlaying());
    EXPECT_EQ(audio->currentLibrary, steps.defaultLibrary);

    // The frame limit ends the loop if the player gets stuck, and the checks below then fail
    // instead of the test hanging.
    for (int i = 0; i < 300 && Feet().z < 6; ++i) Frame();
    EXPECT_EQ(audio->currentLibrary, wood);
    EXPECT_TRUE(Contains(wood->clips, step->clip));
    EXPECT_EQ(run->clip, step->clip);
    EXPECT_TRUE(step->isPlaying()) << "goes on with the new clip";

    Feed(Kind::KeyDown, "leftShift");
    Seconds(0.1);
    EXPECT_TRUE(run->isPlaying());
    EXPECT_FALSE(step->isPlaying());

    for (int i = 0; i < 300 && Feet().z < 12; ++i) Frame();
    EXPECT_EQ(audio->currentLibrary, stone);
    EXPECT_TRUE(Contains(stone->clips, run->clip));

    Feed(Kind::KeyUp, "w");
    Feed(Kind::KeyUp, "leftShift");
    Seconds(0.2);
    EXPECT_FALSE(step->isPlaying());
    EXPECT_FALSE(run->isPlaying());
}

TEST_F(FirstPersonAudioTest, JumpAndLandingEachSoundOnceAndNoStepsInTheAir) {
    // With a single clip in each list the picked name is certain and can be compared exactly.
    audio->jumpSFX = {"jump_a"};
    audio->landingSFX = {"land_a"};
    AudioSource* jump = audio->jumpAudio.get();
    AudioSource* land = audio->landingAudio.get();
    Feed(Kind::KeyDown, "w");
    Seconds(0.3);
    EXPECT_EQ(land->playCount(), 0) << "standing on the ground from the start is no landing";
    Feed(Kind::KeyDown, "space");
    Frame();
    Feed(Kind::KeyUp, "space");
    EXPECT_EQ(jump->playCount(), 1);
    EXPECT_EQ(jump->clip, "jump_a");
    Seconds(0.2);
    EXPECT_FALSE(probe->isGrounded);
    EXPECT_FALSE(step->isPlaying()) << "moving, but off the ground";
    EXPECT_EQ(land->playCount(), 0);
    // With the 0.2 s above this makes 1.2 s after the jump, enough to come down. W is still held,
    // so the steps start again on landing.
    Seconds(1.0);
    EXPECT_EQ(land->playCount(), 1);
    EXPECT_EQ(land->clip, "land_a");
    EXPECT_TRUE(step->isPlaying());
}

TEST_F(FirstPersonAudioTest, SameLibraryAgainDrawsNothingNew) {
    // This first call is a real change, from the default library to wood, so the baseline is taken
    // after it.
    audio->SetLibrary(wood);
    const int plays = step->playCount();
    const std::string clip = step->clip;
    // Wood has two clips. If every call drew again with even odds, the clip would stay the same
    // through 20 calls about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        audio->SetLibrary(wood);
        EXPECT_EQ(step->clip, clip);
    }
    EXPECT_EQ(step->playCount(), plays);
}

}  // namespace
