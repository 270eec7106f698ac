#pragma once
// The framework's base plain objects. A ZuvObject can be held weakly and
// described by name; a ZuvRegistObject enters the command-object registry as
// soon as it is made, when its class carries the registry mark.

#include "framework/plugins/reflection.h"

#include <memory>
#include <utility>

namespace framework {

class ZuvObject : public plugins::Reflected {
    REFLECTED(ZuvObject, plugins::Reflected)
};

class ZuvRegistObject : public ZuvObject {
    REFLECTED(ZuvRegistObject, ZuvObject)

public:
    // Makes a T and registers it. The registry can only judge a finished
    // object, so registration follows construction rather than happening in it.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        made->Register();
        return made;
    }

private:
    void Register();
};

}  // namespace framework
