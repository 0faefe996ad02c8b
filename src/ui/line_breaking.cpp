/*
 * Fills each line character by character until one no longer fits, then steps back to the nearest
 * place where a break is allowed. A no-break span is considered first, as moving it whole sets
 * where that search begins. Each line starts where the last ended, past a line feed if there is
 * one.
 */
#include "ui/line_breaking.hpp"

#include <numeric>
#include <string_view>

namespace qingya::ui {
namespace {

// The space is listed so that it stays at the end of a line and never indents the next.
constexpr std::u32string_view closing = U",.!?:;)]}%，。、！？：；）︶】》」』”’…％ ";
constexpr std::u32string_view opening = U"([{（︵【《「『“‘";

// A full stop counts as part of a word, which keeps 3.5 whole, while a comma lets the line break
// after it.
bool is_word_part(char32_t code) { return code > U' ' && code < 0x7f && code != U',' && code != U';' && code != U')'; }

bool may_break_between(char32_t before, char32_t after) {
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    return !is_word_part(before) || !is_word_part(after) || opening.find(after) != opening.npos;
}

class breaker {
public:
    // Keeps references, so both must outlive the breaker; `advances` needs an entry for each
    // character.
    breaker(const markup& text, const std::vector<double>& advances, double width)
        : text_(text), advances_(advances), width_(width) {}

    line_span line_from(std::size_t begin) const {
        std::size_t end = begin;
        double used = 0;
        for (; end < size() && code(end) != U'\n'; ++end) {
            // The first character is taken even if it is too wide, so that every line makes
            // progress.
            if (end > begin && used + advances_[end] > width_) return shortened(begin, end);
            used += advances_[end];
        }
        return {begin, end, used};
    }

private:
    std::size_t size() const { return text_.characters.size(); }
    char32_t code(std::size_t index) const { return text_.characters[index].code; }
    int span(std::size_t index) const { return text_.formats[text_.characters[index].format].no_break; }

    line_span shortened(std::size_t begin, std::size_t full) const {
        // With advances of 10 and a width of 45, "ab cd" overflows at d; the search goes back to c
        // and the line is "ab " with width 30.
        std::size_t end = start_of_kept_span(begin, full);
        while (end > begin && !may_break_between(code(end - 1), code(end))) --end;
        if (end == begin) end = full;
        return {begin, end, std::accumulate(advances_.begin() + begin, advances_.begin() + end, 0.0)};
    }

    // Where the no-break span around `index` starts, if it is worth moving to the next line; otherwise `index`.
    std::size_t start_of_kept_span(std::size_t begin, std::size_t index) const {
        if (span(index) == 0) return index;
        std::size_t first = index;
        while (first > begin && span(first - 1) == span(index)) --first;
        if (first == begin) return index;
        double needed = 0;
        // Measures the whole span, also past `index`: in a width of 100, one of 60 moves down and
        // one of 130 is broken.
        for (std::size_t i = first; i < size() && span(i) == span(index) && code(i) != U'\n'; ++i) {
            needed += advances_[i];
            if (needed > width_) return index;
        }
        return first;
    }

    const markup& text_;
    const std::vector<double>& advances_;
    double width_;
};

}  // namespace

std::vector<line_span> break_lines(const markup& text, const std::vector<double>& advances, double width) {
    const breaker lines(text, advances, width);
    std::vector<line_span> result;
    for (std::size_t next = 0; next < text.characters.size();) {
        result.push_back(lines.line_from(next));
        next = result.back().end;
        // Skips a single line feed, so two in a row leave an empty line between.
        if (next < text.characters.size() && text.characters[next].code == U'\n') ++next;
    }
    return result;
}

}  // namespace qingya::ui
