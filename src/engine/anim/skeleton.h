#pragma once
// A Skeleton puts a rig on its object and plays clips on it. It builds a child
// "slots" holding one object per slot, in drawing order, and a child "bones"
// holding the bone tree, so other objects can ride on a bone ("bones/root/body/head").
//
// Two tracks play at once: a clip on the upper track (1) overrides the lower
// one (0) on the bones and slots it keys, so a face or a wave can run over a
// walk. Each track plays one clip and may queue more behind it. Skeletons run
// on scaled time unless told otherwise.
//
// A skeleton that moves children builds no bones of its own: each bone moves
// the object (or those of its descendants) that it names (see rig.h), its
// keys adding to where they stood as the clip set off. Such a bone writes its
// children only while a clip holds it off its setup pose, and once more to
// put them back, so other movements of those children go on while it rests.
//
// The drawing code shows the pictures: it installs a slot painter that gives
// each slot object its picture and colour. Game rules never wait for a clip.
//
// Tracks and events move on each frame, as do the children that a skeleton
// moves; the pose, and the bone and slot objects and their pictures that show
// it, are worked out only before something draws (ShowPendingPictures), or
// when asked for (pose, Bone, Slot, SlotPicture, DrawOrder), as a frame that
// is never drawn needs none of it. A pose whose clips stand still (played to
// their end, or paused) is neither worked out nor shown again unless a look-at
// or the like changes it (posing). A skeleton that moves children, has
// objects riding on its bones or slots, or whose pose is watched (posing)
// poses and shows them each frame.

#include "engine/anim/clip.h"
#include "engine/anim/pose.h"
#include "engine/anim/rig.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace engine {

class Sprite;

struct SkeletonEvent {
    std::string name;
    std::string clip;
    int track = 0;
    // What the clip's event hands its method (ClipEvent).
    std::string object;
    std::string text;
    int integer = 0;
};

// Shows a slot's picture (none hides it) in a colour on the slot's object.
using SlotPainter =
    std::function<void(Object& slot, const std::shared_ptr<const Sprite>& picture, Color color)>;

class Skeleton : public Component {
    COMPONENT(Skeleton, Component)

public:
    static constexpr int kTracks = 2;

    std::shared_ptr<const Rig> rig;
    std::shared_ptr<const ClipSet> clips;
    std::string skin;       // the face shown when no playing clip names one
    std::string startClip;  // played on the lower track, looping, when it starts
    float speed = 1;
    bool scaledTime = true;
    bool movesChildren = false;
    // A decoration's looping clips (a lantern swaying over a screen) come to rest at the end of
    // their pass once the player has left the screen alone for kRestAfterSeconds, and go on at
    // the next input: a screen nobody looks at needs no new pictures.
    bool restsWhenIdle = false;
    static constexpr double kRestAfterSeconds = 5;
    FIELDS(rig, clips, skin, startClip, speed, scaledTime, movesChildren, restsWhenIdle)
    // While it plays looping clips alone (a figure breathing as it waits), it only livens the
    // screen up and moves on ambient frames alone, by the time since the last one (see Clock); a
    // clip that ends (a gesture) plays on every frame.
    bool movesOnAmbientFrames() const { return OnlyLoops(); }

    struct PlayOptions {
        bool loop = false;
        int track = 0;
        float speed = 1;   // this clip's own speed, times the skeleton's
        float delay = 0;   // for queued clips: seconds after the one before ends
        std::string face;  // a skin shown while the clip plays
    };

    // Replaces what plays on the track, and its queue, with the clip. An unknown
    // clip or track is an error that names it; the track then keeps playing.
    bool Play(std::string_view clip, const PlayOptions& options);
    bool Play(std::string_view clip, bool loop = false, int track = 0) {
        PlayOptions options;
        options.loop = loop;
        options.track = track;
        return Play(clip, options);
    }
    // Plays the clip after the last one playing or queued on the track; a
    // looping clip hands over at the end of its current pass.
    bool Queue(std::string_view clip, const PlayOptions& options);
    bool Queue(std::string_view clip, bool loop = false, float delay = 0, int track = 0) {
        PlayOptions options;
        options.loop = loop;
        options.track = track;
        options.delay = delay;
        return Queue(clip, options);
    }
    void ClearTrack(int track);
    void ClearTracks();
    // Clears every track and shows the rig's setup pose.
    void SetToSetupPose();
    void SetRig(std::shared_ptr<const Rig> newRig, std::shared_ptr<const ClipSet> newClips);

    // Whether the rig has been put on the object; before that nothing plays.
    bool ready() const { return built_; }
    // The clip playing on a track, as it was asked for; empty when none.
    std::string_view CurrentClip(int track = 0) const;
    // Seconds into the playing clip, looping passes included.
    float TrackTime(int track = 0) const;
    // A clip that does not loop has reached its end and nothing waits behind it.
    bool IsComplete(int track = 0) const;
    const AnimationClip* FindClip(std::string_view name) const { return clips ? clips->Find(name) : nullptr; }
    // Adds an event to the clip of exactly that name. The clips are shared by
    // every rig that plays them, so the skeleton first takes its own copy;
    // what plays goes on playing. False when it has no such clip.
    bool AddClipEvent(std::string_view clip, ClipEvent event);

    const Pose& pose();
    // A bone's or a slot's object, standing where the pose has it.
    Object* Bone(std::string_view name);
    Object* Slot(std::string_view name);
    // The picture a slot shows (empty when hidden) and the slots back to front.
    std::string SlotPicture(std::string_view slot);
    std::vector<std::string> DrawOrder();

    // Named events of the clips, as playing passes them.
    Signal<const SkeletonEvent&> events;
    // After the clips have posed the rig and before the pose is shown; look-at
    // and blinking change it here.
    Signal<Pose&> posing;

    // Advances the tracks by `seconds` and shows the new pose (the skeleton's
    // own late update does this each frame).
    void Advance(double seconds);
    // Poses the rig for the tracks as they stand, without advancing them.
    void Refresh();

    static void SetSlotPainter(SlotPainter painter);
    // Puts the bones, slots and pictures of every skeleton whose pose moved since they were shown
    // where the pose has them; the drawing code calls it before it draws.
    static void ShowPendingPictures();
    // The same for the skeletons on `roots` or below them alone: a look at where a few objects
    // stand between drawings leaves the rest of the scene's pictures to the drawing.
    static void ShowPendingPicturesUnder(std::span<const Object* const> roots);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        std::string name;
        PlayOptions options;
        double time = 0;  // negative while a queued clip waits out its delay
        bool fresh = true;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        const AnimationClip* hold = nullptr;  // shown at its end while the next one waits
    };

    bool Build();
    void BindChildren();
    void ShowMovedChildren();
    void ShowSetupOnChildren();  // puts moved children back where they stood
    std::optional<Entry> MakeEntry(std::string_view clip, const PlayOptions& options);
    void AdvanceTrack(int index, double seconds, std::vector<SkeletonEvent>& fired);
    double UntilLoopsRest(double seconds);
    // Every track that plays, plays one looping clip that has begun, with nothing queued behind.
    bool OnlyLoops() const;
    // A clip that begins to play tells the window's frame loop, which may be running slowly.
    void MotionStarted();
    void Evaluate();
    void EvaluateIfDue();
    bool CarriesRiders() const;
    bool HeardByComponents();
    void AwaitPicture();
    void ShowPicture();
    const ClipBinding& BindingFor(const AnimationClip& clip);
    std::shared_ptr<const Sprite> FindPicture(std::string_view name);

    Track tracks_[kTracks];
    Pose pose_;
    bool built_ = false;
    Ref<Object> bonesRoot_, slotsRoot_;
    std::vector<Ref<Object>> boneObjects_, slotObjects_;
    std::vector<size_t> boneChildBones_;  // how many of a bone object's children are bones
    bool poseDue_ = false;                // the tracks have moved since pose_ was worked out
    bool pictureDue_ = false;             // the pose has moved since the bones and slots showed it
    std::string skinAsRefreshed_;         // the skin as the tracks last moved, for a pose due
    bool awaitingPicture_ = false;        // listed for ShowPendingPictures
    // Whether a component beside the skeleton hears of what it animates, as of the object's
    // components of that version.
    std::optional<uint64_t> hearersCheckedAt_;
    bool heard_ = false;
    // What pose_ was last worked out from, while it still shows just that.
    struct PoseSource {
        const Rig* rig = nullptr;
        std::array<std::pair<const AnimationClip*, float>, kTracks> clips{};  // each track's clip and time
        friend bool operator==(const PoseSource&, const PoseSource&) = default;
    };
    std::optional<PoseSource> poseSource_;
    std::optional<PoseSource> shownSource_;  // of the pose the bones and slots show
    struct MovedChild {
        Ref<Object> object;
        int bone = 0;
        BonePose start;  // where it stood as the clips took it off its setup pose
    };
    std::vector<MovedChild> movedChildren_;
    std::vector<std::array<bool, 3>> boneAway_;  // place, angle, size last shown off the setup pose
    std::vector<int> shownOrder_;
    std::vector<std::string> shownPictures_;
    std::vector<std::string> shownKeys_;                       // the pose's keys that gave shownPictures_
    std::string shownSkin_;                                    // and the skin
    std::vector<std::shared_ptr<const Sprite>> shownSprites_;  // the pictures of shownPictures_
    std::map<const AnimationClip*, ClipBinding> bindings_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> pictures_;
};

}  // namespace engine
