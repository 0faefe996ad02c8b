#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

// Finds the people of the running game, moves them between its lists and makes new ones.
namespace qingya::character_tool {

// The registry (character_tool.cpp)
ref<character> find_character_by_id(int id);  // null for the dead, the hidden and those not yet met
bool is_in_world(int id);                     // living, hidden or not
std::vector<ref<character>> find_npc_by_place(int place);
std::vector<ref<character>> ac_find_character_by_place(int place);
std::vector<ref<character>> find_character_by_heart_value(const std::vector<ref<character>>& among, int id);
ref<character> remove_npc(int id);
// A death that the story itself tells: the character leaves the world even where the world option spares story
// characters, since that option guards the story against chance deaths, not against its own.
void end_in_story(int id, ref<character> killer = nullptr);
void hide_npc(int id);
void unhide_npc(int id, int place = -1);
void become_partner(ref<character> c);
// Hides a partner for `months` months, after which he comes back wherever the player is.
void send_away(int id, int months);
// Counts a month of every absence. Whoever's is over joins the party, or if it is full, lives on the estate, or with
// no estate waits where the player is; but nobody comes back while the player is in prison. Returns those who came
// back.
std::vector<ref<character>> count_down_absences();
void become_spouse(ref<character> c);
bool can_add_partner();
bool check_guichen_remove(ref<character> c);

// Names and natures (character_names.cpp)
std::vector<std::string> get_random_name(int count, gender of);
// As many men's names followed by as many women's, with one write of the slot's used-name list.
std::vector<std::string> get_random_names_of_both(int count_each);
std::vector<int> random_nature();
ref<character> rebirth_random_npc(ref<character> c);

// Story characters (story_characters.cpp)
ref<character> load_npc_by_id(int id);
void creat_npc(int id);                   // nothing when that character is already in the world, hidden or not
ref<character> creat_sprite_companion();  // from the candidate in yishu_library; joins no list
void set_base_skill_system(ref<character> c, int sks_id, int level,
                           const std::optional<std::vector<int>>& skills = std::nullopt);

// The people of a new world (generated_characters.cpp)
ref<character> creat_base_npc(const std::string& name, gender of, int id);
void creat_sanxiu();
void creat_jianyi();
void creat_yaocang();

}  // namespace qingya::character_tool
