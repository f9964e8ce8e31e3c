/*
 * Builds the spa scene and moves it from step to step; the rules for using the tools are kept
 * elsewhere. `init` creates every sprite once, and from then on `stepNo` selects which thumbnails
 * stand in the panel. At the end of a step, `endStep` leads through two timers to `Scroll`, which
 * sends the old thumbnails out, and to `Next_Tap`, which brings the new ones in. A thumbnail's
 * opacity doubles as its state, so lighting and dimming it also decide whether it can be taken.
 * The blink, the hint hand and the progress bar are helpers that can be started and stopped at any
 * point in a step.
 */
#include "Classes/mother/Spa_View.h"

#include "Classes/common/Feedback.h"

namespace game {

namespace {

// clang-format off
constexpr Numbered<Vec2, 9> kPimples{{{
    {387, 778}, {477, 638}, {286, 622}, {343, 548}, {455, 570}, {386, 657}, {458, 779}, {310, 776}, {391, 698}}}};
// One loop in `addBlemishes` walks this table and `kPimples` together, so the two need the same
// length.
constexpr Numbered<Vec2, 9> kEyebrowHairs{{{
    {345, 755}, {329, 764}, {309, 761}, {292, 759}, {424, 754}, {442, 758}, {464, 760}, {478, 762}, {496, 756}}}};
constexpr Numbered<Vec2, 15> kWaterDrops{{{
    {371, 787}, {488, 647}, {280, 648}, {307, 625}, {391, 733}, {323, 572}, {459, 602}, {391, 533}, {436, 654},
    {341, 648}, {385, 674}, {443, 819}, {324, 816}, {279, 611}, {448, 632}}}};
constexpr Numbered<Vec2, 35> kBubbleCells{{{
    {337, 804}, {382, 761}, {356, 774}, {388, 793}, {370, 809}, {421, 805}, {299, 784}, {273, 655}, {341, 633},
    {302, 611}, {275, 606}, {300, 569}, {333, 551}, {372, 523}, {312, 635}, {412, 527}, {452, 556}, {475, 599},
    {423, 644}, {443, 610}, {471, 632}, {506, 653}, {467, 577}, {382, 625}, {384, 660}, {378, 704}, {380, 730},
    {424, 765}, {452, 799}, {481, 769}, {497, 623}, {257, 633}, {432, 539}, {398, 523}, {342, 531}}}};
// clang-format on

constexpr Vec2 kOutOfSight{385.57, -520};
// Thumbnails wait at the first x and leave towards the second, so each step appears to push the
// previous one out to the right.
constexpr float kLeftOfPanel = -200, kRightOfPanel = 1200;
// `isReady` compares with `kLit` exactly: a thumbnail at 254 would count as dimmed.
constexpr uint8_t kLit = 255, kDimmed = 200;
// Thirty cells make 99.9 percent, so the bar never lands on 100 by adding alone;
// `completeProgress` sets the full value.
constexpr double kPercentPerCell = 3.33;

}  // namespace

Ref<Scene> Spa_View::createScene()
{
    return makeScene<Spa_View>("Spa_View");
}

// The order matters. `Next_Tap` walks the panel's children and `EyeBlink` runs actions on the eye
// sprites, so both come after the building. Touches are listened to last, when all the sprites
// they may reach exist.
bool Spa_View::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "spa_view_bg.png");
    touchHitBox = add(sprite("brush.png"), {.at = {-100, -100}, .z = -1, .visible = false});
    addMother();
    addBlemishes();
    addWaterAndFoam();
    addPanel();
    addProgressBar();
    addTools();
    hintHand = add(hintHandSprite(), {.at = {331.5, 552.5}, .z = 20, .visible = false});
    Next_Tap();
    EyeBlink();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Spa_View::addMother()
{
    eyeBackSprite = add(sprite("Makeup_Char_Eye_Back.png"), {.at = {386, 700}});
    eyeBallSprite = add(sprite("Makeup_Eye_Ball_1.png"), {.at = {386, 700}});
    bodySprite = add(sprite("Spa_body.png"), {.at = {382, 283}});
    leftEyeSpot = add(sprite("eye_mask_dirt_left.png"), {.at = {316, 671}});
    rightEyeSpot = add(sprite("eye_mask_dirt_right.png"), {.at = {454, 674}});
    eyelashSprite = add(sprite("Spa_eyelash.png"), {.at = {386, 705}});
    // The raised depth keeps the closed lids above the spots, masks and foam, which are added
    // later at the default depth.
    closedEyeSprite = add(sprite("Spa_Eyeclose.png"), {.at = {384.5, 698}, .z = 5});
    hairSprite = add(sprite("Spa_hair.png"), {.at = {387, 797}});
}

void Spa_View::addBlemishes()
{
    for (int k = 1; k <= pimples.size(); ++k) {
        pimples[k] = add(sprite(numbered("Spa_pimpal%d.png", chance().coinFlip() ? 2 : 1)), {.at = kPimples[k]});
        eyebrowHairs[k] = add(sprite(numbered("eyebrow_hair_%d.png", k)), {.at = kEyebrowHairs[k]});
    }
    mask1Dirt = add(sprite("mask_1_dirt.png"), {.at = {387, 662}});
    mask2Dirt = add(sprite("mask_2_dirt.png"), {.at = {387, 662}});
    soapDirt = add(sprite("soap_dirt.png"), {.at = {387, 662}});
    mask1Overlay = add(sprite("Spa_Char_Mask1.png"), {.at = {384, 656}, .opacity = 0});
    mask2Overlay = add(sprite("Spa_Char_Mask2.png"), {.at = {384, 656}, .opacity = 0});
    for (int k = 1; k <= pimples.size(); ++k)
        pimpleRings[k] = addRingMarker(*this, kPimples[k], 0.4);
}

void Spa_View::addWaterAndFoam()
{
    for (int k = 1; k <= waterDrops.size(); ++k) {
        waterDrops[k] = add(sprite("water_drop.png"), {.at = kWaterDrops[k], .anchor = {0.5, 1}, .opacity = 0});
        // The integer division comes first, so the start delays fall on steps of 0.2 seconds: a
        // draw of 7 gives 3, hence 0.6. The drops therefore don't all fall in unison.
        drip(*waterDrops[k], chance().below(20) / 2 * 0.2);
    }
    for (int k = 1; k <= bubbleCells.size(); ++k)
        bubbleCells[k] = add(sprite("soap_bubble.png"), {.at = kBubbleCells[k], .opacity = 0});
}

// Each step gives its thumbs their x: see `thumbsOfStep`.
void Spa_View::addPanel()
{
    // Thumbnail positions are relative to this layer, which sits 45 lower than the scene: a
    // thumbnail at y 200 appears at 155.
    panelLayer = add(layer(), {.at = {0, -45}, .z = 10});
    panelBack = panelLayer->add(sprite("spa_panel.png"), {.at = {384, 155}});
    const auto thumb = [this](const char* picture, float y, int z = 0) {
        return panelLayer->add(sprite(picture), {.at = {kLeftOfPanel, y}, .z = z});
    };
    soapThumb = thumb("Soap_Thumb1.png", 200);
    showerThumb = thumb("Shower_Thumb.png", 201);
    towelThumb = thumb("Baby_towel_thumb.png", 197);
    mask1Thumb = thumb("Spa_Panel_Mask1.png", 196);
    brush1Thumb = thumb("Spa_Panel_Brush1.png", 197);
    mask2Thumb = thumb("Spa_Panel_Mask2.png", 196);
    brush2Thumb = thumb("Spa_Panel_Brush2.png", 197);
    // The two pads are added between the plate and its front, so that they seem to lie in it. Keep
    // these four lines in this order.
    padPlate = thumb("Spa_Plate_EyeDut.png", 213);
    rightPadThumb = thumb("eye_mask_thumb_1.png", 224);
    leftPadThumb = thumb("eye_mask_thumb_2.png", 231);
    padPlateFront = thumb("Spa_Plate_EyeDut_front.png", 213);
    tweezerThumb = thumb("Spa_Twizzer_Thumb.png", 184);
    pimpleThumb = thumb("Pimpl_Thumb.png", 183);
    pimpleThumb->setRotation(10);
    cucumberPlate = thumb("Spa_Panel_Plate.png", 204);
    cucumber1Thumb = thumb("Spa_Panel_cucumber.png", 249, 1);
    cucumber2Thumb = thumb("Spa_Panel_cucumber.png", 249, 2);
    steamerThumb = thumb("Spa_SteamerThumb.png", 237);
}

void Spa_View::addProgressBar()
{
    const Setup hidden{.at = {windowCentre().x, 950}, .visible = false};
    progressBack = add(sprite("Spa_progressbar_back.png"), hidden);
    progressBar = add(progressPicture("Spa_progressbar_front.png", Fill::Rightwards), hidden);
}

void Spa_View::addTools()
{
    // The anchor is the point of the picture that is put on the tool's position, so a tool with an
    // off-centre anchor reaches away from that point instead of covering it.
    const auto tool = [this](const char* picture, Vec2 anchor = {0.5, 0.5}) {
        return add(sprite(picture), {.at = kOutOfSight, .anchor = anchor});
    };
    soapUse = tool("SoapUse.png");
    showerUse = tool("ShowerUse.png", {0.15, 0.9});
    showerSpray = showerUse->add(particles("shower2.plist", Drift::WithParent), {.at = {28, showerUse->height() - 60}});
    towelUse = tool("Baby_towel_use.png");
    brush1Use = tool("Spa_UseBrush1.png", {0.9, 0.1});
    brush2Use = tool("Spa_UseBrush2.png", {0.9, 0.1});
    rightPadUse = tool("Spa_Right_eyeUse.png");
    tweezerUse = tool("Spa_Twizzer_use2.png", {0.9, 0.9});
    pimpleUse = tool("Pimple_Use.png", {0.65, 0.45});
    leftPadUse = tool("Spa_Left_eyeUse.png");
    cucumber1Use = tool("Spa_use_cucumber.png");
    cucumber2Use = tool("Spa_use_cucumber.png");
    // Unlike the other tools, the steamer isn't parked below the screen: it stands at its place
    // over the face, shrunk to nothing.
    steamerUse = add(sprite("Spa_SteamerUse.png"), {.at = {385.57, 520}, .anchor = {0.5, 0.3}, .scale = 0});
    steamerUse->add(particles("steam.plist", Drift::WithParent),
                    {.at = {steamerUse->width() / 2, steamerUse->height() - 60}});
}

// Gives the current step's thumbnails with their resting x. Those marked true are lit on arrival;
// the rest come in grey and can't be taken until something brightens them. The shower and towel
// sprites are shared by several steps, which is why `Next_Tap` must reset them each time.
std::vector<Spa_View::PanelPlace> Spa_View::thumbsOfStep() const
{
    const PanelPlace shower{showerThumb, 384}, towel{towelThumb, 643};
    // clang-format off
    switch (stepNo) {
    case 1: return {{soapThumb, 133, true}, shower, towel};
    case 2: return {{mask1Thumb, 125, true}, {brush1Thumb, 124, true}, shower, towel};
    case 3: return {{mask2Thumb, 125, true}, {brush2Thumb, 124, true}, shower, towel};
    case 4: return {{padPlate, 139, true}, {padPlateFront, 139, true}, {rightPadThumb, 167, true},
                    {leftPadThumb, 131, true}, {tweezerThumb, 373}, {pimpleThumb, 641}};
    default: return {{cucumberPlate, 132, true}, {cucumber1Thumb, 165, true}, {cucumber2Thumb, 181, true},
                     {steamerThumb, 418}, towel};
    }
    // clang-format on
}

// Parks and dims every thumbnail, not just those of the last step, then slides in the ones
// `stepNo` asks for. Without the reset, a towel lit in one step would arrive already usable in the
// next.
void Spa_View::Next_Tap()
{
    for (const Ref<Node>& thumb : panelLayer->children()) {
        if (thumb.get() == panelBack)
            continue;
        thumb->stopActions();  // The last step's slide ends in this very frame.
        thumb->setX(kLeftOfPanel);
        thumb->setTint(kGrey);
        thumb->setOpacity(kDimmed);
    }
    if (stepNo == 1)
        logDebug("next1");
    // Only visibility changes here. The cells' opacities stay free to record progress while
    // nothing is drawn.
    if (stepNo == 2)
        for (Sprite* cell : bubbleCells)
            cell->setVisible(false);
    // Lighting follows the slide, so a thumbnail isn't ready while it is still moving. `delay(0)`
    // merely fills the place of the action for those that stay grey.
    for (const auto& [thumb, x, litFirst] : thumbsOfStep())
        thumb->run(moveTo(0.2, {x, thumb->y()}), litFirst ? brighten() : delay(0));
}

// The old thumbnails must be sent off before `stepNo` goes up, since `thumbsOfStep` reads it.
// Their 0.1 wait and 0.2 slide add up to the 0.3 seconds after which `Next_Tap` runs; a longer
// slide would be cut short there. In the last step nothing moves.
void Spa_View::Scroll()
{
    if (stepNo == kLastStep)
        return;
    for (const PanelPlace& place : thumbsOfStep())
        place.thumb->run(delay(0.1), moveTo(0.2, {kRightOfPanel, place.thumb->y()}));
    ++stepNo;
    schedule("Next_Tap", 0.3, [this] { Next_Tap(); });
}

void Spa_View::endStep()
{
    schedule("Scroll", 0.2, [this] { Scroll(); });
}

// The fade takes no time and comes after the tint, so the opacity jumps straight to the value that
// `isReady` looks for, with no steps between.
ActionPtr Spa_View::brighten()
{
    return sequence(tint(kWhite), fadeTo(0, kLit));
}

ActionPtr Spa_View::dim()
{
    return sequence(tint(kGrey), fadeTo(0, kDimmed));
}

bool Spa_View::isReady(const Sprite& thumb)
{
    return thumb.opacity() == kLit && !thumb.isBusy();
}

// Both loops last 2.2 seconds and start together, so the lashes are hidden exactly while the lids
// show. Stopping the old loops first lets this be called again without two blinks running against
// each other. While a cucumber slice is on, the eyes stay as they are.
void Spa_View::EyeBlink()
{
    if (hasCucumberOn())
        return;
    closedEyeSprite->stopActions();
    eyelashSprite->stopActions();
    closedEyeSprite->run(forever(show(), delay(0.2), hide(), delay(2)));
    eyelashSprite->run(forever(hide(), delay(0.2), show(), delay(2)));
}

void Spa_View::shutEyes()
{
    // The blink has to stop first, or its next `hide` would open the eyes again.
    closedEyeSprite->stopActions();
    closedEyeSprite->setVisible(true);
    dismiss(*eyelashSprite);
}

void Spa_View::Hint_set(Hint type)
{
    switch (type) {
    // Leaves a running hint alone; taking it away is the work of `hideHint`.
    case Hint::None: break;
    case Hint::RubFace:
        hintHand->run(forever(place({331.5, 572.5}), show(), moveTo(0.6, {415, 760}), moveTo(0.7, {415, 495}),
                              moveTo(0.7, {515, 722.5}), moveTo(0.55, {509.5, 561}), hide()));
        break;
    case Hint::LeftEye: pointAt(*leftEyeSpot, -10); break;
    case Hint::RightEye: pointAt(*rightEyeSpot, +10); break;
    case Hint::Pluck: showPlucking(); break;
    }
}

void Spa_View::pointAt(const Sprite& eyeSpot, float shift)
{
    // Puts the hand's upper left corner, not its middle, at the spot, moved sideways by `shift`.
    // For the left eye at x 316, a hand 100 wide would be centred at 316 + 50 - 10 = 356.
    hintHand->setPosition(eyeSpot.position() + Vec2{hintHand->width() / 2 + shift, -hintHand->height() / 2});
    hintHand->setVisible(true);
    hintHand->run(forever(pulse({1, 0.9})));
}

void Spa_View::showPlucking()
{
    // The turn is undone while the hand is hidden; otherwise each pluck would begin 45 degrees
    // further round.
    const auto pluck = [](Vec2 pull) {
        return sequence(show(), together(moveBy(0.8, pull), rotateBy(0.8, 45)), hide(), rotateTo(0, 0));
    };
    hintHand->setPosition({337, 715});
    hintHand->setVisible(true);
    // `pluck` moves relative to where the hand is, so each one needs a `place` before it to keep
    // the hand from wandering off over the rounds.
    hintHand->run(
        forever(pluck({15, -30}), delay(0.1), place({464, 694}), pluck({19, 6}), place({332, 715}), delay(0.2)));
}

// A hint can be cut off in mid-turn or mid-pulse, and the next one must not start askew.
void Spa_View::hideHint()
{
    dismiss(*hintHand);
    hintHand->setRotation(0);
    hintHand->setScale(1);
}

// A task that was begun keeps its progress.
void Spa_View::showProgress()
{
    if (progressBack->isVisible())
        return;
    progressBar->setPercent(0);
    progressBack->setVisible(true);
    progressBar->setVisible(true);
}

void Spa_View::advanceProgress()
{
    progressBar->setPercent(static_cast<float>(progressBar->percent() + kPercentPerCell));
}

// The full bar stays in view for 0.2 seconds, then hides, which lets the next `showProgress` start
// from 0.
void Spa_View::completeProgress()
{
    progressBar->setPercent(100);
    progressBack->run(delay(0.2), hide());
    progressBar->run(delay(0.2), hide());
}

void Spa_View::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

}  // namespace game
