#pragma once
// What the level's stage gives the condition row in a test: the game's own
// texts, and a pop-up layer on a canvas of its own where the revive offer
// opens. The texts are the lookup only while the layer lives, so that a test
// after this one reads the tutorial's tips as a fresh launch of the tests does.

#include "gameplay/revive/revive_offer.h"
#include "gameplay/revive/revive_panel.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/ui/pop_manager.h"
#include "playerdata/localization/localization.h"

namespace test {

class ReviveLayer {
public:
    ReviveLayer(engine::World& world, engine::AssetLibrary& library)
        : world_(world), texts_(AllTexts(library)) {
        texts_.MakeActive();
        engine::Object& pops = world.CreateObject("pop canvas", nullptr, true);
        pops.Add<engine::Canvas>().sortingOrder = 100;
        pops.rect()->SetSizeDelta({1334, 750});
        popLayer.Initialize(pops);
        gameplay::SetReviveOfferLayer(&popLayer);
    }
    ~ReviveLayer() {
        gameplay::SetReviveOfferLayer(nullptr);
        gameplay::ReviveServices::Installed() = {};
    }

    // The open revive offer, waiting for its content to load; null when none opens.
    gameplay::RevivePanel* Offer() {
        for (int i = 0; i < 120; ++i) {
            if (gameplay::RevivePanel* panel = Shown()) return panel;
            world_.Step(1.0 / 60);
        }
        return nullptr;
    }
    bool OfferOpen() const { return Shown() && popLayer.getPopCount() > 0; }

    framework::ui::PopManager popLayer;

private:
    // Read once for the whole program: every language is a good part of a test's time.
    static const playerdata::Localization::Languages& AllTexts(engine::AssetLibrary& library) {
        static const playerdata::Localization::Languages all = playerdata::Localization::Read(library);
        return all;
    }
    gameplay::RevivePanel* Shown() const {
        return popLayer.PopRoot() ? popLayer.PopRoot()->GetInChildren<gameplay::RevivePanel>() : nullptr;
    }
    engine::World& world_;
    playerdata::Localization texts_;  // no longer the lookup once gone
};

}  // namespace test
