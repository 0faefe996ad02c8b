#pragma once

#include "playtest/bot/bot.hpp"

// What the bot does with a screen that has come up. The tables in policy.cpp say which function has which screen.
namespace qingya::playtest {

// Answers story windows, dialogues, battles, pickers and questions until none is left.
void answer_prompts(bot& b);

// Makes use of each panel in front and closes it, until `screen` or the main screen is reached.
void return_to(bot& b, const std::string& screen);
void return_to_main_screen(bot& b);

// Tries so many of the front screen's controls, but not its way out. It is what a panel without a policy gets.
void rummage(bot& b, int presses);

// Prompts: each call takes one step.
void answer_story(bot& b);
// False unless a story window is in front and has a choice at that position.
bool take_choice(bot& b, int position);
void fight(bot& b);
// If a number picker is in front, takes the number nearest to `wanted`.
void answer_number(bot& b, int wanted);

// Panels: each call is a whole visit, without the leaving.
void go_shopping(bot& b);
// In the shop that is in front.
void buy(bot& b, const std::string& ware, int count);
void sell_all_surplus(bot& b);
void brew(bot& b);
void follow_recipe(bot& b);
void make_talisman(bot& b);

}  // namespace qingya::playtest
