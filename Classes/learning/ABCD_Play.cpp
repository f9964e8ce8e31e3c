/*
 * Builds the board and its popup once, then plays each round through actions on the nodes and a
 * few scheduled calls. A lifted finger goes to the board or to the options, as the state of
 * dimOverlay decides. A tapped tile sets currentLetter, from which Set_Options deals the pictures
 * half a second later; a right answer reads it again and then clears it. The delays of separate
 * actions are matched to one another, so a change to one of them affects the rest.
 */
#include "Classes/learning/ABCD_Play.h"

#include <span>

#include "Classes/common/Feedback.h"
#include "Classes/common/SoundAction.h"

namespace game {

namespace {

// The board: five rows of tiles, A-F, G-K, L-Q, R-V and W-Z, each row starting at its own x.
constexpr std::array kRowLengths{6, 5, 6, 5, 4};
constexpr std::array<float, 5> kRowStarts{71.51, 133, 71.55, 133, 195.81};
constexpr Vec2 kFirstTile{71.51, 838.96};
constexpr float kTileGap = 1.61, kRowOverlap = 3;
constexpr float kMatchedScale = 0.6, kPulsedScale = 0.45;

// The answers: three rows of two.
constexpr Vec2 kFirstOption{250, 690};
constexpr float kOptionGapX = 30, kOptionGapY = 20;
constexpr float kAskedLetterX = 365, kAskedLetterScale = 0.4;

constexpr uint8_t kIntroDim = 150, kPopupDim = 200;
// The mark of the right option: 254 looks the same as 255, but answer() tells them apart. Anything
// else that set an option's opacity would lose the mark.
constexpr uint8_t kRightAnswer = 254, kOtherAnswer = 255;
constexpr Vec2 kBackButtonAt{46.55, 974.24};

}  // namespace

Ref<Scene> ABCD_Play::createScene()
{
    return makeScene<ABCD_Play>("ABCD_Play");
}

bool ABCD_Play::init()
{
    bgSprite = addBackground(*this, "alphabet_bg.png");
    addBoard();
    dimOverlay = add(sprite("Fade_black.png"), {.at = windowCentre(), .z = 2, .opacity = kIntroDim});
    introPanel = add(sprite("ABCD_Text_panel2.png"), {.at = windowCentre(), .z = 2});
    addPopup();
    // Above the overlay at 2 and the popup at 5. onTouchBegan tests it without asking the overlay,
    // so it also works during the intro and the popup.
    backButton = add(sprite("Setting_Back.png"), {.at = kBackButtonAt, .z = 10});
    for (int n = 1; n <= kLetterCount; ++n)
        optionIds[n] = n;
    playIntro();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

// Each tile's place follows from the one before, so the rows close up whatever the tiles' size.
void ABCD_Play::addBoard()
{
    Vec2 at = kFirstTile;
    int n = 1;
    for (size_t row = 0; row < kRowLengths.size(); ++row) {
        at.x = kRowStarts[row];
        // n runs on from row to row, so the second row starts at 7; the row lengths must add up to
        // 26, the size of the arrays.
        for (int column = 1; column <= kRowLengths[row]; ++column, ++n) {
            letters[n] = add(sprite(numbered("ABCD_Latter_%d.png", n)), {.at = at});
            letterObjects[n] = add(sprite(numbered("ABCD_Object_%d.png", n)), {.at = at, .scale = 0});
            if (column < kRowLengths[row])
                at.x += letters[n]->width() + kTileGap;
            else
                at.y = at.y - letters[n]->height() + kRowOverlap;
        }
        if (kRowLengths[row] == 6)
            logDebug("Cnt 1=%d", static_cast<int>(row) + 1);
    }
}

void ABCD_Play::addPopup()
{
    popupLayer = add(layer(), {.z = 5, .scale = 0});
    popupPicture = popupLayer->add(sprite("ABCD_Popup.png"), {.at = windowCentre()});
    popupTextPanel =
        popupLayer->add(sprite("ABCD_Text_panel1.png"), {.at = windowCentre() + Vec2{0, popupPicture->height() / 2}});
    popupLetter =
        popupTextPanel->add(sprite(numbered("ABCD_Latter_%d.png", 1)),
                            {.at = {kAskedLetterX, popupTextPanel->height() / 2}, .scale = kAskedLetterScale});

    // The places come from the sizes of the first six pictures and stay; Set_Options changes just
    // the pictures. An even j steps right, an odd one returns to the left column, a row lower.
    Vec2 at = kFirstOption;
    for (int j = 0; j < kOptionCount; ++j) {
        options[j] = popupLayer->add(sprite(numbered("ABCD_Object_%d.png", j + 1)), {.at = at});
        if (j % 2 == 0)
            at.x += options[j]->width() + kOptionGapX;
        else
            at = {kFirstOption.x, at.y - options[j]->height() - kOptionGapY};
    }
}

// No letter can be taken until the overlay has cleared.
void ABCD_Play::playIntro()
{
    // The panel is gone after 2.6 s, and the overlay is clear after 2.7 s.
    introPanel->run(delay(1.8), easeBackOut(moveTo(0.8, {windowSize().x / 2, -500})));
    dimOverlay->run(delay(2.5), fadeTo(0.2, 0));
}

bool ABCD_Play::onTouchBegan(const Touch&)
{
    if (backButton->isUnder(touchPoint)) {
        playTap();
        backButton->run(pulse());
        schedule("back_main", 0.3, [this] { back_main(); });
    }
    return true;
}

void ABCD_Play::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    // A busy overlay leads to the board too, where isOverlayIdle() refuses the touch. So options
    // answer only while the overlay is dim and at rest.
    if (dimOverlay->opacity() == 0 || dimOverlay->isBusy()) {
        tapBoard();
        return;
    }
    for (int j = 0; j < kOptionCount; ++j)
        if (options[j]->isUnder(touchPoint))
            answer(j);
}

void ABCD_Play::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::learningHub);
}

bool ABCD_Play::isOverlayIdle() const
{
    return dimOverlay->opacity() == 0 && !dimOverlay->isBusy();
}

// A matched letter's tile is at scale 0, so only its picture can be under the finger.
void ABCD_Play::tapBoard()
{
    for (int n = 1; n <= kLetterCount; ++n) {
        // Idleness is asked again for each tile, because the first one taken makes the overlay
        // busy and so shuts out the others.
        if (letterObjects[n]->isUnder(touchPoint) && isOverlayIdle() && !letterObjects[n]->isBusy())
            sayPicture(n);
        if (letters[n]->isUnder(touchPoint) && isOverlayIdle())
            askFor(n);
    }
}

void ABCD_Play::sayPicture(int letter)
{
    letterObjects[letter]->run(scaleTo(0.2, kPulsedScale), scaleTo(0.2, kMatchedScale));
    lock(*dimOverlay, 0.5);
    audio().play(numbered("Object_%d.mp3", letter));
}

void ABCD_Play::askFor(int letter)
{
    add(particles("Tap2.plist"), {.at = letters[letter]->position()});
    audio().play(numbered("alphabet_%d.mp3", letter));
    currentLetter = letter;
    letters[letter]->run(scaleTo(0.3, 0));
    // The delay already counts as busy, so the board is closed from the tap on. The tile has
    // shrunk by 0.3 s, and the popup opens at 0.5 s, while the overlay is still darkening.
    dimOverlay->run(delay(0.3), fadeTo(0.3, kPopupDim));
    dimOverlay->run(delay(0.3), SoundAction::create("pop_up_open.mp3", 0.3));
    schedule("Set_Options", 0.5, [this] { Set_Options(); });
}

void ABCD_Play::Set_Options()
{
    popupLayer->run(together(scaleTo(0.2, 1), bounce(0.2, 50)));
    shuffleOptions();
    popupLetter->setScale(0);
    popupLetter->setPicture(numbered("ABCD_Latter_%d.png", currentLetter));
    popupLetter->run(delay(0.3), easeBackOut(scaleTo(0.2, kAskedLetterScale)));
    for (int j = 0; j < kOptionCount; ++j) {
        Sprite& option = *options[j];
        const int shown = optionIds[j + 1];
        option.setScale(0);
        option.setPicture(numbered("ABCD_Object_%d.png", shown));
        option.setOpacity(shown == currentLetter ? kRightAnswer : kOtherAnswer);
        option.run(delay(j < 3 ? 0.2 : 0.35), easeBackOut(scaleTo(0.3, 1)));
    }
    // shuffleOptions may have written the asked letter over another, leaving one letter twice and
    // one missing. Back in order, the next shuffle starts from 26 different letters again.
    for (int n = 1; n <= kLetterCount; ++n)
        optionIds[n] = n;
}

// The six options are the first six of a shuffled alphabet, so they always differ; the asked letter takes the place of
// one of them if the shuffle left it out.
void ABCD_Play::shuffleOptions()
{
    // The limit, 2 to 45, is drawn anew at each check: two passes are certain, and a 46th can't
    // happen.
    for (int passes = 0; passes < static_cast<int>(chance().next() % 44 + 2); ++passes)
        chance().shuffle(optionIds.entries);
    // A view into optionIds, so the replacement below is what Set_Options reads.
    const auto shown = std::span(optionIds.entries).first(kOptionCount);
    if (std::ranges::find(shown, currentLetter) == shown.end())
        shown[chance().below(kOptionCount)] = currentLetter;
}

void ABCD_Play::answer(int option)
{
    lock(*dimOverlay, 0.5);
    if (options[option]->opacity() == kRightAnswer)
        acceptAnswer(*options[option]);
    else
        refuseAnswer(*options[option]);
}

void ABCD_Play::acceptAnswer(Sprite& option)
{
    ++rightCount;
    audio().play("positive_ding_1.mp3");
    popupLayer->add(particles("Tap2.plist"), {.at = option.position(), .z = 3});
    popupLayer->add(sprite("Right_Tap.png"), {.at = option.position(), .z = 3})
        ->run(delay(0.1), fadeTo(0.4, 0), removeSelf());

    // Counted from the tap, the popup shrinks from 0.5 to 0.8 s and the overlay clears from 0.6 to
    // 0.8 s; then the picture grows on the uncovered board.
    popupLayer->run(delay(0.5), scaleTo(0.3, 0));
    dimOverlay->run(delay(0.6), fadeTo(0.2, 0));
    dimOverlay->run(delay(0.5), SoundAction::create("pop_up_close.mp3", 0.3));
    letterObjects[currentLetter]->run(delay(0.8), scaleTo(0.3, kMatchedScale));
    audio().play(numbered("Object_%d.mp3", currentLetter));
    // Cleared last, since the picture and the sound above are chosen by it.
    currentLetter = 0;
    // A matched tile stays at scale 0 and can't be asked for again, so 26 right answers mean 26
    // different letters.
    if (rightCount == kLetterCount)
        schedule("Complet", 1, [this] { Complet(); });
}

void ABCD_Play::refuseAnswer(Sprite& option)
{
    audio().play("negative_ding_2.mp3");
    popupLayer->add(sprite("wrong.png"), {.at = option.position(), .z = 3})
        ->run(delay(0.1), fadeTo(0.4, 0), removeSelf());
}

// Comes 1 s after the last right answer, while its picture is finishing its growth. The scene
// stays until the child leaves it.
void ABCD_Play::Complet()
{
    glitterFinale(*this, 20);
    backButton->run(delay(1), forever(pulse()));
}

void ABCD_Play::back_main()
{
    stage().replace(routes::learningHub());
}

}  // namespace game
