/*
 * Turns tagged UTF-8 text into characters that each point to a format, and back into plain text.
 * The parser tries each angle bracket as a tag and, if `open_tags` refuses it, reads it as
 * ordinary text. Open tags are kept on stacks, and the tops of those stacks make up the format for
 * the characters that follow.
 */
#include "ui/markup.hpp"

#include <algorithm>
#include <charconv>

namespace qingya::ui {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr std::size_t longest_tag = 64;
constexpr int largest_size = 400;

// Needs at least one byte and always takes one, so the caller's loop ends even on malformed input.
char32_t take_character(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc2 || lead > 0xf4) return replacement;
    const int tail = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // The mask leaves the lead byte's payload: 5, 4 or 3 bits. For e4 b8 ad the code grows from 4
    // to 0x138 to 0x4e2d.
    char32_t code = lead & (0x3f >> tail);
    for (int i = 0; i < tail; ++i) {
        // The offending byte is left in place, as it may begin the next character.
        if (rest.empty() || (rest.front() & 0xc0) != 0x80) return replacement;
        code = code << 6 | (rest.front() & 0x3f);
        rest.remove_prefix(1);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses codes written with more bytes than they need, surrogates and anything past the end
    // of Unicode.
    return code < least[tail] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ? replacement : code;
}

void put_character(std::string& out, char32_t code) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    out += static_cast<char>(leads[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

std::optional<int> whole_number(std::string_view digits) {
    int value = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole value, so "12px" or an empty value makes the tag plain text.
    if (failure != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Each kind of tag nests on its own, so spans of different kinds may overlap.
class open_tags {
public:
    // False when `tag` (without its angle brackets) is no tag of ours.
    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) return close(tag.substr(1));
        if (tag == "nobr") {
            // A nested span takes the number of the outer one and so stays part of it. Spans side
            // by side get different numbers, which lets a line break between them.
            no_breaks_.push_back(no_breaks_.empty() ? ++spans_ : no_breaks_.back());
            return true;
        }
        const std::size_t equals = tag.find('=');
        return equals != tag.npos && open(tag.substr(0, equals), unquoted(tag.substr(equals + 1)));
    }

    text_format format() const {
        text_format result;
        if (!inks_.empty()) result.ink = inks_.back();
        if (!sizes_.empty()) result.size = std::clamp(sizes_.back(), 1, largest_size);
        // The sign survives: 450 becomes 90 and -90 stays as it is.
        if (!rotations_.empty()) result.rotation = rotations_.back() % 360;
        if (!no_breaks_.empty() || !link_spans_.empty())
            result.no_break = no_breaks_.empty() ? link_spans_.back() : no_breaks_.back();
        // A link inside `nobr` follows the outer span for line breaking but still reports its own
        // target.
        if (!links_.empty()) result.link = links_.back();
        return result;
    }

private:
    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool pop(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        // True even when nothing was open, so a stray closing tag vanishes instead of being shown.
        return true;
    }

    bool open(std::string_view name, std::string_view value) {
        if (name == "color") return push(inks_, color::parse(value));
        if (name == "size") return push(sizes_, whole_number(value));
        if (name == "rotate") return push(rotations_, whole_number(value));
        if (name != "link") return false;
        // A linked word is pressed as a whole, so it is kept on one line as a whole.
        link_spans_.push_back(++spans_);
        // `links_` and `link_spans_` grow and shrink together; `format` and `close` rely on it.
        return push(links_, std::optional<std::string>(value));
    }

    bool close(std::string_view name) {
        if (name == "color") return pop(inks_);
        if (name == "size") return pop(sizes_);
        if (name == "rotate") return pop(rotations_);
        if (name == "nobr") return pop(no_breaks_);
        return name == "link" && pop(link_spans_) && pop(links_);
    }

    std::vector<color> inks_;
    std::vector<int> sizes_, rotations_, no_breaks_, link_spans_;
    std::vector<std::string> links_;
    int spans_ = 0;
};

}  // namespace

markup parse_markup(std::string_view tagged) {
    markup result;
    // Only a first guess, based on three bytes to a character, as is usual for Chinese; the vector
    // can still grow.
    result.characters.reserve(tagged.size() / 3);
    open_tags tags;
    bool format_changed = true;
    while (!tagged.empty()) {
        if (tagged.front() == '<') {
            // The closing bracket must be among the first 64 bytes, so a lone "<" neither swallows
            // a long text nor costs a search through it.
            const std::size_t end = tagged.substr(0, longest_tag).find('>');
            if (end != tagged.npos && tags.apply(tagged.substr(1, end - 1))) {
                tagged.remove_prefix(end + 1);
                format_changed = true;
                continue;
            }
        }
        const char32_t code = take_character(tagged);
        if (code == U'\r') continue;
        // A format is stored only once a character needs it, so several tags in a row add one
        // entry. The flag starts out true, which gives the first character an entry to point to.
        if (format_changed) result.formats.push_back(tags.format());
        format_changed = false;
        result.characters.push_back({code == U'\t' ? U'\u3000' : code, static_cast<int>(result.formats.size()) - 1});
    }
    return result;
}

std::string plain_text(std::string_view tagged) {
    std::string result;
    // Tags and carriage returns are gone, tabs have become wide spaces, and malformed bytes come
    // out as replacement characters.
    for (const auto& character : parse_markup(tagged).characters) put_character(result, character.code);
    return result;
}

}  // namespace qingya::ui
