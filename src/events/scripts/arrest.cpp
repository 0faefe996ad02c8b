// From the bounty to the verdict.
#include <algorithm>
#include <array>

#include "core/ids/buff.hpp"
#include "events/scripts/life_end.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// Both rates apply to the bounty still standing at the verdict: 50 of it make a month in prison,
// and each point of it costs 10 copper to redeem.
constexpr int bounty_per_month = 50;
constexpr int fine_per_bounty = 10;

// Bounty levels
constexpr int petty = 1;
// Levels below this one go to prison. This level and the next wait on death row, and level 6 is
// executed without a term.
constexpr int capital_crime = 4;
constexpr int hunted_by_army = 5;
constexpr int beyond_pardon = 6;

// Indexed by level minus one, so it needs an entry for every level from 1 up to the one before
// hunted_by_army. The caller must have a level of at least 1, because at() throws outside the
// array.
constexpr std::array guards_by_level = {
    "一名山海司的斩妖卫奉命来缉拿你归案,你选择：",
    "一小队山海司的斩妖卫奉命来缉拿你归案,你选择：",
    "一名山海司的伏魔卫奉命来缉拿你归案,你选择：",
    "一小队山海司的伏魔卫奉命来缉拿你归案,你选择：",
};

constexpr const char* army_arrives =
    "你突然感到一阵不祥的寒意。耳边传来一声声刺耳的呼啸,你抬头一看,只见天际有几个黑影迅速逼近。但是仅仅过了不过数十息你就能看清来者是宽约数百尺,形若飞鸟的巨大飞行机关。你心中一惊：青苍军！你顾不得多想";

constexpr const char* vermilion_guard_arrives =
    "先是你额上的汗还没淌下来便干了,然后四下里静得出奇:方圆十里的鸟兽不知何时已走得干干净净,连风都绕开了这里。有人替这一战清过场了。\n"
    "一个披赤羽大氅的女子不知何时已站在你面前,手里展着一卷案牍,长得拖到了地上。她用指尖点着,一行一行地念,念的全是人名。念完最后一个,纸卷无火自燃。\n"
    "“山海司朱雀卫,百薇。”她捻去指尖的纸灰,“我有六十年没亲自拿过人了。卷上记的,都是你欠下的账。你做下的恶,今日一并了结。不必自首,司里已经没有关得下你的牢。”";

// Whoever has seen her rise from her own fire has met her before, and she knows it.
constexpr const char* vermilion_guard_returns =
    "先是你额上的汗还没淌下来便干了,然后四下里静得出奇,有人又替这一战清过场了。\n"
    "披赤羽大氅的女子站在你面前,大氅的下摆还焦着,气色比上回淡了几分。这一回她没有展开案牍,只把那块腰牌重新系回腰间,"
    "系得很慢。\n"
    "“上回没有了结的,”百薇说,“今日了结。”";

const char* vermilion_guard_comes() {
    return contains(game().event_history, event_id::phoenix_guard) ? vermilion_guard_returns : vermilion_guard_arrives;
}

// The amount is a template argument because a script is a plain function pointer and cannot carry
// a captured value.
template <int Bounty>
void raise_bounty(event_entity& window) {
    window.player->change_reward(Bounty, -1, "");
}

// Takes 10 to 20 percent off the bounty, so 500 loses between 50 and 100. The cut comes before the
// sentencing event is queued, and pass_sentence reads the level afresh, so giving oneself up can
// also bring a milder kind of sentence.
void surrender(const std::string& account) {
    const auto player = game().player;
    player->change_reward(-to_int(rng::between(0.1f, 0.2f) * static_cast<float>(player->reward)), -1, "");
    tell_later(account);
    game().em->add_event(event_id::sentencing);
}

void give_oneself_up(event_entity&) {
    surrender("你找到附近的官府投案自首,相关官员对你进行了审判,鉴于你的行为决定对你从轻发落。");
}

// The first bird goes for the weakest of the party.
std::string army_strikes() {
    // This return also guards the search below: with no partners min_element gives the end
    // iterator, which must not be dereferenced.
    if (game().partners.empty()) return "调动元炁准备迎战。";
    const ref<character> weakest =
        *std::ranges::min_element(game().partners, {}, [](const auto& partner) { return partner->get_power(); });
    weakest->add_buff(buff_id::heavy_wound, 1);
    return text::format(
        ",立刻想要提醒身边的{0}。可是已经晚了......你眼睁睁地看着那些天空巨兽向{0}扑去,其中一只火红色的巨鸟从{0}头顶掠过,一道血光闪过,{0}便飞出了好远。你来不及去查看{0}的伤势巨鸟又向你冲来({0}获得重伤)",
        weakest->_name());
}

// Up to level 4 the guards accept a surrender, which hangs on the second button. From level 5 on
// there is none: the choice is removed from the event while the script runs, before the buttons
// are made from it. The key must match the event's caption exactly.
void face_bounty_hunters(event_entity& window) {
    const int level = window.player->get_reward_level();
    if (level < hunted_by_army) {
        window.this_event.info = guards_by_level.at(level - 1);
        window.add_button_click(1, [] { surrender("你因为自首行为使得你的罪行被从轻发落了。"); });
        return;
    }
    window.this_event.info = level == hunted_by_army ? army_arrives + army_strikes() : vermilion_guard_comes();
    window.this_event.select.erase("投案自首");
}

// The bounty is cleared only after the fine has been paid; a failed payment leaves it standing.
void pay_fine(int fine) {
    if (!pay_copper(fine)) return;
    tell_later("你交了赎罪钱之后狱卒将你放了出来,你感觉到从未有过的轻松和自由。");
    game().player->reward = 0;
}

// The term is the bounty divided by 50, rounded down, and at least one month. A bounty of 120
// gives 2 months and a fine of 1200 copper; a bounty of 30 still gives 1 month. Only the petty
// level may buy itself free, and only with the whole fine at hand.
void sentence_to_prison(event_entity& window, int level) {
    const int months = std::max(window.player->reward / bounty_per_month, 1);
    const int fine = window.player->reward * fine_per_bounty;
    // Used by either prison button. The window is held by reference, so this may run only while it
    // is open; the months are copied because they are a local.
    const auto serve = [&window, months] { window.zuolao(months, false); };
    std::string& info = window.this_event.info;
    info += text::format("{0}月牢狱,", months);
    if (level == petty) {
        info += "这时负责主审的官员说由于你的罪行低微,按照大胤律可以交纳赎罪钱来免牢狱之灾。";
        if (window.player->this_money.get_all_copper() >= fine) {
            info += "你选择：";
            window.add_new_select_click("缴纳赎罪钱", [fine] { pay_fine(fine); });
            window.add_new_select_click("坐牢", serve);
            return window.skip_tail();
        }
        info += "可惜你身上的钱不够,只能老老实实坐牢了";
    }
    window.add_new_select_click("确定", serve);
}

// Money and goods are gone as soon as the verdict is shown, not when the button is pressed, so the
// money display is refreshed here. The 0 months given to zuolao do not matter, since death row
// sets its own term.
void sentence_to_death(event_entity& window, int level) {
    window.player->this_money = {};
    window.player->this_bag->clear_all_items();
    main_screen().update_player_money();
    if (level == beyond_pardon) {
        window.this_event.info += "斩立决(并将你身上所有的物品和财物都罚没充公),你得知之后如五雷轰顶";
        window.add_new_select_click("确定", [] { game().em->add_event(event_id::execution); });
    } else {
        window.this_event.info += "秋后问斩(并将你身上所有的物品和财物都罚没充公),";
        window.add_new_select_click("确定", [&window] { window.zuolao(0, true); });
    }
}

void pass_sentence(event_entity& window) {
    const int level = window.player->get_reward_level();
    window.this_event.info = "经过有司的审判你被判处";
    level < capital_crime ? sentence_to_prison(window, level) : sentence_to_death(window, level);
}

// Her words of the last time she burned are true only once.
void rise_as_phoenix(event_entity& window) {
    // The first meeting keeps the event's own text; only a repeat has the line swapped.
    if (!seen_before(window)) return;
    reword(window, {"“上一回用到这条命,胤朝还没有立国。”", "“又是你。这条命,本该留到下一个朝代再用的。”"});
}

void face_executioner(event_entity& window) { first_button_ends_life(window, "触犯胤朝刑法被斩立决"); }

const script_table arrest = {
    {event_id::sprite_flees_guard, raise_bounty<1>}, {event_id::sprite_fights_guard, raise_bounty<5>},
    {event_id::arrest, face_bounty_hunters},         {event_id::give_oneself_up, give_oneself_up},
    {event_id::sentencing, pass_sentence},           {event_id::execution, face_executioner},
    {event_id::phoenix_guard, rise_as_phoenix},
};

}  // namespace
}  // namespace qingya
