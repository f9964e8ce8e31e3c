/*
 * Builds characters, sets the alpha of their slots and passes requests to the host by method name.
 * Characters made from one JSON path share the skeleton data cached under it, while each gets a
 * Skeleton of its own. Each request goes through askHost, which logs it if the host's call reports
 * success.
 */
#include "Classes/common/qHelper.h"

#include "Classes/common/GameState.h"
#include "engine/system/HostMethods.h"

namespace game {

namespace {

void askHost(const char* method)
{
    if (hostMethods().call(method))
        logDebug("Asked the host for %s", method);
}

}  // namespace

Ref<Skeleton> qHelper::createAnimation(const std::string& json, const std::string& atlas, float scale)
{
    // A reference, not a copy: the load below lands in the cache itself, so the next call for this
    // path finds it.
    Ref<const SkeletonData>& data = skeleRendererCache[json];
    if (!data)
        data = SkeletonData::load(json, atlas, scale);
    logDebug("skeleRendererCache %d", static_cast<int>(skeleRendererCache.size()));
    return std::make_shared<Skeleton>(data);
}

void qHelper::SetOpacityItem(Skeleton* character, std::string_view slot, float alpha)
{
    character->setSlotAlpha(slot, alpha);
}

void qHelper::hideSlots(Skeleton* character, std::string_view pattern, int count)
{
    for (int number = 1; number <= count; ++number)
        hideSlot(character, numbered(pattern, number));
}

void qHelper::printAllAnimation(const Skeleton* character)
{
    for (const SkeletonData::Animation& animation : character->data().animations)
        logDebug("%s -> duration %0.2f ", animation.name.c_str(), animation.duration);
}

void qHelper::showFullScreenAd()
{
    askHost("showFullAd");
}

void qHelper::MoreApps()
{
    askHost("moreApps");
}

void qHelper::shareImage()
{
    askHost("ShowShareDailog");
}

void ExitPopUp()
{
    askHost("showExitDialog");
}

void OpenKeyBackDialog()
{
    askHost("OpenKeyBackDialog");
}

}  // namespace game
