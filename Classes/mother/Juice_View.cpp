/*
 * Runs on touches until the button is pressed, and on delays after that. A touch picks up a
 * vegetable or the cap into `heldItem`; the drag itself puts it into the jar as soon as the finger
 * is over it, and letting go earlier sends it home. `jarStage` counts the helpings: the third
 * closes the table and brings the cap, the cap opens the button, and the button starts the timed
 * run that ends in `Complete` and `GoBack`.
 */
#include "Classes/mother/Juice_View.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"
#include "Classes/common/SoundAction.h"
#include "Classes/mother/JuiceGlass.h"

namespace game {

namespace {

// The numbers choose picture files, shelf places and array slots, and double as values of
// `heldItem`, so they start at 1 and leave 0 for `kNothing`.
enum Vegetable { kStrawberry = 1, kPineapple, kGrapes, kPear, kMelon, kKiwi, kCarrot, kOrange, kBanana };

constexpr Numbered<Numbered<int, 3>, 5> kRecipes{{{
    {{kOrange, kStrawberry, kCarrot}},
    {{kStrawberry, kMelon, kBanana}},
    {{kPear, kKiwi, kPineapple}},
    {{kPineapple, kPear, kBanana}},
    {{kGrapes, kKiwi, kStrawberry}},
}}};

// Opacities: of the table, the loose cap and the button; and of a vegetable on its shelf.
constexpr uint8_t kOpen = 255, kClosed = 254;
// One step below full looks solid to the eye, so these values can carry state. The tests compare
// them exactly, and a fade to another value would break them.
constexpr uint8_t kWanted = 254;

constexpr Vec2 kParked{-500, -500};
constexpr Vec2 kJarHome{688, 360}, kJarOverGlass{595.5, 538.5};
constexpr Vec2 kCapHome{470, 250};
constexpr float kJarBottom = 323;

// Seconds after the button is pressed.
constexpr double kGlassComes = 2.7, kLidOff = 3, kJarRises = 3.2, kPouring = 3.6, kFilling = 3.75;

constexpr double kPourTime = 1.5;

Vec2 shelfPlace(int veg)
{
    // Three to a row, counted from the top left: pear, 4, gives column 0 and row 1, so (170, 543).
    const int column = (veg - 1) % 3, row = (veg - 1) / 3;
    return {170 + 157 * column, 723 - 180 * row};
}

std::string cutPicture(int veg)
{
    // Only these four have a second cut picture to choose. The coin is thrown for each piece, so
    // one helping can show both cuts.
    const bool cutTwoWays = veg == kPineapple || veg == kMelon || veg == kOrange || veg == kBanana;
    return numbered("Juice_Veg_Cut%d_%d.png", veg, cutTwoWays && chance().coinFlip() ? 2 : 1);
}

std::string flowPicture(int frame)
{
    return numbered("Juice%d_Flow_%d.png", GlassNo, frame);
}

}  // namespace

Ref<Scene> Juice_View::createScene()
{
    return makeScene<Juice_View>("Juice_View");
}

bool Juice_View::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Juice_bg.png");
    cupboardSprite = add(sprite("Juice_Cupboard.png"), {.at = windowCentre()});
    hintHand = add(hintHandSprite(), {.at = {708, 206.5}, .z = 10, .visible = false});
    hintHand->run(forever(pulse({1, 1.1})));
    // Has to precede addVegetables, which marks the shelf by `recipe`.
    addRecipe();
    addVegetables();
    tableSprite = add(sprite("Juice_Table.png"), {.at = {windowCentre().x, 137}, .opacity = kOpen});
    addMixer();
    dropRing = addRingMarker(*this, {673, 410.5}, 0.5, 15);
    addGlass();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Juice_View::addRecipe()
{
    recipe = kRecipes[GlassNo];
    for (int n = 1; n <= kIngredientCount; ++n) {
        const Vec2 at{160 + 155 * (n - 1), 885};
        add(sprite(numbered("Hint_Veg_%d.png", recipe[n])), {.at = at});
        if (n < kIngredientCount)
            add(sprite("Juice_Sign.png"), {.at = at + Vec2{70, 0}});
    }
}

void Juice_View::addVegetables()
{
    for (int veg = 1; veg <= kVegCount; ++veg) {
        vegThumbs[veg] = add(sprite(numbered("Juice_Veg_Thumb_%d.png", veg)), {.at = shelfPlace(veg)});
        vegDragged[veg] = add(sprite(numbered("Juice_Veg_Use_%d.png", veg)), {.at = kParked, .z = 10});
    }
    // Marks what the jar will take. The other vegetables can be lifted too, but dragVegetable
    // refuses them.
    for (const int veg : recipe)
        vegThumbs[veg]->setOpacity(kWanted);
}

void Juice_View::addMixer()
{
    mixerSprite = add(sprite("Mix_Mixer-up1.png"), {.at = {670, 250}, .z = 2});
    mixerButton = mixerSprite->add(sprite("Mix_Off.png"), {.at = mixerSprite->middle(), .opacity = kClosed});

    jarBack = add(sprite("Mix_Jar_blank.png"), {.at = kJarHome});
    jarFront = add(sprite("Mix_Jar_Up-part.png"), {.at = kJarHome, .z = 4});
    jarJuice = jarFront->add(sprite(numbered("Mix_Jar_Juice_%d.png", GlassNo)),
                             {.at = jarFront->middle(), .z = -1, .opacity = 0});
    // A child of the jar's front, so it shakes with the jar without actions of its own. The loose
    // cap is a separate sprite, the one that is dragged.
    jarLid = jarFront->add(sprite("Mix_Cap.png"), {.z = 3, .visible = false});
    jarLid->setPosition({jarFront->width() / 2 - 17, jarFront->height() - jarLid->height() / 2 + 10});

    looseCap = add(sprite("Mix_Cap.png"), {.at = {-100, kCapHome.y}, .z = 30, .opacity = kClosed});
}

void Juice_View::addGlass()
{
    glassSprite = add(sprite("Juice_Glass_Up.png"), {.at = {-100, 303}, .z = 3});
    Sprite* glassShadow = glassSprite->add(sprite("Juice_Glass_Shadow.png"), {.z = -1});
    glassShadow->setPosition({glassSprite->width() / 2, glassShadow->height() / 2 - 3});
    glassJuice = addGlassContents(*glassSprite);

    // It hangs from its top, so that it runs down from the spout as it is scaled up.
    juiceFlow = glassSprite->add(sprite(flowPicture(1)), {.z = -1, .anchor = {1, 1}, .scale = {1, 0}});
    juiceFlow->setPosition({glassSprite->width() / 2 + 20, juiceFlow->height() + 30});
}

bool Juice_View::onTouchBegan(const Touch&)
{
    // A second finger can't swap what the first one holds.
    if (heldItem == kNothing)
        pickUp();
    return true;
}

void Juice_View::onTouchMoved(const Touch&)
{
    if (heldItem == kCap)
        dragCap();
    else if (heldItem != kNothing)
        dragVegetable(heldItem);
}

void Juice_View::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    if (heldItem == kCap) {
        looseCap->setPosition(kCapHome);
    } else if (heldItem != kNothing) {
        vegDragged[heldItem]->setPosition(kParked);
        vegThumbs[heldItem]->setVisible(true);
    } else if (mixerButton->isUnder(touchPoint) && mixerButton->opacity() == kOpen) {
        pressButton();
    }
    letGo();
}

void Juice_View::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

// Filling the jar.

// The empty place of an ingredient gives a second helping of it.
void Juice_View::pickUp()
{
    for (int veg = 1; veg <= kVegCount; ++veg)
        if (vegThumbs[veg]->isUnder(touchPoint) && tableSprite->opacity() == kOpen) {
            vegThumbs[veg]->setVisible(false);
            vegDragged[veg]->setVisible(true);
            vegDragged[veg]->setPosition(touchPoint);
            return hold(veg);
        }
    if (looseCap->isUnder(touchPoint) && looseCap->opacity() == kOpen)
        hold(kCap);
}

void Juice_View::hold(int item)
{
    playTap();
    dropRing->setVisible(true);
    heldItem = item;
}

void Juice_View::letGo()
{
    dropRing->setVisible(false);
    heldItem = kNothing;
}

// Whatever is brought over the jar goes in, as a child expects; the ring on its rim only shows where. Taken only
// within a small reach of the ring, an orange drawn well inside the jar was refused. The box also reaches a little
// above the rim, where the lid is held to be put on.
bool Juice_View::isOverJar() const
{
    return jarFront->box().contains(touchPoint);
}

void Juice_View::dragVegetable(int veg)
{
    vegDragged[veg]->setPosition(touchPoint);
    if (!isOverJar() || vegThumbs[veg]->opacity() != kWanted)
        return;
    playTap();
    vegDragged[veg]->setPosition(dropRing->position());
    vegDragged[veg]->setVisible(false);
    letGo();
    chop(veg);
    // Counted after `chop`, which files its pieces under the current stage. The third helping
    // makes it 4; closing the table then keeps a fourth from writing past `jarPieces`. Helpings
    // count, not kinds: one ingredient three times also fills the jar.
    if (++jarStage > kIngredientCount) {
        tableSprite->setOpacity(kClosed);
        // The cap opens only after its slide, so it can't be caught on the way.
        looseCap->run(moveTo(0.2, kCapHome), fadeTo(0, kOpen));
    }
}

void Juice_View::chop(int veg)
{
    for (int i = 0; i < kPieceCount; ++i) {
        Sprite* piece = add(sprite(cutPicture(veg)), {.z = 2});
        piece->setPosition(dropRing->position() + Vec2{chance().between(-20, 20), chance().between(-30, 30)});
        piece->setRotation(static_cast<float>(10 + chance().below(41)));
        piece->run(jumpTo(0.2, {piece->x(), pileHeight()}, 20));
        jarPieces[jarStage][i] = piece;
    }
}

// Each ingredient comes to rest half a piece above where the one before comes to rest: that one may still be falling
// in, and counting from where it is now left the new pieces floating over the jar.
float Juice_View::pileHeight() const
{
    // The first helping rests at 323. With pieces 60 and then 40 high, the third rests at 323 + 30
    // + 20 = 373.
    float height = kJarBottom;
    for (int stage = 1; stage < jarStage; ++stage)
        height += jarPieces[stage][0]->height() / 2;
    return height;
}

void Juice_View::dragCap()
{
    looseCap->setPosition(touchPoint);
    if (!isOverJar())
        return;
    playTap();
    letGo();
    looseCap->setOpacity(kClosed);
    looseCap->setPosition({670, 420});
    jarLid->setVisible(true);
    mixerButton->setOpacity(kOpen);
    hintHand->setVisible(true);
}

// The mixer's run.

void Juice_View::pressButton()
{
    audio().play("button_pressed.mp3");
    hintHand->setVisible(false);
    mixerButton->setPicture("Mix_on.png");
    // A second tap finds the button closed and can't start the run twice.
    mixerButton->setOpacity(kClosed);
    mix();
    openJar();
    pour();
}

void Juice_View::mix()
{
    looseCap->setVisible(false);  // The jar's own lid shakes along with it.
    // Eight shakes of 0.28 s end at 2.24, before the jar tilts at 3.4; if they overlapped, the two
    // rotations would fight.
    for (Sprite* part : {mixerSprite, jarBack, jarFront})
        part->run(repeat(8, rotateTo(0.07, -3), rotateTo(0.07, 0), rotateTo(0.07, 3), rotateTo(0.07, 0)));
    jarFront->run(repeat(2, SoundAction::create("mixer.mp3", 1.5)));
    // The cap comes only after three helpings, so all thirty pointers are set by now.
    for (const auto& ingredient : jarPieces)
        for (Sprite* piece : ingredient) {
            piece->run(forever(delay(chance().between(0.1, 0.3)), bounce(0.8, 50, 2)));
            // Pieces and juice cross over: the pieces fade out from 1 to 2.5 s, the juice fades in
            // from 0.5 to 2.5.
            piece->run(delay(1), fadeTo(1.5, 0));
        }
    jarJuice->run(delay(0.5), fadeTo(2, 255));
}

void Juice_View::openJar()
{
    jarLid->run(delay(kLidOff), hide());
    // Shown where dragCap left it, at the moment the jar's own lid goes, so the two pass for one
    // lid jumping off.
    looseCap->run(delay(kLidOff), show(), jumpTo(0.2, {750, 210}, 50));
}

// Timed from the press: the glass slides in from 2.7 to 3.2, the jar is over it by 3.4 and tilted
// by 3.6, the stream reaches down by 3.75, and the glass is full at 5.25. The jar stays tilted
// until 5.75 and is home at 6.15. If one time changes, the others need checking against it.
void Juice_View::pour()
{
    glassSprite->run(delay(kGlassComes), moveTo(0.5, {498, 303}));
    for (Sprite* part : {jarBack, jarFront})
        part->run(delay(kJarRises), moveTo(0.2, kJarOverGlass), rotateTo(0.2, -70), delay(2.15), rotateTo(0.2, 0),
                  moveTo(0.2, kJarHome));
    jarFront->run(delay(kPouring), SoundAction::create("juice_pauring.mp3", kPourTime));
    juiceFlow->run(forever(animate(0.2, {flowPicture(1), flowPicture(2), flowPicture(3)})));
    juiceFlow->run(delay(kPouring), scaleTo(kFilling - kPouring, 1), delay(kPourTime), fadeTo(0, 0));
    glassJuice->run(delay(kFilling), progressTo(kPourTime, 100));
    // The jar runs empty at 5.85, and that ends the run. With the second that `Complete` waits,
    // the scene pops at 6.85, when the jar is already home.
    jarJuice->run(delay(kFilling), fadeTo(2.1, 0), call([this] { Complete(); }));
}

void Juice_View::Complete()
{
    addStarBurst(*this, glassSprite->position(), 20);
    audio().play("Particle.mp3");
    schedule("GoBack", 1, GoBack);
}

void Juice_View::GoBack()
{
    stage().pop();
}

}  // namespace game
