// Playing toy play.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playToy_Play(Play& game);

namespace toys {

enum Child { kBoy, kGirl };
enum Toy { kDrum = 1, kRattle, kXylophone, kBall };

/// Where each toy stands on the table.
constexpr std::array<Vec2, 5> kOnTable{{{}, {120, 210}, {270, 190}, {460, 190}, {680, 190}}};

struct Wish {
    Child child;
    Toy toy;
    auto operator<=>(const Wish&) const = default;
};

/// What an open thought bubble shows, if one does.
std::optional<Wish> wish(const Play& game);

Skeleton& twin(const Play& game, Child child);

/// The middle of the spot where a baby takes a toy.
Vec2 lap(Child child);

/// Waits until a bubble has opened and touches are taken again.
Wish awaitWish(Play& game);

/// Gives the wished-for toy to the baby who wants it, and waits until the next wish.
void grantWish(Play& game);

}  // namespace toys
}  // namespace game
