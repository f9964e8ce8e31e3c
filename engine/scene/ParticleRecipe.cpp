/*
 * Reads a particle file into a recipe that its users share through the library. `named` has `read`
 * look up each key in the parsed property list, and anything missing or malformed throws. The
 * error ends in the journal, and the caller still gets a recipe, one that makes no particles.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/system/Files.h"
#include "engine/system/Journal.h"
#include "engine/system/Library.h"

namespace engine {

namespace {

// Caps the burst as well as the births per second, which also keeps the burst within what an int
// can hold.
constexpr float kMostAtOnce = 2000;

class Dictionary {
public:
    explicit Dictionary(const std::string& xml)
    {
        // pugixml parses a copy of its own here, so the text may be a temporary.
        if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
            throw std::runtime_error(result.description());
    }

    pugi::xml_node operator[](std::string_view name) const
    {
        // A property list puts each value right after its key, as a sibling. Without a `plist` or
        // `dict` the loop has nothing to go through, and the name counts as missing.
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
            if (name == key.child_value())
                return key.next_sibling();
        throw std::runtime_error("it has no " + std::string(name));
    }

    float number(std::string_view name) const { return (*this)[name].text().as_float(); }

    template <class Pair>
    Pair pair(std::string_view name) const
    {
        // An array with a single number gives that number twice, and an empty one gives two zeros.
        const pugi::xml_node array = (*this)[name];
        return {array.first_child().text().as_float(), array.last_child().text().as_float()};
    }

private:
    pugi::xml_document document;
};

Colour parseColour(const char* text)
{
    Colour colour;
    // Two hex digits to a channel: "#ff8000" gives 255, 128, 0. The short "#fff" fills only two
    // channels and is refused.
    if (std::sscanf(text, "#%2hhx%2hhx%2hhx", &colour.red, &colour.green, &colour.blue) != 3)
        throw std::runtime_error(std::string("not a colour: ") + text);
    return colour;
}

ParticleRecipe read(const std::string& file)
{
    using Range = ParticleRecipe::Range;
    const Dictionary list(readAsset(file));
    ParticleRecipe recipe{.file = file,
                          .picture = Texture::named(list["picture"].child_value()),
                          .colours = {},
                          .burst = static_cast<int>(std::fmin(std::fabs(list.number("burst")), kMostAtOnce)),
                          .rate = std::fmin(list.number("rate"), kMostAtOnce),
                          .duration = list.number("duration"),
                          .area = list.pair<Vec2>("area"),
                          .life = list.pair<Range>("life"),
                          .direction = list.pair<Range>("direction"),
                          .speed = list.pair<Range>("speed"),
                          .gravity = list.pair<Vec2>("gravity"),
                          .drag = list.number("drag"),
                          .size = list.pair<Range>("size"),
                          .growth = list.number("growth"),
                          .rotation = list.pair<Range>("rotation"),
                          .spin = list.pair<Range>("spin"),
                          .fadeIn = list.number("fadeIn"),
                          .fadeOut = list.number("fadeOut")};
    for (const pugi::xml_node colour : list["colours"].children())
        recipe.colours.push_back(parseColour(colour.child_value()));
    // `Particles::spawn` takes a remainder by the number of colours, so there must be at least
    // one.
    if (recipe.colours.empty())
        throw std::runtime_error("it has no colours");
    return recipe;
}

}  // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::named(const std::string& file)
{
    return library().recipes.get(file, [&] {
        auto recipe = std::make_shared<ParticleRecipe>();
        // If reading fails, nothing but this name is set: burst and rate stay 0, so the null
        // picture is never drawn.
        recipe->file = file;
        try {
            *recipe = read(file);
        } catch (const std::runtime_error& error) {
            journal().noteMissing(file, error.what());
        }
        return recipe;
    });
}

}  // namespace engine
