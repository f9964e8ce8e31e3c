// What the twins wear: the five choices that the dress-up scene stores for each twin, and the rules by which they show
// on the dress-up skeleton. The learning hub dresses its baby by the same rules.
//
// The skeleton holds both twins and every item at once; a twin is dressed by hiding all that it doesn't wear.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/GameState.h"

namespace game {

enum WardrobeCategory { kDress = 1, kCap, kGoggles, kShoes, kSticker };
constexpr int kWardrobeCategories = 5, kWardrobeItems = 5;

/// A twin's choice in each category: an item, 1-5, or 0 for none.
using Outfit = Numbered<int, kWardrobeCategories>;

/// The twin that `Dressup_char` names.
Twin dressedTwin();

const DressupKeys& wardrobeKeys(Twin twin);

/// As stored; what was never stored is 0.
Outfit storedOutfit(Twin twin);

/// Stores and flushes at once.
void storeChoice(Twin twin, int category, int item);

/// A new "Baby_Dressup" character showing the twin in exactly what the outfit holds.
Ref<Skeleton> createDressedTwin(Twin twin, const Outfit& outfit);

/// Shows or hides the slots of one item. A cap and the girl's side hair never show together.
void showItem(Skeleton* baby, Twin twin, int category, int item, bool shown);

}  // namespace game
