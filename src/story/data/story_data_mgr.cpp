#include "story/data/story_data_mgr.h"

#include "story/data/npc_data_mgr.h"

#include "gameplay/customers/customer_mgr.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace story {

StoryDataMgr* StoryDataMgr::instance() { return instance_.get(); }

std::string StoryDataMgr::Text(std::string_view key) {
    StoryDataMgr* manager = instance();
    const StoryText* texts = manager && manager->texts_ ? manager->texts_.get() : shared_.get();
    return texts ? std::string(texts->Get(key, StoryText::LanguageSlot(CurrentLanguage()))) : std::string();
}

std::string StoryDataMgr::Get(std::string_view key) const {
    return texts_ ? std::string(texts_->Get(key, StoryText::LanguageSlot(CurrentLanguage()))) : std::string();
}

void StoryDataMgr::OnCreate() {
    if (instance() && instance() != this) {
        world().Destroy(object());
        return;
    }
    instance_.Reset(this);
    // Levels bring a visitor while its chapter is unplayed, to the chapter's music.
    gameplay::LevelOpening& opening = gameplay::CustomerMgr::opening();
    opening.isChapterUnread = [](NpcType type, int chapter) {
        return !NpcDataMgr::Instance().GetStoryReadStateInGame(type, chapter);
    };
    opening.chapterMusic = [](NpcType type, int chapter) {
        return NpcDataMgr::Instance().GetChapterItem(type, chapter).bgm;
    };
    Initialize();
}

void StoryDataMgr::OnDestroy() {
    if (instance() == this) instance_.Reset(nullptr);
}

void StoryDataMgr::Initialize() {
    RegisterStoryTextKind();
    auto* library = dynamic_cast<engine::AssetLibrary*>(world().assets());
    if (!library) {
        engine::log::Error("no asset library for the story");
        return;
    }
    NpcDataMgr::Instance().UseLibrary(library);
    engine::Ref<StoryDataMgr> self(this);
    Invoke(0, [self, library] {
        if (!self) return;
        try {
            self->OnResLoaded(std::static_pointer_cast<const StoryText>(
                library->LoadFrom(kBundle, kAsset, StoryText::kKind)));
        } catch (const std::exception& e) {
            engine::log::Error("cannot load {}|{}: {}", kBundle, kAsset, e.what());
        }
    });
}

void StoryDataMgr::OnResLoaded(std::shared_ptr<const StoryText> asset) { texts_ = std::move(asset); }

DEFINE_COMPONENT(StoryDataMgr);

}  // namespace story
