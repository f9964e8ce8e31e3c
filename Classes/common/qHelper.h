// Characters and their slots, and what the game asks of its host.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

class qHelper {
public:
    /// A new character. Each JSON file is read once in a run, with the atlas and scale of its first use.
    static Ref<Skeleton> createAnimation(const std::string& json, const std::string& atlas, float scale = 1);

    static void hideSlot(Skeleton* character, std::string_view slot) { SetOpacityItem(character, slot, 0); }
    static void showSlot(Skeleton* character, std::string_view slot) { SetOpacityItem(character, slot, 1); }
    static float GetItemOpacity(const Skeleton* character, std::string_view slot) { return character->slotAlpha(slot); }
    static void SetOpacityItem(Skeleton* character, std::string_view slot, float alpha);

    /// Hides the slots that the pattern names for 1 to `count`.
    static void hideSlots(Skeleton* character, std::string_view pattern, int count);

    static void printAllAnimation(const Skeleton* character);

    /// Nothing to do: every finger is always reported.
    static void SetMultiTouch(bool) {}

    // Each request returns at once, and does nothing on a host that lacks it.
    static void showFullScreenAd();
    static void MoreApps();

    /// The host finds the picture as "Image_Save.png" in the writable folder.
    static void shareImage();
};

void ExitPopUp();
void OpenKeyBackDialog();

}  // namespace game
