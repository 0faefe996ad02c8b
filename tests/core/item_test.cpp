/*
 * Uses items on a player and on a second character, then reads the effects back from the user's
 * attributes, the item's remaining count, the bag, the event manager and the task manager. The
 * fixture puts both characters into the game, and its helpers either place an item straight into a
 * bag or send it through the reward code, which also parses the reward's text fields. Running the
 * same item through both characters separates effects open to anybody from those reserved for the
 * player. Some tests check the wording of descriptions, rewards and toasts as well.
 */
#include "core/bag.hpp"
#include "core/base_tool.hpp"
#include "core/buff.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "support/game_test.hpp"
#include "world/event_manager.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

using testing::HasSubstr;
using testing::Not;

class item_test : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        // A window stays open, so that later events wait in the queue where they can be seen.
        game().em->add_temp_event("……");
        // The second character gets its index from the game before it joins npcs, so it is a
        // resident of the world like any other and not a loose object.
        other = character::creat_character();
        other->id = game().get_a_npc_index();
        game().npcs.push_back(other);
        for (const auto& c : {player, other}) c->this_bag->space = 20;
    }

    // Returns the last entry of the bag, so callers rely on the added item ending up there.
    static ref<item> give(ref<character> c, item_type type, int id, int num = 1, item_rank rank = item_rank::none) {
        c->this_bag->add_item(type, id, num, rank);
        return c->this_bag->items.back();
    }

    // The fields are joined by "=": the first is the item's id and the second its count, which may
    // be negative to take items away.
    static void reward_item(ref<character> c, item_type type, const std::string& fields) {
        base_tool::process_reward_value(c, {event_reward_type::item, static_cast<float>(type), fields});
    }

    ref<character> other;
};

TEST_F(item_test, everybody_can_describe_and_use_every_item) {
    // The loop casts plain numbers to item types, so it covers them only while they run without
    // gaps from 0 and fulu stays the last.
    for (int number = 0; number <= static_cast<int>(item_type::fulu); ++number) {
        for (const ref<item>& record : item::get_item_all_list(static_cast<item_type>(number))) {
            SCOPED_TRACE(record->name);
            for (const auto& user : {player, other}) {
                // Emptying the bag first keeps earlier records from filling it up or standing
                // where give looks for the new item.
                user->this_bag->clear_all_items();
                const ref<item> held = give(user, record->type, record->id);
                EXPECT_THAT(held->get_use_info(user), Not(HasSubstr("value")));
                held->use_item(user);
                // Equipment and books are still held after use, so their count stays 1. Anything
                // else is spent, and the single piece drops to 0.
                EXPECT_EQ(held->num, held->is_equipment() || held->type == item_type::book ? 1 : 0);
            }
        }
    }
}

TEST_F(item_test, pills_multiply_their_gain_but_not_their_poison) {
    const ref<item> pills = give(other, item_type::danyao, danyao_id::wood_pill, 4, item_rank::blue);
    pills->set_data("use_value", 10);
    // The quest is running while somebody other than the player takes the pills. It must still be
    // the current one afterwards, with its progress at 0.
    game().tam->add_task(task_id::take_pill);
    const ref<task> quest = game().tam->find_now_task(task_id::take_pill);

    pills->use_item(other, 3);

    // Three pills worth 10 each would give 30 plainly, but the gain is 120, four times as much.
    // The poison in dandu is 3, just one for each pill.
    EXPECT_EQ(other->wood, 120);
    EXPECT_EQ(other->dandu, 3);
    EXPECT_EQ(pills->num, 1);
    EXPECT_EQ(game().tam->find_now_task(task_id::take_pill), quest);
    EXPECT_EQ(quest->process, 0);
}

TEST_F(item_test, of_what_acts_once_only_one_is_consumed) {
    const ref<item> wine = give(player, item_type::food, food_id::aged_wine, 3, item_rank::purple);
    // Asking twice must give the same text, which guards against a description that changes the
    // item's values while it is being built.
    EXPECT_EQ(wine->get_use_info(player), wine->get_use_info(player));

    // Three are asked for, but the stack goes from 3 to 2, and the drunk status carries the value
    // of a single cup.
    wine->use_item(player, 3);

    EXPECT_EQ(wine->num, 2);
    EXPECT_EQ(player->find_buff(buff_id::drunk)->value0, wine->use_value());
    EXPECT_EQ(player->find_buff(buff_id::drunk)->during, 12);
}

TEST_F(item_test, the_sect_sword_tests_only_the_player) {
    // The other character has to go first. Once the player has used the sword the event is queued,
    // and its absence could no longer be checked.
    give(other, item_type::weapon, weapon_id::guichen_sword)->use_item(other);
    EXPECT_FALSE(game().em->contains_event(event_id::guichen_backlash));
    give(player, item_type::weapon, weapon_id::guichen_sword)->use_item(player);
    EXPECT_TRUE(game().em->contains_event(event_id::guichen_backlash));
}

TEST_F(item_test, the_letter_admits_only_a_player_who_qualifies) {
    player->strength = 10;
    player->intelligence = 15;
    player->place = place_id::sword_sect;
    for (const auto& c : {player, other}) reward_item(c, item_type::wupin, "0=1=0=0");
    const ref<item> letter = player->this_bag->get_item(item_type::wupin, wupin_id::letter);

    // This attempt is refused although strength, intelligence and place are already set. The
    // letter must survive the refusal, because the same one is used again below.
    letter->use_item(player);
    EXPECT_TRUE(screens.toasted("未满足进入门派的条件"));

    // Between the player's two attempts the only change to the player is this sword in the bag. It
    // does not have to be wielded for the letter to work.
    give(player, item_type::weapon, weapon_id::iron_sword);
    // The other character's letter must not enrol the player by mistake.
    other->this_bag->get_item(item_type::wupin, wupin_id::letter)->use_item(other);
    EXPECT_EQ(player->team, team_type::none);

    letter->use_item(player);
    EXPECT_EQ(player->team, team_type::jianyi);
    EXPECT_EQ(letter->num, 0);
    EXPECT_TRUE(game().em->contains_event(event_id::sword_sect_admission));
}

TEST_F(item_test, a_letter_reward_rewrites_no_letter_already_held) {
    reward_item(player, item_type::wupin, "0=1=0=2");
    reward_item(player, item_type::wupin, "0=1=0=0");
    // The references are kept so that a letter can still be inspected after its count has dropped
    // to 0.
    const auto letters = player->this_bag->get_all_item(item_type::wupin, wupin_id::letter);
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_FALSE(letters[0]->contains_data("team"));

    // A count of -1 takes one letter back. It has to pick the one given with the same last field,
    // 2, and leave the other with its own name and data.
    reward_item(player, item_type::wupin, "0=-1=0=2");
    EXPECT_EQ(letters[0]->num, 0);
    EXPECT_EQ(letters[1]->name, "高人的推荐信(剑一)");
    EXPECT_EQ(letters[1]->get_data("use_info"), 0);
}

TEST_F(item_test, the_last_of_five_medicine_books_brings_the_dream) {
    // The volumes come in mixed order, and the task must be missing before each of them, so it is
    // the number of finished books that counts and not the last volume's id.
    for (const int volume : {5, 2, 4, 1, 3}) {
        EXPECT_FALSE(game().tam->contains(task_id::cure_unusual_patient));
        const ref<item> book = give(player, item_type::book, volume);
        // With 10 points to read, one session reaches 50% and the second finishes the book, which
        // then leaves the list of unread ones.
        book->set_data("max_process", 10);
        player_tool::read_book_process(book);
        EXPECT_THAT(game().em->temp_event_info.front(), HasSubstr("当前进度50%"));
        player_tool::read_book_process(book);
        EXPECT_TRUE(player->this_bag->get_no_read_book().empty());
    }
    EXPECT_TRUE(game().tam->contains(task_id::cure_unusual_patient));
}

TEST_F(item_test, herb_draws_end_even_when_no_rank_fits) {
    const ref<item> grass = item::get_item_by_id(item_type::lingbao, lingbao_id::spirit_grass);
    // No herb can have a rank from 20 to 21, so a search that retried until something fitted would
    // hang. Expected instead are all three pieces in one entry at the herb's highest rank, and an
    // empty result for an empty pool.
    const auto drawn = item::get_lingbao_by_pool({grass->id}, 3, {20, 21});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].num, 3);
    EXPECT_EQ(static_cast<float>(drawn[0].rank), grass->rank_range.y);
    EXPECT_TRUE(item::get_lingbao_by_pool({}, 3, {1, 2}).empty());
}

TEST_F(item_test, rewards_are_announced_in_order) {
    using enum event_reward_type;
    // 1500 copper is written as 1 silver and 500 copper. Negative amounts keep their minus sign,
    // while gains of power get a plus.
    EXPECT_EQ(base_tool::get_reward_string({{money, 1500}, {power, -3, 2}, {power, 0.5f, 6}, {reward, 10, 2}}),
              "获得1两白银500文钱,水炁-3,修为+0.5,增加悬赏10(等级2)");
    EXPECT_THAT(base_tool::get_reward_string({{item, "3", "9=-2=0"}}), testing::EndsWith("木材</color>-2"));
}

TEST_F(item_test, each_wine_has_its_own_strength_and_staying_power) {
    // One row of expectations: which wine is drunk under which status, how many times the wine's
    // own use_value the drunk status should hold, and for how many months.
    struct cup {
        int wine;
        int drinking_path;
        float times_value;
        int months;
    };
    for (const auto& [wine, drinking_path, times_value, months] : {
             cup{food_id::aged_wine, buff_id::qiwulun, 2, 12},
             cup{food_id::strong_wine, buff_id::yangshengzhu, 8, 3},
             cup{food_id::fierce_wine, buff_id::qiwulun, 3, 2},
             cup{food_id::fierce_wine, buff_id::yangshengzhu, 6, 2},
             cup{food_id::heady_wine, buff_id::qiwulun, 18, 1},
             cup{food_id::heady_wine, buff_id::yangshengzhu, 9, 1},
         }) {
        SCOPED_TRACE(wine);
        // Both the last row's drinking path and its drunkenness must go, because a second drunk
        // status would merge with the first and spoil the value.
        player->buffs.clear();
        player->add_buff(drinking_path);
        const ref<item> jar = give(player, item_type::food, wine, 1, item_rank::purple);
        jar->use_item(player);
        EXPECT_EQ(player->find_buff(buff_id::drunk)->value0, times_value * jar->use_value());
        EXPECT_EQ(player->find_buff(buff_id::drunk)->during, months);
    }
}

// What is worn stays in the bag; a new piece replaces the old one and what the old one gave.
TEST_F(item_test, equipment_takes_its_slot_and_gives_back_what_the_last_piece_gave) {
    const ref<item> small_pack = give(player, item_type::chest, chest_id::storage_pouch);
    const ref<item> large_pack = give(player, item_type::chest, chest_id::storage_ring);
    small_pack->set_data("use_value", 8);
    large_pack->set_data("use_value", 12);
    small_pack->use_item(player);
    // Wearing a pack sets the bag's space instead of adding to it: the fixture's 20 becomes 8, and
    // the larger pack then makes it 12, not 20.
    EXPECT_EQ(player->this_bag->space, 8);
    large_pack->use_item(player);
    EXPECT_EQ(player->chest, large_pack);
    EXPECT_EQ(player->this_bag->space, 12);

    const float luck = player->lucky;
    give(player, item_type::zhuangbei, zhuangbei_id::lucky_charm)->use_item(player);
    EXPECT_EQ(player->lucky, luck + 5);
    // The sachet takes the charm's place, so the 5 points of luck must be taken back exactly.
    give(player, item_type::zhuangbei, zhuangbei_id::healing_sachet)->use_item(player);
    EXPECT_EQ(player->lucky, luck);

    const ref<item> bow = give(player, item_type::weapon, weapon_id::heavy_bow);
    // The bow asks for 100 strength. Half a point less is refused without rounding up, and exactly
    // 100 is enough.
    player->strength = 99.5f;
    bow->use_item(player);
    EXPECT_FALSE(player->weapon);
    player->strength = 100;
    bow->use_item(player);
    EXPECT_EQ(player->weapon, bow);
    for (const auto& piece : {small_pack, large_pack, bow}) EXPECT_EQ(piece->num, 1);
}

}  // namespace
}  // namespace qingya
