// Every sound the game asks for by its one-string name ("audio|level_win") is
// in the packed audio bundle, so a sound that nobody wrote fails here and not
// silently in play.
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each sound name written in the code and the templates, with the first place it is written.
std::map<std::string, std::string> SoundNamesInSources() {
    const std::regex soundName(R"(audio\|([A-Za-z0-9_]+))");
    const fs::path root = LL_SOURCE_DIR;
    std::map<std::string, std::string> found;
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".yaml") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                for (std::sregex_iterator it(line.begin(), line.end(), soundName), end; it != end; ++it) {
                    found.emplace((*it)[1].str(),
                                  fs::relative(entry.path(), root).string() + ":" + std::to_string(number));
                }
            }
        }
    }
    return found;
}

TEST(SoundNames, EverySoundTheGamePlaysIsPacked) {
    const auto names = SoundNamesInSources();
    // The scan itself must see the level's own sounds, or it proves nothing.
    for (const char* known : {"level_win", "bbq_working", "bgm_game", "customer_happy"})
        ASSERT_TRUE(names.contains(known)) << known;

    engine::AssetLibrary library;
    for (const auto& [name, where] : names) {
        auto location = library.Locate(engine::AudioClip::kKind, "audio/" + name);
        EXPECT_TRUE(location && location->bundle == "audio") << "audio|" << name << " (" << where << ")";
    }
}

TEST(SoundNames, MusicRunsLongEnoughToLoopUnnoticed) {
    engine::AssetLibrary library;
    for (const auto& [name, where] : SoundNamesInSources()) {
        if (!name.starts_with("bgm_")) continue;
        auto clip = library.Load<engine::AudioClip>("audio|" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->seconds, 30.0) << "audio|" << name << " (" << where << ")";
    }
}

}  // namespace
