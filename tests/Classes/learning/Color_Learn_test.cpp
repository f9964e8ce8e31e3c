#include "Classes/learning/Color_Learn.h"

#include "tests/playthroughs/Color_Learn.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace colour_jars;

constexpr const char* kWrong = "negative_ding_2.mp3";

// Straight into the game, as the hub opens it.
void openColor_Learn(Play& game)
{
    stage().replace(Color_Learn::createScene());
    game.waitUntil([&] { return game.scene() == "Color_Learn"; });
}

struct ColourJars : testing::Test {
    explicit ColourJars(uint32_t seed = 1) : game(seed) { openColor_Learn(game); }

    int asked()
    {
        game.waitUntil([this] { return askedColour(game) != 0; });
        return askedColour(game);
    }

    /// A jar of another colour than the one asked.
    int wrongJar() { return asked() % 9 + 1; }

    Play game;
};

constexpr std::array<Colour, 9> kColours{{{255, 4, 0},
                                          {102, 255, 0},
                                          {250, 0, 255},
                                          {51, 0, 255},
                                          {255, 176, 0},
                                          {1, 254, 255},
                                          {127, 127, 127},
                                          {28, 28, 28},
                                          {227, 227, 227}}};

/// The paint is shaded and seen through glass, so each channel lies near seven eighths of the colour's own.
void expectColour(Pixel pixel, int n)
{
    const auto near = [](uint8_t seen, uint8_t own) { return std::abs(seen - own * 7 / 8) < 40; };
    const Colour own = kColours.at(n - 1);
    EXPECT_TRUE(near(pixel.red, own.red) && near(pixel.green, own.green) && near(pixel.blue, own.blue))
        << testing::PrintToString(pixel) << " is not " << kNames.at(n - 1);
}

double linear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Colour c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

/// Of light: 1 for the same, 21 for black on white.
double contrast(Colour a, Colour b)
{
    const double one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// How far apart two colours look, by hue as well as by light: their distance in CIE Lab.
double apart(Colour a, Colour b)
{
    const auto lab = [](Colour c) {
        const double r = linear(c.red), g = linear(c.green), b = linear(c.blue);
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047), y = f(luminance(c)),
                     z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

/// A name as it is drawn: the middle colour of what lies behind it, and how far its pixels stray from blends of its
/// own colour with that: a rim of another colour strays far.
struct Lettering {
    Colour behind;
    float stray = 0;
};

/// How far a pixel lies from the nearest blend of two colours, in channel units.
float strayFromBlends(Pixel seen, Colour own, Pixel under)
{
    const std::array<float, 3> p{float(seen.red), float(seen.green), float(seen.blue)},
        a{float(own.red), float(own.green), float(own.blue)},
        b{float(under.red), float(under.green), float(under.blue)};
    float along = 0, span = 0;
    for (size_t c = 0; c < 3; ++c)
        along += (p[c] - a[c]) * (b[c] - a[c]), span += (b[c] - a[c]) * (b[c] - a[c]);
    const float share = std::clamp(along / std::max(span, 1.f), 0.f, 1.f);
    float off = 0;
    for (size_t c = 0; c < 3; ++c)
        off += std::pow(p[c] - (a[c] + (b[c] - a[c]) * share), 2.f);
    return std::sqrt(off);
}

Lettering lettering(const Play& game, Node& name, Colour own)
{
    const Ink ink = game.ink(name);
    const Image with = stage().capture();
    name.setVisible(false);
    const Image without = stage().capture();
    name.setVisible(true);

    std::array<std::vector<uint8_t>, 3> channels;
    Lettering drawn;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            if (!ink.pixels[static_cast<size_t>(y) * ink.width + x])
                continue;
            const Pixel seen = with.at(x, with.height - 1 - y), under = without.at(x, with.height - 1 - y);
            drawn.stray = std::max(drawn.stray, strayFromBlends(seen, own, under));
            channels[0].push_back(under.red), channels[1].push_back(under.green), channels[2].push_back(under.blue);
        }
    const auto middle = [](std::vector<uint8_t>& values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    drawn.behind = {middle(channels[0]), middle(channels[1]), middle(channels[2])};
    return drawn;
}

std::string hubName()
{
    return routes::learningHub()->name();
}

TEST(ColourJarsGame, IsPlayedToItsFinaleByTouch)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Play game(seed);
        openColor_Learn(game);
        game.wait(0.5);
        game.shot("colour_jars_start");
        EXPECT_TRUE(game.sees("Inidication_hand.png"));

        carryDrop(game, aboveJar(askedColour(game)));
        game.wait(0.5);
        EXPECT_FALSE(game.sees("Inidication_hand.png")) << "the hint goes for good once the drop is taken";
        game.press(kDrop);
        game.slide({450, 520});
        game.shot("colour_jars_dragging");
        game.lift();

        playColor_Learn(game);
        game.wait(0.6);
        game.shot("colour_jars_finished");
        EXPECT_EQ(fullJars(game), 9);
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(game.heard(numbered("Color_%d.mp3", n)), 1) << "each colour is asked once";
        EXPECT_EQ(game.heard("effect_clap.mp3"), 1);
        EXPECT_TRUE(game.sees("Glitter2.plist"));
        EXPECT_FALSE(game.sees("Cplor_Panel.png"));
        EXPECT_FALSE(game.sees("Color_Text_panel.png"));
        EXPECT_TRUE(store().get("Game3", false));
        EXPECT_TRUE(game.find("Setting_Back.png").isBusy()) << "the back button pulses";

        game.tap(kBackButton);
        game.wait(0.2);
        EXPECT_EQ(game.scene(), "Color_Learn");
        game.wait(0.1);
        EXPECT_EQ(game.scene(), hubName());
    }
}

TEST(ColourJarsGame, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(openColor_Learn, playColor_Learn);
}

TEST_F(ColourJars, ShowEachColourInItsJarOnTheDropAndWhenFilled)
{
    game.wait(0.5);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(kNames[n - 1]);
        expectColour(game.pixel(jar(n) + Vec2{-12, -58}), n);
    }
    const int k = asked();
    game.press(kDrop);
    expectColour(game.pixel(kDrop + Vec2{8, 20}), k);
    game.slide(aboveJar(k));
    game.lift();
    game.wait(1.5);
    expectColour(game.pixel(jar(k) + Vec2{-12, 10}), k);
}

TEST_F(ColourJars, AWrongJarDingsAndTheDropFliesBack)
{
    const Vec2 letGo = aboveJar(wrongJar());
    carryDrop(game, letGo);
    EXPECT_EQ(game.heard(kWrong), 1);
    EXPECT_EQ(fullJars(game), 0);

    const double flight = distance(letGo, kDrop) / 1800;
    game.wait(flight * 0.7);
    EXPECT_FALSE(dropIsReady(game));
    game.wait(flight * 0.3 + 0.02);
    EXPECT_TRUE(dropIsReady(game));

    carryDrop(game, aboveJar(asked()));
    EXPECT_EQ(fullJars(game), 1);
}

TEST_F(ColourJars, ADropIsJudgedThirtyBelowTheFingerByTheMiddleOfTheJar)
{
    struct Case {
        Vec2 fromJar;
        bool fills;
    };
    // Beside the jar, its whole box would take the drop; below it, the drop itself would touch the jar.
    for (const Case& test : {Case{{90, 30}, false}, Case{{0, -80}, false}, Case{{0, -60}, true}}) {
        SCOPED_TRACE(testing::PrintToString(test.fromJar));
        carryDrop(game, jar(asked()) + test.fromJar);
        EXPECT_EQ(fullJars(game), test.fills ? 1 : 0);
        EXPECT_EQ(game.heard(kWrong), 0);
        game.wait(0.2);
    }
}

TEST_F(ColourJars, ADropCanNeverTouchTwoJars)
{
    const Vec2 target = game.all("Color_jar_front.png").at(0)->size() * 0.8f;
    const Vec2 drop = game.all("Color_Drop.png").at(0)->size();
    EXPECT_LT(target.x + drop.x, 185) << "the space from one jar to the next";
    EXPECT_LT(target.y + drop.y, 195) << "the space from one shelf to the next";
}

TEST_F(ColourJars, ALiftWithoutAMoveSendsTheDropBackSilently)
{
    carryDrop(game, aboveJar(asked()));
    game.wait(0.45);
    game.tap(kDrop);
    game.wait(0.1);
    EXPECT_EQ(game.heard(kWrong), 0) << "the last drop's jar is not where this one is";
    EXPECT_EQ(fullJars(game), 1);
    EXPECT_TRUE(dropIsReady(game));

    carryDrop(game, aboveJar(asked()));
    EXPECT_EQ(fullJars(game), 2);
}

TEST_F(ColourJars, ANewDropCannotBeTakenWhileItGrows)
{
    carryDrop(game, aboveJar(asked()));
    game.wait(0.2);
    game.drag(kDrop, aboveJar(asked()));
    EXPECT_EQ(fullJars(game), 1);
    carryDrop(game, aboveJar(asked()));
    EXPECT_EQ(fullJars(game), 2);
}

// A second finger used to carry off the drop that the first one held, and drop it into the jar where it lifted.
TEST_F(ColourJars, OnlyTheFingerThatTookTheDropCarriesItAndLetsItGo)
{
    const int k = asked();
    game.waitUntil([&] { return dropIsReady(game); });
    game.press(kDrop, 0);
    game.press({650, 300}, 1);
    game.slide(aboveJar(k), 1);
    game.lift(1);
    EXPECT_EQ(fullJars(game), 0) << "another finger's lift";
    EXPECT_EQ(game.heard(kWrong), 0);
    game.slide(aboveJar(k), 0);
    game.lift(0);
    EXPECT_EQ(fullJars(game), 1);
}

TEST_F(ColourJars, ACancelledDragFillsNothingAndTheDropComesBackToBeTakenAgain)
{
    const int k = asked();
    game.waitUntil([&] { return dropIsReady(game); });
    game.press(kDrop);
    game.slide(aboveJar(k));
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(fullJars(game), 0);
    EXPECT_EQ(game.heard(kWrong), 0);
    carryDrop(game, aboveJar(k));
    EXPECT_EQ(fullJars(game), 1);
}

TEST_F(ColourJars, SayANameOnceASecond)
{
    const int named = asked(), other = wrongJar();
    game.tap(kNamePanel);
    game.tap(kNamePanel);
    game.tap(jar(other));
    EXPECT_EQ(game.heard(numbered("Color_%d.mp3", named)), 1);
    EXPECT_EQ(game.heard(numbered("Color_%d.mp3", other)), 0);

    game.wait(1.02);
    game.tap(jar(other));
    EXPECT_EQ(game.heard(numbered("Color_%d.mp3", other)), 1);
}

// The names used to carry a dark rim that was not theirs, which alone let white and yellow read on a cream panel.
TEST_F(ColourJars, EachNameReadsInItsOwnColourAloneOnWhatLiesBehindIt)
{
    constexpr int kYellow = 5, kWhite = 9;
    for (int turn = 1; turn <= 9; ++turn) {
        const int k = asked();
        SCOPED_TRACE(kNames[k - 1]);
        Node& name = game.find(kNames[k - 1]);
        game.waitUntil([&] { return name.scale() == Scale(1) && !name.isBusy(); });
        const Colour own = kColours.at(k - 1);
        const Lettering drawn = lettering(game, name, own);
        EXPECT_LT(drawn.stray, 40) << "a rim of another colour";
        EXPECT_GE(apart(own, drawn.behind), 60) << testing::PrintToString(drawn.behind);
        if (k == kYellow || k == kWhite) {
            EXPECT_GE(contrast(own, drawn.behind), 3) << testing::PrintToString(drawn.behind);
        }
        carryDrop(game, aboveJar(k));
    }
}

/// Where jar n shows: its glass, front and back, and the paint in it.
Ink jarInk(const Play& game, int n)
{
    return game.ink(
        std::vector<Node*>{game.seen("Color_jar_back.png").at(n - 1), game.seen("Color_jar_front.png").at(n - 1)});
}

/// The drop as it waits on the doily, and where its drawn middle lies from a finger that carries it up from there.
struct DropInk {
    Ink waiting, held;
    Vec2 grip;
};

DropInk dropInk(Play& game)
{
    game.waitUntil([&] { return dropIsReady(game); });
    // The hint hand starts over the drop.
    game.waitUntil([&] {
        return !game.sees("Inidication_hand.png") || distance(game.where("Inidication_hand.png"), kDrop) > 150;
    });
    DropInk drop{.waiting = game.ink(game.find("Color_Drop.png")), .held = {}, .grip = {}};
    const Vec2 lifted = drop.waiting.box.centre() + Vec2{0, 40};
    game.press(drop.waiting.box.centre());
    game.slide(lifted);
    drop.held = game.ink(game.find("Color_Drop.png"));
    drop.grip = drop.held.box.centre() - lifted;
    game.slide(kDrop);
    game.lift();
    return drop;
}

/// Takes the drop at that point of the doily, and lets it go with its drawn middle on `to`.
void carryBy(Play& game, const DropInk& drop, Vec2 from, Vec2 to)
{
    game.waitUntil([&] { return askedColour(game) != 0 && dropIsReady(game); });
    const Vec2 lifted = from + Vec2{0, 40};
    game.press(from);
    game.slide(lifted);
    game.slide(to - drop.grip);
    game.lift();
}

// The drop is taken on what is drawn of it, and not beside it.
TEST_F(ColourJars, TheDropIsTakenOnWhatIsDrawnOfItAndNotBesideIt)
{
    const Ink waiting = dropInk(game).waiting;
    for (const Vec2 point : besideInWindow(waiting)) {
        game.forget();
        game.press(point);
        game.slide(point + Vec2{0, 60});
        EXPECT_EQ(game.heard("tap.mp3"), 0) << "beside the drop at " << testing::PrintToString(point);
        EXPECT_TRUE(dropIsReady(game)) << "it stays on the doily";
        game.lift();
    }
    for (const Vec2 point : aimsAndRimOn(waiting)) {
        game.forget();
        game.waitUntil([&] { return dropIsReady(game); });
        game.press(point);
        game.slide(point + Vec2{0, 60});
        EXPECT_FALSE(dropIsReady(game)) << "taken at " << testing::PrintToString(point);
        game.lift();
        game.wait(0.3);
    }
}

/// The middle and the corners of the middle third of a jar as drawn, and points just inside its sides: the glass lets
/// the shelf show through, and the jar is seen whole all the same.
std::vector<Vec2> jarAims(const Ink& jar)
{
    std::vector<Vec2> aims = aimsWithin(jar);
    std::ranges::copy(rimOf(jar), std::back_inserter(aims));
    return aims;
}

// Taken at what is drawn of the drop on the doily and carried up, the drop goes into its jar when its drawn middle is
// let go on the jar as drawn, one aim a game.
TEST(ColourJarTargets, EachJarTakesTheDropOnWhatIsDrawnOfIt)
{
    std::vector<Ink> jars;
    for (size_t aim = 0; aim < 9; ++aim) {
        Play game;
        openColor_Learn(game);
        game.wait(0.5);
        for (int jar = static_cast<int>(jars.size()) + 1; jar <= 9; ++jar)
            jars.push_back(jarInk(game, jar));
        const DropInk drop = dropInk(game);
        for (int turn = 1; turn <= 9; ++turn) {
            game.waitUntil([&] { return askedColour(game) != 0 && dropIsReady(game); });
            const int jar = askedColour(game);
            const std::vector<Vec2> aims = jarAims(jars[jar - 1]);
            const Vec2 to = aims.at(aim % aims.size());
            SCOPED_TRACE(testing::Message() << kNames[jar - 1] << " at " << testing::PrintToString(to));
            carryBy(game, drop, aimOn(drop.waiting, aim), to);
            ASSERT_EQ(fullJars(game), turn);
        }
    }
}

// The other side: a drop let go clearly beside its jar, where no other jar lies, is refused without a buzz and flies
// back. Sideways, "clearly" is 10 units between what is drawn of the drop and of the jar; above, the drop is judged 30
// units below the finger, so that one hovering over the jar's mouth falls in, and it must be 25 units clear.
TEST_F(ColourJars, NoJarTakesADropLetGoClearlyBesideIt)
{
    game.wait(0.5);
    std::vector<Ink> jars;
    for (int jar = 1; jar <= 9; ++jar)
        jars.push_back(jarInk(game, jar));
    const DropInk drop = dropInk(game);
    const Vec2 half{drop.held.box.width / 2, drop.held.box.height / 2};
    for (int turn = 1; turn <= 9; ++turn) {
        const int jar = asked();
        const Ink& glass = jars[jar - 1];
        const Vec2 middle = glass.box.centre();
        const int column = (jar - 1) % 3, row = (jar - 1) / 3;
        std::vector<Vec2> beside;
        if (column == 0)
            beside.push_back({glass.box.x - 10 - half.x, middle.y});
        if (column == 2)
            beside.push_back({glass.box.right() + 10 + half.x, middle.y});
        if (row == 0)
            beside.push_back({middle.x, glass.box.top() + 25 + half.y});
        if (row == 2)
            beside.push_back({middle.x, glass.box.y - 10 - half.y});
        for (const Vec2 to : beside) {
            SCOPED_TRACE(testing::Message() << kNames[jar - 1] << " beside at " << testing::PrintToString(to));
            game.forget();
            carryBy(game, drop, drop.waiting.box.centre(), to);
            EXPECT_EQ(fullJars(game), turn - 1);
            EXPECT_EQ(game.heard(kWrong), 0);
        }
        carryDrop(game, aboveJar(jar));
        ASSERT_EQ(fullJars(game), turn);
    }
}

// A tap on what is drawn of a jar, or of the name panel, says that colour; a tap clearly beside them says nothing.
TEST_F(ColourJars, AJarOrTheNamePanelSaysItsColourWhenTappedOnWhatIsDrawnOfIt)
{
    game.wait(0.5);
    const auto says = [&](Vec2 point) {
        game.forget();
        game.tap(point);
        int said = 0;
        for (int n = 1; n <= 9; ++n)
            said += game.heard(numbered("Color_%d.mp3", n)) ? n : 0;
        game.wait(said ? 1.05 : 0);
        return said;
    };
    for (int jar = 1; jar <= 9; ++jar) {
        const Ink drawn = jarInk(game, jar);
        for (const Vec2 point : besideInWindow(drawn))
            EXPECT_EQ(says(point), 0) << "beside " << kNames[jar - 1] << " at " << testing::PrintToString(point);
        for (const Vec2 point : jarAims(drawn))
            EXPECT_EQ(says(point), jar) << kNames[jar - 1] << " at " << testing::PrintToString(point);
    }
    const Ink panel = game.ink(game.find("Color_Text_panel.png"));
    for (const Vec2 point : besideInWindow(panel))
        EXPECT_EQ(says(point), 0) << "beside the name at " << testing::PrintToString(point);
    for (const Vec2 point : aimsAndRimOn(panel))
        EXPECT_EQ(says(point), asked()) << testing::PrintToString(point);
}

TEST_F(ColourJars, TheBackKeyReturnsToTheHubAtOnce)
{
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), hubName());
}

}  // namespace
}  // namespace game
