/*
 * Works the spa's tools over a face by touch and checks the pictures and sounds that result.
 * `playSpa` runs a fixed order with exact counts, while `playOn` asks which thumb listed in
 * `turns` is ready and uses it, so it can start midway. A tool is pressed with `take`, moved while
 * held and then lifted. Progress is read from the sounds heard since the last `forget`, so the
 * place of that call decides what a later check counts.
 */
#include "tests/playthroughs/Spa_View.h"

namespace game {

namespace spa {

namespace {

constexpr const char* kSparkle = "object_tap_sparkle.mp3";

/// Takes the tool and rubs until the task is rewarded.
void rubWith(Play& game, std::string_view thumb, Vec2 reach, std::string_view sound, const std::string& shot)
{
    SCOPED_TRACE(thumb);
    take(game, thumb);
    // Forgetting comes after the press, so that a sparkle left from the task before cannot end
    // this rub at once.
    game.forget();
    const double start = game.time();
    // The first rub stops after 2 seconds at the latest, so that the picture is taken with the
    // work half done; the second goes on until the sparkle.
    rubFace(game, reach, [&] { return game.time() > start + 2 || game.heard(kSparkle); });
    game.shot(shot);
    rubFace(game, reach, [&] { return game.heard(kSparkle); });
    game.lift();
    EXPECT_TRUE(sound.empty() || game.heard(sound));
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_LT(game.time() - start, 20) << "too long for a small child";
}

void lather(Play& game)
{
    rubWith(game, "Soap_Thumb1.png", {}, "soap_mask.mp3", "soap");
}

void rinse(Play& game)
{
    rubWith(game, "Shower_Thumb.png", {-130, 100}, "", "shower");
}

void dry(Play& game)
{
    // Drops must be there beforehand, so this has to follow something that wets the face, such as
    // `rinse` or the steamer.
    EXPECT_TRUE(game.sees("water_drop.png"));
    rubWith(game, "Baby_towel_thumb.png", {}, "p1_bubble on face.mp3", "towel");
    EXPECT_FALSE(game.sees("water_drop.png"));
}

void brushOn(Play& game, int mask)
{
    rubWith(game, numbered("Spa_Panel_Mask%d.png", mask), {-60, 230}, "applying_mask.mp3", "brush");
}

void padEye(Play& game, const char* pad, const char* eye)
{
    take(game, pad);
    game.slide(game.where(eye));
    game.lift();
}

void padRightEye(Play& game)
{
    padEye(game, "eye_mask_thumb_1.png", "eye_mask_dirt_right.png");
}

void padLeftEye(Play& game)
{
    padEye(game, "eye_mask_thumb_2.png", "eye_mask_dirt_left.png");
}

void pluck(Play& game)
{
    // `pluckAndPop` counts the plucking sounds from here, so nothing between this call and that
    // count may forget them.
    game.forget();
    take(game, "Spa_Twizzer_Thumb.png");
    game.slide({470, 758});
    game.shot("tweezer");
    game.rub({{470, 758}, {680, 758}}, [&] { return game.heard(kSparkle); });
    game.lift();
}

/// With the pimple tool in the hand.
void popAll(Play& game)
{
    game.slide({600, 690});
    game.wait(0.5);
    game.shot("pimples");
    // The finger stops 85 to the right of a ring and 55 above it: a ring at (300, 600) is reached
    // from (385, 655).
    for (const Node* ring : game.seen("Ring_Hint.plist"))
        game.slide(ring->position() + Vec2{85, 55});
    game.lift();
}

void pop(Play& game)
{
    take(game, "Pimpl_Thumb.png");
    popAll(game);
}

void steam(Play& game)
{
    steamFace(game);
    // `steamFace` leaves the finger down with the steamer in it, and `clearEyes` relies on that.
    clearEyes(game);
}

/// A tool and what is done with it, once it is lit and at rest in the panel.
struct Turn {
    const char* thumb;
    std::function<void(Play&)> use;
};

// The order matters when several thumbs are ready, since `playOnShowing` uses the first match and
// then starts again from the top.
const std::vector<Turn>& turns()
{
    static const std::vector<Turn> all{
        {"Soap_Thumb1.png", lather},
        {"Shower_Thumb.png", rinse},
        {"Baby_towel_thumb.png", dry},
        {"Spa_Panel_Mask1.png", [](Play& game) { brushOn(game, 1); }},
        {"Spa_Panel_Mask2.png", [](Play& game) { brushOn(game, 2); }},
        {"eye_mask_thumb_1.png", padRightEye},
        {"eye_mask_thumb_2.png", padLeftEye},
        {"Spa_Twizzer_Thumb.png", pluck},
        {"Pimpl_Thumb.png", pop},
        {"Spa_Panel_cucumber.png", layCucumber},
        {"Spa_SteamerThumb.png", steam},
    };
    return all;
}

bool isTurnOf(const Play& game, const char* thumb)
{
    // Unlike `take`, this does not wait: a thumb that is dimmed, moving or hidden simply does not
    // have its turn yet.
    return std::ranges::any_of(game.seen(thumb), [](const Node* node) {
        return node->opacity() == 255 && !node->isBusy() && node->isVisible();
    });
}

}  // namespace

void take(Play& game, std::string_view thumb)
{
    game.waitUntil([&] { return game.sees(thumb) && game.find(thumb).opacity() == 255 && !game.find(thumb).isBusy(); });
    game.press(game.where(thumb));
}

void rubFace(Play& game, Vec2 reach, const std::function<bool()>& until)
{
    std::vector<Vec2> points{{320, 790}, {460, 790}, {385, 700}, {290, 630}, {340, 550}, {440, 550}, {480, 630}};
    for (Vec2& point : points)
        point += -reach;
    game.rub(points, until);
}

void wash(Play& game)
{
    lather(game);
    // The bubbles are counted before `rinse`, which is expected to take them away.
    EXPECT_EQ(game.seen("soap_bubble.png").size(), 35u);
    rinse(game);
    dry(game);
    EXPECT_FALSE(game.sees("soap_dirt.png"));
}

void applyMask(Play& game, int mask)
{
    const std::string cream = numbered("Spa_Char_Mask%d.png", mask);
    brushOn(game, mask);
    EXPECT_EQ(game.find(cream).opacity(), 255);
    EXPECT_FALSE(game.sees("soap_bubble.png"));
    game.wait(0.5);
    game.shot(numbered("mask%d", mask));
    EXPECT_FALSE(game.sees("Spa_progressbar_back.png"));
    rinse(game);
    dry(game);
    EXPECT_FALSE(game.sees(cream) || game.sees(numbered("mask_%d_dirt.png", mask)));
}

void padEyes(Play& game)
{
    padRightEye(game);
    EXPECT_EQ(game.where("Spa_Right_eyeUse.png"), Vec2(460.5, 668));
    padLeftEye(game);
    game.shot("pads");
    game.wait(1.4);
    EXPECT_FALSE(game.sees("eye_mask_dirt_left.png") || game.sees("Spa_Left_eyeUse.png"));
}

void pluckAndPop(Play& game)
{
    pluck(game);
    EXPECT_EQ(game.heard("plucker.mp3"), 9);
    take(game, "Pimpl_Thumb.png");
    EXPECT_EQ(game.seen("Ring_Hint.plist").size(), 9u);
    popAll(game);
    game.wait(0.25);
    EXPECT_FALSE(game.sees("Spa_pimpal1.png") || game.sees("Spa_pimpal2.png") || game.sees("Ring_Hint.plist"));
}

void layCucumber(Play& game)
{
    constexpr float kSliceReach = 40;
    take(game, "Spa_Panel_cucumber.png");
    for (const Vec2 eye : {Vec2{316, 710}, Vec2{460, 710}}) {
        // The eyes are 144 apart, more than twice the reach of 40, so one slice cannot count for
        // both.
        const auto isOnThisEye = [&](const Node* slice) { return distance(Play::where(*slice), eye) < kSliceReach; };
        if (std::ranges::none_of(game.seen("Spa_use_cucumber.png"), isOnThisEye)) {
            game.slide(eye);
            // One slice is laid per call: the first goes to (316, 710), and the next call finds
            // that eye taken and uses (460, 710). With both taken, the tool is just let go.
            break;
        }
    }
    game.lift();
}

void layCucumbers(Play& game)
{
    layCucumber(game);
    layCucumber(game);
    EXPECT_EQ(game.seen("Spa_use_cucumber.png").size(), 2u);
}

void steamFace(Play& game)
{
    take(game, "Spa_SteamerThumb.png");
    game.rub({{340, 440}, {430, 440}}, [&] { return game.all("water_drop.png").front()->opacity() >= 254; });
    game.shot("steam");
}

void clearEyes(Play& game)
{
    game.slide({330, 600});
    game.lift();
}

void playToStep(Play& game, int step)
{
    // The steps add up: step 3 washes and applies mask 1, then stops before mask 2.
    if (step > 1)
        wash(game);
    if (step > 2)
        applyMask(game, 1);
    if (step > 3)
        applyMask(game, 2);
    if (step > 4) {
        padEyes(game);
        pluckAndPop(game);
    }
}

void playOn(Play& game)
{
    playOnShowing(game, {});
}

void playOnShowing(Play& game, const std::function<void(std::string_view thumb)>& beforeUse)
{
    constexpr double kLongestSpa = 300;
    // The condition itself does the playing. It returns false after a tool is used, so that the
    // turns are looked through again, and asks about the level only when no thumb is ready. The
    // limit is long because all that is left of the spa is played inside this one wait.
    game.waitUntil(
        [&] {
            for (const Turn& turn : turns())
                if (isTurnOf(game, turn.thumb)) {
                    SCOPED_TRACE(turn.thumb);
                    if (beforeUse)
                        beforeUse(turn.thumb);
                    turn.use(game);
                    return false;
                }
            return game.isLevelComplete();
        },
        kLongestSpa);
}

}  // namespace spa

void playSpa(Play& game)
{
    game.wait(0.5);
    game.shot("start");
    spa::playToStep(game, 5);
    spa::layCucumbers(game);

    // The counts below cover only the steaming and the clearing of the eyes.
    game.forget();
    spa::steamFace(game);
    EXPECT_EQ(game.heard("p3_steam face.mp3"), 1);
    EXPECT_EQ(game.heard(spa::kSparkle), 0) << "the slices are still on";
    spa::clearEyes(game);
    EXPECT_EQ(game.heard("cucumber.mp3"), 2);

    // Steaming wets the face again, so the level may not complete until the towel has been used
    // once more.
    EXPECT_FALSE(game.isLevelComplete());
    spa::dry(game);
    game.expectLevelComplete(1);
    game.wait(1.5);
    game.shot("finished");
}

}  // namespace game
