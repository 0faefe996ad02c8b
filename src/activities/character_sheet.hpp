#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

// What the character sheet says about somebody.
namespace qingya::character_sheet {

struct attribute {
    std::string name;
    std::string value = {};
    // The toast that explains it; empty where there is none.
    std::string hint = {};
};
using attribute_list = std::vector<attribute>;

struct equipment_slot {
    item_type type;
    // Null while the slot is empty.
    ref<item> worn;

    std::string caption() const;
};

// The player, the partners, the people of this place and, at the estate, its residents.
std::vector<ref<character>> within_reach();

std::vector<equipment_slot> equipment(const character& c);
// Who the character is in the world. Lines that do not apply are left out.
attribute_list profile(const character& c);
attribute_list qualities(const character& c);
attribute_list elements(const character& c);
attribute_list statuses(const character& c);
// These two are empty for the player.
attribute_list natures(const character& c);
attribute_list tastes(const character& c);

// Opens the story window with the character's recent news.
void show_news(const ref<character>& c);

}  // namespace qingya::character_sheet
