#pragma once
// Process-wide registries through which binders find their model or command
// provider by class name: the last instance of each class that registered,
// held weakly.

#include "framework/plugins/reflection.h"

#include <map>
#include <memory>
#include <string>

namespace framework::plugins {

// The class mark that makes instances of a class (and of its subclasses)
// register themselves.
class ObjectRegistAttribute : public Mark {};

class ObjectRegistorEntry {
public:
    // Takes instances of T (or of a subclass or implementer) only.
    template <class T>
    static std::unique_ptr<ObjectRegistorEntry> For() {
        return std::make_unique<ObjectRegistorEntry>(
            [](const engine::Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }
    explicit ObjectRegistorEntry(bool (*accepts)(const engine::Tracked&)) : accepts_(accepts) {}

    // Keeps the object under its class's short name, replacing (with a
    // warning) an earlier instance of the same name. An object still being
    // constructed passes its own class, which it cannot yet report.
    void AddInstance(engine::Tracked& obj, const ClassInfo* cls = nullptr);
    // Forgets the object's class name, whichever instance it now refers to.
    void RemoveInstance(engine::Tracked& obj);
    // The live object kept under that name when it is a T; a dead one is forgotten.
    template <class T>
    T* GetInstance(const std::string& clsName) {
        engine::Tracked* object = GetLive(clsName);
        return object ? dynamic_cast<T*>(object) : nullptr;
    }

    const std::map<std::string, engine::Ref<engine::Tracked>, std::less<>>& ObjectDict() const {
        return objects_;
    }

private:
    bool Fits(const engine::Tracked& obj) const;
    engine::Tracked* GetLive(const std::string& clsName);

    bool (*accepts_)(const engine::Tracked&);
    std::map<std::string, engine::Ref<engine::Tracked>, std::less<>> objects_;
};

namespace ObjectRegistor {
// Command providers; made at first use. Null after SetCmdObjsResistor(nullptr).
ObjectRegistorEntry* CmdObjsResistor();
void SetCmdObjsResistor(std::unique_ptr<ObjectRegistorEntry> entry);
// Observable models.
ObjectRegistorEntry* ModelObjsResistor();
void SetModelObjsResistor(std::unique_ptr<ObjectRegistorEntry> entry);
}  // namespace ObjectRegistor

}  // namespace framework::plugins
