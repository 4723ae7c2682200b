#pragma once

#include <span>
#include <vector>

#include "scene/Node.h"

namespace floe {

/// A node, hidden at first, whose children are all of one class and can be walked as such.
template <class Item>
class Holder : public Node {
public:
    Holder() { Node::setVisible(false); }

    Ref<Item> put(Ref<Item> item) { return items_.emplace_back(add(std::move(item))); }

    template <class Condition>
    void removeIf(Condition condition) {
        std::erase_if(items_, [&](const Ref<Item>& item) {
            if (!condition(*item)) return false;
            item->remove();
            return true;
        });
    }

    void removeAll() {
        removeIf([](const Item&) { return true; });
    }

    std::span<const Ref<Item>> items() const { return items_; }

private:
    std::vector<Ref<Item>> items_;
};

}  // namespace floe
