/*
 * Fetches the list of natures from the data table.
 */
#include "core/nature.hpp"

#include "core/textasset_datas.hpp"

namespace qingya {

std::vector<nature> nature::get_list() { return textasset_datas::records<nature>("nature"); }

}  // namespace qingya
