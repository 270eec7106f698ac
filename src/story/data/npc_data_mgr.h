#pragma once
// The data hub of the story visitors: their names, the unlock flag of each
// visitor and the two read flags of each chapter (played in a level, opened
// in the story book), the chapter lists and book gestures, the lines of a
// chapter, the CG assets of each visitor and the typing speed of the story's
// text. Flags live in the player's preferences and lists are built on every
// call, so titles and lines are always in the language current at that call.

#include "story/data/story_tables.h"
#include "story/data/story_types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class NpcDataMgr {
public:
    static NpcDataMgr& Instance();

    // The tables the lists are built from; none gives empty lists.
    void UseTables(std::shared_ptr<const StoryTables> tables) { tables_ = std::move(tables); }
    // Where the tables are read from when first needed (they cost a level's load, not the start).
    void UseLibrary(engine::AssetLibrary* library) { library_ = library; }
    const StoryTables* tables() const;
    // Whether a festival store ("N1", "N2") is switched on; its chapters are listed only then.
    std::function<bool(std::string_view store)> isFestivalOpen;

    std::vector<NpcType> GetNpcTypes() const;
    std::string GetName(NpcType type) const;
    std::string Get(std::string_view key) const;

    bool IsUnlock(NpcType type) const;
    void SetUnlock(NpcType type, bool unlocked);
    bool GetStoryReadStateInGame(NpcType type, int chapter) const;
    void SetStoryReadStateInGame(NpcType type, int chapter, bool read);
    bool GetStoryReadStateOutGame(NpcType type, int chapter) const;
    // Also fires "Story_Out_Game_Updated", on every call.
    void SetStoryReadStateOutGame(NpcType type, int chapter, bool read);
    // The counters of chapters read before the per-chapter flags; read only to carry them over.
    int GetStoryProcessInGame(NpcType type) const;
    int GetStoryProcessOutGame(NpcType type) const;

    std::vector<ChapterItemData> GetChapterList(NpcType type) const;
    // The row of the chapter; the visitor's first row (and an error in the log) when it has none.
    ChapterItemData GetChapterItem(NpcType type, int chapter) const;
    std::vector<DuiHuaItem> GetDuiHuaList(NpcType type, int chapter, NpcGameState state) const;
    std::vector<std::string> GetAnimConfigList(NpcType type) const;

    static std::string GetCgBgAssetBundlePath(NpcType type);
    static std::string GetCgBgAssetName(NpcType type);
    static std::string GetCgEffectAssetBundlePath(NpcType type);
    static std::string GetCgEffectAssetName(NpcType type);

    // The typing rule, in seconds per character.
    static float GetMinWordTime();
    static float GetMinWordTimeForAutoPlay();
    static float GetMaxWordTime() { return 0.1f; }
    static float GetStoryWordDeltaTime(int wordsLength, bool isAutoPlayNext);

private:
    NpcDataMgr() = default;
    mutable std::shared_ptr<const StoryTables> tables_;
    mutable engine::AssetLibrary* library_ = nullptr;
};

// The language tag the story speaks now ("en" until a language is chosen).
std::string_view CurrentLanguage();

}  // namespace story
