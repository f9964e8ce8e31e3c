// The shape board of the learning corner. The board has a place for each of nine shapes; one small shape at a time lies
// on the doily at the bottom, its name beside it. The child drags it to its place, the big shape pops in there, and
// the next one comes, in a shuffled order. The name panel and every placed shape say their name when tapped. After the
// ninth, the panels leave, the child is applauded, glitter falls and the back button pulses.
//
// The order is used twice over: turn c shows thumbnail Randum_No[c], which holds shape Randum_No[Randum_No[c]]. As
// Randum_No is an order of 1-9, each shape still comes once.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Shape_Learn : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kShapeCount = 9;

    // Building.
    bool init() override;
    void addPanels();
    void addShapes();
    void shuffleOrder();

    // Play.
    Sprite& currentThumb() const { return *Thumb_Shape[Randum_No[Shape_Count]]; }
    void SetThumb();
    void showHint(const Sprite& thumb);
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    void pickUp(Sprite& thumb, int finger);
    void drop();
    void placeShape(int shape);
    void flyBack();
    void sayAskedName();
    void sayPlacedNames();
    void ToolComplet();
    void back_main();

    Vec2 touchPoint;
    TouchListener* touchListener = nullptr;
    Numbered<std::string, kShapeCount> shapeNames;
    Sprite* bgSprite = nullptr;
    Sprite* board = nullptr;
    Sprite* Move_Shape = nullptr;
    Sprite* dropPanel = nullptr;
    Sprite* textPanel = nullptr;
    Label* nameLabel = nullptr;
    Label* shadowLabel = nullptr;
    int Shape_Count = 0;
    Numbered<int, kShapeCount> Randum_No{};
    Numbered<Sprite*, kShapeCount> boardShapes{};
    Numbered<Sprite*, kShapeCount> Thumb_Shape{};
    Numbered<Sprite*, kShapeCount> Dumy_shap{};
    Sprite* handHint = nullptr;
    Sprite* backButton = nullptr;
    int dragging = 0;
    int dragFinger = 0;  ///< The finger that holds the shape: only it moves the shape and lets it go.
};

}  // namespace game
