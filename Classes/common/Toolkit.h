// The engine as the game sees it.
#pragma once

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ProgressPicture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/system/Chance.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace game {

using namespace engine;

/// An array counted from 1, like the pictures, slots and sounds that go with its entries.
template <class T, int Count>
struct Numbered {
    std::array<T, Count> entries{};

    constexpr T& operator[](int number) { return entries.at(number - 1); }
    constexpr const T& operator[](int number) const { return entries.at(number - 1); }

    static constexpr int size() { return Count; }
    constexpr auto begin() { return entries.begin(); }
    constexpr auto end() { return entries.end(); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
};

/// Whether every flag of a scene's tasks is set.
constexpr bool allSet(const auto& flags)
{
    return std::ranges::all_of(flags, [](bool flag) { return flag; });
}

}  // namespace game
