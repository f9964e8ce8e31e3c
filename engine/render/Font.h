// One face at one size: measures, wraps and renders UTF-8. All lengths are in pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Font {
public:
    /// Shared with its other users. A missing or broken file is logged, and its text has no size and no ink.
    static std::shared_ptr<Font> named(const std::string& file, int size);

    Font(const std::string& file, int size);
    Font(const Font&) = delete;
    ~Font();

    int lineHeight() const;
    int measure(std::string_view line) const;

    /// Breaks at line ends and spaces, and inside a word only if it is wider than a whole line.
    std::vector<std::string> wrap(std::string_view text, int width) const;

    /// The line in white, grown by `outline` on every side.
    Image render(const std::string& line, int outline) const;

private:
    size_t lengthOfFirstLine(std::string_view paragraph, int width) const;

    struct Face;
    std::unique_ptr<Face> face;  ///< Null if the file could not be loaded.
};

}  // namespace engine
