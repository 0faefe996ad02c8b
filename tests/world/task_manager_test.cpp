/*
 * Takes tasks into the player's book, reports progress and lets months pass, then checks the two
 * lists that hold them and the goal text. Quests fill up to a target and wait to be handed in,
 * while checklist items end at a report and may bring a follow-up. Months pass through direct
 * calls of task_time_process, so nothing else in the world moves. Tasks in the book are separate
 * copies, which is why the tests look a task up again before changing it.
 */
#include "core/bag.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/task.hpp"
#include "core/textasset_datas.hpp"
#include "support/queue_test.hpp"
#include "world/task.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class quest_book : public queue_test {
protected:
    static task_manager& book() { return *game().tam; }

    // The deadline is set after adding, on the task that the book holds.
    static void take_with_deadline(int id, int months) {
        book().add_task(id);
        book().find_now_task(id)->during = months;
    }
};

TEST_F(quest_book, a_quest_counts_up_to_its_target_and_stays_for_the_hand_in) {
    take_with_deadline(task_id::giant_snake, 3);
    book().track(task_id::giant_snake);
    book().process_task(task_id::giant_snake, 2);
    book().task_time_process();
    // Progress is 2 of 5, and one of the three months has passed, so two remain.
    EXPECT_THAT(book().get_goal_text(), HasSubstr("(2/5(还剩下2月到时限))"));

    // The 9 goes beyond the target and stops at 5. The finished quest stays in the book but no
    // longer counts as a goal to pursue.
    book().process_task(task_id::giant_snake, 9, true);
    const auto quest = book().find_now_task(task_id::giant_snake);
    EXPECT_EQ(quest->process, 5);
    EXPECT_THAT(quest->get_simple_text(), HasSubstr("已完成(需要在"));
    EXPECT_EQ(book().get_goal_text(), "当前没有追踪的任务目标");
}

TEST_F(quest_book, a_checklist_item_ends_at_the_first_report_and_leads_on) {
    book().add_task(task_id::attend_auction);
    book().process_task(task_id::attend_auction, 5, true);
    EXPECT_TRUE(book().contains(task_id::attend_auction)) << "setting progress does not finish it";
    // The amount is 0, yet the item ends: for a checklist item the report itself counts, not a
    // number.
    book().process_task(task_id::attend_auction, 0);
    EXPECT_TRUE(book().contains_old_task(task_id::attend_auction));
    EXPECT_THAT(book().task_array(true), ElementsAre(Pair("行走九州", ElementsAre(task_id::consign_item))));
    EXPECT_THAT(book().get_goal_text(), HasSubstr("增加了新的事项"));
    // This item has no successor, so the goal text falls back to its empty form.
    book().process_task(task_id::consign_item);
    EXPECT_EQ(book().get_goal_text(), "当前没有追踪的任务目标");
}

TEST_F(quest_book, the_alchemy_lessons_follow_what_the_player_has_done) {
    player->add_life_skill(life_skill_id::alchemy, 1);
    // The skill is learned before the lesson is taken, and nothing here reports progress, so the
    // book has to notice by itself that the first lesson is done.
    book().add_task(task_id::learn_alchemy);
    player->this_bag->add_item(item_type::wupin, wupin_id::basic_furnace);
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 1, item_rank::white);
    // The furnace and one grass are not enough; the second grass below completes the kit and leads
    // to the brewing.
    EXPECT_TRUE(book().contains(task_id::gather_alchemy_kit));
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 1, item_rank::white);
    EXPECT_THAT(book().task_array(true).at("丹道"), ElementsAre(task_id::brew_pill));
}

TEST_F(quest_book, failures_may_take_other_tasks_out_of_the_book) {
    player->change_team(team_type::jianyi);
    // This deadline lies three months beyond the end of the test, so the task can leave the book
    // just as a result of another one failing.
    take_with_deadline(task_id::sect_stand_guard, 5);
    take_with_deadline(task_id::craft_item, 2);
    take_with_deadline(task_id::smith_commission, 2);
    take_with_deadline(task_id::report_sword_demon, 2);
    take_with_deadline(task_id::sword_tournament, 2);
    book().track(task_id::smith_commission);
    // Joining and taking tasks may have queued events; without this the single event expected
    // below could not be told apart.
    game().em->clear_all_event();

    book().task_time_process();
    EXPECT_TRUE(screens.logged("要到时限了"));
    // Several deadlines end in this one call, and their failures take the player out of the sect
    // and other tasks out of the lists while the book is still working through them.
    book().task_time_process();
    EXPECT_THAT(book().now_task_list, IsEmpty());
    EXPECT_THAT(book().now_tip_task_list, IsEmpty());
    EXPECT_EQ(player->team, team_type::none);
    EXPECT_THAT(queued(), ElementsAre(event_id::villa_falls));
    // The tracked commission failed as well, so the tracking must not point to a task that is
    // gone.
    EXPECT_EQ(book().get_goal_text(), "当前没有追踪的任务目标");
}

TEST_F(quest_book, a_task_runs_out_by_the_list_that_holds_it_whatever_its_flag_says) {
    // A quest flagged as a checklist item, and an item flagged as a quest, as an old or edited save may hold them.
    take_with_deadline(task_id::giant_snake, 1);
    take_with_deadline(task_id::attend_auction, 1);
    // The flags are turned after adding, so each task stays in the list it was first put into and
    // contradicts it.
    book().find_now_task(task_id::giant_snake)->is_tips = true;
    book().find_now_task(task_id::attend_auction)->is_tips = false;

    book().task_time_process();
    // The two messages use different words for quests and for items, and both must appear, one for
    // each list.
    EXPECT_TRUE(screens.logged("你的任务："));
    EXPECT_TRUE(screens.logged("你的事项："));
    EXPECT_THAT(book().now_task_list, IsEmpty());
    EXPECT_THAT(book().now_tip_task_list, IsEmpty());

    take_with_deadline(task_id::giant_snake, 5);
    book().find_now_task(task_id::giant_snake)->is_tips = true;
    book().remove_task(task_id::giant_snake);
    EXPECT_FALSE(book().contains(task_id::giant_snake)) << "abandoning takes it from the list that holds it";
}

TEST_F(quest_book, an_order_counts_what_is_at_hand_and_leaves_the_offer_untouched) {
    const auto offer = task::get_task_by_id(task_id::sect_gather_herbs);
    offer->extra_value = {{"id", lingbao_id::spirit_grass}, {"rank", 2}};
    offer->max_process = 9;
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 7, item_rank::white);
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 4, item_rank::green);
    book().add_task(offer);
    // The order asks for rank 2, so the 4 green herbs count and the 7 white ones do not.
    EXPECT_EQ(book().find_now_task(offer->id)->process, 4);
    // The count went into the book's copy, so the same offer can be shown again unchanged.
    EXPECT_EQ(offer->process, 0);
}

TEST_F(quest_book, copes_with_an_unknown_id_and_a_name_without_category) {
    EXPECT_THAT(errors_of([] { book().add_task(9999); }), ElementsAre(HasSubstr("9999")));
    const auto odd = task::get_task_by_id(task_id::giant_snake);
    // A name without a separator yields an empty category, under which the task must still be
    // listed.
    odd->name = "无类";
    book().add_task(odd);
    EXPECT_THAT(book().task_array(false), ElementsAre(Pair("", ElementsAre(odd->id))));
}

TEST_F(quest_book, every_task_of_the_table_is_unfinished_and_has_a_category) {
    for (const auto& t : textasset_datas::records<ref<task>>("task")) {
        // A task that starts complete would have nothing left to do, and one without a category
        // would be listed under an empty heading.
        EXPECT_FALSE(t->is_complete() || t->get_category().empty()) << t->name;
        EXPECT_TRUE(!t->is_tips || t->rewards.empty()) << t->name << " is never handed in";
    }
}

}  // namespace
}  // namespace qingya
