/*
 * Keeps a text together with the explanations of its key words, and shows a popup when one of them
 * is pressed. Each change goes to words_ first and then to the label, so that the links on show
 * and the entries in key_info stay in step.
 */
#include "screens/common/key_word_label.hpp"

#include "platform/text.hpp"
#include "screens/common/notices.hpp"

namespace qingya {

key_word_label::key_word_label(int size) : label({}, size) {
    top().spacing(1.55).on_link([this](const auto& link, ui::point position) { explain(link, position); });
}

void key_word_label::set_string(const std::string& s, bool is_process, bool is_nobr) {
    words_.set_string(s, is_process, is_nobr);
    set(words_.get_string());
}

void key_word_label::add_string(const std::string& s, bool is_process, bool is_nobr) {
    words_.add_string(s, is_process, is_nobr);
    set(words_.get_string());
}

void key_word_label::clear_string() {
    words_.clear_string();
    set({});
}

void key_word_label::show_words(const string_key_system& words) {
    words_ = words;
    set(words_.get_string());
}

void key_word_label::explain(const std::optional<std::string>& link, ui::point position) const {
    // A link is the number of an entry in key_info. No link, a text that is no number or an
    // unknown number closes the popup.
    const std::optional<int> id = link ? text::try_parse_int(*link) : std::nullopt;
    if (id && contains(words_.key_info, *id)) return link_info_plane::link_string(words_.key_info.at(*id), position);
    link_info_plane::dismiss();
}

}  // namespace qingya
