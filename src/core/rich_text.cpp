/*
 * Turns plain text into rich text with linked key words and coloured highlights, and wraps or
 * indents it for display. string_key_system gathers the text piece by piece; each processed piece
 * first gets its links, then its colours, and the explanations found on the way are kept by link
 * id. The word lists come from textasset_datas.
 */
#include "core/rich_text.hpp"

#include "core/color_tool.hpp"
#include "core/element_tool.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

constexpr int toast_line_length = 24;
constexpr int event_line_length = 101;

// Colours by word. An element word that the table also holds takes the element's colour.
ordered_map<std::string, std::string> load_highlights() {
    auto words = textasset_datas::whole<ordered_map<std::string, std::string>>("high_light");
    for (const element e : {element::gold, element::wood, element::water, element::fire, element::ground,
                            element::strength, element::poison, element::plague}) {
        // Assignment adds the element's name or replaces the colour the table gave it.
        words[element_tool::get_power_name(e)] = color_tool::get_element_color_string(e);
    }
    return words;
}

}  // namespace

const std::vector<key_string_class>& key_string_class::get_list() {
    return textasset_datas::records<key_string_class>("key_string");
}

void string_key_system::set_string(const std::string& s, bool is_process, bool is_nobr) {
    const std::string shown = s;  // `s` may be this very text.
    // Unprocessed text leaves the earlier explanations in place.
    if (is_process) key_info.clear();
    text_.clear();
    add_string(shown, is_process, is_nobr);
}

std::string string_key_system::add_string(const std::string& s, bool is_process, bool is_nobr) {
    std::string piece = s;
    if (is_process) {
        key_word_map found;
        piece = ui_tool::check_high_light_text(ui_tool::check_key_string_text(s, found, true));
        for (const auto& [id, info] : found) {
            // An explanation is coloured but not linked, and only the first time its id turns up
            // in this text.
            if (!key_info.contains(id)) key_info[id] = ui_tool::check_high_light_text(info);
        }
    }
    if (is_nobr) piece = "<nobr>" + piece + "</nobr>";
    text_ += piece;
    return piece;
}

namespace ui_tool {

// The first paragraph has no line break before it, so its indent is added separately.
std::string replace_text_first(const std::string& s) { return "　　" + text::replace_all(s, "\n", "\n　　"); }

std::string event_line() { return std::string(event_line_length, '-'); }

void remove_last_font(std::string& s) {
    // Cuts by the byte length of the last character, so a multi-byte one goes whole.
    if (!s.empty()) s.resize(s.size() - text::characters(s).back().size());
}

// Copies tags whole without counting them; a '<' that is never closed counts as an ordinary
// character. Line breaks already in the text restart the count.
std::string InsertNewLines(const std::string& input) {
    std::string wrapped;
    int on_this_line = 0;
    for (std::size_t at = 0, size = 0; at < input.size(); at += size) {
        const std::size_t tag_end = input[at] == '<' ? input.find('>', at) : std::string::npos;
        size = tag_end != std::string::npos ? tag_end + 1 - at : text::character_size(input, at);
        if (input[at] == '\n') {
            on_this_line = 0;
        } else if (tag_end == std::string::npos && ++on_this_line > toast_line_length) {
            wrapped += '\n';
            // The break goes in front of the 25th character, which is then the first of the new
            // line: 30 characters become 24 and 6.
            on_this_line = 1;
        }
        wrapped.append(input, at, size);
    }
    return wrapped;
}

std::string check_high_light_text(std::string s) {
    // Built at the first call and kept, so the table must be available by then.
    static const auto highlights = load_highlights();
    // Each word is replaced in the result of the one before, so the order of the table matters.
    for (const auto& [word, hex] : highlights) {
        if (text::contains(s, word)) s = text::replace_all(s, word, color_tool::tagged(word, hex));
    }
    return s;
}

std::string check_key_string_text(std::string s, key_word_map& skd, bool is_add) {
    if (!is_add) skd.clear();
    for (const key_string_class& word : key_string_class::get_list()) {
        if (word.name.empty() || !text::contains(s, word.name)) continue;
        s = text::replace_all(
            s, word.name,
            text::format("<color=#{0}><link=\"{1}\">「{2}」</link></color>", word.color, word.id, word.name));
        // An explanation already held under this id stays as it is.
        skd.try_emplace(word.id, word.info);
    }
    return s;
}

}  // namespace ui_tool
}  // namespace qingya
