// The colouring game by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the page in any state until the child goes back to the hub.
void playPainting_view(Play& game);

namespace painting {

enum Tool { Pencil = 1, Stamps, Eraser, Stickers, Reset };

constexpr Rect kDrawingArea{91.48, 303.84, 470, 605};
constexpr Rect kStickerArea{131.48, 343.84, 350, 500};
const Colour kPage = kWhite;

/// Taps the tool's thumb, and waits for its list or the dialog.
void chooseTool(Play& game, int tool);

/// Taps an item of the side list that is out, by its picture: the nth pencil, stamp or sticker from the top.
void choosePencil(Play& game, int colour);
void chooseFromList(Play& game, const std::string& picture);
void chooseSize(Play& game, int size);

/// The drawn frame, and a point of it.
Image frame();
Colour colourAt(const Image& frame, Vec2 point);

/// The points of the line, a unit apart, that show the blank page now: those that no line of the drawing covers.
std::vector<Vec2> blankAlong(const Image& frame, Vec2 from, Vec2 to);

/// How many points of the list show this colour.
int countColoured(const Image& frame, const std::vector<Vec2>& points, Colour colour);

/// The stickers on the page that show this picture, as opposed to its item in the list, in drawing order.
std::vector<Node*> placedStickers(Play& game, const std::string& picture);

/// The first of them; null if none can be seen.
Node* placedSticker(Play& game, const std::string& picture);

}  // namespace painting
}  // namespace game
