#pragma once
// Weak handles. The scene owns every object and component; all other code holds
// a Ref<T>, which reads as none once its target has been destroyed. The memory
// of a destroyed target lives on until the end of the frame, but a Ref never
// hands out a pointer to it.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point at: carries the liveness flag that the
// handles share.
class Tracked {
public:
    Tracked() : alive_(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

    bool IsAlive() const { return *alive_; }

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) {}

    // The target, or nullptr once it is gone.
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True for a handle that once pointed at something now destroyed.
    bool IsStale() const { return alive_ && !*alive_; }

    void Reset(T* target = nullptr) {
        target_ = target;
        if (!target) {
            alive_.reset();
        } else if constexpr (std::is_base_of_v<Tracked, T>) {
            alive_ = static_cast<const Tracked*>(target)->alive_;
        } else {
            auto* tracked = dynamic_cast<const Tracked*>(target);
            alive_ = tracked ? tracked->alive_ : nullptr;
        }
    }

    // Two handles are equal when they name the same live target or are both none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
