/*
 * Flies icons of a gain from where it was shown to its counter. Go prepares a kind and calls
 * Launch, which asks on the bus for a target; an answering handler writes it into the animation
 * before the call returns. Fly then waits, builds one curve per flying object and moves them, and
 * End destroys the animation. OnDestroy calls Landed, where coins and diamonds send the stored
 * total to their counter. The credit itself is made elsewhere, before any of this.
 */
#include "meta/economy/gain_anims.h"

#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "gamecore/bus/game_event.h"

#include <any>

namespace meta {

namespace GameEvent = gamecore::GameEvent;

namespace {

// Holds a Ref and not a plain pointer, so once the root is gone curent gives null and gains are
// placed beside the object they start from.
engine::Ref<AddItemAnimRoot>& LastRoot() {
    static engine::Ref<AddItemAnimRoot> root;
    return root;
}

void PlayOnce(std::string_view sound) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Play(sound);
}

glm::vec3 Bezier(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
    float u = 1 - t;
    // The weights make the curve start exactly at a for t = 0 and end exactly at d for t = 1. At t
    // = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so b and c pull the path aside without lying on it.
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// A whole number from 0 to 199, drawn anew for each control point.
float Jitter(engine::World& world) { return static_cast<float>(world.random().Range(0, 200)); }

}  // namespace

AddItemAnimRoot* AddItemAnimRoot::curent() { return LastRoot().get(); }
void AddItemAnimRoot::OnCreate() { LastRoot() = engine::Ref<AddItemAnimRoot>(this); }

glm::vec3 WorldOf(const engine::Object& object) { return object.transform().position(); }

engine::Object* MakeGainObject(const TemplateRef& source, engine::Object& near) {
    if (!source) {
        engine::log::Error("{}: no template for the reward animation", near.Path());
        return nullptr;
    }
    AddItemAnimRoot* root = AddItemAnimRoot::curent();
    engine::Object* parent = root ? &root->object() : near.parent();
    return &near.world().Instantiate(*source, parent);
}

void StartCoinGain(const TemplateRef& source, engine::Object& near, glm::vec3 at) {
    if (auto* anim = MakeGain<AddCoinAnim>(source, near)) anim->Go(at.x, at.y, at.z);
}

void StartDiamondGain(const TemplateRef& source, engine::Object& near, glm::vec3 at) {
    if (auto* anim = MakeGain<AddDiamondAnim>(source, near)) anim->Go(at.x, at.y, at.z);
}

void StartSignedRewardGain(int reward, const TemplateRef& coinAnim, const TemplateRef& diamondAnim,
                           engine::Object& near, glm::vec3 at) {
    if (reward > 0)
        StartDiamondGain(diamondAnim, near, at);
    else
        StartCoinGain(coinAnim, near, at);
}

// GainAnim

void GainAnim::Launch(glm::vec3 start) {
    // Set before the request, so that an animation ending at once for lack of a target still runs
    // Landed in OnDestroy.
    started_ = true;
    // Handlers look for exactly a GainAnim pointer in the payload, and std::any does not convert
    // from a derived type. The answer must come during this call, since the target is tested right
    // after it.
    ExecHandlers(RequestEvent(), static_cast<GainAnim*>(this));
    if (!target) {
        End(SoundWithoutTarget());
        return;
    }
    // Parenting comes first: it does not keep the world position, which is set next, and the drop
    // and the zero depth are then measured in the new parent's space.
    if (AddItemAnimRoot* root = AddItemAnimRoot::curent()) object().SetParent(&root->object(), false);
    object().transform().SetPosition(start);
    glm::vec3 local = object().transform().localPosition();
    // Infinite energy drops by 60 local units: a local y of 100 becomes 40.
    object().transform().SetLocalPosition({local.x, local.y - StartDrop(), 0});
    flight_ = StartRoutine(Fly());
}

engine::Routine GainAnim::Fly() {
    co_await engine::Wait(kShowSeconds);
    std::vector<engine::Object*> flyers;
    if (FliesChildren()) {
        // The burst shows during the first 0.2 seconds and then gives way to the flying parts.
        if (engine::Object* burst = Burst()) burst->SetActive(false);
        if (engine::Object* root = FlyingRoot()) {
            root->SetActive(true);
            for (size_t i = 0; i < root->childCount(); ++i) flyers.push_back(root->child(i));
        }
    } else {
        flyers.push_back(&object());
    }
    // Kept as plain pointers for the whole flight, so no flyer may be destroyed on its own before
    // the flight ends.
    struct Path {
        engine::Object* flyer;
        glm::vec3 from, bend1, bend2, to;
    };
    std::vector<Path> paths;
    float side = Bend();
    for (engine::Object* flyer : flyers) {
        glm::vec3 from = flyer->transform().localPosition();
        glm::vec3 to = target ? WorldOf(*target) : from;
        // The curve is followed in local positions, so the target's world position is brought into
        // the space of the flyer's parent. It is read once: a counter that moves during the flight
        // is not followed.
        if (engine::Object* parent = flyer->parent()) to = parent->transform().InverseTransformPoint(to);
        // Keeps each flyer at its own depth, whatever depth the target has.
        to.z = from.z;
        engine::World& w = world();
        // Children leave upwards and to their side: with side -1 and draws of 50 and 120 the point
        // lies 50 left of and 120 above the start. A whole object leaves to the right and
        // downwards instead.
        glm::vec3 bend1 = FliesChildren() ? glm::vec3(from.x + side * Jitter(w), from.y + Jitter(w), from.z)
                                          : glm::vec3(from.x + Jitter(w), from.y - Jitter(w), from.z);
        // Both kinds reach the target from below, children from their own side and a whole object
        // from the left.
        glm::vec3 bend2 = FliesChildren() ? glm::vec3(to.x + side * Jitter(w), to.y - Jitter(w), to.z)
                                          : glm::vec3(to.x - Jitter(w), to.y - Jitter(w), to.z);
        paths.push_back({flyer, from, bend1, bend2, to});
    }
    double elapsed = 0;
    while (elapsed < kFlightSeconds) {
        co_await engine::NextFrame();
        elapsed += world().clock().deltaTime;
        // Capped at 1, so a long last frame puts the flyers on the target and not past it.
        float t = static_cast<float>(std::min(elapsed / kFlightSeconds, 1.0));
        for (const Path& path : paths)
            path.flyer->transform().SetLocalPosition(Bezier(path.from, path.bend1, path.bend2, path.to, t));
        // Sets the scale outright, whatever the template had: 0.9 halfway and 0.8 on arrival.
        if (!FliesChildren()) object().transform().SetLocalScale(1.0f - 0.2f * t);
    }
    End(true);
}

void GainAnim::End(bool withSound) {
    if (withSound) PlayOnce(Sound());
    // Landed is not called here; the destruction leads to OnDestroy, which does it for every way
    // an animation can end.
    world().Destroy(object());
}

// The flight's effect comes however the object goes: at its end, with its
// screen, or at once without a target.
void GainAnim::OnDestroy() {
    StopRoutine(flight_);
    // An object made from its template but never launched announces nothing, and landed_ is set
    // before the call so the effect cannot run twice.
    if (started_ && !landed_) {
        landed_ = true;
        Landed();
    }
    GameEventBehaviour::OnDestroy();
}

// The kinds

std::string_view AddCoinAnim::RequestEvent() const { return GameEvent::Request_Add_Coin_Anim; }
std::string_view AddDiamondAnim::RequestEvent() const { return GameEvent::Request_Add_Diamond_Anim; }
std::string_view AddInfiniteEnergyAnim::RequestEvent() const {
    return GameEvent::Request_Add_Infinite_Energy_Anim;
}
std::string_view AddPropAnim::RequestEvent() const { return GameEvent::Request_Add_Prop_Anim; }

// A flight notes the total it brings the counter to when it sets off, but
// lands with the total of that moment: a purchase during the flight must not
// be undone on the counter.
void AddCoinAnim::Go(float x, float y, float z) {
    // Noted before Launch, because the request handlers are handed this object during that call.
    targetCoinCount = playerdata::UserDataMgr::Instance().GetUserCoin();
    Launch({x, y, z});
}

void AddCoinAnim::Landed() {
    ExecHandlers(GameEvent::Coin_Update_UI, playerdata::UserDataMgr::Instance().GetUserCoin());
}

void AddDiamondAnim::Go(float x, float y, float z) {
    targetDiamondCount = playerdata::UserDataMgr::Instance().GetUserDiamond();
    Launch({x, y, z});
}

void AddDiamondAnim::Landed() {
    ExecHandlers(GameEvent::Diamond_Update_UI, playerdata::UserDataMgr::Instance().GetUserDiamond());
}

void AddInfiniteEnergyAnim::Go(float x, float y, float z, int t) {
    addTime = t;
    Launch({x, y, z});
}

void AddPropAnim::Go(int type, float x, float y, float z) {
    using gamecore::PropType;
    std::shared_ptr<const engine::Sprite> sprite;
    switch (static_cast<PropType>(type)) {
        case PropType::No_Kao_Hu: sprite = noKaoHu; break;
        case PropType::Double_Coin: sprite = doubleCoin; break;
        case PropType::Li_Ke_Shu: sprite = liKeShu; break;
        case PropType::Auto_Send: sprite = autoSend; break;
        // Any type without a case of its own, unknown numbers included, gets the danGao sprite.
        default: sprite = danGao; break;
    }
    // A sprite left unset in the template keeps the icon as it is, and the flight still starts.
    // SetNativeSize has to follow SetSprite, as it takes the size from the new sprite.
    if (icon && sprite) {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
    Launch({x, y, z});
}

void ShopBtn::OnStart() {
    engine::Ref<ShopBtn> self(this);
    AddHandler(GameEvent::Request_Add_Prop_Anim, [self](const gamecore::EventPayload& payload) {
        auto* anim = std::any_cast<GainAnim*>(&payload);
        // False means no answer was given: the button is gone, or the payload holds no animation.
        // The target then stays unset by this handler.
        if (!self || !anim || !*anim) return false;
        (*anim)->target = engine::Ref<engine::Object>(&self->object());
        return true;
    });
}

void ItemCountUI::UpdateUI(int type, int count) {
    // A type that is neither coin nor diamond leaves the icon alone, but the count below is still
    // written.
    std::shared_ptr<const engine::Sprite> sprite = type == Coin      ? coinSprite
                                                   : type == Diamond ? diamondSprite
                                                                     : nullptr;
    if (icon && sprite) {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
    if (countTxt) countTxt->SetText(std::to_string(count));
}

DEFINE_COMPONENT(AddItemAnimRoot);
DEFINE_COMPONENT(GainAnim);
DEFINE_COMPONENT(AddCoinAnim);
DEFINE_COMPONENT(AddDiamondAnim);
DEFINE_COMPONENT(AddInfiniteEnergyAnim);
DEFINE_COMPONENT(AddPropAnim);
DEFINE_COMPONENT(ShopBtn);
DEFINE_COMPONENT(ItemCountUI);

}  // namespace meta
