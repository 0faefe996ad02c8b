/*
 * Plays a month in the life of a sect: its news, what junior members gain from it, a possible
 * visit to the player, and the hunt for a sworn enemy. month_run drives this by sect type; the
 * demon-hunting office has neither undertakings nor visits here and goes straight to the hunt.
 * Undertakings are rows of a table and take effect at once, while visits and the hunt are put into
 * the event queue. The pause between hunts is kept in the player's data, under a separate key for
 * each sect.
 */
#include <algorithm>

#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/power_rank.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/team.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

// What a sect does with a month, and what its junior members get out of it.
struct undertaking {
    const char* news;
    // For a player who takes part; null when the members gain nothing.
    const char* log_line = nullptr;
    // Cultivation, sword intent and justice reach members only if log_line is set, because
    // undertake passes the members over otherwise. The same figures are written out in news and
    // log_line, so a change here has to be made there too.
    float cultivation = 0;
    float sword_intent = 0;
    int justice = 0;
    // Limits the gains to juniors whose current place is the sect's seat.
    bool only_at_seat = false;
    // Goes to the sect itself, whether or not log_line is set.
    int reputation = 0;
    // Only the sword sect's draw looks at this; the talisman sect picks from its table unfiltered.
    bool needs_villa = false;
};

const std::vector<undertaking> sword_undertakings = {
    {.news =
         "组织了一场内部比武,以提升弟子们的实战能力。经过一番激烈的较量,所有参与的弟子修为都提升了。(宗门弟子修为+10)",
     .log_line = "你因为宗门行动修为+10",
     .cultivation = 10},
    {.news =
         "与岚州境内的部分小门派进行了一次联合训练,通过切磋和交流,不仅加深了与友派的关系,还使得弟子们的修为普遍提升了(宗门弟子修为+10)",
     .log_line = "你因为宗门行动修为+10",
     .cultivation = 10},
    {.news = "指派部分弟子为万剑山庄要突破的弟子护法使其心剑突破。", .needs_villa = true},
    {.news = "指派部分弟子追击背叛宗门的弟子。"},
    {.news = "指派弟子去山下除魔卫道,在凡人中留下了较好的印象。", .reputation = 500},
    {.news = "举办了一场门派内的诗歌大会,弟子们在诗词歌赋中领悟了剑法的真谛,并且陶冶了情操。(宗门弟子道义+2, 剑意+4)",
     .log_line = "你因为宗门行动道义+2, 剑意+4",
     .sword_intent = 4,
     .justice = 2},
    {.news =
         "在天岚山山麓中设立了临时训练营,弟子们在烈日下苦练剑法,体会剑的真意。参与练剑的弟子修为增加了。(驻守弟子剑意+4, 修为+5)",
     .log_line = "你因为宗门行动修为+5,剑意+4",
     .cultivation = 5,
     .sword_intent = 4,
     .only_at_seat = true},
    {.news = "举办了一次年终大比武,弟子们在比武中互相切磋,提升了实战能力。所有参与的弟子修为提升了。(驻守弟子修为+8)",
     .log_line = "你因为宗门行动修为+8",
     .cultivation = 8,
     .only_at_seat = true},
};

const std::vector<undertaking> talisman_undertakings = {
    {.news = "带领宗门弟子前去瀛洲岛进行新的符箓修行。(宗门弟子修为+10)",
     .log_line = "你因为宗门行动修为+10",
     .cultivation = 10},
    {.news = "指挥弟子编纂整理藏书阁中的符箓典籍"},
    {.news = "派遣弟子前往东海剿除部分海妖祸患"},
    {.news = "因为暴风雨派遣弟子救济周围海面上遇难的渔船"},
    {.news =
         "组织一场宗门内部的符法对决,以锻炼弟子们的实战能力。经过一番激烈的较量,参与的每位徒弟的修为都有所提升(宗门弟子修为+10)",
     .log_line = "你因为宗门行动修为+10",
     .cultivation = 10},
    {.news = "派遣弟子在三仙岛上采集灵宝供宗门炼制符箓使用"},
};

bool villa_stands() { return contains(game().place_entitys, place_id::sword_villa); }

// Inclusive, so members of rank 0 and 1 take part.
constexpr int highest_junior_rank = 1;
constexpr int highest_tutored_realm = 4;

std::vector<ref<character>> juniors_of(const team& sect, bool only_at_seat) {
    std::vector<ref<character>> juniors;
    for (const auto& [id, rank] : sect.member_rank) {
        if (rank > highest_junior_rank) continue;
        const auto member = character_tool::find_character_by_id(id);
        // An id that finds no character is passed over, so the list holds no nulls.
        if (member && (!only_at_seat || member->place == sect.get_place())) juniors.push_back(member);
    }
    return juniors;
}

void take_part(character& member, const undertaking& work) {
    if (work.cultivation > 0) member.change_power(work.cultivation, element::none);
    // A member without the sword track misses only the sword intent and still gets the rest.
    if (const auto sword = member.get_power_rank(pr_type::jianyi); sword && work.sword_intent > 0) {
        sword->change_jianyi(work.sword_intent);
    }
    member.change_justice(work.justice);
    member.tell(work.log_line, tips_type::team);
}

void undertake(team& sect, const undertaking& work) {
    sect.change_world_effect(work.reputation);
    // Without a log line the undertaking is news only. The check also keeps a null pointer from
    // reaching take_part, which passes it on as the message.
    if (work.log_line) {
        for (const auto& member : juniors_of(sect, work.only_at_seat)) take_part(*member, work);
    }
    sect.add_near_list(work.news);
}

// An event in which a senior, who must be alive, seeks the player out.
struct senior_visit {
    int event;
    int senior;
};

// A young member staying at the seat gets one visit a month, unless one is still waiting in the queue.
void receive_visit(const team& sect, std::vector<senior_visit> visits) {
    const data_manager& data = game();
    if (data.player->team != sect.type || data.now_place != sect.get_place()) return;
    if (data.player->max_rank() > highest_tutored_realm) return;
    // A single waiting visit blocks the whole list. This comes before the dead seniors are
    // removed, so a queued visit counts even if its senior has died since.
    if (any_of(visits, [&](const senior_visit& v) { return data.em->contains_event(v.event); })) return;
    std::erase_if(visits, [](const senior_visit& v) { return !character_tool::find_character_by_id(v.senior); });
    // With every senior dead there is nothing to pick from, and the month passes without a visit.
    if (!visits.empty()) data.em->add_event(rng::pick(visits).event);
}

std::vector<senior_visit> talisman_visits() {
    std::vector<senior_visit> visits = {{event_id::talisman_senior_errand, npc_id::talisman_elder_disciple},
                                        {event_id::talisman_junior_errand, npc_id::talisman_younger_disciple}};
    // The medicine skill makes three visits to pick from, two of them by the younger disciple.
    if (game().player->contains_life_skill(life_skill_id::medicine)) {
        visits.push_back({event_id::talisman_healing_errand, npc_id::talisman_younger_disciple});
    }
    return visits;
}

bool is_sworn_enemy_of(team_type sect) {
    return any_of(game().player->buffs, [sect](const ref<buff>& status) {
        // The status keeps its sect as a float, so the enum is converted for the comparison. Small
        // whole numbers are exact in a float, which makes the equality reliable.
        return status->id == buff_id::sworn_enemy && status->value0 == static_cast<float>(sect);
    });
}

// The sword sect sends its weakest third, the office its middle third and the talisman sect the strongest; a sect
// too small to have thirds still sends somebody.
std::vector<ref<character>> pursuers_from(team_type sect) {
    auto members = filter(game().npcs, [sect](const ref<character>& c) { return c->team == sect; });
    if (members.empty()) return {};
    // Weakest first, and equals keep their order, so the thirds below are slices of this list.
    std::ranges::stable_sort(members, {}, [](const ref<character>& c) { return c->get_power(); });
    // With 7 members a third is 2: the sword sect sends the weakest two, the office the next two,
    // and the talisman sect the remaining three. With 2 members a third is 0: the first two sects
    // send the weakest one, and the talisman sect sends both.
    const int third = count_of(members) / 3;
    if (sect == team_type::yaocang) return {members.begin() + 2 * third, members.end()};
    const auto first = members.begin() + (sect == team_type::shanhai ? third : 0);
    return {first, first + std::max(third, 1)};
}

}  // namespace

void team::month_run() {
    const bool has_player = game().player->team == type;
    if (type == team_type::yaocang) {
        receive_visit(*this, talisman_visits());
        yaocang_month_activaty();
    } else if (type == team_type::jianyi) {
        jianyi_month_activaty();
        receive_visit(*this, {{event_id::sister_training, npc_id::sword_senior_sister}});
        if (has_player) game().player->set_data(character_key::has_exchanged_insights, 0);
    }
    zhuisha_sidi();
    if (has_player) update_task();
}

void team::jianyi_month_activaty() {
    if (has_fallen()) return;
    switch (game().tm->now_month) {
        case 3: return add_near_list("开启对外招收新弟子的大门。经过严格的选拔,一批有潜力的新人加入了门派。");
        case 4:
            // Without the villa, April passes with no news at all.
            if (!villa_stands()) return;
            return add_near_list(
                "带领部分需要的新入门的弟子们前往万剑山庄学习铸剑之术。在山庄的指导下,每位新弟子都铸造了一把锋利的练习剑,为日后打造心剑打下基础。");
        default: {
            const bool has_villa = villa_stands();
            // The table has rows that do not need the villa, so the filtered list is never empty.
            return undertake(*this, rng::pick(filter(sword_undertakings, [has_villa](const undertaking& work) {
                return has_villa || !work.needs_villa;
            })));
        }
    }
}

void team::yaocang_month_activaty() {
    if (game().tm->now_month == 4) return add_near_list("指导部分新入门的弟子修习符箓之道");
    undertake(*this, rng::pick(talisman_undertakings));
}

bool team::has_fallen() const {
    return type == team_type::jianyi && game().setting->jianyi_is_destory &&
           !game().player->contains_buff(buff_id::sword_master);
}

void team::zhuisha_sidi() {
    // Stands before the countdown, so the respite runs down only while the player is this sect's
    // sworn enemy.
    if (!is_sworn_enemy_of(type) || has_fallen()) return;
    character& player = *game().player;
    const std::string respite = text::format("sidi_cd_{0}", enum_name(type));
    // A hunt goes ahead only at 0. After a roll of 5 the next five months count down to 0, and the
    // sixth brings the next hunt.
    if (const float months = player.get_data(respite); months != 0) return player.set_data(respite, months - 1);
    // Set before the pursuers are chosen, so a sect with nobody to send waits out a new respite as
    // well.
    player.set_data(respite, static_cast<float>(rng::between(5, 11)));

    const auto pursuers = pursuers_from(type);
    if (pursuers.empty()) return;
    for (const auto& pursuer : pursuers) pursuer->place = game().now_place;
    // The same event serves every sect, and this value records which one is hunting.
    game().set_temp_value(story_key::hunting_sect, static_cast<float>(type));
    game().em->add_event(event_id::sect_revenge);
}

}  // namespace qingya
