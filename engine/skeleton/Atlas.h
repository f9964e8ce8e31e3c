// An atlas file: where each named region lies on one page.
#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Atlas {
    /// Throws std::runtime_error if the text is no atlas, or has several pages or turned or trimmed regions.
    static Atlas parse(const std::string& text);

    std::shared_ptr<Texture> page;
    std::map<std::string, Rect> regions;  ///< From the page's bottom left corner.
};

}  // namespace engine
