#include "activities/game_session.hpp"

#include "activities/game_saver.hpp"
#include "activities/rebirth.hpp"
#include "activities/save_slots.hpp"
#include "combat/fight_plane.hpp"
#include "core/base_tool.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "core/screens.hpp"
#include "core/settings.hpp"
#include "events/event_entity.hpp"
#include "events/talk_system.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/good.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya::game_session {
namespace {

constexpr int monthly_ac_points = 240;
constexpr money starting_money(0, 0, 100);
constexpr money first_map_price(0, 0, 20);

// What the title menu hands over to the game scene.
struct hand_over {
    int index = 0;
    // Null for a new game.
    ref<data_manager> loaded;
} next_game;

game_saver saver;

void update_main_screen() {
    main_screen().update_hp_mp_slider();
    main_screen().update_power_slider();
    main_screen().update_time_text();
    main_screen().update_player_money();
    main_screen().update_place_text();
    main_screen().update_task_tips();
    main_screen().update_ez_place_button();
    main_screen().start_map_ui();
}

void found_world() {
    organization_tool::organization_start();
    team_tool::team_start();
    map_tool::map_start();
    base_tool::random_event_system_start();
    game().now_place = game().player->place = place_id::cliff_bottom;
    for (const auto& [place, region] :
         {std::pair(place_id::lost_forest, map_type::yuezhou), std::pair(place_id::molten_mountain, map_type::qizhou),
          std::pair(place_id::wasteland, map_type::lanzhou)}) {
        game().map_store.push_back(good::map_good(place, first_map_price, static_cast<int>(region)));
    }
    game().random_event_system_start();
}

void start_new(int index) {
    data_manager::data = make_ref<data_manager>();
    data_manager& state = game();
    state.setting = make_ref<world_setting>();
    state.setting->start_world();
    state.tm = make_ref<time_manager>();
    state.em = make_ref<event_manager>();
    state.tam = make_ref<task_manager>();
    state.player = character::creat_character();
    state.player->id = character::player_id;
    state.save_id = index;
    state.max_ac_point = monthly_ac_points;
    state.now_ac_point = state.get_max_ac_point().points;
    // The opening story lifts these locks.
    state.can_move_map = state.can_run_time = state.can_ac = false;

    found_world();
    state.player->change_money(starting_money);
    for (const int id : {npc_id::master_smith, npc_id::wandering_master, npc_id::sword_demon})
        character_tool::creat_npc(id);
}

void resume(const ref<data_manager>& loaded, int index) {
    data_manager::data = loaded;
    for (const ref<character>& person : loaded->everybody()) person->bind_master();
    // A game belongs to the folder that it was found in, even when that folder has been renamed or copied.
    loaded->save_id = index == base_save::auto_slot ? loaded->origon_id : index;
    loaded->origon_id = 0;
    loaded->em->creat_event();

    // Every load leaves its mark in the slot at once, so that leaving without saving does not undo it.
    loaded->player->add_buff(buff_id::dao_restriction, 1, 0);
    game_tips::update_text("你获得状态：大道禁制", tips_type::character);
    guarded([&] { save_info::save_player(loaded->player, index); });
}

}  // namespace

void start_new_game() {
    const std::optional<int> index = save_slots::free_slot();
    if (!index) return global_tips::tips("开启游戏失败,请清理多余存档(游戏最多只能存在99个存档)");
    // A folder that cannot be written is reported, and one may play all the same.
    guarded([&] { base_save::creat_save_slot(*index); });
    next_game = {*index, nullptr};
    messages().load_game_scene();
}

void load_game(int index) {
    const save_info stored = save_info::inspect(index);
    const ref<data_manager> loaded = stored.data;
    const bool has_own_slot = index != base_save::auto_slot || loaded->origon_id > 0;
    if (!stored.is_playable() || !has_own_slot) {
        throw failure(text::format("存档game_data{0}缺少人物、历法或地点的记录,无法读取。存档未作改动。", index));
    }
    next_game = {index, loaded};
    messages().load_game_scene();
}

bool game_start() {
    leave_game();
    // Saving that was switched off for one life must not stay off, unnoticed, for the next.
    settings() = {.music = settings().music};
    const hand_over chosen = std::exchange(next_game, {});
    chosen.loaded ? resume(chosen.loaded, chosen.index) : start_new(chosen.index);
    update_main_screen();
    return !chosen.loaded;
}

void leave_game() {
    event_entity::discard();
    event_entity::is_eventing = false;
    event_entity::is_destory = true;
    talk_system::instance().discard();
    battle().reset();
    frames().time_scale = 1.0f;
    saver = {};
    scene() = {};
}

void time_run(bool need_auto_save) {
    if (!game().can_run_time) return global_tips::tips("你因为某些原因无法流逝时间");
    game().tm->run_time();
    main_screen().update_time_text();
    game().em->creat_event();
    if (need_auto_save && settings().auto_save) saver.mark_due();
}

void save_game(bool is_auto) { is_auto ? saver.save_automatically() : saver.save_by_hand(); }

void end_rebirth(const std::string& dead_info) {
    // The rest of the press still runs, and may find a second cause of death.
    if (std::exchange(scene().life_ended, true)) return;
    rebirth::dead_info("你因为<color=#ff0000>" + dead_info + "</color>而亡,请重新来过吧！");
    event_entity::is_destory = false;
    messages().load_title_scene();
}

}  // namespace qingya::game_session
