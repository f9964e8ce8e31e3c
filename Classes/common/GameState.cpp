/*
 * Defines the values that scenes share and the functions that reset, store or apply them. Changing
 * a mute flag has no effect on the sound by itself: the volumes follow when applyMuteFlags runs. A
 * reset leaves both the key-value store and the volumes as they are.
 */
#include "Classes/common/GameState.h"

#include "engine/audio/Audio.h"
#include "engine/system/Store.h"

namespace game {

namespace {
constexpr float kMusicVolume = 0.2f;
}

int LevelNo = 1;
int GlassNo = 1;
int Dressup_char = 1;
int IsDone = 0;
bool IsBoyDone = false, IsGirlDone = false;
std::array<bool, 20> isMin{};
bool isSoundOnOff = false, isMusicOnOff = false;
bool isBg_Change = false;
std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeleRendererCache;

void resetGameState()
{
    LevelNo = GlassNo = Dressup_char = 1;
    IsDone = 0;
    IsBoyDone = IsGirlDone = isSoundOnOff = isMusicOnOff = isBg_Change = false;
    isMin = {};
    skeleRendererCache.clear();
}

void remember(const std::string& key, double value)
{
    engine::store().set(key, value);
    engine::store().flush();
}

void forgetDressupChoices()
{
    for (const DressupKeys& keys : {kGirlKeys, kBoyKeys})
        for (const char* key : keys)
            remember(key, 0);
}

void startGameMusic()
{
    engine::audio().loopMusic("Science_Bg_Music.mp3");
}

void applyMuteFlags()
{
    engine::audio().setEffectsVolume(isSoundOnOff ? 0 : 1);
    engine::audio().setMusicVolume(isMusicOnOff ? 0 : kMusicVolume);
}

}  // namespace game
