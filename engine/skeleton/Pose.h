// Where a skeleton's bones are and what its slots show, at one moment.
#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Pose {
    void rest(const SkeletonData& data);

    /// Lays the animation, as it is at `time`, over the pose. Before its first key a timeline does nothing.
    void apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time);

    /// For each bone, the transform from its space to the skeleton's.
    std::vector<Transform> boneTransforms(const SkeletonData& data) const;

    std::vector<SkeletonData::BonePose> bones;
    std::vector<SkeletonData::SlotPose> slots;
    std::vector<size_t> drawOrder;
};

}  // namespace engine
