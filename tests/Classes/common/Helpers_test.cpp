/*
 * Tests the sound action and the skeleton helpers in a running game, and a request to a host that
 * offers no methods.
 */
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "tests/support/Play.h"

namespace game {
namespace {

TEST(SoundAction, PlaysAnewInEachRoundAndIsCutWhenItEndsOrIsStopped)
{
    Play game;
    Node* node = stage().runningScene()->add(layer());
    auto action = SoundAction::create("yawn.mp3", 0.5);
    // Taken before the action is moved into `repeat`; it refers to the object, which the move of
    // its pointer leaves in place.
    const SoundAction& sound = *action;
    node->run(repeat(2, std::move(action)));
    const SoundId first = sound.getID();
    EXPECT_TRUE(audio().isPlaying(first));

    game.wait(0.5);
    // The first round is over and the second has begun, so `getID` now names another sound than
    // `first`.
    EXPECT_FALSE(audio().isPlaying(first));
    EXPECT_TRUE(audio().isPlaying(sound.getID()));
    node->stopActions();
    EXPECT_FALSE(audio().isPlaying(sound.getID()));
    EXPECT_EQ(game.heard("yawn.mp3"), 2);
}

TEST(qHelper, TwinsShareTheirDataButNotTheirSlots)
{
    Play game;
    const auto first = qHelper::createAnimation("Food_View.json", "Food_View.atlas");
    // The atlas name points to no real file: this succeeds because the data already loaded for
    // that JSON file is shared.
    const auto second = qHelper::createAnimation("Food_View.json", "never read.atlas", 2);
    EXPECT_EQ(&first->data(), &second->data());

    qHelper::SetOpacityItem(first.get(), "Face", 0.5);
    EXPECT_EQ(qHelper::GetItemOpacity(first.get(), "Face"), 0.5);
    EXPECT_EQ(qHelper::GetItemOpacity(second.get(), "Face"), 1);
}

TEST(qHelper, ARequestThatTheHostLacksDoesNothing)
{
    host::HeadlessEngine bareHost;
    qHelper::showFullScreenAd();
    EXPECT_TRUE(bareHost.takeEvents().empty());
}

}  // namespace
}  // namespace game
