/*
 * Answers a hit test by drawing: the sprite is moved so that the asked point falls on the origin,
 * painted into the shared one-pixel target, and the node visited after it copies that pixel back.
 * The two shared objects are made by the first test and live until `release`, after which the next
 * test makes them again.
 */
#include "Classes/mother/HitDetectHelper.h"

namespace game {

namespace {

struct Placement {
    Vec2 position, anchor{}, skew{};
    float rotation = 0;

    static Placement of(const Node& node) { return {node.position(), node.anchor(), node.skew(), node.rotation()}; }

    void applyTo(Node& node) const
    {
        node.setPosition(position);
        node.setAnchor(anchor);
        node.setSkew(skew);
        node.setRotation(rotation);
    }
};

}  // namespace

bool HitDetectHelper::isDrawnAt(Sprite& sprite, Vec2 windowPoint)
{
    // The box test comes first and spares the drawing when it fails. The sprite keeps its scale
    // while it is drawn, so the local point is scaled too: at scale 0.5, (40, 60) becomes (20,
    // 30), and a shift by minus that lands it on the origin.
    return sprite.isUnder(windowPoint) && hitTest(&sprite, sprite.toLocal(windowPoint) * sprite.scale().x);
}

bool HitDetectHelper::hitTest(Sprite* sprite, Vec2 point)
{
    if (!_sharedRenderTexture) {
        _sharedRenderTexture = renderTexture({1, 1});
        _helperNode = HitDetectHelperNode::create({0, 0});
    }
    _helperNode->reset();

    const Placement onScreen = Placement::of(*sprite);
    // Anchor, skew and rotation fall back to zero here, so the offset alone decides which point
    // meets the pixel.
    Placement{.position = -point}.applyTo(*sprite);
    _sharedRenderTexture->paint([sprite](Renderer& renderer) {
        renderer.clear();
        sprite->visit(renderer);
        _helperNode->visit(renderer);
    });
    onScreen.applyTo(*sprite);

    return std::ranges::any_of(std::array{0, 1, 2, 3}, [](int channel) { return _helperNode->getPixelValue(channel); });
}

void HitDetectHelper::release()
{
    _sharedRenderTexture.reset();
    _helperNode.reset();
}

Ref<HitDetectHelper::HitDetectHelperNode> HitDetectHelper::HitDetectHelperNode::create(Vec2 point)
{
    return std::make_shared<HitDetectHelperNode>(point);
}

void HitDetectHelper::HitDetectHelperNode::reset()
{
    pixelRead = false;
    pixelBuffer = {};
}

uint8_t HitDetectHelper::HitDetectHelperNode::getPixelValue(size_t index) const
{
    if (pixelRead && index < pixelBuffer.size())
        return pixelBuffer[index];
    logError("Assert failed: %s", pixelRead ? "Out of bounds." : "Pixel not read yet.");
    return 0;
}

void HitDetectHelper::HitDetectHelperNode::draw(Renderer& renderer, const Transform&)
{
    // Queued behind the sprite's drawing, so that the pixel is read after the sprite is on it.
    renderer.command([&] { readPixel(renderer); });
}

void HitDetectHelper::HitDetectHelperNode::readPixel(const Renderer& renderer)
{
    const Pixel pixel =
        renderer.readPixels(static_cast<int>(pixelPoint.x), static_cast<int>(pixelPoint.y), 1, 1).at(0, 0);
    pixelBuffer = {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    pixelRead = true;
}

}  // namespace game
