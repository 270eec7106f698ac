/*
 * Runs the text box and scenery of a picture scene. InitCgRoot is called once per run of picture
 * lines to set the tap callback, the head and the background and effect, which load later;
 * CGDuiHuaAnim then types each line. isCanTap is the link between typing and tapping: while it is
 * false a tap hurries the text, and once it is true a tap calls the owner's callback, which brings
 * the next line.
 */
#include "story/cg/npc_cg_dui_hua.h"

#include "story/cg/cg_backgrounds.h"
#include "story/data/npc_data_mgr.h"
#include "story/dialogue/npc_dui_hua.h"
#include "story/dialogue/typewriter.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/tap_item.h"

#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_steps.h"

namespace story {

std::shared_ptr<const engine::Sprite> VisitorHead(engine::Component& owner, NpcType type) {
    auto* library = dynamic_cast<engine::AssetLibrary*>(owner.world().assets());
    // Callers must accept null: it comes back for a type that is no visitor, for a world without
    // an asset library, and after a failed load, which is logged rather than thrown.
    if (!library || !IsVisitor(type)) return nullptr;
    try {
        return std::static_pointer_cast<const engine::Sprite>(
            library->Load(engine::Sprite::kKind, "story/visitors/" + std::string(TextWord(type)) + "_icon"));
    } catch (const std::exception& e) {
        engine::log::Error("no head picture of {}: {}", engine::EnumName(type), e.what());
        return nullptr;
    }
}

void NpcCgDuiHua::OnCreate() { backClick_ = framework::ui::Bind(backBtn, *this, &NpcCgDuiHua::OnBackBtn); }

void NpcCgDuiHua::InitCgRoot(NpcType npcType, std::function<void()> tapCb, bool isNeedBackBtn,
                             const std::string& cgNameOfScene) {
    tapCallBack = std::move(tapCb);
    engine::Ref<NpcCgDuiHua> self(this);
    kit::TapItem* tap = tapArea ? tapArea->Get<kit::TapItem>() : nullptr;
    if (tap)
        tap->tapCallBack = [self] {
            if (self) self->OnTap();
        };
    if (backBtn) backBtn->object().SetActive(isNeedBackBtn);
    if (npcIcon) npcIcon->SetSprite(VisitorHead(*this, npcType));

    std::string bgBundle = NpcDataMgr::GetCgBgAssetBundlePath(npcType);
    std::string bgAsset = NpcDataMgr::GetCgBgAssetName(npcType);
    // Both values are captured as copies, since the background may arrive after InitCgRoot has
    // returned and its reference parameter is gone.
    LoadUnder(cgBgRoot, bgBundle, bgAsset, [npcType, cgNameOfScene](engine::Object& bg) {
        if (npcType == NpcType::Naturalist)
            if (auto* adapt = bg.Get<NaturalistCgBg>()) adapt->InitUI(cgNameOfScene);
        if (npcType == NpcType::Aunty)
            if (auto* adapt = bg.Get<AuntyCgBg>()) adapt->InitUI(cgNameOfScene);
    });
    LoadUnder(cgEffectRoot, NpcDataMgr::GetCgEffectAssetBundlePath(npcType),
              NpcDataMgr::GetCgEffectAssetName(npcType), {});
}

// Empties the root and, when both names are given, puts the template there once it has loaded.
void NpcCgDuiHua::LoadUnder(const engine::Ref<engine::Object>& root, const std::string& bundle,
                            const std::string& asset, const std::function<void(engine::Object&)>& arrived) {
    if (!root) return;
    // Clearing comes before the check for names, so a visitor without an effect does not keep the
    // one of the previous visitor.
    for (const auto& child : root->children()) world().Destroy(*child);
    if (bundle.empty() || asset.empty()) return;
    gameplay::LoadTemplateLater(
        *this, bundle, asset,
        [self = engine::Ref<NpcCgDuiHua>(this), root, arrived](const engine::Template& made) {
            // Either the dialogue or the root may have been destroyed while the template was
            // loading.
            if (!self || !root) return;
            engine::Object& shown = self->world().Instantiate(made, root.get());
            if (arrived) arrived(shown);
        });
}

void NpcCgDuiHua::CGDuiHuaAnim(const DuiHuaItem& line) {
    // Two typing routines would write into the same text, so the old one is stopped first. The new
    // one sets isCanTap itself, whatever state the old one left.
    StopRoutine(typing_);
    typing_ = StartRoutine(DoCGDuiHuaAnim(line));
}

engine::Routine NpcCgDuiHua::DoCGDuiHuaAnim(DuiHuaItem line) {
    isCanTap = false;
    if (cgNpcIcon) cgNpcIcon->SetActive(line.isNpc);
    if (cgNameBoard) cgNameBoard->SetSprite(line.isNpc ? npcNameSprite : playerNameSprite);
    if (cgName) cgName->SetText(line.name);
    ShowNextArrow(cgNextArrow.get(), false);
    if (cgText) cgText->SetText(HiddenText(line.content));
    co_await TypeLine(cgText, line.content, false, HurryBy(*this, &NpcCgDuiHua::isInstantShowWords));
    ShowNextArrow(cgNextArrow.get(), true);
    isCanTap = true;
}

void NpcCgDuiHua::OnTap() {
    if (isCanTap) {
        if (tapCallBack) tapCallBack();
    } else {
        isInstantShowWords = true;
    }
}

// Only announces the choice; StoryDuiHuaList answers the event by hiding the picture root and
// showing the model again.
void NpcCgDuiHua::OnBackBtn() { ExecHandlers(gamecore::GameEvent::Choosed_Back_From_Cg); }

DEFINE_COMPONENT(NpcCgDuiHua);

}  // namespace story
