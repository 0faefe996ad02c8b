// 万剑山庄: the sights, and the forging of a heart sword.
#include "core/data_keys.hpp"
#include "core/item_picker.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

constexpr const char* way_to_the_forge = "你来到万剑山庄,沿着指示牌,找到了试剑台的所在。";
// Both descriptions of the forge end in a line break, because approach_forge puts the smith's
// refusal straight after them.
constexpr const char* forge_first_seen =
    "台后便是铸心剑的小炉,炉火是青白色的,一点声响也没有。"
    "守炉的老铸师眉毛早燎光了,看也不看你,只摊开一只手:“铸剑令。”\n";
constexpr const char* forge_seen_again = "台后的小炉还是一点声响也没有。老铸师照旧看也不看你,只摊开一只手:“铸剑令。”\n";

// Only a disciple is told where to earn a token.
constexpr const char* without_token =
    "你在身上摸了一遍,只好照实说没有。那只手便收了回去。“这炉火点一回,要烧掉山庄半年的炭,所以只认令,不认人。"
    "回你们剑一阁拿贡献换去,顺便备上五件灵宝。”他翻了个身,你只得告辞。";

constexpr const char* without_token_for_outsider =
    "你在身上摸了一遍,只好照实说没有。那只手便收了回去。“这炉火点一回,要烧掉山庄半年的炭,所以只认令,不认人。”"
    "他翻了个身,你只得告辞。";

constexpr const char* without_herbs =
    "他接过令牌,用指甲弹了弹,听过了声,又摊开另一只手:“料呢？”见你发愣,他叹了口气,把令牌塞还给你,"
    "“心剑不吃凡铁,得拿五件灵宝去喂,五件的成色加在一处,便是剑的成色。凑齐了再来,炉子跑不了。”";

// Whoever first comes to the villa with the ambush sees it only after the fight.
constexpr const char* arrival_after_ambush =
    "仗打完的第二天,藏在后山的老小才陆续回来,七十二座炉一座一座重新生了火,打铁声比往日低,却没有停。\n"
    "门房挨个清点人数,点到你才想起你是头一回进庄,塞给你两团棉花,又扯着嗓子告诉你:前院的试剑照旧,谁都可以看；"
    "后山是剑冢,断了的剑都送回那里,也可以去,只是别乱摸。";

// A second watch at the forge finds the villa's ways known.
constexpr const char* guard_duty_again =
    "山庄又要开一炉大剑。你照旧抱剑守在炉房门外,七日七夜,背后烫,面前冷。这一回墙头上什么也没有来,"
    "只有一个铸师家的孩子半夜溜出来,挨着你蹲下,看了一宿的炉火,天亮前又被他娘揪着耳朵拎了回去。\n"
    "剑成那天,不等老铸师招呼,你自己去舀了一碗淬过剑的水。可以回宗门复命了。";

// Whoever comes back without what was asked for the last time is not told it all again.
constexpr const char* visited_key = "forge_visited";
// Missing token and missing herbs are remembered apart, so having heard one explanation does not
// shorten the other.
constexpr const char* no_token_told_key = "forge_no_token_told";
constexpr const char* no_herbs_told_key = "forge_no_herbs_told";

// Disciples and outsiders share this shorter refusal, as it no longer says where a token can be
// earned.
constexpr const char* without_token_again =
    "你只好照实说还是没有。那只手便收了回去:“还是那句话,只认令,不认人。”他翻了个身,你只得告辞。";

constexpr const char* without_herbs_again =
    "他接过令牌,用指甲弹了弹,又摊开另一只手。这回你没有发愣,只照实说料还没凑齐。他把令牌塞还给你:"
    "“还是那句话,五件灵宝。凑齐了再来,炉子跑不了。”";

// The same number decides whether the smith agrees and how many herbs the picker asks for, so the
// two cannot drift apart.
constexpr int herbs_for_a_sword = 5;
// One step is 0.05, or 5%. It is earned per point of herb rank for each heart-sword level, and
// once more for each cold_heart_iron among the herbs.
constexpr float damage_step = 0.05f;

// The points are taken when the first button is pressed, so opening the window costs nothing by
// itself.
template <int Points>
void first_button_costs(event_entity& window) {
    window.add_listener(0, [] { game().remove_ac_point(Points); });
}

void arrive_at_villa(event_entity& window) {
    if (contains(game().event_history, event_id::villa_gathering)) window.this_event.info = arrival_after_ambush;
}

void stand_guard(event_entity& window) {
    if (seen_before(window)) window.this_event.info = guard_duty_again;
    game().tam->process_task(task_id::sect_stand_guard);
}

void watch_blade_test(event_entity& window) {
    // The young lord is recognised through what the smith said earlier, so without that commission
    // among the old tasks the event stays as written.
    if (!game().tam->contains_old_task(task_id::smith_commission)) return;
    window.this_event.info +=
        "\n测试途中你看到一名年轻的世家公子手持一把碧绿宝剑不费吹灰之力就斩断了玄铁,你也一眼就认出来那剑是翠澜剑。想来此人就是神匠先前说的林家公子吧。";
}

// Units are counted, not entries: a stack of 3 and a stack of 2 make 5. The saturating sum keeps
// huge stacks from overflowing into a negative count, which would look like too few herbs.
int herbs_in(const bag& pack) {
    int count = 0;
    for (const auto& herb : pack.get_range_by_type(item_type::lingbao)) count = saturating_add(count, herb->num);
    return count;
}

// The smith listens for a sword in the heart, which only a heart-sword breakthrough puts there.
constexpr rewording heart_empty{"“嗯,里头是有一口。我只管给它做个身子。”",
                                "“里头还是空的。我只管给它做个身子,做出来也只是一副空架子。”"};

// This follows the same level test as heart_empty, so what the smith says before the forging and
// what the player feels after it agree.
constexpr rewording nothing_moves_out{
    "淬火时没有白汽,只有你胸口蓦地一空,像是住了多年的人搬了出去。随后剑递到手里,那点分量又原原本本地回来了。",
    "淬火时没有白汽,你胸口也没有空出什么来。剑递到手里,轻得像一截削过的竹片。"};

void approach_forge(event_entity& window) {
    // The old value has to be read before the next line sets it, or even a first visit would be
    // told as a return.
    const bool seen = window.player->get_data(visited_key) > 0;
    window.player->set_data(visited_key, 1);
    const bag& pack = *window.player->this_bag;
    const bool has_token = pack.contains_item(item_type::wupin, wupin_id::forging_token);
    // With token and herbs at hand the event keeps its own text, apart from the smith's remark to
    // a player whose heart-sword level is 0. Everything below is refusal.
    if (has_token && herbs_in(pack) >= herbs_for_a_sword) {
        if (game().xinjian_level == 0) reword(window, heart_empty);
        return;
    }
    const bool is_disciple = window.player->team == team_type::jianyi;
    const char* told_key = has_token ? no_herbs_told_key : no_token_told_key;
    const char* refusal = has_token ? without_herbs : is_disciple ? without_token : without_token_for_outsider;
    // The repeat is judged per reason. A player first turned away for want of a token, who returns
    // with one but only 3 herbs, still hears the full explanation about the herbs.
    if (window.player->get_data(told_key) > 0) refusal = has_token ? without_herbs_again : without_token_again;
    window.player->set_data(told_key, 1);
    refuse(window, std::string(way_to_the_forge) + (seen ? forge_seen_again : forge_first_seen) + refusal);
    window.skip_tail();
}

// Nothing is used up here: confirming the choice only queues the forging event, so cancelling the
// picker leaves token and herbs untouched.
void pick_herbs(event_entity& window) {
    window.add_listener(0, [] {
        item_picker::more_item_select(
            "选择铸造心剑的材料", herbs_for_a_sword, std::vector{item_type::lingbao},
            [] { game().em->insert_event(event_id::heart_sword_forged); }, /*can_cancle=*/true, /*can_null=*/false,
            /*element_point=*/false);
    });
}

ref<item> heart_sword_from(const std::vector<ref<item>>& herbs) {
    int rank_sum = 0;
    for (const auto& herb : herbs) rank_sum += static_cast<int>(herb->rank);
    // Five herbs of rank value 3 sum to 15; at heart-sword level 2 that gives 15 * (2 * 0.05) =
    // 1.5, shown as 150%. At level 0 the product is zero, and only cold_heart_iron adds any
    // damage.
    float damage = static_cast<float>(rank_sum) * (static_cast<float>(game().xinjian_level) * damage_step);
    for (const auto& herb : herbs) {
        if (herb->id == lingbao_id::cold_heart_iron) damage += damage_step;
    }

    const auto sword = item::get_item_by_id(item_type::weapon, weapon_id::heart_sword);
    sword->num = 1;
    // The sum of five ranks can exceed the highest item rank, so it is capped before the cast to
    // keep the value within the enumeration. The damage above uses the uncapped sum.
    sword->rank = static_cast<item_rank>(std::min(rank_sum, static_cast<int>(item_rank::color)));
    sword->set_data(item_key::damage_factor, damage);
    sword->use_info = text::format("剑类功法伤害增加{0}%", damage * 100);
    return sword;
}

void forge_heart_sword(event_entity& window) {
    if (game().xinjian_level == 0) reword(window, nothing_moves_out);
    // The herbs are moved out of the shared list, so no later event finds them there, while this
    // local copy serves both the calculation and the removal from the bag.
    const auto herbs = std::exchange(game().temp_item_list, {});
    const auto sword = heart_sword_from(herbs);
    bag& pack = *window.player->this_bag;
    // What is used up goes first, so that the sword finds room in a full bag.
    for (const auto& herb : herbs) pack.lower_entry(herb);
    // The token is spent only now, together with the herbs, once the sword has been made.
    pack.remove_item(item_type::wupin, wupin_id::forging_token);
    pack.add_item_no_process(sword);
    window.this_event.add_tips("获得" + sword->_name() + "*1");

    // The forge event is taken off the villa, if the villa is present, so that it is not offered
    // there again after the sword is made.
    if (const auto villa = value_or(game().place_entitys, place_id::sword_villa))
        villa->remove_event_by_id(event_id::heart_sword_forge);
    game().tam->process_task(task_id::forge_heart_sword);
    game().remove_ac_point(10);
}

const script_table sword_villa = {
    {event_id::villa_arrival, arrive_at_villa},        {event_id::villa_guard_duty, stand_guard},
    {event_id::villa_blade_test, watch_blade_test},    {event_id::heart_sword_forge, approach_forge},
    {event_id::heart_sword_forged, forge_heart_sword},
};

// These handlers hang their work on the first button, so they have to run after the buttons are
// made. The tomb needs nothing but its cost and so has no entry in the table above.
const up_button_table sword_villa_buttons = {
    {event_id::villa_blade_test, first_button_costs<10>},
    {event_id::villa_sword_tomb, first_button_costs<40>},
    {event_id::heart_sword_forge, pick_herbs},
};

}  // namespace
}  // namespace qingya
