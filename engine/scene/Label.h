// Text, anchored at its centre. It is rendered when it changes, not every frame.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { Centre, TopLeft };

struct TextStyle {
    std::string font;
    int size = 0;
    Colour colour{};
    int outline = 0;
    Colour outlineColour{};
    Vec2 box{};  ///< Text wraps in it, and is set smaller if it would not fit. Left out: as large as the text.
    Align align = Align::Centre;
};

class Label : public Node {
public:
    Label(const std::string& text, TextStyle style);

    const std::string& text() const { return words; }
    void setText(const std::string& text);

    Colour textColour() const { return style.colour; }
    void setTextColour(Colour colour) { style.colour = colour; }

    /// The upright line after the last character, in the label's space.
    Rect caret() const { return end; }

private:
    struct Line {
        Vec2 corner;
        Ref<Texture> fill, outline;
    };

    void layOut();
    void draw(Renderer& renderer, const Transform& toTarget) override;

    std::string words;
    TextStyle style;
    std::vector<Line> lines;
    Rect end;
};

inline Ref<Label> label(const std::string& text, TextStyle style)
{
    return std::make_shared<Label>(text, std::move(style));
}

}  // namespace engine
