/*
 * Checks the story's texts, first on small tables written in place, then on the packed game data.
 * It covers lookup by key and language slot, copies that keep some languages, refusal of truncated
 * data, and loading time. A key's seven texts run zh-Hans, zh-Hant, ja, ko, en, es, fr, so English
 * is slot 4 and French slot 6. The PackedStory tests use StoryData's shared texts as the reference
 * for what the manager returns.
 */
#include "story_fixture.h"

#include "support/expect_errors.h"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

using story::StoryText;

TEST(StoryText, ShortArraysAndUnknownKeysReadEmpty) {
    test::ExpectErrors errors;
    StoryText texts({{"full", {"简", "繁", "日", "한", "en", "es", "fr"}},
                     {"short", {"简", "繁", "日", "한", "en", "es"}},
                     {"full", {"x", "x", "x", "x", "x", "x", "x"}}});
    EXPECT_EQ(texts.Get("full", StoryText::LanguageSlot("fr")), "fr");
    EXPECT_EQ(texts.Get("full", StoryText::LanguageSlot("zh-Hant")), "繁");
    // Six texts instead of seven make the whole entry read empty, even at slot 0, where it does
    // hold a text.
    EXPECT_EQ(texts.Get("short", StoryText::LanguageSlot("zh-Hans")), "");
    EXPECT_EQ(texts.Get("missing", 0), "");
    // A single message also shows that the short array and the missing key were read without an
    // error.
    ASSERT_EQ(errors.messages.size(), 1u);  // the second "full" is refused, the first kept
    EXPECT_NE(errors.messages[0].find("full"), std::string::npos);
    // Languages without a slot of their own fall back to English.
    for (const char* english : {"en", "de", "pt", "xx"}) EXPECT_EQ(StoryText::LanguageSlot(english), 4u);
}

TEST(StoryText, AKeptCopyHoldsItsLanguagesAndReadsTheOthersEmpty) {
    StoryText all({{"full", {"简", "繁", "日", "한", "en", "es", "fr"}}, {"short", {"简", "繁"}}});
    // The slots are given out of order, 6 before 4; each kept text must still be found at its
    // original slot.
    auto kept = all.Keeping({StoryText::LanguageSlot("fr"), StoryText::LanguageSlot("en")});
    EXPECT_EQ(kept->size(), 2u);
    for (size_t slot = 0; slot < StoryText::kLanguages; ++slot) {
        bool held = slot == 4 || slot == 6;
        EXPECT_EQ(kept->Holds(slot), held) << slot;
        EXPECT_EQ(kept->Get("full", slot), held ? all.Get("full", slot) : "") << slot;
    }
    EXPECT_EQ(kept->Get("short", 0), "");
    // One past the last slot answers false.
    EXPECT_FALSE(kept->Holds(StoryText::kLanguages));
    EXPECT_TRUE(all.Holds(0));
}

TEST(StoryText, ABlockCutShortIsRefusedWithItsFile) {
    // The letter of the second key also serves as a marker: its position in the block is one of
    // the cuts below.
    std::string whole = StoryText::Pack({{"a", {"1", "2"}}, {"b", {"3"}}});
    // Get wants all seven texts and reads empty, while Strings returns the one text "b" was packed
    // with, so packing keeps the array's length.
    EXPECT_EQ(StoryText::FromBlock(whole, "whole.bin")->Get("b", 0), "");
    EXPECT_EQ(StoryText::FromBlock(whole, "whole.bin")->Strings("b"), std::vector<std::string>{"3"});
    // Cut inside the last text, right after the first item's count, and right after the second's.
    for (size_t cut : {whole.size() - 1, size_t(1), whole.find('b')}) {
        try {
            StoryText::FromBlock(whole.substr(0, cut), "cut.bin");
            ADD_FAILURE() << "read a block cut at " << cut;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("cut.bin"), std::string::npos) << e.what();
        }
    }
}

class PackedStory : public test::StoryData {};

// The game keeps the player's language and English; a language picked later is read then.
TEST_F(PackedStory, ALanguagePickedLaterShowsItsStory) {
    engine::World world;
    world.SetAssets(&library());
    auto& manager = world.CreateObject("StoryDataMgr").Add<story::StoryDataMgr>();
    // The manager is given a step of the world before the test asks whether it has loaded.
    world.Step(0.1);
    ASSERT_TRUE(manager.loaded());
    EXPECT_EQ(story::StoryDataMgr::Text("npc_boss_name"), texts().Get("npc_boss_name", 4));
    const std::vector<std::string> keys = texts().Keys();
    for (std::string_view language : {"ja", "zh-Hant", "fr"}) {
        Speak(language);
        size_t slot = StoryText::LanguageSlot(language);
        // One known key and the two ends of the key list are compared, which is enough to notice a
        // language read from the wrong slot.
        for (const std::string& key : {std::string("npc_boss_name"), keys.front(), keys.back()})
            EXPECT_EQ(story::StoryDataMgr::Text(key), texts().Get(key, slot)) << language << " " << key;
    }
    world.SetAssets(nullptr);
}

TEST_F(PackedStory, AnUnreadableStoryIsRefusedWithItsName) {
    // The game's bundles, but for the story's, which is cut short.
    namespace fs = std::filesystem;
    test::TemporaryFolder copy{"cut_story"};
    fs::path from = engine::AssetLibrary::DefaultFolder();
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path to = copy.path() / fs::relative(entry.path(), from);
        // The iterator gives a directory before its contents, so a link's parent folder already
        // exists. Links spare the test a copy of the other bundles.
        if (entry.is_directory())
            fs::create_directories(to);
        else if (fs::relative(entry.path(), from) != fs::path(story::StoryDataMgr::kBundle))
            fs::create_symlink(entry.path(), to);
    }
    {
        std::ifstream whole(from / story::StoryDataMgr::kBundle, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        // The temporary stream is closed at the end of this statement, so the half file is on disk
        // before the library opens it.
        std::ofstream(copy.path() / story::StoryDataMgr::kBundle, std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
    }
    engine::AssetLibrary cut(copy.path());
    try {
        story::StoryDataMgr::Read(cut, "ja");
        ADD_FAILURE() << "read a story cut short";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("story_asset"), std::string::npos) << e.what();
    }
}

TEST_F(PackedStory, EveryKeyHasSevenTextsAndTraditionalChineseIsConverted) {
    const StoryText& all = texts();
    EXPECT_GE(all.size(), 5000u);
    // ASSERT stops at the first bad key instead of reporting thousands.
    for (const std::string& key : all.Keys()) ASSERT_EQ(all.Strings(key).size(), 7u) << key;
    // Written in simplified Chinese, shipped in traditional characters too.
    auto boss = all.Strings("npc_boss_name");
    ASSERT_EQ(boss.size(), 7u);
    EXPECT_EQ(boss[0], "王老板");
    // The last character differs from the simplified name, 闆 for 板, so an unconverted copy would
    // fail.
    EXPECT_EQ(boss[1], "王老闆");
    Speak("zh-Hant");
    EXPECT_EQ(npc.GetName(gamecore::NpcType::Boss), "王老闆");
}

// The texts load at start-up; the tables wait for the first chapter list (a level or the book).
// The time is the thread's own processor time, so that other programs busy on a
// shared machine do not count.
TEST_F(PackedStory, TheStorysTextAddsLittleToTheStart) {
    double textMs = 1e9, tablesMs = 1e9;
    auto now = [] {
        // Seconds and nanoseconds become milliseconds: 1 s and 500,000 ns give 1000.5.
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    auto since = [&](double start) { return now() - start; };
    for (int run = 0; run < 5; ++run) {
        engine::AssetLibrary fresh;  // nothing cached
        double start = now();
        ASSERT_TRUE(
            fresh.LoadFrom(story::StoryDataMgr::kBundle, story::StoryDataMgr::kAsset, StoryText::kKind));
        // The fastest of five runs is kept, which leaves out runs slowed by chance; the starting
        // 1e9 gives way to the first.
        textMs = std::min(textMs, since(start));
        start = now();
        ASSERT_TRUE(story::StoryTables::Read(fresh));
        tablesMs = std::min(tablesMs, since(start));
    }
    std::printf("story texts %.1f ms, story tables %.1f ms\n", textMs, tablesMs);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The two preprocessor tests are nested because a compiler without __has_feature could not
    // parse the second one in a joint condition.
    GTEST_SKIP() << "start-up time means nothing under the address sanitizer";
#endif
#endif
    // Only the texts have a limit; the time of the tables is printed for information.
    EXPECT_LT(textMs, 30.0);
}

}  // namespace
