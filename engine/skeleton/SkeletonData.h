// A skeleton as its files describe it, shared by all the characters made from it.
//
// The files may hold bones, slots and region attachments; rotate, translate, scale, attachment, colour and draw-order
// timelines; and linear, stepped and Bézier curves. Their angles turn anticlockwise.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct SkeletonData {
    /// A missing or broken file, or one that asks for more than the above, is logged and gives an empty skeleton.
    static std::shared_ptr<const SkeletonData> load(const std::string& json, const std::string& atlas, float scale);

    using Values = std::array<float, 4>;

    struct BonePose {
        Vec2 position;
        float rotation = 0;
        Scale scale = 1;
    };

    struct Bone {
        std::string name;
        std::optional<size_t> parent;  ///< Comes before its children.
        BonePose rest;
    };

    struct Attachment {
        std::string name;
        Rect region;
        Transform toBone;  ///< From the atlas page.
    };

    struct SlotPose {
        std::optional<size_t> attachment;
        Values colour{1, 1, 1, 1};
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        std::vector<Attachment> attachments;
        SlotPose rest;
    };

    /// How a key leads to the next.
    struct Curve {
        enum class Kind { Linear, Stepped, Bezier };
        Kind kind = Kind::Linear;
        Vec2 first, second;  ///< The Bézier curve's handles.
    };

    struct Keyframe {
        float time = 0;
        Values values{};  ///< For an attachment: its index, or -1 for none.
        Curve curve;
    };

    struct Timeline {
        enum class Kind { Rotate, Translate, Scale, Attachment, Colour };
        Kind kind;
        size_t target;  ///< A bone for the first three kinds, else a slot.
        std::vector<Keyframe> keys;
    };

    struct DrawOrder {
        float time = 0;
        std::vector<size_t> slots;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<DrawOrder> drawOrders;
    };

    std::string file;
    float scale = 1;
    std::shared_ptr<Texture> page;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

}  // namespace engine
