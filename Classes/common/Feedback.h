// The small rewards, hints and motions that all activities share.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

/// To `scale` and back to 1, taking `secondsEach` each way: how a button answers a tap.
ActionPtr pulse(Scale scale = 0.8, double secondsEach = 0.2);

/// Jumps on the spot.
TimedActionPtr bounce(double seconds, float height, int jumps = 1);

/// "comp_star.plist", without a sound.
Particles* addStarBurst(Node& parent, Vec2 at, int z = 0);

/// "complete_star_running_particle.plist" over everything, without a sound.
Particles* addRunningStars(Node& parent, Vec2 at, float scale = 1);

/// Plays "object_tap_sparkle.mp3", the sound of an item applied.
void playSparkle();

/// Glitter over the whole window, with its sound: a whole game is finished.
void glitterFinale(Node& screen, int z = 0);

/// A trail of stars flies from a thumbnail to where its item goes.
struct ItemFlight {
    Vec2 from, to;
    double seconds;
    int z;
};
void flyItem(
    Node& screen, const ItemFlight& flight, std::function<void()> onArrival = [] {});

/// A baby's thought bubble pops open, and a moment later the wish inside it grows to `wishScale`.
void openThoughtBubble(Sprite& bubble, Sprite& wish, const std::string& wishPicture, float wishScale = 1);

/// The bubble shrinks away, even one still opening.
void closeThoughtBubble(Sprite& bubble);

/// The ring that marks a drop spot, hidden.
Particles* addRingMarker(Node& parent, Vec2 at, float scale, int z = 0);

Ref<Sprite> hintHandSprite();

/// Stops the node's actions and hides it: how a hint hand is put away.
void dismiss(Node& node);

/// How long a tool takes to fly back to its thumbnail, at the scene's pace in units per tenth of a second.
double returnFlightTime(Vec2 from, Vec2 to, double pace);

/// For ever, the drop slides down over `seconds`, shrinks away and grows again above its place.
void drip(Node& drop, double seconds);

}  // namespace game
