/*
 * Moves the saved recipes and the brewing history between callers and the files of the running
 * game's slot, which is looked up at each call, so a game must be running.
 */
#include "world/default_danfang.hpp"

#include "world/data_manager.hpp"
#include "world/save_info.hpp"

namespace qingya {
namespace {

// An id is just a position: drop record 1 of three, save, and the former 2 becomes 1.
std::vector<default_danfang> numbered(std::vector<default_danfang> records) {
    for (int index = 0; default_danfang & record : records) record.id = index++;
    return records;
}

}  // namespace

std::vector<default_danfang> default_danfang::get_default_danfang() {
    return numbered(save_info::default_danfang_load(game().save_id));
}

void default_danfang::save_default_danfang(std::vector<default_danfang> library) {
    save_info::default_danfang_save(numbered(std::move(library)), game().save_id);
}

// Unlike the recipes, the history is not renumbered on loading; its ids are those of the last
// save.
std::vector<default_danfang> default_danfang::get_liandan_history() {
    return save_info::liandan_history_load(game().save_id);
}

void default_danfang::save_liandan_history(std::vector<default_danfang> history) {
    save_info::liandan_history_save(numbered(std::move(history)), game().save_id);
}

}  // namespace qingya
