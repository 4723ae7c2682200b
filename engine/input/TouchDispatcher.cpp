/*
 * Offers each new touch to the listeners in order and remembers who claimed it, so that its moves
 * and its end go to those nodes alone. A contact lives in `contacts_` from `down` until `up` or
 * `cancel`. Handlers may call back into the dispatcher, so the loops that call them run over
 * copies or over contacts already taken out of the map.
 */
#include "input/TouchDispatcher.h"

#include <algorithm>

#include "scene/Stage.h"

namespace floe {

void TouchDispatcher::listen(Node& node, int priority, Claim claim) {
    // Listening again replaces the node's former entry, and entries of nodes that have gone are
    // swept out too.
    std::erase_if(listeners_,
                  [&](const Listener& old) { return !old.node || old.node.get() == &node; });
    // Lower numbers come first; among equals the new listener goes last.
    const auto place = std::ranges::upper_bound(listeners_, priority, {}, &Listener::priority);
    listeners_.insert(place, {&node, priority, claim});
}

void TouchDispatcher::forget(Node& node) {
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return listener.node.get() == &node; });
    for (auto& [finger, contact] : contacts_) std::erase(contact.claimants, &node);
}

bool TouchDispatcher::isListening(const Node& node) const {
    return std::ranges::any_of(listeners_,
                               [&](const Listener& entry) { return entry.node.get() == &node; });
}

void TouchDispatcher::steal(const Touch& touch, Node& thief) {
    const auto found = contacts_.find(touch.finger);
    if (found == contacts_.end()) return;
    Contact robbed = found->second;
    std::erase(robbed.claimants, &thief);
    // The thief becomes the sole claimant before the others hear of it, whether or not it had
    // claimed the touch.
    found->second.claimants = {&thief};
    deliver(robbed, &Node::touchCancelled);
}

void TouchDispatcher::down(int finger, Point position) {
    // A finger that comes down twice without an up ends its old touch first.
    cancel(finger);
    if (!stage().takesInput()) return;
    const Touch touch{finger, position, position};
    contacts_[finger] = {touch, {}};
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) {
        const Ref<Node> node = listener.node.get();
        if (!node || !node->isOnStage() || !node->touchBegan(touch)) continue;
        // A node that stopped listening inside `touchBegan` is not recorded, though its claim can
        // still swallow the touch.
        if (isListening(*node)) contacts_[finger].claimants.push_back(node);
        if (listener.claim == Claim::Swallow) break;
    }
}

void TouchDispatcher::move(int finger, Point position) {
    const auto found = contacts_.find(finger);
    if (found == contacts_.end() || found->second.touch.position == position ||
        !stage().takesInput())
        return;
    Contact& contact = found->second;
    contact.touch = {finger, position, contact.touch.position};
    const auto claimants = contact.claimants;
    for (const Ref<Node>& node : claimants) {
        // An earlier one may have stolen the touch.
        if (std::ranges::count(contact.claimants, node) > 0) node->touchMoved(contact.touch);
    }
}

void TouchDispatcher::up(int finger, Point position) {
    // Moving first brings the touch to its last position before the claimants are told that it
    // ended.
    move(finger, position);
    finish(finger, &Node::touchEnded);
}

void TouchDispatcher::cancel(int finger) {
    finish(finger, &Node::touchCancelled);
}

void TouchDispatcher::cancelAll() {
    while (!contacts_.empty()) cancel(contacts_.begin()->first);
}

void TouchDispatcher::finish(int finger, Handler handler) {
    // Taken out before any handler runs, so a handler that cancels the same finger cannot end the
    // touch twice. While the stage takes no input, the contact is dropped without a call.
    const auto contact = contacts_.extract(finger);
    if (contact && stage().takesInput()) deliver(contact.mapped(), handler);
}

void TouchDispatcher::deliver(const Contact& contact, Handler handler) {
    for (const Ref<Node>& node : contact.claimants) {
        if (node->isOnStage()) (*node.*handler)(contact.touch);
    }
}

}  // namespace floe
