/*
 * Shows text on a stretched picture and draws a blinking caret while this box has the focus.
 * Changes of text go through `setText`, which cuts it to `maxLength` characters. The focus lives
 * in `input()`, so `open`, `close` and `draw` ask there and keep no flag here.
 */
#include "engine/widget/TextBox.h"

#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Text.h"

namespace engine {

namespace {
constexpr float kMargin = 32;
constexpr float kCaretWidth = 3;
}  // namespace

TextBox::TextBox(const std::string& background, Vec2 size, TextStyle style, size_t maxLength) : maxLength(maxLength)
{
    setSize(size);
    setAnchor({.5, .5});
    setUpdating(true);

    Sprite* paper = add(sprite(background), {.at = middle(), .z = -1});
    // A picture without area would make the scale divide by zero.
    if (paper->box().hasArea())
        paper->setScale({size.x / paper->width(), size.y / paper->height()});

    style.box = size - Vec2{2 * kMargin, 2 * kMargin};
    style.align = Align::TopLeft;
    words = add(label("", std::move(style)), {.at = middle()});
}

TextBox::~TextBox()
{
    // `input()` was given a pointer to this box, so the focus must be dropped before the box is
    // gone.
    close();
}

void TextBox::setText(std::string_view text)
{
    words->setText(std::string(firstCharacters(text, maxLength)));
    // Restarts the blink, so the caret stays lit while someone types.
    clock = 0;
}

void TextBox::eraseLast()
{
    // Counts characters, not bytes, so an "é" of two bytes is erased whole.
    if (!text().empty())
        setText(firstCharacters(text(), countCharacters(text()) - 1));
}

void TextBox::open()
{
    input().focus(this);
}

void TextBox::close()
{
    if (input().focused() == this)
        input().focus(nullptr);
}

void TextBox::draw(Renderer& renderer, const Transform& toTarget)
{
    // The caret is lit for the first 0.6 of each second.
    if (input().focused() != this || std::fmod(clock, 1) > .6)
        return;
    Rect caret = words->caret();
    caret.width = kCaretWidth;
    renderer.fill((toTarget * words->toParent())(caret), {words->textColour()});
}

}  // namespace engine
