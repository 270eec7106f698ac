// dump: prints game data as the game builds it, one JSON object a line.
//
//   dump levels   every level as the level factory builds it: the level's
//                 fields under their own names (enumerations as numbers), its
//                 store's flags, and "npcOrder" and "orders"

#include "command.h"
#include "session.h"

#include "gameplay/level/level_factory.h"

#include "platform/launch_scene.h"
#include "platform/share_folder.h"
#include "platform/startup_error.h"

#include "engine/assets/asset_library.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <optional>

namespace playtest {
namespace {

// A field's value with enumerations written as their numbers.
Json NumberedValue(const engine::FieldInfo& field, const void* address) {
    using Numbered = std::function<Json(const void*)>;
    auto enumeration = []<class E>(E*) -> std::pair<const engine::FieldOps*, Numbered> {
        return {&engine::OpsFor<E>(),
                [](const void* at) { return Json(static_cast<int>(*static_cast<const E*>(at))); }};
    };
    static const std::map<const engine::FieldOps*, Numbered> numbered = {
        enumeration(static_cast<gameplay::LevelType*>(nullptr)),
        enumeration(static_cast<gameplay::NpcType*>(nullptr)),
        enumeration(static_cast<gameplay::PropState*>(nullptr)),
        enumeration(static_cast<gameplay::LevelConditionType*>(nullptr)),
        enumeration(static_cast<gameplay::EndlessRewardType*>(nullptr)),
        {&engine::OpsFor<std::vector<gameplay::FoodType>>(),
         [](const void* at) {
             Json out = Json::array();
             for (auto dish : *static_cast<const std::vector<gameplay::FoodType>*>(at))
                 out.push_back(static_cast<int>(dish));
             return out;
         }},
    };
    if (auto found = numbered.find(field.ops); found != numbered.end()) return found->second(address);
    return field.ops->save(address);
}

Json DescribeLevel(gameplay::StoreLevel& level) {
    Json line;
    auto& fields = static_cast<gameplay::LevelFields&>(level);
    for (auto& field : gameplay::LevelFields::DeclaredFields())
        line[field.name] = NumberedValue(field, field.address(&fields));
    for (auto& flag : level.table().flags) line[flag] = level.Flag(flag);
    line["npcOrder"] = level.NpcOrder();
    line["orders"] = level.GetNormalCustomerOrders();
    return line;
}

void DumpLevels(Session& session) {
    // The bundles as the game finds them, without showing anything.
    std::optional<platform::GameBundles> bundles;
    try {
        bundles.emplace(session.world(),
                        platform::BundleFolder(platform::ShareFolder(platform::ProcessEnvironment())));
    } catch (const platform::StartupError& e) {
        session.Print({{"dump", "levels"}, {"ok", false}, {"error", e.what()}});
        session.Fail();
        return;
    }
    gameplay::LevelFactory::UseLibrary(&bundles->library());
    int built = 0;
    for (auto number : gameplay::LevelFactory::GetAllLevelIndexs()) {
        auto level = gameplay::LevelFactory::CreateLevelConfig(number);
        auto* storeLevel = dynamic_cast<gameplay::StoreLevel*>(level.get());
        if (!storeLevel) continue;  // a store whose levels are not written yet
        session.Print(DescribeLevel(*storeLevel));
        ++built;
    }
    gameplay::LevelFactory::UseLibrary(nullptr);
    if (built == 0) {
        session.Print({{"dump", "levels"}, {"ok", false}, {"error", "no store's level table was found"}});
        session.Fail();
    }
}

class Dump : public Command {
public:
    void AddOptions(CLI::App& app) override {
        app.add_option("what", what_, "What to print")->required()->check(CLI::IsMember({"levels"}));
    }
    void Run(Session& session) override {
        if (what_ == "levels") DumpLevels(session);
    }

private:
    std::string what_;
};

PLAYTEST_COMMAND(Dump, "dump", "Prints game data as the game builds it");

}  // namespace
}  // namespace playtest
