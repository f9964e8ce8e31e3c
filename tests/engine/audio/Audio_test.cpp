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

}  // namespace
}  // namespace engine
