/*
 * Runs a drag-and-drop game of nine turns. SetThumb() opens a turn by raising Shape_Count, from
 * which currentThumb() finds the thumbnail in play. A touch on it leads to pickUp(), moves carry
 * Move_Shape, and drop() ends either in placeShape(), which schedules the next SetThumb(), or in
 * flyBack(), which offers the same thumbnail again. The shape's number travels as a tag from the
 * thumbnail to Move_Shape, and drop() compares it with the index of the target met. The busy state
 * of bgSprite serves as a lock between tapped names.
 */
#include "Classes/learning/Shape_Learn.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"

namespace game {

namespace {

struct ShapeEntry {
    const char* name;
    Vec2 place;   ///< Where the big shape sits on the board.
    Vec2 target;  ///< The middle of its hidden drop target.
};

// A row's position, counted from 1, is the shape's number everywhere: in tags, pictures and
// sounds. Heart is 4, so it uses Learn_Shape_4.png and Shape_4.mp3; reordering rows means
// renumbering those files.
constexpr Numbered<ShapeEntry, 9> kShapes{{{
    {"Square", {199, 810}, {204, 810}},
    {"Octagon", {379.5, 810}, {382.5, 810}},
    {"Pentagon", {558.5, 812}, {558, 810}},
    {"Heart", {200.5, 638.5}, {204.5, 636}},
    {"Round", {380, 640}, {383.5, 640}},
    {"Rhombus", {560.5, 638.5}, {566, 639.5}},
    {"Triangle", {202, 465}, {204, 465}},
    {"Star", {379.5, 464}, {382.5, 466}},
    {"Hexagon", {558, 468.5}, {563, 462.5}},
}}};

constexpr float kTargetScale = 0.7;
// Opacity doubles as the thumbnail's state: onTouchBegan() lets only one at kWaiting be picked up.
constexpr uint8_t kPlaced = 0, kWaiting = 255;
constexpr double kFlightPace = 180;
constexpr Colour kNameColour{210, 5, 255};
constexpr Vec2 kBackButtonAt{46.55, 974.24};
constexpr float kOffScreenX = 1500;

}  // namespace

Ref<Scene> Shape_Learn::createScene()
{
    return makeScene<Shape_Learn>("Shape_Learn");
}

bool Shape_Learn::init()
{
    for (int s = 1; s <= kShapeCount; ++s)
        shapeNames[s] = kShapes[s].name;
    bgSprite = addBackground(*this, "shape_bg.png");
    board = add(sprite("Shape_board.png"), {.at = windowCentre() + Vec2{0, 120}});
    // One sprite serves all nine drags, with its picture and tag changed at each pick-up. Its z of
    // 10 keeps it above the board shapes, which are added later.
    Move_Shape = add(sprite("Learn_Shape_1.png"), {.at = {950, 465.37}, .z = 10, .visible = false});
    addPanels();
    shuffleOrder();
    addShapes();
    handHint = add(hintHandSprite(), {.z = 15, .visible = false});
    backButton = add(sprite("Setting_Back.png"), {.at = kBackButtonAt});
    Shape_Count = 0;
    // Raises Shape_Count from 0 to 1, so it needs the shuffled order, the thumbnails and the hand
    // to exist. The touch handlers call currentThumb(), so listening starts only afterwards.
    SetThumb();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Shape_Learn::addPanels()
{
    const float middle = windowSize().x / 2;
    dropPanel = add(sprite("Cplor_Panel.png"), {.at = {middle - 100, 210}});
    textPanel = add(sprite("Color_Text_panel.png"), {.at = {middle + 180, 210}});
    nameLabel = textPanel->add(
        label("shape",
              {.font = "ariblk.ttf", .size = 32, .colour = kNameColour, .outline = 2, .outlineColour = kWhite}),
        {.at = textPanel->middle() + Vec2{0, 3.5}, .scale = 0});
    // As a child of nameLabel, the shadow grows and shrinks with it.
    shadowLabel = nameLabel->add(
        label("shape", {.font = "ariblk.ttf", .size = 32, .colour = kBlack, .outline = 3, .outlineColour = kBlack}),
        {.at = nameLabel->middle() + Vec2{0, 3.5}, .z = -1, .opacity = 80});
}

// At least one pass; then another while the passes done are no more than a fresh draw of 0-9.
void Shape_Learn::shuffleOrder()
{
    for (int s = 1; s <= kShapeCount; ++s)
        Randum_No[s] = s;
    // The draw is at most 9, so the loop ends after ten passes at the latest.
    for (int passes = 0; passes <= chance().below(10); ++passes)
        chance().shuffle(Randum_No.entries);
}

void Shape_Learn::addShapes()
{
    for (int k = 1; k <= kShapeCount; ++k) {
        const int shown = Randum_No[k];
        boardShapes[k] = add(sprite(numbered("Learn_Shape_%d.png", k)), {.at = kShapes[k].place, .scale = 0});
        Thumb_Shape[k] = add(sprite(numbered("Learn_ShapeThumb_%d.png", shown)),
                             {.at = dropPanel->position(), .scale = 0, .tag = shown});
        // Targets stay hidden and share one picture and scale, so no place is easier to hit than
        // another. Target k stands at the place of shape k, and drop() goes by that index, not by
        // the tag.
        Dumy_shap[k] = add(sprite("Learn_Shape_1.png"),
                           {.at = kShapes[k].target, .scale = kTargetScale, .visible = false, .tag = shown});
    }
}

void Shape_Learn::SetThumb()
{
    // placeShape() schedules this after the ninth shape too; the check then keeps Shape_Count at
    // 9, within the arrays.
    if (Shape_Count <= kShapeCount - 1) {
        ++Shape_Count;
        Sprite& thumb = currentThumb();
        thumb.run(easeBackOut(scaleTo(0.4, 1)));
        const std::string& name = shapeNames[thumb.tag()];
        nameLabel->setText(name);
        shadowLabel->setText(name);
        nameLabel->run(easeBackOut(scaleTo(0.4, 1)));
        shadowLabel->setPosition(nameLabel->middle());
        if (Shape_Count == 1)
            showHint(thumb);
    }
    logDebug("Thumb_Shape[Randum_No[Shape_Count]]-> %d", Randum_No[Shape_Count]);
}

// Until the first pick-up, a hand keeps drawing the way from the doily to the shape's place.
void Shape_Learn::showHint(const Sprite& thumb)
{
    const Vec2 from = thumb.position(), to = kShapes[thumb.tag()].target;
    // The hand covers 450 units a second: a way of 450 takes 450 * 0.4 / 180 = 1 second.
    const double seconds = distance(from, to) * 0.4 / kFlightPace;
    handHint->run(delay(0.4), forever(place(from), show(), moveTo(seconds, to + Vec2{30, -30}), delay(0.3), hide()));
}

bool Shape_Learn::onTouchBegan(const Touch& touch)
{
    if (backButton->isUnder(touchPoint)) {
        playTap();
        backButton->run(scaleTo(0.2, 0.6), scaleTo(0.2, 0.8));
        // The delay lets the button finish its 0.2 second shrink before the scene is replaced.
        schedule("back_main", 0.22, [this] { back_main(); });
    }
    Sprite& thumb = currentThumb();
    if (thumb.isUnder(touchPoint) && thumb.opacity() == kWaiting && !thumb.isBusy())
        pickUp(thumb, touch.finger);
    return true;
}

void Shape_Learn::pickUp(Sprite& thumb, int finger)
{
    dismiss(*handHint);
    dragging = 1;
    dragFinger = finger;
    playTap();
    logDebug("Img %d Shape_Count=%d", Thumb_Shape[Shape_Count]->tag(), Shape_Count);
    // Hidden by visibility, not opacity, so it still counts as waiting when flyBack() shows it
    // again.
    thumb.setVisible(false);
    // The shape starts on the doily and joins the finger at its first move.
    Move_Shape->setPosition(dropPanel->position());
    Move_Shape->setTag(thumb.tag());
    Move_Shape->setPicture(numbered("Learn_Shape_%d.png", thumb.tag()));
    Move_Shape->setVisible(true);
}

void Shape_Learn::onTouchMoved(const Touch& touch)
{
    if (dragging == 1 && touch.finger == dragFinger)
        Move_Shape->setPosition(touchPoint);
}

// Another finger's lift while the shape is held is a tap, and leaves the shape in the hand that holds it.
void Shape_Learn::onTouchEnded(const Touch& touch)
{
    if (dragging == 1 && touch.finger == dragFinger)
        drop();
    else if (textPanel->isUnder(touchPoint) && !bgSprite->isBusy())
        sayAskedName();
    // This follows a drop as well, so a shape let go over a filled place can also make that place
    // say its name.
    sayPlacedNames();
}

void Shape_Learn::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::learningHub);
}

// The places are tried in order: each wrong one met before the right one is answered with a buzz.
void Shape_Learn::drop()
{
    dragging = 0;
    for (int i = 1; i <= kShapeCount; ++i) {
        logDebug("Move_Shape %d Dumy_shap[i]->%d", Move_Shape->tag(), Dumy_shap[i]->tag());
        if (!Move_Shape->meets(*Dumy_shap[i]))
            continue;
        // A Heart, tag 4, that meets targets 1 and 4 buzzes once and is then placed; later targets
        // are not tried.
        if (i == Move_Shape->tag()) {
            placeShape(i);
            break;
        }
        audio().play("sound_wrong.mp3");
    }
    // placeShape() hides Move_Shape, so if it is still visible, no right place was met.
    if (Move_Shape->isVisible())
        flyBack();
}

void Shape_Learn::placeShape(int shape)
{
    // Until SetThumb() runs 0.25 seconds later, currentThumb() is still this thumbnail; its
    // opacity keeps it from being picked up again.
    currentThumb().setOpacity(kPlaced);
    boardShapes[shape]->run(together(scaleTo(0.2, 1), bounce(0.2, 15)));
    audio().play(numbered("Shape_%d.mp3", shape));
    // Back to 0, so that SetThumb() can pop the next name in.
    nameLabel->setScale(0);
    playSparkle();
    addStarBurst(*this, Dumy_shap[shape]->position(), 20);
    schedule("SetThumb", 0.25, [this] { SetThumb(); });
    Move_Shape->setVisible(false);
    if (Shape_Count == kShapeCount) {
        remember("Game2", true);
        for (Sprite* panel : {dropPanel, textPanel})
            panel->run(moveTo(0.5, {kOffScreenX, panel->y()}));
        audio().play("effect_clap.mp3");
        schedule("ToolComplet", 1.67, [this] { ToolComplet(); });
    }
}

// The thumbnail shows again when the shape is back on the doily, and cannot be taken meanwhile.
void Shape_Learn::flyBack()
{
    const double seconds = returnFlightTime(Move_Shape->position(), dropPanel->position(), kFlightPace);
    Move_Shape->run(moveTo(seconds, dropPanel->position()), hide());
    // The delay keeps the thumbnail busy for the whole flight, which is what makes onTouchBegan()
    // refuse it.
    currentThumb().run(delay(seconds), show());
}

void Shape_Learn::sayAskedName()
{
    // The lock also silences the sayPlacedNames() call that follows in the same touch.
    lock(*bgSprite, 1);
    const int shape = currentThumb().tag();
    logDebug("Randum_No[Shape_Count-1] %d", shape);
    textPanel->run(pulse(), delay(0.6));
    audio().play(numbered("Shape_%d.mp3", shape));
}

// A shape not yet placed is at scale 0, and so never under the finger.
void Shape_Learn::sayPlacedNames()
{
    for (int i = 1; i <= kShapeCount; ++i) {
        if (!boardShapes[i]->isUnder(touchPoint) || bgSprite->isBusy())
            continue;
        // Locking inside the loop means that at most one shape answers a tap.
        lock(*bgSprite, 1);
        boardShapes[i]->run(pulse(1.12), delay(0.6));
        audio().play(numbered("Shape_%d.mp3", i));
    }
}

void Shape_Learn::ToolComplet()
{
    glitterFinale(*this, 20);
    backButton->run(delay(1), forever(pulse()));
}

void Shape_Learn::back_main()
{
    stage().replace(routes::learningHub());
}

}  // namespace game
