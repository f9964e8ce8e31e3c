/*
 * Plays care at home: diapers, pacifiers, a toy, powder, lotion and milk, with pictures taken on
 * the way. A category is reached through turnTo(), which flips the two-page bar when needed.
 * Categories with items to choose from are opened with a tap, while powder, lotion and milk are
 * pressed on the bar and carried straight to the babies. The waits between steps let one reaction
 * end before the next begins.
 */
#include "tests/playthroughs/Baby_CareHome.h"

namespace game {
namespace care {

Skeleton& boy(const Play& game)
{
    return game.character("Baby_Care_Home.json", 0);
}

Skeleton& girl(const Play& game)
{
    return game.character("Baby_Care_Home.json", 1);
}

Vec2 turnTo(Play& game, Category category)
{
    const std::string thumbnail = numbered("Baby_care_Thumb_%d.png", category);
    if (!game.sees(thumbnail)) {
        // The order of Category matters here: lotion, powder and milk are on the second page, the
        // others on the first. One flip is enough.
        game.tap(category >= kLotion ? kBarNext : kBarPrev);
        game.wait(0.5);
    }
    return game.where(thumbnail);
}

void open(Play& game, Category category)
{
    game.tap(turnTo(game, category));
    game.wait(0.2);
}

void giveMilk(Play& game, Vec2 mouth)
{
    // The finger holds the bottle 135 below the mouth, so for the boy at (558, 619) it goes to
    // (558, 484).
    game.drag(turnTo(game, kMilk), mouth - Vec2{0, 135});
}

// count must not exceed the number of drops that all() finds.
void dropLotion(Play& game, size_t count)
{
    const std::vector<Node*> spots = game.all("cream_drop.png");
    for (size_t n = 0; n < count; ++n) {
        const Vec2 finger = spots[n]->position() + Vec2{108, -49};
        // The finger is held off the right edge: a spot at x 650 would need 758 and gets 740.
        game.move({std::min(finger.x, 740.f), finger.y});
    }
}

void giveLotionButTheRubbing(Play& game)
{
    game.press(turnTo(game, kLotion));
    dropLotion(game, 2);
    game.shot("lotion");
    // Starts again from the first spot, so the two done before the picture are passed over once
    // more.
    dropLotion(game);
    game.lift();
    game.wait(1.5);
}

void giveLotion(Play& game)
{
    giveLotionButTheRubbing(game);
    game.shot("hand");

    // One press serves both babies; the hand is let go only when the cream on both has faded to 0.
    game.press(game.where("hand_move.png"));
    game.rub({{600, 480}, {620, 540}}, [&] { return boy(game).slotAlpha("cream_drop_1") == 0; });
    game.rub({{180, 480}, {220, 540}}, [&] { return girl(game).slotAlpha("cream_drop_1") == 0; });
    game.lift();
    game.wait(0.5);
}

}  // namespace care

void playBaby_CareHome(Play& game)
{
    using namespace care;

    // Lets go of anything still held, and starts from the first page of each family and from skin without lotion.
    game.tap({384, 900});
    game.wait(2.5);
    // Going to the second page and back leaves the bar on its first page.
    turnTo(game, kLotion);
    turnTo(game, kPacifiers);
    game.shot("start");

    open(game, kDiapers);
    game.drag(game.where("Baby_car_Diper_thumb1.png"), kBoyHips);
    game.drag(game.where("Baby_car_Diper_thumb2.png"), kGirlHips);
    game.wait(2.1);
    game.shot("diapers");

    open(game, kPacifiers);
    game.drag(game.where("Baby_car_Pacifier_thumb5.png"), kBoyMouth);
    game.drag(game.where("Baby_car_Pacifier_thumb2.png"), kGirlMouth);

    open(game, kToys);
    game.tap(game.where("Baby_car_Toy_thumb1.png"));
    game.wait(2);
    game.shot("toys");

    game.press(turnTo(game, kPowder));
    game.slide({420, 620});
    // The end time is fixed when the lambda is made, so rubbing that starts at 10 s stops after
    // 11.1 s.
    game.rub({{420, 620}, {400, 600}}, [&, until = game.time() + 1.1] { return game.time() > until; });
    game.shot("powder");
    game.lift();
    game.wait(1.1);

    giveLotion(game);

    giveMilk(game, kBoyMouth);
    game.wait(0.8);
    game.shot("milk");
    game.wait(1.7);
    giveMilk(game, kGirlMouth);
    game.expectLevelComplete(9);
    game.shot("complete");
}

}  // namespace game
