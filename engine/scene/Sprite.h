// A picture. It is anchored at its centre and as large as its picture: a new picture brings a new size.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) : Sprite(Texture::named(file)) {}
    explicit Sprite(Ref<Texture> texture);

    /// The file's name.
    const std::string& picture() const { return image->name(); }
    void setPicture(const std::string& file);
    const Ref<Texture>& texture() const { return image; }

    /// Mirrors the picture within its box, and not the children.
    void flipHorizontally() { flipped = true; }
    void setBlend(Blend factors) { blend = factors; }

protected:
    /// The part of the content that is drawn.
    virtual Rect shownPart() const { return Rect::of(size()); }

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void listPictures(std::vector<std::shared_ptr<Texture>>& pictures) const override { pictures.push_back(image); }

    Ref<Texture> image;
    bool flipped = false;
    Blend blend;
};

inline Ref<Sprite> sprite(const std::string& file)
{
    return std::make_shared<Sprite>(file);
}

}  // namespace engine
