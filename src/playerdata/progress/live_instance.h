#pragma once
// The one live component of a kind that lives for the whole run (a manager),
// held weakly so that it reads as none once the component is gone.

#include "engine/scene/ref.h"

namespace playerdata {

template <class T>
engine::Ref<T>& LiveInstance() {
    static engine::Ref<T> live;
    return live;
}

}  // namespace playerdata
