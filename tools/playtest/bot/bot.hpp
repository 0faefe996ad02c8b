#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "playtest/bot/ambitions/ambition.hpp"
#include "playtest/bot/dice.hpp"
#include "playtest/bot/novelty.hpp"
#include "playtest/bot/report.hpp"
#include "playtest/bot/style.hpp"
#include "playtest/bot/view.hpp"
#include "playtest/driver/driver.hpp"

namespace qingya::playtest {

struct bot_options {
    int seed = 1;
    int lives = 1;
    // 0 plays each life to its death.
    int months = 0;
    style temper = curious_style;
    // Prints every press.
    bool traces = false;
    // Gives every life to the ambition of this name.
    std::string ambition;
};

// Any press may throw this: the game scene has given way to the death panel.
struct life_over {};

struct dead_end : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The eyes, hands and memory that policies and goals work with. A policy (policies/) deals with a screen that has come
// up; a goal (goals/) is something to set out on from the main screen; life.cpp strings them together.
class bot {
public:
    // How much a control is wanted, beside its novelty; 0 rules it out.
    using appeal = std::function<double(const control&)>;

    bot(driver& hands, const bot_options& given);

    const view& look();
    bool is_at(const std::string& screen) { return look().screen == screen; }

    // Each of these is one act of a player, and false when the control is missing or covered.
    bool tap(const control* target);
    bool tap(const std::string& caption) { return tap(look().find(caption)); }
    // Draws a control by appeal and by novelty within `context`.
    bool tap_novel(const std::string& context, const appeal& wanted = {});
    bool drag(const std::string& from, const std::string& to);
    bool drag(const control& from, const control& to);
    void slide(int value);
    // One long frame, which ends early when a battle waits for the player.
    void wait(float seconds);

    // A tap, and then whatever it brings up: see `answer_prompts`.
    bool press(const std::string& caption);
    // A tap that has to work.
    void insist(const std::string& caption);

    // The one of `captions` that is drawn by novelty; it counts as tried.
    std::string pick_novel(const std::string& context, const std::vector<std::string>& captions);
    bool on_whim() { return luck.chance(temper.whim); }
    int months_left() const;
    // Whether a journey or the like might outlast the months that are left.
    bool is_time_short() const;

    void begin_life();
    void note_incident(std::vector<incident>& list, const std::string& message);
    std::string describe_screen() { return hands_.dump(); }

    const bot_options options;
    const style& temper = options.temper;
    dice luck;
    novelty memory;
    report findings;
    ambition purpose;
    // Whether a game is under way, so that losing its scene means death.
    bool is_alive = false;
    // Whatever goals and policies want to remember until the life ends.
    std::map<std::string, int> notes;

private:
    void act(const std::string& what, const std::function<void()>& deed);
    void observe();

    driver& hands_;
    std::optional<view> seen_;
    std::deque<std::string> trail_;
};

}  // namespace qingya::playtest
