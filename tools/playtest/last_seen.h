#pragma once
// Tells the thing on show from the one looked at last. It is held weakly and
// compared while it lives: one made where a finished one lay has the same
// address, as the allocator reuses memory as it pleases, and taking the two
// for one would make a play depend on where the heap put them.

#include <memory>

namespace playtest {

template <class T>
class LastSeen {
public:
    // True when `shown` is not the one seen last; it is from here on.
    bool Changed(const std::shared_ptr<T>& shown) {
        if (std::shared_ptr<T> last = seen_.lock(); last && last == shown) return false;
        seen_ = shown;
        return true;
    }

private:
    std::weak_ptr<T> seen_;
};

}  // namespace playtest
