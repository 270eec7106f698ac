/*
 * Puts the process-wide story state in a known condition before each test: the preferences, the
 * visitor data, the active texts and the active localization. The asset library, tables and texts
 * are loaded by the first test constructed and shared by those after it, so tests must not alter
 * them.
 */
#pragma once
// The story on the game's own packed tables and texts, with a fresh
// preference store and the English language for each test.

#include "story/data/npc_data_mgr.h"
#include "story/data/story_data_mgr.h"
#include "story/data/story_tables.h"

#include "engine/assets/asset_library.h"
#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "gamecore/bus/game_driver.h"
#include "platform/launch_scene.h"
#include "playerdata/localization/localization.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

class StoryData : public testing::Test {
protected:
    StoryData() : store(std::make_unique<engine::PrefStore>(folder.path())) {
        framework::SetPreferences(store.get());
        if (!library_) {
            library_ = std::make_unique<engine::AssetLibrary>();
            // Registered before the LoadFrom below, which asks for this kind of asset.
            story::RegisterStoryTextKind();
            tables_ = story::StoryTables::Read(*library_);
            texts_ = std::static_pointer_cast<const story::StoryText>(library_->LoadFrom(
                story::StoryDataMgr::kBundle, story::StoryDataMgr::kAsset, story::StoryText::kKind));
        }
        npc.UseTables(tables_);
        // The visitor data is a singleton that outlives the test, so a festival rule set by an
        // earlier test is dropped here.
        npc.isFestivalOpen = {};
        story::StoryDataMgr::UseTexts(texts_);
        terms.MakeActive();
    }
    ~StoryData() override {
        // The store is destroyed with this fixture, so the global pointer to it is cleared first.
        framework::SetPreferences(nullptr);
        gamecore::GameDriver::Instance().Clear();
    }

    // Usable only once a fixture has been constructed, because the constructor fills the pointers
    // behind this and texts().
    static engine::AssetLibrary& library() { return *library_; }
    static const story::StoryText& texts() { return *texts_; }
    void Speak(std::string_view language) { terms.SetLanguage(language); }

    platform::AnimationKinds animationKinds;  // the visitors' rigs and clips, as the game loads them
    // Declared before store, which takes its path: members are destroyed in reverse order, so the
    // folder outlives the store.
    TemporaryFolder folder{"story"};
    std::unique_ptr<engine::PrefStore> store;
    playerdata::Localization terms{playerdata::Localization::Languages{{"en", {}},
                                                                       {"zh-Hans", {}},
                                                                       {"zh-Hant", {}},
                                                                       {"ja", {}},
                                                                       {"ko", {}},
                                                                       {"es", {}},
                                                                       {"fr", {}},
                                                                       {"de", {}}}};
    story::NpcDataMgr& npc = story::NpcDataMgr::Instance();

private:
    static inline std::unique_ptr<engine::AssetLibrary> library_;
    static inline std::shared_ptr<const story::StoryTables> tables_;
    static inline std::shared_ptr<const story::StoryText> texts_;
};

}  // namespace test
