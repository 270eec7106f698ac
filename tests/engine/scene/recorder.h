#pragma once
// A component that writes every hook it receives into a shared journal, so
// that tests can check the order of the engine's calls.

#include "engine/scene/world.h"

#include <string>
#include <vector>

namespace test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
    COMPONENT(Recorder, engine::Component)

public:
    std::string label;
    bool hideOnCreate = false;
    FIELDS(label, hideOnCreate)

protected:
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
    void OnCreate() override {
        Note("create");
        if (hideOnCreate) object().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace test
