/*
 * Computes a pose in three stages: the rest pose is copied from the data, timelines are sampled
 * and written over it, and the bones' local places are multiplied into transforms. `rest` must
 * come before the other two, with the same data, since they index the arrays that it fills.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

namespace engine {

namespace {

using Data = SkeletonData;
using Kind = Data::Timeline::Kind;

float bezier(float first, float second, float t)
{
    return 3 * t * (1 - t) * (first * (1 - t) + second * t) + t * t * t;
}

// Finds the curve's parameter by bisecting on x, then returns y there; 14 halvings narrow it to
// 1/16384. This needs x to rise with the parameter. A stepped curve gives 0, which holds the key's
// value until the next key.
float ease(const Data::Curve& curve, float share)
{
    if (curve.kind != Data::Curve::Kind::Bezier)
        return curve.kind == Data::Curve::Kind::Linear ? share : 0;
    float low = 0, high = 1;
    for (int halving = 0; halving < 14; ++halving) {
        const float middle = (low + high) / 2;
        (bezier(curve.first.x, curve.second.x, middle) < share ? low : high) = middle;
    }
    return bezier(curve.first.y, curve.second.y, low);
}

std::optional<Data::Values> sample(const Data::Timeline& timeline, float time)
{
    // A key exactly at `time` counts as reached, so the next one is strictly later and the
    // division below is never by zero.
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Data::Keyframe::time);
    if (next == timeline.keys.begin())
        return std::nullopt;
    const Data::Keyframe& key = *std::prev(next);
    Data::Values values = key.values;
    if (next == timeline.keys.end())
        return values;

    const float share = ease(key.curve, (time - key.time) / (next->time - key.time));
    for (size_t i = 0; i < values.size(); ++i) {
        const float change = next->values[i] - values[i];
        // Rotation takes the short way round: from 350 to 10 the change is -340, which becomes 20.
        values[i] += share * (timeline.kind == Kind::Rotate ? std::remainder(change, 360.f) : change);
    }
    return values;
}

}  // namespace

void Pose::rest(const Data& data)
{
    bones.clear();
    slots.clear();
    drawOrder.clear();
    for (const Data::Bone& bone : data.bones)
        bones.push_back(bone.rest);
    for (const Data::Slot& slot : data.slots) {
        drawOrder.push_back(slots.size());
        slots.push_back(slot.rest);
    }
}

void Pose::apply(const Data& data, const Data::Animation& animation, float time)
{
    for (const Data::Timeline& timeline : animation.timelines) {
        const auto values = sample(timeline, time);
        if (!values)
            continue;
        const size_t i = timeline.target;
        const float x = (*values)[0], y = (*values)[1];
        switch (timeline.kind) {
        // Bone values build on the rest pose, not the current one, so a later animation replaces
        // what an earlier one set.
        case Kind::Rotate: bones[i].rotation = data.bones[i].rest.rotation + x; break;
        case Kind::Translate: bones[i].position = data.bones[i].rest.position + Vec2{x, y}; break;
        case Kind::Scale: bones[i].scale = {data.bones[i].rest.scale.x * x, data.bones[i].rest.scale.y * y}; break;
        case Kind::Attachment: slots[i].attachment = x < 0 ? std::nullopt : std::optional<size_t>(x); break;
        case Kind::Colour: slots[i].colour = *values; break;
        }
    }
    // The last entry that is due wins, so the list must be in time order.
    for (const Data::DrawOrder& order : animation.drawOrders)
        if (order.time <= time)
            drawOrder = order.slots;
}

std::vector<Transform> Pose::boneTransforms(const Data& data) const
{
    std::vector<Transform> transforms;
    transforms.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // A parent precedes its children, so its transform is ready; a root takes the skeleton's
        // scale instead.
        const auto parent = data.bones[i].parent;
        transforms.push_back((parent ? transforms[*parent] : Transform::placing({}, 0, data.scale)) *
                             Transform::placing(bones[i].position, -bones[i].rotation, bones[i].scale));
    }
    return transforms;
}

}  // namespace engine
