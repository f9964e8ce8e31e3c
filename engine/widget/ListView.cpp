/*
 * Stacks items in the scrolling content and turns a tap into the first item found under it, with
 * its index.
 */
#include "engine/widget/ListView.h"

namespace engine {

ListView::ListView(Vec2 viewSize, Handler onPick)
    : ScrollView(Axis::Vertical, viewSize, {viewSize.x, 0}), onPick(std::move(onPick))
{
}

Node* ListView::addItem(Vec2 size, int tag)
{
    // Positions count from the bottom, so the new item takes the bottom and lifts the earlier
    // ones: with heights 50 and then 30, the first item moves from 0 to 30.
    for (Node* item : items)
        item->setY(item->y() + size.y);
    items.push_back(content().add(std::make_shared<Node>(), {.tag = tag}));
    items.back()->setSize(size);
    resizeContent(content().size() + Vec2{0, size.y});
    return items.back();
}

void ListView::onTap(Vec2 windowPoint)
{
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index]->isUnder(windowPoint))
            return onPick({*items[index], static_cast<int>(index), windowPoint});
}

}  // namespace engine
