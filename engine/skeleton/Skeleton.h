// An animated character. It has no size: its box is the point at its position.
//
// While any track plays, the pose is the rest pose with the tracks laid over it, lowest first. With all tracks cleared
// the pose holds still. A slot or an animation that the skeleton lacks is logged and skipped.
#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace engine {

enum class Playback { Once, Looping };

class Skeleton : public Node {
public:
    explicit Skeleton(Ref<const SkeletonData> data);

    const SkeletonData& data() const { return *shared; }

    /// Clears all tracks, then starts the animation on track 0.
    void play(std::string_view animation, Playback mode = Playback::Once);

    /// On an empty track it starts at once; else when the entry before it ends, or ends its current round if it loops.
    /// The last one-shot holds its final pose.
    void queue(std::string_view animation, Playback mode = Playback::Once, int track = 0);

    void clearTracks();

    /// What plays on the highest track; empty if nothing does.
    std::string_view animation() const;

    /// An alpha set here stays as set, whatever the animations do.
    float slotAlpha(std::string_view slot) const;
    void setSlotAlpha(std::string_view slot, float alpha);

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        Playback mode;
    };

    struct Track {
        std::deque<Entry> entries;  ///< Never empty.
        double time = 0;

        void advance(double seconds);
    };

    void update(double seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    void listPictures(std::vector<std::shared_ptr<Texture>>& pictures) const override;
    void strikePose();
    std::optional<size_t> findSlot(std::string_view name) const;
    float alphaOf(size_t slot) const { return heldAlphas[slot].value_or(pose.slots[slot].colour[3]); }

    Ref<const SkeletonData> shared;
    std::map<int, Track> tracks;
    Pose pose;
    std::vector<std::optional<float>> heldAlphas;
};

}  // namespace engine
