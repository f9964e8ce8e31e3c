/*
 * Drives a button in a scroll view, a list and a text box with simulated touches and typing, and
 * checks what they report and how far they move. A swipe goes down, moves and goes up in that
 * order, with a wait after each move so that scrolling can follow. Points are in stage units with
 * y upwards, while list items are laid out from the top.
 */
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/TextBox.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Widgets : EngineTest {
    void swipe(Vec2 from, Vec2 step, int moves)
    {
        input().touchDown(0, from);
        for (int move = 1; move <= moves; ++move) {
            input().touchMove(0, from + step * move);
            wait(0);
        }
        input().touchUp(0, from + step * moves);
    }
};

TEST_F(Widgets, AButtonTakesTapsOnlyWhereItCanBeSeenAndNotDragsThatScroll)
{
    int taps = 0;
    // Shows 50 of its 200 units, so the button, 20 wide round x = 50, is cut in half: 45 is in
    // sight and 55 is not.
    ScrollView* strip = scene->add(scrollView(Axis::Horizontal, {50, 20}, {200, 20}));
    const Button* red = strip->content().add(button("red.png", [&](Button&) { ++taps; }), {.at = {50, 10}});
    EXPECT_EQ(pixel(45, 10), kRedPixel);
    EXPECT_EQ(pixel(55, 10), kBlackPixel);

    tap({55, 10});
    strip->setVisible(false);
    tap({45, 10});
    EXPECT_EQ(taps, 0);
    strip->setVisible(true);
    tap({45, 10});
    EXPECT_EQ(taps, 1);

    // Starts on the button and pulls the content 20 units to the left, so the button's middle goes
    // from 50 to 30 and no tap is counted.
    swipe({45, 10}, {-5, 0}, 4);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(red->toWindow()(red->middle()).x, 30);
}

TEST_F(Widgets, AListFollowsTheFingerGlidesOnAndTellsWhichItemWasTapped)
{
    std::vector<int> picked;
    ListView* list = scene->add(listView({40, 100}, [&](const ListPick& pick) { picked.push_back(pick.index); }));
    for (int n = 0; n < 20; ++n)
        list->addItem({40, 30});
    // 40 units below the top, in the second item of 30, which has index 1.
    tap({20, 60});

    swipe({20, 10}, {0, 15}, 4);
    const float released = list->content().y();
    // The 600 units of items start with their top at the view's, at y = 100 - 600, and follow the
    // finger up by 4 * 15.
    EXPECT_EQ(released, 100 - 600 + 60);
    wait(3);
    EXPECT_GT(list->content().y(), released + 100);

    list->scrollToEnd(0.2);
    wait(0.2);
    // At the end of the list the last item, index 19, lies at the bottom, from 0 to 30.
    tap({20, 10});
    EXPECT_THAT(picked, testing::ElementsAre(1, 19));
}

TEST_F(Widgets, ATextBoxEditsByCharactersWhileOpenAndLeavesTheBackKeyAlone)
{
    borrow("ariblk.ttf");
    int backs = 0;
    scene->listenForKeys([&](Key) { ++backs; });
    TextBox* box = scene->add(std::make_shared<TextBox>("red.png", Vec2{100, 100}, TextStyle{"ariblk.ttf", 12}, 4));
    input().typeText("lost");
    EXPECT_FALSE(SDL_IsTextInputActive());

    box->open();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Five characters in ten bytes. The limit of 4 counts characters, so only the s is dropped,
    // and erasing takes all three bytes of the last one kept.
    input().typeText("añ€’s");
    EXPECT_EQ(box->text(), "añ€’");
    input().eraseCharacter();
    EXPECT_EQ(box->text(), "añ€");
    input().releaseKey(Key::Back);
    EXPECT_EQ(backs, 1);

    // Removed while open, the box must end the text input it started.
    box->removeFromParent();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace engine
