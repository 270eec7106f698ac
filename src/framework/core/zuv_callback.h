#pragma once
// The framework's callback types and the little builders that bind values to
// them. A callback is a single callable; where several listeners wait on the
// same thing they connect to an engine::Signal and leave by dropping the
// Connection it gave them, never by comparing callbacks.
//
// A callback that must not keep its owner alive captures an engine::Ref<T>,
// the engine's weak handle (the framework has no weak reference of its own),
// and does nothing once the owner is gone.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace framework {

class ZuvCallback {
public:
    using FunVoid = std::function<void()>;
    using FunFloat = std::function<void(float f)>;
    using FunInt = std::function<void(int i)>;
    using FunLong = std::function<void(int64_t l)>;
    using FunString = std::function<void(const std::string& s)>;
    using FunObject = std::function<void(const std::any& o)>;
    using FunBool = std::function<void(bool b)>;
    using FunTwoLong = std::function<void(int64_t p1, int64_t p2)>;
    using FunTwoInt = std::function<void(int p1, int p2)>;
    using FunNumFormat = std::function<std::string(int64_t l, const std::string& s)>;

    // An action that calls `callback` if there is one.
    static FunVoid CreateActionVoid(FunVoid callback);
    static FunObject CreateAction(FunObject callback);

    // A parameterless callback that calls `callback` with the values given now.
    // Without a callback there is nothing to bind: the error is logged and the
    // result is empty.
    static FunVoid CreateClosures(std::any value, FunObject callback);
    static FunVoid CreateClosures(int value, FunInt callback);
    static FunVoid CreateClosures(float value, FunFloat callback);
    static FunVoid CreateClosures(std::string value, FunString callback);
    static FunVoid CreateClosures(int p1, int p2, FunTwoInt callback);
    static FunVoid CreateClosures(int64_t p1, int64_t p2, FunTwoLong callback);

    static void Call(const FunVoid& callback) {
        if (callback) callback();
    }

    // Calls `callback` the first time it is invoked, and never again.
    static FunVoid CreateClosuresForOneCall(FunVoid callback);
};

}  // namespace framework
