// What the scenes tell each other. It lasts for one run; only the dress-up choices are in the key-value store.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct SkeletonData;
}

namespace game {

constexpr int kLevelCount = 16;

/// The level selected on the map. One past the last sends the map back to the main menu.
extern int LevelNo;

/// The juice chosen in the meal, 1-5.
extern int GlassNo;

/// The twin that the dress-up scene and the learning hub show: 1 the boy, 2 the girl.
extern int Dressup_char;

/// 1 once the switch-twin button has been introduced since the last visit to the level map.
extern int IsDone;

/// The twin has been fully dressed since the last visit to the level map.
extern bool IsBoyDone, IsGirlDone;

/// Visits in the learning hub: 1-4 the boy has opened that game, 5-8 the girl has, 9 completion has been shown.
extern std::array<bool, 20> isMin;

/// True means muted.
extern bool isSoundOnOff, isMusicOnOff;

/// Bedtime's music box has replaced the game's music.
extern bool isBg_Change;

/// Every skeleton shown so far, by the name of its JSON file.
extern std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeleRendererCache;

/// Back to the values that a run starts with.
void resetGameState();

/// The store's keys for a twin's dress, cap, goggles, shoes and sticker. Each holds an item, 1-5, or 0 for none.
using DressupKeys = std::array<const char*, 5>;
constexpr DressupKeys kBoyKeys{"BoyDress", "BoyCap", "BoyGoogle", "BoyShoes", "BoySticker"};
constexpr DressupKeys kGirlKeys{"GirlDress", "GirlCap", "GirlGoogle", "GirlShoes", "GirlSticker"};

/// Writes to the key-value store and flushes it.
void remember(const std::string& key, double value);
void forgetDressupChoices();

void startGameMusic();

/// Sets both volumes from the two mute flags.
void applyMuteFlags();

}  // namespace game
