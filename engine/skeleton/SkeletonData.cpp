/*
 * Builds a skeleton from a JSON file and its atlas. Names are turned into indices while reading,
 * so each part can refer only to what has been read before it: regions first, then bones, slots
 * with their attachments, and animations. Anything unsupported or unresolved throws, and `load`
 * alone catches, logs the failure and returns an empty skeleton.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/skeleton/Atlas.h"
#include "engine/system/Files.h"
#include "engine/system/Journal.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Data = SkeletonData;
using Kind = Data::Timeline::Kind;

[[noreturn]] void unsupported(const std::string& feature)
{
    throw std::runtime_error("\"" + feature + "\" is not supported");
}

// Refusing unknown keys makes a file that needs more than this reader offers fail as a whole,
// rather than appear with parts silently ignored.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys)
{
    for (const auto& item : object.items())
        if (std::ranges::find(keys, item.key()) == keys.end())
            unsupported(item.key());
}

// The empty object is static because a reference to it is returned; callers can loop over an
// absent section without a check.
const Json& section(const Json& object, const char* key)
{
    static const Json kEmpty = Json::object();
    return object.contains(key) ? object[key] : kEmpty;
}

// Searches only the items read so far, and gives the first match if a name occurs twice.
template <class Named>
size_t indexOf(const std::vector<Named>& items, const std::string& name)
{
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end())
        throw std::runtime_error("it refers to \"" + name + "\", which it does not have");
    return found - items.begin();
}

// Eight hex digits, red first and alpha last: "ff800040" gives 1, 0.502, 0 and 0.251. Without a
// colour the result is opaque white.
Data::Values readColour(const Json& json)
{
    const unsigned long rgba = std::stoul(json.value("color", "ffffffff"), nullptr, 16);
    const auto channel = [&](int shift) { return (rgba >> shift & 0xFF) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Data::BonePose readPlace(const Json& json)
{
    return {{json.value("x", 0.f), json.value("y", 0.f)},
            json.value("rotation", 0.f),
            {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
}

Data::Bone readBone(const Json& json, const Data& data)
{
    allowOnly(json, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY", "color"});
    Data::Bone bone{json.at("name"), std::nullopt, readPlace(json)};
    // Looking among the bones already read forces parents to come first, which
    // `Pose::boneTransforms` relies on.
    if (json.contains("parent"))
        bone.parent = indexOf(data.bones, json["parent"]);
    return bone;
}

Data::Attachment readAttachment(const std::string& name, const Json& json, const Atlas& atlas)
{
    if (const std::string type = json.value("type", "region"); type != "region")
        unsupported(type);
    // The region's name is the attachment's path, else its name, else its key in the skin.
    const std::string path = json.value("path", json.value("name", name));
    if (!atlas.regions.contains(path))
        throw std::runtime_error("its atlas has no region \"" + path + "\"");

    const Rect region = atlas.regions.at(path);
    const Data::BonePose place = readPlace(json);
    // Maps the region's size on the page to the size that the skeleton asks for: a region 100 wide
    // with a width of 50 and a scaleX of 1 is scaled by 0.5.
    const Scale scale{place.scale.x * json.at("width").get<float>() / region.width,
                      place.scale.y * json.at("height").get<float>() / region.height};
    // The shift applies first and puts the region's centre at the origin, so that it turns and
    // scales about its middle.
    return {name, region,
            Transform::placing(place.position, -place.rotation, scale) * Transform::shift(-region.centre())};
}

Data::Slot readSlot(const Json& json, const Json& skin, const Atlas& atlas, const Data& data)
{
    allowOnly(json, {"name", "bone", "attachment", "color"});
    Data::Slot slot{json.at("name"), indexOf(data.bones, json.at("bone")), {}, {std::nullopt, readColour(json)}};
    for (const auto& item : section(skin, slot.name.c_str()).items())
        slot.attachments.push_back(readAttachment(item.key(), item.value(), atlas));
    // The attachments must be filled in by now, since the name becomes an index into them. Without
    // this key the slot shows nothing at rest.
    if (json.contains("attachment"))
        slot.rest.attachment = indexOf(slot.attachments, json["attachment"]);
    return slot;
}

Data::Curve readCurve(const Json& key)
{
    using Curve = Data::Curve;
    if (!key.contains("curve"))
        return {};
    if (key["curve"] == "stepped")
        return {Curve::Kind::Stepped, {}, {}};
    // The four handle numbers lie side by side in the key: "curve" itself holds the first x, and
    // c2 to c4 the rest.
    return {Curve::Kind::Bezier,
            {key["curve"].get<float>(), key.value("c2", 0.f)},
            {key.value("c3", 1.f), key.value("c4", 1.f)}};
}

Data::Keyframe readKey(const Json& json, Kind kind, size_t target, const Data& data)
{
    Data::Keyframe key{json.value("time", 0.f), {}, readCurve(json)};
    // Absent values mean no change from rest: 0 for angles and offsets, which are added, but 1 for
    // scales, which are multiplied.
    switch (kind) {
    case Kind::Rotate: key.values = {json.value("angle", 0.f)}; break;
    case Kind::Translate: key.values = {json.value("x", 0.f), json.value("y", 0.f)}; break;
    case Kind::Scale: key.values = {json.value("x", 1.f), json.value("y", 1.f)}; break;
    case Kind::Colour: key.values = readColour(json); break;
    case Kind::Attachment:
        key.values = {json.at("name").is_null() ? -1.f : indexOf(data.slots[target].attachments, json["name"])};
        // An index must not be blended: halfway from attachment 1 to 3 would show attachment 2.
        key.curve.kind = Data::Curve::Kind::Stepped;
        break;
    }
    return key;
}

void readTimelines(const Json& json, size_t target, const std::map<std::string, Kind>& kinds, const Data& data,
                   Data::Animation& animation)
{
    for (const auto& item : json.items()) {
        if (!kinds.contains(item.key()))
            unsupported(item.key());
        Data::Timeline timeline{kinds.at(item.key()), target, {}};
        for (const Json& key : item.value()) {
            timeline.keys.push_back(readKey(key, timeline.kind, target, data));
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
        }
        // `Pose` finds keys by binary search, which needs them in order of time. Being stable, the
        // sort lets the later of two simultaneous keys in the file take effect.
        std::ranges::stable_sort(timeline.keys, {}, &Data::Keyframe::time);
        animation.timelines.push_back(std::move(timeline));
    }
}

// Slots with an offset go that far from their usual place; the others fill the gaps in their usual order.
Data::DrawOrder readDrawOrder(const Json& json, const Data& data)
{
    const size_t count = data.slots.size();
    // `count` is no slot's index, so it marks the places still free.
    std::vector<size_t> order(count, count);
    for (const Json& move : section(json, "offsets")) {
        const size_t slot = indexOf(data.slots, move.at("slot"));
        // With four slots and slot 0 moved by 2, place 2 is taken first and the rest fill in
        // around it: 1, 2, 0, 3. An offset that leads outside the list throws.
        order.at(slot + move.at("offset").get<int>()) = slot;
    }
    for (size_t slot = 0; slot < count; ++slot)
        if (std::ranges::count(order, slot) == 0)
            order.at(std::ranges::find(order, count) - order.begin()) = slot;
    return {json.value("time", 0.f), order};
}

Data::Animation readAnimation(const std::string& name, const Json& json, const Data& data)
{
    static const std::map<std::string, Kind> kOfBones{
        {"rotate", Kind::Rotate}, {"translate", Kind::Translate}, {"scale", Kind::Scale}};
    static const std::map<std::string, Kind> kOfSlots{{"attachment", Kind::Attachment}, {"color", Kind::Colour}};

    allowOnly(json, {"bones", "slots", "drawOrder"});
    // The duration starts at 0 and grows to the time of the latest key, be it of a bone, a slot or
    // the draw order.
    Data::Animation animation{name, 0, {}, {}};
    for (const auto& item : section(json, "bones").items())
        readTimelines(item.value(), indexOf(data.bones, item.key()), kOfBones, data, animation);
    for (const auto& item : section(json, "slots").items())
        readTimelines(item.value(), indexOf(data.slots, item.key()), kOfSlots, data, animation);
    for (const Json& key : section(json, "drawOrder")) {
        animation.drawOrders.push_back(readDrawOrder(key, data));
        animation.duration = std::max(animation.duration, animation.drawOrders.back().time);
    }
    return animation;
}

Data readSkeleton(const Json& json, const Atlas& atlas)
{
    allowOnly(json, {"skeleton", "bones", "slots", "skins", "animations"});
    if (json.at("skins").size() > 1)
        unsupported("several skins");

    Data data;
    data.page = atlas.page;
    // This order matters: slots look up bones, and animations look up both.
    for (const Json& bone : json.at("bones"))
        data.bones.push_back(readBone(bone, data));
    for (const Json& slot : json.at("slots"))
        data.slots.push_back(readSlot(slot, json["skins"].at(0).at("attachments"), atlas, data));
    for (const auto& item : section(json, "animations").items())
        data.animations.push_back(readAnimation(item.key(), item.value(), data));
    return data;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& json, const std::string& atlas, float scale)
{
    auto data = std::make_shared<SkeletonData>();
    // Follows which file is being read, so that the log names the one at fault.
    const std::string* reading = &atlas;
    try {
        const Atlas regions = Atlas::parse(readAsset(atlas));
        reading = &json;
        *data = readSkeleton(Json::parse(readAsset(json)), regions);
    } catch (const std::exception& error) {
        journal().noteMissing(*reading, error.what());
    }
    // Set after the reading, whose result overwrites the whole object, and also after a failure,
    // so that later messages can still name the file.
    data->file = json;
    data->scale = scale;
    return data;
}

}  // namespace engine
