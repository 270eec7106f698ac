#pragma once
// The service locator: process-wide services found by the interface (or
// class) they registered under. A service is a scene object, held weakly, so
// a destroyed one reads as missing. A service is findable from the moment it
// registers, which it does inside its own start-up routine.

#include "engine/scene/routine.h"
#include "framework/core/zuv_behaviour.h"

#include <string>
#include <typeindex>

namespace framework {

class IService {
public:
    virtual ~IService() = default;
};

class Services {
public:
    // Throws std::logic_error when a live service holds the key already, or
    // when the service is no scene object that can be held weakly.
    static void AddService(std::type_index key, IService& service);
    template <class Key>
    static void AddService(Key& service) {
        AddService(typeid(Key), service);
    }

    static IService* GetService(std::type_index key);
    // Has the asset service give back every asset and bundle it holds; nothing without one.
    static void UnloadAllAssetService();
    // Null when nothing registered under Key or what did is no Key.
    template <class Key>
    static Key* GetService() {
        return dynamic_cast<Key*>(GetService(typeid(Key)));
    }
};

// A readable name of a type, for messages.
std::string TypeName(std::type_index type);

// The base of services. The system manager adds one to its object and runs
// Initialize, which ends when the service is ready.
class ServiceBehaviour : public ZuvBehaviour, public IService {
    COMPONENT(ServiceBehaviour, ZuvBehaviour)

public:
    engine::Routine Initialize();
    // True once Initialize ran to its end; a failure in it leaves this false.
    bool initialized() const { return initialized_; }

protected:
    virtual void Initializing() {}
    // Prepares the service over as many frames as it needs and registers it.
    virtual engine::Routine BindService();

private:
    bool initialized_ = false;
};

}  // namespace framework
