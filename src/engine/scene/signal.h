#pragma once
// Signals hold callbacks that are removed by the token Connect returned, not
// by comparing callbacks. A Connection disconnects when it is dropped; call
// Release() to keep the callback for the signal's whole life.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }
    void Release() { disconnect_ = {}; }
    bool connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Slot slot) {
        int id = slots_->nextId++;
        slots_->entries.push_back({id, std::move(slot)});
        std::weak_ptr<Slots> weak = slots_;
        return Connection([weak, id] {
            if (auto slots = weak.lock()) {
                for (auto& entry : slots->entries) {
                    if (entry.id == id) entry.slot = nullptr;
                }
            }
        });
    }

    // Calls every slot connected before the call; slots connected during it wait
    // for the next one, and slots disconnected during it are skipped.
    void operator()(Args... args) const {
        auto keep = slots_;
        size_t count = keep->entries.size();
        ++keep->depth;
        for (size_t i = 0; i < count && i < keep->entries.size(); ++i) {
            auto slot = keep->entries[i].slot;
            if (slot) slot(args...);
        }
        if (--keep->depth == 0) std::erase_if(keep->entries, [](const Entry& entry) { return !entry.slot; });
    }

    // Inside a call the slots are only emptied, so the call's walk stays valid.
    void Clear() {
        if (slots_->depth > 0) {
            for (auto& entry : slots_->entries) entry.slot = nullptr;
        } else {
            slots_->entries.clear();
        }
    }
    bool empty() const {
        for (auto& entry : slots_->entries) {
            if (entry.slot) return false;
        }
        return true;
    }

private:
    struct Entry {
        int id;
        Slot slot;
    };
    struct Slots {
        std::vector<Entry> entries;
        int nextId = 1;
        int depth = 0;  // calls in progress; entries are compacted only outside them
    };
    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
