#pragma once

#include <cstdint>
#include <vector>

#include "core/fwd.hpp"
#include "core/item.hpp"
#include "platform/ref.hpp"

// What the bot makes of the game state. Nothing here changes it or draws on the game's chance; beware that many a
// harmless-looking rule does, such as `character::get_fc` and `action_menu::columns`.
namespace qingya::playtest::senses {

// Months since the life began.
int month();
bool has_seen(int event_id);
// Whether a place or a person has an action that leads to it.
bool is_on_offer(int event_id);
// Null when the bag has none.
ref<item> held(item_type type, int id);
std::int64_t copper();
double health_share();
bool is_wounded();
// Cultivation against the cap of the realm.
double power_share();
int months_to_cap();
int free_bag_space();
// The entries that a formation could be made of, best first.
std::vector<ref<item>> herbs();
bool lacks_formation();
// The player's side against the other in the battle that is prepared; 1 is an even match.
double odds();
// The same, roughly, against one opponent of that power.
double odds_against(float power);

}  // namespace qingya::playtest::senses
