// The spa's tools: picking them up, what each does to the face, and putting them back.
#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/mother/Spa_View.h"

namespace game {

namespace {

// From the finger to the working end of the tool.
constexpr Vec2 kShowerReach{-130, 100}, kBrushReach{-60, 230}, kTweezerReach{-180, 0}, kPimpleToolReach{-85, -55},
    kSteamerReach{0, 130};

// A task is done a little before the last cell or drop, so that nobody has to hunt for it.
constexpr int kEnoughCells = 30, kEnoughDrops = 12;
// Compared with the distance between finger and eye spot. A pad 19.9 away snaps on, one exactly 20
// away does not.
constexpr float kPadSnapDistance = 20;

// Opacities.
constexpr uint8_t kClear = 0, kFull = 255, kSteamDone = 254;

// Tags.
constexpr int kPadded = 1, kPlucked = 1, kPopped = 5, kTaskDone = 5;

// Where a slice lies on each eye. A slice is laid, or lifted by the steam, when the hit box meets the square around
// it: a square that only began there reached up and to the right of the eye, and the lower half of a slice on it
// never answered.
constexpr Vec2 kLeftSlice{311.5, 700}, kRightSlice{466.5, 700};
// Side of the square, so the slice lies 15 from each edge.
constexpr float kSliceSpot = 30;

// Centres the square on the slice. For the left eye, (311.5, 700) gives x from 296.5 to 326.5 and
// y from 685 to 715.
constexpr Rect spotAround(Vec2 slice)
{
    return {slice.x - kSliceSpot / 2, slice.y - kSliceSpot / 2, kSliceSpot, kSliceSpot};
}

constexpr Rect kLeftSpot = spotAround(kLeftSlice), kRightSpot = spotAround(kRightSlice);

/// Returns the new opacity. It wraps around like the byte that it is.
uint8_t addOpacity(Sprite& sprite, int step)
{
    // The callers keep clear of the wrap themselves. They skip a sprite that has reached its end
    // value and jump to that value some steps early, as dragSoap does at 231.
    sprite.setOpacity(static_cast<uint8_t>(sprite.opacity() + step));
    return sprite.opacity();
}

// Takes any range of sprite pointers, so it serves the member collections as well as the list that
// layersToRinse builds.
void setOpacities(const auto& sprites, uint8_t opacity)
{
    for (Sprite* sprite : sprites)
        sprite->setOpacity(opacity);
}

ActionPtr regrow()
{
    // The wait is as long as the tool's trip home in putBack. The whole takes 0.2 s, and
    // finishTask waits just that long before it dims the thumb.
    return sequence(delay(0.1), scaleTo(0.1, 1));
}

ActionPtr refillSoapDish()
{
    // Takes 0.25 s in all, which is the longer delay that finishTask uses for the soap.
    return sequence(delay(0.15), animate(0.1, {"Soap_Thumb1.png"}));
}

}  // namespace

// Where thumbs overlap, the earlier one is picked.
std::array<Spa_View::Kit, 12> Spa_View::kits() const
{
    return {{
        {Tool::Soap, soapThumb, soapThumb, soapUse, Hint::RubFace},
        {Tool::Shower, showerThumb, showerThumb, showerUse, Hint::RubFace, 50},
        {Tool::Towel, towelThumb, towelThumb, towelUse, Hint::RubFace, 50},
        {Tool::Brush1, mask1Thumb, brush1Thumb, brush1Use, Hint::RubFace},
        {Tool::Brush2, mask2Thumb, brush2Thumb, brush2Use, Hint::RubFace},
        {Tool::RightPad, rightPadThumb, rightPadThumb, rightPadUse, Hint::RightEye},
        {Tool::LeftPad, leftPadThumb, leftPadThumb, leftPadUse, Hint::LeftEye},
        {Tool::Tweezer, tweezerThumb, tweezerThumb, tweezerUse, Hint::Pluck},
        {Tool::PimpleTool, pimpleThumb, pimpleThumb, pimpleUse, Hint::None},
        {Tool::Cucumber1, cucumber1Thumb, cucumber1Thumb, cucumber1Use, Hint::None},
        {Tool::Cucumber2, cucumber2Thumb, cucumber2Thumb, cucumber2Use, Hint::None},
        {Tool::Steamer, steamerThumb, steamerThumb, steamerUse, Hint::RubFace},
    }};
}

// Needs a tool in hand: no kit carries Tool::None, so the search would find nothing to
// dereference. Code that clears heldTool must fetch the kit first.
Spa_View::Kit Spa_View::heldKit() const
{
    const auto all = kits();
    return *std::ranges::find(all, heldTool, &Kit::tool);
}

// A touch that picks nothing is still accepted: its lift lets go of what a cancelled touch left held.
bool Spa_View::onTouchBegan(const Touch& touch)
{
    // The thumbs are tested in the panel's own coordinates, not in those of the window.
    panelPoint = panelLayer->toLocal(touch.point);
    // The loop needs no break. pickUp sets heldTool, and that fails the first test for the kits
    // that follow.
    for (const Kit& kit : kits())
        if (heldTool == Tool::None && isReady(*kit.thumb) && kit.thumb->box().contains(panelPoint))
            pickUp(kit);
    return true;
}

// A drag can end the hold by itself, when a task is done or a pad or slice is laid. heldTool is
// then None, and further moves of the same finger do nothing.
void Spa_View::onTouchMoved(const Touch&)
{
    switch (heldTool) {
    case Tool::None: break;
    case Tool::Soap: dragSoap(); break;
    case Tool::Shower: dragShower(); break;
    case Tool::Towel: dragTowel(); break;
    case Tool::Brush1: dragBrush(*mask1Overlay); break;
    case Tool::Brush2: dragBrush(*mask2Overlay); break;
    case Tool::RightPad: dragPad(*rightEyeSpot, {460.5, 668}, *leftEyeSpot); break;
    case Tool::LeftPad: dragPad(*leftEyeSpot, {310.5, 668}, *rightEyeSpot); break;
    case Tool::Tweezer: dragTweezer(); break;
    case Tool::PimpleTool: dragPimpleTool(); break;
    // Each slice passes its own slot first, to be written, and then the other's, to see which eye
    // is taken.
    case Tool::Cucumber1: dragCucumber(cucumber1Slot, cucumber2Slot); break;
    case Tool::Cucumber2: dragCucumber(cucumber2Slot, cucumber1Slot); break;
    case Tool::Steamer: dragSteamer(); break;
    }
}

void Spa_View::onTouchEnded(const Touch&)
{
    // A tool that finished its task or was laid on the face has left the hand already, and heldKit
    // would have nothing to find.
    if (heldTool != Tool::None)
        putBack();
    logDebug("Drops[%d]->setPosition(Vec2(%0.2f,%0.2f));", 1, hintHand->x(), hintHand->y());
}

void Spa_View::pickUp(const Kit& kit)
{
    // Set before prepareTool runs, since that chooses by heldTool.
    heldTool = kit.tool;
    shutEyes();
    playTap();
    Hint_set(kit.hint);
    // The tool may still be on its way home from putBack, whose last action would shrink it to 0
    // in the player's hand.
    kit.inHand->stopActions();
    kit.inHand->setPosition(touchPoint);
    kit.inHand->setZ(kit.z);
    kit.inHand->setScale(1);
    kit.taken->stopActions();  // A brush can be taken again while it is still growing back into its bowl.
    // The soap dish stays in sight with another picture. Other tools leave an empty place until
    // regrow brings them back.
    if (kit.tool == Tool::Soap)
        soapThumb->setPicture("soap_thumb_2.png");
    else
        kit.taken->setScale(0);
    prepareTool();
}

// A tool that sets no size for the hit box keeps that of the tool before it.
void Spa_View::prepareTool()
{
    // Two cases fall through on purpose: the shower adds its sound to the towel's double hit box,
    // and the pimple tool adds the rings to the tweezer's half-size one.
    switch (heldTool) {
    case Tool::Soap:
    case Tool::Brush1:
    case Tool::Brush2: showProgress(); break;
    case Tool::Shower: loopSoundId.start("p1_p2_p4_shower.mp3"); [[fallthrough]];
    case Tool::Towel: touchHitBox->setScale(2); break;
    case Tool::PimpleTool: showPimpleRings(true); [[fallthrough]];
    case Tool::Tweezer: touchHitBox->setScale(0.5); break;
    default: break;
    }
}

// Puts the tool under the finger and the hit box at its working end. With the shower, a touch at
// (400, 500) puts the hit box at (270, 600). A tool must be held.
void Spa_View::follow(Vec2 hitBoxOffset)
{
    heldKit().inHand->setPosition(touchPoint);
    touchHitBox->setPosition(touchPoint + hitBoxOffset);
}

void Spa_View::putBack()
{
    // Copied before heldTool is cleared, because heldKit looks the kit up by it. doneCount is left
    // alone, so a task broken off halfway goes on from there.
    const Kit kit = heldKit();
    heldTool = Tool::None;
    hideHint();
    showPimpleRings(false);
    loopSoundId.stop();
    // Parked off the screen, so that it rests on no part of the face between tools.
    touchHitBox->setPosition({-200, -200});
    kit.inHand->stopActions();
    kit.inHand->run(moveTo(0.1, kit.taken->position()), scaleTo(0.1, 0));
    kit.taken->stopActions();
    kit.taken->run(kit.tool == Tool::Soap ? refillSoapDish() : regrow());
    EyeBlink();
}

void Spa_View::showPimpleRings(bool shown)
{
    // Popped pimples keep their rings hidden when the tool is taken up again.
    for (int k = 1; k <= pimples.size(); ++k)
        pimpleRings[k]->setVisible(shown && pimples[k]->tag() != kPopped);
}

// The tool goes home by itself, and is dimmed once it is there.
void Spa_View::finishTask(Vec2 starsAt)
{
    // Fetched before putBack empties the hand. Resetting doneCount matters too, as the next task
    // counts its own cells, drops or pimples with it.
    const Kit kit = heldKit();
    doneCount = 0;
    reward(starsAt);
    putBack();
    // These differ for the brushes, where the bowl and the brush in it are separate sprites. The
    // delay lets regrow or refillSoapDish end first: 0.1 + 0.1 s, or 0.15 + 0.1 s for the soap.
    for (Sprite* part : {kit.thumb, kit.taken})
        part->run(delay(kit.tool == Tool::Soap ? 0.25 : 0.2), dim());
}

void Spa_View::reward(Vec2 starsAt)
{
    playSparkle();
    addRunningStars(*this, starsAt);
}

void Spa_View::soundOnFace(const std::string& file)
{
    // The mask1Dirt sprite stands for the area of the face here, whatever step is being played.
    if (touchHitBox->meets(*mask1Dirt)) {
        hideHint();
        loopSoundId.start(file);
    } else {
        loopSoundId.stop();
    }
}

void Spa_View::dragSoap()
{
    follow();
    soundOnFace("soap_mask.mp3");
    for (Sprite* cell : bubbleCells) {
        // addOpacity comes last because it changes the cell, and must do so only for one that is
        // touched and not yet full. From 0, a cell takes 47 moves to reach 235, then jumps to 255
        // and is counted once.
        if (touchHitBox->meets(*cell) && cell->opacity() != kFull && addOpacity(*cell, 5) >= 231) {
            cell->setOpacity(kFull);
            advanceProgress();
            ++doneCount;
        }
    }
    if (doneCount < kEnoughCells)
        return;
    // Fills in the cells that were missed, since 30 are enough.
    setOpacities(bubbleCells, kFull);
    completeProgress();
    finishTask();
    showerThumb->run(brighten());
}

void Spa_View::dragShower()
{
    follow(kShowerReach);
    for (Sprite* cell : bubbleCells) {
        if (!touchHitBox->meets(*cell) || cell->opacity() == kClear)
            continue;
        hideHint();
        // From 255, a cell is down to 55 after 40 moves and counts as rinsed.
        if (addOpacity(*cell, -5) <= 59)
            rinse(*cell);
    }
    // The same pass wets the face. A drop climbs from 0 to 230 in 23 moves and is then made full;
    // drops do not add to doneCount here.
    for (Sprite* drop : waterDrops)
        if (touchHitBox->meets(*drop) && drop->opacity() != kFull && addOpacity(*drop, 10) >= 221)
            drop->setOpacity(kFull);
    if (doneCount >= kEnoughCells)
        finishRinsing();
}

void Spa_View::rinse(Sprite& cell)
{
    // The dirt fades a little with each rinsed cell. In step 1, 30 cells take off 240 of 255.
    // Later layers lose 16 a time while the front one has 16 left, so it goes from 255 to 15 in 15
    // cells and stays there until finishRinsing.
    const std::vector<Sprite*> layers = layersToRinse();
    if (stepNo == 1)
        addOpacity(*soapDirt, -8);
    else if (layers.front()->opacity() >= 16)
        for (Sprite* layer : layers)
            addOpacity(*layer, -16);
    ++doneCount;
    cell.setOpacity(kClear);
    cell.setVisible(false);
}

// The topmost first.
std::vector<Sprite*> Spa_View::layersToRinse() const
{
    switch (stepNo) {
    case 1: return {soapDirt};
    case 2: return {mask1Overlay, mask1Dirt};
    default: return {mask2Overlay, mask2Dirt};
    }
}

void Spa_View::finishRinsing()
{
    // Clears what the fading left over, and the cells that were not rinsed. The drops are all made
    // full, as the towel wipes them from there.
    setOpacities(layersToRinse(), kClear);
    setOpacities(bubbleCells, kClear);
    setOpacities(waterDrops, kFull);
    finishTask();
    towelThumb->run(brighten());
}

void Spa_View::dragTowel()
{
    follow();
    soundOnFace("p1_bubble on face.mp3");
    for (Sprite* drop : waterDrops) {
        // Tested against the towel itself, not the hit box. A full drop needs 36 moves to fall to
        // 75, and is then wiped away and counted.
        if (towelUse->meets(*drop) && drop->opacity() != kClear && addOpacity(*drop, -5) <= 79) {
            drop->setOpacity(kClear);
            ++doneCount;
        }
    }
    if (doneCount < kEnoughDrops)
        return;
    setOpacities(waterDrops, kClear);
    finishTask();
    if (stepNo == kLastStep)
        settingPanel->OpenSettingPanel();
    endStep();
}

void Spa_View::dragBrush(Sprite& overlay)
{
    follow(kBrushReach);
    soundOnFace("applying_mask.mp3");
    for (Sprite* cell : bubbleCells) {
        // Slower than the soap: at 3 a move, a cell takes 77 moves from 0 to 231.
        if (touchHitBox->meets(*cell) && cell->opacity() != kFull && addOpacity(*cell, 3) >= 230) {
            cell->setOpacity(kFull);
            advanceProgress();
            // The mask thickens by 7 for each finished cell, about 210 over 30 cells. The end of
            // the task sets it to full.
            addOpacity(overlay, 7);
            // The count is raised inside this argument, so the line cannot be dropped as mere
            // logging: the task would never end.
            logDebug("Count = %d", ++doneCount);
        }
    }
    if (doneCount < kEnoughCells)
        return;
    overlay.setOpacity(kFull);
    completeProgress();
    finishTask();
    showerThumb->run(brighten());
}

void Spa_View::dragPad(Sprite& spot, Vec2 restPoint, const Sprite& otherSpot)
{
    Sprite* pad = heldKit().inHand;
    pad->setPosition(touchPoint);
    if (distance(touchPoint, spot.position()) >= kPadSnapDistance)
        return;
    // Emptying the hand here keeps the lift from calling putBack, which would send the pad home
    // instead of leaving it on the eye.
    heldTool = Tool::None;
    playTap();
    hideHint();
    spot.setTag(kPadded);
    // The spot vanishes at 0.8 s, while the pad still covers it; the pad starts to slide off at
    // 0.9 s.
    spot.run(delay(0.8), fadeTo(0, kClear));
    pad->setPosition(restPoint);
    pad->setZ(0);
    pad->run(delay(0.9), moveTo(0.4, {restPoint.x, -150}));
    if (otherSpot.tag() == kPadded)
        finishPads();
}

// Does by hand what finishTask does for other tools. The pad has left the hand already, so heldKit
// could not be used.
void Spa_View::finishPads()
{
    EyeBlink();
    padPlate->run(dim());
    padPlateFront->run(dim());
    padPlate->setTag(kTaskDone);
    reward(soapDirt->position());
    tweezerThumb->run(brighten());
}

void Spa_View::dragTweezer()
{
    // While the plucking animation plays, the tweezer neither follows the finger nor plucks.
    if (tweezerUse->isBusy())
        return;
    follow(kTweezerReach);
    for (Sprite* hair : eyebrowHairs) {
        if (!touchHitBox->meets(*hair) || hair->tag() == kPlucked)
            continue;
        hideHint();
        // Tagged at once, so that a hair still falling through the hit box is not counted twice.
        hair->setTag(kPlucked);
        hair->run(moveTo(0.4, {hair->x(), -100}));
        audio().play("plucker.mp3");
        tweezerUse->run(animate(0.1, {"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}));
        ++pluckCount;
    }
    // Unlike cells and drops, every hair must go. They have a counter of their own, pluckCount.
    if (pluckCount < eyebrowHairs.size())
        return;
    pluckCount = 0;
    tweezerThumb->setTag(kTaskDone);
    finishTask();
    pimpleThumb->run(brighten());
    testStep4();
}

void Spa_View::dragPimpleTool()
{
    follow(kPimpleToolReach);
    for (int k = 1; k <= pimples.size(); ++k) {
        if (!touchHitBox->meets(*pimples[k]) || pimples[k]->tag() == kPopped)
            continue;
        playTap();
        pimpleRings[k]->setVisible(false);
        // The tag, not the size, marks it as popped, so it cannot count again during the 0.2 s in
        // which it shrinks.
        pimples[k]->setTag(kPopped);
        pimples[k]->run(scaleTo(0.2, 0));
        ++doneCount;
    }
    if (doneCount < pimples.size())
        return;
    pimpleThumb->setTag(kTaskDone);
    finishTask();
    testStep4();
}

void Spa_View::testStep4()
{
    // The tweezer and the pimple tool both call this when done, so whichever comes last ends the
    // step.
    if (padPlate->tag() == kTaskDone && tweezerThumb->tag() == kTaskDone && pimpleThumb->tag() == kTaskDone)
        endStep();
}

void Spa_View::dragCucumber(Eye& slot, Eye otherSlot)
{
    follow();
    // An eye that holds the other slice is passed over. If the hit box meets both squares, the
    // left eye is tried first. The slot is written before layCucumber, which checks both.
    if (touchHitBox->box().intersects(kLeftSpot) && otherSlot != Eye::Left) {
        slot = Eye::Left;
        layCucumber(kLeftSlice, {316.5, 700});
    } else if (touchHitBox->box().intersects(kRightSpot) && otherSlot != Eye::Right) {
        slot = Eye::Right;
        layCucumber(kRightSlice, {461.5, 700});
    }
}

void Spa_View::layCucumber(Vec2 restPoint, Vec2 starsAt)
{
    Sprite* slice = heldKit().inHand;
    // The slice stays where it is laid: with the hand empty, the lift does not call putBack.
    heldTool = Tool::None;
    slice->setZ(15);
    slice->setPosition(restPoint);
    audio().play("cucumber.mp3");
    reward(starsAt);
    if (cucumber1Slot != Eye::None && cucumber2Slot != Eye::None) {
        steamerThumb->run(brighten());
        cucumberPlate->run(dim());
    }
}

void Spa_View::dragSteamer()
{
    follow(kSteamerReach);
    steamFace();
    // Steam over either eye drops the slices from both.
    if (touchHitBox->box().intersects(kLeftSpot) || touchHitBox->box().intersects(kRightSpot)) {
        dropCucumberFrom(Eye::Left);
        dropCucumberFrom(Eye::Right);
    }
    if (hasCucumberOn() || waterDrops[1]->opacity() != kFull)
        return;
    // One below full, so that the test above cannot pass again, yet high enough that steamFace
    // adds no more.
    waterDrops[1]->setOpacity(kSteamDone);
    finishTask({365, 615});
    towelThumb->run(brighten());
}

void Spa_View::steamFace()
{
    // The first drop speaks for all, as steam raises them together. Once they are full this stops
    // further steps, which would wrap them round to 0.
    if (!touchHitBox->meets(*mask1Overlay) || waterDrops[1]->opacity() > 244) {
        loopSoundId.stop();
        return;
    }
    hideHint();
    loopSoundId.start("p3_steam face.mp3");
    for (Sprite* drop : waterDrops)
        addOpacity(*drop, 1);
    // At one step a move, the drops go from 0 to 240 and then jump to 255.
    if (waterDrops[1]->opacity() > 239)
        setOpacities(waterDrops, kFull);
}

// The left slice falls straight down, the right one towards its plate.
void Spa_View::dropCucumberFrom(Eye eye)
{
    // Nothing lies on this eye, so there is nothing to drop. Repeated calls while the steamer
    // stays there end here, since the slot is emptied below.
    if (cucumber1Slot != eye && cucumber2Slot != eye)
        return;
    const bool first = cucumber1Slot == eye;
    Sprite* slice = first ? cucumber1Use : cucumber2Use;
    const Sprite* thumb = first ? cucumber1Thumb : cucumber2Thumb;
    (first ? cucumber1Slot : cucumber2Slot) = Eye::None;
    slice->run(moveTo(0.7, {eye == Eye::Left ? slice->x() : thumb->x(), -200}), delay(0.3), scaleTo(0, 0));
    audio().play("cucumber.mp3");
}

}  // namespace game
