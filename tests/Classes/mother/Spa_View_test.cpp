#include "tests/playthroughs/Spa_View.h"

#include <map>
#include <numbers>
#include <ranges>

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

constexpr const char* kHand = "Inidication_hand.png";

class Spa : public testing::Test {
protected:
    Spa() { game.openLevel(1); }

    Play game;
};

TEST_F(Spa, IsPlayedFromTheMapToItsEnd)
{
    playSpa(game);
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(Spa, OnlyTheLitToolIsTakenAndItKeepsItsProgressWhenPutBack)
{
    game.wait(0.5);
    game.tap(game.where("Shower_Thumb.png"));
    EXPECT_EQ(game.heard("p1_p2_p4_shower.mp3"), 0);

    spa::take(game, "Soap_Thumb1.png");
    game.wait(0.1);
    EXPECT_TRUE(game.sees(kHand) && game.sees("Spa_Eyeclose.png") && game.sees("soap_thumb_2.png"));
    const auto& bar = dynamic_cast<ProgressPicture&>(game.find("Spa_progressbar_front.png"));
    for (int moves = 1; moves <= 47; ++moves) {
        EXPECT_EQ(bar.percent(), 0);
        game.move({200 + moves % 2, 633});  // Just in reach of one bubble.
    }
    EXPECT_FLOAT_EQ(bar.percent(), 3.33);
    game.lift();
    game.wait(0.3);
    EXPECT_FALSE(game.sees(kHand) || game.sees("SoapUse.png") || game.sees("Spa_Eyeclose.png"));

    spa::take(game, "Soap_Thumb1.png");
    EXPECT_FLOAT_EQ(bar.percent(), 3.33);
}

TEST_F(Spa, TheShowerFallsSilentAfterACancelledTouchAndOnLeaving)
{
    spa::take(game, "Soap_Thumb1.png");
    spa::rubFace(game, {}, [&] { return game.heard("object_tap_sparkle.mp3"); });
    game.lift();

    spa::take(game, "Shower_Thumb.png");
    EXPECT_EQ(audio().loopingEffects(), std::vector<std::string>{"p1_p2_p4_shower.mp3"});
    game.cancel();
    EXPECT_TRUE(audio().loopingEffects().empty());
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Shower_Thumb.png")) << "the shower is back in the panel";

    spa::take(game, "Shower_Thumb.png");
    game.back();
    game.wait(0.1);
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Spa, ACancelledTouchPutsTheSoapBackSilencesItAndOpensHerEyes)
{
    spa::take(game, "Soap_Thumb1.png");
    const auto& bar = dynamic_cast<ProgressPicture&>(game.find("Spa_progressbar_front.png"));
    spa::rubFace(game, {}, [&] { return bar.percent() > 20; });
    ASSERT_EQ(audio().loopingEffects(), std::vector<std::string>{"soap_mask.mp3"});
    ASSERT_TRUE(game.sees("Spa_Eyeclose.png"));
    const float progress = bar.percent();

    game.cancel();
    EXPECT_TRUE(audio().loopingEffects().empty());
    game.wait(0.3);
    EXPECT_FALSE(game.sees("SoapUse.png") || game.sees(kHand) || game.sees("Spa_Eyeclose.png"));
    EXPECT_TRUE(game.sees("Spa_eyelash.png")) << "her eyes stay shut";
    EXPECT_TRUE(game.sees("Soap_Thumb1.png")) << "the soap is not back in its dish";
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 0);
    EXPECT_FLOAT_EQ(bar.percent(), progress);

    spa::take(game, "Soap_Thumb1.png");  // The next touch takes it at once, and lathers on.
    EXPECT_TRUE(game.sees("SoapUse.png"));
    spa::rubFace(game, {}, [&] { return game.heard("object_tap_sparkle.mp3") == 1; });
}

TEST_F(Spa, ABrushTakenAgainAtOnceIsNotAlsoInItsBowl)
{
    spa::wash(game);
    spa::take(game, "Spa_Panel_Mask1.png");
    game.lift();
    game.press(game.where("Spa_Panel_Mask1.png"));
    game.wait(0.3);
    EXPECT_TRUE(game.sees("Spa_UseBrush1.png"));
    EXPECT_FALSE(game.sees("Spa_Panel_Brush1.png"));
}

TEST_F(Spa, TheThirdStepSlidesOutLikeTheOthers)
{
    spa::playToStep(game, 4);
    game.wait(0.38);
    EXPECT_GT(game.all("Spa_Panel_Mask2.png").front()->x(), 300);
}

TEST_F(Spa, ASecondFingerTakesNoPadOrSliceWhileOneIsHeld)
{
    spa::playToStep(game, 4);
    spa::take(game, "eye_mask_thumb_1.png");
    game.press(game.where("eye_mask_thumb_2.png"), 1);
    EXPECT_FALSE(game.sees("Spa_Left_eyeUse.png"));
    game.lift(1);
    game.lift();
    spa::padEyes(game);
    spa::pluckAndPop(game);

    spa::take(game, "Spa_Panel_cucumber.png");
    game.press(game.where("Spa_Panel_cucumber.png"), 1);
    EXPECT_EQ(game.seen("Spa_use_cucumber.png").size(), 1u);
    game.lift(1);
    game.lift();
    game.wait(0.3);
    spa::layCucumbers(game);
}

TEST_F(Spa, TheHintHandIsLeftNeitherAskewNorRunning)
{
    spa::playToStep(game, 4);
    spa::padEyes(game);
    spa::take(game, "Spa_Twizzer_Thumb.png");
    game.wait(0.5);
    game.lift();
    spa::pluckAndPop(game);
    spa::layCucumbers(game);

    spa::take(game, "Spa_SteamerThumb.png");
    game.wait(0.1);
    EXPECT_EQ(game.find(kHand).rotation(), 0);
    game.rub({{340, 440}, {430, 440}}, [&] { return game.all("water_drop.png").front()->opacity() == 255; });
    game.lift();
    game.wait(1);
    EXPECT_TRUE(game.sees("Spa_Eyeclose.png")) << "she doesn't blink under the slices";

    spa::take(game, "Spa_SteamerThumb.png");
    game.slide({330, 600});
    game.wait(0.1);
    EXPECT_EQ(game.find("Baby_towel_thumb.png").opacity(), 255);
    EXPECT_FALSE(game.sees(kHand));
}

TEST(SpaMonkeys, LeaveNoToolInTheAirAndNoSliceOffHerEyes)
{
    const char* const inHand[]{"SoapUse.png",         "ShowerUse.png",        "Baby_towel_use.png",
                               "Spa_UseBrush1.png",   "Spa_UseBrush2.png",    "Spa_Right_eyeUse.png",
                               "Spa_Left_eyeUse.png", "Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png",
                               "Pimple_Use.png",      "Spa_SteamerUse.png"};
    const auto open = [](Play& game, uint32_t seed) {
        game.openLevel(1);
        spa::playToStep(game, static_cast<int>(seed));  // Each step with its own tools.
    };
    expectAgreesAfterRomps({.seeds = 5, .romps = 3, .events = 300}, open, [&](Play& game) {
        for (const char* tool : inHand)
            EXPECT_FALSE(game.sees(tool)) << tool << " is left out of the panel";
        EXPECT_FALSE(game.sees(kHand));
        for (const Node* slice : game.seen("Spa_use_cucumber.png"))
            EXPECT_TRUE(slice->position() == Vec2(311.5, 700) || slice->position() == Vec2(466.5, 700))
                << "a slice at " << testing::PrintToString(slice->position());
    });
}

// Where a child aims: the middle of the drawn target and the corners of its middle third. A held picture is carried so
// that its own drawn middle, or the drawn end of a tool, comes to lie there; and clearly beside the drawn target it
// does nothing.

constexpr Vec2 kAside{384, 420};    // Where a tool in the hand is looked at, clear of every target.
constexpr float kHitBoxReach = 15;  // Half the touch hit box of the tweezer, the wand and the slices.
constexpr Vec2 kSides[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // As `besideOf` gives them.

/// Takes the tool, and says where its drawn middle or its drawn end lies from the finger; the finger stays down.
Vec2 takeAndMeasure(Play& game, std::string_view thumb, std::string_view inHand, std::optional<Vec2> way = {},
                    float depth = 3)
{
    spa::take(game, thumb);
    game.slide(kAside);
    Node& tool = game.find(inHand);
    std::vector<Node*> hidden;
    for (const Ref<Node>& child : tool.children())  // The steam that it puffs is not the tool.
        if (child->isVisible())
            hidden.push_back(child.get()), child->setVisible(false);
    const Ink ink = game.ink(tool);
    for (Node* child : hidden)
        child->setVisible(true);
    return Grip{way.value_or(Vec2{}), way ? depth : 0.f}.from(ink, kAside);
}

/// The half of a picture of both eyes on that side of her face.
Ink sideOf(const Ink& both, bool left)
{
    const float unit = windowSize().x / static_cast<float>(both.width), between = both.box.centre().x;
    Ink side = both;
    int from = side.width, to = -1, bottom = side.height, top = -1;
    for (int row = 0; row < side.height; ++row)
        for (int column = 0; column < side.width; ++column) {
            auto pixel = side.pixels[static_cast<size_t>(row) * side.width + column];
            if ((column * unit < between) != left)
                pixel = false;
            if (pixel)
                from = std::min(from, column), to = std::max(to, column), bottom = std::min(bottom, row),
                top = std::max(top, row);
        }
    side.box = {from * unit, bottom * unit, (to - from + 1) * unit, (top - bottom + 1) * unit};
    return side;
}

class SpaAims : public testing::TestWithParam<size_t> {
protected:
    SpaAims() { game.openLevel(1); }

    Vec2 aim(Node& target) const { return aimAt(game.ink(target), GetParam()); }
    Vec2 aim(std::string_view target) const { return aim(game.find(target)); }

    /// Brings the tool that the finger holds, at `grip` from it, in from `side` onto `point`; says whether `taken`
    /// held. The finger stays down. It goes back the way it came, then along the window's edge on that side, so that it
    /// meets nothing on the way.
    bool bringTo(Vec2 point, Vec2 grip, Vec2 side, const std::function<bool()>& taken)
    {
        const Vec2 runUp = point - grip + side * kRunUp;
        const float edge = side.x < 0 || (side.x == 0 && runUp.x < windowCentre().x) ? 20.f : 748.f;
        game.move(cameFrom);  // In one move, as it came.
        game.slide({cameFromEdge, cameFrom.y});
        game.slide({cameFromEdge, kLow});
        game.slide({edge, kLow});
        game.slide({edge, std::clamp(runUp.y, kLow, 1004.f)});
        cameFrom = runUp;
        cameFromEdge = edge;
        return bringIn(game, point, grip, taken, side);
    }

    /// Takes the tool and measures it, as the free function does; the next `bringTo` starts from there.
    Vec2 takeAndMeasure(std::string_view thumb, std::string_view inHand, std::optional<Vec2> way = {}, float depth = 3)
    {
        cameFrom = kAside;
        cameFromEdge = 20;
        return game::takeAndMeasure(game, thumb, inHand, way, depth);
    }

    /// Refused clearly beside the drawing, on those of its sides that a finger can reach and where `clear` holds, then
    /// taken on this run's aim, brought in from `in`.
    void expectTakenOnlyOn(
        const Ink& drawn, Vec2 grip, const std::function<bool()>& taken, Vec2 in,
        const std::function<bool(Vec2)>& clear, const std::string& what, float gap = 25,
        const std::function<void()>& beforeEach = [] {})
    {
        const auto reachable = [&](Vec2 point, Vec2 side) {
            return Rect::of(windowSize()).contains(point - grip) &&
                   Rect::of(windowSize()).contains(point - grip + side * kRunUp);
        };
        const auto beside = besideOf(drawn, gap);
        for (size_t side = 0; side < 4; ++side) {
            if (!reachable(beside[side], kSides[side]) || !clear(beside[side]))
                continue;
            beforeEach();
            EXPECT_FALSE(bringTo(beside[side], grip, kSides[side], taken))
                << what << " at " << testing::PrintToString(beside[side]);
        }
        beforeEach();
        const Vec2 aim = aimAt(drawn, GetParam());
        EXPECT_TRUE(reachable(aim, in));
        EXPECT_TRUE(bringTo(aim, grip, in, taken)) << what << " refused on it";
    }

    static constexpr float kLow = 20;  // Along the panel, where nothing is done.

    Play game;
    Vec2 cameFrom = kAside;
    float cameFromEdge = 20;
};

/// Twice round the aims: the first time the left eye gets the first slice, the second time the right one.
class SpaSliceAims : public SpaAims {
protected:
    bool leftFirst() const { return GetParam() < 5; }
};

TEST_P(SpaAims, EyePadsGoOnTheDirtUnderHerEyesAndNotBesideIt)
{
    spa::playToStep(game, 4);
    for (const auto& [pad, inHand, spot] :
         {std::tuple{"eye_mask_thumb_1.png", "Spa_Right_eyeUse.png", "eye_mask_dirt_right.png"},
          std::tuple{"eye_mask_thumb_2.png", "Spa_Left_eyeUse.png", "eye_mask_dirt_left.png"}}) {
        SCOPED_TRACE(spot);
        const Ink drawn = game.ink(game.find(spot));
        const Vec2 middle = takeAndMeasure(pad, inHand);
        game.forget();
        expectTakenOnlyOn(
            drawn, middle, [&] { return game.heard("tap.mp3") > 0; }, {0, -1}, [](Vec2) { return true; },
            std::string(inHand) + " laid");
        game.lift();
        game.wait(0.3);
        EXPECT_GT(game.where(inHand).y, 600) << "flown back";
    }
}

TEST_P(SpaAims, TheTweezerPlucksAndTheWandPopsAtTheirDrawnEndsAndNotBeside)
{
    spa::playToStep(game, 4);
    spa::padEyes(game);

    const Vec2 tweezerEnd = takeAndMeasure("Spa_Twizzer_Thumb.png", "Spa_Twizzer_use2.png", Vec2{-1, 0});
    for (int k = 1; k <= 9; ++k) {
        Node& hair = *game.all(numbered("eyebrow_hair_%d.png", k)).front();
        if (hair.position().y < 700)
            continue;  // Plucked on the way to another.
        const Ink drawn = game.ink(hair);
        const auto plucked = [&] {
            game.wait(0.25);  // It stands still while it plucks one on the way.
            return hair.tag() == 1;
        };
        // The hairs of a brow stand side by side: only above and below them is clear. A hair is small, and the tweezer
        // plucks it when the touch hit box, 15 units each way from its tip, meets the hair's picture.
        expectTakenOnlyOn(
            drawn, tweezerEnd, plucked, {0, 1}, [&](Vec2 at) { return std::abs(at.x - drawn.box.centre().x) < 1; },
            numbered("hair %d plucked", k), 25 + kHitBoxReach);
    }
    game.lift();
    game.wait(0.3);

    const float angle = -33 * std::numbers::pi_v<float> / 180;
    const Vec2 wandWay{-std::cos(angle), std::sin(angle)};
    const Vec2 wandEnd = takeAndMeasure("Pimpl_Thumb.png", "Pimple_Use.png", wandWay, 30);  // The middle of its loop.
    std::vector<Node*> pimples = game.seen("Spa_pimpal1.png");
    for (Node* pimple : game.seen("Spa_pimpal2.png"))
        pimples.push_back(pimple);
    for (Node* pimple : pimples) {
        if (pimple->tag() == 5)
            continue;  // Popped on the way to another.
        const Ink drawn = game.ink(*pimple);
        const auto farFromOthers = [&](Vec2 at) {
            return std::ranges::none_of(pimples, [&](Node* other) {
                return other != pimple && other->tag() != 5 && distance(other->position(), at) < 45;
            });
        };
        // The wand pops whatever it passes over, so it is taken afresh for each way in, at rest below her face. Like
        // the tweezer, it acts where the touch hit box round its loop meets the pimple's picture.
        const auto takeAfresh = [&] {
            game.lift();
            game.wait(0.3);
            takeAndMeasure("Pimpl_Thumb.png", "Pimple_Use.png", wandWay, 30);
        };
        expectTakenOnlyOn(
            drawn, wandEnd, [&] { return pimple->tag() == 5; }, {0, -1}, farFromOthers,
            "a pimple at " + testing::PrintToString(pimple->position()) + " popped", 25 + kHitBoxReach, takeAfresh);
    }
    game.lift();
}

TEST_P(SpaSliceAims, SlicesGoOnHerEyesAndTheSteamLiftsThemFromThereAndNotBeside)
{
    spa::playToStep(game, 5);
    spa::take(game, "Spa_Panel_cucumber.png");
    const Ink lids = game.ink(*game.all("Spa_Eyeclose.png").front());  // Shut while she is busy, and bare.
    game.lift();
    for (const bool left : {leftFirst(), !leftFirst()}) {
        const Vec2 middle = takeAndMeasure("Spa_Panel_cucumber.png", "Spa_use_cucumber.png");
        game.forget();
        expectTakenOnlyOn(
            sideOf(lids, left), middle, [&] { return game.heard("cucumber.mp3") > 0; }, {0, -1},
            [](Vec2) { return true; }, std::string("a slice laid on the ") + (left ? "left" : "right"));
        game.lift();
    }

    const Vec2 mouth = takeAndMeasure("Spa_SteamerThumb.png", "Spa_SteamerUse.png", Vec2{0, 1});
    Node* slice = nullptr;
    for (Node* laid : game.seen("Spa_use_cucumber.png"))
        if ((laid->x() < windowCentre().x) == leftFirst())
            slice = laid;
    ASSERT_TRUE(slice);
    const Ink drawn = game.ink(*slice);
    game.forget();
    expectTakenOnlyOn(
        drawn, mouth, [&] { return game.heard("cucumber.mp3") > 0; }, {0, -1},
        [&](Vec2 at) { return std::abs(at.x - windowCentre().x) > 60; }, "the slices lifted");
    game.lift();
}

TEST_P(SpaAims, EachToolIsTakenFromWhereItIsDrawnInThePanel)
{
    // What is drawn of each thumb, and what comes into the hand. A brush is drawn standing in its bowl.
    const std::map<std::string_view, std::pair<std::vector<const char*>, const char*>> tools{
        {"Soap_Thumb1.png", {{"Soap_Thumb1.png"}, "SoapUse.png"}},
        {"Shower_Thumb.png", {{"Shower_Thumb.png"}, "ShowerUse.png"}},
        {"Baby_towel_thumb.png", {{"Baby_towel_thumb.png"}, "Baby_towel_use.png"}},
        {"Spa_Panel_Mask1.png", {{"Spa_Panel_Mask1.png", "Spa_Panel_Brush1.png"}, "Spa_UseBrush1.png"}},
        {"Spa_Panel_Mask2.png", {{"Spa_Panel_Mask2.png", "Spa_Panel_Brush2.png"}, "Spa_UseBrush2.png"}},
        {"eye_mask_thumb_1.png", {{"eye_mask_thumb_1.png"}, "Spa_Right_eyeUse.png"}},
        {"eye_mask_thumb_2.png", {{"eye_mask_thumb_2.png"}, "Spa_Left_eyeUse.png"}},
        {"Spa_Twizzer_Thumb.png", {{"Spa_Twizzer_Thumb.png"}, "Spa_Twizzer_use2.png"}},
        {"Pimpl_Thumb.png", {{"Pimpl_Thumb.png"}, "Pimple_Use.png"}},
        {"Spa_Panel_cucumber.png", {{"Spa_Panel_cucumber.png"}, "Spa_use_cucumber.png"}},
        {"Spa_SteamerThumb.png", {{"Spa_SteamerThumb.png"}, "Spa_SteamerUse.png"}},
    };
    int taken = 0;
    spa::playOnShowing(game, [&](std::string_view thumb) {
        const auto& [drawn, inHand] = tools.at(thumb);
        std::vector<Node*> parts;
        for (const char* part : drawn)
            parts.push_back(&game.find(part));  // The topmost, where two are drawn one over the other.
        const Vec2 aim = aimOrEdgeAt(game.ink(parts), GetParam());
        game.press(aim);
        const bool inTheHand =
            std::ranges::any_of(game.seen(inHand), [&](Node* tool) { return tool->position() == aim; });
        EXPECT_TRUE(inTheHand) << thumb << " not taken at " << testing::PrintToString(aim);
        taken += inTheHand;
        game.lift();
        game.wait(0.3);
    });
    EXPECT_EQ(taken, 17);  // Soap, three times shower and towel, the brushes, the pads, tweezer, wand, slices, steamer.
}

INSTANTIATE_TEST_SUITE_P(EachAim, SpaAims, testing::Range<size_t>(0, 9));
INSTANTIATE_TEST_SUITE_P(EachAim, SpaSliceAims, testing::Range<size_t>(0, 10));

}  // namespace
}  // namespace game
