#include "engine/anim/skeleton.h"

#include "engine/render/sprite.h"
#include "engine/scene/hierarchy_events.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Frame times add up with rounding: ten frames of 0.1 s end a clip of 1 s.
constexpr double kSlack = 1e-9;
constexpr double kRestSlack = 1e-6;  // a pass that ended this near its end rests at it

SlotPainter& Painter() {
    static SlotPainter painter;
    return painter;
}

// Skeletons whose pose moved since their pictures were shown; gone and shown ones are dropped as
// the list grows, since a simulation that never draws never empties it.
struct AwaitingPictures {
    std::vector<Ref<Skeleton>> skeletons;
    size_t tidyAt = 256;
};

AwaitingPictures& Awaiting() {
    static AwaitingPictures awaiting;
    return awaiting;
}

// Clip time as sampled: within the pass for a looping clip, held at the end otherwise.
float SampleTime(const AnimationClip& clip, bool loop, double time) {
    if (time <= 0) return 0;
    if (loop && clip.length > 0) return float(std::fmod(time, double(clip.length)));
    return float(std::min(time, double(clip.length)));
}

// Events of the clip between two times of an entry: after `from` (or at it,
// for an entry just begun) and up to `to`.
void CollectEvents(const AnimationClip& clip, bool loop, double from, double to, bool includeStart, int track,
                   const std::string& name, std::vector<SkeletonEvent>& out) {
    if (clip.events.empty() || to < from) return;
    double length = clip.length;
    bool passes = loop && length > 0;
    double first = passes ? std::floor(std::max(from, 0.0) / length) : 0;
    for (double pass = first; pass < first + 1000; ++pass) {
        double base = passes ? pass * length : 0;
        if (base > to) break;
        for (auto& event : clip.events) {
            double at = base + event.time;
            if ((at > from || (includeStart && at >= from)) && at <= to)
                out.push_back({event.name, name, track, event.object, event.text, event.integer});
        }
        if (!passes) break;
    }
}

}  // namespace

void Skeleton::SetSlotPainter(SlotPainter painter) { Painter() = std::move(painter); }

// Children are bound once the template around them is whole.
void Skeleton::OnCreate() {
    if (!movesChildren) Build();
}

void Skeleton::OnStart() {
    if (!Build()) return;
    if (!startClip.empty() && !tracks_[0].current) Play(startClip, true);
}

void Skeleton::OnEnable() {
    if (tracks_[0].current || tracks_[1].current) MotionStarted();
}

void Skeleton::MotionStarted() {
    if (isActiveAndEnabled()) world().clock().motionStarted = true;
}

void Skeleton::OnDestroy() { ClearTracks(); }

void Skeleton::SetRig(std::shared_ptr<const Rig> newRig, std::shared_ptr<const ClipSet> newClips) {
    ClearTracks();
    if (auto* b = bonesRoot_.get()) world().DestroyNow(*b);
    if (auto* s = slotsRoot_.get()) world().DestroyNow(*s);
    ShowSetupOnChildren();
    built_ = false;
    poseDue_ = false;
    pictureDue_ = false;
    poseSource_.reset();
    bindings_.clear();
    pictures_.clear();
    rig = std::move(newRig);
    clips = std::move(newClips);
    Build();
}

bool Skeleton::Build() {
    if (built_) return true;
    if (!rig) return false;
    bool ui = rect() != nullptr;
    boneObjects_.clear();
    slotObjects_.clear();
    if (!movesChildren || !rig->slots.empty()) {
        Object& slots = world().CreateObject("slots", &object(), ui);
        slotsRoot_.Reset(&slots);
        if (movesChildren) slots.SetSiblingIndex(0);  // behind the children it moves
        for (auto& slot : rig->slots) slotObjects_.emplace_back(&world().CreateObject(slot.name, &slots, ui));
    }
    if (movesChildren) {
        BindChildren();
    } else {
        Object& bones = world().CreateObject("bones", &object(), ui);
        bonesRoot_.Reset(&bones);
        boneChildBones_.assign(rig->bones.size(), 0);
        for (auto& bone : rig->bones) {
            Object* parent = bone.parent >= 0 ? boneObjects_[size_t(bone.parent)].get() : &bones;
            boneObjects_.emplace_back(&world().CreateObject(bone.name, parent, ui));
            if (bone.parent >= 0) ++boneChildBones_[size_t(bone.parent)];
        }
    }
    shownOrder_.clear();
    shownSource_.reset();
    shownPictures_.assign(rig->slots.size(), "\n");  // nothing shown yet
    shownKeys_.assign(rig->slots.size(), "\n");
    shownSprites_.assign(rig->slots.size(), nullptr);
    pictureDue_ = false;
    built_ = true;
    Refresh();
    return true;
}

std::optional<Skeleton::Entry> Skeleton::MakeEntry(std::string_view clip, const PlayOptions& options) {
    if (!Build()) return std::nullopt;
    if (options.track < 0 || options.track >= kTracks) {
        log::Error("{}: no track {} to play '{}' on", object().Path(), options.track, clip);
        return std::nullopt;
    }
    const AnimationClip* found = FindClip(clip);
    if (!found) {
        log::Error("{}: {} has no clip named '{}'", object().Path(),
                   clips ? clips->file : "a skeleton without clips", clip);
        return std::nullopt;
    }
    if (!options.face.empty() && !rig->HasSkin(options.face)) {
        log::Error("{}: rig {} has no skin named '{}'", object().Path(), rig->file, options.face);
        return std::nullopt;
    }
    Entry entry;
    entry.clip = found;
    entry.name = std::string(clip);
    entry.options = options;
    return entry;
}

bool Skeleton::Play(std::string_view clip, const PlayOptions& options) {
    auto entry = MakeEntry(clip, options);
    if (!entry) return false;
    Track& track = tracks_[options.track];
    track.current = std::move(*entry);
    track.queue.clear();
    track.hold = nullptr;
    Refresh();
    MotionStarted();
    return true;
}

bool Skeleton::Queue(std::string_view clip, const PlayOptions& options) {
    auto entry = MakeEntry(clip, options);
    if (!entry) return false;
    Track& track = tracks_[options.track];
    if (!track.current) {
        entry->time = -double(options.delay);
        track.current = std::move(*entry);
        Refresh();
        MotionStarted();
    } else {
        track.queue.push_back(std::move(*entry));
    }
    return true;
}

void Skeleton::ClearTrack(int track) {
    if (track < 0 || track >= kTracks) return;
    tracks_[track] = {};
    Refresh();
}

void Skeleton::ClearTracks() {
    for (auto& track : tracks_) track = {};
}

void Skeleton::SetToSetupPose() {
    ClearTracks();
    Refresh();
}

std::string_view Skeleton::CurrentClip(int track) const {
    if (track < 0 || track >= kTracks) return {};
    const auto& current = tracks_[track].current;
    return current ? std::string_view(current->name) : std::string_view();
}

float Skeleton::TrackTime(int track) const {
    if (track < 0 || track >= kTracks) return 0;
    const auto& current = tracks_[track].current;
    return current ? float(current->time) : 0;
}

bool Skeleton::IsComplete(int track) const {
    if (track < 0 || track >= kTracks) return false;
    const Track& t = tracks_[track];
    if (!t.current || !t.queue.empty()) return false;
    return !t.current->options.loop && t.current->time >= t.current->clip->length - kSlack;
}

void Skeleton::LateUpdate() {
    const Clock& clock = world().clock();
    double seconds = scaledTime ? clock.deltaTime : clock.realDeltaTime;
    if (movesOnAmbientFrames()) {
        if (!clock.ambientFrame) return;
        seconds = scaledTime ? clock.ambientDeltaTime : clock.ambientRealDeltaTime;
    }
    if (restsWhenIdle && clock.realTime - clock.lastInputTime >= kRestAfterSeconds)
        seconds = UntilLoopsRest(seconds);
    Advance(seconds);
}

bool Skeleton::OnlyLoops() const {
    bool any = false;
    for (const Track& track : tracks_) {
        if (!track.current) continue;
        const Entry& e = *track.current;
        if (!e.options.loop || !track.queue.empty() || e.time < 0 || e.fresh) return false;
        any = true;
    }
    return any;
}

// How far the tracks may go of `seconds` and stop no later than the end of a looping pass; all of
// it while any track plays something else (a clip that ends, one queued behind, a delay). A pass
// that has just run out rests exactly at its end, which shows as the start of the next.
double Skeleton::UntilLoopsRest(double seconds) {
    double most = seconds;
    for (Track& track : tracks_) {
        if (!track.current) continue;
        Entry& e = *track.current;
        double length = e.clip->length;
        double rate = speed * e.options.speed;
        if (!e.options.loop || length <= 0 || !track.queue.empty() || e.time < 0 || rate <= 0) return seconds;
        double into = std::fmod(e.time, length);
        if (into < kRestSlack || length - into < kRestSlack) {
            e.time = std::round(e.time / length) * length;
            most = 0;
            continue;
        }
        most = std::min(most, (length - into) / rate);
    }
    return most;
}

void Skeleton::Advance(double seconds) {
    if (!built_) return;
    std::vector<SkeletonEvent> fired;
    for (int i = 0; i < kTracks; ++i) AdvanceTrack(i, seconds * speed, fired);
    Refresh();
    // Handlers may play other clips; the tracks are settled by now.
    for (auto& event : fired) events(event);
}

void Skeleton::AdvanceTrack(int index, double seconds, std::vector<SkeletonEvent>& fired) {
    Track& track = tracks_[index];
    if (seconds <= 0 && !(track.current && track.current->fresh)) return;
    double left = seconds;
    for (int handovers = 0; track.current && handovers < 64; ++handovers) {
        Entry& e = *track.current;
        double clipSeconds = left * e.options.speed;  // the entry's own speed scales its clip
        if (e.time < 0) {                             // waiting out its delay, on the time of the one before
            double wait = std::min(left, -e.time);
            e.time += wait;
            left -= wait;
            if (e.time < -kSlack) return;
            e.time = 0;
            track.hold = nullptr;
            clipSeconds = left * e.options.speed;
        }
        double from = e.time;
        double to = from + clipSeconds;
        double length = e.clip->length;
        bool handOver = false;
        if (!track.queue.empty()) {
            double end = (e.options.loop && length > 0) ? (std::floor(from / length) + 1) * length : length;
            if (to >= end - kSlack) {
                handOver = true;
                left = e.options.speed > 0 ? std::max(0.0, to - end) / e.options.speed : 0;
                to = end;
            }
        }
        CollectEvents(*e.clip, e.options.loop, from, to, e.fresh, index, e.name, fired);
        e.fresh = false;
        e.time = to;
        if (!handOver) return;
        const AnimationClip* ended = e.clip;
        Entry next = std::move(track.queue.front());
        track.queue.pop_front();
        next.time = -double(next.options.delay);
        track.hold = next.time < 0 ? ended : nullptr;
        track.current = std::move(next);
    }
}

bool Skeleton::AddClipEvent(std::string_view clip, ClipEvent event) {
    if (!clips) return false;
    auto own = std::make_shared<ClipSet>(*clips);
    auto found = std::ranges::find(own->clips, clip, &AnimationClip::name);
    if (found == own->clips.end()) return false;
    auto at = std::ranges::upper_bound(found->events, event.time, {}, &ClipEvent::time);
    found->events.insert(at, std::move(event));
    // Entries point into the clips they play: move them over to the copy.
    auto moved = [&](const AnimationClip* old) -> const AnimationClip* {
        for (size_t i = 0; i < clips->clips.size(); ++i)
            if (old == &clips->clips[i]) return &own->clips[i];
        return old;
    };
    for (Track& track : tracks_) {
        if (track.current) track.current->clip = moved(track.current->clip);
        for (Entry& waiting : track.queue) waiting.clip = moved(waiting.clip);
        track.hold = moved(track.hold);
    }
    bindings_.clear();
    clips = std::move(own);
    return true;
}

const ClipBinding& Skeleton::BindingFor(const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    if (it == bindings_.end()) it = bindings_.emplace(&clip, ClipBinding::Bind(*rig, clip)).first;
    return it->second;
}

void Skeleton::Evaluate() {
    // What each track shows, and at which time of its clip, decides the pose with the rig and
    // the skin: a skeleton whose clips stand still (one that has played to its end, a paused
    // one) keeps the pose it has.
    PoseSource source;
    source.rig = rig.get();
    std::string_view skinNow = skinAsRefreshed_;
    for (int i = 0; i < kTracks; ++i) {
        const Track& track = tracks_[i];
        if (!track.current) continue;
        const Entry& e = *track.current;
        if (e.time < 0 && track.hold) {
            source.clips[i] = {track.hold, track.hold->length};
            continue;
        }
        source.clips[i] = {e.clip, SampleTime(*e.clip, e.options.loop, e.time)};
        if (!e.options.face.empty()) skinNow = e.options.face;
    }
    if (poseSource_ && *poseSource_ == source && pose_.skin == skinNow) return;
    pose_.SetToSetup(*rig);
    pose_.skin = skinNow;
    for (const auto& [clip, time] : source.clips) {
        if (clip) pose_.Apply(*rig, *clip, BindingFor(*clip), time);
    }
    poseSource_ = source;
}

// A pose due is worked out from the tracks as they last moved: they move only with a refresh.
void Skeleton::EvaluateIfDue() {
    if (!poseDue_) return;
    poseDue_ = false;
    Evaluate();
}

void Skeleton::Refresh() {
    if (!built_) return;
    skinAsRefreshed_ = skin;
    bool riders = CarriesRiders();
    if (movesChildren || riders || !posing.empty()) {
        poseDue_ = false;
        Evaluate();
        if (!posing.empty()) {
            posing(pose_);
            poseSource_.reset();  // the pose is no longer what the clips alone make of it
        }
        if (movesChildren) ShowMovedChildren();
    } else {
        poseDue_ = true;
    }
    if (riders) {
        ShowPicture();
    } else {
        AwaitPicture();
    }
    if (HeardByComponents())
        TellHandlers<UIChangeHandler>(object(),
                                      [](UIChangeHandler& h) { h.OnDidApplyAnimationProperties(); });
}

// Asked again only when the object's components change: casting each of them was most of what a
// refresh of a resting pose cost.
bool Skeleton::HeardByComponents() {
    uint64_t version = object().componentsVersion();
    if (hearersCheckedAt_ != version) {
        hearersCheckedAt_ = version;
        heard_ = std::ranges::any_of(object().components(), [](const std::unique_ptr<Component>& c) {
            return dynamic_cast<UIChangeHandler*>(c.get()) != nullptr;
        });
    }
    return heard_;
}

// Whether an object of the game's hangs on a bone or a slot: it must follow the pose each frame.
bool Skeleton::CarriesRiders() const {
    if (!movesChildren) {
        for (size_t i = 0; i < boneObjects_.size(); ++i) {
            const Object* bone = boneObjects_[i].get();
            if (bone && bone->children().size() > boneChildBones_[i]) return true;
        }
    }
    for (const Ref<Object>& slot : slotObjects_) {
        if (const Object* s = slot.get(); s && !s->children().empty()) return true;
    }
    return false;
}

void Skeleton::AwaitPicture() {
    pictureDue_ = true;
    if (awaitingPicture_) return;
    AwaitingPictures& awaiting = Awaiting();
    if (awaiting.skeletons.size() >= awaiting.tidyAt) {
        std::erase_if(awaiting.skeletons, [](const Ref<Skeleton>& listed) {
            Skeleton* skeleton = listed.get();
            if (skeleton && !skeleton->pictureDue_) skeleton->awaitingPicture_ = false;
            return !skeleton || !skeleton->awaitingPicture_;
        });
        awaiting.tidyAt = std::max<size_t>(256, 2 * awaiting.skeletons.size());
    }
    awaiting.skeletons.emplace_back(this);
    awaitingPicture_ = true;
}

void Skeleton::ShowPendingPictures() {
    // Showing a picture plays no clip, so nothing joins the list meanwhile; the swap keeps it so.
    std::vector<Ref<Skeleton>> listed;
    listed.swap(Awaiting().skeletons);
    for (const Ref<Skeleton>& ref : listed) {
        Skeleton* skeleton = ref.get();
        if (!skeleton) continue;
        skeleton->awaitingPicture_ = false;
        if (skeleton->pictureDue_) skeleton->ShowPicture();
    }
    listed.clear();
    if (Awaiting().skeletons.empty()) Awaiting().skeletons.swap(listed);  // keeps the room it had
}

void Skeleton::ShowPendingPicturesUnder(std::span<const Object* const> roots) {
    // The rest stay listed for the drawing; a skeleton shown here is skipped there.
    const std::vector<Ref<Skeleton>>& listed = Awaiting().skeletons;
    for (size_t i = 0; i < listed.size(); ++i) {
        Skeleton* skeleton = listed[i].get();
        if (!skeleton || !skeleton->pictureDue_) continue;
        for (const Object* o = &skeleton->object(); o; o = o->parent()) {
            if (std::ranges::find(roots, o) == roots.end()) continue;
            skeleton->ShowPicture();
            break;
        }
    }
}

std::shared_ptr<const Sprite> Skeleton::FindPicture(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    if (AssetResolver* assets = world().assets()) {
        sprite = std::dynamic_pointer_cast<const Sprite>(assets->Find(Sprite::kKind, name, rig->name));
        if (!sprite)
            log::Error("{}: rig {} shows a picture that does not exist: '{}'", object().Path(), rig->file,
                       name);
    }
    pictures_.emplace(name, sprite);
    return sprite;
}

void Skeleton::BindChildren() {
    movedChildren_.clear();
    boneAway_.assign(rig->bones.size(), {});
    boneObjects_.assign(rig->bones.size(), {});
    // The object itself, then its descendants breadth first; "." names the object.
    std::vector<Object*> below{&object()};
    for (size_t next = 0; next < below.size(); ++next) {
        Object* child = below[next];
        for (auto& grandchild : child->children())
            if (grandchild.get() != slotsRoot_.get()) below.push_back(grandchild.get());
        for (size_t bone = 0; bone < rig->bones.size(); ++bone) {
            const BoneSetup& setup = rig->bones[bone];
            std::string_view objects = setup.objects.empty() ? std::string_view(setup.name) : setup.objects;
            bool matches = next == 0 ? objects == "." : MatchesPattern(objects, child->name());
            if (!matches) continue;
            movedChildren_.push_back({Ref<Object>(child), int(bone), {}});
            if (!boneObjects_[bone]) boneObjects_[bone].Reset(child);
        }
    }
}

// Each channel (place, angle, size) is written while a clip holds the bone off
// its setup value, and once more as it comes back; it sets off from where
// the child stands as it leaves the setup value, so a child that the game
// placed meanwhile moves from its new place.
void Skeleton::ShowMovedChildren() {
    std::vector<std::array<bool, 3>> away(rig->bones.size());
    for (size_t i = 0; i < away.size(); ++i) {
        const BonePose& p = pose_.bones[i];
        const BoneSetup& setup = rig->bones[i];
        away[i] = {p.position != setup.position, p.rotation != setup.rotation, p.scale != setup.scale};
    }
    for (auto& moved : movedChildren_) {
        Object* child = moved.object.get();
        if (!child) continue;
        size_t bone = size_t(moved.bone);
        const BonePose& p = pose_.bones[bone];
        const BoneSetup& setup = rig->bones[bone];
        Transform& t = child->transform();
        if (away[bone][0] && !boneAway_[bone][0]) moved.start.position = glm::vec2(t.localPosition());
        if (away[bone][1] && !boneAway_[bone][1]) moved.start.rotation = t.localEulerAngles().z;
        if (away[bone][2] && !boneAway_[bone][2]) moved.start.scale = glm::vec2(t.localScale());
        if (away[bone][0] || boneAway_[bone][0])
            t.SetLocalPosition({moved.start.position + p.position - setup.position, t.localPosition().z});
        if (away[bone][1] || boneAway_[bone][1])
            t.SetLocalEulerAngles({0, 0, moved.start.rotation + p.rotation - setup.rotation});
        if (away[bone][2] || boneAway_[bone][2]) {
            glm::vec2 scale = moved.start.scale * p.scale;
            if (setup.scale.x != 0) scale.x /= setup.scale.x;
            if (setup.scale.y != 0) scale.y /= setup.scale.y;
            t.SetLocalScale({scale, t.localScale().z});
        }
    }
    boneAway_ = std::move(away);
}

void Skeleton::ShowSetupOnChildren() {
    if (!built_ || !movesChildren) return;
    pose_.SetToSetup(*rig);
    poseSource_.reset();
    ShowMovedChildren();
}

void Skeleton::ShowPicture() {
    pictureDue_ = false;
    EvaluateIfDue();
    // The bones and slots already show a pose that the clips have not moved since.
    if (poseSource_ && poseSource_ == shownSource_ && pose_.skin == shownSkin_) return;
    shownSource_ = poseSource_;
    auto matrices = pose_.BoneMatrices(*rig);
    // A slot's picture follows from its key and the skin: it is looked up again only when either changes.
    bool sameSkin = pose_.skin == shownSkin_;
    if (!sameSkin) shownSkin_ = pose_.skin;
    for (size_t i = 0; i < boneObjects_.size() && !movesChildren; ++i) {
        Object* bone = boneObjects_[i].get();
        if (!bone) continue;
        const BonePose& p = pose_.bones[i];
        bone->transform().SetLocalPosition({p.position, 0});
        bone->transform().SetLocalEulerAngles({0, 0, p.rotation});
        bone->transform().SetLocalScale({p.scale, 1});
    }
    for (size_t i = 0; i < slotObjects_.size(); ++i) {
        Object* slot = slotObjects_[i].get();
        if (!slot) continue;
        const SlotSetup& setup = rig->slots[i];
        Placement2D place = Decompose(glm::translate(matrices[size_t(setup.bone)], setup.offset));
        slot->transform().SetLocalPosition({place.position, 0});
        slot->transform().SetLocalEulerAngles({0, 0, place.rotation});
        slot->transform().SetLocalScale({place.scale, 1});
        const std::string& key = pose_.pictures[i];
        if (!sameSkin || key != shownKeys_[i]) {
            shownKeys_[i] = key;
            std::string_view picture =
                key.empty() ? std::string_view() : rig->Picture(int(i), key, pose_.skin);
            if (picture != shownPictures_[i]) {
                slot->SetActive(!picture.empty());
                shownPictures_[i] = picture;
                shownSprites_[i] = FindPicture(picture);
            }
        }
        if (Painter()) Painter()(*slot, shownSprites_[i], pose_.colors[i]);
    }
    if (pose_.drawOrder != shownOrder_) {
        for (size_t i = 0; i < pose_.drawOrder.size(); ++i) {
            if (Object* slot = slotObjects_[size_t(pose_.drawOrder[i])].get()) slot->SetSiblingIndex(int(i));
        }
        shownOrder_ = pose_.drawOrder;
    }
}

Object* Skeleton::Bone(std::string_view name) {
    if (pictureDue_) ShowPicture();
    int index = rig ? rig->FindBone(name) : -1;
    return index >= 0 && size_t(index) < boneObjects_.size() ? boneObjects_[size_t(index)].get() : nullptr;
}

Object* Skeleton::Slot(std::string_view name) {
    if (pictureDue_) ShowPicture();
    int index = rig ? rig->FindSlot(name) : -1;
    return index >= 0 && size_t(index) < slotObjects_.size() ? slotObjects_[size_t(index)].get() : nullptr;
}

std::string Skeleton::SlotPicture(std::string_view slot) {
    if (pictureDue_) ShowPicture();
    int index = rig ? rig->FindSlot(slot) : -1;
    if (index < 0 || size_t(index) >= shownPictures_.size()) return {};
    return shownPictures_[size_t(index)];
}

const Pose& Skeleton::pose() {
    EvaluateIfDue();
    return pose_;
}

std::vector<std::string> Skeleton::DrawOrder() {
    std::vector<std::string> names;
    if (!rig) return names;
    EvaluateIfDue();
    for (int slot : pose_.drawOrder) names.push_back(rig->slots[size_t(slot)].name);
    return names;
}

DEFINE_COMPONENT(Skeleton);

}  // namespace engine
