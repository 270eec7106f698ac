#pragma once
// A developer panel that edits the player's progress directly: one level's
// stars, every level below a given one (unlocking the stores on the way), the
// coin, diamond and energy counts; it uploads or fetches the cloud save,
// wipes all local data and opens the store-naming pop-up. It is the content
// of a pop-up, which its close button closes. Its messages are short tips
// over its title, the one place they hide no field.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <optional>
#include <string_view>

namespace devtools {

class SuperTestPanel : public engine::Component {
    COMPONENT(SuperTestPanel, engine::Component)

public:
    static constexpr int kFirstLevel = 101;
    static constexpr int kLastLevel = 1746;

    engine::Ref<engine::Button> saveUserDataToServer;
    engine::Ref<engine::Button> downloadUserData;
    engine::Ref<engine::Button> resetUserDefault;
    engine::Ref<engine::InputField> levelProcess;
    engine::Ref<engine::Button> levelProcessBtn;
    engine::Ref<engine::InputField> coinCount;
    engine::Ref<engine::Button> coinCountBtn;
    engine::Ref<engine::InputField> diamondCount;
    engine::Ref<engine::Button> diamondCountBtn;
    engine::Ref<engine::InputField> tiLiCount;
    engine::Ref<engine::Button> tiLiCountBtn;
    engine::Ref<engine::InputField> levelIndex;
    engine::Ref<engine::InputField> levelStar;
    engine::Ref<engine::Button> levelStarSetBtn;
    engine::Ref<engine::Button> setNameBtn;
    engine::Ref<engine::Button> maxBtn;
    engine::Ref<engine::Button> closeBtn;
    // Repeats the last tip, which screens without a main camera (a level's) cannot show.
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Object> title;  // where the tips show; without it, the middle of the screen
    FIELDS(saveUserDataToServer, downloadUserData, resetUserDefault, levelProcess, levelProcessBtn, coinCount,
           coinCountBtn, diamondCount, diamondCountBtn, tiLiCount, tiLiCountBtn, levelIndex, levelStar,
           levelStarSetBtn, setNameBtn, maxBtn, closeBtn, status, title)

    void OnSaveUserDataToServer();
    void OnDownloadUserData();
    void OnResetUserDefault();
    void SetLevelProcess();
    void SetCoinCount();
    void SetDiamondCount();
    void SetTiLiCount();
    void OnSetLevelStar();
    void OnSetNameBtn();
    void OnMaxBtn();
    void OnCloseBtn() { Dispose(); }
    // Closes the pop-up that holds the panel and uploads the save.
    void Dispose();

    // A signed 32-bit decimal, white space around it allowed; none (logged) for anything else.
    static std::optional<int> ReadNumber(std::string_view text, std::string_view what);

protected:
    void OnStart() override;

private:
    // A count that the panel writes as typed: the preference, the event that tells the screens, the tip.
    struct Count {
        std::string_view what;
        std::string_view key;
        std::string_view event;
        std::string_view tip;
        bool saveNow = false;  // flushed to the disk at once, not at the next save point
    };
    void SetCount(const engine::Ref<engine::InputField>& field, const Count& count);
    void Tip(std::string_view text);
    std::optional<int> Read(const engine::Ref<engine::InputField>& field, std::string_view what) const;
};

}  // namespace devtools
