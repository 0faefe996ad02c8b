#pragma once

#include <string>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

// A glossary entry.
struct key_string_class {
    int id = 0;
    std::string name;
    std::string info;
    std::string color;
    QINGYA_FIELDS(key_string_class, id, name, info, color)

    static const std::vector<key_string_class>& get_list();
};

// Explanations by link id.
using key_word_map = ordered_map<int, std::string>;

// A rich text whose key words are links, with their explanations. A label draws it.
struct string_key_system {
    key_word_map key_info;

    // `is_process` links key words and colours highlights; `is_nobr` wraps the text in a no-break tag.
    void set_string(const std::string& s, bool is_process, bool is_nobr);
    // Returns the piece as it was appended.
    std::string add_string(const std::string& s, bool is_process, bool is_nobr);
    void clear_string() { text_.clear(); }
    const std::string& get_string() const { return text_; }

private:
    std::string text_;
};

namespace ui_tool {

// The length of the news list of a person, a society or the estate.
inline constexpr int news_kept = 40;

// Indents every paragraph by two ideographic spaces.
std::string replace_text_first(const std::string& s);
// The separator line of event texts.
std::string event_line();
// Removes the last character, if there is one.
void remove_last_font(std::string& s);
// Wraps a toast's text at 24 visible characters.
std::string InsertNewLines(const std::string& input);

std::string check_high_light_text(std::string s);
// Links the key words and notes their explanations in `skd`, which is emptied first unless `is_add`.
std::string check_key_string_text(std::string s, key_word_map& skd, bool is_add);

// Drops the oldest entries.
template <class T>
void limit_near_list_count(std::vector<T>& l, int limit) {
    if (count_of(l) > limit) l.erase(l.begin(), l.end() - limit);
}

}  // namespace ui_tool
}  // namespace qingya
