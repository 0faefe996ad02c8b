/*
 * Lets the player choose race and talents for a new life, then applies the choice to the
 * character. Tabs and origins decide which rows are on offer, press_talent() changes
 * `select_talent`, and the combo line follows that list. A sprite takes two steps, an origin and
 * then a sub-race, with plain race::sprite marking the time between. The origin stays in
 * `now_sprite_talent`, outside `select_talent`, until confirm() joins them and hands out talents,
 * combos and their events.
 */
#include "activities/talent_choice.hpp"

#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/event.hpp"
#include "core/ids/talent.hpp"
#include "core/messages.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/system_data.hpp"

namespace qingya {
namespace {

constexpr int ordinary_talents_offered = 10;
constexpr int identity_talents_offered = 3;
constexpr int sub_races_offered = 3;
constexpr const char* no_combo_text = "当前没有天赋组合";

// At most `count` of the pool, without repeats.
template <class T>
std::vector<T> draw(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (count_of(drawn) < count && !pool.empty()) drawn.push_back(rng::take(pool));
    return drawn;
}

}  // namespace

talent_choice::talent_choice() : combo_text(no_combo_text) {
    // Unreadable records cost the bonus, not the new life.
    guarded([this] {
        const std::vector<int> earned = system_data::load_achievement();
        // A bool adds 0 or 1, so each of the two achievements is worth one more point.
        for (const int id : {achievement_id::first_rebirth, achievement_id::first_breakthrough})
            max_point += contains(earned, id);
    });
}

std::string talent_choice::tab_caption(race_tab tab) {
    switch (tab) {
        case race_tab::human: return character::get_race_name(race::man);
        case race_tab::sprite: return character::get_race_name(race::sprite);
        case race_tab::puppet: return "人偶";
        default: return "？？？";
    }
}

void talent_choice::select_tab(race_tab pressed) {
    tab = pressed;
    // Only the rows go here. The last two tabs leave the race and the chosen talents as they were.
    clear_rows();
    switch (pressed) {
        case race_tab::human:
            now_sprite_talent.reset();
            now_select_race = race::man;
            creat_talent();
            return display_info(tab_caption(pressed), character::race_info(race::man));
        case race_tab::sprite:
            // A sub-race does not outlive its origin, whose points it would otherwise get for nothing.
            now_sprite_talent.reset();
            // Opening the tab does not yet turn a human into a sprite; press_origin() does. A
            // chosen sub-race falls back to plain sprite, which confirm() refuses.
            if (now_select_race != race::man) now_select_race = race::sprite;
            select_talent.clear();
            process_combo_text();
            origins = {talent::get_by_id(talent_id::spider_origin), talent::get_by_id(talent_id::rhino_origin)};
            rng::shuffle(origins);
            return display_info(tab_caption(pressed), "拥有多样的种族和子种族,产生不一样的优势和效果");
        case race_tab::puppet:
            return display_info(tab_caption(pressed), "选择构造自身的灵宝来进行转生,暂未开放,敬请期待");
        case race_tab::unknown:
            return display_info(tab_caption(pressed),
                                "据来自大道不可靠的小消息称日后有可能会有龙族,鲛人等更多种族[不保真]");
    }
}

// Draws anew on each call and drops the talents chosen so far, so pressing the human tab again
// gives another offer. Identities are offered to humans only.
void talent_choice::creat_talent() {
    select_talent.clear();
    talents = draw(talent::get_ordinary_race_talent(now_select_race), ordinary_talents_offered);
    id_talents.clear();
    if (now_select_race == race::man)
        id_talents = draw(talent::get_id_race_talent(race::man), identity_talents_offered);
    process_combo_text();
}

void talent_choice::press_talent(const talent& t) {
    display_info(t);
    const bool was_selected = is_selected(t);
    // Choosing an identity gives up the one chosen before.
    const auto gives_way = [&](const talent& other) { return other.id == t.id || (t.is_id && other.is_id); };
    // Kept so that the press can be undone. With 3 points and an identity for 2 chosen, pressing
    // one for 4 leaves -1: the new one is popped and the old one comes back.
    const std::vector<talent> given_up = filter(select_talent, gives_way);
    std::erase_if(select_talent, gives_way);
    if (!was_selected) select_talent.push_back(t);

    // Giving a talent up can also fall below zero if its cost is negative; then there is nothing
    // to pop and it is just put back.
    if (now_point() < 0) {
        if (!was_selected) select_talent.pop_back();
        append(select_talent, given_up);
        global_tips::tips("天赋点数不足");
    }
    process_combo_text();
}

void talent_choice::press_origin(const talent& t) {
    now_sprite_talent = t;
    display_info(t);
    // Set before creat_talent(), which draws from the pool of the race now selected. The sub-race
    // pressed later does not draw again.
    now_select_race = race::sprite;
    creat_talent();
    sub_races = character::get_sprite_small_race(now_sprite_talent->event_info);
    if (count_of(sub_races) > sub_races_offered) sub_races = draw(sub_races, sub_races_offered);
}

void talent_choice::press_sub_race(race r) {
    now_select_race = r;
    display_info(character::get_race_name(r), character::race_info(r));
}

void talent_choice::press_not_open() { display_info("", "未开放,敬请期待"); }

void talent_choice::press_combos() {
    red_point = false;
    std::string info;
    for (const int id : selected_combos()) {
        const combo made = combo::get_list_by_id(id);
        info += made.name + ":" + made.effect + "\n";
    }
    global_tips::tips(info.empty() ? no_combo_text : info);
}

bool talent_choice::confirm() {
    if (now_select_race == race::sprite) {
        global_tips::tips("你还未选择子种族");
        return false;
    }
    const ref<character> player = game().player;
    const ref<event_manager> em = game().em;
    player->this_race = now_select_race;

    // From here the origin counts as a chosen talent, so it is added to the player and
    // selected_combos() takes it into account.
    if (now_sprite_talent) select_talent.push_back(*now_sprite_talent);
    for (const talent& t : select_talent) player->add_talent(t.id);
    for (const talent& t : select_talent) {
        // An origin's `event_info` names its kind of sprite and is no story.
        if (!t.is_id || !now_sprite_talent) em->insert_temp_event(t.event_info, t.author);
    }

    const std::vector<int> combos = selected_combos();
    for (const int id : combos) player->add_combo(id);
    for (const int id : combos) {
        const combo made = combo::get_list_by_id(id);
        em->insert_temp_event(made.event_info, made.author);
    }

    now_sprite_talent.reset();
    select_talent.clear();
    clear_rows();
    em->add_event(event_id::opening);
    return true;
}

int talent_choice::now_point() const {
    // The origin is charged separately because `select_talent` does not contain it while the
    // player is choosing.
    int left = max_point - (now_sprite_talent ? now_sprite_talent->point : 0);
    for (const talent& t : select_talent) left -= t.point;
    return left;
}

bool talent_choice::is_selected(const talent& t) const {
    return any_of(select_talent, [&](const talent& other) { return other.id == t.id; });
}

void talent_choice::display_info(const talent& t) {
    shown = {t.name, text::format("需要点数:{0}", t.point), "　　" + t.effect};
}

void talent_choice::display_info(const std::string& name, const std::string& info) {
    shown = {name, "", "　　" + info};
}

void talent_choice::clear_rows() {
    talents.clear();
    id_talents.clear();
    origins.clear();
    sub_races.clear();
}

void talent_choice::process_combo_text() {
    std::string line;
    for (const int id : selected_combos()) line += combo::get_list_by_id(id).name + " ";
    // Compares with the old `combo_text`, so it has to run before the next line. The mark lights
    // when the combos change, stays lit until press_combos() is called, and goes out when none is
    // left.
    red_point = !line.empty() && (red_point || line != combo_text);
    combo_text = line.empty() ? no_combo_text : line;
}

std::vector<int> talent_choice::selected_combos() const {
    std::vector<int> ids;
    for (const talent& t : select_talent) ids.push_back(t.id);
    return combo::check_combo(ids);
}

}  // namespace qingya
