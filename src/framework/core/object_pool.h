#pragma once
// Pools of reusable objects, so that work done many times a frame (load
// requests, list cells) does not allocate each time. Get hands out an idle
// element or makes one; Release takes it back. The pool owns only its idle
// elements: an element handed out belongs to its holder until released, so
// it can never be idle twice.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

namespace framework {

// A scene component told when a spawner makes its object ahead of need, hands
// it out and takes it back, and which says how many frames after its release
// the object may be handed out again.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPooledAlloc(engine::Component* spawner) = 0;
    virtual void OnPooledGet() = 0;
    virtual void OnPooledRelease() = 0;
    virtual int ReleaseFrame() const = 0;
};

template <class T>
class CommonPool {
public:
    using Element = std::unique_ptr<T>;
    using Action = std::function<void(T&)>;

    explicit CommonPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_Stack(std::in_place),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}
    virtual ~CommonPool() = default;
    CommonPool(const CommonPool&) = delete;
    CommonPool& operator=(const CommonPool&) = delete;

    // An idle element, or a new one when none is idle. A disposed pool still
    // makes elements; it just keeps none.
    Element Get() {
        Element element;
        if (m_Stack && !m_Stack->empty()) {
            element = std::move(m_Stack->back());
            m_Stack->pop_back();
        } else {
            element = AllocObject();
            ++m_countAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // Takes an element back for reuse; a disposed pool lets it go.
    void Release(Element element) {
        if (!element) return;
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        if (m_Stack) m_Stack->push_back(std::move(element));
    }

    // Makes `count` idle elements ahead of need.
    void Alloc(int count) {
        if (!m_Stack) return;
        for (int i = 0; i < count; ++i) {
            m_Stack->push_back(AllocObject());
            ++m_countAll;
        }
    }

    // Drops the idle elements and forgets how many were made.
    virtual void Clear() {
        if (m_Stack) m_Stack->clear();
        m_countAll = 0;
    }
    // Clears the pool and stops it keeping elements.
    virtual void Dispose() {
        Clear();
        m_Stack.reset();
    }
    bool IsDisposed() const { return !m_Stack; }

    int countAll() const { return m_countAll; }
    int countInactive() const { return m_Stack ? int(m_Stack->size()) : 0; }
    int countActive() const { return m_countAll - countInactive(); }

protected:
    virtual Element AllocObject() = 0;

private:
    std::optional<std::vector<Element>> m_Stack;  // idle elements, last released on top
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int m_countAll = 0;
};

// A pool of default-constructed elements.
template <class T>
class ObjectPool : public CommonPool<T> {
public:
    using CommonPool<T>::CommonPool;

protected:
    typename CommonPool<T>::Element AllocObject() override { return std::make_unique<T>(); }
};

}  // namespace framework
