// 威胜镖局: joining, 云慕莲, and the hall where a job is chosen.
#include <array>

#include "core/num_tool.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/time_manager.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

constexpr const char* meeting_a_stranger =
    "你领了号衣出来,正赶上一队镖车进院。打头的红衣姑娘不等车停稳便跳了下来,一身的土也不拍,先站在门口点人头,"
    "点了两遍,才把马鞭往腰里一插。旁边的伙计小声告诉你,这是东家的女儿云慕莲,刚从虹州探路回来。\n"
    "“怎么多出来一个？”她点到了你。听说是新来的,她绕着你转了半圈,伸手把你卷着的袖口扯平,“号衣三十文一件,"
    "破了自己补。”她从钱袋里数出五文塞给你,“针线钱,算镖局的。镖局的规矩多,有不明白的就来问我,"
    "别不懂装懂。上一个装懂的,把人家的嫁妆送进了当铺。”";

struct region {
    const char* name;
    // Lowest agency reputation level at which the region opens; the minimum int in the first entry
    // keeps that one open at any level.
    int reputation_level;
};

// The n-th region is served by the offers of rank n.
constexpr std::array<region, yabiao_class::rank_count> regions{{
    {"云界周边", std::numeric_limits<int>::min()},
    {"云州境内", 3},
    {"虹,中,岚三州", 4},
    {"月,宁,轩三州", 5},
    {"浅,启两州", 6},
}};

// These two temp_value slots carry the choice from one window to the next: the region's rank, then
// the offer's index in biaoju_task_list. Both are stored as floats and read back through to_int.
constexpr const char* region_key = "value0";
constexpr const char* offer_key = "value1";

bool has_mulians_bell() { return contains(game().event_history, event_id::mulian_token); }

// Empty when she cannot be found, which both hall windows check before they let her speak.
ref<character> mulian() { return character_tool::find_character_by_id(npc_id::escort_mistress); }

// Refusals come first and leave the applicant unchanged. Recruiting ends once now_year reaches 1
// or when the agency no longer exists, and someone who already belongs to an organization is
// turned away.
std::string stewards_answer(character& applicant) {
    if (game().tm->now_year >= 1 || !organization::find(organization_type::weisheng))
        return "管事的表示他们已经招够了人手,最近没有招募人手的需求了。你听罢只能遗憾的离开。";
    if (applicant.organization != organization_type::none)
        return "管事的表示你已经有自己所属的势力,不再适合加入镖局了。";

    // The last argument is 1 with the token and 0 without, matching the two ranks named in the
    // answers below.
    applicant.change_organization(organization_type::weisheng, 0, 0, has_mulians_bell() ? 1 : 0);
    if (has_mulians_bell())
        return "你拿出云慕莲给你的信物,那个管事的一眼认出这个就是他们家小姐的信物,当即表示既然是小姐推荐的人那肯定没有问题。但是你从来没有做过押镖相关的事情,还是从趟子手做起吧。(加入到威胜镖局)";
    return "管事的表示他们镖局成立不久最近正好需要人手,你不妨先来试试也好。由于你是新人,只能先从伙计做起,等过一段时间熟悉了再考虑让你参加押镖的事(加入到威胜镖局)";
}

void ask_to_join(event_entity& window) {
    // The task is processed and the capital event removed whatever the steward answers, so a
    // refusal uses them up too.
    game().tam->process_task(task_id::join_escort_agency);
    game().place_entitys.at(place_id::capital)->remove_event_by_id(event_id::capital_stroll);
    window.this_event.info += stewards_answer(*window.player);
}

void meet_mulian(event_entity& window) {
    if (!has_mulians_bell()) return refuse(window, meeting_a_stranger);
    change_affinity(npc_id::escort_mistress, 30);
    window.this_event.info += "(云慕莲好感+30)";
}

void ask_mulians_advice(event_entity&) { change_affinity(npc_id::escort_mistress, 10); }

std::string mulians_remark(int reputation_level) {
    switch (reputation_level) {
        case 1:
        case 2: return "(云慕莲:我们现在只能做点云界城周边的小委托,只有镖局的名声更大了之后才能有大客户看上我们。)";
        case 3: return "(云慕莲:现在可以接到云州其他地方商铺的委托啦,再努力一些说不定相邻州府也会有人来找我们押镖。)";
        case 4:
            return "(云慕莲:因为镖局的名声变更大了,现在虹州的钱庄也会找咱们押送银两了。不过押送银两会遭到不少人的觊觎,你一定要小心。)";
        case 5: return "(云慕莲:镖局再做大一些就能名扬九州了吧！)";
        case 6: return "(云慕莲:听说启州现在不怎么安全,你去启州的话一定要注意好保护自己啊。)";
        default: return "";
    }
}

void choose_region(event_entity& window) {
    const auto agency = organization::find(organization_type::weisheng);
    if (!agency) return refuse(window, "威胜镖局已经散了伙,再没有镖可走了。");

    const int level = character::world_effect_level_of(agency->world_effect);
    // A level outside 1 to 6 yields an empty remark, so nothing is appended.
    if (mulian()) window.this_event.info += mulians_remark(level);
    window.add_select("再考虑下");
    // Stops at the first region out of reach, which works only because regions are sorted by
    // rising level. At level 4 the ranks 1, 2 and 3 are offered.
    for (int rank = 1; rank <= yabiao_class::rank_count && level >= regions.at(rank - 1).reputation_level; ++rank) {
        window.add_new_select_click(
            regions.at(rank - 1).name, [rank] { game().set_temp_value(region_key, static_cast<float>(rank)); },
            event_id::escort_offers);
    }
}

void choose_offer(event_entity& window) {
    std::string& info = window.this_event.info;
    info = "你想要选择的委托是？";
    if (const auto mistress = mulian()) {
        info += ac_event::contains(mistress->jiaohu_pool, event_id::mulian_advice)
                    ? "(云慕莲：若是不清楚这些委托的差别就来问问我吧)"
                    : "(云慕莲：要是没有想去的委托的话只能等下个月再看看了)";
    }
    // Offers lie in one flat list, grouped by rank, so rank 3 starts after two full groups. The at
    // calls throw if no region was chosen or the list is too short.
    const int first = (to_int(game().temp_value.at(region_key)) - 1) * yabiao_class::offers_per_rank;
    for (int i = 0; i < yabiao_class::offers_per_rank; ++i) {
        const auto offer = game().biaoju_task_list.at(first + i);
        const std::string numeral = num_tool::OneBitNumberToChinese(i + 1);
        info += text::format("\n{0}、押送{1}-镖力：{2}文  预计消耗行动力：{3}", numeral,
                             offer->get_biaoju_task_type_name(), offer->price, offer->calculate_ac());
        // The stored index counts from the start of the whole list, not within the region, because
        // read_contract looks it up directly.
        window.add_new_select_click(
            "选择委托" + numeral, [index = first + i] { game().set_temp_value(offer_key, static_cast<float>(index)); },
            event_id::escort_contract);
    }
    window.add_select("再想想", event_id::escort_hall);
}

void read_contract(event_entity& window) {
    const auto offer = game().biaoju_task_list.at(to_int(game().temp_value.at(offer_key)));
    window.this_event.info = "你具体查看委托需求上写着：\n" + offer->get_info();
    // The lambda keeps the offer that was shown, so accepting takes that very contract and makes
    // it the current job before its events are created.
    window.add_button_click(0, [offer] {
        game().now_biaoju_task = offer;
        offer->creat_event();
        organization::process_update_biaoju_task();
    });
}

const script_table escort_agency = {
    {event_id::join_escort_agency, ask_to_join},   {event_id::mulian_met, meet_mulian},
    {event_id::mulian_advice, ask_mulians_advice}, {event_id::escort_hall, choose_region},
    {event_id::escort_offers, choose_offer},       {event_id::escort_contract, read_contract},
};

}  // namespace
}  // namespace qingya
