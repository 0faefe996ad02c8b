/*
 * Drives quest hand-ins through hand_in and then reads money, bag contents, world state and the
 * event list to see what was paid or taken. Quests reach the ready state through one helper that
 * adds the task and fills its progress; a test then lowers the progress or attaches order data
 * where it needs to. Two entry points are exercised: end_task, which can put a question to the
 * player before it goes on, and end_now_task, after which the tests look at the results directly.
 */
#include "activities/hand_in.hpp"

#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "support/game_test.hpp"
#include "world/map_tool.hpp"
#include "world/task.hpp"

namespace qingya {
namespace {

class handing_in : public game_test {
protected:
    // The task is looked up again by id after adding, because the progress has to be set on the
    // entry that the task manager tracks.
    ref<task> completed(int id) {
        game().tam->add_task(id);
        const ref<task> quest = game().tam->find_now_task(id);
        quest->process = quest->max_process;
        return quest;
    }
    void end_task(const ref<task>& quest) {
        hand_in::end_task(quest, [] {});
    }
};

TEST_F(handing_in, pays_once_and_only_for_a_completed_quest) {
    const ref<task> quest = completed(task_id::defeat_sword_demon);
    const money before = player->this_money;
    quest->process = 0;
    end_task(quest);
    EXPECT_EQ(player->this_money, before);

    quest->process = quest->max_process;
    end_task(quest);
    end_task(quest);
    // Two calls follow the completion, yet the purse grows by a single money(10, 0, 0). The first
    // call moves the quest to the old tasks, and the second must find nothing left to pay.
    EXPECT_EQ(player->this_money, before + money(10, 0, 0));
    EXPECT_TRUE(game().tam->contains_old_task(quest->id));
}

TEST_F(handing_in, a_journey_needs_freedom_and_may_come_too_late) {
    map_tool::unlock_map(place_id::sword_sect);
    const ref<task> quest = completed(task_id::toad_demon);
    game().can_move_map = false;
    end_task(quest);
    EXPECT_FALSE(screens.asked);

    game().can_move_map = true;
    // With no action points and a during of 1, the journey itself uses up the time. The player
    // still arrives at the sect, but the quest is not recorded as an old task.
    game().now_ac_point = 0;
    quest->during = 1;
    end_task(quest);
    screens.confirm();
    EXPECT_EQ(game().now_place, place_id::sword_sect);
    EXPECT_TRUE(screens.toasted("超过交付时限"));
    EXPECT_FALSE(game().tam->contains_old_task(quest->id));
}

TEST_F(handing_in, a_dead_smith_and_a_sect_that_was_left_only_lose_their_share) {
    // The smith is taken out of the world first, so the rest of the reward, six shop entries and
    // can_zhizuo, has to arrive without him.
    remove_first(game().npcs, character_tool::find_character_by_id(npc_id::master_smith));
    const std::size_t recipes = game().shenjiang_store.size();
    hand_in::end_now_task(completed(task_id::smith_commission));
    EXPECT_TRUE(game().can_zhizuo);
    EXPECT_EQ(game().shenjiang_store.size(), recipes + 6);

    game().tm->now_month = 10;
    hand_in::end_now_task(completed(task_id::report_sword_demon));
    // The last field may be 3, 4 or 5, so the check accepts each of them instead of relying on one
    // outcome.
    EXPECT_THAT(game().tm->time_event_list,
                testing::Contains(testing::FieldsAre(false, event_id::villa_gathering, testing::AnyOf(3, 4, 5))));
}

TEST_F(handing_in, herb_and_pill_orders_take_just_what_they_asked_for) {
    bag& goods = *player->this_bag;
    for (const auto& [id, type, ware, asked] :
         {std::tuple(task_id::sect_gather_herbs, item_type::lingbao, lingbao_id::hard_wood, 2),
          std::tuple(task_id::guild_pill_order, item_type::danyao, danyao_id::qi_gathering_pill, 1)}) {
        for (const item_rank rank : {item_rank::blue, item_rank::green}) goods.add_item(type, ware, 3, rank);
        const ref<task> order = completed(id);
        order->extra_value = {{"id", ware}, {"rank", static_cast<int>(item_rank::green)}, {"num", asked}};
        hand_in::end_now_task(order);
        // Of three green pieces the herb order leaves 3 - 2 = 1 and the pill order 3 - 1 = 2. The
        // blue ones were added first and must stay at 3, which shows that rank decides and not bag
        // order.
        EXPECT_EQ(goods.get_item(type, ware, item_rank::green)->num, 3 - asked);
        EXPECT_EQ(goods.get_item(type, ware, item_rank::blue)->num, 3);
    }
}

TEST_F(handing_in, a_talisman_order_takes_own_work_of_the_rank_asked_for) {
    const ref<task> order = completed(task_id::sect_make_talisman);
    order->extra_value = {{"id", fulu_id::mountain}, {"rank", static_cast<int>(item_rank::green)}};
    const auto own = [&](item_rank rank, float maker) {
        const ref<item> talisman = item::get_item_by_id(item_type::fulu, fulu_id::mountain);
        talisman->num = 1;
        talisman->rank = rank;
        talisman->set_data("master", maker);
        player->this_bag->add_item_no_process(talisman);
        return talisman;
    };
    // Each of these fails one condition: the pink one has the wrong rank, the green one has maker
    // 12 instead of 0. The third talisman, green with maker 0, meets both and is the one that must
    // go.
    const std::vector kept = {own(item_rank::pink, 0), own(item_rank::green, 12)};
    own(item_rank::green, 0);

    hand_in::end_now_task(order);
    EXPECT_EQ(player->this_bag->get_all_item(item_type::fulu, fulu_id::mountain), kept);
}

}  // namespace
}  // namespace qingya
