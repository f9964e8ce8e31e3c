#include "Classes/learning/Color_Learn.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"

namespace game {

namespace {

struct PaintColour {
    const char* name;
    Colour colour;
};

// The jar at place n always holds colour n, and says it with "Color_n.mp3".
constexpr Numbered<PaintColour, 9> kPaints{{{
    {"Red", {255, 4, 0}},
    {"Green", {102, 255, 0}},
    {"Pink", {250, 0, 255}},
    {"Blue", {51, 0, 255}},
    {"Yellow", {255, 176, 0}},
    {"Cyan", {1, 254, 255}},
    {"Grey", {127, 127, 127}},
    {"Black", {28, 28, 28}},
    {"White", {227, 227, 227}},
}}};

constexpr Vec2 kDropPanelAt{234.71, 223.47}, kTextPanelAt{529.81, 217.48}, kBackButtonAt{46.55, 974.24};
constexpr float kTopShelfY = 788.05, kTopJarY = 823.99, kFirstJarX = 199.8;
constexpr Vec2 kJarSpacing{185, 195};
constexpr Vec2 kBottomMiddle{0.5, 0};

/// The drop is tested this far below the finger, against a box of this share of the jar.
constexpr float kProbeDrop = 30, kTargetScale = 0.8;
/// Units a second of the hint hand; the pace of a drop that flies back to the doily.
constexpr double kHintSpeed = 450, kReturnPace = 180;
constexpr float kPanelsAway = 1500;
constexpr double kScaleIn = 0.4, kNameLock = 1, kFinaleAfter = 1.67;

// `dragDrop`'s tag.
constexpr int kHome = 0, kOut = 1;

Vec2 jarPlace(int n)
{
    const int column = (n - 1) % 3, row = (n - 1) / 3;
    return {kFirstJarX + kJarSpacing.x * column, kTopJarY - kJarSpacing.y * row};
}

std::string colourSound(int n)
{
    return numbered("Color_%d.mp3", n);
}

}  // namespace

Ref<Scene> Color_Learn::createScene()
{
    return makeScene<Color_Learn>("Color_Learn");
}

bool Color_Learn::init()
{
    bgSprite = addBackground(*this, "color_bg.png");
    dropPanel = add(sprite("Cplor_Panel.png"), {.at = kDropPanelAt});
    jarLayer = add(layer());
    for (int n = 1; n <= kColourCount; ++n) {
        colorNames[n] = kPaints[n].name;
        colors[n] = kPaints[n].colour;
    }
    shuffleColours();
    addShelves();
    addJars();
    addNamePanel();
    addDrop();
    handHint = add(hintHandSprite(), {.z = 15, .visible = false});
    backButton = add(sprite("Setting_Back.png"), {.at = kBackButtonAt});
    SetThumb();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

// At least two passes, and at most fifteen.
void Color_Learn::shuffleColours()
{
    for (int n = 1; n <= kColourCount; ++n)
        Randum_No[n] = n;
    int passes = 0;
    do {
        chance().shuffle(Randum_No.entries);
        ++passes;
    } while (passes < chance().below(14) + 2);
}

void Color_Learn::addShelves()
{
    for (int row = 0; row < 3; ++row)
        jarLayer->add(sprite("Cplor_self.png"), {.at = {windowCentre().x, kTopShelfY - kJarSpacing.y * row}});
}

void Color_Learn::addJars()
{
    for (int n = 1; n <= kColourCount; ++n) {
        Sprite* back = jarBacks[n] = jarLayer->add(sprite("Color_jar_back.png"), {.at = jarPlace(n)});
        jarPaints[n] = back->add(sprite("Jar_color_half.png"),
                                 {.at = {back->width() / 2, 0}, .anchor = kBottomMiddle, .tint = colors[n]});
        jarFronts[n] = jarLayer->add(sprite("Color_jar_front.png"), {.at = jarPlace(n), .z = 5, .tag = n});
        jarTargets[n] = jarLayer->add(sprite("Color_jar_front.png"),
                                      {.at = jarPlace(n), .z = 15, .scale = kTargetScale, .visible = false});
    }
}

void Color_Learn::addNamePanel()
{
    textPanel = add(sprite("Color_Text_panel.png"), {.at = kTextPanelAt});
    // A name is written in its own colour alone: the panel's board is what lets white, yellow and black all read.
    const TextStyle style{.font = "ariblk.ttf", .size = 39};
    nameLabel = textPanel->add(label("Color", style), {.at = textPanel->middle() + Vec2{0, 3.5}, .scale = 0});
}

void Color_Learn::addDrop()
{
    dropThumb = add(sprite("Color_Drop.png"), {.at = dropPanel->position(), .z = 10, .scale = 0});
    dropShadow = add(sprite("Color_Drop_Shadow.png"), {.at = dropPanel->position(), .z = 10, .scale = 0});
    dragDrop = add(sprite("Color_Drop.png"), {.at = dropPanel->position(), .z = 10, .scale = 0, .tag = kHome});
    dropProbe = jarLayer->add(sprite("Color_Drop.png"), {.z = -1, .visible = false});
}

void Color_Learn::SetThumb()
{
    if (count < kColourCount) {
        ++count;
        const int k = asked();
        dropThumb->setTint(colors[k]);
        for (Node* drop : {static_cast<Node*>(dropShadow), static_cast<Node*>(dropThumb)})
            drop->run(easeBackOut(scaleTo(kScaleIn, 1)));
        nameLabel->setText(colorNames[k]);
        nameLabel->setTextColour(colors[k]);
        nameLabel->run(easeBackOut(scaleTo(kScaleIn, 1)));
        if (count == 1)
            showHint(k);
    }
    logDebug("Thumb_Shape[Randum_No[count]]-> %d", asked());
}

// Again and again, from the drop to the top of its jar, until the child first picks the drop up.
void Color_Learn::showHint(int jar)
{
    const Sprite* front = jarFronts[jar];
    const Vec2 start = dropThumb->position() + Vec2{20, -40}, end = front->position() + Vec2{front->width() / 2, 0};
    const double seconds = distance(dragDrop->position(), front->position()) / kHintSpeed;
    handHint->run(delay(kScaleIn),
                  forever(place(start), show(), delay(0.15), moveTo(seconds, end), delay(0.3), hide()));
}

bool Color_Learn::onTouchBegan(const Touch& touch)
{
    if (backButton->box().contains(touchPoint))
        pressBack();
    pickUpDrop(touch.finger);
    return true;
}

void Color_Learn::onTouchMoved(const Touch& touch)
{
    if (dragging != 1 || touch.finger != dragFinger)
        return;
    dragDrop->setPosition(touchPoint);
    dropProbe->setPosition(touchPoint - Vec2{0, kProbeDrop});
}

// Another finger's lift while the drop is held is a tap, and leaves the drop in the hand that holds it.
void Color_Learn::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    if (dragging == 1 && touch.finger == dragFinger)
        dropIntoJars();
    else
        sayTappedName();
}

void Color_Learn::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::learningHub);
}

void Color_Learn::pressBack()
{
    playTap();
    backButton->run(scaleTo(0.2, 0.7), scaleTo(0.2, 0.8));
    schedule("back", 0.25, back_main);
}

bool Color_Learn::pickUpDrop(int finger)
{
    if (!dropThumb->box().contains(touchPoint) || dropThumb->isBusy())
        return false;
    dismiss(*handHint);
    playTap();
    dragDrop->setTag(kOut);
    dragging = 1;
    dragFinger = finger;
    dropShadow->setScale(0);
    dropThumb->setScale(0);
    dragDrop->setTint(colors[asked()]);
    dragDrop->setPosition(dropPanel->position());
    dragDrop->setScale(1);
    // Where the last drop went in, a lift without a move would find that jar.
    dropProbe->setPosition(dragDrop->position());
    return true;
}

// The probe may touch two jars; after a right one the next turn has begun, so the other is judged by the new colour.
void Color_Learn::dropIntoJars()
{
    for (int n = 1; n <= kColourCount; ++n) {
        if (!jarTargets[n]->meets(*dropProbe))
            continue;
        if (n == asked()) {
            fillJar(n);
        } else {
            audio().play("negative_ding_2.mp3");
            dragging = 0;
        }
    }
    if (dragDrop->tag() > kHome)
        flyDropBack();
}

void Color_Learn::fillJar(int jar)
{
    dragging = 0;
    audio().play(colourSound(jar));
    playSparkle();
    addStarBurst(*this, jarFronts[jar]->position(), 20);
    jarPaints[jar]->setPicture("Jar_color_full.png");
    jarPaints[jar]->setTint(colors[jar]);
    dragDrop->setTag(kHome);
    dragDrop->setScale(0);
    nameLabel->setScale(0);
    logDebug("count %d", count);
    if (count == kColourCount) {
        for (Sprite* panel : {dropPanel, textPanel})
            panel->run(moveTo(0.5, {kPanelsAway, panel->y()}));
        remember("Game3", true);
        audio().play("effect_clap.mp3");
        schedule("finale", kFinaleAfter, [this] { ToolComplet(); });
    }
    SetThumb();
}

void Color_Learn::flyDropBack()
{
    dragDrop->setTag(kHome);
    dragging = 0;
    const double seconds = returnFlightTime(dragDrop->position(), dropPanel->position(), kReturnPace);
    for (Sprite* drop : {dragDrop, dropThumb, dropShadow})
        drop->run(moveTo(seconds, dropPanel->position()), call([drop] { drop->setScale(1); }));
}

void Color_Learn::sayTappedName()
{
    if (textPanel->box().contains(touchPoint) && !bgSprite->isBusy()) {
        lock(*bgSprite, kNameLock);
        logDebug("Randum_No[Shape_Count-1] %d", asked());
        textPanel->run(pulse(0.8), delay(0.6));
        audio().play(colourSound(asked()));
        return;
    }
    for (int n = 1; n <= kColourCount; ++n) {
        if (jarFronts[n]->box().contains(touchPoint) && !bgSprite->isBusy()) {
            lock(*bgSprite, kNameLock);
            audio().play(colourSound(n));
        }
    }
}

void Color_Learn::ToolComplet()
{
    backButton->run(forever(pulse(0.85)));
    glitterFinale(*this);
}

void Color_Learn::back_main()
{
    stage().replace(routes::learningHub());
}

}  // namespace game
