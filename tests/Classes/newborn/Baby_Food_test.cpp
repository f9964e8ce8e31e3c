#include "tests/playthroughs/Baby_Food.h"

#include <set>

#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace feeding;

constexpr auto kHunger = "Toy_Hungry2.mp3", kWiping = "babycleaning.mp3", kSparkle = "object_tap_sparkle.mp3";

void open(Play& game)
{
    game.openLevel(10);
    game.wait(0.4);
}

bool isPlaying(const std::string& sound)
{
    return std::ranges::count(audio().loopingEffects(), sound) > 0;
}

class BabyFood : public testing::TestWithParam<Child> {
protected:
    BabyFood() { open(game); }

    void awaitWishFor(Food food)
    {
        for (int n = 0; wish(game) != Wish{child, food}; ++n) {
            ASSERT_LT(n, 100);
            grantWish(game);
        }
        game.wait(2);
        game.forget();
    }

    std::string_view animation() const { return twin(game, child).animation(); }
    void shot(const std::string& name) const { game.shot(name + (child == kBoy ? "-boy" : "-girl")); }

    Play game;
    const Child child = GetParam(), other = child == kBoy ? kGirl : kBoy;
};

INSTANTIATE_TEST_SUITE_P(, BabyFood, testing::Values(kBoy, kGirl),
                         [](const auto& test) { return test.param == kBoy ? "Boy" : "Girl"; });

TEST(BabyFoodLevel, IsCompleteOnceBothHaveHadEveryFood)
{
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        open(game);
        game.shot("start");
        for (std::set<Wish> granted; granted.size() < 6; grantWish(game)) {
            ASSERT_EQ(LevelNo, 10);
            granted.insert(wish(game).value());
        }
        game.expectLevelComplete(10);
        game.shot("complete");

        grantWish(game);
        EXPECT_EQ(LevelNo, 11);
        game.back();
        game.wait(0);
        EXPECT_EQ(game.scene(), "LevelScreen");
        EXPECT_FALSE(isPlaying(kHunger));
    }
}

TEST(BabyFoodLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(open, playBaby_Food);
}

TEST_P(BabyFood, MilkIsMixedShakenAndDrunk)
{
    awaitWishFor(kMilk);
    for (const Vec2 notWanted : {kTissues, kBowl, kCookies})
        game.tap(notWanted);
    EXPECT_EQ(game.heard("tap.mp3"), 0);

    game.press(kPowder);
    game.wait(0.25);
    game.move(kBottle + kPowderGrip + Vec2{0, 31});
    game.lift();
    EXPECT_TRUE(game.sees("Inidication_hand.png"));
    game.drag({600, 100}, {420, 380});
    EXPECT_EQ(game.find("Food_Spoon.png").position(), Vec2(420, 380)) << "the spoon stays in the hand";
    shot("powder");

    game.press({600, 100});
    game.move(kBottle + kPowderGrip + Vec2{0, 29});
    game.lift();
    shot("powder-in");
    game.wait(1.5);
    EXPECT_FALSE(isPlaying(kHunger));
    game.wait(0.15);
    EXPECT_TRUE(isPlaying(kHunger));
    EXPECT_EQ(animation(), "Hungry_Tap");

    game.press(kBottle);
    game.move(mouth(other) + kBottleGrip);
    shot("bottle");
    game.lift();
    EXPECT_EQ(game.where("Food_Mil_2.png"), kBottle);

    game.drag(kBottle, mouth(child) + kBottleGrip);
    EXPECT_EQ(animation(), "Drink");
    EXPECT_EQ(game.heard("drinkmilk.mp3"), 1);
    EXPECT_FALSE(isPlaying(kHunger) || wish(game) || game.sees("Food_Mil_2.png"));
    game.wait(2.8);
    EXPECT_EQ(game.heard(kSparkle), 1);
    EXPECT_TRUE(wish(game));
    EXPECT_EQ(game.where("Food_Mil_3.png"), kBottle);
}

TEST_P(BabyFood, CerealIsPouredInOrderAndEatenInTwoSpoonfuls)
{
    awaitWishFor(kCereal);
    game.tap(kBowl);
    shot("popup");
    pour(game, 2);
    pour(game, 3);
    game.drag(game.where("Food_Pop_Thumb_1.png"), kRing - Vec2{0, 51});
    game.wait(4);
    EXPECT_EQ(game.heard(kSparkle), 0);

    int poured = 0;
    for (const auto& [sound, seconds] :
         {std::pair{"juice_pauring.mp3", 1.92}, {"Stone_Pouring.mp3", 3}, {"Spon_Flour.mp3", 3}}) {
        game.press(game.where(numbered("Food_Pop_Thumb_%d.png", ++poured)));
        game.move(kRing - Vec2{0, 49});
        game.lift();
        game.wait(seconds - 0.8);
        shot(numbered("pour%d", poured));
        EXPECT_EQ(game.heard(sound), 1);
        EXPECT_EQ(game.heard(kSparkle), poured - 1);
        game.wait(0.85);
        EXPECT_EQ(game.heard(kSparkle), poured);
    }
    game.wait(0.5);
    EXPECT_FALSE(game.sees("Food_Pop.png"));
    EXPECT_TRUE(isPlaying(kHunger));

    game.drag(kBowl, mouth(child) + kSpoonGrip);
    EXPECT_EQ(animation(), child == kBoy ? "Eat" : "Eat_G");
    EXPECT_EQ(dirt(game, child), 3);
    EXPECT_EQ(twin(game, child).slotAlpha("Dirt_1"), child == kBoy ? 1 : 0);
    shot("spoonful");
    game.wait(2.4);
    EXPECT_TRUE(wish(game));

    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.wait(2.3);
    EXPECT_EQ(dirt(game, child), 6);
    EXPECT_FALSE(wish(game) || game.sees("Corn_Milk_Thumb.png"));
    EXPECT_EQ(game.find("Baby_food_Tissue_Paper.png").opacity(), 254);
}

TEST_P(BabyFood, CookieCrumbsTake98StrokesToWipeOff)
{
    awaitWishFor(kCookie);
    EXPECT_EQ(animation(), "Hungry_Tap");
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    EXPECT_EQ(game.heard("eatcake.mp3"), 1);
    EXPECT_FLOAT_EQ(dirt(game, child), 6);
    shot("crumbs");

    game.press(kTissues);
    game.move(mouth(other));
    EXPECT_TRUE(isPlaying(kWiping));
    EXPECT_FLOAT_EQ(dirt(game, child), 6);
    game.move({384, 400});
    EXPECT_FALSE(isPlaying(kWiping));

    for (int stroke = 1; stroke <= 97; ++stroke)
        game.move(mouth(child) + Vec2{stroke % 2 * 20, 0});
    EXPECT_EQ(animation(), "Towel_Apply");
    EXPECT_GT(dirt(game, child), 0);
    game.move(mouth(child));
    EXPECT_EQ(dirt(game, child), 0);
    EXPECT_FALSE(isPlaying(kWiping));
    game.wait(0.4);
    EXPECT_TRUE(wish(game));
}

TEST_P(BabyFood, ASecondFingerPicksUpNothingWhileSomethingIsHeld)
{
    awaitWishFor(kCookie);
    game.press(kCookies);
    game.move({384, 400});
    game.press(kCookies, 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_EQ(game.where("Food_Cokkie.png"), Vec2(384, 400));

    game.cancel(0);
    game.cancel(1);
    game.tap({384, 60});
    game.wait(0.3);
    EXPECT_FALSE(game.sees("Food_Cokkie.png")) << "the next lift lets go of what a cancelled touch left";
}

TEST_P(BabyFood, NoSpoonIsTakenThroughTheClosingPopup)
{
    awaitWishFor(kCereal);
    game.tap(kBowl);
    for (int ingredient = 1; ingredient <= 3; ++ingredient) {
        game.wait(3.1);
        pour(game, ingredient);
    }
    game.waitUntil([&] {
        EXPECT_EQ(game.find("Corn_Spoon.png").position(), Vec2(480, 200));
        game.tap(kBowl);
        game.wait(0);
        return !game.sees("Food_Pop.png");
    });
}

TEST_P(BabyFood, ASpoonfulTakenWhileTheBabyChewsStaysFullAndInTheHand)
{
    awaitWishFor(kCereal);
    prepareCereal(game);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.press(kBowl);
    game.move({440, 400});
    game.wait(2.5);
    EXPECT_EQ(game.find("Corn_Spoon.png").position(), Vec2(440, 400));
    EXPECT_EQ(game.seen("Corn_Milk_Thumb.png").size(), 2u);
}

TEST_P(BabyFood, TheBabySquirmsAgainUnderASecondTissue)
{
    awaitWishFor(kCookie);
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    for (int tissue = 1; tissue <= 2; ++tissue) {
        game.press(kTissues);
        game.move(mouth(child));
        EXPECT_EQ(animation(), "Towel_Apply");
        game.lift();
        EXPECT_NE(animation(), "Towel_Apply");
        EXPECT_FALSE(isPlaying(kWiping));
    }
}

}  // namespace
}  // namespace game
