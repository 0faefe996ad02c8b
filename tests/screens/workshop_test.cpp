/*
 * Tests the crafts of the action menu: alchemy, crafting, cooking and talismans. Each test hands
 * out the ingredients and the known recipes directly, then works the panel by presses. The bag is
 * counted afterwards, so ingredients used are checked as well as the product. Refusals for missing
 * materials are tried on the way, and the panel must remain usable after them.
 */
#include "activities/game_session.hpp"
#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "screens/screen_test.hpp"

namespace qingya {
namespace {

using ::testing::IsEmpty;

class workshop_test : public game_screen_test {
protected:
    void SetUp() override {
        game_screen_test::SetUp();
        // Keeps the size of the bag from limiting what the tests hand out.
        player->this_bag->space = 100;
    }

    void give(item_type type, int id, int num, item_rank rank = item_rank::none) {
        player->this_bag->add_item(type, id, num, rank);
    }

    // Asks `game().player` and not the fixture's `player`, because loading a save in the middle of
    // a test brings in another character object.
    static int held(item_type type, int id) { return game().player->this_bag->get_item_num(type, id); }

    // Gives the skill, the furnace, two recipes and two of each herb. One brew takes one of each,
    // so this lasts for two.
    void take_up_alchemy(int furnace) {
        player->add_life_skill(life_skill_id::alchemy, 5);
        player->lucky = 100;
        game().danshu = {danyao_id::gold_pill, danyao_id::wood_pill};
        give(item_type::wupin, furnace, 1);
        give(item_type::lingbao, lingbao_id::goldthread_orchid, 2);
        give(item_type::lingbao, lingbao_id::ironleaf, 2);
    }
};

TEST_F(workshop_test, a_pill_is_brewed_and_its_saved_recipe_serves_after_a_load) {
    take_up_alchemy(wupin_id::basic_furnace);
    play(R"(press 行动
            press 炼丹
            press 选择丹炉
            press 粗陶丹炉
            press 药槽1
            press 材料1
            press 木
            press 金线兰
            press 材料4
            press 金
            press 铁叶草
            expect 预计结果:十拿九稳
            press 确认填充
            expect 已填充
            press 开始炼丹
            expect 你是否要消耗30行动力炼丹？
            press 确定
            press 炼丹记录
            press 保存丹方)");
    EXPECT_EQ(held(item_type::danyao, danyao_id::gold_pill), 1);
    EXPECT_FALSE(user.can_press("使用丹方"));
    EXPECT_THAT(user.cut_off_texts(), IsEmpty());

    // The recipe was saved before this, so finding it again after the load shows that the save
    // carries it.
    game_session::save_game(false);
    game_session::load_game(game().save_id);
    user.settle();
    // This time the slot is filled from the saved recipe and not herb by herb. Deleting that
    // recipe then leaves the list empty.
    play(R"(press 行动
            press 炼丹
            press 选择丹炉
            press 粗陶丹炉
            press 药槽1
            press 常用丹方
            expect 金元丹
            press 使用丹方
            press 开始炼丹
            press 确定
            expect-not 已填充
            press 常用丹方
            press 删除丹方
            expect 空空如也
            press 关闭
            press 关闭
            press 炼丹
            expect 耐久 90)");
    // One pill from before the load and one from after it; the two 铁叶草 are used up at one per
    // brew.
    EXPECT_EQ(held(item_type::danyao, danyao_id::gold_pill), 2);
    EXPECT_EQ(held(item_type::lingbao, lingbao_id::ironleaf), 0);
}

TEST_F(workshop_test, the_slot_editor_can_go_on_after_a_card_that_failed) {
    take_up_alchemy(wupin_id::guild_furnace);
    // The second recipe in 丹书 lacks materials and is refused. The editor must then still take 铁叶草
    // by hand, though a single material is too few and the slot does not count as filled.
    play(R"(press 行动
            press 炼丹
            press 选择丹炉
            press 两仪丹炉
            press 药槽2
            press 丹书
            press 使用丹方 #2
            expect 材料不足
            press 关闭
            press 材料5
            press 金
            press 铁叶草
            press 关闭
            expect 炼丹材料至少要有两个才能炼丹
            expect-not 已填充)");
    EXPECT_TRUE(user.can_press("开始炼丹"));
}

TEST_F(workshop_test, items_are_crafted_from_fixed_ingredients_and_from_picked_stacks) {
    game().can_zhizuo = true;
    game().creat_item_book = {{bullet_id::wooden_arrow, item_type::bullet, 1, item_rank::white},
                              {zhuangbei_id::tree_sprite_ring, item_type::zhuangbei, 1, item_rank::white}};
    // One round takes 5 of the 7 wood and yields 10 arrows. The 2 left make 7/5 disappear.
    give(item_type::wupin, wupin_id::wood, 7);
    give(item_type::lingbao, lingbao_id::ancient_wood_heart, 1, item_rank::purple);
    give(item_type::lingbao, lingbao_id::hard_wood, 2, item_rank::pink);
    // The arrow's ingredient is fixed, while the ring wants a stack chosen for each of its two,
    // and it is refused while 坚木 is not chosen.
    play(R"(press 行动
            press 制作
            press 木箭
            expect 7/5
            press 开始制作
            expect-not 7/5
            press 树妖灵戒
            press 选择古木心
            press 古木心
            press 开始制作
            expect 还有材料没有选定
            press 选择坚木
            press 坚木
            press 开始制作
            press 关闭)");
    EXPECT_EQ(held(item_type::bullet, bullet_id::wooden_arrow), 10);
    EXPECT_EQ(held(item_type::wupin, wupin_id::wood), 2);
    // Looked up as pink, the rank given to 坚木 above, while 古木心 was purple.
    EXPECT_EQ(
        player->this_bag->get_item(item_type::zhuangbei, zhuangbei_id::tree_sprite_ring, item_rank::pink)->use_value(),
        4);
    EXPECT_TRUE(user.can_press("修炼"));
}

TEST_F(workshop_test, a_learned_dish_is_cooked_while_its_ingredients_last) {
    // Without a learned dish the menu does not offer 烹饪 at all.
    play("press 行动\nexpect-not 烹饪\npress 关闭");
    game().food_book = {food_id::healing_dish};
    // One dish takes 2 rice and 1 osmanthus. The second try fails for want of osmanthus, shown as
    // 0/1, and the 2 rice left stay untouched.
    give(item_type::food_mate, food_mate_id::glutinous_rice, 4);
    give(item_type::food_mate, food_mate_id::osmanthus, 1);
    const int points = game().now_ac_point;
    play(R"(press 行动
            press 烹饪
            press 开始烹饪
            expect 你还没选择要做的菜肴
            press 桂花糖粥
            press 开始烹饪
            expect 0/1
            press 开始烹饪
            expect 材料不足)");
    EXPECT_EQ(held(item_type::food, food_id::healing_dish), 1);
    EXPECT_EQ(held(item_type::food_mate, food_mate_id::glutinous_rice), 2);
    // Cooking costs no action points, neither when it succeeds nor when it is refused.
    EXPECT_EQ(game().now_ac_point, points);
}

TEST_F(workshop_test, a_talisman_is_made_once_every_position_is_filled) {
    give(item_type::wupin, wupin_id::talisman_paper, 1);
    give(item_type::wupin, wupin_id::talisman_sand, 1);
    // Exactly the two water items that 细流符 asks for, one for each position.
    give(item_type::lingbao, lingbao_id::spring_pearl, 2);
    player->change_power_rank(pr_type::yaocang, 1);
    game().fulu_book = {fulu_id::basic_water};
    // With one of the two positions filled the start is refused and the pearl stays in place, so
    // adding the second is enough.
    play(R"(press 行动
            press 炼制符箓
            press 细流符
            expect 需要2个水属性的灵宝
            press 材料1
            press 寒泉珠
            press 开始炼制
            expect 放置的材料不足
            press 材料2
            press 寒泉珠
            press 开始炼制)");
    EXPECT_EQ(player->this_bag->get_item(item_type::fulu, fulu_id::basic_water)->use_value(), 1200);
    EXPECT_EQ(held(item_type::lingbao, lingbao_id::spring_pearl), 0);
    // After the single talisman another cannot be started.
    EXPECT_FALSE(user.can_press("开始炼制"));
}

}  // namespace
}  // namespace qingya
