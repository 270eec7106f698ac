// The manifest tables, the rule that accepts a downloaded manifest, and where
// each bundle is opened from.
#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/zuv_asset_database.h"
#include "support/assert_value.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using framework::AssetBundleManager;
using framework::ZuvAssetDatabase;
namespace fs = std::filesystem;

// The layout the reader expects: the version line, one line of free text, then two lines per
// bundle. The first of these is name|CRC|hash and the second lists its assets as name,size with |
// between them; it may be blank but has to be there.
std::string Manifest(int version, const std::string& bundles) {
    return "ManifestVersion=" + std::to_string(version) + "\nwritten by the packer\n" + bundles;
}

// Shared by every bundle in these tests, so two descriptions of a bundle differ in their CRC or
// asset line, never in the hash.
const std::string kHash = "0123456789abcdef0123456789abcdef";

// Sets up one folder for the built-in files and one for downloads. The database is a single
// instance and keeps its tables from one test to the next, so each test using this fixture starts
// by loading a manifest of its own.
class Database : public testing::Test {
protected:
    // Both folders are members and thus exist before this body runs, although they are declared
    // further down.
    Database() { AssetBundleManager::SetFolders({package.path(), cache.path()}); }
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps the line ends as given. The stream is a temporary that closes at the
        // end of the statement, so the text is on disk before the caller goes on to load it.
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path downloadedManifest() const { return AssetBundleManager::DownloadedManifestPath(); }

    test::TemporaryFolder package;
    test::TemporaryFolder cache;
    ZuvAssetDatabase& database = ZuvAssetDatabase::Instance();
};

TEST_F(Database, ADownloadIsUsedOnlyWhenNewerAndOfTheSameReleaseLine) {
    struct Case {
        int builtIn, downloaded;
        bool used;
    };
    for (Case c : {Case{5, 10, true}, Case{5, 5, false}, Case{5, 3, false}, Case{5, 100005, false},
                   Case{100001, 199999, true}}) {
        SCOPED_TRACE(testing::Message() << c.builtIn << " then " << c.downloaded);
        ASSERT_TRUE(database.Load(Manifest(c.builtIn, "kit|7|" + kHash + "\nlamp,10\n")));
        Write(downloadedManifest(), Manifest(c.downloaded, "kit|8|" + kHash + "\nlamp,12\n"));
        database.LoadExternal(downloadedManifest());
        EXPECT_EQ(database.ResourceVersion, c.used ? c.downloaded : c.builtIn);
        // The first pass leaves a downloaded table with CRC 8 in the shared database. The 0 in the
        // next one shows that a rejected download leaves nothing of the earlier table behind.
        EXPECT_EQ(database.GetAssetBundleCRC("kit", true), c.used ? 8u : 0u);
        EXPECT_EQ(fs::exists(downloadedManifest()), c.used) << "a rejected manifest is deleted";
    }
}

TEST_F(Database, AnUnreadableDownloadIsDeletedAndAMissingOneChangesNothing) {
    database.Load(Manifest(5, ""));
    // There is no file yet, so this load must pass without an effect. The later one finds a
    // version that is not a number, deletes the file and keeps version 5.
    database.LoadExternal(downloadedManifest());
    EXPECT_FALSE(database.HasDownloadedManifest());
    Write(downloadedManifest(), "ManifestVersion=soon\n");
    database.LoadExternal(downloadedManifest());
    EXPECT_FALSE(fs::exists(downloadedManifest()));
    EXPECT_EQ(database.ResourceVersion, 5);
}

TEST_F(Database, AssetLinesSkipBadEntriesAndABadBundleLineEndsTheReading) {
    // In the first bundle icon stays with size 0 because abc is no number, while the entry with
    // three fields and the empty one after the last | are skipped. The CRC "twelve" is worse:
    // reading stops there, so the well-formed bundle after it is lost too.
    database.Load(Manifest(1, "ui|12|" + kHash + "\nicon,abc|bg,2048|a,b,c|\n" +  //
                                  "empty|13|" + kHash + "\n\n" +                  //
                                  "broken|twelve|" + kHash + "\nx,1\n" +          //
                                  "after|14|" + kHash + "\ny,1\n"));
    const auto* ui = database.GetAssetbundleDesc("ui", false);
    ASSERT_NE(ui, nullptr);
    ASSERT_HAS_VALUE(ui->Assets);
    ASSERT_EQ(ui->Assets->size(), 2u);
    EXPECT_EQ((*ui->Assets)[0].AssetName, "icon");
    EXPECT_EQ((*ui->Assets)[0].MemorySize, 0);
    EXPECT_EQ((*ui->Assets)[1].MemorySize, 2048);
    const auto* empty = database.GetAssetbundleDesc("empty", false);
    ASSERT_NE(empty, nullptr);
    // An empty list differs from no list at all. A bundle with a blank asset line has the first,
    // the platform entry the second.
    ASSERT_HAS_VALUE(empty->Assets);
    EXPECT_TRUE(empty->Assets->empty());
    EXPECT_EQ(database.GetAssetbundleDesc("broken", false), nullptr);
    EXPECT_EQ(database.GetAssetbundleDesc("after", false), nullptr);
    const auto* platform = database.GetAssetbundleDesc("Linux", false);
    ASSERT_NE(platform, nullptr) << "the platform entry is added after what was read";
    EXPECT_EQ(platform->CRC, 0u);
    EXPECT_FALSE(platform->Assets);
    EXPECT_EQ(database.GetAssetBundleHash("nowhere", false), std::string(32, '0'));
}

TEST_F(Database, AssetDescriptorsMatchExactlyFirstThenIgnoringCase) {
    database.Load(Manifest(1, "ui|1|" + kHash + "\nIcon,5|icon,7\n"));
    // Icon stands first in the line, yet the exact match wins. ICON matches neither exactly, so
    // the first one that fits without regard to case is taken, with size 5.
    EXPECT_EQ(database.GetAssetDesc("ui", "icon", false)->MemorySize, 7);
    EXPECT_EQ(database.GetAssetDesc("ui", "ICON", false)->MemorySize, 5);
    EXPECT_EQ(database.GetAssetDesc("ui", "", false), nullptr);
    EXPECT_EQ(database.GetAssetDesc("ui", "icon", true), nullptr) << "not in the downloaded table";
    EXPECT_EQ(database.GetAssetDesc("Linux", "icon", false), nullptr);
}

TEST_F(Database, AssetNamesOutliveTheManifestTextAndAReload) {
    // Names longer than a short string's inline room, in many bundles, read twice.
    auto bundles = [](const std::string& prefix) {
        // Bundle b holds the names numbered b * 5 to b * 5 + 4, with sizes 0 to 4. Name 199 is
        // therefore the last of bundle 39 with size 4, and name 87 is in bundle 17 with size 2.
        std::string text;
        for (int b = 0; b < 40; ++b) {
            text += "bundle" + std::to_string(b) + "|1|" + kHash + "\n";
            for (int a = 0; a < 5; ++a)
                text += prefix + std::to_string(b * 5 + a) + "," + std::to_string(a) + "|";
            text += "\n";
        }
        return text;
    };
    // The manifest text is a temporary that is gone after this statement, so the tables may not
    // point into it. The second load replaces the first table completely, including the names it
    // stored.
    database.Load(Manifest(1, bundles("a_rather_long_first_asset_name_")));
    database.Load(Manifest(2, bundles("the_second_manifest_names_it_")));
    EXPECT_EQ(database.GetAssetDesc("bundle0", "a_rather_long_first_asset_name_0", false), nullptr);
    const auto* last = database.GetAssetDesc("bundle39", "the_second_manifest_names_it_199", false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->AssetName, "the_second_manifest_names_it_199");
    EXPECT_EQ(last->MemorySize, 4);
    EXPECT_EQ(database.GetAssetDesc("bundle17", "THE_SECOND_MANIFEST_NAMES_IT_87", false)->MemorySize, 2);
}

TEST(BaseVersion, IsTheQuotientByTheSplitterTowardZero) {
    EXPECT_EQ(ZuvAssetDatabase::ToBaseVersion(100000), 1);
    EXPECT_EQ(ZuvAssetDatabase::ToBaseVersion(99999), 0);
    // Rounding down would give -2 here; integer division cuts toward zero and gives -1.
    EXPECT_EQ(ZuvAssetDatabase::ToBaseVersion(-150000), -1);
    EXPECT_EQ(ZuvAssetDatabase::ToBaseVersion(1234567), 12);
}

TEST_F(Database, ABundleComesFromTheDownloadOnlyWhenItChangedAndItsFileIsThere) {
    // Each name stands for one case: same has equal CRCs in both manifests, changed and lost have
    // different ones, and new is listed only in the download.
    database.Load(Manifest(5, "same|1|" + kHash + "\n\nchanged|2|" + kHash + "\n\nlost|3|" + kHash + "\n\n"));
    Write(downloadedManifest(), Manifest(6, "same|1|" + kHash + "\n\nchanged|9|" + kHash + "\n\nlost|9|" +
                                                kHash + "\n\nnew|4|" + kHash + "\n\n"));
    database.LoadExternal(downloadedManifest());
    // Every file but lost is put in the download folder. Because same is there too, its path into
    // the package shows that an unchanged CRC decides, not a missing file. The files can be empty,
    // as only their presence counts here.
    for (const char* name : {"same", "changed", "new", "Linux"})
        Write(AssetBundleManager::EXTERNAL_FOLDER() / name, "");

    auto same = AssetBundleManager::GetAssetBundleUrl("same");
    EXPECT_FALSE(same.external);
    EXPECT_EQ(same.path, package.path() / "same");
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleUrl("changed").external);
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleUrl("new").external);
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleUrl("Linux").external)
        << "the platform entry differs between the tables";

    // The counter is static and may have been raised before, so the test compares the difference
    // and not the total.
    int missing = AssetBundleManager::_bundleMissingTimes;
    std::vector<std::string> announced;
    auto connection = AssetBundleManager::NotifyMissingBundle().Connect(
        [&](const std::string& bundle) { announced.push_back(bundle); });
    auto lost = AssetBundleManager::GetAssetBundleUrl("lost");
    EXPECT_FALSE(lost.external);
    EXPECT_EQ(lost.path, package.path() / "lost");
    // A second query for the same bundle is counted and announced again; nothing remembers that it
    // was already reported.
    AssetBundleManager::GetAssetBundleUrl("lost");
    EXPECT_EQ(AssetBundleManager::_bundleMissingTimes, missing + 2) << "counted at every query";
    EXPECT_EQ(announced, (std::vector<std::string>{"lost", "lost"}));
}

TEST_F(Database, BundleNamesThatLeaveTheirFolderGiveNoPath) {
    database.Load(Manifest(5, "../outside|1|" + kHash + "\n\n/etc/passwd|2|" + kHash + "\n\n"));
    Write(downloadedManifest(), Manifest(6, "../outside|3|" + kHash + "\n\n"));
    database.LoadExternal(downloadedManifest());
    // One name climbs out directly, one is absolute, and one goes into a folder and then up twice.
    // The first is listed in both manifests with different CRCs, so being listed, or changed, does
    // not earn it a path.
    for (const char* name : {"../outside", "/etc/passwd", "kit/../../x"}) {
        SCOPED_TRACE(name);
        auto location = AssetBundleManager::GetAssetBundleUrl(name);
        EXPECT_TRUE(location.path.empty());
        EXPECT_FALSE(location.external);
    }
}

TEST_F(Database, AVariantIsTakenOnlyWhenSuchABundleIsListed) {
    database.Load(Manifest(1, "art|1|" + kHash + "\n\nart_high|2|" + kHash + "\n\n"));
    std::string bundle = "art", asset = "sky";
    EXPECT_FALSE(framework::ResourceVariante::CheckAssetVariante(bundle, asset));
    framework::ResourceVariante::SetVarianteName("_high");
    // Both strings are passed by reference and get the suffix when art_high is listed. For ui
    // there is no ui_high, so the call returns false and leaves the name as it was.
    EXPECT_TRUE(framework::ResourceVariante::CheckAssetVariante(bundle, asset));
    EXPECT_EQ(bundle + " " + asset, "art_high sky_high");
    std::string other = "ui", icon = "icon";
    EXPECT_FALSE(framework::ResourceVariante::CheckAssetVariante(other, icon));
    EXPECT_EQ(other, "ui");
    // The variant name is static too, so it is cleared here to keep later lookups from taking on
    // the suffix.
    framework::ResourceVariante::SetVarianteName("");
}

}  // namespace
