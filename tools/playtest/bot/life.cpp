/*
 * Plays one life after another and gathers the results in a single report. A life runs from
 * character creation into a loop of goals and leaves that loop by an exception. life_over is an
 * ordinary death, whose cause is read off the screen before the rebirth is pressed through. Any
 * other std::exception counts the bot as stuck, and the title scene is loaded directly so that the
 * next life can begin.
 */
#include "playtest/bot/life.hpp"

#include "core/screens.hpp"
#include "platform/text.hpp"
#include "playtest/bot/creation.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/system_data.hpp"

namespace qingya::playtest {
namespace {

constexpr int most_goals_a_month = 25;

void live(bot& b) {
    return_to_main_screen(b);
    for (int month = 0, goals = 0; b.months_left() > 0; ++goals) {
        // Stores the present month and compares it with that of the last round, so the count
        // starts again when time has moved.
        if (std::exchange(month, senses::month()) != senses::month()) goals = 0;
        if (goals > 2 * most_goals_a_month) throw dead_end("time stands still");
        // Past 25 goals in a month the bot presses for the next month itself, and past 50 it gives
        // up. The press may use up the last month, hence the second check of months_left.
        if (goals > most_goals_a_month && b.press("过月")) return_to_main_screen(b);
        if (b.months_left() > 0) pursue_next_goal(b);
    }
    b.insist("设置");
    b.insist("结束转生");
    throw dead_end("the life does not end");
}

std::string cause_of_death(driver& hands) {
    // "你因为中毒而亡" gives "中毒".
    for (const std::string& line : hands.texts())
        if (line.starts_with("你因为") && text::contains(line, "而亡"))
            return text::replace_all(line.substr(0, line.rfind("而亡")), "你因为", "");
    throw dead_end("the game scene is gone without a death");
}

void complete_rebirth(bot& b) {
    while (b.is_at("error_plane")) b.insist("知道了");
    for (const char* caption : {"完成转生", "确定", "沉入黑暗"}) b.insist(caption);
}

void play_life(bot& b, driver& hands) {
    try {
        create_character(b);
        live(b);
    } catch (const life_over&) {
        b.is_alive = false;
        b.findings.note_deeds();
        // Without a death line on the screen this throws out of the handler, so the rebirth is
        // skipped and play_lives abandons the life.
        ++b.findings.causes_of_death[b.findings.life().end = cause_of_death(hands)];
        complete_rebirth(b);
    }
}

// No player could do this; it only lets the run go on to the next life.
void abandon_life(bot& b, const std::string& problem) {
    b.note_incident(b.findings.stuck, problem);
    if (b.options.traces) std::fputs(b.describe_screen().c_str(), stdout);
    b.findings.life().end = problem;
    b.is_alive = false;
    messages().load_title_scene();
    b.wait(0);
}

}  // namespace

report play_lives(driver& hands, const bot_options& options) {
    hands.paints = false;
    bot b(hands, options);
    while (b.findings.lives < options.lives) {
        b.begin_life();
        try {
            play_life(b, hands);
        } catch (const std::exception& problem) {
            abandon_life(b, problem.what());
        }
        b.findings.months += b.findings.life().months;
        b.findings.presses += b.findings.life().presses;
        for (const int id : system_data::load_achievement()) add_sorted(b.findings.achievements, id);
        b.findings.note_memory();
    }
    // Ambitions and omissions are judged over all lives together, so they wait for the last one.
    for (const ambition& each : all_ambitions())
        if (each.is_fulfilled(b.findings)) b.findings.ambitions_fulfilled.push_back(each.name);
    b.findings.list_omissions();
    return b.findings;
}

}  // namespace qingya::playtest
