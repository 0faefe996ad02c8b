// The insight that follows a breakthrough, and the three insights that ask for a further choice.
#include "combat/skill.hpp"
#include "combat/skill_model.hpp"
#include "combat/skill_system.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/skill.hpp"
#include "core/num_tool.hpp"
#include "core/power_rank.hpp"
#include "core/rich_text.hpp"
#include "core/scene_state.hpp"
#include "core/wudao_class.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Offers the gains that follow a breakthrough: a general insight, a raised sword method, a
// seasonal talisman or a self-made ability. The first three finish in one choice, whose callback
// applies the gain. The ability takes several windows: shape_ability starts or resumes the work,
// offer_effects adds one effect at a time, a damage effect passes through choose_damage_element,
// and finish_ability hands the result over. Between windows the work lives in game():
// creat_temp_skill, yishu_library and two temp_value keys.
void choose_insight(event_entity& window) {
    game().tam->process_task(task_id::choose_insight);
    const auto player = window.player;
    const pr_type track = scene().now_tupo_type;
    for (const wudao_class& insight : wudao_class::get_base_list(player, track, player->find_power_rank(track)->rank)) {
        // The level on offer is one above the level held, so an insight held at 2 is shown, named
        // and granted as 3.
        const int level = value_or(player->wudao, insight.id) + 1;
        const std::string name = insight.get_name(level);
        window.this_event.info += "\n" + name + ":" + insight.get_info(level);
        window.add_new_select_click(name, [player, id = insight.id, level, name] {
            player->add_wudao(id, level);
            tell_later("你感悟的大道是" + name + ",经此一事你觉得你的修为更加深厚了。");
        });
    }
}

void raise_sword_method(event_entity& window) {
    constexpr int revealed_level = 4;
    // Only jianyi methods below revealed_level are listed, so one at level 3 is offered and one at
    // level 4 is not.
    const auto methods = filter(window.player->skill_system_library, [](const ref<skill_system>& method) {
        return method->need_pr == pr_type::jianyi && method->level < revealed_level;
    });
    if (methods.empty()) return refuse(window, "你没有合适的可以升阶的心法");
    for (const auto& method : methods)
        window.add_new_select_click(method->name, [method] { skill_system::make_level_up(method, revealed_level); });
}

void contemplate_season(event_entity& window) {
    const season now = game().tm->now_season;
    // The season's number is used as an offset from the spring talisman, so the four talisman ids
    // must be consecutive and in the order of the season enum.
    const int talisman = fulu_id::spring + static_cast<int>(now);
    // A talisman already in the book adds no choice, which keeps the same season from being paid
    // for twice.
    if (contains(game().fulu_book, talisman)) return;
    window.add_new_select_click("季节(100)", [player = window.player, now, talisman] {
        const float gain = 0.05f * static_cast<float>(power_rank_tool::get_base_rank_limit(5));
        // The insight is spent in the callback, so opening the window and leaving costs nothing.
        player->set_data(character_key::talisman_insights, player->get_data(character_key::talisman_insights) - 1);
        game().fulu_book.push_back(talisman);
        tell_next(text::format(
            "你观{0}时之象大有感悟,即兴间创作了一种独属于自己的符箓。你的修为也因此大有长进。(感悟符箓{1},修为+{2})",
            time_manager::get_season_name(now), item_name(item_type::fulu, talisman), gain));
        player->change_power(gain, element::none);
        game().remove_ac_point(100);
    });
}

// An ability of one's own. Its window comes back after every choice, so the work in hand lives in the game state.

constexpr const char* effect_count_key = "creat_skill_model_num";
// Holds the event to return to once an element is chosen; choose_damage_element reads it.
constexpr const char* back_event_key = "back_event";
constexpr int effects_to_choose = 3;

// (kind, text, added cost, added actions between uses, effect string)
using effect_option = decltype(data_manager::yishu_library)::value_type;

// Rows of one kind exclude each other, since add_effect drops the whole kind. With four kinds and
// three picks there is still something to offer at the last pick. The damage rows carry the words
// value_type and element as placeholders, which set_damage_element replaces.
const std::vector<effect_option> effect_options = {
    {model_id::damage, "对敌方单体造成145%攻击的伤害", "20", "0", "0=0=0=1.45=value_type=element"},
    {model_id::damage, "对敌方全体造成120%攻击的伤害", "30", "0", "0=3=0=1.2=value_type=element"},
    {model_id::regain_qi, "回复自身100%真气", "0", "3", "2=0=0=1=0"},
    {model_id::ignore_defence, "无视目标25%防御", "10", "0", "4=0=0=0.25=0=0"},
    {model_id::ignore_defence, "无视目标50%防御", "20", "0", "4=0=0=0.5=0=0"},
    {model_id::ignore_defence, "无视目标100%防御", "30", "0", "4=0=0=1=0=0"},
    {model_id::shield, "使自身获得10%灵力攻击的罡气", "20", "0", "16=2=0=0.1=0"},
    {model_id::shield, "使自身获得20%灵力攻击的罡气", "30", "0", "16=2=0=0.2=0"},
    {model_id::shield, "使自身获得10%体魄攻击的罡气", "20", "0", "16=2=0=0.1=1"},
    {model_id::shield, "使自身获得20%体魄攻击的罡气", "30", "0", "16=2=0=0.2=1"},
};

void begin_ability() {
    const auto ability = make_ref<skill>();
    ability->id = skill_ids::self_made_ability;
    ability->name = "悟道神通";
    ability->rank = item_rank::blue;
    ability->type = skill_type::shentong;
    ability->describe = "境界突破感悟大道自创的神通";
    ability->cd = 3;
    game().creat_temp_skill = ability;
    game().yishu_library = effect_options;
    // Its presence marks work in progress. Progress itself is counted from the ability's models,
    // not from this number.
    game().set_temp_value(effect_count_key, effects_to_choose);
    game().set_temp_value(back_event_key, event_id::create_ability);
}

// creat_temp_skill is left in place; without the count key shape_ability replaces it with a new
// ability anyway.
void put_work_away() {
    game().remove_temp_value(effect_count_key);
    game().remove_temp_value(back_event_key);
    game().yishu_library.clear();
}

void finish_ability() {
    game().sprite_creat_shentong = game().creat_temp_skill;
    // The method stores only the id and a 1; the ability's content is kept in
    // sprite_creat_shentong.
    game().player->find_now_skill_system()->shentong = doubles(skill_ids::self_made_ability, 1);
    put_work_away();
}

void add_effect(const effect_option& chosen) {
    const auto& [kind, description, cost, actions, effect] = chosen;
    skill& ability = *game().creat_temp_skill;
    ability.models.push_back(effect);
    ability.mp += text::parse_float(cost);
    // Added to the 3 set by begin_ability, so the effect that restores qi, with its 3, makes it 6.
    ability.cd += text::parse_float(actions);
    std::erase_if(game().yishu_library, [&](const effect_option& other) { return std::get<0>(other) == kind; });
}

// Parses the effect strings again at each call. A damage string has its placeholders filled by
// then, because its choice leads to the element window before coming back to shape_ability.
std::string describe_effects(const skill& ability) {
    std::vector<std::string> descriptions;
    for (const std::string& effect : ability.models) descriptions.push_back(skill_model(effect).get_editor_info());
    return text::join(descriptions, ",");
}

void offer_effects(event_entity& window) {
    window.this_event.info += "\n" + ui_tool::event_line() + "\n";
    int number = 0;
    for (const effect_option& option : game().yishu_library) {
        const auto& [kind, description, cost, actions, effect] = option;
        const std::string caption = "效果" + num_tool::NumberToChineseByRecursion(++number);
        window.this_event.info += caption + ":" + description + "(真气消耗+" + cost +
                                  (actions == "0" ? "" : ",增加" + actions + "次行动才可使用") + ")\n";
        // The option is captured by copy: add_effect erases from yishu_library while still reading
        // the option, and a reference into that vector would not survive it.
        window.add_new_select_click(
            caption, [option] { add_effect(option); },
            kind == model_id::damage ? event_id::ability_element : event_id::create_ability);
    }
    // Removing the keys and then reopening create_ability makes shape_ability start afresh.
    window.add_new_select_click("清除选择", put_work_away, event_id::create_ability);
}

void shape_ability(event_entity& window) {
    // The count is saved with the game and the ability is not.
    if (!contains(game().temp_value, effect_count_key) || !game().creat_temp_skill) begin_ability();
    skill& ability = *game().creat_temp_skill;
    ability.info = describe_effects(ability);

    window.this_event.info = text::format(
        "你创造的神通拥有以下哪种效果呢？(不同效果所创造的功法的真气消耗/负面状态不同,效果越强产生的代价就越多)[还能选择的效果次数为：{0}/{1}]\n当前已经产生的效果为：\n",
        count_of(ability.models), effects_to_choose);
    window.this_event.info += ability.models.empty()
                                  ? "无"
                                  : text::format("{0}\n基础真气消耗:{1}[该功法每{2}次行动可以使用一次]", ability.info,
                                                 ability.mp, ability.cd);
    // Finishing is offered only once all three effects are chosen; until then the window returns
    // here with the list.
    if (count_of(ability.models) < effects_to_choose) return offer_effects(window);
    window.add_new_select_click("完成创造", finish_ability);
}

void set_damage_element(element chosen, skill_class its_class) {
    skill& ability = *game().creat_temp_skill;
    // The last model is the damage effect just added, as add_effect runs before the element window
    // opens.
    std::string& effect = ability.models.at(ability.models.size() - 1);
    effect = text::replace_all(effect, "element", std::to_string(static_cast<int>(chosen)));
    // Strength gets 1 and the other elements 0, so 0=0=0=1.45=value_type=element begins
    // 0=0=0=1.45=0= for fire and ends in fire's number.
    effect = text::replace_all(effect, "value_type", chosen == element::strength ? "1" : "0");
    ability.e = chosen;
    ability.s_class.push_back(its_class);
}

void choose_damage_element(event_entity& window) {
    static constexpr std::pair<element, skill_class> elements[] = {
        {element::gold, skill_class::gold},     {element::wood, skill_class::wood},
        {element::water, skill_class::water},   {element::fire, skill_class::fire},
        {element::ground, skill_class::ground}, {element::strength, skill_class::strength},
        {element::poison, skill_class::poison}, {element::plague, skill_class::plague},
    };
    for (const auto& [e, its_class] : elements) {
        // The return event is read while the window is built, so back_event_key must still be set;
        // begin_ability sets it and put_work_away removes it.
        window.add_new_select_click(
            element_tool::get_name(e) + (e == element::strength ? "" : "炁"),
            [e, its_class] { set_damage_element(e, its_class); }, to_int(game().temp_value.at(back_event_key)));
    }
}

const script_table insights = {
    {event_id::choose_insight, choose_insight},         {event_id::raise_sword_method, raise_sword_method},
    {event_id::talisman_insight, contemplate_season},   {event_id::create_ability, shape_ability},
    {event_id::ability_element, choose_damage_element},
};

}  // namespace
}  // namespace qingya
