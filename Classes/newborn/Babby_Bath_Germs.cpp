// The bath's first stage: the magnifier finds the dust on a baby's hands, and a popup shows the germs in it.
#include "Classes/common/Feedback.h"
#include "Classes/common/qHelper.h"
#include "Classes/newborn/Babby_Bath.h"

namespace game {

namespace {

constexpr Vec2 kMagnifierHome{706.5, 240};
constexpr Vec2 kLens{-25, 150};  // From the end of the handle.
constexpr float kLensScale = 2.2;

// Five places for three germs: after the shuffle, entries 1 to 3 are used and the other two stay
// empty.
constexpr Numbered<Vec2, 5> kGermSpots{{{{290.5, 496.5}, {409.5, 438}, {314, 474}, {384, 562}, {340, 300}}}};

// Opacities of the magnifier, and of the overlay.
constexpr uint8_t kReady = 255, kInUse = 254;
// isPopupOpen compares with this exact value, so taps reach the germs only once the overlay has
// finished fading in, and no longer once it starts to fade out.
constexpr uint8_t kPopupOpen = 180;

// Tags of a baby's first dust, and of a germ.
constexpr int kInspected = 1;
constexpr int kTapped = 5;

ActionPtr wiggle()
{
    return repeat(2, rotateBy(0.1, -5), rotateBy(0.1, 5), rotateBy(0.1, 5), rotateBy(0.1, -5));
}

// Makes a germ fresh for another round, undoing what pop did to its tag, opacity and animation.
// With blinksOneIn at 3, about a third of the 300 queued idles blink.
void wake(Skeleton& germ, Vec2 spot, int blinksOneIn)
{
    germ.setPosition(spot);  // Last time it may have been caught in mid-jump.
    germ.setTag(0);
    germ.setOpacity(255);
    // The pause is drawn once per call and then repeats, so each germ hops at its own steady pace.
    germ.run(forever(delay(chance().between(1, 2.5)), bounce(0.5, 30, 2)));
    germ.clearTracks();
    for (int n = 0; n < 300; ++n)
        germ.queue(chance().below(blinksOneIn) == 0 ? "Idle_EB" : "Idle");
}

void pop(Skeleton& germ)
{
    audio().play("jums.mp3");
    germ.stopActions();
    germ.setTag(kTapped);
    germ.play("Tap");
    germ.run(delay(2), fadeTo(0.3, 0));
}

}  // namespace

void Babby_Bath::addMagnifier()
{
    magnifier =
        add(sprite("magnifying-glass.png"), {.at = kMagnifierHome, .z = 15, .anchor = {0.9, 0}, .rotation = 25});
    magnifier->run(forever(bounce(0.6, 15)));
}

void Babby_Bath::addDust()
{
    const auto dustAt = [this](float x) { return add(particles("Hand_Dust.plist"), {.at = {x, 709.5}, .z = 1}); };
    boy.dustA = dustAt(713.5);
    boy.dustB = dustAt(419);
    girl.dustA = dustAt(357);
    girl.dustB = dustAt(62);
}

void Babby_Bath::addGermPopup()
{
    dimOverlay = add(sprite("Fade_black.png"), {.at = windowCentre(), .z = 18, .opacity = 0});
    germPopup = add(layer(), {.z = 18, .scale = 0});
    germPopup->add(sprite("Bath_pupup.png"), {.at = windowCentre() + Vec2{0, 40}});
    germPopup->add(sprite("Bath_hand.png"), {.at = windowCentre() + Vec2{0, 6.5}});

    germSpots = kGermSpots;
    // The limit is drawn again before each pass. It is at least 1, so the spots are shuffled at
    // least once.
    for (int pass = 1; pass <= chance().below(8) + 1; ++pass)
        chance().shuffle(germSpots.entries);
    for (int k = 1; k <= germs.size(); ++k) {
        const auto germ = qHelper::createAnimation(numbered("Germs_%d.json", k), numbered("Germs_%d.atlas", k));
        germs[k] = germPopup->add(germ, {.at = germSpots[k]});
    }
}

bool Babby_Bath::pickUpMagnifier()
{
    // The opacity doubles as a lock: inspect and releaseMagnifier set it to kInUse while the
    // magnifier moves by itself. The overlay test also holds it back until the popup has faded out
    // completely.
    if (!magnifier->isUnder(touchPoint) || magnifier->opacity() != kReady || dimOverlay->opacity() != 0)
        return false;
    magnifier->stopActions();
    playTap();
    mode = kMagnifier;
    return true;
}

void Babby_Bath::dragMagnifier()
{
    // Enlarges the probe to the size of the lens; closePopup sets it back to 1 for the washing
    // tools.
    touchHitBox->setScale(kLensScale);
    touchHitBox->setPosition(touchPoint + kLens);
    magnifier->setPosition(touchPoint);

    // The magnifier looks at the hand that it found, then at the other.
    struct Find {
        Baby& baby;
        Particles* dust;
        float firstX, secondX;
    };
    for (const Find& find : {Find{boy, boy.dustA, 738, 452.5}, Find{boy, boy.dustB, 452.5, 738},
                             Find{girl, girl.dustA, 386, 93}, Find{girl, girl.dustB, 93, 386.5}}) {
        // The tag on dustA stands for both hands, so finding either one counts as the whole
        // inspection.
        if (touchHitBox->meets(*find.dust) && find.baby.dustA->tag() != kInspected)
            return inspect(find.baby, {find.firstX, 555}, {find.secondX, 555});
    }
}

void Babby_Bath::inspect(Baby& baby, Vec2 first, Vec2 second)
{
    baby.dustA->setTag(kInspected);
    // Ends the drag at once, or further moves would pull the magnifier away from its own tour of
    // the hands.
    mode = kNoTool;
    magnifier->setOpacity(kInUse);
    // The tour takes 0.8 + 0.2 + 0.8 = 1.8 seconds, which is why Set_Popup is scheduled for 1.8.
    magnifier->run(place(first), wiggle(), moveTo(0.2, second), wiggle(), place(kMagnifierHome));
    // After the second twin the magnifier is no longer needed. The 2 seconds let it finish its
    // tour and jump home first.
    if (otherTwin(baby).dustA->tag() == kInspected)
        magnifier->run(delay(2), scaleTo(0, 0), place({-500, -500}));
    // By 2.1 seconds the overlay, which starts at 1.8 and takes 0.2, has finished darkening the
    // scene.
    for (Particles* dust : {baby.dustA, baby.dustB})
        dust->run(delay(2.1), scaleTo(0, 0));
    touchHitBox->setPosition({-950, touchPoint.y + 130});
    schedule("Set_Popup", 1.8, [this] { Set_Popup(); });
}

void Babby_Bath::releaseMagnifier()
{
    mode = kNoTool;
    const double flight = returnFlightTime(magnifier->position(), {731.5, 294}, 125);
    magnifier->setOpacity(kInUse);
    // It becomes ready only on landing, so it cannot be caught in flight.
    magnifier->run(moveTo(flight, kMagnifierHome), fadeTo(0, kReady));
}

void Babby_Bath::Set_Popup()
{
    dimOverlay->run(fadeTo(0.2, kPopupOpen));
    germPopup->run(scaleTo(0.3, 1));
    // The same three germs serve both inspections, so the count starts over for the second twin.
    germTapCount = 0;
    for (int k = 1; k <= germs.size(); ++k)
        wake(*germs[k], germSpots[k], k == 3 ? 2 : 3);
}

bool Babby_Bath::isPopupOpen() const
{
    return dimOverlay->opacity() == kPopupOpen;
}

void Babby_Bath::tapGerms()
{
    for (Skeleton* germ : germs) {
        // The area follows the germ through its hops. A germ at (300, 500) is hit from x 270 to
        // 330 and from y 470 to 550, reaching further up than down.
        if (germ->tag() == kTapped || !Rect{germ->x() - 30, germ->y() - 30, 60, 80}.contains(touchPoint))
            continue;
        pop(*germ);
        if (++germTapCount == germs.size())
            closePopup();
    }
}

void Babby_Bath::closePopup()
{
    magnifier->setOpacity(kReady);
    touchHitBox->setScale(1);
    // A popped germ fades after 2 seconds for 0.3, so the popup stays until the last one has
    // vanished.
    germPopup->run(delay(2.3), scaleTo(0.3, 0));
    dimOverlay->run(delay(2.3), fadeTo(0.3, 0));
    logDebug("LBoy_Hand_Ind %d %d", boy.dustA->tag(), girl.dustA->tag());
    // After the first twin nothing more is scheduled, and the magnifier waits to be used on the
    // other.
    if (boy.dustA->tag() == kInspected && girl.dustA->tag() == kInspected)
        schedule("Next_Tap", 2.5, [this] { Next_Tap(); });
}

}  // namespace game
