// dump: prints game data as the game builds it, one JSON object a line.
//
//   dump levels   every level as the level factory builds it: the level's
//                 fields under their own names (enumerations as numbers), its
//                 store's flags, and "npcOrder" and "orders"
//   dump dialogue every chapter of every visitor: npcType, chapter, and the
//                 lines before and after the meal, each as [key, isNpc,
//                 animName, nextStandbyIndex, cgName, isNeedShake]
//   dump story    every story text: key and its 7 strings
//   dump terms    every term of the interface: key and its 9 strings

#include "command.h"
#include "session.h"

#include "gamecore/level/level_factory.h"
#include "playerdata/localization/localization.h"
#include "story/data/npc_data_mgr.h"
#include "story/data/story_data_mgr.h"
#include "story/data/story_tables.h"
#include "story/data/story_text.h"

#include "platform/launch_scene.h"
#include "platform/share_folder.h"
#include "platform/startup_error.h"

#include "engine/assets/asset_library.h"

#include <functional>
#include <map>
#include <optional>

namespace playtest {
namespace {

// A field's value with enumerations written as their numbers.
Json NumberedValue(const engine::FieldInfo& field, const void* address) {
    using Numbered = std::function<Json(const void*)>;
    // Makes one entry of the table below. The pointer argument is never read; it only lets the
    // compiler deduce E at the call, which is why null will do.
    auto enumeration = []<class E>(E*) -> std::pair<const engine::FieldOps*, Numbered> {
        return {&engine::OpsFor<E>(),
                [](const void* at) { return Json(static_cast<int>(*static_cast<const E*>(at))); }};
    };
    // Keyed by the address of a type's FieldOps, which is how a field is matched to its type. An
    // enumeration that is not listed here falls through to the field's own save, so a new one in
    // LevelFields must be added to be printed as a number.
    static const std::map<const engine::FieldOps*, Numbered> numbered = {
        enumeration(static_cast<gamecore::LevelType*>(nullptr)),
        enumeration(static_cast<gamecore::NpcType*>(nullptr)),
        enumeration(static_cast<gamecore::PropState*>(nullptr)),
        enumeration(static_cast<gamecore::LevelConditionType*>(nullptr)),
        enumeration(static_cast<gamecore::EndlessRewardType*>(nullptr)),
        {&engine::OpsFor<std::vector<gamecore::FoodType>>(),
         [](const void* at) {
             // A list of enumerations needs its own entry, since the helper above converts single
             // values only. Dishes valued 3 and 7 come out as [3,7].
             Json out = Json::array();
             for (auto dish : *static_cast<const std::vector<gamecore::FoodType>*>(at))
                 out.push_back(static_cast<int>(dish));
             return out;
         }},
    };
    if (auto found = numbered.find(field.ops); found != numbered.end()) return found->second(address);
    return field.ops->save(address);
}

// Fields, flags and the two orders share one flat object, so a later entry would overwrite an
// earlier one of the same name.
Json DescribeLevel(gamecore::StoreLevel& level) {
    Json line;
    // The fields are declared on LevelFields, so their addresses are worked out from that base
    // part of the level.
    auto& fields = static_cast<gamecore::LevelFields&>(level);
    for (auto& field : gamecore::LevelFields::DeclaredFields())
        line[field.name] = NumberedValue(field, field.address(&fields));
    // The flag names come from the level's own table, so levels with different tables can print
    // different keys.
    for (auto& flag : level.table().flags) line[flag] = level.Flag(flag);
    line["npcOrder"] = level.NpcOrder();
    line["orders"] = level.GetNormalCustomerOrders();
    return line;
}

// The bundles as the game finds them, without showing anything; none (and a failed run) when they are
// missing.
platform::GameBundles* OpenBundles(Session& session, std::string_view what,
                                   std::optional<platform::GameBundles>& bundles) {
    try {
        // The bundles are built inside the caller's optional, and the pointer returned points into
        // it. It is good only while that optional lives and is not filled again.
        return &bundles.emplace(
            session.world(), platform::BundleFolder(platform::ShareFolder(platform::ProcessEnvironment())));
    } catch (const platform::StartupError& e) {
        session.Print({{"dump", what}, {"ok", false}, {"error", e.what()}});
        session.Fail();
        return nullptr;
    }
}

// Runs `dump`, reporting a fault in the data as a failed run.
void Guarded(Session& session, std::string_view what,
             const std::function<void(engine::AssetLibrary&)>& dump) {
    // Declared outside the try so that the bundles outlive the dump, which gets only a reference
    // to their library.
    std::optional<platform::GameBundles> bundles;
    auto* opened = OpenBundles(session, what, bundles);
    if (!opened) return;
    try {
        dump(opened->library());
    } catch (const std::exception& e) {
        // Lines printed before the fault stay in the output, so a reader has to look for this last
        // line with "ok" false to know that the dump is incomplete.
        session.Print({{"dump", what}, {"ok", false}, {"error", e.what()}});
        session.Fail();
    }
}

Json DescribeLine(const story::DuiHuaItem& line) {
    return Json::array(
        {line.key, line.isNpc, line.animName, line.nextStandbyIndex, line.cgName, line.isNeedShake});
}

void DumpDialogue(Session& session, engine::AssetLibrary& library) {
    story::NpcDataMgr& npc = story::NpcDataMgr::Instance();
    // The tables and the festival answer are set on the shared NpcDataMgr before the first
    // question is put to it.
    npc.UseTables(story::StoryTables::Read(library));
    // Counts every festival as open, so no chapter is left out because its festival is closed.
    npc.isFestivalOpen = [](std::string_view) { return true; };
    for (gamecore::NpcType type : npc.GetNpcTypes()) {
        for (const story::ChapterItemData& row : npc.GetChapterList(type)) {
            Json before = Json::array(), after = Json::array();
            for (auto& line : npc.GetDuiHuaList(type, row.index, story::NpcGameState::Before_Meal))
                before.push_back(DescribeLine(line));
            for (auto& line : npc.GetDuiHuaList(type, row.index, story::NpcGameState::After_Meal))
                after.push_back(DescribeLine(line));
            session.Print(
                {{"npcType", int(type)}, {"chapter", row.index}, {"before", before}, {"after", after}});
        }
    }
}

void DumpStory(Session& session, engine::AssetLibrary& library) {
    // The kind is registered before LoadFrom is asked for an asset of that kind. The static cast
    // checks nothing at run time; it rests on kKind standing for StoryText.
    story::RegisterStoryTextKind();
    auto texts = std::static_pointer_cast<const story::StoryText>(
        library.LoadFrom(story::StoryDataMgr::kBundle, story::StoryDataMgr::kAsset, story::StoryText::kKind));
    std::vector<std::string> keys = texts->Keys();
    for (const std::string& key : keys) session.Print({{"key", key}, {"strs", texts->Strings(key)}});
}

// The fallback language decides which terms are printed; one found only in another language does
// not appear. A language missing altogether makes at() throw, which Guarded reports.
void DumpTerms(Session& session, engine::AssetLibrary& library) {
    playerdata::Localization::Languages languages = playerdata::Localization::Read(library);
    std::map<std::string, Json> terms;
    for (const auto& [term, text] : languages.at(std::string(playerdata::kFallbackLanguage)))
        terms[term] = Json::array();
    for (std::string_view language : playerdata::kLanguages) {
        const auto& texts = languages.at(std::string(language));
        for (auto& [term, strs] : terms) {
            auto found = texts.find(term);
            // A missing text still adds an empty string, because a string's place in the array is
            // what tells its language. If the third language lacks a term, its third string is ""
            // and the later ones keep their places.
            strs.push_back(found == texts.end() ? "" : found->second);
        }
    }
    for (const auto& [term, strs] : terms) session.Print({{"key", term}, {"strs", strs}});
}

void DumpLevels(Session& session) {
    std::optional<platform::GameBundles> bundles;
    auto* opened = OpenBundles(session, "levels", bundles);
    if (!opened) return;
    // The factory is given a pointer into the local `bundles`, so it is set back to null after the
    // loop, before `bundles` is destroyed and the pointer would dangle.
    gamecore::LevelFactory::UseLibrary(&opened->library());
    int built = 0;
    for (auto number : gamecore::LevelFactory::GetAllLevelIndexs()) {
        auto level = gamecore::LevelFactory::CreateLevelConfig(number);
        auto* storeLevel = dynamic_cast<gamecore::StoreLevel*>(level.get());
        // The cast also gives null when the factory returned no level, so that case is passed over
        // too.
        if (!storeLevel) continue;  // a store whose levels are not written yet
        session.Print(DescribeLevel(*storeLevel));
        ++built;
    }
    gamecore::LevelFactory::UseLibrary(nullptr);
    // Skipping some levels is no failure, but printing none is: otherwise an empty output would
    // look like a successful run.
    if (built == 0) {
        session.Print({{"dump", "levels"}, {"ok", false}, {"error", "no store's level table was found"}});
        session.Fail();
    }
}

class Dump : public Command {
public:
    // Run has no branch for an unknown word and would print nothing, so the choice is limited
    // here. A new dump needs its name in this list as well as a line in Run.
    void AddOptions(Options& options) override {
        options.Add("what", what_, "What to print")
            .Required()
            .OneOf({"levels", "dialogue", "story", "terms"});
    }
    // Unlike Drive, this never launches the session; each dump opens the bundles itself.
    // DumpLevels does so on its own because it hands the library to the level factory, while the
    // other three go through Guarded.
    void Run(Session& session) override {
        if (what_ == "levels") DumpLevels(session);
        if (what_ == "dialogue")
            Guarded(session, what_, [&](auto& library) { DumpDialogue(session, library); });
        if (what_ == "story") Guarded(session, what_, [&](auto& library) { DumpStory(session, library); });
        if (what_ == "terms") Guarded(session, what_, [&](auto& library) { DumpTerms(session, library); });
    }

private:
    std::string what_;
};

PLAYTEST_COMMAND(Dump, "dump", "Prints game data as the game builds it");

}  // namespace
}  // namespace playtest
