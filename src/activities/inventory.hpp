#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/screens.hpp"

namespace qingya {

// What the detail panel says about an item or an offer.
struct item_details {
    std::string name;
    std::string extra;
    std::string gift_line;
    std::string description;
};

// Listing, describing, using and discarding the contents of a bag.
namespace inventory {

struct category {
    std::string name;
    // Empty stands for everything.
    std::vector<item_type> types;
};

const std::vector<category>& categories();
std::string type_name(item_type type);
std::string tab_name(item_type type);
// Whether the type can be listed on its own; when not, a toast says so.
bool check_type_is_open(item_type type);
std::vector<ref<item>> entries(const bag& b, const std::vector<item_type>& types);
// False once the entry is used up or has left the bag, as may happen while a picker is open or a month passes.
bool holds(const bag& b, const ref<item>& entry);

inline constexpr int grid_columns = 5;
// The empty cells that pad a grid to `least` cells, or beyond that to a last row with room in it.
int filler_count(int filled, int least);

std::string space_text(const bag& b);
std::string gift_line(const item& i);
std::string author_credit(const item& i);
// `owner` may be null.
item_details describe(const ref<item>& entry, const ref<character>& owner);

// Asks how many of the entry are meant, unless there is only one. The title goes on with the name and "的数量".
void choose_count(const std::string& title_start, const ref<item>& entry, std::function<void(int)> chosen,
                  std::function<std::string(int)> effect_text = {});

// These may ask questions first. `done` runs only once the bag has changed.
void use(const ref<character>& owner, const ref<item>& entry, action done);
void discard(const ref<bag>& from, const ref<item>& entry, action done);

}  // namespace inventory
}  // namespace qingya
