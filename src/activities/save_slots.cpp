#include "activities/save_slots.hpp"

#include <atomic>
#include <future>
#include <thread>

#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"

namespace qingya::save_slots {
namespace {

struct inspection {
    int index = 0;
    // None for a slot that is unreadable or has no player yet.
    std::optional<save_info::summary> life;
    int origon_id = 0;
    std::string problem;
};

inspection inspect(int index) {
    try {
        const save_info info = save_info::inspect(index);
        if (!info.data->player) return {index};
        return {index, info.get_info(), info.data->origon_id};
    } catch (const failure& damage) {
        return {.index = index, .problem = damage.what()};
    }
}

// Finding damage means deciphering every file of up to a hundred games, so all processors share the work.
// Reading a slot touches nothing but that slot's own records.
std::vector<inspection> inspect_all(const std::vector<int>& slots) {
    std::vector<inspection> found(slots.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < slots.size();) found[i] = inspect(slots[i]);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min<std::size_t>(slots.size(), std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (auto& worker : workers) worker.get();
    return found;
}

row row_of(const inspection& slot) {
    if (!slot.life) return {.index = slot.index, .name = "无法读取", .can_delete = true, .problem = slot.problem};
    const std::string created =
        slot.index == base_save::auto_slot ? "\n" : "<size=30>创建时间</size>\n" + slot.life->creat_time;
    return {.index = slot.index,
            .name = slot.life->name,
            .times = created + "\n\n<size=30>存档时间</size>\n" + slot.life->save_time,
            .version = slot.life->version,
            .can_load = true,
            .can_delete = true};
}

}  // namespace

std::vector<row> list() {
    std::vector<row> rows = {{.index = base_save::auto_slot, .name = "无"}};
    // A game that has only been saved automatically keeps its recipes and names in a slot that has no player yet.
    std::optional<int> claimed;
    for (const inspection& slot : inspect_all(base_save::list_slots())) {
        if (!slot.life && slot.problem.empty()) {
            if (slot.index != claimed) guarded([&] { base_save::delete_save_slot(slot.index); });
        } else if (slot.index == base_save::auto_slot) {
            rows.front() = row_of(slot);
            claimed = slot.origon_id;
        } else {
            rows.push_back(row_of(slot));
            rows.back().number = text::format("{0:02}", rows.size() - 1);
        }
    }
    return rows;
}

std::optional<int> free_slot() {
    const std::vector<int> taken = base_save::list_slots();
    const std::optional<int> claimed = auto_save_origin();
    for (int index = 1; index <= base_save::last_slot; ++index) {
        if (!contains(taken, index) && index != claimed) return index;
    }
    return std::nullopt;
}

std::optional<int> auto_save_origin() {
    const inspection slot = inspect(base_save::auto_slot);
    return slot.life ? std::optional(slot.origon_id) : std::nullopt;
}

}  // namespace qingya::save_slots
