// Everything the story's tables name is in the packed game: each line's sound,
// gesture, pose and picture, the book's taps, the chapters' entry poses, the
// two scripted scenes and the pictures' effects; and each visitor's level
// template is a whole visitor of its own kind.

#include "dialogue_fixture.h"

#include "story/book/story_book_pages.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/cg/cg_backgrounds.h"
#include "story/customer/npc_base.h"
#include "story/data/story_types.h"
#include "story/dialogue/npc_dui_hua.h"

#include "gameplay/customers/customer_seat.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/audio/audio_clip.h"
#include "framework/assets/external_prefab.h"

#include <algorithm>
#include <set>

namespace {

using story::NpcType;

// Both tests of visitors and the book test build real templates through these helpers, and each
// visitor is built afresh so that one visitor's state cannot leak into the next check.
class StoryAssets : public test::Dialogue {
protected:
    // Puts the template under the fixture's canvas and runs one frame before handing it back, so
    // callers look at it after its first update. The cast is unchecked and relies on the kind
    // asked for in the load. The visitor loops destroy what they get here themselves.
    engine::Object& Instantiate(const std::string& bundle, const std::string& asset) {
        auto made = std::static_pointer_cast<const engine::Template>(
            library().LoadFrom(bundle, asset, engine::Template::kKind));
        engine::Object& o = world.Instantiate(*made, canvas);
        Frame();
        return o;
    }
    // A null result and a thrown exception both count as a missing sound, so one bad name becomes
    // a failed expectation and the remaining names are still checked.
    bool HasSound(const std::string& name) {
        try {
            return library().LoadFrom("audio", name, engine::AudioClip::kKind) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    }
};

// The state a trigger leads to, and whether a transition takes standby_index to a pose.
const engine::AnimatorState* Triggered(const engine::Animator& animator, std::string_view trigger) {
    // A transition knows its target only by name, hence the second search. Only the first
    // transition with the trigger counts. The result points into the animator's own states, so it
    // must not outlive the visitor; null means no such transition or no state of that name.
    auto t = std::ranges::find(animator.transitions, trigger, &engine::AnimatorTransition::trigger);
    if (t == animator.transitions.end()) return nullptr;
    auto s = std::ranges::find(animator.states, t->to, &engine::AnimatorState::name);
    return s == animator.states.end() ? nullptr : &*s;
}
bool HasPose(const engine::Animator& animator, int pose) {
    // Both conditions must hold on the same transition: pose 2 needs one that tests standby_index
    // and compares it with 2.
    return std::ranges::any_of(animator.transitions, [&](const engine::AnimatorTransition& t) {
        return t.integer == "standby_index" && t.equals == pose;
    });
}

TEST_F(StoryAssets, EverySoundGesturePoseAndPictureTheTablesNameExists) {
    const story::StoryTables* tables = npc.tables();
    ASSERT_NE(tables, nullptr);
    // Gathered over all visitors, because the comparison after the loop is about the whole story
    // and not about one visitor.
    std::set<std::string> scenes;
    for (NpcType type : npc.GetNpcTypes()) {
        const std::string word(story::TextWord(type));
        SCOPED_TRACE(word);
        gameplay::VisitorTemplate where = gameplay::StoryVisitorTemplate(type);
        engine::Object& visitor = Instantiate(where.bundle, where.asset);
        auto* model = visitor.Find("model");
        ASSERT_NE(model, nullptr);
        const auto* animator = model->Get<engine::Animator>();
        const auto* skeleton = model->Get<engine::Skeleton>();
        // The lambdas below dereference both pointers, so the test stops here if either is null.
        ASSERT_TRUE(animator && skeleton);
        auto gesture = [&](const std::string& trigger) {
            // The state is tested first, since a trigger that leads nowhere gives null. A state
            // whose clip the skeleton lacks fails as well.
            const engine::AnimatorState* state = Triggered(*animator, trigger);
            EXPECT_TRUE(state && skeleton->FindClip(state->clip)) << "gesture " << trigger;
        };
        auto sound = [&](const std::string& name) { EXPECT_TRUE(HasSound(name)) << "sound " << name; };

        const story::VisitorTable& table = tables->Of(type);
        // Set only by picture names other than the two scripted scenes; it decides whether this
        // visitor must have a background further down.
        bool pictures = false;
        for (const story::TableChapter& chapter : table.dialogue) {
            for (const auto* half : {&chapter.before, &chapter.after}) {
                for (const story::TableLine& line : *half) {
                    if (!line.gesture.empty()) gesture(line.gesture);
                    if (!line.sound.empty()) sound(line.sound);
                    // Zero means the line asks for no pose and is passed over; a 3 needs a
                    // transition to pose 3.
                    if (line.nextStandby) EXPECT_TRUE(HasPose(*animator, line.nextStandby)) << line.key;
                    if (line.picture == "cat_hui_yi" || line.picture == "aunty_cg_anim")
                        scenes.insert(line.picture);
                    else if (!line.picture.empty())
                        pictures = true;
                }
            }
        }
        // Unlike a line's pose, a chapter's is checked even when it is 0.
        for (const story::ChapterRow& row : table.chapters)
            EXPECT_TRUE(HasPose(*animator, row.standby))
                << "chapter " << row.chapter << " enters in its pose";
        for (const std::string& tap : table.taps) {
            // An entry is a gesture, optionally followed by a bar and a sound: "wave|hello" checks
            // gesture "wave" and sound "hello". Without a bar, find gives npos, so substr takes
            // the whole entry as the gesture and no sound is checked.
            gesture(tap.substr(0, tap.find('|')));
            if (tap.find('|') != std::string::npos) sound(tap.substr(tap.find('|') + 1));
        }
        // The animator and skeleton pointers, and the gesture lambda that uses them, are dead from
        // here on.
        world.DestroyNow(visitor);

        if (!pictures) continue;
        engine::Object& background = Instantiate(story::NpcDataMgr::GetCgBgAssetBundlePath(type),
                                                 story::NpcDataMgr::GetCgBgAssetName(type));
        // These three have a background class of their own to look for; for any other visitor with
        // pictures the check is only that the background can be built.
        if (type == NpcType::Aunty) EXPECT_NE(background.Get<story::AuntyCgBg>(), nullptr);
        if (type == NpcType::Naturalist) EXPECT_NE(background.Get<story::NaturalistCgBg>(), nullptr);
        if (type == NpcType::Cartoonist)
            EXPECT_FALSE(background.Get<story::CartoonistCgBg>()->imgList.empty());
        world.DestroyNow(background);
        // An empty bundle path means the visitor has no picture effect.
        if (std::string bundle = story::NpcDataMgr::GetCgEffectAssetBundlePath(type); !bundle.empty())
            world.DestroyNow(Instantiate(bundle, story::NpcDataMgr::GetCgEffectAssetName(type)));
    }
    // Only these two names are ever inserted, so this fails when no line names one of them any
    // more.
    EXPECT_EQ(scenes, (std::set<std::string>{"aunty_cg_anim", "cat_hui_yi"}));
    for (const std::string& scene : scenes) world.DestroyNow(Make(scene));
    EXPECT_TRUE(HasSound("npc_woman_haha")) << "the cat's memory ends with the woman's laugh";
}

// The kind of each visitor, by its template: the class that moves it its own way.
TEST_F(StoryAssets, EachLevelVisitorIsAWholeVisitorOfItsOwnKind) {
    for (NpcType type : npc.GetNpcTypes()) {
        SCOPED_TRACE(story::TextWord(type));
        gameplay::VisitorTemplate where = gameplay::StoryVisitorTemplate(type);
        engine::Object& visitor = Instantiate(where.bundle, where.asset);
        // Found through the base class, whatever the visitor's own kind; the exact class is
        // compared by name further down.
        auto* base = visitor.Get<story::NpcBase>();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->type, type);
        EXPECT_TRUE(base->walkAnim && !base->walkAnim->enabled()) << "the bob waits for the walk";
        EXPECT_TRUE(base->orderRoot && !base->orderRoot->object().activeSelf()) << "the order waits";
        EXPECT_TRUE(base->payMoneyStartPos);
        // Asserted, not expected, because the next line dereferences it.
        ASSERT_TRUE(base->duiHuaRoot);
        engine::Object* talk = base->duiHuaRoot->instance();
        ASSERT_NE(talk, nullptr);
        // The true lets the search find a dialogue that is still inactive.
        EXPECT_NE(talk->GetInChildren<story::NpcDuiHua>(true), nullptr);
        world.DestroyNow(visitor);
    }
    // Visitors not listed here are checked only by the loop above, as some kind of NpcBase.
    const std::pair<NpcType, std::string> kinds[] = {
        {NpcType::Cat, "NpcCat"},        {NpcType::LittleC, "NpcLittleC"},
        {NpcType::Dog, "NpcDog"},        {NpcType::Woman, "NpcWoman"},
        {NpcType::IT, "NpcIT"},          {NpcType::Boy, "NpcBoy"},
        {NpcType::Twins, "NpcTwins"},    {NpcType::Astronaut, "NpcAstronaut"},
        {NpcType::College, "NpcCollege"}};
    for (const auto& [type, kind] : kinds) {
        gameplay::VisitorTemplate where = gameplay::StoryVisitorTemplate(type);
        engine::Object& visitor = Instantiate(where.bundle, where.asset);
        EXPECT_EQ(visitor.Get<story::NpcBase>()->GetClass().name, kind);
        world.DestroyNow(visitor);
    }
    // The woman walks in and out to a clip of her own and is switched back to standing.
    gameplay::VisitorTemplate where = gameplay::StoryVisitorTemplate(NpcType::Woman);
    engine::Object& woman = Instantiate(where.bundle, where.asset);
    const auto& animator = *woman.Find("model")->Get<engine::Animator>();
    const engine::AnimatorState* walk = Triggered(animator, "walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->loop && woman.Find("model")->Get<engine::Skeleton>()->FindClip(walk->clip));
    // Only the way back to a state is checked here, not that state's clip.
    EXPECT_NE(Triggered(animator, "standby"), nullptr);
}

// The book opens on every visitor's head, in the visitors' order, and its
// reading can show a chapter's pictures and both played scenes.
TEST_F(StoryAssets, TheBookHasEveryVisitorsHeadAndItsScenes) {
    // Unlocked before the book is built, so that its head is already open when the icons are read;
    // the dog is left alone to give the locked case.
    npc.SetUnlock(NpcType::Cat, true);
    engine::Object& book = Instantiate("prefab/main/story_book/panel", "story_book_panel");
    std::vector<story::StoryBookNpcIcon*> icons;
    // The pages are walked in reading order, since the icons are compared with the visitors' list
    // position by position.
    for (auto* page : {"book/entry/page1_left", "book/entry/page1_right", "book/entry/page2_left",
                       "book/entry/page2_right"})
        for (const auto& child : book.Find(page)->children())
            if (auto* icon = child->Get<story::StoryBookNpcIcon>()) icons.push_back(icon);
    // Equal sizes keep the indexing below within both lists.
    ASSERT_EQ(icons.size(), npc.GetNpcTypes().size());
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->type, npc.GetNpcTypes()[i]);
    // Visitor values count from 1 and the icons from 0, so value 5 would be icons[4].
    auto* cat = icons[size_t(NpcType::Cat) - 1];
    EXPECT_TRUE(cat->headBtn->object().activeSelf() && !cat->lockBtn->object().activeSelf());
    EXPECT_TRUE(icons[0]->lockBtn->object().activeSelf()) << "the dog is still locked";
    auto* reading = book.GetInChildren<story::StoryDuiHuaList>(true);
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(reading->cgRoot && reading->catHuiYiRoot && reading->auntyCgAnimRoot);
}

}  // namespace
