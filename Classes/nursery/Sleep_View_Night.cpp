// Bedtime once both twins are covered: the mosquitoes, the toy for the bed, the lamp and the music box.
#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "Classes/nursery/Drawn.h"
#include "Classes/nursery/Sleep_View.h"

namespace game {

namespace {

constexpr float kMosquitoScale = 0.7, kHitBoxScale = 4;
constexpr Scale kFacingLeft{kMosquitoScale, kMosquitoScale}, kFacingRight{-kMosquitoScale, kMosquitoScale};

// The window is always 768 x 1024, so the places that hang on its height are written out.
constexpr Vec2 kHigh{680, 862}, kLow{680, 662}, kHitBoxesWait{680, 762}, kFourthTurn{700, 732};

/// Where the first mosquito hovers, by a draw of four; the second of them faces the other way.
constexpr std::array kFirstMosquitoSpots{Vec2{661.5, 464}, Vec2{449.26, 739.34}, Vec2{179.76, 399.67},
                                         Vec2{179.76, 399.67}};
constexpr int kMirroredSpot = 1;

/// A mosquito flies in from this far to the right of where it stops.
constexpr Vec2 kFromTheRight{500, 0};
constexpr int kHovers = 200, kDozes = 199;

constexpr double kFlightLeg = 2;

/// One leg of a mosquito's round: a move, or a turn to face the other way.
struct Leg {
    enum Kind { By, To, Face } kind;
    Vec2 offset{};
    Scale facing = kFacingLeft;
};

// They fly round the bed for ever; their hit boxes follow them without turning.
const std::vector<Leg> kThirdRound{
    {Leg::By, {-650, 40}}, {Leg::Face, {}, kFacingRight}, {Leg::By, {-20, -490}}, {Leg::Face, {}, kFacingRight},
    {Leg::By, {680, 40}},  {Leg::Face, {}, kFacingLeft},  {Leg::To, kHigh}};
const std::vector<Leg> kFourthRound{{Leg::Face, {}, kFacingLeft},  {Leg::By, {-20, -350}}, {Leg::By, {-600, 40}},
                                    {Leg::Face, {}, kFacingRight}, {Leg::By, {-20, 520}},  {Leg::To, kFourthTurn}};

/// A mosquito's way in: after a pause it turns up to the right of `from` and flies to `to`. Then its round, if any.
struct Flight {
    double after;
    Vec2 from, to;
    double seconds;
    const std::vector<Leg>* round;
};

ActionPtr roundOf(Node& flyer, const std::vector<Leg>& legs, bool turns)
{
    std::vector<ActionPtr> steps;
    for (const Leg& leg : legs) {
        if (leg.kind == Leg::By)
            steps.push_back(moveBy(kFlightLeg, leg.offset));
        else if (leg.kind == Leg::To)
            steps.push_back(moveTo(kFlightLeg, leg.offset));
        else if (turns)
            steps.push_back(call([&flyer, facing = leg.facing] { flyer.setScale(facing); }));
    }
    return repeatOf(std::nullopt, sequenceOf(std::move(steps)));
}

/// A mosquito can be swatted once it has arrived. A hit box comes along unseen, and without turning.
void flyIn(Node& flyer, const Flight& flight, bool isMosquito)
{
    std::vector<ActionPtr> steps = listOf(delay(flight.after), place(flight.from + kFromTheRight));
    if (isMosquito)
        steps.push_back(show());
    steps.push_back(moveTo(flight.seconds, flight.to));
    if (isMosquito)
        steps.push_back(call([&flyer] { flyer.setOpacity(Sleep_View::kTappable); }));
    if (flight.round)
        steps.push_back(roundOf(flyer, *flight.round, isMosquito));
    flyer.run(sequenceOf(std::move(steps)));
}

constexpr double kBuzz = 2.53, kYawn = 2.16, kYawnPause = 2, kLullaby = 5.28;
constexpr double kNoteEvery = 0.7, kCompleteAfter = 2;
constexpr int kNoteCount = 6;
constexpr float kAway = -900;

}  // namespace

// The mosquitoes

void Sleep_View::addMosquitoes()
{
    for (int k = 1; k <= kMosquitoCount; ++k) {
        mosquitoes[k] = add(qHelper::createAnimation("Mosquito.json", "Mosquito.atlas"),
                            {.at = kLow, .z = 5, .scale = kMosquitoScale, .visible = false});
        mosquitoHitBoxes[k] =
            add(sprite("Brush_1.png"), {.at = kHitBoxesWait, .z = 15, .scale = kHitBoxScale, .visible = false});
        qHelper::printAllAnimation(mosquitoes[k]);
    }
}

void Sleep_View::placeFirstMosquito()
{
    const int draw = chance().below(static_cast<int>(kFirstMosquitoSpots.size()));
    mosquitoes[1]->setPosition(kFirstMosquitoSpots[draw]);
    if (draw == kMirroredSpot)
        mosquitoes[1]->setScale(kFacingRight);
    mosquitoHitBoxes[1]->setPosition(mosquitoes[1]->position());
    mosquitoHitBoxes[2]->setPosition(kLow);
    mosquitoes[3]->setPosition(kHigh);
}

void Sleep_View::bringMosquitoes()
{
    const Vec2 first = mosquitoes[1]->position();
    hintHand->setPosition(mosquitoHitBoxes[1]->position() + Vec2{25, 0});
    hintHand->run(delay(0.8), show());
    bgSprite->run(forever(SoundAction::create("Bee_2.mp3", kBuzz)));

    const Numbered<Flight, kMosquitoCount> flights{
        {Flight{0, {first.x, kHigh.y}, first, 0.8, nullptr}, Flight{0, kLow, kLow, 0.8, nullptr},
         Flight{0.5, kHigh, kHigh, 1.1, &kThirdRound}, Flight{0.6, kLow, kLow, 1.4, &kFourthRound}}};
    for (int k = 1; k <= kMosquitoCount; ++k) {
        flyIn(*mosquitoes[k], flights[k], true);
        queueIdles(mosquitoes[k], "Tap", "Tap_EB", kHovers);
        if (flights[k].round)
            flyIn(*mosquitoHitBoxes[k], flights[k], false);
    }
}

void Sleep_View::swatMosquitoUnderFinger()
{
    for (int k = 1; k <= kMosquitoCount; ++k) {
        const Sprite* hitBox = mosquitoHitBoxes[k];
        if (hitBox->isUnder(touchPoint) && hitBox->tag() != kUsed && mosquitoes[k]->opacity() == kTappable)
            return swat(k);
    }
}

void Sleep_View::swat(int mosquito)
{
    if (swatCount++ == kMosquitoCount - 1) {
        audio().stopAllEffects();
        bgSprite->stopActions();
        tableLayer->run(jumpTo(0.5, {0, 0}, 200, 1));
    }
    audio().play("jums.mp3");
    hintHand->setVisible(false);
    Sprite* hitBox = mosquitoHitBoxes[mosquito];
    hitBox->setTag(kUsed);
    hitBox->stopActions();
    Skeleton* swatted = mosquitoes[mosquito];
    swatted->stopActions();
    swatted->play("Tap_EB");
    swatted->run(together(sequence(delay(0.3), scaleTo(0.3, 0)), bounce(0.6, 80, 2), rotateBy(0.4, 360)));
}

// The toy

// A toy is chosen by a tap on what is drawn of it: the thumbnails leave room around the smaller toys.
// The table leaves when the music box opens: a toy caught on its way down would point the hand at the lamp again.
void Sleep_View::tapToys()
{
    if (musicBox->tag() == kUsed)
        return;
    for (int toy = 1; toy <= kToyCount; ++toy)
        if (chosenToy != toy && isDrawnNear(*toyThumbs[toy], touchPoint))
            chooseToy(toy);
}

// It may be changed as often as the child likes while the table is up; each change before the lamp is off points at
// the lamp again. Once it is off, the hand stays on the music box: a dead lamp is no place to send a child.
void Sleep_View::chooseToy(int toy)
{
    audio().play("Button.mp3");
    chosenToy = toy;
    toyThumbs[toy]->run(scaleTo(0.2, 0.7), scaleTo(0.2, kToyThumbScale));
    bedToy->setPicture(numbered("Sleep_Toy_%d.png", toy));
    bedToy->run(together(bounce(0.4, 50, 2), pulse(0.8)));
    bedToy->setVisible(true);
    if (lampSprite->tag() == kUsed)
        return;
    lampSprite->setOpacity(kTappable);
    hintHand->setPosition(lampSprite->position() + Vec2{5, 0});
    hintHand->setVisible(true);
}

// The lamp

void Sleep_View::switchOffLamp()
{
    audio().stopAllEffects();
    audio().play("nightlight_switch.mp3");
    hintHand->setVisible(false);
    hintHand->setPosition(musicBox->position() - Vec2{0, 50});
    hintHand->run(delay(0.5), show());
    musicBox->run(delay(0.5), fadeTo(0, kTappable));
    lampSprite->setOpacity(kTappable);
    lampSprite->setTag(kUsed);
    lampLight->run(fadeTo(0.5, 0));
    darkScreen->run(fadeTo(0.5, 255));
    bgSprite->run(forever(delay(kYawnPause), SoundAction::create("yawn.mp3", kYawn)));
    showGirlEyeliner(girlSkeleton, false);
    for (const Baby child : {baby(Twin::Boy), baby(Twin::Girl)})
        queueIdles(child.skeleton, child.traits.yawning, child.traits.sleeping, kDozes);
}

// The music box

void Sleep_View::openMusicBox()
{
    audio().stopAllEffects();
    lullabySoundId.restart("BabySleep.mp3");
    musicBox->run(delay(0.3), forever(SoundAction::create("BabySleep.mp3", kLullaby)));
    bgSprite->stopActions();
    audio().play("Button.mp3");
    audio().stopMusic();
    isBg_Change = true;
    audio().loopMusic("MusicBox.mp3");
    for (const Baby child : {baby(Twin::Boy), baby(Twin::Girl)})
        child.skeleton->play(child.traits.sleeping, Playback::Looping);
    musicBox->setTag(kUsed);
    hintHand->setVisible(false);
    musicBox->setPicture("Sleep_musical_box_open.png");
    SetNode();
    scheduleEvery("SetNode", kNoteEvery, [this] { SetNode(); });
    schedule("SetSetting", kCompleteAfter, [this] { SetSetting(); });
    for (Sprite* thing : {tableSprite, toyThumbs[1], toyThumbs[2], toyThumbs[3], toyThumbs[4], toyThumbs[5]})
        thing->run(moveTo(0.3, {thing->x(), kAway}));
}

void Sleep_View::SetNode()
{
    const std::string picture = numbered("Sleep_Music_Node_%d.png", chance().below(kNoteCount) + 1);
    Sprite* note =
        add(sprite(picture), {.at = musicBox->position() - Vec2{20, 35}, .z = 6, .anchor = {0.5, 0}, .scale = 0});
    note->run(forever(rotateTo(0.2, -5), rotateTo(0.2, 5), rotateTo(0.2, 5), rotateTo(0.2, 0)));
    note->run(scaleTo(0.2, 1), moveBy(8, {700, 650}), removeSelf());
}

void Sleep_View::SetSetting()
{
    settingPanel->OpenSettingPanel();
}

}  // namespace game
