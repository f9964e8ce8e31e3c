/*
 * Sets text in lines, renders each into a texture of its own and stamps these at every draw.
 * layOut() runs at construction and when the words change: setType() seeks a size that fits, then
 * each line gets its corner and pictures. Fonts are kDensity times larger than the label's units,
 * so measures are divided by it and draw() scales down. Colours come in only at drawing, so a new
 * one needs no new layout.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int kDensity = 2;  // Pixels to the design unit, so that text stays sharp on large screens.
constexpr int kSmallestSize = 10;
constexpr float kUnbounded = 2000;

struct Setting {
    Ref<Font> font;
    std::vector<std::string> lines;

    float lineHeight() const { return static_cast<float>(font->lineHeight()) / kDensity; }
    float width(const std::string& line) const { return static_cast<float>(font->measure(line)) / kDensity; }

    Vec2 extent() const
    {
        float widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, width(line));
        return {widest, lineHeight() * lines.size()};
    }
};

Setting setType(const std::string& text, const TextStyle& style)
{
    const Vec2 room = style.box == Vec2{} ? Vec2{kUnbounded, kUnbounded} : style.box;
    // Size 20 goes to 18, 16, 14, 12 and 10, where it stops even if the text is still too tall.
    for (int size = style.size;; size = size * 9 / 10) {
        Setting setting{Font::named(style.font, size * kDensity), {}};
        setting.lines = setting.font->wrap(text, static_cast<int>(room.x) * kDensity);
        if (setting.extent().y <= room.y || size <= kSmallestSize)
            return setting;
    }
}

}  // namespace

Label::Label(const std::string& text, TextStyle style) : words(text), style(std::move(style))
{
    setAnchor({.5, .5});
    layOut();
}

void Label::setText(const std::string& text)
{
    if (text == words)
        return;
    words = text;
    layOut();
}

void Label::layOut()
{
    const Setting setting = setType(words, style);
    const Vec2 extent = setting.extent();
    // Comes first, as the lines are placed by width() and height().
    setSize(style.box == Vec2{} ? extent : style.box);

    const bool centred = style.align == Align::Centre;
    // In a box 100 high, 60 of text starts at 80 and ends at 20.
    float y = centred ? (height() + extent.y) / 2 : height();
    lines.clear();
    for (const std::string& text : setting.lines) {
        const auto rendered = [&](int outline) {
            return std::make_shared<Texture>(setting.font->render(text, outline));
        };
        const float lineWidth = setting.width(text);
        const float x = centred ? (width() - lineWidth) / 2 : 0;
        y -= setting.lineHeight();
        lines.push_back({{x, y}, rendered(0), style.outline ? rendered(style.outline * kDensity) : nullptr});
        // The last line's value remains, for caret().
        end = {x + lineWidth, y, 0, setting.lineHeight()};
    }
}

void Label::draw(Renderer& renderer, const Transform& toTarget)
{
    const auto stamp = [&](const Ref<Texture>& texture, Vec2 corner, Colour colour) {
        const Transform placed = toTarget * Transform::placing(corner, 0, 1.f / kDensity);
        renderer.draw(texture, Rect::of(texture->size()), placed, {colour, opacity() / 255.f});
    };
    // All outlines go first, so that none covers a neighbouring line's letters.
    for (const Line& line : lines)
        if (line.outline)
            stamp(line.outline, line.corner - Vec2{style.outline, style.outline}, style.outlineColour);
    for (const Line& line : lines)
        stamp(line.fill, line.corner, style.colour);
}

}  // namespace engine
