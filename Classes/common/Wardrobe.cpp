/*
 * Maps a twin, a category and an item number to skeleton slots and store keys, and dresses a
 * skeleton through slot opacities. Stored choices are read into an outfit, which createDressedTwin
 * turns into a complete look; showItem then changes one item. Showing and storing are separate, so
 * a choice that is to last needs storeChoice too.
 */
#include "Classes/common/Wardrobe.h"

#include "Classes/common/qHelper.h"
#include "engine/system/Store.h"

namespace game {

namespace {

constexpr std::array kSideHair{"Hair_Girl_Right", "Hair_Girl_Left"};

/// Only two of the girl's caps reach round the back of her head.
bool hasBack(int cap)
{
    return cap == 3 || cap == 4;
}

// The twins have their own dress and cap slots but share those for goggles, shoes and stickers.
// Cap 3 is Girl_Cap_3 with Girl_Cap_3_Back on the girl, but just Cap_3 on the boy.
std::vector<std::string> slotsOf(Twin twin, int category, int item)
{
    const bool girl = twin == Twin::Girl;
    switch (category) {
    case kDress: return {numbered(girl ? "Girl_Dress_%d" : "Dress_%d", item)};
    case kCap:
        if (girl && hasBack(item))
            return {numbered("Girl_Cap_%d", item), numbered("Girl_Cap_%d_Back", item)};
        return {numbered(girl ? "Girl_Cap_%d" : "Cap_%d", item)};
    case kGoggles: return {numbered("Goggles_%d", item)};
    case kShoes: return {numbered("Shoes_%d_Right", item), numbered("Shoes_%d_Left", item)};
    default: return {numbered("Sticker_%d", item)};
    }
}

void setSlots(Skeleton* baby, Twin twin, int category, int item, bool shown)
{
    for (const std::string& slot : slotsOf(twin, category, item))
        qHelper::SetOpacityItem(baby, slot, shown ? 1 : 0);
}

void showSideHair(Skeleton* girl, bool shown)
{
    for (const char* slot : kSideHair)
        qHelper::SetOpacityItem(girl, slot, shown ? 1 : 0);
}

}  // namespace

Twin dressedTwin()
{
    return Dressup_char == 1 ? Twin::Boy : Twin::Girl;
}

const DressupKeys& wardrobeKeys(Twin twin)
{
    return twin == Twin::Boy ? kBoyKeys : kGirlKeys;
}

Outfit storedOutfit(Twin twin)
{
    Outfit outfit;
    // Categories count from 1 and the keys from 0, so category 1 reads the first key; a key not in
    // the store gives 0, no item.
    for (int category = 1; category <= kWardrobeCategories; ++category)
        outfit[category] = store().get<int>(wardrobeKeys(twin)[category - 1], 0);
    return outfit;
}

void storeChoice(Twin twin, int category, int item)
{
    remember(wardrobeKeys(twin)[category - 1], item);
}

Ref<Skeleton> createDressedTwin(Twin twin, const Outfit& outfit)
{
    Ref<Skeleton> baby = createTwin("Baby_Dressup", twin);
    const Twin other = twin == Twin::Boy ? Twin::Girl : Twin::Boy;
    for (int item = 1; item <= kWardrobeItems; ++item) {
        // The other twin's clothes are cut to the other body.
        setSlots(baby.get(), other, kDress, item, false);
        setSlots(baby.get(), other, kCap, item, false);
        // Items start at 1, so a 0 in the outfit matches none and the whole category is hidden.
        for (int category = 1; category <= kWardrobeCategories; ++category)
            setSlots(baby.get(), twin, category, item, item == outfit[category]);
    }
    // The boy has no side hair, and the girl's is tucked under any cap.
    showSideHair(baby.get(), twin == Twin::Girl && outfit[kCap] == 0);
    return baby;
}

void showItem(Skeleton* baby, Twin twin, int category, int item, bool shown)
{
    setSlots(baby, twin, category, item, shown);
    // When swapping the girl's caps, hide the old one before showing the new: hiding brings the
    // side hair back, so the other order would leave it visible with the cap on.
    if (twin == Twin::Girl && category == kCap)
        showSideHair(baby, !shown);
}

}  // namespace game
