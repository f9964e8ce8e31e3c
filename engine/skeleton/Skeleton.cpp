/*
 * Plays queued animations on numbered tracks and draws the resulting pose. An update moves the
 * tracks' clocks, then rebuilds the pose from rest and the front entry of each track; drawing only
 * reads that pose. Alphas set by hand are kept apart from it, so rebuilding does not lose them.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/system/Journal.h"

namespace engine {

Skeleton::Skeleton(Ref<const SkeletonData> data) : shared(std::move(data)), heldAlphas(shared->slots.size())
{
    pose.rest(*shared);
    setUpdating(true);
}

void Skeleton::play(std::string_view animation, Playback mode)
{
    clearTracks();
    queue(animation, mode);
}

void Skeleton::queue(std::string_view animation, Playback mode, int track)
{
    const auto found = std::ranges::find(shared->animations, animation, &SkeletonData::Animation::name);
    if (found == shared->animations.end())
        return journal().noteMissing(std::string(animation), shared->file + " has no such animation");
    // The track is created only once the animation is found, since a track must never be without
    // an entry. The entry's pointer stays valid because `shared` holds the data.
    std::deque<Entry>& entries = tracks[track].entries;
    entries.push_back({&*found, mode});
    if (entries.size() == 1)
        strikePose();
}

void Skeleton::clearTracks()
{
    tracks.clear();
}

std::string_view Skeleton::animation() const
{
    return tracks.empty() ? std::string_view() : tracks.rbegin()->second.entries.front().animation->name;
}

std::optional<size_t> Skeleton::findSlot(std::string_view name) const
{
    const auto found = std::ranges::find(shared->slots, name, &SkeletonData::Slot::name);
    if (found != shared->slots.end())
        return found - shared->slots.begin();
    journal().noteMissing(std::string(name), shared->file + " has no such slot");
    return std::nullopt;
}

float Skeleton::slotAlpha(std::string_view slot) const
{
    const auto index = findSlot(slot);
    return index ? alphaOf(*index) : 0;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha)
{
    if (const auto index = findSlot(slot))
        heldAlphas[*index] = alpha;
}

void Skeleton::Track::advance(double seconds)
{
    time += seconds;
    // Surplus time carries over: at 0.9 in a 1-second entry, a step of 0.3 starts the next at 0.2.
    // A loop's time is wrapped below, so it gives way at the end of its current round.
    while (entries.size() > 1 && time >= entries.front().animation->duration) {
        time -= entries.front().animation->duration;
        entries.pop_front();
    }
    const double duration = entries.front().animation->duration;
    // fmod by a zero duration would give NaN, so such a loop stays at 0 instead.
    time = entries.front().mode == Playback::Looping && duration > 0 ? std::fmod(time, duration)
                                                                     : std::min(time, duration);
}

void Skeleton::update(double seconds)
{
    for (auto& [number, track] : tracks)
        track.advance(seconds);
    if (!tracks.empty())
        strikePose();
}

void Skeleton::strikePose()
{
    // Timelines write only what they animate, so without this step values from an earlier
    // animation would linger.
    pose.rest(*shared);
    for (const auto& [number, track] : tracks)
        pose.apply(*shared, *track.entries.front().animation, static_cast<float>(track.time));
}

void Skeleton::listPictures(std::vector<std::shared_ptr<Texture>>& pictures) const
{
    pictures.push_back(shared->page);
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget)
{
    // Curve handles outside 0 to 1 can push a colour past its range, which a byte cannot hold.
    const auto byte = [](float share) { return static_cast<uint8_t>(std::clamp(share, 0.f, 1.f) * 255); };
    const std::vector<Transform> bones = pose.boneTransforms(*shared);
    for (const size_t index : pose.drawOrder) {
        const auto& [shown, colour] = pose.slots[index];
        if (!shown)
            continue;
        const SkeletonData::Slot& slot = shared->slots[index];
        const SkeletonData::Attachment& attachment = slot.attachments[*shown];
        const Paint paint{{byte(colour[0]), byte(colour[1]), byte(colour[2])}, alphaOf(index) * opacity() / 255};
        // Read from the right: page to bone, bone to skeleton, skeleton to target.
        renderer.draw(shared->page, attachment.region, toTarget * bones[slot.bone] * attachment.toBone, paint);
    }
}

}  // namespace engine
