/*
 * Measures, wraps and renders text through SDL_ttf. If the file can't be opened, `face` stays null
 * and the methods answer with 0, unbroken paragraphs or an empty image. Wrapping cuts one line
 * after another off the front of the text.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include "engine/system/Files.h"
#include "engine/system/Handle.h"
#include "engine/system/Journal.h"
#include "engine/system/Library.h"
#include "engine/system/Text.h"

namespace engine {

struct Font::Face {
    Handle<TTF_Font, TTF_CloseFont> font;
};

std::shared_ptr<Font> Font::named(const std::string& file, int size)
{
    // The size is part of the key, as in "a.ttf@24", so each size is a font of its own.
    return library().fonts.get(file + '@' + std::to_string(size), [&] { return std::make_shared<Font>(file, size); });
}

Font::Font(const std::string& file, int size)
{
    TTF_Init();  // Counted, like TTF_Quit.
    if (TTF_Font* font = TTF_OpenFont((folders().assets / file).c_str(), size)) {
        face = std::make_unique<Face>();
        face->font.reset(font);
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    } else {
        journal().noteMissing(file, TTF_GetError());
    }
}

Font::~Font()
{
    // The face must be closed before SDL_ttf shuts down; as a member it would go only after this
    // body.
    face.reset();
    TTF_Quit();
}

int Font::lineHeight() const
{
    return face ? TTF_FontHeight(face->font.get()) : 0;
}

int Font::measure(std::string_view line) const
{
    int width = 0;
    if (face)
        TTF_SizeUTF8(face->font.get(), std::string(line).c_str(), &width, nullptr);
    return width;
}

size_t Font::lengthOfFirstLine(std::string_view paragraph, int width) const
{
    int characters = 0;
    if (!face || TTF_MeasureUTF8(face->font.get(), std::string(paragraph).c_str(), width, nullptr, &characters) != 0)
        return paragraph.size();
    // SDL_ttf counts characters, while the result is in bytes. At least one character is taken, or
    // `wrap` would never get on in a very narrow width.
    const size_t fits = firstCharacters(paragraph, std::max(characters, 1)).size();
    // The search includes the place just after the fitting part: if two characters of "ab cd" fit,
    // the line is "ab". A space at the very start is no use, as it would give an empty line.
    const size_t space = paragraph.rfind(' ', fits);
    return fits == paragraph.size() || space == 0 || space == std::string_view::npos ? fits : space;
}

std::vector<std::string> Font::wrap(std::string_view text, int width) const
{
    std::vector<std::string> lines;
    for (;;) {
        const size_t length = lengthOfFirstLine(text.substr(0, text.find('\n')), width);
        lines.emplace_back(text.substr(0, length));
        if (length == text.size())
            return lines;
        // Drops the one space or line end at the break, but nothing when a word is split. "a\n"
        // gives "a" and an empty line.
        const bool brokeAtGap = text[length] == ' ' || text[length] == '\n';
        text.remove_prefix(length + brokeAtGap);
    }
}

Image Font::render(const std::string& line, int outline) const
{
    if (!face)
        return {};
    TTF_Font* font = face->font.get();
    if (outline)
        TTF_SetFontOutline(font, outline);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
    // The font is shared, so an outline left on would carry over into later measuring and
    // rendering.
    if (outline)
        TTF_SetFontOutline(font, 0);
    return surface ? Image(*surface) : Image();
}

}  // namespace engine
