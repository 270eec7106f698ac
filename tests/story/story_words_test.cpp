// One pass over the story as it is packed: every text key in every language,
// measured in the boxes that show it with the game's own text layout and
// fonts; every chapter and tap list as the book lists them; and every chapter
// read to its end in the story book.

#include "dialogue_fixture.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_book_pages.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/data/story_types.h"

#include "engine/scene/enum_names.h"
#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/utf8.h"
#include "support/assert_value.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using gamecore::NpcType;
using story::StoryText;

// Where a key is shown: a line in its speech box, a chapter title on its tab,
// a name on its plate.
enum class Place { Line, Title, Name };

// A text key with the place that decides which boxes its words have to fit.
struct Key {
    std::string key;
    Place shown;
};

// The languages of the seven texts, in their order.
constexpr std::string_view kLanguages[StoryText::kLanguages] = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                                "en",      "es",      "fr"};

// Collects the keys to check and makes the boxes to measure them in, on top of the dialogue
// fixture's world and canvas.
class StoryWords : public test::Dialogue {
protected:
    StoryWords() {
        // All festivals count as open, so that nothing tied to one is left out of the lists
        // checked below.
        npc.isFestivalOpen = [](std::string_view) { return true; };
    }
    // The font library is global and the fitting test leaves it at the last language it measured,
    // so English is put back for whatever runs next.
    ~StoryWords() override { engine::FontLibrary::Get().SetLanguage("en"); }

    // Every key the story shows: the lines of the tables, the chapter titles and the names.
    std::vector<Key> AllKeys() const {
        std::vector<Key> keys;
        std::set<std::string> seen;
        auto add = [&](std::string key, Place shown) {
            // A key met again is not added twice and keeps the place of its first appearance. The
            // set takes a copy of the key before the move, so the vector receives it intact.
            if (!key.empty() && seen.insert(key).second) keys.push_back({std::move(key), shown});
        };
        for (NpcType type : npc.GetNpcTypes()) {
            std::string word(story::TextWord(type));
            // Read from the tables themselves, so lines are found without reading any chapter.
            const story::VisitorTable& table = npc.tables()->Of(type);
            for (const story::TableChapter& chapter : table.dialogue)
                for (const auto* half : {&chapter.before, &chapter.after})
                    for (const story::TableLine& line : *half) add(line.key, Place::Line);
            // Titles have no key in the tables' rows that is used here: it is put together from
            // the visitor's word and the chapter's suffix.
            for (const story::ChapterRow& row : table.chapters)
                add(fmt::format("npc_{}_story_{}", word, story::ChapterSuffix(row.chapter)), Place::Title);
            add(fmt::format("npc_{}_name", word), Place::Name);
        }
        // The player is not among the visitors of the loop above, so this name is added by hand.
        add("npc_player_name", Place::Name);
        return keys;
    }

    // Makes a box from its template on the canvas and returns the label at the given path inside
    // it. The box stays in the world, so the reference remains usable for the rest of the test.
    engine::Text& TextOf(const char* bundle, const char* name, const char* path) {
        auto made = std::static_pointer_cast<const engine::Template>(
            library().LoadFrom(bundle, name, engine::Template::kKind));
        engine::Object& box = world.Instantiate(*made, canvas);
        box.SetActive(true);
        engine::Object* label = box.Find(path);
        // A missing node or a node without text stops the test with both names, where a null label
        // would only crash it.
        if (!label || !label->Get<engine::Text>())
            throw std::runtime_error(fmt::format("{} has no {}", name, path));
        return *label->Get<engine::Text>();
    }
};

// Whether the text, at the size it shrank to, lies inside its rectangle.
bool Fits(const engine::Text& text) {
    // Used below as a rectangle whose z is the width and w the height.
    glm::vec4 box = text.rect()->rect();
    engine::LayoutOptions options;
    options.fontSize = text.shownFontSize();
    // The share of the nominal size that is left after shrinking: a 40 point text shown at 30
    // gives 0.75, and a letter spacing of 4 then becomes 3.
    options.sizeScale = options.fontSize / text.fontSize;
    options.bold = text.fontStyle == engine::FontStyle::Bold;
    options.lineSpacing = text.lineSpacing;
    options.letterSpacing = text.letterSpacing * options.sizeScale;
    // Lines wrap at the box's width, so words too long for one line show up as extra height.
    options.wrapWidth = box.z;
    engine::TextLayout layout(text.markup(), options);
    // Allows for floating-point error: in a box 300 wide, 300.005 still fits and 300.02 does not.
    constexpr float kRounding = 0.01f;
    return layout.size().x <= box.z + kRounding && layout.size().y <= box.w + kRounding;
}

// The face that draws one character: empty when none of the fonts has it.
std::string FaceOf(std::string_view character) {
    // Default options will do, since only the choice of font matters here and not the size.
    engine::TextLayout layout(engine::ParseMarkup(character, false), engine::LayoutOptions{});
    if (layout.glyphs().empty()) return "";
    // Pango hands over a new description that the caller must free.
    PangoFontDescription* described = pango_font_describe(layout.glyphs().front().font);
    // The family name belongs to the description, so it is copied into a string before the
    // description is freed.
    std::string family = pango_font_description_get_family(described);
    pango_font_description_free(described);
    return family;
}

// The CJK fonts are matched by prefix because their family names end in a region, as in "Noto Sans
// CJK SC". The empty name FaceOf returns for a character without a glyph matches neither.
bool GameFace(std::string_view family) {
    return family == "Quicksand" || family.starts_with("Noto Sans CJK");
}

// Goes through the languages one at a time, in two passes: first each key's words are laid out in
// the boxes for its place, then each distinct character met on the way is checked for the font
// that draws it.
TEST_F(StoryWords, EveryKeyHasWordsInEveryLanguageThatFitTheirBoxInTheGamesFonts) {
    std::vector<Key> keys = AllKeys();
    // An exact count, so that keys lost or gained by the tables or by AllKeys are noticed; it has
    // to be updated when the story itself grows.
    EXPECT_EQ(keys.size(), 5185u);
    // Each key in every box that shows it: in a level and in the story book.
    std::map<Place, std::vector<engine::Text*>> boxes = {
        {Place::Line,
         {&TextOf("prefab/game/story_dialogue", "speech_box", "text"),
          &TextOf("prefab/main/story_book/panel", "book_line", "text")}},
        {Place::Title, {&TextOf("prefab/main/story_book/panel", "book_chapter", "title")}},
        {Place::Name,
         {&TextOf("prefab/game/story_dialogue", "speech_box", "plate/name"),
          &TextOf("prefab/main/story_book/panel", "book_line", "plate/name"),
          &TextOf("prefab/main/story_book/panel", "story_book_panel", "book/detail/plate/name")}}};
    Frame();

    for (size_t slot = 0; slot < StoryText::kLanguages; ++slot) {
        std::string_view language = kLanguages[slot];
        // The array above must follow the slot order, because the slot picks the words while the
        // name picks the fonts and labels the failures.
        ASSERT_EQ(StoryText::LanguageSlot(language), slot);
        // Set before anything is measured, since the choice of font, and with it the width of the
        // words, can depend on the language.
        engine::FontLibrary::Get().SetLanguage(language);
        // A set, so that a character used thousands of times is looked up once per language.
        std::set<char32_t> characters;
        for (const Key& key : keys) {
            std::string_view words = texts().Get(key.key, slot);
            // Missing words are reported and skipped here: an empty text would fit any box and
            // pass unnoticed.
            if (words.empty()) {
                ADD_FAILURE() << key.key << " has no " << language << " text";
                continue;
            }
            // Taken from the words as stored, before any markup in them is parsed.
            for (char32_t c : engine::utf8::Decode(words)) characters.insert(c);
            // The lookup makes an empty list for a place that is not in the map, and its keys
            // would then pass unmeasured. A new Place therefore needs an entry above.
            for (engine::Text* box : boxes[key.shown]) {
                // The same few boxes are reused for all keys, so Fits must run before the next
                // text replaces this one.
                box->SetText(std::string(words));
                EXPECT_TRUE(Fits(*box))
                    << key.key << " (" << language << ") does not fit " << box->object().parent()->name()
                    << "/" << box->object().name() << ": \"" << words << "\"";
            }
        }
        for (char32_t c : characters) {
            // A space, a line break and the wide ideographic space have no visible shape, so the
            // font behind them does not matter.
            if (c == U' ' || c == U'\n' || c == U'\u3000') continue;
            std::string face = FaceOf(engine::utf8::Encode(std::u32string(1, c)));
            EXPECT_TRUE(GameFace(face))
                << fmt::format("U+{:04X} in {} is drawn by \"{}\"", uint32_t(c), language, face);
        }
    }
}

// The book's chapters, their levels, pictures and entry poses, and the taps on each visitor.
TEST_F(StoryWords, TheChaptersAndTapsAreThoseTheBookLists) {
    // A row holds a chapter's index and the level that unlocks it, then "st" with the entry pose
    // if that is not 1, then "cg" if the chapter has a picture. IT's "1 2-30 st3" is chapter 1,
    // unlocked at 2-30 and entered in pose 3.
    const std::pair<std::string_view, std::string_view> chapters[] = {
        {"Dog",
         "1 1-1, 2 1-4, 3 1-19, 4 1-22, 5 2-2, 6 2-14, 7 2-27, 8 3-30 cg, 101 S1-1, 102 S1-8, 103 S1-24, 201 "
         "N1-1, 202 N1-7, 203 N1-26"},
        {"Girl",
         "1 1-7, 2 1-16, 3 2-1, 4 2-4, 5 2-17, 6 2-24 cg, 7 3-22, 101 S1-3, 102 S1-12, 103 S1-40, 201 N1-3, "
         "202 N1-16, 203 N1-36"},
        {"Boss", "1 1-2, 2 1-10, 3 1-13, 4 2-11, 5 3-33, 6 4-2 cg, 7 4-27, 101 S2-9, 102 S2-18, 103 S2-39"},
        {"IT",
         "1 2-30 st3, 2 2-32, 3 3-4, 4 3-15, 5 3-18, 6 4-1, 7 4-13, 8 4-33 cg, 101 S3-6 st3, 102 S3-25, 103 "
         "S3-45, 201 N2-3, 202 N2-7, 203 N2-26 st2"},
        {"Woman",
         "1 1-24, 2 2-21, 3 3-2, 4 3-7, 5 3-11, 6 4-6, 7 4-16 cg, 8 4-30, 101 S1-5, 102 S1-16, 103 S1-32"},
        {"Boy",
         "1 2-7 st3, 2 3-1, 3 3-26 cg, 4 3-36, 5 4-10, 6 4-20, 7 4-24, 8 4-36, 101 S2-1, 102 S2-25, 103 "
         "S2-45, 201 N2-1, 202 N2-16, 203 N2-36"},
        {"Cat", "1 5-1, 2 5-8, 3 5-12, 4 5-21, 5 5-28, 6 5-36 cg, 7 6-11, 101 S2-4, 102 S2-13, 103 S2-33"},
        {"Little_Boy",
         "1 5-5, 2 5-16, 3 5-25, 4 5-32, 5 5-40, 6 6-3 cg, 7 6-28 st2, 8 6-40, 101 S3-1, 102 S3-16 st2, 103 "
         "S3-33"},
        {"Rapper",
         "1 6-1 st4, 2 6-7, 3 6-15 st4, 4 6-21 st4, 5 6-32, 6 6-36 st3, 7 7-15 st3 cg, 8 7-45 st4, 101 S4-1 "
         "st4, 102 S4-8 st4, 103 S4-45 st4"},
        {"Grandpa",
         "1 7-3 st2, 2 7-11, 3 7-26, 4 7-39, 5 8-1 cg, 6 8-6, 7 8-24, 8 8-39, 101 S3-12, 102 S3-20, 103 "
         "S3-40, 104 S5-1, 105 S5-5 st2, 106 S5-19, 107 S5-35"},
        {"Cartoonist", "1 7-1 st3, 2 7-8, 3 7-20, 4 7-33, 5 8-3, 6 8-17, 7 8-32, 8 8-45 st2 cg"},
        {"Aunty",
         "1 9-4 cg, 2 9-17 st2, 3 9-34 st2, 4 9-39 cg, 5 10-6 st2, 6 10-15 cg, 7 10-31 st2 cg, 8 10-45 st3, "
         "101 S4-3 st3, 102 S4-11 st3, 103 S4-27 st3"},
        {"College",
         "1 9-1 st3, 2 9-10 st3, 3 9-27, 4 9-45 st2, 5 10-1, 6 10-10, 7 10-21 cg, 8 10-38, 101 S4-5 st3, 102 "
         "S4-19, 103 S4-35 st2"},
        {"LittleC",
         "1 11-1, 2 11-09, 3 11-26, 4 11-45, 5 12-3 st2, 6 12-9, 7 12-23, 8 12-45 cg, 101 S5-3 st2, 102 "
         "S5-11, 103 S5-27, 104 S5-45"},
        {"RockGirl", "1 11-4, 2 11-18, 3 11-32 cg, 4 11-39, 5 12-1 st2, 6 12-5, 7 12-15 st2, 8 12-33"},
        {"Twins",
         "1 13-3 st2, 2 13-9, 3 13-26 st2, 4 13-45, 5 14-3 st2, 6 14-11, 7 14-15 st2, 8 14-33 st2 cg"},
        {"Fisher", "1 13-1, 2 13-6, 3 13-18, 4 13-32 st2, 5 14-1, 6 14-7 st2 cg, 7 14-23, 8 14-45"},
        {"Astronaut",
         "1 15-3 st3, 2 15-6, 3 15-18, 4 15-33, 5 16-1 st2, 6 16-6 st2, 7 16-12 st2, 8 16-32 cg"},
        {"Driver", "1 15-1, 2 15-9, 3 15-25, 4 15-45, 5 16-3, 6 16-9, 7 16-17 cg, 8 16-45"},
        {"Naturalist", "1 17-1, 2 17-5, 3 17-15, 4 17-33 cg, 5 18-1, 6 18-6, 7 18-12 cg, 8 18-32"},
        {"Reporter", "1 17-3, 2 17-8, 3 17-23, 4 17-45, 5 18-3, 6 18-9 st2, 7 18-17 cg, 8 18-45"},
    };
    // Entries stand in the order the manager returns them, separated by spaces. One with a bar,
    // such as "dian_tou|npc_dog_en", is a single string and is compared whole.
    const std::pair<std::string_view, std::string_view> taps[] = {
        {"Dog",
         "dian_tou|npc_dog_en yao_tou zhuang_sha mai_meng|npc_dog_gu pao_mei_yan speak1_normal speak2_happy "
         "speak3_sad|npc_dog_sad xing_fen standby1_normal standby2_sad standby3_cooking"},
        {"Girl",
         "kai_xin|npc_girl_haha kai_xin_2 dian_tou yao_tou1_normal yao_tou2_sad speak1_normal speak2_sad "
         "speak3_happy gui_lian yi_wen standby1_normal standby2_sad"},
        {"Boss",
         "da_xiao|npc_boss_haha fou_ding sheng_qi si_kao speak1_normal speak2_hui_yi speak3_sheng_qi "
         "standby1_normal standby2_sheng_qi standby3_sheng_qi_2"},
        {"IT",
         "huang_zhang dian_tou yao_tou|npc_it_en xiao tui_yan_jing speak1_normal speak2_qiao_cui "
         "standby1_normal standby3_qiao_cui_long standby4_qiao_cui standby2_sad"},
        {"Woman",
         "shuai_tou_fa ao_man speak_ju_jue speak_sad speak_normal xian_qi_1_big xian_qi_2_normal jing_ya "
         "xiao|npc_woman_haha"},
        {"Boy",
         "tiao_pi|npc_boy_yeah dian_tou gei_zhao_pian da_xiao|npc_boy_haha speak1_normal speak2_sad mi_huo "
         "yao_tou zhuang_sha standby1_normal standby2_sad standby3_mao_zi zhai_mao_zi"},
        {"Cat",
         "bi_shi_1|cat bi_shi_2 chao_feng chi_jing de_yi_1 de_yi_2 dian_tou hui_yi mai_meng_1|cat_mai_meng "
         "speak_1 speak_2 speak_3 yao_tou yao_tou_2 standby1_normal standby2_maimeng"},
        {"Little_Boy",
         "da_zhao_hu bi_hua bi_hua_2 wen_qi_wei bu_hao_yi_si chi_jing chi_jing_2 fei huai_xiao nan_guo "
         "speak_1 speak_2 speak_3 speak_4 yao_tou zan_tong standby1_normal standby2_sad"},
        {"Rapper",
         "dian_tou gei_dong_xi huai_xiao1 huai_xiao2 ji_dong nan_guo1 nan_guo2 speak1 speak2 yao_tou1 "
         "yao_tou2 standby1_normal standby2_sad standby3 standby4"},
        {"Grandpa",
         "zhuang_bing speak_happy1 speak_happy3 speak_happy2 zhuang_sha speak_sad1 speak_sad2 chi_jing "
         "yao_tou1 yao_tou2 standby1_normal standby2_sad"},
        {"Cartoonist",
         "bu_hao_yi_si da_xiao huai_xiao speak1 speak2 speak3 speak_sad speak_chuanqi dian_tou yao_tou1 "
         "yao_tou2 standby1_normal standby2_sad standby3_chuan_qi"},
        {"Aunty",
         "chi_jing dian_tou_happy dian_tou_sad yao_tou_sad gei_xin speak1_na_xin speak2_na_xin speak3_sad "
         "speak4_sad speak5_sad speak5_happy speak6_happy speak7_happy standby1_na_xin standby2_sad "
         "standby3_happy"},
        {"College",
         "da_xiao de_yi dian_tou_happy dian_tou_sad jing_xia jing_ya speak_hai_xiu speak_happy1 speak_happy2 "
         "speak_sad1 speak_sad2 yao_tou_happy yao_tou_sad standby1_normal standby2_sad "
         "standby3_pre_jing_xia"},
        {"LittleC",
         "chuan_qi doge happy_1 happy_2 jing_ya_1 jing_ya_2 speak_dian_tou speak_normal_1 speak_normal_2 "
         "speak_sad speak_yao_tou tao_hao tu_cao zha_yan standby1_normal standby2_sad"},
        {"RockGirl",
         "happy huai_xiao angry chi_jing dian_tou speak_give speak_happy_1 speak_happy_2 speak_happy_3 "
         "speak_normal_1 speak_normal_2 speak_sad_1 speak_sad_2 speak_sad_3 standby1_normal standby2_sad"},
        {"Twins",
         "hello xiao speak_happy1 speak_happy2 speak_happy3 speak_happy4 speak_sad1 speak_sad2 speak_sad3 "
         "speak_sad4 speak_sad5 speak_angry1 speak_angry2 chi_jing_happy chi_jing_sad standby1_normal "
         "standby2_sad"},
        {"Fisher",
         "dian_tou_happy yao_tou_happy yao_tou_sad chi_jing da_xiao hui_yi_sad speak_normal speak_happy1 "
         "speak_happy2 speak_sad1 speak_sad2 standby1_normal standby2_sad"},
        {"Astronaut",
         "xiao speak_happy_1 speak_happy_2 speak_happy_3 speak_sad_1 speak_sad_2 speak_sad_3 speak_tou_kui_1 "
         "speak_tou_kui_2 tou_kui_close tou_kui_open standby1_normal standby2_sad standby3_tou_kui"},
        {"Driver",
         "chi_jing gei speak_1 speak_2 speak_3 speak_4_sad speak_5_smile speak_6 speak_7_yan_su yao_tou "
         "standby1_normal standby2_smile"},
        {"Naturalist",
         "dian_tou gei hui_yi jing_ya shuo_huang speak_nomal_1 speak_nomal_2 speak_nomal_3 speak_unhappy_1 "
         "speak_unhappy_2 xiao_1 xiao_2 yaotou_happy yaotou_unhappy standby1_normal standby2_sad"},
        {"Reporter",
         "speak_1 speak_2 speak_3 speak_dian_tou speak_happy speak_unhappy_1 speak_unhappy_2 speak_unhappy_3 "
         "speak_yansu yao_tou_unhappy standby1_normal standby2_sad standby3_serious"},
    };
    // The loop follows this table and not the manager's visitors, so without this check a visitor
    // missing from the table would go untested.
    ASSERT_EQ(std::size(chapters), npc.GetNpcTypes().size());
    for (const auto& [name, rows] : chapters) {
        // The names are spelled as in the enum, "Little_Boy" but "LittleC"; one that does not
        // parse ends the test here.
        auto type = engine::ParseEnum<NpcType>(name);
        ASSERT_HAS_VALUE(type);
        std::vector<std::string> written;
        for (const story::ChapterItemData& row : npc.GetChapterList(*type)) {
            // The title is not part of the compared row, so it is only checked for having words.
            EXPECT_FALSE(row.title.empty()) << name << " " << row.index;
            // Rapper's seventh chapter starts as "7 7-15", gains " st3" for its entry pose and "
            // cg" for its picture, and ends as "7 7-15 st3 cg".
            std::string marks = fmt::format("{} {}", row.index, row.unlockLevelStr);
            if (row.npcEntryStandbyIndex != 1) marks += fmt::format(" st{}", row.npcEntryStandbyIndex);
            if (row.isHaveCg) marks += " cg";
            written.push_back(marks);
        }
        std::string listed;
        // Joined with the same comma and space as the table, so one comparison covers the content,
        // number and order of the chapters.
        for (const std::string& row : written) listed += (listed.empty() ? "" : ", ") + row;
        EXPECT_EQ(listed, rows) << name;
    }
    for (const auto& [name, list] : taps) {
        auto type = engine::ParseEnum<NpcType>(name);
        ASSERT_HAS_VALUE(type);
        std::string written;
        // The separator goes before each entry but the first, so there is no trailing space to
        // upset the comparison.
        for (const std::string& tap : npc.GetAnimConfigList(*type))
            written += (written.empty() ? "" : " ") + tap;
        // Compared as one string, so an entry that is added, lost or moved fails and the message
        // shows both full lists.
        EXPECT_EQ(written, list) << name;
    }
}

}  // namespace
