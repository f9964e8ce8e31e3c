// A vertical scroll view of items, stacked from the top along its left edge.
#pragma once

#include "engine/widget/ScrollView.h"

namespace engine {

struct ListPick {
    Node& item;
    int index;   ///< From 0 at the top.
    Vec2 point;  ///< Where the finger lifted, in the window.
};

class ListView : public ScrollView {
public:
    using Handler = std::function<void(const ListPick&)>;

    ListView(Vec2 viewSize, Handler onPick);

    /// An empty container at the end of the list, anchored bottom left, to put pictures in.
    Node* addItem(Vec2 size, int tag = 0);

private:
    void onTap(Vec2 windowPoint) override;

    Handler onPick;
    std::vector<Node*> items;
};

inline Ref<ListView> listView(Vec2 viewSize, ListView::Handler onPick)
{
    return std::make_shared<ListView>(viewSize, std::move(onPick));
}

}  // namespace engine
