#pragma once
// A scene is a set of root objects loaded together. The world always has one
// persistent scene for objects that survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
public:
    // Both are defined where Object is complete: the members' clean-up needs it.
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

private:
    friend class World;
    friend class Object;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
