// Playing the feeding scene.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playBaby_Food(Play& game);

namespace feeding {

constexpr Vec2 kTissues{90, 260}, kBottle{260, 260}, kPowder{330, 320}, kBowl{440, 260}, kCookies{690, 260};
constexpr Vec2 kRing{441, 768.5};

/// From the ring to the finger that holds an ingredient upright with the top of it on the ring.
constexpr Vec2 kPourGrip{0, -90};

/// From the mouth or the bottle to the finger that holds the thing there: the teat on the mouth, the powder over the
/// bottle's opening.
constexpr Vec2 kBottleGrip{0, -140}, kPowderGrip{83, 35}, kSpoonGrip{80, 0};

enum Child { kBoy, kGirl };
enum Food { kMilk = 1, kCereal, kCookie };

struct Wish {
    Child child;
    Food food;
    auto operator<=>(const Wish&) const = default;
};

/// What a thought bubble shows, if any does.
std::optional<Wish> wish(const Play& game);

Skeleton& twin(const Play& game, Child child);
Vec2 mouth(Child child);

/// The six food marks on a face, added up.
float dirt(const Play& game, Child child);

/// Until the bottle has been shaken.
void prepareMilk(Play& game);

/// Carries an ingredient of the popup, 1-3, to the ring.
void pour(Play& game, int ingredient);

/// Until the popup has closed.
void prepareCereal(Play& game);

/// Prepares the food of the open wish and feeds it, and leaves the face as it is.
void feedWish(Play& game);

/// Does whatever the open wish still needs, wiping included, until the next one shows.
void grantWish(Play& game);

}  // namespace feeding
}  // namespace game
