// The sword demon's war on 万剑山庄 and 剑一阁, as a disciple lives it and as an outsider hears of it.
#include "activities/game_session.hpp"
#include "core/data_keys.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

constexpr const char* demon_never_comes =
    "剑魔要上天岚山的传言闹了好一阵,到头来谁也没有等到他。后来才有人说,他早已死在别处了。";

constexpr const char* retreat_to_town =
    "你把最小的那个背在背上,领着三十几个孩子钻进后山的樵道。身后的剑鸣响了一夜,你不许他们回头,自己也没有回。\n"
    "天亮时到了寒明城。孩子们在城门洞里挤着睡了,怀里都还抱着木剑。你数了三遍,一个没少。"
    "山是丢了,可只要这些木剑还在,剑一阁就不算完。";

constexpr const char* testament_in_cave =
    "洞不深,尽头坐着一具枯骨,身上的剑一阁旧袍还没朽尽。他的右手被一柄剑钉在石壁上,握着那剑柄的,是他自己的左手。\n"
    "壁上有字,起初工整,越往后越乱:“余段青山,随晏孤舟习禁术七年,欲寻其破绽以报师门。今已寻得:此术以业养剑,剑愈利,"
    "业愈重,业满则天诛之。然余亦不能自拔矣,昨日见一牧童,竟想试剑。趁此刻还认得自己,就此了断。"
    "平生正经所学,尽在匣中,干干净净,后来者可放心取用。若见莫问秋,说我欠他的那顿酒,不还了。”\n"
    "你拔下那柄剑,把他葬在洞外向阳的坡上,坟头朝着天岚山。(获得《剑经·青秋剑籍》)";

// Told when the player stands at the sect as the masters ride out, in place of the kite that finds one elsewhere.
constexpr const char* kite_with_the_key =
    "临行前,大师姐放出一只纸鸢寻你,纸鸢底下坠着她屋子的钥匙,纸上只有几个字:“你,看家。花,三天一浇。”\n"
    "守山门的师弟后来说,大师兄在马上回过头,朝山门挥了挥手。马队下了三千级石阶,在山脚拐了个弯。那天天气很好,"
    "他一直望到看不见为止。";
constexpr const char* key_in_hand =
    "你也去牵马,缰绳却被大师姐抽走了。“你,看家。”她想了想,把自己屋子的钥匙丢给你,“花,三天一浇。”\n"
    "大师兄在马上回过头,冲你挥了挥手。马队下了三千级石阶,在山脚拐了个弯。那天天气很好,你一直望到看不见为止。";

// For a player whom the sect has struck off: its masters never leave the mountain, and keep the gate there.
constexpr const char* master_gives_chase = "剑一阁的剑主温归鸿已经亲自带人追了下去。";
constexpr const char* master_keeps_the_gate =
    "剑一阁只派了几名弟子远远缀着,剑主温归鸿却封了山门。他说剑魔要的是归尘剑,迟早会找上山来,他就在山上等。";

constexpr float power_from_the_villa = 50000;
constexpr float wartime_prices = 0.2f;
constexpr int months_until_thunder = 6;

ref<character> demon() { return character_tool::find_character_by_id(npc_id::sword_demon); }

float& lanzhou_prices() { return game().zhou_wujia.at(static_cast<std::size_t>(map_type::lanzhou)); }

void bring_player_to(int place) {
    if (contains(game().place_entitys, place)) map_tool::move_to_place(place, false, false);
}

void raze_villa() {
    if (game().now_place == place_id::sword_villa) bring_player_to(place_id::hanming_city);
    for (const auto& person : game().everybody()) {
        if (person->place == place_id::sword_villa) person->place = place_id::hanming_city;
        std::erase_if(person->oa_list, [](const ordinary_ac& activity) { return activity.info == villa_visit; });
    }
    map_tool::remove_place(place_id::sword_villa);
    // The duty has gone with the place; it is nobody's fault.
    if (const auto duty = game().tam->find_now_task(task_id::sect_stand_guard); duty && !duty->is_complete())
        game().tam->remove_task(task_id::sect_stand_guard);
}

void demon_withdraws_with_new_sword() {
    const auto victor = demon();
    if (!victor) return;
    bag& pack = *victor->this_bag;
    pack.remove_item(item_type::weapon, weapon_id::demon_sword);
    pack.add_item(item_type::weapon, weapon_id::cursed_sword);
    if (const auto sword = pack.get_item(item_type::weapon, weapon_id::cursed_sword)) sword->use_item(victor);
    character_tool::hide_npc(npc_id::sword_demon);
}

// False, and the event comes to nothing, when he has been killed in the meantime.
bool demon_returns(event_entity& window) {
    character_tool::unhide_npc(npc_id::sword_demon, place_id::sword_sect);
    if (!demon()) {
        refuse(window, demon_never_comes);
        window.this_event.reward.clear();
        return false;
    }
    demon()->change_power(power_from_the_villa, element::none);
    game().setting->jianyi_is_destory = true;
    return true;
}

// Undone by the thunder, or by the duel that forestalls it.
void demon_holds_mountain() {
    lanzhou_prices() += wartime_prices;
    game().tm->add_time_event(false, months_until_thunder, event_id::sword_demon_end);
}

// Disciples

void lie_in_wait(event_entity&) { bring_player_to(place_id::sword_villa); }

void villa_burns(event_entity& window) {
    const auto informant = character_tool::find_character_by_id(npc_id::shanhai_friend);
    if (informant && informant->get_heart_value(character::player_id) >= 1) {
        window.this_event.add_tips("看着悲愤的众人你不敢告诉他们你早前知道林子夜提前通知你的消息(道义-10)");
        window.player->change_justice(-10);
    }
    raze_villa();
}

void masters_ride_out(event_entity& window) {
    using namespace npc_id;
    if (game().now_place == place_id::sword_sect) {
        window.this_event.info = text::replace_all(window.this_event.info, kite_with_the_key, key_in_hand);
    }
    for (const int id : {sword_senior_brother, sword_senior_sister, sword_master, sword_elder})
        character_tool::remove_npc(id);
    demon_withdraws_with_new_sword();
}

void demon_comes_for_sect(event_entity& window) {
    if (!demon_returns(window)) return;
    bring_player_to(place_id::sword_sect);
    constexpr int lead_children_away = 2;
    window.add_button_click(lead_children_away, [] {
        bring_player_to(place_id::hanming_city);
        demon_holds_mountain();
        tell_next(retreat_to_town);
    });
}

void fall_to_demon(event_entity& window) {
    window.add_button_click(0, [] { game_session::end_rebirth("被剑魔击杀"); });
}

// Outsiders

void hear_of_villa(event_entity& window) {
    if (character_tool::find_character_by_id(npc_id::sword_master)) {
        window.this_event.info = text::replace_all(window.this_event.info, master_gives_chase, master_keeps_the_gate);
    }
    raze_villa();
    demon_withdraws_with_new_sword();
    if (contains(game().place_entitys, place_id::wasteland)) {
        show_on_arrival(place_id::wasteland, event_id::wasteland_cave);
    } else {
        game().set_temp_value(story_key::wasteland_cave_awaited, 1);
    }
}

void find_cave(event_entity& window) {
    window.add_button_click(0, [] {
        tell_later(testament_in_cave);
        give_item(item_type::book, book_id::sword_classic);
    });
    window.add_button_click(1, [] { tell_later("你觉得洞内可能是某种妖兽的巢穴,决定还是不冒险为妙。"); });
}

void hear_of_sects_fall(event_entity& window) {
    if (!demon_returns(window)) return;
    demon_holds_mountain();
    show_on_arrival(place_id::sword_sect, event_id::sword_demon_duel);
}

void thunder_strikes(event_entity&) {
    character_tool::end_in_story(npc_id::sword_demon);
    if (const auto ruins = value_or(game().place_entitys, place_id::sword_sect))
        remove_first(ruins->enter_triger, event_id::sword_demon_duel);
    lanzhou_prices() -= wartime_prices;
    game().tam->remove_task(task_id::defeat_sword_demon);
}

const script_table sword_demon = {
    {event_id::villa_gathering, lie_in_wait},
    {event_id::villa_falls, villa_burns},
    {event_id::demon_hunt_sets_out, masters_ride_out},
    {event_id::demon_attacks_sect, demon_comes_for_sect},
    {event_id::slain_by_sword_demon, fall_to_demon},
    {event_id::villa_falls_news, hear_of_villa},
    {event_id::wasteland_cave, find_cave},
    {event_id::sword_sect_destroyed, hear_of_sects_fall},
    {event_id::sword_demon_end, thunder_strikes},
};

}  // namespace
}  // namespace qingya
