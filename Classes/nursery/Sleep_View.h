// Level 16, bedtime: the twins lie in their bed at night, and the child puts them to sleep in five stages, each started
// by a tap. The shivering babies are covered one after the other, four mosquitoes are swatted, a toy is chosen for the
// bed, the lamp goes off and the music box plays a lullaby; two seconds later the level is complete.
//
// Everything happens when a finger lifts. What may be tapped next is marked with an opacity of 254, and what has been
// used with the tag 1. Sleep_View.cpp holds the bedroom, the touches and the blankets; Sleep_View_Night.cpp the
// mosquitoes, the toy, the lamp and the music box.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Sleep_View : public Layer {
public:
    static Ref<Scene> createScene();

    /// The opacity of what may be tapped next; the rest have 255.
    static constexpr uint8_t kTappable = 254, kPlain = 255;

    /// The tag of a blanket laid, a mosquito's hit box once it is swatted, the lamp off and the box open.
    static constexpr int kUsed = 1;

private:
    static constexpr int kMosquitoCount = 4, kToyCount = 5;

    /// The toys' thumbnails stand on the table a little smaller than drawn.
    static constexpr float kToyThumbScale = 0.85;

    enum Shiverer { kGirlFirst = 1, kBoyFirst = 2 };

    /// What differs between the boy and the girl.
    struct Traits {
        Twin twin;
        const char* blinkingIdle;
        const char* shivering;
        const char* yawning;
        const char* sleeping;
    };

    /// One twin's share of the members.
    struct Baby {
        const Traits& traits;
        Skeleton* skeleton;
        Sprite* blanket;

        bool isGirl() const { return traits.twin == Twin::Girl; }
        bool isCovered() const { return blanket->tag() == kUsed; }
    };

    // Building.
    bool init() override;
    void addRoom();
    void addBed();
    void addTwins();
    void addTable();
    void chooseFirstShiverer();

    // Touches.
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    bool isTappable(const Node& thing) const;

    // The blankets.
    Baby baby(Twin twin);
    Baby otherTwin(const Baby& child) { return baby(child.isGirl() ? Twin::Boy : Twin::Girl); }
    void layBlanket(const Baby& child);
    void shiver(const Baby& child);
    static void lieAwake(const Baby& child);

    // The mosquitoes, the toy, the lamp and the music box (Sleep_View_Night.cpp).
    void addMosquitoes();
    void placeFirstMosquito();
    void bringMosquitoes();
    void swatMosquitoUnderFinger();
    void swat(int mosquito);
    void tapToys();
    void chooseToy(int toy);
    void switchOffLamp();
    void openMusicBox();
    void SetNode();
    void SetSetting();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;  ///< Also runs the buzzing and the yawning.

    Skeleton *boySkeleton{}, *girlSkeleton{};
    Sprite *boyBlanket{}, *girlBlanket{};
    Sprite* hintHand = nullptr;
    Sprite *bedSprite{}, *bedFront{};

    Numbered<Skeleton*, kMosquitoCount> mosquitoes;
    Numbered<Sprite*, kMosquitoCount> mosquitoHitBoxes;
    int swatCount = 0;

    Layer* tableLayer = nullptr;
    Sprite* tableSprite = nullptr;
    Numbered<Sprite*, kToyCount> toyThumbs;
    int chosenToy = 0;  ///< 0 until a toy has been chosen.
    Sprite* bedToy = nullptr;

    Sprite* lampSprite = nullptr;
    Sprite* lampLight = nullptr;
    Sprite* darkScreen = nullptr;
    Sprite* musicBox = nullptr;

    LoopingSound shiverSoundId;
    LoopingSound lullabySoundId;
    Shiverer firstShiverer = kGirlFirst;
};

}  // namespace game
