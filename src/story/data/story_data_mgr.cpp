/*
 * Gives the rest of the game the story's texts through one live instance. OnCreate claims the
 * instance, hands the level opening its two callbacks and calls Initialize, which queues the first
 * read. Lookups then pass through Current, which reads again when the language in use is not among
 * those held. A read yields a new trimmed copy, so texts_ is swapped as a whole and not edited in
 * place.
 */
#include "story/data/story_data_mgr.h"

#include "story/data/npc_data_mgr.h"

#include "gameplay/customers/customer_mgr.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include "playerdata/localization/localization.h"

namespace story {

StoryDataMgr* StoryDataMgr::instance() { return instance_.get(); }

std::string StoryDataMgr::Text(std::string_view key) {
    StoryDataMgr* manager = instance();
    // Until the manager holds texts, or when there is none, the texts given to UseTexts answer
    // instead.
    if (manager && manager->texts_) return manager->Get(key);
    return shared_ ? std::string(shared_->Get(key, StoryText::LanguageSlot(CurrentLanguage())))
                   : std::string();
}

std::string StoryDataMgr::Get(std::string_view key) const {
    size_t slot = StoryText::LanguageSlot(CurrentLanguage());
    const StoryText* texts = Current(slot);
    // Copied out, since the view points into a block that a later change of language may free.
    return texts ? std::string(texts->Get(key, slot)) : std::string();
}

const StoryText* StoryDataMgr::Current(size_t slot) const {
    // Without texts_ the first read has not arrived, and that is left to OnResLoaded. With English
    // and Japanese held, picking French asks for slot 5, Holds(5) is false, and the read brings
    // slots 5 and 4.
    if (texts_ && !texts_->Holds(slot) && library_) {
        try {
            texts_ = Read(*library_, CurrentLanguage());
        } catch (const std::exception& e) {
            // The texts held so far stay; the error is said on each try, as each may be the last.
            engine::log::Error("cannot load {}|{}: {}", kBundle, kAsset, e.what());
        }
    }
    return texts_.get();
}

std::shared_ptr<const StoryText> StoryDataMgr::Read(engine::AssetLibrary& library,
                                                    std::string_view language) {
    RegisterStoryTextKind();
    auto all = std::static_pointer_cast<const StoryText>(library.ReadFrom(kBundle, kAsset, StoryText::kKind));
    return all->Keeping(
        {StoryText::LanguageSlot(language), StoryText::LanguageSlot(playerdata::kFallbackLanguage)});
}

void StoryDataMgr::OnCreate() {
    if (instance() && instance() != this) {
        // A duplicate leaves before it touches the callbacks or loads anything, and OnDestroy then
        // spares the instance that stays.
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
    // Kept so that Current can read another language later on.
    library_ = library;
    engine::Ref<StoryDataMgr> self(this);
    Invoke(0, [self, library] {
        // The manager may be destroyed before the delayed call runs.
        if (!self) return;
        try {
            self->OnResLoaded(Read(*library, CurrentLanguage()));
        } catch (const std::exception& e) {
            engine::log::Error("cannot load {}|{}: {}", kBundle, kAsset, e.what());
        }
    });
}

void StoryDataMgr::OnResLoaded(std::shared_ptr<const StoryText> asset) { texts_ = std::move(asset); }

DEFINE_COMPONENT(StoryDataMgr);

}  // namespace story
