/*
 * Tests the character sheet and the shop: buying, wearing, selling, dropping, gifts, marriage,
 * loadouts and the fit of names. The fixture supplies people at the player's place and learned
 * skills, so a test can go straight to the panel. The sheet is opened by a press and the shop by a
 * direct call. Several tests change the state behind an open sheet and check that it follows.
 */
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "core/scene_state.hpp"
#include "core/settings.hpp"
#include "screens/panels/character_plane.hpp"
#include "screens/screen_test.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using ::testing::IsEmpty;

class panels_test : public game_screen_test {
protected:
    void SetUp() override {
        game_screen_test::SetUp();
        // Filled before each test because the shop test counts on exact prices.
        game().zhou_wujia.fill(1);
    }

    void open_sheet() { play("press 人物"); }

    void open_shop(shop which) {
        panels().start_store(which);
        // The shop was opened by a call and not by a press, so it has to settle before a script
        // can use it.
        user.settle();
    }

    void close_story() { play("press 确定"); }

    // Adds a person at the player's present place, so that tests can pick them by name on the
    // sheet. The caller gets the same object that the game holds and may change it further.
    ref<character> meet(const std::string& name) {
        const auto other = character_tool::creat_base_npc(name, gender::female, game().get_a_npc_index());
        other->this_nature.clear();
        other->place = game().now_place;
        game().npcs.push_back(other);
        return other;
    }

    // Teaches methods and skills without equipping them, which leaves the slots free for the
    // dragging tests.
    void learn_the_basics() {
        for (const int id : {method_id::basic_qi, method_id::basic_body, method_id::keen_sword})
            skill_system::add_skill_system(player, id);
        for (const int id : {skill_ids::basic_qi_attack, skill_ids::snake_bite}) player->add_skill_library(id);
    }

    // Slots count from 0 while the captions count from 1, so 技能插槽预制体2 is slot 1. A method must be
    // in use, and `at` throws for a slot that does not exist.
    int skill_in(int slot) const { return player->find_now_skill_system()->skill_slots.at(slot).skill_id; }
};

TEST_F(panels_test, a_sword_is_bought_worn_replaced_and_sold) {
    player->this_money = money::from_copper(200);
    open_shop(shop::qibingge);
    play(
        "press 购买\nexpect 没有选择商品\n"
        "press 铁剑\nexpect 价值80文钱\npress 购买\nexpect 花费：80文钱\npress 确定\n"
        "press 齐眉棍\npress 购买\npress 确定\nexpect 容量 2/4\npress 关闭");
    // 200 - 80 for 铁剑 leaves 120, and 齐眉棍 takes another 60.
    EXPECT_EQ(player->this_money.get_all_copper(), 60);

    open_sheet();
    play("press 齐眉棍\npress 使用\npress 铁剑\npress 使用\npress 关闭");
    EXPECT_EQ(player->weapon->name, "铁剑");

    open_shop(shop::qibingge);
    // The shop's goods and the player's own carry the same names; #2 takes the player's. The staff
    // sells for 15, a quarter of its price, so 60 + 15 = 75.
    play(
        "press 铁剑 #2\npress 出售\nexpect 你不能出售正在装备的物品\n"
        "press 齐眉棍 #2\npress 出售\nexpect 出售成功,获得15文钱\nexpect 容量 1/4");
    EXPECT_EQ(player->this_money.get_all_copper(), 75);
}

TEST_F(panels_test, the_tabs_filter_and_only_the_players_own_things_are_used_or_dropped) {
    player->this_bag->add_item(item_type::danyao, 1, 5);
    meet("阿青")->this_bag->add_item(item_type::danyao, 1);
    open_sheet();
    EXPECT_FALSE(user.can_press("聚炁丹"));
    play("press 消耗\npress 灵宝\npress 蛊虫\nexpect 未开放");
    EXPECT_FALSE(user.can_press("聚炁丹"));

    // Of the 5 pills 3 are dropped and 2 used, which empties the bag. The dropped ones must turn
    // up in the bag of the place.
    play(
        "press 丹药\npress 聚炁丹\npress 丢弃\npress 确定\nslide 3\npress 确定\n"
        "press 聚炁丹\npress 使用\nslide 2\npress 确定\nexpect 容量 0/4");
    EXPECT_EQ(game().now_stay_place()->this_bag->get_item_num(item_type::danyao, 1), 3);
    EXPECT_GT(player->get_power(), 0);

    play(
        "press 阿青\npress 所有\npress 聚炁丹\npress 使用\nexpect 你不能使用别人的物品\n"
        "press 丢弃\npress 确定\nexpect 你不能丢弃别人的物品");
}

TEST_F(panels_test, a_gift_leads_to_a_partner_and_a_wedding) {
    const ref<character> other = meet("阿青");
    // Raises the stored value by whatever the computed one lacks, so that `get_heart_value` gives
    // 199. The gift then brings it to exactly 200.
    other->heart_value[character::player_id] += 199 - other->get_heart_value(character::player_id);
    player->this_bag->add_item(item_type::danyao, 1);
    open_sheet();
    EXPECT_FALSE(user.can_press("交互"));

    play("press 阿青\npress 交互\npress 邀为伙伴\nexpect 暂时婉拒了你的邀请");
    close_story();
    play("press 赠送礼物\npress 聚炁丹\nexpect 欣然收下");
    close_story();
    play("expect (好感:200)");
    // From 200 this makes 320, enough for the invitation that was declined at 199 and for the
    // wedding after it.
    other->heart_value[character::player_id] += 120;
    play("press 邀为伙伴\nexpect 欣然同意");
    close_story();
    play("press 缔结婚约\nexpect 结为夫妻");
    close_story();

    EXPECT_EQ(game().partners, std::vector{other});
    EXPECT_FALSE(user.can_press("缔结婚约"));
    play("press 自己\npress 属性\npress 配偶\nexpect 阿青:当前在");
}

TEST_F(panels_test, the_sheet_falls_back_to_the_player_when_the_other_dies_or_leaves) {
    const ref<character> doomed = meet("阿青"), leaving = meet("阿紫");
    open_sheet();
    play("press 阿青\npress 交互");
    doomed->dead();
    EXPECT_FALSE(user.can_press("赠送礼物"));

    play("press 阿紫\npress 交互\npress 切磋");
    // Hidden while the story of the 切磋 is still open, so the sheet's character is gone by the time
    // the story closes.
    character_tool::hide_npc(leaving->id);
    close_story();
    EXPECT_FALSE(user.can_press("赠送礼物"));
    EXPECT_EQ(scene().now_character, player);
}

TEST_F(panels_test, the_loadout_is_arranged_by_dragging) {
    learn_the_basics();
    game().tam->add_task(task_id::equip_skill);
    open_sheet();
    play("press 心法\ndrag 砺锋心法 -> 心法槽\nexpect 无法装备该心法");
    // -1 stands for no method in use; the refused drag must leave it so.
    EXPECT_EQ(player->now_skill_system, -1);

    // Goes through the refusals in turn: 蛇噬 does not meet the condition of slot 1, and slot 3 is
    // locked. Pressing slot 2 narrows the list to what fits it, and there 运炁击 is accepted.
    play(
        "drag 引炁诀 -> 心法槽\npress 已学功法\n"
        "drag 蛇噬 -> 技能插槽预制体1\nexpect 功法不符合该槽位条件\n"
        "drag 运炁击 -> 技能插槽预制体3\nexpect 该功法槽未解锁\n"
        "press 技能插槽预制体2\nexpect 已经显示适合该槽位的功法\nexpect-not 蛇噬\n"
        "drag 运炁击 -> 技能插槽预制体2\npress 行囊");
    EXPECT_EQ(skill_in(0), -1);
    EXPECT_EQ(skill_in(1), skill_ids::basic_qi_attack);
    // Leaving 心法 with a skill in place completes the quest, and the sheet has closed by then.
    EXPECT_TRUE(game().tam->contains_old_task(task_id::equip_skill));
    EXPECT_FALSE(shown_screen<character_plane>());
    EXPECT_THAT(game().character_plane_point, ::testing::ElementsAre(false, true, false, false, false));
}

TEST_F(panels_test, a_loadout_too_costly_to_use_is_left_only_if_nothing_could_mend_it) {
    constexpr int costly_skill = 82;
    meet("阿青");
    skill_system::add_skill_system(player, method_id::basic_qi);
    player->now_skill_system = method_id::basic_qi;
    player->find_now_skill_system()->skill_slots.at(0).skill_id = costly_skill;
    // The library holds nothing but the costly skill, so no rearranging could help and the sheet
    // may be closed with a warning.
    player->skill_library = {costly_skill};
    open_sheet();
    play("press 心法\npress 关闭\nexpect 没有任何主动功法");
    EXPECT_FALSE(shown_screen<character_plane>());

    player->add_skill_library(skill_ids::basic_qi_attack);
    open_sheet();
    // Now 运炁击 could mend the loadout, so neither closing nor changing page or person gets away
    // from 心法. Once it is dragged into a slot, the same press on 阿青 works.
    play("press 心法\npress 关闭\npress 行囊\npress 阿青");
    EXPECT_EQ(scene().now_character, player);
    play("drag 运炁击 -> 技能插槽预制体2\npress 阿青\npress 交互");
}

TEST_F(panels_test, every_name_fits_its_cell) {
    settings().display_item_rank_toggle = true;
    // Room for one of each listed item of the eight types.
    player->this_bag->space = 1000;
    for (const item_type type : {item_type::weapon, item_type::zhuangbei, item_type::fabao, item_type::danyao,
                                 item_type::lingbao, item_type::wupin, item_type::book, item_type::fulu})
        for (const ref<item>& record : item::get_item_all_list(type)) player->this_bag->add_item(type, record->id);
    // Drops pending stories, since an open one would block the shop.
    game().em->clear_all_event();
    open_shop(shop::map);
    play("press 所有");
    EXPECT_THAT(user.cut_off_texts(), IsEmpty());
}

}  // namespace
}  // namespace qingya
