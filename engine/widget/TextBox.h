// A box to type in, anchored at its centre. Text wraps, and is added to and erased at its end.
#pragma once

#include "engine/scene/Label.h"

namespace engine {

class TextBox : public Node {
public:
    /// The picture is stretched to `size`. `maxLength` counts characters.
    TextBox(const std::string& background, Vec2 size, TextStyle style, size_t maxLength);
    ~TextBox() override;

    const std::string& text() const { return words->text(); }
    void setText(std::string_view text);
    void append(std::string_view more) { setText(text() + std::string(more)); }
    void eraseLast();

    /// Asks for the keyboard and shows the caret, until closed.
    void open();
    void close();

private:
    void draw(Renderer& renderer, const Transform& toTarget) override;
    void update(double seconds) override { clock += seconds; }

    size_t maxLength;
    Label* words;
    double clock = 0;
};

}  // namespace engine
