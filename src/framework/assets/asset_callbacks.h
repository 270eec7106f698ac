#pragma once
// What an asset load is for and whom it tells. An element type is the asset
// class asked for (a template, a sprite, a clip...); engine::Asset stands for
// any kind. Callbacks wait in a list until the load is delivered, run once,
// and can be taken back through the connection that adding them returned.

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

using AssetPtr = std::shared_ptr<const engine::Asset>;

// Called with the asset (null when none was loaded) and the request's bundle path.
template <class T>
using AssetLoadCallback =
    std::function<void(std::shared_ptr<const T> asset, const std::string& assetBundleName)>;
// Called with the bundle path on success, "Error" on failure.
using AssetBundleLoadCallback = std::function<void(const std::string& assetBundleName)>;

struct AssetType {
    std::string_view kind;  // empty for any kind
    std::string_view name;  // for messages
    bool (*isA)(const engine::Asset& asset) = nullptr;

    bool IsAny() const { return kind.empty(); }
    friend bool operator==(const AssetType& a, const AssetType& b) { return a.isA == b.isA; }
};

template <class T>
AssetType AssetTypeOf() {
    if constexpr (std::is_same_v<T, engine::Asset>) {
        return {{}, "asset", [](const engine::Asset&) { return true; }};
    } else {
        return {T::kKind, T::kKind,
                [](const engine::Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }};
    }
}

// A callback of some element type, erased so that any request can hold it.
struct AnyAssetCallback {
    AssetType type;
    std::function<void(const AssetPtr& asset, const std::string& bundle)> call;

    template <class T>
    static AnyAssetCallback Of(AssetLoadCallback<T> callback) {
        return {AssetTypeOf<T>(),
                [callback = std::move(callback)](const AssetPtr& asset, const std::string& bundle) {
                    callback(std::dynamic_pointer_cast<const T>(asset), bundle);
                }};
    }
    explicit operator bool() const { return bool(call); }
};

// Wraps `callback` so that it does nothing once `target` (a component or an
// object) has been destroyed.
template <class F>
auto BoundTo(const engine::Tracked& target, F callback) {
    engine::Ref<const engine::Tracked> alive(&target);
    return [alive, callback = std::move(callback)](auto&&... args) {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

// Callbacks waiting for one delivery, in the order added. Each runs at most
// once; one that throws is logged and the others still run.
template <class Callback>
class CallbackList {
public:
    CallbackList() : entries_(std::make_shared<Entries>()) {}

    engine::Connection Add(Callback callback) {
        uint64_t id = entries_->nextId++;
        entries_->list.push_back({id, std::move(callback)});
        std::weak_ptr<Entries> weak = entries_;
        return engine::Connection([weak, id] {
            if (auto entries = weak.lock())
                std::erase_if(entries->list, [id](auto& e) { return e.id == id; });
        });
    }
    bool empty() const { return entries_->list.empty(); }
    size_t size() const { return entries_->list.size(); }
    void Clear() { entries_->list.clear(); }

    // Takes the waiting callbacks; those added from now on wait for the next delivery.
    std::vector<Callback> Take() {
        std::vector<Callback> taken;
        for (auto& entry : entries_->list) taken.push_back(std::move(entry.callback));
        entries_->list.clear();
        return taken;
    }

private:
    struct Entry {
        uint64_t id;
        Callback callback;
    };
    struct Entries {
        std::vector<Entry> list;
        uint64_t nextId = 1;
    };
    std::shared_ptr<Entries> entries_;
};

}  // namespace framework
