// The house punctuation of every Chinese text we write, as docs/world.md sets it out: half-width , ( ) : [ ],
// full-width 。 “ ” ？ ！ ； 、 《》 …… ——, and a full stop only inside a number.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One string literal with its place, given as file name and the line on which it opens.
struct found_text {
    std::string where;
    std::string as_written;  // as it stands in the file, escapes and all
    std::string text;        // as the player reads it
};

// Takes one UTF-8 character and rebuilds its code point from the low 4 bits of the first byte and
// 6 bits of each of the other two: the bytes E7 9A 84 give 0x7684, which is 的. Characters of any
// other length are turned down at once.
bool is_han(const std::string& character) {
    if (character.size() != 3) return false;
    const auto byte = [&](int i) { return static_cast<unsigned char>(character[i]); };
    const unsigned point = (byte(0) & 0x0fu) << 12 | (byte(1) & 0x3fu) << 6 | (byte(2) & 0x3fu);
    // Full-width punctuation lies outside both ranges, so a string made only of such marks does
    // not count as Chinese.
    return (point >= 0x4e00 && point <= 0x9fff) || (point >= 0x3400 && point <= 0x4dbf);
}

// One Han character is enough, so mixed texts are checked while plain keys and paths are passed
// over.
bool is_chinese(const std::string& text) { return std::ranges::any_of(text::characters(text), is_han); }

// The size test must come first: a byte of a longer character can be negative as a char, which
// isdigit does not accept.
bool is_digit(const std::string& character) { return character.size() == 1 && std::isdigit(character[0]); }

// Tags and format fields are not read as text; a field stands for the number it usually is.
std::vector<std::string> readable_characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const char closing = text[at] == '<' ? '>' : text[at] == '{' ? '}' : '\0';
        const auto end = closing ? text.find(closing, at) : std::string_view::npos;
        // A bracket that is never closed is no tag or field and falls through to be read as an
        // ordinary character.
        if (end != std::string_view::npos) {
            // The digit keeps the neighbours right: in “{0}.5” the stop then stands between two
            // digits and passes. A tag leaves nothing, so the characters on either side of it
            // become neighbours.
            if (closing == '}') out.emplace_back("0");
            at = end + 1;
            continue;
        }
        // Steps by whole characters, since cutting inside one would make every comparison below
        // fail.
        const auto size = text::character_size(text, at);
        out.emplace_back(text.substr(at, size));
        at += size;
    }
    return out;
}

// What any piece of our Chinese text may not hold.
std::vector<std::string> character_faults(std::string_view text) {
    // Each occurrence is reported, in the order of the text, so a mark used twice appears twice.
    static const std::set<std::string> never = {"，", "（", "）", "：", ";", "?", "!", "\"", "％"};
    const auto characters = readable_characters(text);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto& c = characters[i];
        if (never.contains(c)) faults.push_back("“" + c + "”");
        // Needs a digit on both sides, so a stop at either end of the text is a fault. “1.1”
        // passes, while “...” yields three faults.
        const bool in_number =
            i > 0 && i + 1 < characters.size() && is_digit(characters[i - 1]) && is_digit(characters[i + 1]);
        if (c == "." && !in_number) faults.emplace_back("a full stop outside a number");
    }
    return faults;
}

// What a whole text must also keep: its quotes and brackets closed, its ellipses and dashes doubled.
std::vector<std::string> shape_faults(std::string_view text) {
    const auto characters = readable_characters(text);
    std::vector<std::string> faults;
    // A flag and not a depth, because quotes may not nest. Both checks read it before the current
    // character changes it. A second opening quote leaves it set, so one closing quote then
    // settles both and only the nesting is reported.
    bool quoting = false;
    for (const auto& c : characters) {
        if (c == "“" && quoting) faults.emplace_back("a quote opened inside a quote");
        if (c == "”" && !quoting) faults.emplace_back("a quote closed that was not opened");
        if (c == "“") quoting = true;
        if (c == "”") quoting = false;
    }
    if (quoting) faults.emplace_back("a quote left open");
    // Each pair is counted by itself, so brackets of different kinds are not compared with each
    // other.
    for (const auto& [open, close] : {std::pair{"(", ")"}, {"[", "]"}, {"《", "》"}}) {
        int depth = 0;
        for (const auto& c : characters) {
            depth += c == open ? 1 : c == close ? -1 : 0;
            if (depth < 0) {
                faults.push_back(std::string("a “") + close + "” without its “" + open + "”");
                // Without the reset a stray closing bracket would cancel the next opening one. In
                // “]花费[” the depth would end at 0 and the second fault would be lost.
                depth = 0;
            }
        }
        if (depth > 0) faults.push_back(std::string("a “") + open + "” left open");
    }
    for (const auto* mark : {"…", "—"}) {
        for (std::size_t i = 0; i < characters.size();) {
            // Measures the whole run of the mark. Two or four pass; one or three count as an
            // unpaired mark.
            std::size_t run = 0;
            while (i + run < characters.size() && characters[i + run] == mark) ++run;
            if (run % 2) faults.push_back(std::string("a single “") + mark + "”");
            // At any other character the run is 0, and the minimum step of 1 keeps the loop
            // moving.
            i += std::max<std::size_t>(run, 1);
        }
    }
    return faults;
}

// Character faults come first and shape faults after them; the expected lists in the examples rely
// on that order.
std::vector<std::string> all_faults(std::string_view text) {
    auto faults = character_faults(text);
    for (auto& fault : shape_faults(text)) faults.push_back(std::move(fault));
    return faults;
}

// Turns \n and \t into the characters they stand for and lets any other escaped character stand
// for itself, so \" becomes a bare quote that character_faults can see. A lone backslash at the
// end is kept.
std::string unescaped(std::string_view written) {
    std::string out;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\' || i + 1 == written.size()) {
            out += written[i];
            continue;
        }
        const char next = written[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

// 1'000'000 holds no character literal.
bool is_digit_separator(const std::string& source, std::size_t at) {
    // An apostrophe straight after a letter, digit or underscore is taken as part of that token.
    // Otherwise 1'000 would open a literal and swallow the code up to the next apostrophe.
    return at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_');
}

// Every string of a JSON file, or every string literal of a C++ file outside comments and character literals.
std::vector<found_text> strings_of(const std::filesystem::path& file, bool is_code) {
    const auto source = file_tool::read_all_text(file);
    std::vector<found_text> found;
    int line = 1;
    // One pass in which every branch leaves at on the last character it used, and the loop's own
    // step moves past it.
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char c = source[at];
        if (c == '\n') ++line;
        if (is_code && source.compare(at, 2, "//") == 0) {
            // Stops just before the newline so that the next round counts it. With no newline
            // left, find gives npos, and the minimum turns that into the end of the source.
            at = std::min(source.find('\n', at), source.size()) - 1;
        } else if (is_code && source.compare(at, 2, "/*") == 0) {
            const auto end = std::min(source.find("*/", at), source.size());
            // The jump skips these newlines, so they are counted here or later line numbers would
            // be too low.
            line += static_cast<int>(std::count(source.begin() + at, source.begin() + end, '\n'));
            at = end + 1;
        } else if (c == '"' || (is_code && c == '\'' && !is_digit_separator(source, at))) {
            // c serves as the closing mark for both kinds of literal. A backslash takes the next
            // character with it, so an escaped quote does not end the string.
            auto end = at + 1;
            while (end < source.size() && source[end] != c) end += source[end] == '\\' ? 2 : 1;
            // A backslash as the last character would carry end past the source.
            end = std::min(end, source.size());
            const auto written = source.substr(at + 1, end - at - 1);
            const auto where = file.filename().string() + ":" + std::to_string(line);
            // Character literals are scanned but not kept. Skipping them as a unit stops '"' from
            // opening a string that is not there.
            if (c == '"') found.push_back({where, written, unescaped(written)});
            at = end;
        }
    }
    return found;
}

std::vector<std::filesystem::path> files_under(const std::filesystem::path& folder,
                                               const std::set<std::string>& extensions) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
    std::ranges::sort(files);
    return files;
}

// Shows the text as written, escapes included, which is also the form that given_texts.txt is
// matched against. The cut at 240 counts bytes.
std::string report(const found_text& found, const std::vector<std::string>& faults) {
    return found.where + ": " + text::join(faults, ", ") + " in: " + found.as_written.substr(0, 240) + "\n";
}

// Texts that the game's rules give word for word keep their own punctuation: one source literal a line.
std::set<std::string> texts_given_as_they_stand() {
    std::set<std::string> given;
    const auto list = application::resource_folder() / "tests/core/given_texts.txt";
    for (const auto& line : text::split(file_tool::read_all_text(list), "\n"))
        if (!line.empty() && !line.starts_with("#")) given.insert(line);
    return given;
}

TEST(house_style, finds_what_breaks_the_punctuation_and_passes_what_keeps_it) {
    struct example {
        const char* text;
        std::vector<std::string> faults;
    };
    const std::vector<example> examples = {
        {"他说:“走吧。”你点了点头,跟了上去(耗时一日)。[先去城里看看]", {}},
        {"剑意按1.1倍计算；暴击率+{0:F1}%,持续{1}回合……——", {}},
        {"<color=#a79540>归尘剑</color>", {}},
        {"东西南北，哪里都去得", {"“，”"}},
        {"材料（三份）", {"“（”", "“）”"}},
        {"价值：十两", {"“：”"}},
        {"每月消退1层;达到5层后", {"“;”"}},
        {"真的吗?", {"“?”"}},
        {"快跑!", {"“!”"}},
        {"速度-15％", {"“％”"}},
        {"他说\"走\"", {"“\"”", "“\"”"}},
        {"就这样.", {"a full stop outside a number"}},
        {"还不够...", {"a full stop outside a number", "a full stop outside a number", "a full stop outside a number"}},
        {"“走吧,他说", {"a quote left open"}},
        {"走吧”“来", {"a quote closed that was not opened", "a quote left open"}},
        {"“你听“我说”", {"a quote opened inside a quote"}},
        {"(获得状态", {"a “(” left open"}},
        {"预计]花费[", {"a “]” without its “[”", "a “[” left open"}},
        {"《青华医典", {"a “《” left open"}},
        {"他想了想…", {"a single “…”"}},
        {"那赫然是一头犀牛—", {"a single “—”"}},
    };
    // Compares whole lists, so a missing, extra or misplaced fault fails too. The rows with an
    // empty list guard against false alarms.
    for (const auto& [text, faults] : examples) EXPECT_EQ(all_faults(text), faults) << text;
}

TEST(house_style, every_chinese_text_of_the_tables_keeps_it) {
    // Faults are gathered into one string, so a single run names every offending text and not just
    // the first.
    std::string faults;
    for (const auto& file : files_under(application::resource_folder() / "textasset", {".json"}))
        for (const auto& found : strings_of(file, false))
            if (is_chinese(found.text))
                if (const auto these = all_faults(found.text); !these.empty()) faults += report(found, these);
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(house_style, every_chinese_text_of_the_code_keeps_it_but_those_given_word_for_word) {
    // Starts as the full list and loses each text that is met. The lookup uses the untouched copy,
    // because the same text may occur in the code more than once.
    auto unused = texts_given_as_they_stand();
    const auto given = unused;
    std::string faults;
    for (const auto& file : files_under(application::resource_folder() / "src", {".cpp", ".hpp"})) {
        for (const auto& found : strings_of(file, true)) {
            if (!is_chinese(found.text)) continue;
            // A literal may be only a piece of a longer text whose quote or bracket closes in
            // another literal, so the shape is not checked here.
            const auto these = character_faults(found.text);
            // Comes before the lookup: a listed text that now keeps the house style is not struck
            // off and shows up as unused below.
            if (these.empty()) continue;
            if (given.contains(found.as_written)) {
                unused.erase(found.as_written);
                continue;
            }
            faults += report(found, these);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_THAT(unused, IsEmpty()) << "texts listed as given that the code no longer holds, or holds in house style";
}

TEST(house_style, reads_strings_past_comments_escapes_and_character_literals) {
    const auto file = std::filesystem::temp_directory_path() / "qingya_house_style_sample.cpp";
    file_tool::write_all_text(file,
                              "// \"不算\"\nchar q = '\"'; /* \"也不算\"\n */ int n = 1'000;\n"
                              "auto s = \"他说\\\"走\\\"\\n\"; char e = 'e';\n");
    const auto found = strings_of(file, true);
    // Removed before the assertions, so a failed one does not leave the sample behind.
    std::filesystem::remove(file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].where, "qingya_house_style_sample.cpp:4");
    EXPECT_EQ(found[0].text, "他说\"走\"\n");
    EXPECT_THAT(character_faults(found[0].text), ElementsAre("“\"”", "“\"”"));
}

}  // namespace
}  // namespace qingya
