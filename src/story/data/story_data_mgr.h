#pragma once
// Holds the story's words for the whole run. Created with the other managers
// at start-up, it loads the texts of every key a frame later (until they have
// arrived every key reads as the empty text) and lets the story tables be read
// when a list is first asked for. Only the player's language and English are
// kept; a language picked later is read when its first text is asked for.
// A second manager destroys itself.

#include "story/data/story_text.h"

#include "engine/scene/component.h"

namespace engine {
class AssetLibrary;
}

#include <memory>
#include <string>
#include <string_view>

namespace story {

class StoryDataMgr : public engine::Component {
    COMPONENT(StoryDataMgr, engine::Component)

public:
    inline static const std::string kBundle = "prefab/story_asset";
    inline static const std::string kAsset = "story";

    static StoryDataMgr* instance();
    // The key's text in the current language; empty while nothing is loaded.
    static std::string Text(std::string_view key);
    std::string Get(std::string_view key) const;

    void Initialize();
    void OnResLoaded(std::shared_ptr<const StoryText> asset);
    // The texts of `language` and English alone; throws AssetError or DataError naming the file.
    static std::shared_ptr<const StoryText> Read(engine::AssetLibrary& library, std::string_view language);
    bool loaded() const { return texts_ != nullptr; }

    // For tools and tests: the texts without a manager in a scene.
    static void UseTexts(std::shared_ptr<const StoryText> texts) { shared_ = std::move(texts); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The texts in the current language, read again if the player has picked another since.
    const StoryText* Current(size_t slot) const;

    engine::AssetLibrary* library_ = nullptr;
    mutable std::shared_ptr<const StoryText> texts_;
    inline static engine::Ref<StoryDataMgr> instance_;
    inline static std::shared_ptr<const StoryText> shared_;
};

}  // namespace story
