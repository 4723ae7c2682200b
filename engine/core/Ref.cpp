#include "core/Ref.h"

namespace floe {

void Counted::drop() {
    if (--count_ > 0) return;
    // Before any destructor runs, so that nobody reaches a half-destroyed object.
    if (alive_) *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Counted::lifeSign() {
    if (!alive_) alive_ = std::make_shared<bool>(count_ > 0);
    return alive_;
}

}  // namespace floe
