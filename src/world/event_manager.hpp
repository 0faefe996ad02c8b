#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

// Queue entries in the order they are to be shown: (is an event id, the id or a free text, author).
using event_batch = std::vector<std::tuple<bool, std::string, std::string>>;

// The queue of story windows. At most one is open; `is_triger` opens the head entry at once when none is.
// In prison only the prison and death events get in, and a refused call does nothing at all.
struct event_manager {
    // Stands in `event_list` for a free text. The n-th of them belongs to the n-th text and author.
    static constexpr int free_text = -1;

    std::vector<int> event_list;
    std::vector<std::string> temp_event_info;
    std::vector<std::string> temp_event_author;

    QINGYA_FIELDS(event_manager, event_list, temp_event_info, temp_event_author)

    void add_event(int id, bool is_triger = true);
    void insert_event(int id, bool is_triger = true);
    void add_temp_event(const std::string& s, const std::string& a = "", bool is_triger = true);
    void insert_temp_event(const std::string& s, const std::string& a = "", bool is_triger = true);
    // Puts a free text at the head even in prison, and opens nothing.
    void zuolao_ite(const std::string& s, const std::string& a = "");
    void insert_array_event(const event_batch& list);

    // Opens the head entry unless a window is open. An id without a record is reported and passed over.
    void creat_event();
    std::string get_temp_info();
    std::string get_temp_author();
    bool contains_event(int id) const;
    void clear_all_event();
};

// A free text at the head of the running game's queue, or at its end.
void tell_next(const std::string& text, const std::string& author = "");
void tell_later(const std::string& text, const std::string& author = "");

}  // namespace qingya
