// The twins, who are two characters made from one skeleton, and the idling of all characters.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

enum class Twin { Boy, Girl };

/// A character from "<skeleton>.json" with the other twin's face, eyes and hair hidden.
Ref<Skeleton> createTwin(const std::string& skeleton, Twin twin);

/// The twins' meal skeleton away from the table: its six food smears and its bib hidden.
void hideMealMess(Skeleton* twin);

/// The girl's lashes are drawn for open eyes, so they are hidden while she shuts them.
void showGirlEyeliner(Skeleton* girl, bool shown);

/// Clears the tracks and queues one-shots, each picked by a coin flip: `odd` or `even`.
void queueIdles(Skeleton* character, std::string_view odd, std::string_view even, int count = 500);

/// Clears the tracks and queues the mother's calm idles, every third one with a blink.
void queueMotherIdles(Skeleton* mother, int track);

/// The slots of the mother's juice glass, without the juice.
inline constexpr std::array kGlassSlots{"Glass_Up", "Glass_Straw", "Glass_Back"};

/// Takes every glass and coconut out of the mother's hand.
void hideMotherDrinks(Skeleton* mother);

}  // namespace game
