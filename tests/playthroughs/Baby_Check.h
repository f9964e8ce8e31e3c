// Playing the newborns' check-up.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playBaby_Check(Play& game);

namespace baby_check {

enum Baby { kBoy, kGirl };

/// Where it lies, and where the finger has to take it for the boy and for the girl.
struct Tool {
    int page;
    const char* thumb;
    std::array<Vec2, 2> spots;
};

constexpr Tool kTissue{1, "Baby_tissue_paper_thumb.png", {{{573, 630}, {211, 620}}}};
constexpr Tool kStethoscope{1, "Baby_stethoscope_thumb.png", {{{558, 458}, {198, 458}}}};
constexpr Tool kThermometer{1, "Thermometer_thumb.png", {{{625, 520}, {270, 520}}}};
constexpr Tool kIcePack{2, "Baby_icepack_thumb.png", {{{558, 731}, {200, 743}}}};
constexpr Tool kMedicine{2, "Baby_medicine_box.png", {{{555, 610}, {200, 610}}}};
constexpr Tool kSpoon{3, "Baby_spoon.png", {{{685, 610}, {330, 610}}}};

constexpr Vec2 kPrevious{31, 136}, kNext{734, 137}, kBottle{300, 185};

Skeleton& skeletonOf(const Play& game, Baby baby);

/// Until its thumbnails are at rest.
void turnTo(Play& game, int page);

/// Finds the tool, fills it if it is the spoon, and leaves the finger on it.
void take(Play& game, const Tool& tool);

/// Takes it to the baby and lets go: the reaction has just begun.
void use(Play& game, const Tool& tool, Baby baby);

/// With the tissue in hand, until the bubble is gone.
void wipeNose(Play& game, Baby baby);

}  // namespace baby_check
}  // namespace game
