#include "gameplay/customers/customer_order.h"

#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/panel/in_use_prop_ui.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "framework/assets/external_prefab.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gameplay {

namespace {

using F = gamecore::FoodType;

// Dishes drawn smaller than their template in the bubble.
constexpr std::array<std::pair<F, float>, 23> kScales = {{
    {F::JianBing, 0.76f},
    {F::ZaoGao, 0.60f},
    {F::NaiCha, 0.60f},
    {F::PiJiu, 0.60f},
    {F::KaoChuan, 0.60f},
    {F::IceSoda, 0.60f},
    {F::YinLiao, 0.62f},
    {F::SuanMeiTang, 0.62f},
    {F::DouJiang, 0.64f},
    {F::KaFei, 0.66f},
    {F::ShaLa, 0.66f},
    {F::Soda, 0.66f},
    {F::ZhengDan, 0.67f},
    {F::MaoDou, 0.76f},
    {F::JiangNaiCha, 0.76f},
    {F::Zhou, 0.78f},
    {F::BaBa, 0.78f},
    {F::KaoChang, 0.80f},
    {F::BoZaiGao, 0.80f},
    {F::YuMi, 0.90f},
    {F::PenCai, 0.92f},
    {F::None, 1},
    {F::None, 1},
}};

// Dishes whose items show nothing of the order's options.
constexpr std::array<F, 9> kPlain = {F::BaoZi,  F::MaLaTangMian, F::KaoDouFu,    F::DaBing, F::NiuHe,
                                     F::YunTun, F::PaJi,         F::CaiJianBing, F::TaoPian};

constexpr int kFirstDish = 11;
constexpr int kLastDish = 173;

// The root canvas's rectangle, which covers the screen.
engine::RectTransform* ScreenOf(const engine::Object& object) {
    auto* canvas = object.GetInParent<engine::Canvas>(true);
    return canvas ? canvas->rootCanvas().object().rect() : nullptr;
}

bool Scaled(F type) {
    return std::any_of(kScales.begin(), kScales.end(),
                       [type](const auto& entry) { return entry.first == type && type != F::None; });
}

}  // namespace

float CustomerOrder::NeedFoodScale(gamecore::FoodType type) {
    for (const auto& [dish, factor] : kScales)
        if (dish == type && type != F::None) return factor;
    return 1;
}

bool CustomerOrder::NeedsSetUp(gamecore::FoodType type) {
    int n = int(type);
    if (n < kFirstDish || n > kLastDish) return false;
    if (std::find(kPlain.begin(), kPlain.end(), type) != kPlain.end()) return false;
    // Of the smaller dishes only the pancake shows its toppings.
    return !Scaled(type) || type == F::JianBing;
}

void CustomerOrder::ScaleNeedFoodSize(engine::Object& item, float factor) {
    if (auto* r = item.rect()) r->SetSize(r->size() * factor);
}

void CustomerOrder::InitOrder(const std::vector<gamecore::FoodConfig>& foods, bool needTimer) {
    if (needTimer && timerRoot) {
        timerRoot->object().SetActive(true);
        timerRoot->CheckInstance();
        if (needsRoot) {
            glm::vec3 at = needsRoot->transform().localPosition();
            needsRoot->transform().SetLocalPosition({at.x - kTimerRoom, at.y, at.z});
        }
    }
    engine::Object* row = needsRoot ? needsRoot.get() : &object();
    float room = row->rect() ? row->rect()->size().x : 0;
    for (auto food = foods.rbegin(); food != foods.rend(); ++food) {
        engine::Object* item = LoadOneNeedFood(*food);
        if (!item) continue;
        item->SetParent(row, false);
        // A dish wider than the column would spill over the bubble's edge or the bar.
        if (auto* r = item->rect(); r && room > 0 && r->size().x > room)
            ScaleNeedFoodSize(*item, room / r->size().x);
    }
    FitToDishes();
}

void CustomerOrder::FitToDishes() {
    auto* bubble = object().rect();
    auto* column = needsRoot ? needsRoot->Get<engine::LayoutGroup>() : nullptr;
    if (!bubble || !column) return;
    // A served dish fades out where it stands, but takes no more room in the column.
    for (kit::NeedBase* dish : Dishes(false)) {
        if (!dish->isReceived) continue;
        auto* element = dish->object().Get<engine::LayoutElement>();
        if (!element) element = &dish->object().Add<engine::LayoutElement>();
        element->ignoreLayout = true;
    }
    float change = std::max(kLeastHeight, column->preferredHeight() + kDishMargin) - bubble->size().y;
    // The top edge moves; the bottom, where the tail points at the customer, stays.
    bubble->SetOffsetMax(bubble->offsetMax() + glm::vec2(0, change));
    for (engine::Object* part : {needsRoot.get(), timerRoot ? &timerRoot->object() : nullptr}) {
        if (auto* r = part ? part->rect() : nullptr) r->SetSize(r->size() + glm::vec2(0, change));
    }
    KeepUnderTopBar();
}

// A bubble of three dishes on a screen no squarer than 16:9 would grow up under
// the top bar; it moves down instead, its tail still at the customer's side.
// On a screen a little squarer, as 16:10, the props of the prop bar rise into
// a row under the top bar, over the customers, and the bubble keeps under
// them: as the customers stand on the screen's bottom, that holds it no lower
// over its customer than the top bar does on a 16:9 screen. It never moves
// back up, so a served dish only lowers its top.
void CustomerOrder::KeepUnderTopBar() {
    auto* bubble = object().rect();
    engine::RectTransform* screen = ScreenOf(object());
    if (!bubble || !screen || underTop <= 0) return;
    fittedScreen_ = screen->size();
    float depth = underTop;
    if (auto* row = object().GetInParent<CustomerMgr>(); row && row->PropBar())
        if (float props = row->PropBar()->RisenDepth(); props > 0)
            depth = std::max(depth, props + kUnderProps);
    float limit = screen->WorldCorners()[1].y - depth * screen->lossyScale().y;
    float over = bubble->WorldCorners()[1].y - limit;
    engine::Transform* parent = transform().parent();
    float parentScale = parent ? parent->lossyScale().y : 1;
    if (over <= 0 || parentScale <= 0) return;
    bubble->SetAnchoredPosition(bubble->anchoredPosition() - glm::vec2(0, over / parentScale));
}

// A resized window moves the screen's top edge.
void CustomerOrder::LateUpdate() {
    engine::RectTransform* screen = ScreenOf(object());
    if (screen && fittedScreen_ != glm::vec2(0) && screen->size() != fittedScreen_) KeepUnderTopBar();
}

engine::Object* CustomerOrder::LoadOneNeedFood(const gamecore::FoodConfig& food) {
    std::string bundle = gamecore::FoodTypeHelper::GetBundleName(food.type);
    std::string name = gamecore::FoodTypeHelper::GetResName(food.type);
    if (bundle.empty() || name.empty()) {
        engine::log::Error("no ordered-dish template for dish {}", int(food.type));
        return nullptr;
    }
    auto source = LoadTemplateNow(*this, bundle, "need_" + name);
    if (!source) return nullptr;
    engine::Object& item = world().Instantiate(*source);
    if (NeedsSetUp(food.type)) {
        if (auto* dish = item.Get<kit::NeedBase>()) dish->InitUI(food.config.get());
    }
    if (float factor = NeedFoodScale(food.type); factor != 1) ScaleNeedFoodSize(item, factor);
    return &item;
}

engine::Routine CustomerOrder::PlayBlinkAnim() {
    engine::Ref<engine::Image> image(object().Get<engine::Image>());
    constexpr float kRate = 4;
    for (int pass = 0; pass < 2; ++pass) {
        while (image && image->color.b >= 0.5f) {
            engine::Color c = image->color;
            float step = kRate * float(world().clock().deltaTime);
            image->color = {1, c.g - step, c.b - step, 1};
            co_await engine::NextFrame();
        }
        while (image && image->color.b <= 1) {
            engine::Color c = image->color;
            float step = kRate * float(world().clock().deltaTime);
            image->color = {1, c.g + step, c.b + step, 1};
            co_await engine::NextFrame();
        }
        if (image) image->color = {1, 1, 1, 1};
    }
}

void CustomerOrder::OnWillTimeOut() { StartRoutine(PlayBlinkAnim()); }

std::vector<kit::NeedBase*> CustomerOrder::Dishes(bool includeHidden) const {
    std::vector<kit::NeedBase*> dishes;
    engine::Object* row = needsRoot ? needsRoot.get() : &object();
    for (const auto& child : row->children()) {
        if (!includeHidden && !child->activeSelf()) continue;
        if (auto* dish = child->Get<kit::NeedBase>()) dishes.push_back(dish);
    }
    return dishes;
}

DEFINE_COMPONENT(CustomerOrder);

}  // namespace gameplay
