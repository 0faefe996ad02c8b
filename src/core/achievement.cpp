/*
 * Fetches achievements from the text-asset table, either one by its id or a run of num from
 * start_id.
 */
#include "core/achievement.hpp"

#include "core/textasset_datas.hpp"

namespace qingya {

achievement achievement::get_list_by_id(int id) { return textasset_datas::record<achievement>("achievement", id); }

std::vector<achievement> achievement::get_list_by_range(int start_id, int num) {
    return textasset_datas::slice<achievement>("achievement", start_id, num);
}

}  // namespace qingya
