/*
 * Names the integers 0 to 35, without a gap or a repeat, for tests such as the has_talent call
 * that speeds up reading in item_books.cpp. The constants carry no behaviour: what a talent does
 * is decided where its id is tested.
 */
#pragma once

// Talents 0 to 4 carry the number of their element.
namespace qingya::talent_id {

// These five have to stay in step with the element enum. A root moved to another number would
// stand for a different element wherever one is converted to the other.
inline constexpr int gold_root = 0;
inline constexpr int wood_root = 1;
inline constexpr int water_root = 2;
inline constexpr int fire_root = 3;
inline constexpr int ground_root = 4;
inline constexpr int blessed = 5;
inline constexpr int ill_starred = 6;
inline constexpr int tireless = 7;
inline constexpr int rich_family = 8;
inline constexpr int well_spoken_of = 9;
inline constexpr int fitness_fanatic = 10;
inline constexpr int hunter = 11;
inline constexpr int alchemist_apprentice = 12;
inline constexpr int lucky_strike = 13;
inline constexpr int auction_patron = 14;
inline constexpr int fierce_looks = 15;
inline constexpr int summoner = 16;
inline constexpr int scholar = 17;
inline constexpr int gift_giver = 18;
inline constexpr int appraiser = 19;
inline constexpr int physician = 20;
inline constexpr int talisman_affinity = 21;
inline constexpr int ghost_proof = 22;
inline constexpr int wanderer = 23;
inline constexpr int spider_origin = 24;
inline constexpr int sword_heart = 25;
inline constexpr int sword_bones = 26;
inline constexpr int swordsman_origin = 27;
inline constexpr int well_informed = 28;
inline constexpr int sailor = 29;
inline constexpr int fleet_footed = 30;
inline constexpr int rhino_origin = 31;
inline constexpr int builder = 32;
inline constexpr int five_elements = 33;
inline constexpr int deep_reserves = 34;
inline constexpr int big_eater = 35;

}  // namespace qingya::talent_id
