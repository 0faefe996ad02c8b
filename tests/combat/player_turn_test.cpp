/*
 * Plays the player's turns through the battle menu and checks what they leave behind in health,
 * stock, statuses, log and clock. A test prepares the player, opens a fight with face_two, runs
 * the hero's turn with start_turn and presses captions, which match by substring with the first
 * match winning. The battle's is_runing stays true while a choice is pending and is false once the
 * turn is spent. The last two tests sweep the skill and talisman tables instead of a single scene.
 */
#include "combat/player_arena.hpp"
#include "combat/summoner.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/textasset_datas.hpp"

namespace qingya {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class player_turn_test : public player_arena {
protected:
    // The skills replace the player's earlier extra ones and must be set before open puts the hero
    // into the battle. Both opponents carry the same caption, so pressing "武者" reaches the first
    // of them, which is foe; the second needs an entry index.
    void face_two(const std::vector<int>& skills, int id = plain_fight) {
        player->extra_skill = skills;
        open({player}, {fighter(), fighter()}, id);
    }

    // Runs the turn of the hero's tile directly, so no test has to wait for the speed gauge to
    // fill.
    void start_turn() { hero->block->runing(); }

    // The count overwrites whatever amount give set. The returned item is the one in the bag, so a
    // test can read its num after use.
    ref<item> give_several(item_type type, int id, int count) {
        const ref<item> given = give(player, type, id);
        given->num = count;
        return given;
    }

    // Keeps the order of the hero's list, because the talisman test checks the order as well as
    // the content.
    std::vector<int> skill_ids_held() const {
        std::vector<int> ids;
        for (const ref<skill>& sk : hero->skill_list) ids.push_back(sk->id);
        return ids;
    }
};

TEST_F(player_turn_test, the_menu_offers_only_what_can_be_done) {
    player->strength = 100;
    face_two({skill_ids::basic_body_attack});
    battle().definition->can_run = false;
    start_turn();
    EXPECT_THAT(captions(), ElementsAre("功法", "待命", "调息"));

    // These are added while the menu is already open. Each one accounts for an entry: the talent
    // for bursting plague, which is listed even though nobody carries any here, the items for use
    // and talisman, the status for the molten gold shot and the hero's own realm for closing it.
    player->talents.push_back(talent_id::five_elements);
    give(player, item_type::fight_item, fight_item_id::wound_salve);
    give(player, item_type::fulu, fulu_id::basic_water);
    hero->add_buff(lines, fight_buff_id::molten_gold, hero, whole_battle, 2);
    battle().change_place(fight_place_type::taohuaxi, hero, true);
    battle().definition->can_run = true;
    // Going into the skill list and back rebuilds the main list; without it the old three captions
    // would still be showing.
    press({"功法", "返回"});
    EXPECT_THAT(captions(), ElementsAre("功法", "发射铄金", "引爆疫毒", "使用物品", "催动符箓", "关闭炁界", "待命",
                                        "调息", "撤退"));

    // Closing the realm does not end the turn, since the next press still finds its entry in the
    // same menu.
    press({"关闭炁界"});
    EXPECT_EQ(battle().player_place.type, fight_place_type::none);
    press({"发射铄金", "武者"});
    EXPECT_LT(foe->hp, 1000);
    EXPECT_FALSE(battle().is_runing);

    // Under this status the turn passes by itself: no menu opens and the battle is not left
    // waiting for a choice.
    hero->add_buff(lines, fight_buff_id::golden_wheel, hero, 3, 1);
    start_turn();
    EXPECT_FALSE(menu().is_shown());
    EXPECT_FALSE(battle().is_runing);
}

TEST_F(player_turn_test, a_skill_needs_its_qi_and_strikes_the_chosen_target) {
    face_two({skill_ids::swift_thrust});
    const ref<skill> blow = hero->find_skill(skill_ids::swift_thrust);
    blow->mp = 2000;
    start_turn();
    // A skill's caption runs on after its name with "|" and its cost, so this text also proves
    // that the raised cost is displayed.
    press({"功法", blow->name + "|2000"});
    EXPECT_TRUE(battle_logged("不足"));

    // The refusal left the skill list open, which is why the path no longer starts at "功法".
    blow->mp = 10;
    press({blow->name});
    // Entry 1 is the second opponent. A press by name would take the first, whose health must stay
    // at 1000.
    battle().run_plane.press(1);
    EXPECT_EQ(foe->hp, 1000);
    EXPECT_LT(battle().enemys.at(1)->fc->hp, 1000);
    EXPECT_FALSE(menu().is_shown());
    EXPECT_EQ(frames().time_scale, 1);
}

// The bow fires three at a time. Two arrows alone are refused; with five bolts added, two arrows
// and one bolt make up the three, which leaves 0 arrows and 4 bolts.
TEST_F(player_turn_test, ammunition_is_picked_up_to_its_count) {
    player->weapon = give(player, item_type::weapon, weapon_id::heavy_bow);
    player->weapon->set_data("shot_num", 3);
    const ref<item> arrows = give_several(item_type::bullet, bullet_id::wooden_arrow, 2);
    face_two({});
    const std::string shot = skill::get_skill_by_id(skill_ids::shoot)->name;
    start_turn();
    press({"功法", shot});
    EXPECT_TRUE(battle_logged("弹药不足"));

    const ref<item> bolts = give_several(item_type::bullet, bullet_id::piercing_bolt, 5);
    press({shot});
    screens.pick_item(arrows);
    screens.pick_item(arrows);
    // Both arrows are now spoken for, so their stack has left the picker although one more pick is
    // due.
    EXPECT_THAT(screens.item_picker->items, ElementsAre(bolts));
    screens.pick_item(bolts);
    press({"武者"});
    EXPECT_EQ(arrows->num, 0);
    EXPECT_EQ(bolts->num, 4);
    EXPECT_LT(foe->hp, 1000);
}

TEST_F(player_turn_test, a_spider_is_changed_once_and_sacrificed_in_two_picks) {
    face_two({skill_ids::poison_catalyst, skill_ids::brood_sacrifice});
    const ref<summoner> spider = summon_tool::summon(hero, summon_kind::young_spider);
    start_turn();
    press({"功法", "猛毒催化", "幼蛛"});
    // Lifts the cooldown, so that the empty target list below can only come from the spider having
    // been changed already.
    hero->find_skill(skill_ids::poison_catalyst)->remove_data("CD");
    start_turn();
    press({"功法", "猛毒催化"});
    EXPECT_THAT(captions(), ElementsAre("返回"));

    // The first pick names the spider to give up, now under its changed name, and the second the
    // opponent to strike. Between the two the turn is still open.
    press({"返回", "功法", "舍子", "猛毒幼蛛"});
    EXPECT_TRUE(battle().is_runing);
    press({"武者"});
    EXPECT_TRUE(spider->is_dead());
    EXPECT_LT(foe->hp, 1000);
}

// Both opponents carry plague, but the second one's was laid by foe and not by the hero, so it is
// no target. Bursting 300 costs half of it in health, 1000 - 150 = 850, and takes the status away.
TEST_F(player_turn_test, only_ones_own_plague_can_be_burst) {
    player->talents.push_back(talent_id::five_elements);
    face_two({});
    foe->add_buff(lines, fight_buff_id::plague, hero, whole_battle, 300);
    battle().enemys.at(1)->fc->add_buff(lines, fight_buff_id::plague, foe, whole_battle, 300);
    start_turn();
    press({"引爆疫毒"});
    EXPECT_THAT(captions(), ElementsAre("武者", "返回"));
    press({"武者"});
    EXPECT_FLOAT_EQ(foe->hp, 850);
    EXPECT_EQ(foe->find_buff(fight_buff_id::plague), nullptr);
}

TEST_F(player_turn_test, each_battle_item_is_used_up_for_its_effect) {
    face_two({});
    // Hands out exactly one item per use and starts a fresh turn for it. The battle is not
    // reopened, so losses add up from one use to the next.
    const auto use = [this](int id, const std::string& target) {
        const ref<item> used = give_several(item_type::fight_item, id, 1);
        start_turn();
        press({"使用物品", used->name, target});
        EXPECT_EQ(used->num, 0);
    };
    use(fight_item_id::throwing_knife, "武者");
    EXPECT_FLOAT_EQ(foe->hp, 1000 - 130);
    // Throwing leaves the hero's gauge half full instead of empty, so the next turn comes sooner.
    EXPECT_FLOAT_EQ(hero->_speed, hero->gauge_max() / 2);

    // The spike pushes the gauge back by 0.15 of its length, from 0.8 to 0.65. The gauge is set by
    // hand to give it something to take away.
    foe->_speed = foe->gauge_max() * 0.8f;
    use(fight_item_id::throwing_spike, "武者");
    EXPECT_FLOAT_EQ(foe->hp, 870 - 170);
    EXPECT_FLOAT_EQ(foe->_speed, foe->gauge_max() * 0.65f);

    use(fight_item_id::blood_flower, "武者");
    EXPECT_NE(foe->find_buff(fight_buff_id::blood_flower), nullptr);

    hero->hp = 100;
    hero->e = element::strength;
    // Together the three restore 300 health. The antidote is used up even though there is no
    // poison to cure yet.
    for (const int id : {fight_item_id::wound_salve, fight_item_id::fine_salve, fight_item_id::antidote}) {
        use(id, hero->name);
    }
    EXPECT_FLOAT_EQ(hero->hp, 400);
    // Of the 500 poison the first antidote leaves 100; the second takes the rest, and the status
    // disappears with it.
    hero->add_poison_buff(foe, 500, lines);
    use(fight_item_id::antidote, hero->name);
    EXPECT_FLOAT_EQ(hero->find_time_buff(fight_buff_id::poison)->value0, 100);
    use(fight_item_id::antidote, hero->name);
    EXPECT_EQ(hero->find_time_buff(fight_buff_id::poison), nullptr);
}

TEST_F(player_turn_test, a_talisman_lends_its_skills_until_it_is_put_down_or_spent) {
    const ref<item> talisman = give(player, item_type::fulu, fulu_id::basic_water);
    talisman->rank = item_rank::blue;
    // The number at the end of the key is the id of the extra skill the talisman lends.
    talisman->set_data("add_skill190", 1);  // a passive one
    game().tam->add_task(task_id::use_talisman);
    face_two({skill_ids::basic_qi_attack, skill_ids::escape, skill_ids::basic_body_attack});
    start_turn();
    press({"催动符箓", talisman->name});
    // The basic attacks make way for the lent skills while the escape skill stays.
    EXPECT_THAT(skill_ids_held(), ElementsAre(skill_ids::escape, 111, 112, 113, 190));
    EXPECT_THAT(hero->find_skill(113)->info, ::testing::ContainsRegex("80.*40"));
    EXPECT_TRUE(game().tam->contains_old_task(task_id::use_talisman));

    // Putting the talisman down keeps the turn open, so it can be taken up again below without
    // another start_turn. The passive 190 stays in the list and must not appear twice the second
    // time.
    start_turn();
    press({"解除符箓"});
    EXPECT_THAT(skill_ids_held(),
                ElementsAre(skill_ids::escape, 190, skill_ids::basic_body_attack, skill_ids::basic_qi_attack));

    // One point of power is left, so a single use spends the talisman, which then leaves both the
    // hand and the bag. The hero has no qi at that moment, and the talisman's power has to pay.
    talisman->set_data("use_value", 1);
    press({"催动符箓", talisman->name});
    EXPECT_THAT(skill_ids_held(), ElementsAre(skill_ids::escape, 190, 111, 112, 113));
    hero->mp = 0;
    start_turn();
    take_first_choices();
    EXPECT_EQ(hero->now_fulu, nullptr);
    EXPECT_THAT(player->this_bag->items, Not(Contains(talisman)));
}

TEST_F(player_turn_test, a_failed_flight_costs_the_turn_and_a_sure_one_never_fails) {
    player->lucky = -100;
    face_two({skill_ids::escape});
    start_turn();
    press({"撤退"});
    EXPECT_TRUE(battle_logged("撤退失败!"));
    EXPECT_FALSE(battle().is_runing);

    // The luck of -100 is still in force, so this flight succeeds because of the battle's id and
    // not by chance.
    face_two({}, event_id::sect_puppet);
    start_turn();
    press({"撤退"});
    EXPECT_FALSE(battle().is_open());
    EXPECT_FALSE(menu().is_shown());
    EXPECT_THAT(game().em->temp_event_info, ElementsAre("你逃离了与武者的战斗"));
}

TEST_F(player_turn_test, a_battle_without_flight_can_be_conceded_once_it_drags_on) {
    face_two({});
    battle().definition->can_run = false;
    start_turn();
    EXPECT_FALSE(contains(captions(), "认输"));

    // A run_timer of 100 counts as a long battle. The detour through the skill list rebuilds the
    // menu, which then offers to concede.
    hero->run_timer = 100;
    press({"功法", "返回", "认输"});
    EXPECT_FALSE(battle().is_open());
    EXPECT_EQ(game().em->temp_event_info.front(), "战斗失败！");
}

TEST_F(player_turn_test, every_skill_can_be_used_from_the_menu) {
    for (const ref<skill>& record : textasset_datas::records<ref<skill>>("skill")) {
        // Talisman skills are left to the next test, which casts them with a talisman in hand.
        if (record->has_class(skill_class::fulu)) continue;
        SCOPED_TRACE(record->name);
        player->this_bag->items.clear();
        player->weapon = give(player, item_type::weapon, weapon_id::sleeve_crossbow);
        give(player, item_type::weapon, weapon_id::iron_sword);
        give_several(item_type::bullet, bullet_id::wooden_arrow, 20);
        // The basic attack is there for passive records: the last skill held is pressed in their
        // place.
        face_two({record->id, skill_ids::basic_qi_attack});
        summon_tool::summon(hero, summon_kind::young_spider);
        // Comes after the summoning so that the spider's tile is covered too. With this much
        // health the blows should not end the battle before the numbers are checked.
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) tile->fc->set_max_hp(1e7f);
        hero->mp = hero->max_mp = 1e6f;
        start_turn();
        // One passive skill is a fault that may cost the turn.
        if (menu().is_shown()) press({"功法", (record->can_use ? record : hero->skill_list.back())->name + "|"});
        take_first_choices();
        EXPECT_FALSE(battle().is_runing);
        expect_sound_numbers();
    }
}

TEST_F(player_turn_test, every_skill_of_every_talisman_can_be_used_from_the_menu) {
    std::vector<int> lent;
    for (const ref<item>& record : item::get_item_all_list(item_type::fulu)) {
        if (contains(item::dis_use_fulu, record->id)) continue;
        player->this_bag->items.clear();
        // Enough power to outlast every skill the talisman lends, since each use draws on it.
        give(player, item_type::fulu, record->id)->set_data("use_value", 1e6f);
        face_two({});
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) tile->fc->set_max_hp(1e9f);
        start_turn();
        press({"催动符箓", record->name});
        // Walks over a copy, because a turn may change the hero's own list during the loop.
        for (const ref<skill>& sk : std::vector(hero->skill_list)) {
            SCOPED_TRACE(sk->name);
            lent.push_back(sk->id);
            // A "###" in the description would be a placeholder that was never filled in.
            EXPECT_FALSE(text::contains(sk->info, "###"));
            if (!sk->can_use) continue;
            const float power = hero->now_fulu->use_value();
            hero->remove_buff(fight_buff_id::golden_wheel);
            start_turn();
            press({"功法", sk->name + "|"});
            take_first_choices();
            EXPECT_LT(hero->now_fulu->use_value(), power);
            expect_sound_numbers();
        }
    }
    // Checks both directions: each talisman skill is lent by some usable talisman, and no other
    // skill is lent by one.
    for (const ref<skill>& record : textasset_datas::records<ref<skill>>("skill")) {
        EXPECT_EQ(contains(lent, record->id), record->has_class(skill_class::fulu)) << record->name;
    }
}

}  // namespace
}  // namespace qingya
