#pragma once

#include <vector>

#include "scene/Stage.h"

namespace floe {

/// The nodes of a class in and under a node, parents first, shown or not.
template <class Kind>
std::vector<Kind*> findAll(Node* root) {
    std::vector<Kind*> found;
    if (!root) return found;
    if (auto* match = dynamic_cast<Kind*>(root)) found.push_back(match);
    for (const auto& child : root->getChildren()) {
        const auto below = findAll<Kind>(child.get());
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// In the current scene.
template <class Kind>
std::vector<Kind*> findAll() {
    return findAll<Kind>(stage().getScene());
}

template <class Kind>
Kind* findFirst() {
    const auto found = findAll<Kind>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace floe
