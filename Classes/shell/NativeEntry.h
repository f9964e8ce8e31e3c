// All that a host sees of the game. What the game asks in return, it asks by name through `engine::hostMethods()`.
#pragma once

#include "engine/system/Application.h"

namespace game {

/// Creates the application object, in place of any earlier one.
engine::Application& nativeEntry();

/// Frees all that the game holds and forgets its state. Call it while the engine is still there.
void nativeExit();

/// A banner covers this share of the screen. May be called from any thread.
void BannerAdLoaded(float share);

/// The game has no use for the banner's size.
inline void adBannerSize() {}

}  // namespace game
