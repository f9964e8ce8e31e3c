// A picture that is uncovered like a bar. It starts at 0 per cent.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

enum class Fill { Rightwards, Upwards };

class ProgressPicture : public Sprite {
public:
    ProgressPicture(const std::string& file, Fill fill) : Sprite(file), fill(fill) {}

    float percent() const { return done; }
    // Keeps the share within 0 to 1, so the shown part never reaches past the picture.
    void setPercent(float percent) { done = std::clamp(percent, 0.f, 100.f); }

private:
    Rect shownPart() const override
    {
        // At 25 per cent a picture of 200 by 50 shows 50 by 50 rightwards, or 200 by 12.5 upwards.
        // Its size stays whole, so its box and anchor don't move.
        const float share = done / 100;
        return Rect::of(fill == Fill::Rightwards ? Vec2{width() * share, height()} : Vec2{width(), height() * share});
    }

    Fill fill;
    float done = 0;
};

inline Ref<ProgressPicture> progressPicture(const std::string& file, Fill fill)
{
    return std::make_shared<ProgressPicture>(file, fill);
}

}  // namespace engine
