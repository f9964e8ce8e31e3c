/*
 * Turns an atlas text into named rectangles on one picture. The text is first split into entries,
 * of which the front one describes the page and the rest its regions. Each region is then checked
 * and converted to coordinates that start at the page's bottom left.
 */
#include "engine/skeleton/Atlas.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

/// A name, and the "key: value" lines that follow it.
struct Entry {
    std::string name;
    std::map<std::string, std::string> fields;

    Vec2 pair(const std::string& key) const
    {
        Vec2 value;
        if (!fields.contains(key) || std::sscanf(fields.at(key).c_str(), "%f,%f", &value.x, &value.y) != 2)
            throw std::runtime_error("an entry has no " + key);
        return value;
    }
};

std::vector<Entry> readEntries(const std::string& text)
{
    std::vector<Entry> entries;
    std::istringstream lines(text);
    // Skipping white space first drops blank lines and the indentation of field lines, so that
    // keys match exactly.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos)
            entries.push_back({line, {}});
        else if (!entries.empty())
            entries.back().fields[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return entries;
}

}  // namespace

Atlas Atlas::parse(const std::string& text)
{
    std::vector<Entry> entries = readEntries(text);
    if (entries.size() < 2)
        throw std::runtime_error("not an atlas");
    const float pageHeight = entries.front().pair("size").y;

    Atlas atlas;
    for (auto entry = entries.begin() + 1; entry != entries.end(); ++entry) {
        if (entry->fields.contains("format"))
            throw std::runtime_error("several pages are not supported");
        const Vec2 corner = entry->pair("xy"), size = entry->pair("size");
        // An entry without a "rotate" field is refused too.
        if (entry->fields["rotate"] != "false" || entry->pair("orig") != size)
            throw std::runtime_error("turned or trimmed regions are not supported");
        // The file measures y from the top: on a page 512 high, a region at y 10 that is 100 high
        // gets y 402.
        atlas.regions[entry->name] = {corner.x, pageHeight - corner.y - size.y, size.x, size.y};
    }
    atlas.page = Texture::named(entries.front().name);
    return atlas;
}

}  // namespace engine
