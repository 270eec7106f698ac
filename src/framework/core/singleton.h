#pragma once
// A lazily made process-wide instance for plain manager classes:
//   class ShopMgr : public Singleton<ShopMgr> { ... };
// The instance is made on first use and lives until the process ends.

namespace framework {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T* instance = new T();  // never destroyed: others may still use it while the process ends
        return *instance;
    }

private:
    // Only T itself derives from Singleton<T>, so no class can take over another's instance.
    Singleton() = default;
    friend T;
};

}  // namespace framework
