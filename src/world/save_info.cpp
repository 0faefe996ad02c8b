/*
 * Turns a whole game into the files of a save slot and back. Some members of the game get a file
 * each, listed once in for_each_own_file, and the rest goes into the main file; saving and loading
 * both walk that list and so stay in step. Name lists, recipes and brew history are further files
 * with their own save and load calls. base_save manages the slots as folders.
 */
#include "world/save_info.hpp"

#include "combat/fight_data.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/item.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "platform/application.hpp"
#include "platform/date_time.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "world/data_manager.hpp"
#include "world/good.hpp"
#include "world/home.hpp"
#include "world/home_block.hpp"
#include "world/home_build.hpp"
#include "world/hugebeast.hpp"
#include "world/job.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/save_store.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

const std::string slot_prefix = "game_data";
const std::string main_file = "game_info.bin";
const std::string random_name_file = "random_name.bin";
const std::string default_danfang_file = "default_danfang.bin";
const std::string liandan_history_file = "liandan_history.bin";

save_store slot(int index) { return save_store(slot_prefix + std::to_string(index)); }

// The members of the game that have files of their own: visit(file name, member name, member).
void for_each_own_file(data_manager& state, auto visit) {
    // A member added here is split off by save and read back by load_data with no other change.
    // Renaming a file makes existing slots read that member as its default, since a missing file
    // is no error.
    visit("pe.bin", "place_entitys", state.place_entitys);
    visit("ps.bin", "partners", state.partners);
    visit("ns.bin", "npcs", state.npcs);
    visit("os.bin", "organizations", state.organizations);
    visit("ts.bin", "teams", state.teams);
    visit("ho.bin", "player_home", state.player_home);
}

save_info load_main_file(const save_store& store) {
    auto info = store.load_data<save_info>(main_file);
    // A missing file does not end up here, since the default record already holds a blank game.
    // Null means that the file was read but gave no game.
    if (!info.data) {
        const std::string file = store.file_name(main_file);
        throw failure(text::format("文件{0}里没有游戏的记录,无法读取", file), file + ": no game in it");
    }
    return info;
}

}  // namespace

// save_time copies creat_time, which relies on the order in which the members are declared.
save_info::save_info()
    : version(application::version()),
      creat_time(date_time::now()),
      save_time(creat_time),
      data(make_ref<data_manager>()) {}

void save_info::save(const save_info& info, int index) {
    std::vector<save_store::file> files;
    json::write_options main_options{.skip_nulls = true};
    for_each_own_file(*info.data, [&](const char* file, const char* member_name, const auto& member) {
        files.push_back(save_store::pack(file, member));
        main_options.leave_out.emplace_back(member_name);
    });
    // Packed last, once the walk above has filled main_options with the members to leave out. All
    // files go into one commit so that a slot does not mix two saves.
    files.push_back(save_store::pack(main_file, info, main_options));
    slot(index).commit(files);
}

save_info save_info::load_data(int index) {
    const save_store store = slot(index);
    save_info info = load_main_file(store);
    for_each_own_file(*info.data, [&]<class Member>(const char* file, const char*, Member& member) {
        member = store.load_data<Member>(file);
    });
    // A missing ho.bin reads as a null reference, so such a slot gets a new home here.
    if (!info.data->player_home) info.data->player_home = make_ref<home>();
    return info;
}

save_info save_info::inspect(int index) {
    save_info info = load_data(index);
    // load_data hides a lost main file by putting a blank game in its place. Places can then only
    // have come from pe.bin, which shows that the slot once held a game.
    if (!slot(index).holds(main_file) && !info.data->place_entitys.empty()) {
        throw failure(text::format("存档文件{0}已丢失", slot(index).file_name(main_file)));
    }
    return info;
}

void save_info::save_player(const ref<character>& player, int index) {
    // Only the main file is read and written. It then also carries the split members as they stood
    // without their own files, but load_data replaces them from those files.
    save_info info = load_main_file(slot(index));
    info.data->player = player;
    slot(index).save_data(info, main_file);
}

bool save_info::is_playable() const {
    const auto has_null = [](const auto& map) { return any_of(map, [](const auto& entry) { return !entry.second; }); };
    // The test of data comes first because the others reach through it.
    return data->player && data->setting && data->tm && data->em && data->tam &&
           count_of(data->big_map_data) == data_manager::province_count && data->now_stay_place() &&
           !has_null(data->place_entitys) && !has_null(data->organizations) && !has_null(data->teams);
}

save_info::summary save_info::get_info() const {
    return {data->player->name, "版本号" + version, date_time::display(creat_time), date_time::display(save_time)};
}

void save_info::random_name_save(const std::vector<std::string>& names, int index) {
    slot(index).save_data(names, random_name_file);
}

std::vector<std::string> save_info::random_name_load(int index) {
    return slot(index).load_data<std::vector<std::string>>(random_name_file);
}

void save_info::default_danfang_save(const std::vector<default_danfang>& recipes, int index) {
    slot(index).save_data(recipes, default_danfang_file);
}

std::vector<default_danfang> save_info::default_danfang_load(int index) {
    return slot(index).load_data<std::vector<default_danfang>>(default_danfang_file);
}

void save_info::liandan_history_save(const std::vector<default_danfang>& brews, int index) {
    slot(index).save_data(brews, liandan_history_file);
}

std::vector<default_danfang> save_info::liandan_history_load(int index) {
    return slot(index).load_data<std::vector<default_danfang>>(liandan_history_file);
}

bool base_save::check_save_slot(int index) { return slot(index).exists(); }

std::filesystem::path base_save::slot_folder(int index) { return slot(index).folder(); }

void base_save::creat_save_slot(int index) {
    const save_info blank;
    // Set before saving so that the number is stored with the game. blank is const, but the game
    // it refers to is not.
    blank.data->save_id = index;
    save_info::save(blank, index);
}

void base_save::delete_save_slot(int index) { slot(index).erase(); }

std::vector<int> base_save::list_slots() {
    std::vector<int> slots;
    for (const std::string& name : file_tool::get_path_all_directory_name(application::data_folder())) {
        const auto index = text::try_parse_int(text::replace_all(name, slot_prefix, ""));
        // Writing the number back turns away copies such as "game_data3 old", and "game_data03".
        if (index && *index >= 0 && name == slot_prefix + std::to_string(*index)) slots.push_back(*index);
    }
    // Sorted by number, so slot 10 comes after slot 9, which an order by name would reverse.
    std::sort(slots.begin(), slots.end());
    return slots;
}

// The members that save splits off are included, since no leave_out list is given.
std::string to_json(const ref<data_manager>& state) { return json::write(state); }

}  // namespace qingya
