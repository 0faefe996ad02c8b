#pragma once

// Names of the numbers kept by text key that more than one file knows about; a key that one file keeps to itself is
// named there. The texts stand in saves and tables, so they must never change.
namespace qingya {

// Keys of `data_manager::temp_value`.
namespace story_key {
inline constexpr char snake_trail[] = "shouliejushe";        // steps followed; gone once the snake is slain
inline constexpr char hunting_sect[] = "sidi_team";          // whose pursuers are about to appear
inline constexpr char homestead_site[] = "home_base_place";  // the place that has been marked for it
inline constexpr char chosen_depth[] = "now_depth";          // of the exploration about to begin
inline constexpr char stones_sold[] = "renzaolingshi_num";   // artificial spirit stones, this month
inline constexpr char medical_classic_read[] = "qinghuayidian";
// Left for a place that is still locked, which takes them up when it opens.
inline constexpr char giant_tree_awaited[] = "mishisenlin_shenjiang";
inline constexpr char wasteland_cave_awaited[] = "jianyi_destory_huangyuan_yiwu";
}  // namespace story_key

// Keys of `character::datas`.
namespace character_key {
inline constexpr char held_cultivation[] = "yuanlingjixu";               // beyond the cap, until the next realm
inline constexpr char talisman_insights[] = "ganwufulu";                 // earned and not yet spent
inline constexpr char has_exchanged_insights[] = "month_jiaoliujianyi";  // on the sword; cleared monthly
inline constexpr char knows_silk_trade[] = "spider_solt_slik";
inline constexpr char will_debate[] = "zuilun";  // the winery's master, once a month
inline constexpr char debates_held[] = "zuilun_timer";
inline constexpr char pupils_stage[] = "sks_rank";    // the player's method, as that master knows it
inline constexpr char months_away[] = "away_months";  // of a partner who is hidden for a while
}  // namespace character_key

// Keys of `place_entity::datas`.
namespace place_key {
inline constexpr char open_depth[] = "now_depth";  // the deepest that may be explored
inline constexpr char fully_explored[] = "area_complate";
inline constexpr char ice_leaf_growth[] = "bingxinye_cd";  // in months
}  // namespace place_key

// Keys of `item::datas`, most of which the item tables set.
namespace item_key {
inline constexpr char use_value[] = "use_value";  // what a use gives, or what is left of a furnace or a talisman
inline constexpr char max_value[] = "max_value";  // the `use_value` of a new furnace or talisman
inline constexpr char wear_per_brew[] = "remove_value";
inline constexpr char furnace_slots[] = "solts";
inline constexpr char energy[] = "power_point";   // of the pill gourd
inline constexpr char true_rank[] = "real_rank";  // of an unappraised herb
inline constexpr char first_element[] = "element0";
inline constexpr char element[] = "element";          // of a talisman
inline constexpr char maker[] = "master";             // a character id
inline constexpr char herb_points[] = "max_point";    // that went into a talisman
inline constexpr char granted_skill[] = "add_skill";  // a talisman numbers several after this prefix
inline constexpr char weapon_class[] = "add_pain_type";
inline constexpr char damage_factor[] = "pain_xishu";
inline constexpr char ammunition_kind[] = "bullet_type";
inline constexpr char sword_spirit[] = "jianling";  // its level
inline constexpr char essence_power[] = "power";    // the cultivation of the one who died
inline constexpr char letter_sect[] = "team";
}  // namespace item_key

// Keys of `task::extra_value`: what a generated order asks for.
namespace order_key {
inline constexpr char place[] = "place";
inline constexpr char id[] = "id";
inline constexpr char rank[] = "rank";
inline constexpr char num[] = "num";
}  // namespace order_key

}  // namespace qingya
