/*
 * Builds short rewards and hints from the engine's actions, particles and sounds. Functions that
 * return an action leave running it to the caller. Opening and closing a thought bubble both stop
 * the bubble's running actions first, so the later call wins.
 */
#include "Classes/common/Feedback.h"

namespace game {

ActionPtr pulse(Scale scale, double secondsEach)
{
    // It ends at scale 1 whatever the node had before, so a node resting at another size would not
    // get it back.
    return sequence(scaleTo(secondsEach, scale), scaleTo(secondsEach, 1));
}

TimedActionPtr bounce(double seconds, float height, int jumps)
{
    return jumpBy(seconds, {}, height, jumps);
}

Particles* addStarBurst(Node& parent, Vec2 at, int z)
{
    return parent.add(particles("comp_star.plist"), {.at = at, .z = z});
}

Particles* addRunningStars(Node& parent, Vec2 at, float scale)
{
    return parent.add(particles("complete_star_running_particle.plist"), {.at = at, .z = 1000, .scale = scale});
}

void playSparkle()
{
    audio().play("object_tap_sparkle.mp3");
}

void glitterFinale(Node& screen, int z)
{
    playSparkle();
    screen.add(particles("Glitter2.plist"), {.at = windowCentre(), .z = z});
}

void flyItem(Node& screen, const ItemFlight& flight, std::function<void()> onArrival)
{
    screen.add(particles("star_tails.plist"), {.at = flight.from, .z = flight.z})
        ->run(moveTo(flight.seconds, flight.to), call(std::move(onArrival)));
}

void openThoughtBubble(Sprite& bubble, Sprite& wish, const std::string& wishPicture, float wishScale)
{
    wish.stopActions();
    wish.setScale(0);
    wish.setPicture(wishPicture);
    // The wish is full size after 0.3 seconds, while the bubble takes 0.4.
    wish.run(delay(0.2), scaleTo(0.1, wishScale));
    bubble.stopActions();
    bubble.run(easeBackOut(scaleTo(0.4, 1)));
}

void closeThoughtBubble(Sprite& bubble)
{
    bubble.stopActions();
    bubble.run(easeBackIn(scaleTo(0.25, 0)));
}

Particles* addRingMarker(Node& parent, Vec2 at, float scale, int z)
{
    return parent.add(particles("Ring_Hint.plist", Drift::WithParent),
                      {.at = at, .z = z, .scale = scale, .visible = false});
}

Ref<Sprite> hintHandSprite()
{
    return sprite("Inidication_hand.png");
}

void dismiss(Node& node)
{
    node.stopActions();
    node.setVisible(false);
}

double returnFlightTime(Vec2 from, Vec2 to, double pace)
{
    // A distance of 300 at pace 50 takes 300 * 0.1 / 50 = 0.6 seconds; the pace must not be 0.
    return distance(from, to) * 0.1 / pace;
}

void drip(Node& drop, double seconds)
{
    const Vec2 home = drop.position(), way{0, 10};
    // With home at y 200 the drop slides to 190, shrinks to nothing, moves to 210 unseen and grows
    // there. Home is read once, so a second call in mid-slide would shift the path.
    drop.run(forever(moveTo(seconds, home - way), scaleTo(0.3, 0), moveTo(0.01, home + way), scaleTo(0.3, 1)));
}

}  // namespace game
