#pragma once
// A fresh data folder and preference store for each framework test, handed to
// the framework as the application would hand them, and taken back after.

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test {

class AppFolder : public testing::Test {
protected:
    AppFolder() {
        framework::SetAppFolders({root / "data", root / "cache"});
        OpenStore();
    }
    ~AppFolder() override {
        framework::SetPreferences(nullptr);
        store.reset();
    }
    // Closes and opens the store again, as a later run of the game would.
    void OpenStore() {
        framework::SetPreferences(nullptr);
        store.reset();
        store = std::make_unique<engine::PrefStore>(root / "data");
        framework::SetPreferences(store.get());
    }

private:
    TemporaryFolder temporary_{"framework"};

protected:
    std::filesystem::path root = temporary_.path();
    std::unique_ptr<engine::PrefStore> store;
};

}  // namespace test
