// The character sheets: every customer in each of its moods, and every story
// visitor in each standby pose and half-way through each gesture, drawn from
// the game's own templates on a plain board above the map.

#include "gallery_tours.h"

#include "gamecore/level/level_enums.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_seat.h"
#include "story/data/story_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_library.h"
#include "engine/render/render_texture.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

constexpr int kColumns = 7, kRows = 3;
constexpr size_t kCells = size_t(kColumns) * kRows;  // on one board
constexpr glm::vec2 kDesign{1334, 750};
const engine::Color kBoard{1.0f, 0.98f, 0.94f, 1};  // the palette's cream
const engine::Color kInk{0.29f, 0.16f, 0.10f, 1};

// A board over every screen, with cells of a grid; destroyed with the sheet.
// The design fits the screen whole, as the game's own canvases fit it, and
// the grid spans the board's real width and height, so that a squarer or a
// longer screen cuts off no column.
class Board {
public:
    explicit Board(engine::World& world) : world_(world) {
        root_ = &world.CreateObject("character sheet", nullptr, true);
        auto& scaler = root_->Add<engine::CanvasScaler>();
        scaler.referenceResolution = kDesign;
        glm::vec2 screen(engine::ScreenSize());
        scaler.match = screen.x * kDesign.y < screen.y * kDesign.x ? 0.0f : 1.0f;  // fit the tighter side
        auto& canvas = root_->Add<engine::Canvas>();
        canvas.sortingOrder = 30000;
        canvas.FitScreen();
        size_ = root_->rect()->sizeDelta();
        auto& back = world.CreateObject("board", root_, true);
        back.rect()->SetAnchors({0, 0}, {1, 1});
        back.rect()->SetSizeDelta({0, 0});
        back.Add<engine::Image>().color = kBoard;
        world.Step(0);
    }
    ~Board() { world_.DestroyNow(*root_); }

    engine::Object& root() { return *root_; }

    // The centre of cell i's figure, feet at its bottom, in the board's units.
    glm::vec2 Cell(int i) const {
        glm::vec2 cell = CellSize();
        int column = i % kColumns, row = i / kColumns;
        return {-size_.x / 2 + cell.x * (float(column) + 0.5f), size_.y / 2 - cell.y * float(row + 1)};
    }

    void Label(int i, std::string text) {
        auto& object = world_.CreateObject("label", root_, true);
        object.rect()->SetSizeDelta({CellSize().x - 6, 24});
        object.rect()->SetAnchoredPosition(Cell(i) + glm::vec2(0, 14));
        auto& label = object.Add<engine::Text>();
        label.fontSize = 17;
        label.color = kInk;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.horizontalOverflow = engine::HorizontalOverflow::Overflow;
        label.SetText(std::move(text));
    }

    void Title(std::string text) {
        auto& object = world_.CreateObject("title", root_, true);
        object.rect()->SetSizeDelta({size_.x, 30});
        object.rect()->SetAnchoredPosition({0, size_.y / 2 - 18});
        auto& label = object.Add<engine::Text>();
        label.fontSize = 22;
        label.color = kInk;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.SetText(std::move(text));
    }

    // Places a figure in cell i at `scale` of its own size.
    engine::Object& Place(const engine::Template& source, int i, float scale, glm::vec2 shift = {0, 40}) {
        engine::Object& made = world_.Instantiate(source, root_);
        if (auto* rect = made.rect())
            rect->SetAnchoredPosition(Cell(i) + shift);
        else
            made.transform().SetLocalPosition(glm::vec3(Cell(i) + shift, 0));
        made.transform().SetLocalScale(scale);
        return made;
    }

private:
    glm::vec2 CellSize() const { return {size_.x / kColumns, size_.y / kRows}; }

    engine::World& world_;
    engine::Object* root_ = nullptr;
    glm::vec2 size_ = kDesign;  // the board in its own units: the design, widened or deepened to the screen
};

std::shared_ptr<const engine::Template> LoadTemplate(Album& album, std::string_view bundle,
                                                     std::string_view name) {
    engine::AssetLibrary* library = album.session().assets();
    auto source = library ? std::dynamic_pointer_cast<const engine::Template>(
                                library->LoadFrom(bundle, name, engine::Template::kKind))
                          : nullptr;
    if (!source) throw Lost(fmt::format("the template {} of {} cannot be loaded", name, bundle));
    return source;
}

// A customer's mood: the face it shows and the clip it plays meanwhile.
struct Mood {
    const char* face;
    const char* clip;
};
constexpr Mood kMoods[] = {{"ordering", "come"},    {"ordering", "order"}, {"impatient", "standby"},
                           {"angry", "unhappy"},    {"happy", "happy"},    {"eating", "eat"},
                           {"happy", "happy_leave"}};

}  // namespace

void CustomerSheet(Album& album) {
    LaunchWithSave(album, 102);
    using gameplay::NormalCustomerType;
    std::vector<NormalCustomerType> kinds;
    for (int n = 1; !engine::EnumName(NormalCustomerType(n)).empty(); ++n)
        kinds.push_back(NormalCustomerType(n));
    // Three customers a picture, one row each, in every mood.
    for (size_t first = 0; first < kinds.size(); first += kRows) {
        Board board(album.world());
        std::string names;
        for (size_t k = first; k < std::min(kinds.size(), first + kRows); ++k) {
            auto source =
                LoadTemplate(album, gameplay::kCustomerBundle, gameplay::CustomerTemplateName(kinds[k]));
            names += (names.empty() ? "" : ", ") + std::string(engine::EnumName(kinds[k]));
            for (int m = 0; m < kColumns; ++m) {
                int cell = int(k - first) * kColumns + m;
                // Drawn, not served: the customer's own behaviour waits for a seat that never comes.
                engine::Object& made = board.Place(*source, cell, 0.56f, {0, 30});
                for (auto* customer : made.GetAll<gameplay::CustomerBase>()) customer->SetEnabled(false);
                auto* body = made.GetInChildren<engine::Skeleton>();
                if (!body) throw Lost(fmt::format("{} has no body", engine::EnumName(kinds[k])));
                body->skin = kMoods[m].face;
                if (body->FindClip(kMoods[m].clip)) body->Play(kMoods[m].clip, true);
                board.Label(cell, fmt::format("{} {}", kMoods[m].face, kMoods[m].clip));
            }
        }
        board.Title(names);
        album.Wait(0.6);
        album.Shot(fmt::format("characters_customers_{}", first / kRows + 1));
    }
}

void VisitorSheets(Album& album) {
    LaunchWithSave(album, 102);
    for (int n = 1; n <= story::kVisitorCount; ++n) {
        auto type = gamecore::NpcType(n);
        std::string word(story::TextWord(type));
        auto source = LoadTemplate(album, "prefab/main/story_book/" + word, "story_book_npc_" + word);
        // What the model can show: its standby poses by index, then every gesture by its trigger.
        std::vector<std::string> shown;
        {
            Board probe(album.world());
            engine::Object& model = probe.Place(*source, 0, 1);
            auto* animator = model.GetInChildren<engine::Animator>();
            if (!animator) throw Lost(fmt::format("{} has no animator", word));
            int poses = 0;
            for (const auto& t : animator->transitions)
                if (t.integer == "standby_index") poses = std::max(poses, t.equals);
            for (int pose = 1; pose <= poses; ++pose) shown.push_back("#" + std::to_string(pose));
            for (const auto& t : animator->transitions)
                if (!t.trigger.empty() && !t.trigger.starts_with("standby") && t.trigger != "reset_state" &&
                    std::find(shown.begin(), shown.end(), t.trigger) == shown.end())
                    shown.push_back(t.trigger);
        }
        for (size_t page = 0; page * kCells < shown.size(); ++page) {
            Board board(album.world());
            board.Title(std::string(engine::EnumName(type)));
            for (size_t i = page * kCells; i < std::min(shown.size(), (page + 1) * kCells); ++i) {
                int cell = int(i % kCells);
                engine::Object& model = board.Place(*source, cell, 0.62f, {0, 44});
                auto* animator = model.GetInChildren<engine::Animator>();
                if (shown[i][0] == '#') {
                    animator->SetInteger("standby_index", std::stoi(shown[i].substr(1)));
                    animator->SetTrigger("reset_state");
                    board.Label(cell, "pose " + shown[i].substr(1));
                } else {
                    animator->SetTrigger(shown[i]);
                    board.Label(cell, shown[i]);
                }
            }
            album.Wait(0.55);
            album.Shot(page == 0 ? fmt::format("characters_visitor_{}", word)
                                 : fmt::format("characters_visitor_{}_{}", word, page + 1));
        }
    }
}

}  // namespace playtest
