/*
 * Settles the fights that come from escort work, quarrels and the bounty on the player. Steps
 * change money, bounty and sect standing at once, while end.tell and end.lead_to only queue text
 * and events in the batch. A step that quotes a share of the pay or bounty works it out before
 * changing that sum. An arrest can lead on to the great bird or the phoenix guard, which have rows
 * of their own.
 */
#include "combat/outcomes/outcome.hpp"
#include "core/ids/buff.hpp"
#include "core/power_rank.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya::outcomes {
namespace {

using text::format;

// Escorts

float& escort_pay() { return game().yabiao_data.y; }

void butcher_beasts(outcome& end) {
    end.tell("随着最后一只野兽倒在地上,你心中也是舒了一口气,随后肢解了那些恶兽,带着一些有价值的地方匆匆离去(报酬+10%)",
             pen_name::tovrik);
    // Scales the stored pay itself, so repeated wins compound: 1000 becomes 1100, then 1210.
    escort_pay() *= 1.1f;
}

void rob_robbers(outcome& end) {
    const money tip = money::from_copper(to_int(escort_pay() * 0.1f));
    end.player->change_money(tip);
    end.tell("你三下五除二解决了这些拦路的土匪,并额外赚取了一些“小费”(获得" + tip.get_string() + ")", pen_name::tovrik);
}

void lose_the_load(outcome& end) {
    // The loss is taken from the full pay before the pay is cut: at 1000 the agency loses 900
    // standing and 900 copper, and 100 stays as pay. Cutting first would shrink the loss to 90.
    const int copper = to_int(escort_pay() * 0.9f);
    const money damages = money::from_copper(copper);
    end.tell(
        format("你们不敌只能带着一点点镖物仓皇而逃。这次的失利将使得你们镖局的声望一落千丈,镖局为此也赔了不少钱。"
               "(报酬-90%,势力声望-{0},势力钱账-{1})",
               copper, damages.get_string()));
    if (const ref<organization> agency = organization::find(organization_type::weisheng)) {
        agency->change_world_effect(-copper);
        agency->this_money = agency->this_money - damages;
        agency->this_money.simple();
    }
    escort_pay() *= 0.1f;
}

// Quarrels

// Returns the closing sentence. The loser learns twice as much as the winner would.
std::string learn_from_sparring(outcome& end, bool won) {
    // The partner gains power and is entered in the history even when the player has nothing left
    // to learn.
    const ref<character> partner = end.first_enemy->base_character;
    const int cap = power_rank_tool::get_base_rank_limit(end.player->max_rank());
    partner->change_power(cap / 100, element::none);
    game().qiecuo_hsitory.push_back(partner->id);
    // Reads the flag and clears it in one go, so only the first spar after it was set brings the
    // player anything.
    if (!std::exchange(game().can_get_qiecuo_xiuwei, false)) {
        return "可惜你已经在与别人的切磋中学到了不少知识,还需要一定时间来消化才行,这次切磋对你来说几乎没有什么益处。";
    }
    // With a cap of 10000 a winner gains 50 and a loser 100.
    const int share = cap / (won ? 200 : 100);
    end.player->change_power(share, element::none);
    return format("经此一战你的修为也上升了(修为+{0})", share);
}

void win_sparring(outcome& end) {
    end.tell("“好功夫！”" + end.first_enemy->name + "不禁如此说道,你们友好地结束了这场切磋," +
             learn_from_sparring(end, true));
    panels().update_jiaohu();
}

void lose_sparring(outcome& end) {
    end.tell("“扑通——”随着你的倒地声响起看起来这场切磋的赢家应该是" + end.first_enemy->name +
             "。你们友好地结束了这场切磋," + learn_from_sparring(end, false));
    panels().update_jiaohu();
}

void make_an_enemy(outcome& end) {
    const ref<character> victim = end.first_enemy->base_character;
    // The change outweighs any liking there was: at 150 it is -350, at -50 it is -250.
    victim->change_heart_value(end.player, -std::abs(victim->get_heart_value(character::player_id)) - 200);
    const team_type sect = victim->team;
    if (sect == team_type::none) return;
    game().teams.at(sect)->change_heart_value(character::player_id, -100);
    // The sect's regard falls either way; expulsion and the buff follow only for a fellow member.
    if (end.player->team != sect) return;
    end.player->change_team(team_type::none);
    end.player->tell("你因为攻击同宗人被逐出宗门,并且接下来宗门会派人来清理门户！", tips_type::team);
    end.player->add_buff(buff_id::sworn_enemy, static_cast<float>(sect));
}

step attack_leading_to(int event) {
    return [event](outcome& end) {
        make_an_enemy(end);
        end.lead_to(event);
    };
}

void drive_off_avengers(outcome& end) {
    end.tell(end.first_enemy->name +
             "等人见势不妙只得仓皇而逃，你碍于自己身上的伤并未追赶，就地调养起来(恢复50%最大生命和真气)");
    end.player->change_hp(end.player->max_hp * 0.5f);
    end.player->change_mp(end.player->max_mp * 0.5f);
    end.player->add_buff(buff_id::sworn_enemy, static_cast<float>(end.first_enemy->base_character->team));
}

// The law

constexpr int flying_machines_level = 5;
constexpr int vermilion_guard_level = 6;

// The rise is a share of the bounty before this change: 2000 gives 100 at 0.05 and 400 at 0.2. A
// pattern may leave out {0}, as the arrest text does, but the rise must stay {1}.
void raise_bounty(outcome& end, const char* pattern, float share) {
    const int rise = to_int(end.player->reward * share);
    end.tell(format(pattern, end.first_enemy->name, rise));
    end.player->change_reward(rise, -1, "");
}

void beat_bounty_hunters(outcome& end) {
    // Read once, before raise_bounty can change the bounty. Below 5 the bounty grows, at exactly 5
    // the great bird is next, above 5 the phoenix guard.
    const int level = end.player->get_reward_level();
    if (level < flying_machines_level) {
        raise_bounty(end, "你趁着{0}被打倒逃之夭夭,因为你的暴力抗法你的罪行也加重了(悬赏+{1})", 0.05f);
        game().tm->temp_tongji_pro = -0.4f;
    } else if (level == flying_machines_level) {
        end.tell(
            "经过一番激烈的鏖战数个精卫鸟都被你击落,只剩下最巨大的重明鸟在天空中的速度越来越慢,"
            "似乎是在你的攻击下产生了什么问题,又或是在迟疑什么一般的放缓速度。");
        end.lead_to(event_id::great_bird);
    } else {
        end.tell("经过一番鏖战,你战胜了" + end.first_enemy->name);
        end.lead_to(event_id::phoenix_guard);
    }
}

void be_arrested(outcome& end) {
    if (end.player->get_reward_level() < flying_machines_level) {
        raise_bounty(end, "你因为攻击前来通缉你的人被认定为暴力抗法,被从严发落了(悬赏+{1})", 0.2f);
    } else {
        end.tell("你因为不敌被山海司抓进妖狱里去了");
    }
    // The sentencing follows at every level; only below flying_machines_level does the bounty rise
    // first.
    end.lead_to(event_id::sentencing);
}

// Asks for herbs of exactly one rank, as both ends of the range are the same. A draw can stand for
// several pieces, and each piece is created and added on its own.
void salvage(outcome& end, const std::vector<int>& pool, int count, int rank) {
    for (const herb_draw& herb : item::get_lingbao_by_pool(pool, count, {rank, rank})) {
        for (int piece = 0; piece < herb.num; ++piece) {
            end.player->this_bag->add_item(item::creat_jianding_lingbao(herb.id, herb.rank));
        }
    }
}

void bring_down_great_bird(outcome& end) {
    using namespace lingbao_id;
    end.tell(
        "这一战足足打了两个时辰。重明鸟最后一次振翅,左翼却没有跟上,它在天上歪歪斜斜地画了半个圈,一头栽了下来,"
        "落地处腾起一人多高的焦烟。\n"
        "你走近时,它那两对瞳仁还在轮流对着你聚光,一对灭了,另一对又撑了片刻。烧红的骨架间没有血肉,"
        "嵌的全是朝廷从九州征来的灵物,被炉火熏得面目全非。你撬下还算完整的十件,是什么,得找人掌过眼才知道。"
        "(获得未鉴定的灵宝*10,[悬赏+5000(第5等级)])");
    end.player->change_reward(5000, flying_machines_level, "");
    // Together the two calls ask for 3 herbs of rank 7 and 7 of rank 6, the ten that the text
    // names.
    salvage(end,
            {gold_spirit_stone, gold_marrow, wood_marrow, water_marrow, ground_marrow, ancient_wood_heart,
             vermilion_fruit, purple_lingzhi},
            3, 7);
    salvage(end,
            {green_vine, ironleaf, purple_lingzhi, vermilion_fruit, parasol_wood, lightning_wood, ancient_wood_heart,
             phoenix_remains},
            7, 6);
}

void sift_phoenix_ashes(outcome& end) {
    // Given before the telling because the text needs the returned string; the other two are named
    // in the text itself.
    const std::string remains = give_item(item_type::lingbao, lingbao_id::phoenix_remains);
    give_item(item_type::lingbao, lingbao_id::liyang_core);
    give_item(item_type::lingbao, lingbao_id::phoenix_feather);
    end.tell(
        "在你重创朱雀卫之后一道红光从承天巨凤烧蚀的灰烬盘旋而出直飞天上。你不知道这意味着什么,"
        "不过你在之前的灰烬中发现了些宝物。(获得一具" +
        remains + ",一颗离阳内丹,一根凤凰长羽,[悬赏+10000(第6等级)])");
    end.player->change_reward(10000, vermilion_guard_level, "");
}

}  // namespace

// No row has a third step, so fled stays empty.
const table people_fights = {
    {event_id::escort_beasts, {butcher_beasts, lose_the_load}},
    {event_id::escort_robbers, {rob_robbers, lose_the_load}},
    {event_id::spar, {win_sparring, lose_sparring}},
    {event_id::attack, {attack_leading_to(event_id::attack_won), attack_leading_to(event_id::attack_lost)}},
    {event_id::sect_revenge, {drive_off_avengers, dying("你被寻仇而来的人团团围攻不敌身亡。", "寻仇")}},
    {event_id::sprite_fights_guard,
     {telling("你将斩妖卫打倒后,考虑到自己身处城区可能会引来山海司其他人一起来围攻你,故而不敢久留连忙出城而去"),
      dying("你因为行为举止过于诡异被斩妖卫就地正法了", "被斩妖卫就地正法")}},
    {event_id::arrest, {beat_bounty_hunters, be_arrested}},
    {event_id::great_bird, {bring_down_great_bird, dying("你不敌重明鸟被重创身亡", "重明鸟")}},
    {event_id::phoenix_guard, {sift_phoenix_ashes, dying("你不敌朱雀卫-百薇被重创身亡", "朱雀卫-百薇")}},
};

}  // namespace qingya::outcomes
