#include "framework/core/zuv_callback.h"

#include "engine/scene/log.h"

#include <memory>
#include <utility>

namespace framework {
namespace {

template <class Callback, class... Values>
ZuvCallback::FunVoid Bind(Callback callback, Values... values) {
    if (!callback) {
        engine::log::Error("a closure was asked for without a callback to call");
        return {};
    }
    return [callback = std::move(callback), ... values = std::move(values)] { callback(values...); };
}

}  // namespace

ZuvCallback::FunVoid ZuvCallback::CreateActionVoid(FunVoid callback) {
    return [callback = std::move(callback)] { Call(callback); };
}

ZuvCallback::FunObject ZuvCallback::CreateAction(FunObject callback) {
    return [callback = std::move(callback)](const std::any& o) {
        if (callback) callback(o);
    };
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(std::any value, FunObject callback) {
    return Bind(std::move(callback), std::move(value));
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(int value, FunInt callback) {
    return Bind(std::move(callback), value);
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(float value, FunFloat callback) {
    return Bind(std::move(callback), value);
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(std::string value, FunString callback) {
    return Bind(std::move(callback), std::move(value));
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(int p1, int p2, FunTwoInt callback) {
    return Bind(std::move(callback), p1, p2);
}

ZuvCallback::FunVoid ZuvCallback::CreateClosures(int64_t p1, int64_t p2, FunTwoLong callback) {
    return Bind(std::move(callback), p1, p2);
}

ZuvCallback::FunVoid ZuvCallback::CreateClosuresForOneCall(FunVoid callback) {
    auto pending = std::make_shared<FunVoid>(std::move(callback));
    return [pending] {
        // Taken out before the call, so a callback that re-enters finds nothing.
        if (auto once = std::exchange(*pending, {})) once();
    };
}

}  // namespace framework
