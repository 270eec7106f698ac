#pragma once
// The words the whole story shares: which half of a chapter is playing, one
// dialogue line as the players show it, and one chapter as the book lists it.

#include "gamecore/level/level_enums.h"

#include "engine/scene/enum_names.h"

#include <string>
#include <string_view>

namespace story {

using gamecore::NpcType;

// The meal phase of a visitor in a level; only Before_Meal asks for the lines before the order.
NAMED_ENUM(NpcGameState, int, None = 0, Before_Meal = 1, In_Meal = 2, After_Meal = 3)

inline constexpr int kVisitorCount = 21;
inline bool IsVisitor(NpcType type) { return int(type) >= 1 && int(type) <= kVisitorCount; }

// The lower-case word of a visitor in text keys and asset names ("little_boy"); empty outside 1..21.
std::string_view TextWord(NpcType type);

// A picture of the visitor's set, or one of the two scripted scenes.
inline constexpr std::string_view kCatMemory = "cat_hui_yi";
inline constexpr std::string_view kAuntyScene = "aunty_cg_anim";
inline bool IsScriptedScene(std::string_view cgName) { return cgName == kCatMemory || cgName == kAuntyScene; }

// One dialogue line, its texts already in the current language.
struct DuiHuaItem {
    std::string content;
    bool isNpc = false;        // the visitor's box; else the player's (or the dog's cut-in)
    std::string name;          // the speaker's name as shown
    std::string animName;      // a trigger on the visitor's model; empty for none
    int nextStandbyIndex = 0;  // the standing pose from this line on; 0 leaves it
    std::string audioName;     // played as "audio|" + name; empty for none
    bool isNeedShake = false;
    std::string cgName;  // "cg".."cg3", a scripted scene, or empty
    bool isDogCutIn = false;
    bool isAutoPlayNext = false;
    std::string key;  // the text key, for tools and checks

    DuiHuaItem() = default;
    // A plain line needs only its words and speaker; the stage directions default to none.
    DuiHuaItem(std::string sContent, bool bIsNpc, std::string sName, std::string sAnimName = {},
               int iNextStandbyIndex = 0, std::string sAudioName = {}, bool bShake = false,
               std::string sCgName = {}, bool bDogCutIn = false, bool bAutoPlayNext = false)
        : content(std::move(sContent)),
          isNpc(bIsNpc),
          name(std::move(sName)),
          animName(std::move(sAnimName)),
          nextStandbyIndex(iNextStandbyIndex),
          audioName(std::move(sAudioName)),
          isNeedShake(bShake),
          cgName(std::move(sCgName)),
          isDogCutIn(bDogCutIn),
          isAutoPlayNext(bAutoPlayNext) {}
};

// One chapter of a visitor as the story book lists it.
struct ChapterItemData {
    NpcType type = NpcType::None;
    int index = 0;  // 1..8 main, 101.. season, 201.. festival
    std::string title;
    bool isHaveCg = false;
    int npcEntryStandbyIndex = 1;
    std::string unlockLevelStr;  // "3-30", "S1-8", "N1-26"
    std::string bgm;             // empty plays kStoryMusic

    ChapterItemData() = default;
    ChapterItemData(NpcType aType, int i, std::string t, bool cg, int entryStandbyIndex, std::string ulStr,
                    std::string bgmName)
        : type(aType),
          index(i),
          title(std::move(t)),
          isHaveCg(cg),
          npcEntryStandbyIndex(entryStandbyIndex),
          unlockLevelStr(std::move(ulStr)),
          bgm(std::move(bgmName)) {}
};

inline constexpr std::string_view kStoryMusic = "audio|bgm_story";

// The series part of a chapter's key: "3" for chapter 3, "s2" for 102, "n1" for 201.
std::string ChapterSuffix(int chapter);

}  // namespace story
