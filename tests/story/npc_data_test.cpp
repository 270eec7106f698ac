/*
 * Checks the story's data as the fixture's npc manager hands it out: chapter rows per visitor, the
 * lines of each chapter before and after the meal, and the assets and typing speed that go with
 * them. Progress is checked both through the manager and through the saved keys underneath it.
 * Many expectations are exact counts or cells of the shipped tables, so adding a chapter or a line
 * means changing the numbers here too. Festival chapters depend on the isFestivalOpen callback,
 * which some tests replace to bring them in.
 */
#include "story_fixture.h"

#include "story/data/story_flag_migration.h"
#include "story/dialogue/npc_dui_hua_data.h"

#include "gamecore/bus/game_event.h"
#include "playerdata/data/user_defaults.h"
#include "support/expect_errors.h"

#include <set>
#include <vector>

namespace {

using gamecore::NpcType;
using story::NpcGameState;

class NpcData : public test::StoryData {};

TEST_F(NpcData, AnOlderSavesChapterCountersBecomeReadFlagsOnce) {
    using D = playerdata::UserDefaults;
    // The old save held one counter per visitor, the new one a flag per chapter: a counter of 3
    // turns into flags for chapters 1 to 3, and chapter 4 stays unread. The in-game and
    // out-of-game counters are carried over separately.
    D::SetInt("Npc_Chapter_In_Game_Dog", 3);
    D::SetInt("Npc_Chapter_Out_Game_Dog", 1);
    story::AdaptLegacyStoryFlags();
    for (int chapter = 1; chapter <= 4; ++chapter) {
        EXPECT_EQ(npc.GetStoryReadStateInGame(NpcType::Dog, chapter), chapter <= 3) << chapter;
        EXPECT_EQ(npc.GetStoryReadStateOutGame(NpcType::Dog, chapter), chapter <= 1) << chapter;
    }
    EXPECT_FALSE(npc.GetStoryReadStateInGame(NpcType::Cat, 1));
    EXPECT_TRUE(D::GetBool(D::Story_Is_Adapted));

    // Carried over once: counters met later change nothing.
    D::SetInt("Npc_Chapter_In_Game_Cat", 2);
    story::AdaptLegacyStoryFlags();
    EXPECT_FALSE(npc.GetStoryReadStateInGame(NpcType::Cat, 1));
}

TEST_F(NpcData, TablesHoldEveryChapterAndLine) {
    int chapters = 0, before = 0, after = 0;
    std::set<std::string> keys;
    // With every festival store open the count is 221 rows; the default switch gives 209, as the
    // next test shows.
    npc.isFestivalOpen = [](std::string_view) { return true; };
    for (NpcType type : npc.GetNpcTypes()) {
        for (const story::ChapterItemData& row : npc.GetChapterList(type)) {
            ++chapters;
            auto b = npc.GetDuiHuaList(type, row.index, NpcGameState::Before_Meal);
            auto a = npc.GetDuiHuaList(type, row.index, NpcGameState::After_Meal);
            // Only the half before the meal must have lines; a chapter may have nothing to say
            // after it.
            EXPECT_FALSE(b.empty()) << engine::EnumName(type) << " " << row.index;
            before += int(b.size());
            after += int(a.size());
            for (const auto& line : b) keys.insert(line.key);
            for (const auto& line : a) keys.insert(line.key);
        }
    }
    // Lines without a key all fall on the empty string, which is no key and is taken out. The two
    // halves hold 4471 + 473 = 4944 lines against 4942 distinct keys, so just two lines lack a key
    // or repeat one.
    keys.erase("");
    EXPECT_EQ(chapters, 221);
    EXPECT_EQ(before, 4471);
    EXPECT_EQ(after, 473);
    EXPECT_EQ(keys.size(), 4942u);
}

TEST_F(NpcData, FestivalChaptersFollowTheirStoresSwitch) {
    auto count = [&] {
        int rows = 0;
        for (NpcType type : npc.GetNpcTypes()) rows += int(npc.GetChapterList(type).size());
        return rows;
    };
    EXPECT_EQ(count(), 209);
    EXPECT_EQ(npc.GetChapterList(NpcType::Dog).size(), 11u);
    npc.isFestivalOpen = [](std::string_view store) { return store == "N1"; };
    auto dog = npc.GetChapterList(NpcType::Dog);
    ASSERT_EQ(dog.size(), 14u);
    // Festival rows follow the ordinary ones, so a row's position is not its chapter number: the
    // Dog's 11 rows grow to 14, and position 11 holds chapter 201.
    EXPECT_EQ(dog[11].index, 201);
    EXPECT_EQ(dog[11].unlockLevelStr, "N1-1");
    EXPECT_EQ(npc.GetChapterList(NpcType::IT).size(), 11u);  // N2 still off
}

TEST_F(NpcData, RowsCarryTheirMarks) {
    struct Case {
        NpcType type;
        int chapter;
        const char* level;
        bool cg;
        int standby;
    };
    for (const Case& c :
         {Case{NpcType::Dog, 8, "3-30", true, 1}, Case{NpcType::IT, 1, "2-30", false, 3},
          Case{NpcType::Rapper, 7, "7-15", true, 3}, Case{NpcType::LittleC, 2, "11-09", false, 1},
          Case{NpcType::Grandpa, 105, "S5-5", false, 2}}) {
        story::ChapterItemData row = npc.GetChapterItem(c.type, c.chapter);
        EXPECT_EQ(row.index, c.chapter);
        EXPECT_EQ(row.unlockLevelStr, c.level);
        EXPECT_EQ(row.isHaveCg, c.cg);
        EXPECT_EQ(row.npcEntryStandbyIndex, c.standby);
        EXPECT_TRUE(row.bgm.empty());
    }
    EXPECT_EQ(npc.GetChapterList(NpcType::Grandpa).size(), 15u);
    EXPECT_EQ(npc.GetAnimConfigList(NpcType::IT).back(), "standby2_sad");
    // An entry is a gesture, optionally followed by a bar and the name of a sound; the IT entry
    // above has the gesture alone.
    EXPECT_EQ(npc.GetAnimConfigList(NpcType::Dog).front(), "dian_tou|npc_dog_en");
    EXPECT_TRUE(npc.GetAnimConfigList(NpcType::None).empty());
    // A visitor number newer data may hold; the type is int-based, so the cast is well defined.
    EXPECT_TRUE(npc.GetChapterList(NpcType(22)).empty());
}

// A chapter that is not in the list falls back to the row of chapter 1 and reports one error each
// time, and a festival chapter counts as missing while its store is closed. Asking for the lines
// of a missing chapter is different: it gives an empty list, not the lines of chapter 1.
TEST_F(NpcData, AMissingChapterGivesTheFirstAndSaysSo) {
    test::ExpectErrors errors;
    EXPECT_EQ(npc.GetChapterItem(NpcType::Dog, 9).index, 1);
    EXPECT_EQ(npc.GetChapterItem(NpcType::Girl, 8).index, 1);
    EXPECT_EQ(npc.GetChapterItem(NpcType::Dog, 201).index, 1);  // festival off
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_NE(errors.messages[0].find("no story chapter 9 for Dog"), std::string::npos);
    EXPECT_TRUE(npc.GetDuiHuaList(NpcType::Dog, 9, NpcGameState::Before_Meal).empty());
}

TEST_F(NpcData, ChaptersAVisitorDoesNotSpeakGiveNoLines) {
    const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): a few cases, fields as a row reads
        NpcType type;
        std::vector<int> silent;
        // Without this check an empty answer could simply mean that the visitor has no lines at
        // all. The silent numbers sit mostly at the edges of the spoken ranges: for IT, 100 and
        // 104 enclose 101 to 103, and 200 and 204 enclose 201 to 203.
        int lastSpoken;  // the highest chapter it does speak, for contrast
    } cases[] = {
        {NpcType::IT, {0, -1, 9, 100, 104, 200, 204}, 203},
        {NpcType::Woman, {9, 104, 201, 202, 203}, 103},
        {NpcType::Cat, {8, 104, 201}, 103},
        {NpcType::Little_Boy, {9, 201, 203}, 103},
        {NpcType::Rapper, {0, 9, 100, 104}, 103},
        {NpcType::Cartoonist, {9, 101}, 8},
        {NpcType::LittleC, {0, 9, 100, 105}, 104},
        {NpcType::RockGirl, {0, 9, 101}, 8},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(npc.GetDuiHuaList(c.type, c.lastSpoken, NpcGameState::Before_Meal).empty())
            << int(c.type) << " chapter " << c.lastSpoken;
        for (int chapter : c.silent) {
            for (NpcGameState state : {NpcGameState::Before_Meal, NpcGameState::After_Meal}) {
                EXPECT_TRUE(npc.GetDuiHuaList(c.type, chapter, state).empty())
                    << int(c.type) << " chapter " << chapter;
            }
        }
    }
}

TEST_F(NpcData, FlagsLiveUnderTheirKeys) {
    using playerdata::UserDefaults;
    npc.SetStoryReadStateInGame(NpcType::Little_Boy, 101, true);
    npc.SetStoryReadStateInGame(NpcType::LittleC, 1, true);
    npc.SetUnlock(NpcType::Cat, true);
    // The saved keys are built from the enum's name as spelled, underscore included, and the
    // chapter number. Renaming an enum value would therefore lose the players' progress.
    EXPECT_TRUE(UserDefaults::GetBool("Story_In_Game_Little_Boy_101"));
    EXPECT_TRUE(UserDefaults::GetBool("Story_In_Game_LittleC_1"));
    EXPECT_TRUE(UserDefaults::GetBool("Is_Npc_Unlock_Cat"));
    EXPECT_TRUE(npc.GetStoryReadStateInGame(NpcType::LittleC, 1));
    EXPECT_FALSE(npc.GetStoryReadStateOutGame(NpcType::LittleC, 1));
    EXPECT_TRUE(npc.IsUnlock(NpcType::Cat));

    int fired = 0;
    auto record = std::make_shared<gamecore::GameEventHandler>();
    record->eventID = gamecore::GameEvent::Story_Out_Game_Updated;
    record->handler = [&](const gamecore::EventPayload&) {
        ++fired;
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(record);
    npc.SetStoryReadStateOutGame(NpcType::Dog, 1, true);
    npc.SetStoryReadStateOutGame(NpcType::Dog, 1, true);
    // The second write changes nothing, yet the event fires again: it follows each write, not each
    // change.
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(UserDefaults::GetBool("Story_Out_Game_Dog_1"));
}

TEST_F(NpcData, TypingSpeedFollowsLengthAndLanguage) {
    struct Case {
        const char* language;
        int length;
        bool autoPlay;
        float seconds;
    };
    for (const Case& c :
         {Case{"en", 0, false, 0.1f}, Case{"en", 3, false, 0.1f}, Case{"en", 10, false, 0.06f},
          Case{"zh-Hans", 100, false, 0.038f}, Case{"en", 100, true, 0.006f}, Case{"ko", 100, false, 0.028f},
          Case{"ja", 100, true, 0.01f}, Case{"de", 100, false, 0.018f}}) {
        // The language is set before each call, since the function takes only the length and the
        // auto-play mark. Short lines are typed slowly, 0.1 s a step for three characters and 0.06
        // s for ten in English; at 100 characters the language makes the difference, 0.038 s for
        // zh-Hans against 0.018 s for de.
        Speak(c.language);
        EXPECT_NEAR(story::NpcDataMgr::GetStoryWordDeltaTime(c.length, c.autoPlay), c.seconds, 1e-6)
            << c.language << " " << c.length;
    }
}

TEST_F(NpcData, CgAssetsPerVisitor) {
    using M = story::NpcDataMgr;
    EXPECT_EQ(M::GetCgBgAssetBundlePath(NpcType::Little_Boy), "prefab/game/cg/bg/little_boy");
    EXPECT_EQ(M::GetCgBgAssetName(NpcType::Little_Boy), "cg_bg_little_boy");
    EXPECT_EQ(M::GetCgBgAssetName(NpcType::None), "");
    // Name and bundle path are independent: the Cartoonist has an effect name but an empty path,
    // so a caller must test the path itself.
    EXPECT_EQ(M::GetCgEffectAssetBundlePath(NpcType::Cartoonist), "");
    EXPECT_EQ(M::GetCgEffectAssetName(NpcType::Cartoonist), "cg_effect_normal");
    EXPECT_EQ(M::GetCgEffectAssetName(NpcType::Boss), "cg_effect_boss");
    EXPECT_EQ(M::GetCgEffectAssetBundlePath(NpcType::Boy), "");
    EXPECT_EQ(M::GetCgEffectAssetBundlePath(NpcType::Dog), "prefab/game/cg/effect/normal");
}

TEST_F(NpcData, LinesTakeTheirSpeakersAndTexts) {
    auto dog = npc.GetDuiHuaList(NpcType::Dog, 1, NpcGameState::Before_Meal);
    ASSERT_FALSE(dog.empty());
    EXPECT_TRUE(dog[0].isNpc);
    EXPECT_EQ(dog[0].name, npc.GetName(NpcType::Dog));
    EXPECT_EQ(dog[0].animName, "xing_fen");
    EXPECT_EQ(dog[0].audioName, "npc_dog_en");
    EXPECT_FALSE(dog[0].content.empty());
    EXPECT_EQ(dog[1].name, npc.Get("npc_player_name"));
    EXPECT_FALSE(dog[1].isNpc);
    // In_Meal asks for the after-meal half, as any state but Before_Meal does.
    auto inMeal = npc.GetDuiHuaList(NpcType::Dog, 1, NpcGameState::In_Meal);
    EXPECT_EQ(inMeal.size(), npc.GetDuiHuaList(NpcType::Dog, 1, NpcGameState::After_Meal).size());
    EXPECT_EQ(npc.GetName(NpcType::None), "未知");

    auto cat = npc.GetDuiHuaList(NpcType::Cat, 1, NpcGameState::Before_Meal);
    // A line that starts a scene carries a cgName and no words, so empty content is valid there.
    auto scene = std::find_if(cat.begin(), cat.end(), [](const auto& l) { return l.cgName == "cat_hui_yi"; });
    ASSERT_NE(scene, cat.end());
    EXPECT_TRUE(scene->content.empty());
}

}  // namespace

namespace {

// One pass over the story as written: gestures its visitor has, and words in English for every line,
// title and name (the other languages are being written).
TEST_F(NpcData, EveryLineHasWordsAndAGestureOfItsVisitor) {
    npc.isFestivalOpen = [](std::string_view) { return true; };
    int checked = 0;
    for (NpcType type : npc.GetNpcTypes()) {
        std::set<std::string> gestures;
        // Cuts the sound off an entry such as "dian_tou|npc_dog_en". Where there is no bar, find
        // gives npos and substr keeps the whole entry.
        for (const std::string& tap : npc.GetAnimConfigList(type))
            gestures.insert(tap.substr(0, tap.find('|')));
        EXPECT_FALSE(npc.GetName(type).empty()) << engine::EnumName(type);
        for (const story::ChapterItemData& row : npc.GetChapterList(type)) {
            EXPECT_FALSE(row.title.empty()) << engine::EnumName(type) << " " << row.index;
            for (NpcGameState half : {NpcGameState::Before_Meal, NpcGameState::After_Meal}) {
                for (const story::DuiHuaItem& line : npc.GetDuiHuaList(type, row.index, half)) {
                    ++checked;
                    // A line may go without a gesture, but one it names must be in its visitor's
                    // own list, even when the line is the player's.
                    if (!line.animName.empty()) EXPECT_TRUE(gestures.contains(line.animName)) << line.key;
                    if (!story::IsScriptedScene(line.cgName)) EXPECT_FALSE(line.content.empty()) << line.key;
                    EXPECT_LE(line.nextStandbyIndex, 4) << line.key;
                }
            }
        }
    }
    // Equals the 4471 + 473 lines counted above, which shows that the loop passed over none of
    // them.
    EXPECT_EQ(checked, 4944);
}

}  // namespace
