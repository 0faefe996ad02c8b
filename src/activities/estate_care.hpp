#pragma once

#include <string>

#include "core/screens.hpp"

// What the player does at the estate in person: storing goods, housing partners and lending a hand.
namespace qingya::estate_care {

// Moves the first stack of each building material from the player's bag to the storage, where there is room.
void put_stone_wood_gold();

bool check_can_move_item(const item& i, const bag& target);
// Moves up to `count` of the very entry; the pieces join a stack of their like.
void move_item_to_other(const ref<bag>& source, const ref<bag>& target, const ref<item>& entry, int count);
// These refuse with a toast, and ask how many of a stack. `done` runs only once the bags have changed.
void take_from_home_chest(const ref<item>& entry, action done);
void put_into_home_chest(const ref<item>& entry, action done);

// A resident becomes a partner on the road, and the other way round. A full house takes more, who then sulk.
void move_resident(const ref<character>& c);
std::string residents_title();
std::string job_skills(const character& c);
std::string job_info(const character& c);

// The action points for which the player would finish the order.
int work_cost(const ref<job>& order);
// May pass months.
void work_job(const ref<job>& order);

void open_home_block(const ref<home_block>& plot);

}  // namespace qingya::estate_care
