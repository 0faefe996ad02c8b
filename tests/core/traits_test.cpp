/*
 * Gives characters talents, combos, trades, insights and statuses, and checks how these combine,
 * stack, grow and run out. One helper piles every trait onto a character. It is run on the player,
 * where the game itself should change, and on people of each race, where it should not. The status
 * tests add the same status several times and compare the values still held, including their
 * order, while the wound tests look at the event queue and the list of living people. Numbers
 * close to a limit are chosen on purpose, as the stacking rules differ between statuses.
 */
#include <set>

#include "core/buff.hpp"
#include "core/combo.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/life_skill.hpp"
#include "core/talent.hpp"
#include "core/wudao_class.hpp"
#include "support/game_test.hpp"
#include "world/event_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class traits_test : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        // A window stays open, so that later events wait in the queue where they can be seen.
        game().em->add_temp_event("……");
    }

    // The new character has an index and is listed in npcs, so a death can be noticed by its
    // absence there.
    static ref<character> add_somebody() {
        const ref<character> c = character::creat_character();
        c->id = game().get_a_npc_index();
        game().npcs.push_back(c);
        return c;
    }

    // Adds the traits in turn to the same character, so later ones meet the effects of earlier
    // ones. The closing buff_process also lets one month of all the statuses take effect at once.
    static void gain_every_trait(ref<character> c) {
        for (const talent& t : talent::get_list()) c->add_talent(t.id);
        for (const combo& made : combo::get_list()) {
            // A combo without a name is only a gap in the table and cannot be gained.
            if (!made.name.empty()) c->add_combo(made.id);
        }
        for (const life_skill_data& trade : life_skill_data::get_list()) {
            c->add_life_skill(trade.id, 1);
            // One gain lifts a trade by at most one level, however large it is, so it is repeated.
            // Starting from level 1, the last round is one more than needed and shows that the top
            // level is not passed.
            for (std::size_t i = 0; i < trade.info.size(); ++i) c->add_life_skill_exp(trade.id, 1000);
            EXPECT_EQ(c->find_life_skill(trade.id)->level, count_of(trade.info));
        }
        for (const wudao_class& insight : wudao_class::get_list()) {
            // Levels are added from 1 upwards, one by one, as they would be gained in play.
            for (int level = 1; level <= count_of(insight.limit_rank); ++level) {
                c->add_wudao(insight.id, level);
                EXPECT_THAT(insight.get_info(level), Not(HasSubstr("value")));
            }
        }
        for (const ref<buff>& status : buff::get_list()) c->add_buff(status->id, 1, 1);
        // The texts are taken from the statuses actually held, since those carry the real numbers.
        for (const ref<buff>& status : c->buffs) EXPECT_THAT(status->get_buff_info(), Not(HasSubstr("value")));
        c->buff_process();
    }

    // Lists the value0 of each status with this id in the order they are held. The tests compare
    // that order too, because it shows which one was renewed or pushed out.
    std::vector<float> held(int id) const {
        std::vector<float> values;
        for (const ref<buff>& status : player->buffs) {
            if (status->id == id) values.push_back(status->value0);
        }
        return values;
    }
};

TEST_F(traits_test, the_player_can_gain_every_trait) {
    player->this_race = race::silk_spider_sprite;
    gain_every_trait(player);
    // The race decides what the traits lead to: the spider's own method is now in use, and the
    // library has tough_silk where spider_silk must no longer be.
    EXPECT_EQ(player->now_skill_system, method_id::silk_spider);
    EXPECT_THAT(player->skill_library, testing::IsSupersetOf({skill_ids::tough_silk, skill_ids::sure_escape}));
    EXPECT_FALSE(contains(player->skill_library, skill_ids::spider_silk));
    EXPECT_EQ(game().creat_item_book.size(), 5u);
}

TEST_F(traits_test, other_peoples_traits_leave_the_players_game_alone) {
    // Remembered before anyone gains a trait. A talent that adds action points must do so for the
    // player only, and likewise no events, danshu or combo_data may appear because of others.
    const int points = game().max_ac_point;
    for (int kind = static_cast<int>(race::man); kind <= static_cast<int>(race::white_rhino_sprite); ++kind) {
        const ref<character> c = add_somebody();
        c->this_race = static_cast<race>(kind);
        gain_every_trait(c);
    }
    EXPECT_EQ(game().max_ac_point, points);
    EXPECT_THAT(game().em->event_list, IsEmpty());
    EXPECT_THAT(game().danshu, IsEmpty());
    EXPECT_THAT(game().combo_data, IsEmpty());
}

TEST_F(traits_test, a_first_life_has_enough_talents_and_every_breakthrough_an_insight) {
    EXPECT_GE(talent::get_id_race_talent(race::man).size(), 3u);
    for (int kind = static_cast<int>(race::man); kind <= static_cast<int>(race::white_rhino_sprite); ++kind) {
        const auto offered = talent::get_ordinary_race_talent(static_cast<race>(kind));
        EXPECT_GE(offered.size(), 10u);
        EXPECT_FALSE(any_of(offered, [](const talent& t) { return t.id == talent_id::five_elements; }));
    }
    for (const pr_type track : {pr_type::none, pr_type::jianyi, pr_type::yaocang}) {
        for (int realm = 2; realm <= 6; ++realm) {
            // Taking the first insight on offer each time makes the next list harder to fill. If a
            // realm had none left, at(0) would throw and fail the test.
            const int id = wudao_class::get_base_list(player, track, realm).at(0).id;
            // Raises an insight already held by one level, or starts a new one.
            player->add_wudao(id, value_or(player->wudao, id) + 1);
        }
    }
}

TEST_F(traits_test, combos_need_their_talents_and_some_their_order) {
    using namespace talent_id;
    EXPECT_THAT(combo::check_combo({blessed, big_eater}), IsEmpty());
    // The same two roots give poison_body with wood first and plague_body with water first, and
    // talents in between do not disturb the order.
    EXPECT_THAT(combo::check_combo({wood_root, blessed, water_root, sailor}), ElementsAre(combo_id::poison_body));
    EXPECT_THAT(combo::check_combo({water_root, summoner, wood_root}),
                ElementsAre(combo_id::wood_summons, combo_id::plague_body));
}

TEST_F(traits_test, statuses_stack_by_their_own_rules) {
    player->add_buff(buff_id::drunk, 2);
    player->add_buff(buff_id::drunk, 10);
    // Drunkenness merges into one status, and 2 followed by 10 ends at 5 instead of 12.
    EXPECT_THAT(held(buff_id::drunk), ElementsAre(5));

    // Sworn enemies are kept apart by sect. The second mention of sect 1 adds no entry but raises
    // the value1 of the existing one to 2.
    for (const float sect : {1.f, 3.f, 1.f}) player->add_buff(buff_id::sworn_enemy, sect);
    EXPECT_THAT(held(buff_id::sworn_enemy), ElementsAre(1, 3));
    EXPECT_EQ(player->find_buff(buff_id::sworn_enemy)->value1, 2);

    player->add_talent(talent_id::big_eater);
    for (const float dish : {food_id::qi_attack_dish, food_id::water_dish, food_id::strength_dish})
        player->add_buff(buff_id::food, dish, 6);
    // A big eater has room for two dishes, so the third pushes out the oldest.
    EXPECT_THAT(held(buff_id::food), ElementsAre(food_id::water_dish, food_id::strength_dish));
    player->buff_process();
    EXPECT_TRUE(screens.logged("体魄+3"));
}

TEST_F(traits_test, the_wines_status_tells_how_many_points_make_a_layer_or_that_none_do) {
    // 养生主 doubles the wine's rank: rank 4 asks for 10 points a layer, rank 5 would ask for none.
    for (const auto& [rank, shown] : {std::pair{3.f, "每花费60点"}, {8.f, "每花费10点"}, {10.f, "不再积累醉意"}}) {
        player->add_buff(buff_id::taochan_wine, rank);
        const std::string info = player->find_buff(buff_id::taochan_wine)->get_buff_info();
        EXPECT_THAT(info, HasSubstr(shown)) << rank;
        // A minus sign would mean that the formula had run below zero for a high rank and been
        // shown as it was.
        EXPECT_THAT(info, Not(HasSubstr("-"))) << rank;
        // Without this the next rank would be added to a status that is still there.
        player->remove_buff(buff_id::taochan_wine);
    }
}

TEST_F(traits_test, a_big_eater_keeps_two_kinds_of_dish_each_for_its_own_months) {
    player->add_talent(talent_id::big_eater);
    player->add_buff(buff_id::food, food_id::water_dish, 6);
    // Shortened to one month so that a second dish which wrongly renewed the first would be
    // noticed.
    player->find_buff(buff_id::food)->during = 1;
    player->add_buff(buff_id::food, food_id::qi_attack_dish, 3);
    EXPECT_EQ(player->find_buff(buff_id::food)->during, 1);

    player->add_buff(buff_id::food, food_id::qi_attack_dish, 3);
    EXPECT_THAT(held(buff_id::food), ElementsAre(food_id::water_dish, food_id::qi_attack_dish));
    // Eating a dish again renews its months and moves it to the end, so the other one becomes the
    // next to give way.
    player->add_buff(buff_id::food, food_id::water_dish, 6);
    EXPECT_THAT(held(buff_id::food), ElementsAre(food_id::qi_attack_dish, food_id::water_dish));
    EXPECT_EQ(player->buffs.back()->during, 6);
}

TEST_F(traits_test, a_second_heavy_wound_can_kill_the_player_too) {
    game().setting->hard = world_setting::game_hard::hardest;
    const ref<character> other = add_somebody();
    for (const auto& c : {player, other}) c->add_buff(buff_id::heavy_wound, 1);
    // One heavy wound is survivable even on the hardest setting, so the deaths below come from the
    // second.
    EXPECT_FALSE(game().em->contains_event(event_id::death));

    for (const auto& c : {player, other}) c->add_buff(buff_id::heavy_wound, 1);
    EXPECT_TRUE(game().em->contains_event(event_id::death));
    // The two deaths look different: the player gets an event, whereas the other person is taken
    // out of npcs.
    EXPECT_FALSE(contains(game().npcs, other));
}

TEST_F(traits_test, a_healing_wound_kills_nobody) {
    game().setting->hard = world_setting::game_hard::hardest;
    player->add_buff(buff_id::heavy_wound, 1);
    // In its last month the heavy wound heals during buff_process, next to a light one. The change
    // must not count as a fresh wound, and one light wound is what remains.
    player->find_buff(buff_id::heavy_wound)->during = 1;
    player->add_buff(buff_id::light_wound);

    player->buff_process();

    EXPECT_FALSE(game().em->contains_event(event_id::death));
    EXPECT_THAT(held(buff_id::heavy_wound), IsEmpty());
    EXPECT_EQ(held(buff_id::light_wound).size(), 1u);
}

TEST_F(traits_test, a_life_skill_rises_one_level_once_past_its_threshold) {
    player->add_life_skill(life_skill_id::medicine, 1);
    const ref<life_skill> medicine = player->find_life_skill(life_skill_id::medicine);
    // Exactly the threshold is not enough; the experience has to exceed it.
    player->add_life_skill_exp(medicine->id, life_skill_data::get_by_id(medicine->id).level_up_exp.front());
    EXPECT_EQ(medicine->level, 1);
    player->add_life_skill_exp(medicine->id, 1000);
    EXPECT_EQ(medicine->level, 2);
    // The rise costs the threshold alone. With a threshold of 100, the total of 1100 would leave
    // 1000, and that rest does not buy another level in the same call.
    EXPECT_EQ(medicine->exp, 1000);
}

TEST_F(traits_test, the_medicine_quiz_asks_about_three_illnesses) {
    life_skill{}.creat_yishu_library();
    std::vector<std::string> answers;
    for (const auto& [position, a, b, c, d] : game().yishu_library) {
        EXPECT_EQ((std::set{a, b, c, d}).size(), 4u);
        // The position tells which of the first three strings is the right answer, so at() also
        // rejects a position outside 0 to 2. Three different answers mean that no illness is asked
        // about twice.
        add_unique(answers, std::vector{a, b, c}.at(position));
    }
    EXPECT_EQ(answers.size(), 3u);
}

}  // namespace
}  // namespace qingya
