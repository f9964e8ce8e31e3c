/*
 * Plays one borrowed sound through the engine's audio and checks effects by their ids and music by
 * asking SDL_mixer itself. Sound starts with its device ready, while LateSound leaves openDevice
 * to the test, so that requests made earlier can be checked.
 */
#include <SDL_mixer.h>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Sound : EngineTest {
    Sound() : EngineTest(true) { borrow("towel.mp3"); }
};

TEST_F(Sound, AnIdStopsItsOwnEffectAndNoLaterOne)
{
    const SoundId first = audio().loop("towel.mp3");
    EXPECT_TRUE(audio().isPlaying(first));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isPlaying(first));

    const SoundId second = audio().loop("towel.mp3");
    // An id that has ended, and 0, must stop nothing, even if the second loop plays where the
    // first one did.
    audio().stop(first);
    audio().stop(0);
    audio().trim();
    EXPECT_TRUE(audio().isPlaying(second));
    audio().stop(second);
    EXPECT_FALSE(audio().isPlaying(second));
}

TEST_F(Sound, AFloodOfEffectsDoesNotCrowdOutALoop)
{
    const SoundId loop = audio().loop("towel.mp3");
    for (int n = 0; n < 100; ++n)
        audio().play("towel.mp3");
    EXPECT_TRUE(audio().isPlaying(loop));
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

struct LateSound : EngineTest {
    LateSound() : EngineTest(false) { borrow("towel.mp3"); }
};

TEST_F(LateSound, TheMusicAskedForBeforeTheDeviceOpensStartsWithItAtItsVolume)
{
    audio().setMusicVolume(0.2F);
    audio().loopMusic("towel.mp3");
    audio().setPaused(true);
    audio().openDevice();
    EXPECT_TRUE(Mix_PlayingMusic());
    // Mix_PlayingMusic also counts paused music, so the pause needs its own check.
    EXPECT_TRUE(Mix_PausedMusic());
    // -1 only asks for the volume: 0.2 of 128 is 25.6, rounded to 26.
    EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.2 * MIX_MAX_VOLUME));

    audio().setPaused(false);
    audio().openDevice();  // Once is enough: the music plays on.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

// Without a sound card the libraries beneath would write screens of failures; the player is told once, in plain words.
TEST_F(LateSound, WithoutASoundCardSaysSoInOneLine)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    // Takes in all of stderr, so a line from the sound libraries themselves would fail the
    // comparison too.
    testing::internal::CaptureStderr();
    audio().openDevice();
    const std::string said = testing::internal::GetCapturedStderr();
    // Put back before the skip can leave the test, or later tests would open the wrong driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(said, "No sound card was found: the game plays in silence.\n");
}

}  // namespace
}  // namespace engine
