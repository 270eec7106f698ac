/*
 * Keeps a table from interface type to a weak reference on the service, and runs a service's
 * start-up. Initialize calls Initializing, then waits for BindService, where a derived service
 * registers itself.
 */
#include "framework/core/services.h"

#include "engine/scene/ref.h"
#include "framework/assets/asset_service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace framework {
namespace {

std::unordered_map<std::type_index, engine::Ref<IService>>& Table() {
    static std::unordered_map<std::type_index, engine::Ref<IService>> table;
    return table;
}

}  // namespace

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is given back with free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

void Services::AddService(std::type_index key, IService& service) {
    // The key of a destroyed service stays in the table with an empty reference, so a successor
    // can register under it.
    auto& entry = Table()[key];
    if (entry) throw std::logic_error("a service is registered under " + TypeName(key) + " already");
    engine::Ref<IService> handle(&service);
    if (!handle) throw std::logic_error("the service for " + TypeName(key) + " is no scene object");
    entry = handle;
}

IService* Services::GetService(std::type_index key) {
    auto it = Table().find(key);
    return it == Table().end() ? nullptr : it->second.get();
}

void Services::UnloadAllAssetService() {
    if (auto* assets = dynamic_cast<AssetService*>(GetService<IAssetService>())) assets->UnloadAll();
}

engine::Routine ServiceBehaviour::Initialize() {
    Initializing();
    co_await BindService();
    // Reached only after BindService has ended, so a service may be findable while initialized()
    // is still false.
    initialized_ = true;
}

engine::Routine ServiceBehaviour::BindService() { co_return; }

DEFINE_COMPONENT(ServiceBehaviour);

}  // namespace framework
