/*
 * Answers questions about story visitors by joining three sources: tables read on first use, texts
 * looked up by key, and flags kept in the preferences. Flags are read here directly but written
 * through UserDataMgr, so both sides must agree on the keys. Chapter lists are filtered as they
 * are built, and the lookup of a single chapter goes through the same filter. The typing speed
 * depends on the language and the length of the line.
 */
#include "story/data/npc_data_mgr.h"

#include "story/data/story_data_mgr.h"
#include "story/dialogue/npc_dui_hua_data.h"

#include "gamecore/bus/game_driver.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"

#include "engine/scene/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace story {
namespace {

using playerdata::UserDefaults;

// The enumerator's name is part of the stored keys, so renaming one would cut players off from the
// flags saved under the old name.
std::string Member(NpcType type) { return std::string(engine::EnumName(type)); }

// Chapter 2 of Boy gives Story_In_Game_Boy_2. The key for the story book differs in its prefix,
// which keeps the two read flags apart.
std::string InGameKey(NpcType type, int chapter) {
    return fmt::format("Story_In_Game_{}_{}", Member(type), chapter);
}
std::string OutGameKey(NpcType type, int chapter) {
    return fmt::format("Story_Out_Game_{}_{}", Member(type), chapter);
}

// Compares whole tags. Korean is not included, because the callers give it a speed of its own.
bool IsCjk(std::string_view language) {
    return language == "zh-Hans" || language == "zh-Hant" || language == "ja";
}

}  // namespace

std::string_view CurrentLanguage() {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    return terms ? std::string_view(terms->language()) : playerdata::kFallbackLanguage;
}

NpcDataMgr& NpcDataMgr::Instance() {
    // Made on first use and not deleted, so it can still be reached while other static objects are
    // being destroyed at exit.
    static NpcDataMgr* instance = new NpcDataMgr();  // lives for the whole run
    return *instance;
}

const StoryTables* NpcDataMgr::tables() const {
    // Tables handed in by UseTables win, and the library is then left alone. The library is not
    // owned and must stay alive until this first read.
    if (!tables_ && library_) {
        try {
            tables_ = StoryTables::Read(*library_);
        } catch (const std::exception& e) {
            engine::log::Error("the story tables cannot be read: {}", e.what());
        }
        // Cleared after success and failure alike, so a failed read is not tried again on every
        // call. A new UseLibrary call allows another attempt.
        library_ = nullptr;  // said once; the lists stay empty
    }
    return tables_.get();
}

std::vector<NpcType> NpcDataMgr::GetNpcTypes() const {
    std::vector<NpcType> types;
    // Relies on the visitors being numbered from 1 to kVisitorCount without gaps; None stays
    // outside the range.
    for (int t = 1; t <= kVisitorCount; ++t) types.push_back(NpcType(t));
    return types;
}

std::string NpcDataMgr::GetName(NpcType type) const {
    if (!IsVisitor(type)) return "未知";
    return Get(fmt::format("npc_{}_name", TextWord(type)));
}

std::string NpcDataMgr::Get(std::string_view key) const { return StoryDataMgr::Text(key); }

bool NpcDataMgr::IsUnlock(NpcType type) const {
    return UserDefaults::GetBool(fmt::format("{}_{}", UserDefaults::Is_Npc_Unlock, Member(type)));
}
// The write goes through UserDataMgr instead of straight to the key that IsUnlock reads; the read
// flags below follow the same split.
void NpcDataMgr::SetUnlock(NpcType type, bool unlocked) {
    playerdata::UserDataMgr::Instance().SetNpcUnlock(type, unlocked);
}

bool NpcDataMgr::GetStoryReadStateInGame(NpcType type, int chapter) const {
    return UserDefaults::GetBool(InGameKey(type, chapter));
}
void NpcDataMgr::SetStoryReadStateInGame(NpcType type, int chapter, bool read) {
    playerdata::UserDataMgr::Instance().SetStoryReadStateInGame(type, chapter, read);
}
bool NpcDataMgr::GetStoryReadStateOutGame(NpcType type, int chapter) const {
    return UserDefaults::GetBool(OutGameKey(type, chapter));
}
void NpcDataMgr::SetStoryReadStateOutGame(NpcType type, int chapter, bool read) {
    playerdata::UserDataMgr::Instance().SetStoryReadStateOutGame(type, chapter, read);
}
int NpcDataMgr::GetStoryProcessInGame(NpcType type) const {
    return UserDefaults::GetInt(fmt::format("{}_{}", UserDefaults::Npc_Chapter_In_Game, Member(type)));
}
int NpcDataMgr::GetStoryProcessOutGame(NpcType type) const {
    return UserDefaults::GetInt(fmt::format("{}_{}", UserDefaults::Npc_Chapter_Out_Game, Member(type)));
}

std::vector<ChapterItemData> NpcDataMgr::GetChapterList(NpcType type) const {
    std::vector<ChapterItemData> list;
    if (!tables() || !IsVisitor(type)) return list;
    for (const ChapterRow& row : tables()->Of(type).chapters) {
        // Chapters from 200 up belong to festival stores, named by the first two characters of
        // their level: a level starting with N1 asks about store N1. While isFestivalOpen is not
        // set, these chapters are left out.
        if (row.chapter >= 200) {
            std::string_view store = std::string_view(row.level).substr(0, 2);
            if (!isFestivalOpen || !isFestivalOpen(store)) continue;
        }
        std::string title = Get(fmt::format("npc_{}_story_{}", TextWord(type), ChapterSuffix(row.chapter)));
        list.emplace_back(type, row.chapter, std::move(title), row.cg, row.standby, row.level, "");
    }
    return list;
}

ChapterItemData NpcDataMgr::GetChapterItem(NpcType type, int chapter) const {
    // Searches the filtered list, so a chapter of a closed festival counts as missing: asking for
    // 201 then logs the error and gives the first row. With no rows at all the result is a default
    // item.
    std::vector<ChapterItemData> list = GetChapterList(type);
    for (ChapterItemData& row : list)
        if (row.index == chapter) return row;
    engine::log::Error("no story chapter {} for {}, the first chapter is used", chapter, Member(type));
    return list.empty() ? ChapterItemData() : list.front();
}

std::vector<DuiHuaItem> NpcDataMgr::GetDuiHuaList(NpcType type, int chapter, NpcGameState state) const {
    return NpcDuiHuaData::GetDuiHua(type, chapter, state);
}

std::vector<std::string> NpcDataMgr::GetAnimConfigList(NpcType type) const {
    if (!tables() || !IsVisitor(type)) return {};
    return tables()->Of(type).taps;
}

std::string NpcDataMgr::GetCgBgAssetBundlePath(NpcType type) {
    return IsVisitor(type) ? fmt::format("prefab/game/cg/bg/{}", TextWord(type)) : "";
}
std::string NpcDataMgr::GetCgBgAssetName(NpcType type) {
    return IsVisitor(type) ? fmt::format("cg_bg_{}", TextWord(type)) : "";
}
// Unlike the background paths this has no visitor test, so None falls through to the normal
// effect.
std::string NpcDataMgr::GetCgEffectAssetBundlePath(NpcType type) {
    switch (type) {
        case NpcType::Boss: return "prefab/game/cg/effect/boss";
        case NpcType::Woman: return "prefab/game/cg/effect/woman";
        case NpcType::Boy:
        case NpcType::Cartoonist:
        case NpcType::Aunty: return "";
        default: return "prefab/game/cg/effect/normal";
    }
}
std::string NpcDataMgr::GetCgEffectAssetName(NpcType type) {
    switch (type) {
        case NpcType::Boss: return "cg_effect_boss";
        case NpcType::Woman: return "cg_effect_woman";
        case NpcType::Boy: return "";
        default: return "cg_effect_normal";
    }
}

float NpcDataMgr::GetMinWordTime() {
    std::string_view language = CurrentLanguage();
    return IsCjk(language) ? 0.038f : language == "ko" ? 0.028f : 0.018f;
}
float NpcDataMgr::GetMinWordTimeForAutoPlay() {
    std::string_view language = CurrentLanguage();
    return IsCjk(language) ? 0.01f : language == "ko" ? 0.008f : 0.005f;
}
float NpcDataMgr::GetStoryWordDeltaTime(int wordsLength, bool isAutoPlayNext) {
    float least = isAutoPlayNext ? GetMinWordTimeForAutoPlay() : GetMinWordTime();
    // A line shares out 0.6 seconds, at most 0.1 per character: 4 characters would get 0.15 and
    // are held to 0.1, while 20 get 0.03. An empty line takes the maximum, which avoids dividing
    // by zero.
    float share = wordsLength > 0 ? std::min(0.6f / float(wordsLength), GetMaxWordTime()) : GetMaxWordTime();
    // The lower limit is applied last and wins, so long lines take more than 0.6 seconds. In
    // English 100 characters would get 0.006 each; that is raised to 0.018, or 1.8 seconds in all,
    // but stands in auto-play, where the limit is 0.005.
    return std::max(share, least);
}

}  // namespace story
