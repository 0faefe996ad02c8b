// From the foot of the cliff to the gates of the capital.
#include "core/element_tool.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

constexpr const char* sprite_opening =
    "你化成人形才十几天,两条腿还用不利索,就追着一只雪白的灵貂钻进了青崖下的石洞。眼看要够着它的尾巴,大地忽然一抖,"
    "洞口轰然塌了。你在黑暗里刨了三天,指甲磨秃了,最后连自己是睡是醒也分不清。\n"
    "再睁眼时,身下是一片不认时令的花海,桃花与秋菊开在一处。那只灵貂正蹲在一位白衣人的肩上舔爪子,白衣人半边身子透着天光。\n"
    "“它贪玩,险些害了你,是我把你拖出来的。”他袖子一拂,四样东西浮到你面前,“人也好,妖也好,三百年来你是头一个客。"
    "挑一样罢,算是赔礼。”\n你选择:";

constexpr const char* treasures =
    "\n乾坤袋(储物):装备增加60格背包储量"
    "\n《桃花溪隐》(功法):将己方地形变为桃花溪。桃花溪效果：增加己方20%闪避效果,同时水炁伤害增加10%,木炁伤害增加20%。若主属性为木炁,每次行动恢复5%最大生命血量。[持续三回合,维持期间不消耗真气]"
    "\n天衍玄阳符(符箓):战斗可催动符箓,带有功法:离天玄护,离火咒,敕火令"
    "\n青玉丹炉(丹炉):此丹炉使用不受丹术等级限制,每成功炼制出一枚丹药提升与其品质相等的修为,可一次炼制两枚丹药";

constexpr const char* wanderers_farewell =
    "“不拜山门,也好。天地就是最大的一座山门,只是从来没人替你扫台阶。”谢停云在袖子里摸了半天,摸出一粒裹着茶叶末的丹药,"
    "吹了吹,放进你手心,“我像你这么大时,也有人给过我一粒。将来你若遇见合眼缘的后生,还给他便是。”\n"
    "苏蘅已经牵马走出老远。他追上去,两个人的影子在官道上越拉越长,始终没有回头。";

constexpr const char* sprite_arrival =
    "望着近,走到城下又花了半日。越近你走得越慢:城门两边立着山海司的斩妖卫,门楣上还悬着一面铜镜。你把影子检查了三遍,"
    "又默背了一遍人是先迈哪条腿,才混在一队运炭的骆驼后面挪过去。斩妖卫的目光扫过来,停了一停,打了个呵欠。\n"
    "满城的声音一下子砸了过来:铁铺的锤,酒楼的唱,有人踩着剑从屋脊上掠过,底下卖炊饼的头都不抬。原来谁也没工夫看你。\n"
    "你啃着生平第一个炊饼盘算:修炼不能搁下,山海司躲不过,不如先去认个门；卖饼的还说,南巷住着一位神匠。\n"
    "[每月的行动力有限,用尽便到了下个月。不知做什么时,看看任务里的事项]";

// Counts from 0 to plague, which has to stay the last element: one added behind it would get no
// button in offer_elements and no listener in draw_in_chosen_element.
constexpr int element_count = static_cast<int>(element::plague) + 1;
constexpr float first_power = 5;

void offer_treasures(event_entity& window) {
    // Sprites get a text of their own, others keep the one the window came with. The treasures are
    // appended, so they follow either.
    if (window.player->is_sprite()) window.this_event.info = sprite_opening;
    window.this_event.info += treasures;
}

void offer_elements(event_entity& window) {
    // The next event depends on the player's origin, the buttons do not. They are added in enum
    // order, which lets draw_in_chosen_element take a button's index for its element.
    const int next = window.player->is_sprite() ? event_id::first_breath_sprite : event_id::first_breath;
    for (int index = 0; index < element_count; ++index) {
        const auto e = static_cast<element>(index);
        window.add_select(element_tool::get_power_name(e), next);
    }
}

void draw_in_chosen_element(event_entity& window) {
    // Needs the buttons that offer_elements added. index is captured by value because the loop
    // variable is gone by the time a button is pressed.
    for (int index = 0; index < element_count; ++index) {
        window.add_listener(index, [index] { game().player->change_power(first_power, static_cast<element>(index)); });
    }
    // Hidden rather than removed: taking it out of the list would shift the buttons behind it, and
    // their indices would no longer match their elements.
    window.select_buttons.at(static_cast<int>(element::none)).visible = false;
}

void choose_path(event_entity& window) {
    // The player is moved first, so that the erase below cannot take away the place being stood
    // in.
    map_tool::move_to_place(place_id::capital, false, false);
    game().can_run_time = true;
    game().can_ac = true;
    game().can_move_map = true;
    game().place_entitys.erase(place_id::cliff_bottom);
    // The pill is handed over on the press, not when the window opens; give_item also returns the
    // name that the text needs.
    window.add_button_click(0, [] {
        const std::string pill = give_item(item_type::danyao, danyao_id::qi_gathering_pill, 1, item_rank::pink);
        tell_next(wanderers_farewell + ("(获得" + pill + "*1)"));
    });
}

void arrive_in_capital(event_entity& window) {
    if (window.player->is_sprite()) window.this_event.info = sprite_arrival;
}

const script_table opening = {
    {event_id::opening, offer_treasures},
    {event_id::element_training, offer_elements},
    {event_id::path_choice, choose_path},
    {event_id::capital_arrival, arrive_in_capital},
};

const up_button_table opening_buttons = {
    {event_id::element_training, draw_in_chosen_element},
};

}  // namespace
}  // namespace qingya
