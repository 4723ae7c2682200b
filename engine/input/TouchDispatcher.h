#pragma once

#include <map>
#include <vector>

#include "scene/Node.h"

namespace floe {

/// Offers each new touch to the listeners by priority, then in the order of their registration.
/// Registrations changed during a dispatch count from the next one.
class TouchDispatcher {
public:
    void listen(Node& node, int priority, Claim claim);
    /// Its claimed touches are dropped without a word to it.
    void forget(Node& node);
    /// Cancels the touch for everyone else who has claimed it.
    void steal(const Touch& touch, Node& thief);

    void down(int finger, Point position);
    void move(int finger, Point position);
    void up(int finger, Point position);
    void cancel(int finger);
    void cancelAll();

private:
    struct Listener {
        Weak<Node> node;
        int priority;
        Claim claim;
    };

    struct Contact {
        Touch touch;
        /// A node that leaves the stage is forgotten, so these never outstay it.
        std::vector<Ref<Node>> claimants;
    };

    using Handler = void (Node::*)(const Touch&);

    static void deliver(const Contact& contact, Handler handler);
    void finish(int finger, Handler handler);
    bool isListening(const Node& node) const;

    std::vector<Listener> listeners_;
    std::map<int, Contact> contacts_;
};

TouchDispatcher& touchDispatcher();

}  // namespace floe
