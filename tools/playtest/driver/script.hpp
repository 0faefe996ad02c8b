/*
 * Declares the runner that plays a text script on a driver and writes the output of its commands
 * to a stream, along with the help text for the script language.
 */
#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/driver/driver.hpp"

namespace qingya::playtest {

// The names here are those in the runner's command table. The table is not built from this text,
// so the two must be changed together.
inline constexpr std::string_view script_help = R"(One command a line; a line that starts with # is a comment.
  press CAPTION [#N]         press it, or the N-th with that caption
  drag CAPTION -> CAPTION    drag and drop
  type TEXT                  type into the field pressed last
  slide VALUE                move the slider
  wait SECONDS               let time pass
  expect TEXT                fail unless it is shown
  expect-not TEXT            fail if it is shown
  dump                       print the texts and what can be pressed
  shot FILE.png              take a picture
  size WxH                   resize the window
  state                      print the game state as one line of JSON
  event ID                   queue an event
)";

// Throws `refused`, naming the line, at the first command that fails or brings up the error panel.
void run_script(driver& player, std::istream& script, std::ostream& out);

}  // namespace qingya::playtest
