/*
 * Checks the path from tagged text to laid-out lines: parse_markup yields characters with formats,
 * and break_lines turns these and their widths into spans. Most layout cases go through `broken`,
 * which writes the result as one readable string. A last test covers the lightening of dark
 * colours.
 */
#include "ui/markup.hpp"

#include <gmock/gmock.h>

#include "platform/random.hpp"
#include "platform/text.hpp"
#include "ui/line_breaking.hpp"
#include "ui/theme.hpp"

namespace qingya::ui {
namespace {

// With every character one unit wide; lines are joined by "|".
std::string broken(const std::string& tagged, int width) {
    // The spans index the parsed characters but are cut out of the plain text, so both must split
    // into the same characters.
    const markup parsed = parse_markup(tagged);
    const std::vector<std::string> characters = text::characters(plain_text(tagged));
    std::vector<std::string> lines;
    for (const line_span& line : break_lines(parsed, std::vector(parsed.characters.size(), 1.0), width))
        lines.push_back(text::join({characters.begin() + line.begin, characters.begin() + line.end}, ""));
    return text::join(lines, "|");
}

TEST(markup, nested_tags_restore_the_outer_format) {
    // The first </color> closes the inner colour although <size> was opened after it: 丙 is red
    // again but keeps size 30. The link also sets no_break, and both end with </link>.
    const markup parsed = parse_markup(
        "<color=#ff0000>甲<link=\"7\"><color=#00ff00><size=30>乙</color>丙</size></link></color><rotate=90>丁");
    const auto format = [&](int index) { return parsed.formats.at(parsed.characters.at(index).format); };
    EXPECT_EQ(format(0), (text_format{.ink = color(0xff0000)}));
    EXPECT_EQ(format(1), (text_format{.ink = color(0x00ff00), .size = 30, .no_break = 1, .link = "7"}));
    EXPECT_EQ(format(2), (text_format{.ink = color(0xff0000), .size = 30, .no_break = 1, .link = "7"}));
    EXPECT_EQ(format(3), (text_format{.rotation = 90}));
}

TEST(markup, what_is_no_tag_stays_text) {
    for (const char* literal : {"气血<50%且>10", "<img src=x>", "<color=#12>", "<size=>", "<color=#ff0000", "<>"})
        EXPECT_EQ(plain_text(literal), literal);
    // The lone "<" before 2 stays as text, while the closing tag without an opening one vanishes.
    EXPECT_EQ(plain_text("1<2<nobr>甲</nobr></color>"), "1<2甲");
    // Two bytes of an unfinished three-byte character become a single replacement character.
    EXPECT_EQ(plain_text("甲\xe4\xb8"), "甲\ufffd");
}

TEST(markup, lines_break_where_a_reader_expects) {
    EXPECT_EQ(broken("一二三四五六七", 3), "一二三|四五六|七");
    // A full stop may not begin a line, so 三 moves down with it.
    EXPECT_EQ(broken("一二三。四", 3), "一二|三。四");
    EXPECT_EQ(broken("一二「三」", 3), "一二|「三」");
    EXPECT_EQ(broken("一二120两", 4), "一二|120两");
    EXPECT_EQ(broken("一二<nobr>三四</nobr>", 3), "一二|三四");
    // Five unbreakable characters cannot fit a width of 3, so they break like ordinary text
    // instead of overflowing.
    EXPECT_EQ(broken("一<nobr>二三四五六</nobr>", 3), "一二三|四五六");
    EXPECT_EQ(broken("一二<link=\"9\">「三四」</link><link=\"9\">「五」</link>", 5), "一二|「三四」|「五」");
    // The empty line is kept, but the final line feed adds no further one.
    EXPECT_EQ(broken("一二三\n\n-----\n", 3), "一二三||---|--");
}

TEST(markup, any_jumble_is_laid_out_without_losing_a_character) {
    const std::vector<std::string> pieces = {"<",      ">",           "</color>", "<nobr>", "</nobr>",
                                             "<size=", "99999999999", "<link=",   "\"",     "甲",
                                             "。",     "「",          "\xf0",     "\x80",   "a"};
    rng::seed(1);
    for (int round = 0; round < 2000; ++round) {
        std::string jumble;
        for (int count = rng::range(0, 30); count > 0; --count) jumble += rng::pick(pieces);
        // No piece contains "|", so removing the separators gives back exactly the laid-out
        // characters. The widths include 0, where not even one character fits.
        ASSERT_EQ(text::replace_all(broken(jumble, rng::range(0, 6)), "|", ""), plain_text(jumble));
    }
}

TEST(color, only_colours_too_dark_for_the_panel_are_lightened) {
    EXPECT_EQ(legible_on(theme::panel, color(0xd85252)), color(0xd85252));
    const double lightened = contrast(legible_on(theme::panel, color(0x001013)), theme::panel);
    // The upper bound makes sure the colour is lightened no further than needed.
    EXPECT_THAT(lightened, testing::AllOf(testing::Ge(4.5), testing::Lt(6)));
}

}  // namespace
}  // namespace qingya::ui
