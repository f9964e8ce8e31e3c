/*
 * Checks where nodes lie and which is on top, through boxes, hit points and pixels. Positions are
 * given in the parent's units from its lower left corner, and box() answers in those same units.
 * isUnder() takes a point of the stage, so it tests a child through its parent's scale and turn as
 * well.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Geometry = EngineTest;

TEST_F(Geometry, ChildrenAreMeasuredFromTheCornerAndTurnClockwise)
{
    Sprite* parent = scene->add(sprite("red.png"), {.at = {50, 50}, .scale = 2});
    // On the stage the child is at 30 + 2 * 20 = 70 and 30 + 2 * 10 = 50, while its box stays in
    // the parent's units.
    Sprite* child = parent->add(sprite("blue.png"), {.at = {20, 10}, .scale = {0.5, 0.25}});
    EXPECT_EQ(parent->box(), (Rect{30, 30, 40, 40}));
    EXPECT_EQ(child->box(), (Rect{15, 7.5, 10, 5}));
    EXPECT_TRUE(child->isUnder({70, 50}));

    parent->setRotation(90);
    // A clockwise quarter turn about (50, 50) takes (70, 50) to (50, 30).
    EXPECT_TRUE(child->isUnder({50, 30}));
    parent->setRotation(45);
    // The upright box round a 40 unit square turned by 45 degrees is 40 * sqrt(2) wide.
    EXPECT_NEAR(parent->box().width, 56.57, 0.01);
}

TEST_F(Geometry, ALayerIsPlacedByItsCornerButScalesAboutItsCentre)
{
    const Layer* popup = scene->add(layer(), {.at = {10, 0}, .scale = 0.5});
    // The centre is at (10 + 50, 50), with 25 units to each side.
    EXPECT_EQ(popup->box(), (Rect{35, 25, 50, 50}));
}

TEST_F(Geometry, WhatIsScaledToNothingHoldsNoPointButStillIntersects)
{
    const Sprite* speck = scene->add(sprite("red.png"), {.at = {50, 50}, .scale = 0});
    EXPECT_FALSE(speck->isUnder({50, 50}));
    EXPECT_TRUE(speck->meets(*scene->add(sprite("red.png"), {.at = {55, 55}})));

    Layer* popup = scene->add(layer(), {.scale = {1, 0}});
    EXPECT_FALSE(popup->add(sprite("red.png"), {.at = {50, 50}})->isUnder({50, 50}));
}

TEST_F(Geometry, DrawingOrderIsByZThenByArrival)
{
    Sprite* red = scene->add(sprite("red.png"), {.at = {50, 50}});
    red->add(sprite("green.png"), {.at = red->middle(), .z = -1, .scale = 2});
    EXPECT_EQ(pixel(50, 50), kRedPixel);
    red->setOpacity(0);
    EXPECT_EQ(pixel(50, 50), kGreenPixel) << "opacity does not pass to children";

    scene->add(sprite("blue.png"), {.at = {50, 50}});
    EXPECT_EQ(pixel(50, 50), kBluePixel);
    // A node given a z counts as newly arrived among its equals, so red and its child go above
    // blue.
    red->setZ(0);
    EXPECT_EQ(pixel(50, 50), kGreenPixel);
}

}  // namespace
}  // namespace engine
