#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "world/default_danfang.hpp"

namespace qingya {

// The content of a save slot. Every write is all-or-nothing, and reading never changes what a slot holds: a missing
// file reads as its default. A damaged file, or one that cannot be read or written, throws a `failure` that names it.
struct save_info {
    std::string version;
    // ISO 8601, with the local offset.
    std::string creat_time;
    std::string save_time;
    ref<data_manager> data;
    QINGYA_FIELDS(save_info, version, creat_time, save_time, data)

    // A record of this version, made now, around a blank game.
    save_info();

    static void save(const save_info& info, int index);
    static save_info load_data(int index);
    // Replaces the player in the slot's main file and leaves everything else as it is.
    static void save_player(const ref<character>& player, int index);

    // Like `load_data`, but also throws for a slot that has lost its main file while others remain.
    static save_info inspect(int index);

    // Whether the game has all that the rules take for granted.
    bool is_playable() const;

    struct summary {
        std::string name;
        std::string version;
        std::string creat_time;
        std::string save_time;
    };
    // The texts of the list of slots. The game must have a player.
    summary get_info() const;

    static void random_name_save(const std::vector<std::string>& names, int index);
    static std::vector<std::string> random_name_load(int index);
    static void default_danfang_save(const std::vector<default_danfang>& recipes, int index);
    static std::vector<default_danfang> default_danfang_load(int index);
    static void liandan_history_save(const std::vector<default_danfang>& brews, int index);
    static std::vector<default_danfang> liandan_history_load(int index);
};

namespace base_save {

inline constexpr int auto_slot = 0;
inline constexpr int last_slot = 99;

bool check_save_slot(int index);
std::filesystem::path slot_folder(int index);
// Makes a slot that holds a blank game.
void creat_save_slot(int index);
void delete_save_slot(int index);
// The numbers of the slots that exist, lowest first.
std::vector<int> list_slots();

}  // namespace base_save

// The whole game as one line of JSON, as the saves hold it.
std::string to_json(const ref<data_manager>& state);

}  // namespace qingya
