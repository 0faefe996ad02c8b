/*
 * Pins down the small helpers that produce the game's texts and chances, mostly as tables of input
 * and expected output. The plain tests call them directly, while those of the item picker and the
 * message log run on the game fixture, since they go through its player and recorded screens. Two
 * pieces of state are shared beyond a single test: the random generator, which is seeded before
 * each draw that matters, and the glossary cache, which one test swaps and puts back.
 */
#include <numeric>

#include "core/character.hpp"
#include "core/color_tool.hpp"
#include "core/element_tool.hpp"
#include "core/ids/wudao.hpp"
#include "core/item.hpp"
#include "core/item_picker.hpp"
#include "core/messages.hpp"
#include "core/money.hpp"
#include "core/num_tool.hpp"
#include "core/random_tool.hpp"
#include "core/rich_text.hpp"
#include "core/textasset_datas.hpp"
#include "core/wudao_class.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"

namespace qingya {
namespace {

using testing::HasSubstr;

TEST(money, reads_in_its_largest_coins) {
    // A silver coin is worth 1000 copper and a gold coin 10000, so 12345 reads as 1, 2 and 345.
    // Amounts are settled across the coins first: one silver owed and 500 copper held make -500.
    // Fractions are cut, 500.5 to 500, and half of 2 to the 33rd, 4294967296, shows that the sum
    // may pass 32 bits.
    const std::pair<money, const char*> cases[] = {
        {{0, 0, 12345}, "1两黄金2两白银345文钱"},
        {money(1, 0, 0) - money(0, 5, 0), "5两白银"},
        {{0, -1, 500}, "-500文钱"},
        {{}, "0文钱"},
        {money(0, 0, 1001) * 0.5f, "500文钱"},
        {money(0, 0, 1LL << 33) / 2.0f, "429496两黄金7两白银296文钱"},
    };
    for (const auto& [amount, written] : cases) EXPECT_EQ(amount.get_string(), written);
}

TEST(num_tool, writes_chinese_numerals) {
    // Zero, negative numbers and 100000 give an empty text. A skipped place is filled with 零, as
    // in 101 and 1050, and 110 has no 一 before its 十.
    const std::pair<int, const char*> cases[] = {{0, ""},           {10, "十"},      {35, "三十五"},
                                                 {101, "一百零一"}, {110, "一百十"}, {1050, "一千零五十"},
                                                 {20000, "二万"},   {100000, ""},    {-3, ""}};
    for (const auto& [number, written] : cases) EXPECT_EQ(num_tool::NumberToChineseByRecursion(number), written);
}

TEST(color_tool, the_highest_rank_colours_each_character) {
    // The colours go over the name one character at a time, and the suffix stays within the tag of
    // the last one.
    EXPECT_EQ(color_tool::process_item_rank_string("灵草", item_rank::color, "·无相"),
              "<color=#759690>灵</color><color=#e8e8e8>草·无相</color>");
}

TEST(element_tool, restraint_runs_one_way) {
    // Three of the pairs are listed both ways round, so a check that ignores the order would fail.
    const std::tuple<element, element, bool> cases[] = {
        {element::gold, element::wood, true},      {element::wood, element::gold, false},
        {element::fire, element::plague, true},    {element::plague, element::fire, false},
        {element::poison, element::ground, true},  {element::ground, element::water, true},
        {element::strength, element::wood, false}, {element::none, element::ground, false},
        {element::water, element::fire, true},     {element::fire, element::water, false},
    };
    for (const auto& [e1, e2, restrains] : cases) {
        EXPECT_EQ(element_tool::element_kezhi(e1, e2), restrains)
            << static_cast<int>(e1) << " " << static_cast<int>(e2);
    }
}

TEST(random_tool, luck_raises_a_good_chance_and_lowers_a_bad_one) {
    const auto lucky = make_ref<character>();
    // Luck of 10 moves a chance of 0.5 by 0.1, up to 0.6 for a good event and down to 0.4 for a
    // bad one.
    lucky->lucky = 10;
    // Finds seeds whose first draw falls between the chance and the chance moved by luck.
    const auto seed_drawing = [](float low, float high) {
        // Trying seeds in order gives the same one on each run. The loop ends on a hit alone, so
        // the range must not be empty.
        for (std::uint64_t seed = 1;; ++seed) {
            rng::seed(seed);
            const float drawn = rng::value();
            if (drawn >= low && drawn < high) return seed;
        }
    };
    // A draw between 0.5 and 0.6 succeeds if luck has raised the chance and fails otherwise. One
    // between 0.4 and 0.5 fails just when luck has lowered it.
    const std::uint64_t above_half = seed_drawing(0.5f, 0.6f), below_half = seed_drawing(0.4f, 0.5f);
    const std::tuple<std::uint64_t, bool, bool> cases[] = {
        {above_half, true, true},
        {above_half, false, false},
        {below_half, true, true},
        {below_half, false, false},
    };
    for (const auto& [seed, fuyun_add_pro, succeeds] : cases) {
        // Seeding again repeats the first draw the search saw, which is the one random_value then
        // compares.
        rng::seed(seed);
        EXPECT_EQ(random_tool::random_value(lucky, 0.5f, fuyun_add_pro), succeeds) << seed << " " << fuyun_add_pro;
    }
}

TEST(rich_text, paragraphs_replacements_and_news_lists) {
    EXPECT_EQ(ui_tool::replace_text_first("一行\n二行"), "　　一行\n　　二行");
    // The replacement contains the pattern, so a search that went over the inserted text again
    // would never finish.
    EXPECT_EQ(text::replace_all("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ui_tool::event_line(), std::string(101, '-'));

    // The oldest entries stand in front and go first: of 45 the first 5 are dropped, while exactly
    // 40 are left alone.
    for (const auto& [count, kept_from] : {std::pair(45, 5), std::pair(40, 0)}) {
        std::vector<int> news(count);
        std::iota(news.begin(), news.end(), 0);
        ui_tool::limit_near_list_count(news, ui_tool::news_kept);
        ASSERT_EQ(news.size(), 40);
        EXPECT_EQ(news.front(), kept_from);
    }
}

TEST(rich_text, element_words_take_the_colours_of_their_elements) {
    EXPECT_EQ(ui_tool::check_high_light_text("金炁、瘟炁、体魄与自身"),
              "<color=#cbbb4b>金炁</color>、<color=#0F731E>瘟炁</color>、<color=#909090>体魄</color>与自身");
}

TEST(rich_text, toasts_wrap_at_24_characters_not_counting_tags) {
    const auto stems = text::characters("甲乙丙丁戊己庚辛壬癸");
    // Writes a run of the ten stems beginning at any position, so that a break in the wrong place
    // shows in the characters around it.
    const auto part = [&](int from, int count) {
        std::string written;
        for (int i = from; i < from + count; ++i) written += stems[i % 10];
        return written;
    };
    // The count runs on across the closing tag: 6 characters before it and 18 after it fill the
    // second line of 24.
    EXPECT_EQ(ui_tool::InsertNewLines("<color=#ff0000>" + part(0, 30) + "</color>" + part(30, 30)),
              "<color=#ff0000>" + part(0, 24) + "\n" + part(24, 6) + "</color>" + part(30, 18) + "\n" + part(48, 12));

    std::string line;
    for (int i = 0; i < 24; ++i) line += "字";
    // A full line is broken when another character follows, and the break then lands behind the
    // closing tag.
    EXPECT_EQ(ui_tool::InsertNewLines("<b>" + line + "</b>尾"), "<b>" + line + "</b>\n尾");
    // A line break already in the text starts the count anew, so two full lines need no further
    // one.
    EXPECT_EQ(ui_tool::InsertNewLines(line + "\n" + line), line + "\n" + line);
}

TEST(rich_text, key_words_become_links_with_one_explanation) {
    const key_string_class& word = key_string_class::get_list().at(0);
    string_key_system label;
    label.set_string(word.name + "," + word.name + ",火炁", true, false);
    // Two links cut the text into three parts, so both occurrences are linked, while the
    // explanations are kept by id and hold the word once.
    EXPECT_EQ(text::split(label.get_string(), text::format("<link=\"{0}\">", word.id)).size(), 3);
    EXPECT_THAT(label.get_string(), HasSubstr("<color=#d85252>"));
    EXPECT_TRUE(label.key_info.contains(word.id));

    // Setting a new text has to drop the explanations of the one before.
    label.set_string("……", true, true);
    EXPECT_EQ(label.get_string(), "<nobr>……</nobr>");
    EXPECT_TRUE(label.key_info.empty());
}

TEST(rich_text, a_glossary_entry_without_a_name_links_nothing) {
    // This is the cache entry the glossary is read from, so the test's own list has to be of the
    // same type. It is swapped for one call and put back before the results are checked.
    std::any& glossary = textasset_datas::detail::cache_entry("key_string", typeid(std::vector<key_string_class>));
    const std::any kept = std::exchange(
        glossary, std::vector<key_string_class>{{.id = 1, .info = "空"},
                                                {.id = 2, .name = "剑意", .info = "积累", .color = "aabbcc"}});
    key_word_map found;
    const std::string linked = ui_tool::check_key_string_text("剑意", found, false);
    glossary = kept;
    EXPECT_EQ(linked, "<color=#aabbcc><link=\"2\">「剑意」</link></color>");
    EXPECT_THAT(found, testing::ElementsAre(std::pair(2, "积累")));
}

using item_picker_test = game_test;

TEST_F(item_picker_test, a_stack_is_offered_until_it_is_used_up) {
    const ref<item> herbs = item::get_item_by_id(item_type::lingbao, 0);
    herbs->num = 2;
    bool done = false;
    // Asks for five picks from a stack of two.
    item_picker::more_item_select(
        "选药", 5, {herbs}, [&] { done = true; }, true, true, false);
    screens.pick_item(herbs);
    // Picking nothing counts as a pick as well, so the title moves on to the third.
    screens.pick_item(nullptr);
    EXPECT_EQ(screens.item_picker->title, "选药[第3次]");
    EXPECT_FALSE(done);
    // This uses up the stack, so the picker finishes after three of five picks, and the empty one
    // keeps its place in the result.
    screens.pick_item(herbs);
    EXPECT_TRUE(done);
    EXPECT_THAT(game().temp_item_list, testing::ElementsAre(herbs, nullptr, herbs));
}

using message_log_test = game_test;

TEST_F(message_log_test, each_line_opens_with_its_domain) {
    // The number -1 belongs to no domain and reads as an error, like 9.
    const std::pair<int, const char*> names[] = {{0, "人物"}, {5, "宗门"}, {8, "家园"}, {9, "错误"}, {-1, "错误"}};
    for (const auto& [type, name] : names) EXPECT_EQ(game_tips::get_type_string(type), name);
    game_tips::update_text("入门", tips_type::team);
    EXPECT_THAT(screens.log, testing::ElementsAre("【宗门】入门"));
}

TEST_F(message_log_test, an_insight_is_told_only_of_the_player) {
    const auto name_of = [&](int id) { return wudao_class::get_by_id(id).get_name(1); };
    player->fire = 100000;
    // Strength is made the highest by far, yet the message names fire, so the body's strength must
    // not pass for the leading qi.
    player->strength = 900000;
    for (const int id : {wudao_id::stored_cultivation, wudao_id::sword_nourishes_qi, wudao_id::sword_study})
        player->wudao[id] = 1;
    game_tips::wudao_tip(player, wudao_id::stored_cultivation, {2.5f});
    game_tips::wudao_tip(player, wudao_id::sword_nourishes_qi, {3});
    // Without numbers the message falls back on the description of the insight at its level.
    game_tips::wudao_tip(player, wudao_id::sword_study);
    const auto other = make_ref<character>();
    other->id = 10000;
    other->wudao[wudao_id::sword_study] = 1;
    // The other character has the insight too, but the log below holds just the player's three
    // lines.
    game_tips::wudao_tip(other, wudao_id::sword_study);

    const std::string opening = "【人物】" + player->name + "触发";
    EXPECT_THAT(screens.log, testing::ElementsAre(opening + name_of(wudao_id::stored_cultivation) + "效果:修为+2.5",
                                                  opening + name_of(wudao_id::sword_nourishes_qi) + "效果:火炁+3",
                                                  opening + name_of(wudao_id::sword_study) + "效果:" +
                                                      wudao_class::get_by_id(wudao_id::sword_study).get_info(1)));
}

}  // namespace
}  // namespace qingya
