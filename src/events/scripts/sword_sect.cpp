// A disciple's life in 剑一阁: drills, studies and sword spirits.
#include "core/data_keys.hpp"
#include "core/power_rank.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_info.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// A field left at zero means that value does not change, so each table below names only what it
// alters, and losses are written as negative numbers. The text replaces the event's own, and the
// figures in its closing brackets are typed by hand, so a changed number has to be changed in both
// places.
struct outcome {
    const char* text;
    float cultivation = 0;
    float sword_intent = 0;
    int intelligence = 0;
    int contribution = 0;
    int reputation = 0;
};

// The cost is paid on success and on failure alike. The sword intent has to be above the
// threshold, since merely reaching it still counts as failure.
struct study {
    int cost;
    float intent_to_exceed;
    outcome success;
    outcome failure;
};

// The studies are passed to take_up as template arguments by reference, which needs objects with
// static storage, as these namespace constants have. Designated initializers must also follow the
// order in which the fields are declared.
constexpr study talk_with_peers{
    .cost = 60,
    .intent_to_exceed = 10,
    .success = {.text = "你与同道交流剑术,相互弥补缺漏。你感觉到自己在剑道上有所精进。(剑意+2,修为+2,贡献+1)",
                .cultivation = 2,
                .sword_intent = 2,
                .contribution = 1},
    .failure = {.text =
                    "你将自以为是的见解告知同道,差点使人误入歧途。你开始质疑自己是否真的有剑道天赋。(智力-1,修为-4)",
                .cultivation = -4,
                .intelligence = -1},
};

// Failure here leaves cultivation and sword intent alone and costs only standing: 5 contribution
// and 5 reputation.
constexpr study mend_classic{
    .cost = 120,
    .intent_to_exceed = 50,
    .success = {.text = "你日夜钻研古籍,将剑经补全。不仅如此,你还从中对剑道有进一步的理解。(剑意+4,修为+4,贡献+2)",
                .cultivation = 4,
                .sword_intent = 4,
                .contribution = 2},
    .failure = {.text = "你在古籍上胡乱书写,破坏了剑经,遭到了大家一致的谴责。(声望-5,贡献-5)",
                .contribution = -5,
                .reputation = -5},
};

// At an intent of exactly 200 the lecture still fails and takes 10 contribution and 10 reputation;
// anything above 200 gives the success outcome.
constexpr study lecture{
    .cost = 240,
    .intent_to_exceed = 200,
    .success =
        {.text =
             "你将自身对剑道的见解传道众人,引得共鸣。但你对剑道理解更进一步的同时,你也感知到剑意对肉体的侵蚀愈发严重。(剑意+10,修为+10,贡献+4,声望+5)",
         .cultivation = 10,
         .sword_intent = 10,
         .contribution = 4,
         .reputation = 5},
    .failure = {.text = "你的讲道错漏频出,引得公愤,大家纷纷指责你胡乱讲道。(声望-10,贡献-10)",
                .contribution = -10,
                .reputation = -10},
};

// A character for whom no jianyi rank is returned is passed over without effect, so callers need
// not check first.
void gain_sword_intent(character& disciple, float gain) {
    if (const auto track = disciple.get_power_rank(pr_type::jianyi)) track->change_jianyi(gain);
}

// The contribution is booked with the player's team under the disciple's id, and is dropped when
// the player has no team. The other changes do not depend on a team.
void undergo(character& disciple, const outcome& result) {
    if (result.cultivation != 0) disciple.change_power(result.cultivation, element::none);
    if (result.sword_intent != 0) gain_sword_intent(disciple, result.sword_intent);
    disciple.change_intelligence(result.intelligence);
    if (const auto sect = team::player_team(); sect && result.contribution != 0)
        sect->change_member_gongxian(disciple.id, result.contribution);
    if (result.reputation != 0) disciple.change_wrold_effect(result.reputation);
}

// Each study gets its own instance with the plain handler signature, which lets the script table
// hold it without any wrapper.
template <const study& Study>
void take_up(event_entity& window) {
    game().remove_ac_point(Study.cost);
    // Readiness is judged before undergo changes anything, so the intent gained from this study
    // cannot tip its own result. With mend_classic, an intent of 50 fails because 50 > 50 is
    // false, while 50.5 succeeds.
    const bool is_ready = window.player->find_power_rank(pr_type::jianyi)->get_jianyi() > Study.intent_to_exceed;
    const outcome& result = is_ready ? Study.success : Study.failure;
    window.this_event.info = result.text;
    undergo(*window.player, result);
}

// For a disciple who has no sword in hand, she makes do with a branch.
constexpr rewording pine_cone_on_branch{"在你平举的剑尖上搁了一枚松果",
                                        "折了一根松枝塞进你手里,叫你当剑平举着,在枝梢上搁了一枚松果"};

// The drill comes every month; after the first the disciple knows the cliff and the trick of it.
constexpr const char* drills_key = "sister_drills";  // how many drills the player has stood through
// This text repeats the phrase that pine_cone_on_branch looks for, so a disciple without a sword
// gets the branch here too. Changing that phrase means changing the rewording with it.
constexpr const char* drill_again =
    "天还黑着,剑鞘又挑到了你的被角上。你自己爬起来,跟着大师姐去了崖边。她在你平举的剑尖上搁了一枚松果,"
    "一回比一回挑得小,今日这枚只有指头大。“别掉。”\n"
    "掉一回,加一炷香。你早知道抖到后来便会稳,可越是等着它稳,它越要掉,直到你忘了去等,松果才停住了。\n"
    "“尚可。”她转身下山,仍旧是从上风口走的。";

// A drill missed because the player is away gives no cultivation or intent, costs no action points
// and is not counted, so the first one attended later still shows the introductory text.
void drill_with_sister(event_entity& window) {
    // Areas are compared rather than places, so the player may stand anywhere in the sect's area
    // and still be fetched for the drill.
    const bool is_away = map_info::get(game().now_place).area != map_info::get(place_id::sword_sect).area;
    if (!is_away && window.player->get_data(drills_key) > 0) window.this_event.info = drill_again;
    const auto& weapon = window.player->weapon;
    // This has to follow the choice of text above, because assigning drill_again afterwards would
    // wipe out the reworded phrase. An empty hand and a weapon of another class are treated alike.
    if (!weapon || !weapon->is_weapon_type(skill_class::sword)) {
        reword(window, pine_cone_on_branch);
    }
    if (is_away) {
        refuse(
            window,
            "离宗门远去,月下独行,未曾想到没有师姐的严厉指导(特训),心中竟生出一丝不适。那些日日夜夜的刻苦修炼,如今回想竟是那般令人怀念。");
        window.this_event.tips.clear();
        return;
    }
    // The counter goes up only after it has been read above: the first drill sees 0 and keeps the
    // event's text, and the second sees 1 and gets drill_again.
    window.player->set_data(drills_key, window.player->get_data(drills_key) + 1);
    window.player->change_power(10, element::none);
    gain_sword_intent(*window.player, 10);
    game().remove_ac_point(60);
}

// 寒涧's toad, which the senior sister may no longer live to face beside the player.

constexpr const char* ravine_alone =
    "越往涧底走,冰越厚,冰里冻着鱼,冻着鸟,还冻着一只村里走失的羊。师姐说过要在涧口等你,如今涧口只有风,"
    "冰面上也没有她的脚印。\n"
    "你在一块挂满冰凌的青黑巨石前站住了脚:它正在一鼓一鼓地喘气。你解下剑穗,把自己的袖口缠紧了。\n"
    "[蟾妖是三阶的水属大妖,吐寒气之前左腮先鼓]";

constexpr const char* ravine_again_alone =
    "你在背风的石缝里生了一小堆火,用炭枝在地上画出那只蟾妖,把上一回的交手从头拆了一遍,哪一剑早了,哪一步退错了。\n"
    "涧底的冰又厚了一层。蟾妖还趴在老地方,背上留着你上回砍出的那道白印,见了你,左腮慢慢地鼓了起来。";

// Being alive is taken to mean that the lookup by id still finds her, and both ravine events rely
// on this one test.
bool sister_is_alive() { return character_tool::find_character_by_id(npc_id::sword_senior_sister) != nullptr; }

// With the senior sister alive, the event keeps its own text and choices and only her affinity
// rises by 10. Without her, text, tips and choices are all replaced, and no affinity is given.
void enter_ravine(event_entity& window) {
    if (sister_is_alive()) return change_affinity(npc_id::sword_senior_sister, 10);
    window.this_event.info = ravine_alone;
    window.this_event.tips.clear();
    // The old choices must go before the new one is added, or the clearing would take the fight
    // with them and leave the player nothing to press.
    window.claer_select();
    window.add_select("拔剑上前", choice::fight);
}

void reenter_ravine(event_entity& window) {
    if (!sister_is_alive()) window.this_event.info = ravine_again_alone;
}

// Sword spirits

std::vector<ref<item>> players_swords() {
    return filter(player_bag().get_range_by_type(item_type::weapon),
                  [](const ref<item>& weapon) { return weapon->is_weapon_type(skill_class::sword); });
}

// What counts is that the spirit entry exists, not how high it is. raise_spirit writes that entry,
// so a sword appears here from its first infusion on.
std::vector<ref<item>> swords_with_spirit() {
    return filter(players_swords(),
                  [](const ref<item>& sword) { return sword->contains_data(item_key::sword_spirit); });
}

std::string spirit_caption(const ref<item>& sword) {
    return text::format("{0}(剑灵{1}级)", sword->_name(), sword->get_data(item_key::sword_spirit));
}

// Infusion adds 1 and a merge adds the whole level of the sword given up, so a level 2 sword that
// receives a level 3 spirit ends at 5.
void raise_spirit(const ref<item>& sword, float levels) {
    sword->set_data(item_key::sword_spirit, sword->get_data(item_key::sword_spirit) + levels);
}

void infuse_sword(event_entity& window) {
    // The bag is looked at when the button is pressed, not when the window opens, so the check and
    // the picker see the same swords.
    window.add_listener(0, [] {
        // The picker cannot be cancelled, so it must not open empty.
        if (players_swords().empty()) return global_tips::tips("你身上没有可以注灵的剑");
        dialogs().select_item({.title = "选择注灵的武器",
                               .items = players_swords(),
                               .picked = [](ref<item> sword) { raise_spirit(sword, 1); },
                               .can_cancle = false});
    });
}

void pick_spirit_to_give(event_entity& window) {
    const auto swords = swords_with_spirit();
    // A merge uses up one sword and strengthens another, so fewer than two leaves nobody to
    // receive the spirit.
    if (swords.size() < 2) return refuse(window, "你没有合适的可以合并的剑灵");
    for (const auto& sword : swords) {
        // The click leaves the chosen sword in temp_item_list, where pick_spirit_to_receive
        // collects it. The lambda holds its own copy of the reference because the local list is
        // gone by the time the button is pressed.
        window.add_new_select_click(
            spirit_caption(sword), [sword] { game().temp_item_list = {sword}; }, event_id::merge_spirits_second);
    }
    window.add_select("再想想");
}

void pick_spirit_to_receive(event_entity& window) {
    // Taking the list by exchange leaves it empty, so the choice cannot leak into a later event
    // that uses the same list. at(0) throws if this event is reached without the first step.
    const auto given = std::exchange(game().temp_item_list, {}).at(0);
    // The given sword leaves the bag before the receivers are listed, otherwise it would be
    // offered as its own receiver. The buttons below keep a reference to it, since its spirit
    // level is read only on the click.
    window.player->this_bag->remove_entry(given);
    for (const auto& sword : swords_with_spirit()) {
        window.add_new_select_click(spirit_caption(sword),
                                    [sword, given] { raise_spirit(sword, given->get_data(item_key::sword_spirit)); });
    }
}

const script_table sword_sect = {
    {event_id::sister_training, drill_with_sister},
    {event_id::sword_talk, take_up<talk_with_peers>},
    {event_id::mend_sword_classic, take_up<mend_classic>},
    {event_id::sword_lecture, take_up<lecture>},
    {event_id::merge_spirits_first, pick_spirit_to_give},
    {event_id::merge_spirits_second, pick_spirit_to_receive},
    {event_id::toad_demon, enter_ravine},
    {event_id::toad_demon_rematch, reenter_ravine},
};

// infuse_sword attaches itself to button 0, so it belongs in this table, whose handlers run once
// the buttons exist.
const up_button_table sword_sect_buttons = {
    {event_id::spirit_infusion, infuse_sword},
};

}  // namespace
}  // namespace qingya
