/*
 * Reads a script line by line and plays each command on the driver. A line is trimmed, split at
 * its first space into name and argument, and looked up in a table of functions, which receive the
 * argument as text and parse it themselves. Failures of any step surface as exceptions, which gain
 * the line's number and text on their way out and end the script.
 */
#include "playtest/driver/script.hpp"

#include <istream>
#include <map>
#include <ostream>

#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/save_info.hpp"

namespace qingya::playtest {
namespace {

// Holds references to the driver and the stream, so it is made for one command and not kept.
struct call {
    driver& player;
    std::string argument;
    std::ostream& out;

    std::pair<std::string, std::string> halves(const std::string& separator) const {
        const std::vector<std::string> parts = text::split(argument, separator);
        // The separator must occur exactly once: "1560x720" gives two parts, while "a -> b -> c"
        // is refused.
        if (parts.size() != 2) throw refused("expected two parts around \"" + separator + "\"");
        return {parts[0], parts[1]};
    }
};

void expect_shown(const call& c, bool wanted) {
    if (c.player.shows(c.argument) != wanted) throw refused("the screen shows\n" + c.player.dump());
}

void drag(const call& c) {
    const auto [from, to] = c.halves(" -> ");
    c.player.drag(from, to);
}

void resize(const call& c) {
    const auto [width, height] = c.halves("x");
    c.player.resize(text::parse_int(width), text::parse_int(height));
}

void queue_event(const call& c) {
    game().em->add_event(text::parse_int(c.argument));
    // Settles so that the next command already meets whatever the event brings up.
    c.player.settle();
}

// A new command needs an entry here and a line in `script_help`.
const std::map<std::string, void (*)(const call&)> commands = {
    {"press", [](const call& c) { c.player.press(c.argument); }},
    {"drag", drag},
    {"type", [](const call& c) { c.player.type(c.argument); }},
    {"slide", [](const call& c) { c.player.slide(text::parse_int(c.argument)); }},
    {"wait", [](const call& c) { c.player.wait(text::parse_float(c.argument)); }},
    {"expect", [](const call& c) { expect_shown(c, true); }},
    {"expect-not", [](const call& c) { expect_shown(c, false); }},
    {"dump", [](const call& c) { c.out << c.player.dump() << std::endl; }},
    {"shot", [](const call& c) { c.player.shot(c.argument); }},
    {"size", resize},
    {"state", [](const call& c) { c.out << to_json(data_manager::data) << std::endl; }},
    {"event", queue_event},
};

std::string trimmed(const std::string& line) {
    // The carriage return is among the blanks because `getline` leaves it on lines that end in CR
    // LF.
    constexpr const char* blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(blanks);
    // A line of nothing but blanks becomes empty. For "  press A " the range runs from 2 to 8,
    // which are 7 characters: "press A".
    return first == line.npos ? "" : line.substr(first, line.find_last_not_of(blanks) + 1 - first);
}

void run_command(driver& player, const std::string& line, std::ostream& out) {
    // A command without an argument has no space, so its name ends with the line and its argument
    // is empty.
    const std::size_t name_end = std::min(line.find(' '), line.size());
    const auto command = commands.find(line.substr(0, name_end));
    if (command == commands.end()) throw refused("unknown command");
    command->second({player, trimmed(line.substr(name_end)), out});
    // Nothing here empties the list, so an error from before the script fails its first command.
    if (!player.errors.empty()) throw refused("error panel: " + player.errors.front());
}

}  // namespace

void run_script(driver& player, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so that the number matches the file.
        ++number;
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            run_command(player, line, out);
        } catch (const std::exception& problem) {
            throw refused(text::format("line {0}, {1}: {2}", number, line, problem.what()));
        }
    }
}

}  // namespace qingya::playtest
