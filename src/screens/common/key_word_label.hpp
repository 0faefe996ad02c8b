#pragma once

#include "core/rich_text.hpp"
#include "ui/label.hpp"

namespace qingya {

// A label for longer texts, whose key words are links that explain themselves in the popup.
class key_word_label : public ui::label {
public:
    explicit key_word_label(int size = ui::theme::body);

    void set_string(const std::string& s, bool is_process = true, bool is_nobr = true);
    void add_string(const std::string& s, bool is_process = true, bool is_nobr = true);
    void clear_string();
    // Shows a text that the rules have put together.
    void show_words(const string_key_system& words);

private:
    void explain(const std::optional<std::string>& link, ui::point position) const;

    string_key_system words_;
};

}  // namespace qingya
