// Level 13, dress-up. One twin stands in the middle; the child opens one of five categories on the left (dress, cap,
// goggles, shoes, sticker) and taps one of its five items on the right, and a trail of stars carries it to the baby.
// Tapping the worn item takes it off again. Every choice is stored at once, for the twin and for the learning hub.
//
// The button at the top rebuilds the scene for the other twin. A twin is done once all five categories have been used
// in one visit of its scene; the level is complete when both twins are.
#pragma once

#include <map>

#include "Classes/common/Presses.h"
#include "Classes/common/SceneFrame.h"
#include "Classes/common/Wardrobe.h"

namespace game {

class Baby_Dressup : public Layer {
public:
    static Ref<Scene> createScene();

private:
    /// All in which the twins differ.
    struct Traits {
        Twin twin;
        const char* idle;
        const char* switchPicture;
        Numbered<const char*, kWardrobeCategories> thumbnails;
        bool* done;
    };
    static const Traits kBoy, kGirl;

    bool init() override;
    void addCategories();
    void addItems();
    void openFirstCategory();

    bool onTouchBegan(const Touch& touch) override
    {
        presses.began(touch);
        return true;
    }
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    bool tapCategories();
    void openCategory(int category);
    bool tapSwitchButton();
    void tapItems(const Touch& touch);

    void BabyIdel();
    void land(int flight);
    void SetChar(int category, int item);
    int& itemOf(int category);
    void putOn(int category, int item);
    void takeOff(int category);
    void enableStickers(bool enabled);
    void showOff(int category);
    bool& categoryFlag(int category) { return categoryFlags[2 * (category - 1) + (twin.twin == Twin::Girl)]; }
    void Seting_Set();

    /// The twin that the scene was built for, whatever `Dressup_char` says while it fades out.
    const Traits& twin = dressedTwin() == Twin::Boy ? kBoy : kGirl;

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Skeleton* babySkeleton = nullptr;
    Sprite* switchButton = nullptr;
    Sprite* sidePanelLeft = nullptr;
    Sprite* sidePanelRight = nullptr;
    Numbered<Sprite*, kWardrobeCategories> categoryButtons{};
    Numbered<Sprite*, kWardrobeCategories> categoryIcons{};
    Numbered<Numbered<Sprite*, kWardrobeItems>, kWardrobeCategories> itemThumbs{};

    /// An item tapped, on its way to the baby.
    struct Choice {
        int category, item;
    };
    std::map<int, Choice> inFlight;  ///< By the number of its flight, in the order of the taps.
    int nextFlight = 0;
    Presses presses;
    std::map<const Sprite*, int> itemAnswers;  ///< When each item last sent its stars, for `presses`.

    int currentCategory = 0;
    int dressItem = 0, capItem = 0, gogglesItem = 0, shoesItem = 0, stickerItem = 0;
    std::array<bool, 2 * kWardrobeCategories> categoryFlags{};
    bool completionShown = false;
};

}  // namespace game
