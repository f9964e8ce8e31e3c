// The bath's washing tools. Shampoo and soap raise foam, the shower turns the foam into drops, and the towel dries
// them. Each job earns a star, and a finished rinse lets the round begin again.
#include <utility>

#include "Classes/common/Feedback.h"
#include "Classes/newborn/Babby_Bath.h"

namespace game {

namespace {

// Where everything lies on one twin, in scene coordinates. The sizes of the three arrays go with
// the marks below: a mark above the number of bubbles could never be reached.
struct Layout {
    // Left, bottom, width and height: the boy's runs from x 463 to 663 and from y 633 to 1033. The
    // two twins' areas do not overlap.
    Rect body;
    Vec2 headStar, bodyStar;
    Vec2 hintHand, shampooHint, rubbingHint;
    // Used only in the debug log.
    const char* countLabel;
    std::array<Vec2, 12> shampoo;
    std::array<Vec2, 40> soap;
    std::array<Vec2, 15> drops;
};

constexpr Layout kBoy{
    .body = {463, 633, 200, 400},
    .headStar = {555, 876},
    .bodyStar = {562.5, 632},
    .hintHand = {534.5, 800},
    .shampooHint = {534.5, 810},
    .rubbingHint = {534.5, 799},
    .countLabel = "Bubbal_count",
    .shampoo = {{{493.5, 852},
                 {521.5, 904.5},
                 {531, 880},
                 {577.5, 914},
                 {587, 871},
                 {627.5, 877},
                 {574, 915.5},
                 {645.5, 851.5},
                 {470, 838.5},
                 {626, 897.5},
                 {548, 859.5},
                 {619, 855.5}}},
    .soap = {{{495, 609},     {502, 650},     {545.5, 601.5}, {540.5, 642},   {481.5, 684},   {462, 637.5},
              {440.5, 674},   {420, 710},     {638, 637},     {584.5, 597.5}, {588, 652.5},   {638, 613.5},
              {638.5, 677},   {618, 623},     {571.5, 629.5}, {684.5, 654.5}, {717, 705.5},   {675.5, 618},
              {691.5, 691},   {616.5, 704},   {645.5, 739.5}, {652.5, 795},   {630.5, 820},   {604, 828},
              {567.5, 799.5}, {570, 838.5},   {531.5, 825},   {496.5, 820.5}, {465.5, 766.5}, {485.5, 728},
              {524, 700},     {563.5, 676.5}, {608.5, 679},   {564, 780},     {484.5, 804.5}, {661.5, 779.5},
              {534.5, 676.5}, {526, 623.5},   {435.5, 654},   {422, 727.5}}},
    .drops = {{{572.5, 863},
               {514, 842.5},
               {619.5, 838.5},
               {563, 810},
               {511.5, 708},
               {619, 729},
               {456.5, 669.5},
               {519, 652.5},
               {572, 661.5},
               {556.5, 613.5},
               {626.5, 681},
               {605, 642.5},
               {678.5, 672},
               {546.5, 839},
               {550.5, 645.5}}},
};

constexpr Layout kGirl{
    .body = {82, 633, 200, 400},
    .headStar = {213.5, 876},
    .bodyStar = {194.5, 632},
    .hintHand = {157.5, 800},
    .shampooHint = {150.5, 810},
    .rubbingHint = {157.5, 799},
    .countLabel = "G_Bubbal_count",
    .shampoo = {{{108, 814.5},
                 {113, 873},
                 {165.5, 863.5},
                 {223.5, 873.5},
                 {282.5, 860},
                 {306, 803},
                 {320, 871},
                 {236.5, 836},
                 {162.5, 829.5},
                 {204.5, 837.5},
                 {273.5, 832},
                 {74, 871.5}}},
    .soap = {{{144.5, 605.5}, {179.5, 596.5}, {149.5, 650.5}, {188.5, 644}, {226, 590.5}, {215, 625},
              {231.5, 659.5}, {270.5, 611},   {258.5, 636},   {277, 676},   {306, 645.5}, {338, 681.5},
              {361, 717},     {122.5, 674},   {111, 641.5},   {79, 664.5},  {57, 708},    {143.5, 701.5},
              {251, 713},     {174, 673},     {215.5, 668.5}, {209, 778.5}, {298, 769.5}, {292, 732.5},
              {117.5, 732},   {112, 783},     {157.5, 803.5}, {196, 815},   {244, 805.5}, {87, 636.5},
              {53, 694},      {253.5, 687.5}, {329.5, 623},   {350, 657},   {341.5, 718}, {177, 635},
              {110.5, 630.5}, {280, 803},     {159, 706},     {306, 634}}},
    .drops = {{{193, 844.5},
               {106, 873.5},
               {291.5, 864},
               {205.5, 803.5},
               {276, 699.5},
               {157, 649},
               {250.5, 633.5},
               {76.5, 676},
               {333, 671},
               {160.5, 723},
               {251.5, 721.5},
               {204, 654},
               {120.5, 684},
               {280.5, 806},
               {142, 854}}},
};

constexpr const Layout& layoutOf(Twin twin)
{
    return twin == Twin::Boy ? kBoy : kGirl;
}

// The counts at which a job is done; a foam's counter is then parked beyond its mark until the next rinse.
constexpr int kShampooMark = 11, kShampooParked = 13;
// One short of the 40 soap bubbles, so the child need not hunt for the last one; dragSoap shows it
// when the star is earned.
constexpr int kSoapMark = 39, kSoapParked = 81;
// Counts wiping steps, not drops. A drop wiped down from 255 in steps of 4 passes 47, 43, 39, 35
// and 31 inside the drying range, so it gives five counts, and the third drop carries the total
// past 13.
constexpr int kTowelMark = 13;

// Opacities of a drop.
constexpr uint8_t kWet = 21, kRinsed = 231;
constexpr uint8_t kDryingFrom = 31, kDryingTo = 49;

constexpr Vec2 kNozzle{-50, 30};  // Of the tilted bottle, from the finger.

constexpr Vec2 kShowerHome{384, 1050};
// These must equal kEnabled and kDisabled in Babby_Bath.cpp, since fadeShower fades the head to
// those values and pickUpTool compares it with these.
constexpr uint8_t kShowerOn = 255, kShowerOff = 150;
// The head stays above this height however low the finger goes, while the water is tested
// kSprayReach below it, so a drag keeps the probe above 900 - 140 = 760.
constexpr float kShowerLowest = 900, kSprayReach = 140;

constexpr double kFlightPace = 100;

void setOpacities(const std::vector<Sprite*>& sprites, uint8_t opacity)
{
    for (Sprite* each : sprites)
        each->setOpacity(opacity);
}

/// Says whether the bubble was still to be raised.
bool raiseBubble(Sprite& bubble)
{
    // Opacity 0 marks a bubble as not yet raised. The busy test covers the first moments of the
    // fade, when the opacity may still read 0 and the same bubble would be counted twice.
    if (bubble.opacity() != 0 || bubble.isBusy())
        return false;
    audio().play("Soap.mp3");
    bubble.run(together(easeBackOut(scaleTo(0.3, 1)), fadeTo(0.3, 255)));
    return true;
}

ActionPtr shampooHint(Vec2 start)
{
    // Each round starts again from the given place, so the sideways moves do not add up. It runs
    // until dismiss is called on the hand.
    return forever(place(start), show(), moveBy(1, {150, 0}), delay(0.1), hide());
}

// The hand rubs down to the right and then back to the left, ending 25 to the right of the start
// and 240 below it, from where the next round puts it back.
ActionPtr rubbingHint(Vec2 start)
{
    return forever(place(start), show(), moveBy(1, {130, -160}), delay(0.1), moveBy(0.7, {-105, -80}), delay(0.1),
                   hide());
}

// The thumbnail waits exactly as long as the held tool flies, so one appears as the other
// vanishes. That wait also keeps the thumbnail busy, and pickUpTool refuses a busy one, so a tool
// cannot be taken again before it is home.
void flyHome(Sprite& held, Sprite& thumb, ActionPtr restoreThumb)
{
    const double flight = returnFlightTime(held.position(), thumb.position(), kFlightPace);
    held.run(moveTo(flight, thumb.position()), hide());
    thumb.run(delay(flight), std::move(restoreThumb));
}

}  // namespace

void Babby_Bath::addShower()
{
    // Starts locked; Next_Tap unlocks it when the washing page first opens.
    showerHead = add(sprite("Baby_Shower.png"), {.at = kShowerHome, .z = 16, .opacity = kShowerOff});
    // A child of the head, so the water follows it without being moved separately.
    showerSpray =
        showerHead->add(particles("bath_shower.plist"), {.at = {showerHead->middle().x, 25}, .visible = false});
}

void Babby_Bath::addToolThumbs()
{
    // The washing thumbnails wait to the right of the panel until Next_Tap slides them to their
    // places.
    shampooThumb = panelLayer->add(sprite("shampoo_bottle.png"), {.at = {1200, 200}, .z = 1});
    const float middle = shampooThumb->middle().x;
    shampooThumb->add(sprite("shampoo_cap.png"), {.at = {middle, shampooThumb->height()}, .anchor = {0.5, 1}});
    shampooThumb->add(sprite("shampoo_shadow.png"), {.at = {middle - 5, 86}, .z = -1});
    soapThumb = panelLayer->add(sprite("Soap_Thumb1.png"), {.at = {1200, 160}, .z = 1});
    towelThumb = panelLayer->add(sprite("Baby_towel_thumb.png"), {.at = {1200, 170}, .z = 1});
}

// Bubbles and drops exist from the start at opacity 0, and the tools only change how visible they
// are. The opacity is therefore also the state that raiseBubble, wipeDrops and rinse read.
void Babby_Bath::addLatherAndDrops(Baby& baby)
{
    const Layout& layout = layoutOf(baby.twin);
    for (Vec2 spot : layout.shampoo)
        baby.shampoo.bubbles.push_back(add(sprite("spa_Shampoo_bubble.png"), {.at = spot, .z = 15, .opacity = 0}));
    for (Vec2 spot : layout.soap)
        baby.soap.bubbles.push_back(add(sprite("Spa_soap_bubble.png"), {.at = spot, .z = 15, .opacity = 0}));
    for (Vec2 spot : layout.drops) {
        baby.drops.push_back(add(sprite("water_drop.png"), {.at = spot, .anchor = {0.5, 1}, .opacity = 0}));
        // The division is between whole numbers, so the value goes from 0 to 1.8 in steps of 0.2:
        // a draw of 7 gives 3, and so 0.6.
        drip(*baby.drops.back(), chance().below(20) / 2 * 0.2);
    }
}

void Babby_Bath::addHeldTools()
{
    // Separate sprites from the thumbnails, added to the scene itself at a height above the foam,
    // the shower and the panel.
    heldShampoo = add(sprite("shampoo_bottle.png"), {.z = 45, .visible = false});
    heldSoap = add(sprite("SoapUse.png"), {.z = 45, .visible = false});
    heldTowel = add(sprite("Baby_towel_use.png"), {.z = 45, .visible = false});
}

void Babby_Bath::addHintHands()
{
    for (Baby* baby : twins())
        baby->hintHand = add(hintHandSprite(), {.at = layoutOf(baby->twin).hintHand, .z = 25, .visible = false});
}

// Takes the first tool found under the finger. The result tells onTouchBegan whether to go on and
// look for a toy.
bool Babby_Bath::pickUpTool()
{
    const auto isTaken = [this](Sprite* thumb) {
        // A thumbnail is busy while it slides along the panel or waits for its tool to fly home,
        // and must not be taken then.
        return thumb->isUnder(touchPoint) && !thumb->isBusy() && thumb->isVisible();
    };
    if (isTaken(shampooThumb)) {
        takeTool(kShampoo, *shampooThumb, *heldShampoo);
        shampooThumb->setVisible(false);
        heldShampoo->setRotation(-60);
    } else if (isTaken(soapThumb)) {
        takeTool(kSoap, *soapThumb, *heldSoap);
        // The soap's thumbnail stays in view with another picture, which releaseTool changes back
        // after the flight.
        soapThumb->setPicture("soap_thumb_2.png");
    } else if (showerHead->isUnder(touchPoint) && showerHead->opacity() > kShowerOff) {
        // The head has no busy test, so it can be caught on its way home; takeShower deals with
        // that.
        takeShower();
    } else if (isTaken(towelThumb)) {
        takeTool(kTowel, *towelThumb, *heldTowel);
        towelThumb->setVisible(false);
    }
    return mode != kNoTool;
}

void Babby_Bath::takeTool(Tool tool, Sprite& thumb, Sprite& held)
{
    playTap();
    mode = tool;
    held.setPosition(thumb.position());
    held.setVisible(true);
    for (Baby* baby : twins()) {
        const Layout& layout = layoutOf(baby->twin);
        // Both twins get a hint, since the child may start with either. Shampoo is shown as a
        // straight sweep, soap and towel as rubbing.
        baby->hintHand->run(tool == kShampoo ? shampooHint(layout.shampooHint) : rubbingHint(layout.rubbingHint));
    }
}

void Babby_Bath::takeShower()
{
    // It may still be on its way home, and would leave the finger and the water there.
    showerHead->stopActions();
    // Stopping the actions also drops a fade that fadeShower may have pending, so the opacity that
    // fits the page is set directly.
    showerHead->setOpacity(pageNo == kWashingPage ? kShowerOn : kShowerOff);
    showerSpray->setVisible(true);
    playTap();
    loopSound.restart("p1_p2_p4_shower.mp3");
    mode = kShower;
    // A finger that drops at once would leave the hit box at the last tool's height, where the water misses the twins.
    touchHitBox->setY(touchPoint.y - kSprayReach);
}

void Babby_Bath::dragShampoo()
{
    // The probe is at the bottle's mouth and not at the finger, so foam rises where the shampoo
    // would come out.
    touchHitBox->setPosition(touchPoint + kNozzle);
    heldShampoo->setPosition(touchPoint);
    for (Baby* baby : twins()) {
        Foam& foam = baby->shampoo;
        // Comparing the count before and after the move gives the star only when the mark is
        // crossed. If 10 bubbles are up and one move raises two more, 12 passes 11, the star is
        // given and the counter is parked at 13.
        const int before = foam.count;
        for (Sprite* bubble : foam.bubbles) {
            if (!touchHitBox->meets(*bubble))
                continue;
            dismiss(*baby->hintHand);
            // Adds 1 for a newly raised bubble and 0 for one already up, so rubbing the same spot
            // brings no progress.
            foam.count += raiseBubble(*bubble);
            logDebug("%s %d", layoutOf(baby->twin).countLabel, foam.count);
        }
        // One move can raise several bubbles, and so carry the count past the mark.
        if (before < kShampooMark && foam.count >= kShampooMark) {
            foam.count = kShampooParked;
            reward(layoutOf(baby->twin).headStar);
            // Shows the bubbles the child has missed and completes those that are still fading in.
            setOpacities(foam.bubbles, 255);
        }
    }
}

void Babby_Bath::dragSoap()
{
    touchHitBox->setPosition(touchPoint);
    heldSoap->setPosition(touchPoint);
    // Fresh soap takes the water off this twin, so the next rinse has to build the drops up from 0
    // again.
    if (Baby* baby = babyUnderTool())
        setOpacities(baby->drops, 0);
    for (Baby* baby : twins()) {
        Foam& foam = baby->soap;
        const int before = foam.count;
        for (Sprite* bubble : foam.bubbles) {
            if (!touchHitBox->meets(*bubble))
                continue;
            dismiss(*baby->hintHand);
            // Called for each bubble met, but enjoy starts the animation only if the baby is not
            // already busy.
            enjoy(*baby, "Soap_apply");
            foam.count += raiseBubble(*bubble);
        }
        if (before < kSoapMark && foam.count >= kSoapMark) {
            foam.count = kSoapParked;
            reward(layoutOf(baby->twin).bodyStar);
            setOpacities(foam.bubbles, 255);
        }
    }
}

void Babby_Bath::dragTowel()
{
    touchHitBox->setPosition(touchPoint);
    heldTowel->setPosition(touchPoint);
    // The animation and the sound depend on the probe being over a body, whereas wipeDrops tests
    // the towel's own picture, so a drop can be dried beyond the body's area.
    if (Baby* baby = babyUnderTool()) {
        dismiss(*baby->hintHand);
        enjoy(*baby, "Towel_Apply");
        loopSound.start("towel.mp3");
    } else {
        loopSound.stop();
    }
    for (Baby* baby : twins())
        wipeDrops(*baby);
}

void Babby_Bath::wipeDrops(Baby& baby)
{
    for (Sprite* drop : baby.drops) {
        // Drops below kWet count as dry and are left alone. This also keeps the subtraction of 4
        // from going below zero: the lowest result is 21 - 4 = 17.
        if (!heldTowel->meets(*drop) || drop->opacity() < kWet)
            continue;
        drop->setOpacity(drop->opacity() - 4);
        if (drop->opacity() >= kDryingFrom && drop->opacity() <= kDryingTo)
            ++baby.towelCount;
    }
    if (baby.towelCount >= kTowelMark) {
        // Cleared so that the next wetting can earn its own star. The drops go to 0 with it, and
        // none can be wiped again until the shower wets them.
        baby.towelCount = 0;
        reward(layoutOf(baby.twin).bodyStar);
        setOpacities(baby.drops, 0);
    }
}

void Babby_Bath::dragShower()
{
    // Only the height is limited. Sideways, the head and its water follow the finger everywhere.
    if (touchPoint.y > kShowerLowest) {
        showerHead->setY(touchPoint.y);
        touchHitBox->setY(touchPoint.y - kSprayReach);
    }
    showerHead->setX(touchPoint.x);
    touchHitBox->setX(touchPoint.x);
    // The water works only while the finger moves, one step of opacity for each move over a baby.
    if (Baby* baby = babyUnderTool())
        rinse(*baby);
}

// Foam fades by 1 and drops appear by 1 with each call. From dry, the drops reach 231 after 231
// calls; then the remaining foam is cleared, the drops jump to 255 and the star is given.
void Babby_Bath::rinse(Baby& baby)
{
    enjoy(baby, "Towel_Apply");
    for (Foam* foam : {&baby.shampoo, &baby.soap})
        for (Sprite* bubble : foam->bubbles)
            bubble->setOpacity(std::max(bubble->opacity() - 1, 0));
    for (Sprite* drop : baby.drops)
        drop->setOpacity(std::min(drop->opacity() + 1, 255));

    // A baby who is wet through already earns no second star.
    if (const uint8_t wetness = baby.drops.front()->opacity(); wetness < kRinsed || wetness == 255)
        return;
    for (Foam* foam : {&baby.shampoo, &baby.soap}) {
        setOpacities(foam->bubbles, 0);
        // Takes the counters out of their parked state, so that shampoo and soap can earn their
        // stars again.
        foam->count = 0;
    }
    // At 255 the test above returns early, so further showering changes nothing until soap or
    // towel takes the water off.
    setOpacities(baby.drops, 255);
    reward(layoutOf(baby.twin).bodyStar);
}

// The animation lasts until the tool is released.
void Babby_Bath::enjoy(Baby& baby, const std::string& animation)
{
    // The drags call this on move after move; only the first call finds the baby free and starts
    // the animation, which would otherwise restart each time.
    if (std::exchange(baby.busy, true))
        return;
    baby.skeleton->play(baby.own(animation), Playback::Looping);
    if (baby.isGirl())
        showGirlEyeliner(baby.skeleton, false);
}

// Finds at most one twin, the boy being tested first, or null when the probe is over neither.
Babby_Bath::Baby* Babby_Bath::babyUnderTool()
{
    for (Baby* baby : twins())
        if (touchHitBox->box().intersects(layoutOf(baby->twin).body))
            return baby;
    return nullptr;
}

void Babby_Bath::reward(Vec2 at)
{
    addStarBurst(*this, at, 50);
    audio().play("Particle.mp3");
}

void Babby_Bath::releaseTool()
{
    loopSound.stop();
    for (Baby* baby : twins()) {
        dismiss(*baby->hintHand);
        // Only a twin who was reacting goes back to idle, so the other's idle animation is not
        // started over.
        if (baby->busy)
            idle(*baby);
    }
    // The mode is cleared while the tool is still flying home, so the child can already pick up
    // another one.
    const Tool tool = std::exchange(mode, kNoTool);
    if (tool == kShampoo) {
        heldShampoo->setRotation(0);
        flyHome(*heldShampoo, *shampooThumb, show());
    } else if (tool == kSoap) {
        flyHome(*heldSoap, *soapThumb, animate(0.1, {"Soap_Thumb1.png"}));
    } else if (tool == kTowel) {
        flyHome(*heldTowel, *towelThumb, show());
    } else {
        // Only the shower is left here, as onTouchEnded sends the magnifier to releaseMagnifier.
        // The head has no thumbnail to restore, so it simply flies back to its place.
        showerSpray->setVisible(false);
        showerHead->run(moveTo(returnFlightTime(showerHead->position(), {570, 1050}, kFlightPace), kShowerHome));
    }
}

}  // namespace game
