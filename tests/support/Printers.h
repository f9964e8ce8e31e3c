// How the engine's values appear in a failed test's message.
#pragma once

#include <ostream>

#include "engine/render/Image.h"

namespace engine {

// GoogleTest finds these by argument-dependent lookup, so they have to stay in the namespace of
// the types they print.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Scale scale, std::ostream* out)
{
    PrintTo(Vec2{scale.x, scale.y}, out);
}

inline void PrintTo(const Rect& box, std::ostream* out)
{
    *out << box.width << " x " << box.height << " at (" << box.x << ", " << box.y << ')';
}

// The unary plus promotes a channel to int; a byte of 65 would otherwise print as the letter A.
inline void PrintTo(Pixel pixel, std::ostream* out)
{
    *out << "rgba(" << +pixel.red << ", " << +pixel.green << ", " << +pixel.blue << ", " << +pixel.alpha << ')';
}

}  // namespace engine
