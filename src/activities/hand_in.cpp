/*
 * Settles quests that are ready to be handed in. end_task is the way in from the quest book: it
 * refuses, settles on the spot, or asks whether to travel first, and the last two meet in
 * end_now_task. That moves the quest from the running list to the old ones, runs the step that
 * `extras` holds for its id, if there is one, and then pays `rewards`. list_rewards stands apart
 * and only prepares names and counts for display.
 */
#include "activities/hand_in.hpp"

#include <map>

#include "activities/action_menu.hpp"
#include "core/bag.hpp"
#include "core/base_tool.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/task.hpp"
#include "world/team.hpp"

namespace qingya::hand_in {
namespace {

int asked(const task& order, const std::string& key) { return value_or(order.extra_value, key); }
item_rank asked_rank(const task& order) { return static_cast<item_rank>(asked(order, order_key::rank)); }

// Does nothing for a player without a sect, so the reports that call it need not ask first.
void add_sect_contribution(int amount) {
    if (const ref<team> sect = team::player_team()) sect->change_member_gongxian(character::player_id, amount);
}

// Takes the wood heart that was asked for, then opens crafting in three parts: the smith's stock,
// the arrow recipe and the flag that quick_places checks.
void learn_from_smith(const task&) {
    player_bag().remove_item(item_type::lingbao, lingbao_id::ancient_wood_heart, 1, item_rank::green);
    tell_next(
        "神匠把古木心凑到炉火前转了三圈,又屈指一弹,侧着耳朵听那声响走完,胡子才翘了起来:“好料！纹里还存着活气。”\n"
        "他心情大好,顺手把一柄小锤塞进你手里,叫你在砧边站着,从看火色、辨料性讲到落锤的轻重。你削坏了七根箭杆,第八根总算是直的。"
        "“够你糊口了。”他把那根箭插在梁上,“往后寻着好材料,只管拿来。”"
        "(解锁制作,神匠好感+40,神匠解锁翠澜剑,树妖灵戒制作,解锁木箭制作方法)");
    if (const ref<character> smith = character_tool::find_character_by_id(npc_id::master_smith))
        smith->change_heart_value(game().player, 40);
    // Appended, so that whatever the store already holds stays in it. This is the same list that
    // the smithy button in quick_places opens.
    append(game().shenjiang_store,
           std::vector<material>{{weapon_id::cuilan_sword, item_type::weapon, 1, item_rank::green},
                                 {zhuangbei_id::tree_sprite_ring, item_type::zhuangbei, 1, item_rank::white},
                                 {zhuangbei_id::iron_armour, item_type::zhuangbei, 1, item_rank::white},
                                 {weapon_id::molten_gold_sword, item_type::weapon, 1, item_rank::white},
                                 {weapon_id::hammer, item_type::weapon, 1, item_rank::white},
                                 {fight_item_id::throwing_spike, item_type::fight_item, 10, item_rank::white}});
    game().creat_item_book.emplace_back(bullet_id::wooden_arrow, item_type::bullet, 1, item_rank::white);
    // Without this flag the city shows no smithy button, whatever the store holds.
    game().can_zhizuo = true;
}

void deliver_herbs(const task& order) {
    player_bag().remove_item(item_type::lingbao, asked(order, order_key::id), asked(order, order_key::num),
                             asked_rank(order));
}

// The names in text_reward are only told here, without their counts. The goods themselves are
// given by the two calls at the end, because process_rewards is handed `rewards` alone; a change
// to the promise has to be made in both places.
void report_giant_snake(const task& quest) {
    std::vector<std::string> names;
    for (const auto& promised : quest.text_reward) names.push_back(promised.first);
    tell_next("你将结果告诉了相关人员,后续山海司的一番调查也没有调查出什么,此事也便不了了之了。(获得" +
              text::join(names, ",") + ")");
    item::get_random_lingbao_by_rank(game().player, item_rank::pink, 5);
    player_bag().add_item(item_type::danyao, danyao_id::qi_gathering_pill, 10, item_rank::purple);
}

void report_toad_demon(const task&) { add_sect_contribution(10); }

void report_sword_demon(const task&) {
    add_sect_contribution(30);
    tell_later(
        "剑主听完你的禀报,半晌没有作声,只把那封信折了又折,折到再也折不动。当夜钟响九声,各峰弟子尽数聚到殿外。\n"
        "“他既然要来取剑,便让他来。”剑主的声音不高,最后一排也听得分明,“明年开春,凡我门下,都到万剑山庄候着。”(宗门贡献+30)");
    // Counts the months to one of the first three of next year. In month 10 a draw of 1 gives 1 -
    // 10 + 12 = 3 and a draw of 3 gives 5; in month 12 the smallest result is still 1, so the
    // event never falls in the current month.
    const int months_to_early_next_year = rng::between(1, 3) - game().tm->now_month + 12;
    game().tm->add_time_event(false, months_to_early_next_year, event_id::villa_gathering);
}

// Only a talisman that the player made counts, and `none` as the asked rank lets every rank
// through.
void deliver_talisman(const task& order) {
    const auto fits = [rank = asked_rank(order)](const ref<item>& talisman) {
        return talisman->get_data(item_key::maker) == character::player_id &&
               (rank == item_rank::none || talisman->rank == rank);
    };
    // Removes the very entry that was found. Removal by id could take a talisman of the same kind
    // that somebody else made.
    if (const ref<item> own_work =
            find_first(player_bag().get_all_item(item_type::fulu, asked(order, order_key::id)), fits))
        player_bag().remove_entry(own_work);
}

void deliver_pill(const task& order) {
    player_bag().remove_item(item_type::danyao, asked(order, order_key::id), 1, asked_rank(order));
}

// Steps that go beyond the plain rewards, by task id. A quest that is not listed here simply has
// none, and end_now_task skips the call.
const std::map<int, void (*)(const task&)> extras = {
    {task_id::smith_commission, learn_from_smith},     {task_id::sect_gather_herbs, deliver_herbs},
    {task_id::giant_snake, report_giant_snake},        {task_id::toad_demon, report_toad_demon},
    {task_id::report_sword_demon, report_sword_demon}, {task_id::sect_make_talisman, deliver_talisman},
    {task_id::guild_pill_order, deliver_pill},
};

// A place that is not on the map cannot be travelled to, and would hold its quest for ever.
bool needs_journey(const task& quest) {
    // A quest whose place is where the player already stands is settled without a question.
    return quest.place != game().now_place && game().place_entitys.contains(quest.place);
}

void travel_and_hand_in(const ref<task>& quest, const action& changed) {
    // The journey comes first and may change everything that was checked before it. If the
    // player's life ended on the way, neither the hand-in nor `changed` may follow.
    map_tool::move_to_place(quest->place, true, false);
    if (scene().life_ended) return;
    // Asked again because the time limit may have run out during the journey. `changed` runs in
    // both cases, as the quest book may differ by now even without a hand-in.
    can_hand_in(quest) ? end_now_task(quest) : global_tips::tips("你赶到时却发现任务已经超过交付时限了");
    changed();
}

}  // namespace

std::vector<listed_reward> list_rewards(const task& quest) {
    std::vector<listed_reward> list;
    for (const event_reward& reward : quest.rewards) {
        // Each reward is put into words on its own and cut at the star: "X*3" becomes the name X
        // with 3, while "X" alone, or a second part that is not a number, gets -1.
        const std::vector<std::string> parts = text::split(base_tool::get_reward_string({reward}), "*");
        list.push_back({parts.at(0), parts.size() > 1 ? text::try_parse_int(parts[1]).value_or(-1) : -1});
    }
    for (const auto& [name, num] : quest.text_reward) list.push_back({name, num});
    return list;
}

// The quest must be the same object as one in the running list, so one that has been settled or
// dropped fails here even if it is complete.
bool can_hand_in(const ref<task>& quest) { return contains(game().tam->now_task_list, quest) && quest->is_complete(); }

void end_task(ref<task> quest, action changed) {
    if (!can_hand_in(quest)) return global_tips::tips("你还没有完成任务,先去完成吧");
    if (!needs_journey(*quest)) {
        end_now_task(quest);
        return changed();
    }
    // Checked before the question, so that a player who cannot move is not offered the journey.
    if (!action_menu::check_can_move()) return;
    // The answer comes later, so the callback keeps its own copies of the quest and of `changed`.
    // Declining leaves the quest as it is and does not call `changed`.
    dialogs().ask({.title_text = "交付任务",
                   .text = text::format("此任务需要在{0}交付,是否现在前往？预计花费{1}行动力",
                                        map_info::get(quest->place).color_name(),
                                        map_tool::get_move_cost(game().now_place, quest->place, false)),
                   .sure = [quest, changed] { travel_and_hand_in(quest, changed); },
                   .cancle_text = "再想想"});
}

// Does not check completion itself; callers go through can_hand_in first. The quest is taken by
// value, which keeps it alive after it leaves the running list, even if the caller passed the
// list's own element.
void end_now_task(ref<task> quest) {
    task_manager& book = *game().tam;
    book.add_old_task(quest);
    game_tips::update_text("成功交付任务：" + quest->get_name(), tips_type::task);
    remove_first(book.now_task_list, quest);
    book.update_goal(quest->id);
    // Runs before the payment, so goods that are handed over leave the bag before the rewards come
    // in.
    if (const auto extra = value_or(extras, quest->id)) extra(*quest);
    base_tool::process_rewards(game().player, quest->rewards);
}

}  // namespace qingya::hand_in
