#include "activities/save_slots.hpp"

#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "platform/application.hpp"
#include "platform/containers.hpp"
#include "platform/files.hpp"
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

struct remembered {
    // The slot's files as they were read.
    std::string print;
    inspection found;
};

// What was found in each slot of the data folder, kept while the slot's files stay as they were.
struct memory {
    std::filesystem::path data_folder;
    std::map<int, remembered> slots;
    // The slots still to be looked at ahead of need.
    std::vector<int> ahead;
};

memory& remembered_slots() {
    static memory kept;
    if (kept.data_folder != application::data_folder()) kept = {.data_folder = application::data_folder()};
    return kept;
}

bool is_remembered(int index, const std::string& print) {
    const auto found = remembered_slots().slots.find(index);
    return found != remembered_slots().slots.end() && found->second.print == print;
}

// Finding damage means deciphering every file of up to a hundred games, so all processors share the work. Reading a
// slot touches nothing but that slot's own records. Slots whose files have not changed since are not read again.
std::vector<inspection> inspect_all(const std::vector<int>& slots) {
    std::vector<std::string> prints;
    std::vector<std::size_t> changed;
    for (const int index : slots) {
        prints.push_back(file_tool::folder_stamp(base_save::slot_folder(index)));
        if (!is_remembered(index, prints.back())) changed.push_back(prints.size() - 1);
    }
    std::vector<inspection> found(changed.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < changed.size();) found[i] = inspect(slots[changed[i]]);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min<std::size_t>(changed.size(), std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (auto& worker : workers) worker.get();

    for (std::size_t i = 0; i < changed.size(); ++i) {
        remembered_slots().slots[slots[changed[i]]] = {std::move(prints[changed[i]]), std::move(found[i])};
    }
    std::vector<inspection> all;
    for (const int index : slots) all.push_back(remembered_slots().slots.at(index).found);
    return all;
}

inspection inspect_one(int index) { return inspect_all({index}).front(); }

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
    const std::vector<int> slots = base_save::list_slots();
    std::erase_if(remembered_slots().slots, [&](const auto& slot) { return !contains(slots, slot.first); });
    std::vector<row> rows = {{.index = base_save::auto_slot, .name = "无"}};
    // A game that has only been saved automatically keeps its recipes and names in a slot that has no player yet.
    std::optional<int> claimed;
    for (const inspection& slot : inspect_all(slots)) {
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
    const inspection slot = inspect_one(base_save::auto_slot);
    return slot.life ? std::optional(slot.origon_id) : std::nullopt;
}

bool look_ahead() {
    memory& kept = remembered_slots();
    if (kept.ahead.empty()) kept.ahead = base_save::list_slots();
    while (!kept.ahead.empty()) {
        const int index = kept.ahead.back();
        kept.ahead.pop_back();
        if (!is_remembered(index, file_tool::folder_stamp(base_save::slot_folder(index)))) {
            inspect_one(index);
            break;
        }
    }
    return !kept.ahead.empty();
}

}  // namespace qingya::save_slots
