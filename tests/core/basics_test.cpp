#include "core/color_tool.hpp"
#include "core/item.hpp"
#include "core/item_picker.hpp"
#include "core/money.hpp"
#include "core/num_tool.hpp"
#include "core/rich_text.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"

namespace qingya {
namespace {

using testing::HasSubstr;

TEST(money, reads_in_its_largest_coins) {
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
    const std::pair<int, const char*> cases[] = {{0, ""},           {10, "十"},      {35, "三十五"},
                                                 {101, "一百零一"}, {110, "一百十"}, {1050, "一千零五十"},
                                                 {20000, "二万"},   {100000, ""},    {-3, ""}};
    for (const auto& [number, written] : cases) EXPECT_EQ(num_tool::NumberToChineseByRecursion(number), written);
}

TEST(color_tool, the_highest_rank_colours_each_character) {
    EXPECT_EQ(color_tool::process_item_rank_string("灵草", item_rank::color, "·无相"),
              "<color=#759690>灵</color><color=#e8e8e8>草·无相</color>");
}

TEST(rich_text, toasts_wrap_at_24_characters_not_counting_tags) {
    std::string line;
    for (int i = 0; i < 24; ++i) line += "字";
    EXPECT_EQ(ui_tool::InsertNewLines("<b>" + line + "</b>尾"), "<b>" + line + "</b>\n尾");
    EXPECT_EQ(ui_tool::InsertNewLines(line + "\n" + line), line + "\n" + line);
}

TEST(rich_text, key_words_become_links_with_one_explanation) {
    const key_string_class& word = key_string_class::get_list().at(0);
    string_key_system label;
    label.set_string(word.name + "," + word.name + ",火炁", true, false);
    EXPECT_EQ(text::split(label.get_string(), text::format("<link=\"{0}\">", word.id)).size(), 3);
    EXPECT_THAT(label.get_string(), HasSubstr("<color=#d85252>"));
    EXPECT_TRUE(label.key_info.contains(word.id));

    label.set_string("……", true, true);
    EXPECT_EQ(label.get_string(), "<nobr>……</nobr>");
    EXPECT_TRUE(label.key_info.empty());
}

using item_picker_test = game_test;

TEST_F(item_picker_test, a_stack_is_offered_until_it_is_used_up) {
    const ref<item> herbs = item::get_item_by_id(item_type::lingbao, 0);
    herbs->num = 2;
    bool done = false;
    item_picker::more_item_select(
        "选药", 5, {herbs}, [&] { done = true; }, true, true, false);
    screens.pick_item(herbs);
    screens.pick_item(nullptr);
    EXPECT_EQ(screens.item_picker->title, "选药[第3次]");
    EXPECT_FALSE(done);
    screens.pick_item(herbs);
    EXPECT_TRUE(done);
    EXPECT_THAT(game().temp_item_list, testing::ElementsAre(herbs, nullptr, herbs));
}

}  // namespace
}  // namespace qingya
