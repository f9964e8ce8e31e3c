// The colour jars, a game of the learning corner. Nine jars stand on three shelves, each with a little paint of its
// own colour. A drop waits on the doily with its colour's name beside it; the child drags it into the jar of that
// colour, the jar fills up, and the next colour comes, nine turns in a random order. The name and each jar say their
// colour when tapped. After the ninth jar the panels slide away, glitter falls and the back button pulses.
//
// The input lock for spoken names is a delay on the background; a drop can be picked up once its scale-in is over.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Color_Learn : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kColourCount = 9;

    bool init() override;
    void addShelves();
    void addJars();
    void addNamePanel();
    void addDrop();
    void shuffleColours();

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    /// The colour being asked, 1-9.
    int asked() const { return Randum_No[count]; }

    void SetThumb();
    void showHint(int jar);
    void pressBack();
    bool pickUpDrop(int finger);
    void dropIntoJars();
    void fillJar(int jar);
    void flyDropBack();
    void sayTappedName();
    void ToolComplet();
    static void back_main();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Sprite* bgSprite = nullptr;
    Sprite* dropPanel = nullptr;
    Layer* jarLayer = nullptr;

    Numbered<std::string, kColourCount> colorNames;
    Numbered<Colour, kColourCount> colors;
    Numbered<int, kColourCount> Randum_No;
    int count = 0;  ///< The turn being played.

    Numbered<Sprite*, kColourCount> jarBacks{}, jarPaints{}, jarFronts{}, jarTargets{};

    Sprite* textPanel = nullptr;
    Label* nameLabel = nullptr;
    Sprite* dropThumb = nullptr;
    Sprite* dropShadow = nullptr;
    Sprite* dragDrop = nullptr;  ///< Tagged `kOut` while it is out of the panel and not yet taken by a jar.
    Sprite* dropProbe = nullptr;
    Sprite* handHint = nullptr;
    Sprite* backButton = nullptr;
    int dragging = 0;
    int dragFinger = 0;  ///< The finger that holds the drop: only it moves the drop and lets it go.
};

}  // namespace game
