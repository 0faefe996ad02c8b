/*
 * Writes the running game to its own slot or to the automatic one, after looking at what the slot
 * already holds. A save by hand asks before it replaces a damaged slot, while an automatic save
 * stops for good when it meets one. Both end in write, which carries over the version and creation
 * time remembered from the first look. A due automatic save is tried again each frame until the
 * story is at rest.
 */
#include "activities/game_saver.hpp"

#include "combat/fight_plane.hpp"
#include "core/character.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "core/screens.hpp"
#include "events/event_entity.hpp"
#include "events/talk_system.hpp"
#include "platform/log.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// The automatic slot's copy has `save_id` 0 and names the game's own slot in `origon_id`.
class as_automatic_copy {
public:
    // For a game in slot 4, save_id is 0 and origon_id is 4 while this object lives. The
    // destructor puts back 4 and 0, even when the write throws.
    as_automatic_copy() { game().origon_id = std::exchange(game().save_id, base_save::auto_slot); }
    ~as_automatic_copy() { game().save_id = std::exchange(game().origon_id, 0); }
};

// A slot that its player has deleted, or that is damaged, is not waiting for anything.
bool awaits_first_save(int index) {
    try {
        return base_save::check_save_slot(index) && !save_info::inspect(index).data->player;
    } catch (const failure&) {
        return false;
    }
}

// A life that was never saved by hand exists only in the automatic slot. Before another life takes that slot over,
// it moves into its own.
void shelter_other_life(const save_info& automatic) {
    const int own_slot = automatic.data->origon_id;
    // Nothing moves if the automatic slot has no player, holds the running game's own life, or
    // names a slot that is not waiting for a first save.
    if (!automatic.data->player || own_slot == game().save_id || !awaits_first_save(own_slot)) return;
    // Turns the ids back into those of a save by hand: the own slot in save_id and 0 in origon_id.
    automatic.data->save_id = std::exchange(automatic.data->origon_id, 0);
    save_info::save(automatic, own_slot);
}

bool story_is_being_told() {
    return event_entity::is_eventing || talk_system::instance().is_open || battle().is_open();
}

}  // namespace

void game_saver::save_by_hand() {
    try {
        inspect(game().save_id);
    } catch (const failure& damage) {
        if (!damage.detail().empty()) log_message(log_kind::info, damage.detail());
        // The dialogue's sure button does the saving later. No header was remembered for the
        // damaged slot, so write then keeps the defaults of a fresh save_info.
        return dialogs().ask({.title_text = "存档无法读取",
                              .text = damage.what() + std::string("\n要用当前的进度覆盖这个存档吗？"),
                              .sure = [this] { write_by_hand(); },
                              .sure_text = "覆盖"});
    }
    write_by_hand();
}

void game_saver::save_automatically() {
    if (auto_slot_unreadable_) return;
    if (!headers_.contains(base_save::auto_slot)) take_over_auto_slot();
    // Swapped only after the takeover, which compares the stored origon_id with the game's real
    // save_id.
    const as_automatic_copy swapped_ids;
    write(base_save::auto_slot);
}

void game_saver::mark_due() {
    // Marking again while a save is due changes nothing, so several months in a row can share one
    // save.
    if (!due_) due_ = frames().every_frame([this](float) { frames().at_end_of_frame([this] { save_if_at_rest(); }); });
}

void game_saver::inspect(int index) {
    if (headers_.contains(index)) return;
    const save_info stored = save_info::inspect(index);
    headers_[index] = {stored.version, stored.creat_time};
}

void game_saver::take_over_auto_slot() {
    save_info stored;
    try {
        stored = save_info::inspect(base_save::auto_slot);
    } catch (const failure& damage) {
        // Later automatic saves then return at once instead of reporting the same damage each
        // time.
        auto_slot_unreadable_ = true;
        throw failure(damage.what() + std::string("\n自动存档已暂停,请手动存档。在存档列表中清除自动存档后即可恢复。"),
                      damage.detail());
    }
    // Comes before the header is remembered: if sheltering throws, the next automatic save repeats
    // the takeover rather than writing over the other life.
    shelter_other_life(stored);
    headers_[base_save::auto_slot] = {stored.version, stored.creat_time};
}

void game_saver::write(int index) {
    save_info info;
    if (const auto header = headers_.find(index); header != headers_.end()) {
        info.version = header->second.version;
        info.creat_time = header->second.creat_time;
    }
    info.data = data_manager::data;
    // Checked before anything is written, so the slot keeps its earlier game.
    if (!info.is_playable()) throw std::logic_error("the game could not be loaded again, so it has not been saved");
    for (const ref<character>& person : game().everybody()) person->set_equip_index();
    save_info::save(info, index);
}

void game_saver::write_by_hand() {
    write(game().save_id);
    global_tips::tips("存档成功");
}

void game_saver::save_if_at_rest() {
    // While a story is being told the ticket stays, and the next frame tries again.
    if (!due_ || story_is_being_told()) return;
    // Cleared before saving, so a save that throws is not repeated every frame.
    due_.reset();
    if (!scene().life_ended) save_automatically();
}

}  // namespace qingya
