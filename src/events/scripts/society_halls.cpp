// What every sect and faction offers its members: the overview, the shop, the arena and the task hall.
#include "activities/hand_in.hpp"
#include "core/rich_text.hpp"
#include "core/screens.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"
#include "world/task.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// Shows the halls of the player's sect or faction according to present standing. Overviews, doors
// and task halls look the society up each time a window is built, and a null result means the
// player belongs to none. Being a member and standing at the seat are separate tests, and a failed
// one ends in `refuse`, while a passed door leaves the record's own choices in place. The
// templates serve sects and factions alike, so both types must keep the member names used here.
constexpr const char* no_sect = "你如今已不是任何宗门的弟子了。";
constexpr const char* no_faction = "你如今已不属于任何势力了。";

template <class Society>
bool is_at_seat(const ref<Society>& group) {
    // A null group counts as being away, which lets callers pass the result of a lookup unchecked.
    return group && game().now_place == group->get_place();
}

// Overviews

std::string column(std::string value) {
    constexpr int width = 10;
    // Pads to ten as `text::length` measures it: a length of 3 gains 7 spaces, a length of 12
    // gains none. The clamp to 0 matters because a negative number would turn into a huge count
    // for `append`.
    return value.append(std::max(width - static_cast<int>(text::length(value)), 0), ' ');
}

std::string players_entry(const ordered_map<int, int>& by_member) {
    return column(std::to_string(value_or(by_member, character::player_id)));
}

template <class Society>
std::string overview(const Society& group, const std::string& heading, const std::string& subheading) {
    std::string info = heading + group.name + "\n";
    info += text::format("个人信息：\n贡献：{0}功绩：{1}\n好感：{2}职位：{3}\n", players_entry(group.member_gongxian),
                         players_entry(group.member_gongji), players_entry(group.character_heart_value),
                         column(group.get_member_rank_name(character::player_id)));
    info += ui_tool::event_line() + "\n" + subheading + "\n声望：" + group.get_world_effect_name() + "\n最近动向:\n";
    for (const std::string& news : group.near_list) info += news + "\n";
    return info;
}

void show_sect(event_entity& window) {
    const auto sect = team::player_team();
    window.this_event.info = sect ? overview(*sect, "当前所在宗门-", "宗门信息：") : no_sect;
}

void show_faction(event_entity& window) {
    const auto faction = organization::player_organization();
    window.this_event.info = faction ? overview(*faction, "当前所在势力-", "势力信息：") : no_faction;
}

// Doors that open only at the seat

void guard_sect_door(event_entity& window, const std::string& refusal) {
    // Someone with no sect gets the same refusal as a disciple who is elsewhere, since
    // `is_at_seat` is false for both.
    if (!is_at_seat(team::player_team())) refuse(window, refusal);
}

void enter_sect_shop(event_entity& window) { guard_sect_door(window, "你当前不在宗门里,无法查看宗门商店。"); }

void enter_arena(event_entity& window) { guard_sect_door(window, "你当前不在宗门里,无法进入宗门演武场。"); }

void enter_sword_hall(event_entity& window) { guard_sect_door(window, "你当前不在宗门里,无法进行剑道活动。"); }

void enter_faction_shop(event_entity& window) {
    const auto faction = organization::player_organization();
    // Unlike the sect doors, this tells an outsider from an absent member. The null test has to
    // come first because the next refusal uses the faction's name.
    if (!faction) return refuse(window, no_faction);
    if (!is_at_seat(faction)) refuse(window, "你当前不在" + faction->name + ",无法查看势力商店。");
}

void face_puppet(event_entity& window) {
    // Members of one sect read the text below; for everybody else the record's text stays.
    if (window.player->team != team_type::yaocang) return;
    window.this_event.info =
        "你眼前的傀儡,乃是宗门秘藏之物。其上加封了历代天师的符箓,坚不可摧,无人能破。你心中一动,想要以此为试炼,看看自己的修为是否有所突破。你凝神聚气,向傀儡发出一道攻击。";
}

// A sect's errand against a monster: the village shows the way once, and whoever turned back finds it waiting.
constexpr char errand_shown[] = "shown";

void face_errand_monster(event_entity& window) {
    const auto errand = game().tam->find_now_task(task_id::sect_slay_monster);
    if (!errand) return;
    // Only the presence of the key counts, not its value. The mark sits on the held task and is
    // set when the window is shown, whatever the player then chooses, so the second showing
    // already tells the shorter text.
    if (contains(errand->extra_value, errand_shown)) {
        window.this_event.info =
            "里正远远望见你,没有迎上来,只朝村外的破窑抬了抬下巴。他家门板上又添了一道炭痕,比上回那道高出半寸。\n"
            "窑洞里还是黑沉沉的,嚼骨头的声音一直没停。\n"
            "[败了便是送命。妖物随你的境界而强,一阶时修为不满80,或是带着伤,都不要逞强]";
    }
    errand->extra_value[errand_shown] = 1;
}

void do_chores(event_entity& window) {
    const auto faction = organization::player_organization();
    if (!faction) return refuse(window, no_faction);
    window.this_event.info = "你在" + faction->name + "做了一些杂务(贡献+2,功绩+2)";
    // Both ledgers are keyed by member id. The +2 figures are also written out in the text above
    // and must change with these calls.
    faction->change_member_gongji(character::player_id, 2);
    faction->change_member_gongxian(character::player_id, 2);
}

// Task halls

struct hall_texts {
    const char* still_open;
    const char* away;
};

// The order of the pool decides which task is reported when several are held; null means none is.
ref<task> first_held(const std::vector<int>& pool) {
    for (const int id : pool) {
        if (const auto held = game().tam->find_now_task(id)) return held;
    }
    return nullptr;
}

void report_on(event_entity& window, const ref<task>& held, const char* still_open) {
    const bool is_done = held->is_complete();
    window.this_event.info =
        text::format("{0}\n{1}\n{2}({3})\n", is_done ? "你已经完成了任务：" : still_open, held->get_name(),
                     held->simple_text, is_done ? "已完成" : text::format("{0}/{1}", held->process, held->max_process));
    // Handing in may take the player home, while the action menu still shows the place that was left.
    const auto hand_it_in = [held] { hand_in::end_task(held, [] { main_screen().update_ac_plane(); }); };
    // The choice appears only for a finished task. The callback holds its own `held`, so it does
    // not depend on this function's arguments once the window is gone.
    if (is_done) window.add_new_select_click("交付", hand_it_in);
    window.skip_tail();
}

template <class Society>
void enter_task_hall(event_entity& window, const ref<Society>& group, const hall_texts& texts) {
    // Comes before the seat test on purpose: a held task can be read, and handed in when complete,
    // from any place, while new ones are taken only at the seat. Without a society the pool is
    // never touched, and the player falls through to the `away` refusal.
    if (const auto held = group ? first_held(group->task_pool()) : nullptr)
        return report_on(window, held, texts.still_open);
    if (!is_at_seat(group)) return refuse(window, texts.away);

    window.this_event.info = "你要接取以下任务吗？\n";
    for (const auto& offer : group->now_task_list) {
        window.this_event.info += offer->get_name() + "\n" + offer->simple_text + "\n";
        // Each button captures its own copy of `offer`, because the loop variable is gone by the
        // time the player clicks.
        window.add_new_select_click("接取" + offer->get_name(), [offer] { game().tam->add_task(offer); });
    }
    window.add_select("再想想");
}

void enter_sect_task_hall(event_entity& window) {
    enter_task_hall(window, team::player_team(),
                    {.still_open = "你已经接取宗门任务了,快去完成吧！", .away = "你当前不在宗门里无法接取任务。"});
}

void enter_faction_task_hall(event_entity& window) {
    enter_task_hall(window, organization::player_organization(),
                    {.still_open = "你已经接取势力任务了,快去完成吧！", .away = "你当前不在势力里无法接取任务。"});
}

const script_table society_halls = {
    {event_id::sect_overview, show_sect},
    {event_id::sect_shop, enter_sect_shop},
    {event_id::sect_arena, enter_arena},
    {event_id::sect_puppet, face_puppet},
    {event_id::sect_errand_monster, face_errand_monster},
    {event_id::sword_activities, enter_sword_hall},
    {event_id::sect_task_hall, enter_sect_task_hall},
    {event_id::faction_overview, show_faction},
    {event_id::faction_shop, enter_faction_shop},
    {event_id::faction_chores, do_chores},
    {event_id::faction_task_board, enter_faction_task_hall},
};

}  // namespace
}  // namespace qingya
