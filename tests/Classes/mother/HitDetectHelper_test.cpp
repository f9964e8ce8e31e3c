/*
 * Checks that a hit test on a turned and skewed sprite answers in the picture's own pixels and
 * leaves the sprite's box unchanged.
 */
#include "Classes/mother/HitDetectHelper.h"

#include "tests/support/Play.h"

namespace game {
namespace {

TEST(HitDetectHelper, FindsExactlyTheInkedPixelsAndLeavesTheSpriteAsItWas)
{
    Play game;
    Image picture(4, 3);
    picture.at(1, 0) = {0, 0, 0, 255};
    picture.at(3, 2) = {0, 0, 0, 1};
    Sprite sprite(std::make_shared<Texture>(picture));
    sprite.setPosition({300, 200});
    sprite.setRotation(40);
    sprite.setSkew({10, 20});
    const Rect box = sprite.box();

    std::vector<Vec2> hits;
    for (int x = -2; x < 6; ++x)
        for (int y = -2; y < 5; ++y)
            if (HitDetectHelper::hitTest(&sprite, {x, y}))
                hits.push_back({x, y});
    // Rows count from the top, points from the bottom: row 0 of 3 answers at y 2.
    EXPECT_EQ(hits, (std::vector<Vec2>{{1, 2}, {3, 0}}));
    EXPECT_EQ(sprite.box(), box);
}

}  // namespace
}  // namespace game
