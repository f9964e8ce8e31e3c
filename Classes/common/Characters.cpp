/*
 * Picks a character's look by hiding or fading slots of its skeleton, and keeps it moving with a
 * long queue of idles. createTwin hides one twin's features for good, while the girl's eyeliner
 * can be switched at any time. The queueing functions clear the tracks first, so their idles
 * replace whatever was playing.
 */
#include "Classes/common/Characters.h"

#include "Classes/common/qHelper.h"

namespace game {

namespace {

constexpr std::array kBoySlots{
    "Eyebrow_Boy",       "Hair_Boy", "Eyeball_Right_Boy", "Eyeball_Left_Boy", "Eyeliner_Boy_Right",
    "Eyeliner_Boy_Left", "Face"};
constexpr std::array kGirlSlots{"Eyebrow_Girl",        "Hair_Girl",          "Eyeball_Right_Girl", "Eyeball_Left_Girl",
                                "Eyeliner_Girl_Right", "Eyeliner_Girl_Left", "Face_Girl"};

}  // namespace

Ref<Skeleton> createTwin(const std::string& skeleton, Twin twin)
{
    Ref<Skeleton> baby = qHelper::createAnimation(skeleton + ".json", skeleton + ".atlas");
    // The list is the opposite twin's: for the boy, the girl's seven slots go and his own stay.
    for (const char* slot : twin == Twin::Boy ? kGirlSlots : kBoySlots)
        qHelper::hideSlot(baby.get(), slot);
    return baby;
}

void hideMealMess(Skeleton* twin)
{
    constexpr int kSmears = 6;
    qHelper::hideSlots(twin, "Dirt_%d", kSmears);
    qHelper::hideSlot(twin, "Eat_dress");
}

void showGirlEyeliner(Skeleton* girl, bool shown)
{
    for (const char* slot : {"Eyeliner_Girl_Left", "Eyeliner_Girl_Right"})
        qHelper::SetOpacityItem(girl, slot, shown ? 1 : 0);
}

void queueIdles(Skeleton* character, std::string_view odd, std::string_view even, int count)
{
    character->clearTracks();
    // The flips are independent, so one idle can come several times running; a count of 0 just
    // clears the tracks.
    for (int n = 0; n < count; ++n)
        character->queue(chance().coinFlip() ? odd : even);
}

void queueMotherIdles(Skeleton* mother, int track)
{
    mother->clearTracks();
    // Counting from 1 puts the blinks at 3, 6, 9 and so on.
    for (int n = 1; n <= 500; ++n)
        mother->queue(n % 3 == 0 ? "Idle_EB" : "Idle", Playback::Once, track);
}

void hideMotherDrinks(Skeleton* mother)
{
    constexpr int kDrinkCount = 5;
    for (const char* slot : kGlassSlots)
        qHelper::hideSlot(mother, slot);
    qHelper::hideSlots(mother, "Glass_%d", kDrinkCount);
    qHelper::hideSlots(mother, "Coconut_%d", kDrinkCount);
}

}  // namespace game
