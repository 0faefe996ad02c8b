// An escort job under way. What happens on the road only scales its cost and its pay; both fall due on arrival.
#include <array>

#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

constexpr const char* bridge_collapses =
    "你们卸了骡子,一车一车地往对岸推。桥板一路呻吟,竟都撑住了。轮到最后一车,众人已经有说有笑,只听咔嚓一声,"
    "桥从当中折成了两截。推车的伙计抓着断索荡到岸边,捡回一条命,那车货却在涧水里翻了两翻,没影了。"
    "这事不出几天就会传到主顾耳朵里(势力声望-10,报酬-20%)";

// From this rank on the player decides how robbers are dealt with; from the next, the toll comes out of the pay.
constexpr int deciding_rank = 3;
constexpr int leading_rank = 4;

constexpr int contribution_per_job_rank = 3;
constexpr int merit_per_job_rank = 4;
constexpr int highest_pay = 100000;

ref<organization> agency() { return organization::find(organization_type::weisheng); }

// Falls to 0 when the agency is gone, which puts the player below both thresholds above.
int players_rank() { return agency() ? value_or(agency()->member_rank, character::player_id) : 0; }

// x holds the job's cost in action points and y its pay. Factors multiply, so bad weather followed
// by a short cut leaves 1.1 * 0.9 = 0.99 of the cost.
void scale_cost(float factor) { game().yabiao_data.x *= factor; }
void scale_pay(float factor) { game().yabiao_data.y *= factor; }

void meet_foul_weather(event_entity&) { scale_cost(1.1f); }

void take_short_cut(event_entity&) { scale_cost(0.9f); }

void take_extra_load(event_entity&) {
    scale_cost(1.2f);
    scale_pay(1.1f);
}

void lose_part_of_load(event_entity&) {
    scale_cost(0.8f);
    scale_pay(0.8f);
}

void answer_call_to_rest(event_entity& window) {
    window.add_listener(0, [] {
        tell_next(
            "行进半月,你也早已疲惫不堪。你的附议伴随着几名其他镖师的附和声传入镖头耳中。镖头沉吟片刻,决定原地休整数日(行动力消耗+20%)",
            pen_name::ysmer);
        scale_cost(1.2f);
    });
    window.add_listener(1, [] {
        tell_next("镖师运镖,通常都是夜晚歇息几个时辰,这一下歇息数日可不符合行规。这种要求镖头自然不能答应",
                  pen_name::ysmer);
    });
}

void reach_rotten_bridge(event_entity& window) {
    // Crossing ends in the collapse without any roll. The factor and the -10 must agree with the
    // amounts in bridge_collapses.
    window.add_listener(0, [] {
        tell_next(bridge_collapses, pen_name::ysmer);
        scale_pay(0.8f);
        if (agency()) agency()->change_world_effect(-10);
    });
    window.add_listener(1, [] {
        tell_next("绕路会拖慢押镖的进度,但总好过走那不知道什么时候就会塌陷的朽木桥(行动力消耗+10%)", pen_name::ysmer);
        scale_cost(1.1f);
    });
}

void meet_robbers(event_entity& window) {
    // From rank 3 on the recorded options stay as they are. Below it they are cleared and a coin
    // toss decides between a toll, which cuts the pay by a tenth, and a forced fight.
    if (players_rank() >= deciding_rank) return;
    window.claer_select();
    if (rng::chance(0.5f)) {
        window.this_event.info += "\n镖头见状赶紧讨好般的送上买路银[事后你才知道只是从你们报酬里分担的](报酬-10%)";
        scale_pay(0.9f);
    } else {
        window.this_event.info += "\n镖头见状赶紧叫你们做好战斗准备";
        window.add_select("开始战斗", choice::fight);
    }
}

void pay_toll(event_entity& window) {
    if (players_rank() < leading_rank) return;
    window.add_listener(0, [] {
        tell_next("你连忙拿出一些钱财交给对方,对方点了点头,满意离去[这些钱最后分担在押镖报酬里了](报酬-10%)",
                  pen_name::tovrik);
        scale_pay(0.9f);
    });
}

struct cargo_terms {
    // The pay is divided by this before both the share and the fame are worked out, while the fame
    // fields are factors on the result.
    int fee_divisor;
    float agency_fame;
    float own_fame;
};

// By cargo: food, money, goods, herbs.
constexpr std::array<cargo_terms, 4> terms_by_cargo{{
    {1, 0.1f, 0.f},
    {5, 0.115f, 0.0625f},
    {2, 0.1f, 0.05f},
    {7, 0.125f, 0.0575f},
}};

// Ranks 0 to 4 read the table; beyond it the share is 0, which settle_job's clamp still raises to
// one copper.
float share_of_fee(int rank) {
    constexpr std::array shares{0.f, 0.01f, 0.02f, 0.03f, 0.05f};
    return rank < std::ssize(shares) ? shares.at(rank) : 0.f;
}

// Less than 1 counts as 1, so a food job, whose own_fame is 0, still gives one point; larger
// amounts are capped by the limit.
int fame_from(float earned, int limit) { return earned < 1 ? 1 : std::min(to_int(earned), limit); }

void settle_job(event_entity& window) {
    // Clears the current job as it takes it, so one job cannot be paid twice, and does so even
    // when the agency is gone.
    const auto job = std::exchange(game().now_biaoju_task, nullptr);
    if (!job || !agency()) return refuse(window, "你回到云界城,镖局却已经散了伙,这趟镖的报酬也没处去讨了。");

    const int rank = players_rank();
    // The cargo type serves as the index, so its enum order must match the table.
    const cargo_terms& terms = terms_by_cargo.at(static_cast<std::size_t>(job->type));
    // An integer division: a pay of 1000 for money cargo gives a fee of 200. At rank 2 that is 4
    // copper for the player and 23 points of agency fame, below the cap of 80.
    const auto fee = static_cast<float>(to_int(game().yabiao_data.y) / terms.fee_divisor);
    const int cost = to_int(game().yabiao_data.x);
    const money pay = money::from_copper(std::clamp(to_int(share_of_fee(rank) * fee), 1, highest_pay));
    const int agency_fame = fame_from(fee * terms.agency_fame, rank * 40);
    const int own_fame = fame_from(fee * terms.own_fame, rank * 60);
    const int contribution = job->rank * contribution_per_job_rank;
    const int merit = job->rank * merit_per_job_rank;

    window.this_event.info = text::format(
        "你完成了这趟走镖,管事的核算了属于你的报酬。(消耗行动力{0},获得报酬{1},势力声望+{2},个人声望+{3},势力贡献+{4},势力功绩+{5})",
        cost, pay.get_string(), agency_fame, own_fame, contribution, merit);
    agency()->change_member_gongxian(character::player_id, contribution);
    agency()->change_member_gongji(character::player_id, merit);
    agency()->change_world_effect(agency_fame);
    window.player->change_money(pay);
    window.player->change_wrold_effect(own_fame);
    // Last, since the agency may dissolve in the months that this passes.
    game().remove_ac_point(cost);
}

const script_table escort_road = {
    {event_id::escort_bad_weather, meet_foul_weather}, {event_id::escort_shortcut, take_short_cut},
    {event_id::escort_extra_load, take_extra_load},    {event_id::escort_lost_load, lose_part_of_load},
    {event_id::escort_robbers, meet_robbers},          {event_id::escort_payout, settle_job},
};

// escort_robbers stands in both tables: meet_robbers shapes the text and options, pay_toll answers
// the first button.
const up_button_table escort_road_buttons = {
    {event_id::escort_call_to_rest, answer_call_to_rest},
    {event_id::escort_rotten_bridge, reach_rotten_bridge},
    {event_id::escort_robbers, pay_toll},
};

}  // namespace
}  // namespace qingya
