/*
 * Plays the game without a person at it, either by following a script or by letting a bot live
 * whole lives, and turns the outcome into an exit code. The command line becomes one arguments
 * value, which play() uses to choose the data folder and the random seed before it builds the
 * driver and hands it to one of the two modes. Failures travel up as exceptions to main.
 */
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <map>

#include "platform/application.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "playtest/bot/life.hpp"
#include "playtest/driver/script.hpp"

namespace qingya::playtest {
namespace {

constexpr std::string_view usage = R"(usage: playtest [--seed N] [--data DIR] SCRIPT    (SCRIPT may be -)
       playtest --bot [--seed N] [--lives N] [--months N] [--style curious|sensible] [--trace]
                [--ambition NAME] [--data DIR] [--report FILE.json]
)";

struct arguments {
    // Doubles as the list of known options: parse() accepts a name only if it has a default here,
    // so at() finds each of these keys later.
    std::map<std::string, std::string> options = {{"--seed", "1"},   {"--data", ""},   {"--lives", "1"},
                                                  {"--months", "0"}, {"--report", ""}, {"--style", "curious"},
                                                  {"--ambition", ""}};
    std::map<std::string, bool> switches = {{"--bot", false}, {"--trace", false}};
    std::string script;

    int number(const std::string& option) const { return text::parse_int(options.at(option)); }
};

std::optional<arguments> parse(const std::vector<std::string>& words) {
    arguments parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (parsed.switches.contains(words[i])) {
            parsed.switches[words[i]] = true;
        } else if (parsed.options.contains(words[i]) && i + 1 < words.size()) {
            // The next word is taken whatever it looks like, and a repeated option keeps its last
            // value. An option that ends the line has no value and is refused below.
            parsed.options[words[i]] = words[i + 1];
            ++i;
        } else if (parsed.script.empty() && !words[i].starts_with("--")) {
            parsed.script = words[i];
        } else {
            return std::nullopt;
        }
    }
    // Exactly one of script and --bot must be given: with both or neither the two sides differ.
    // The style is checked even for a script, so let_bot_play can dereference it.
    const bool is_sound = parsed.script.empty() == parsed.switches["--bot"] && style::named(parsed.options["--style"]);
    return is_sound ? std::optional(parsed) : std::nullopt;
}

void follow_script(driver& player, const std::string& script) {
    std::ifstream file;
    if (script != "-") file.open(script);
    // For "-" nothing was opened, but an untouched stream still counts as good, so this passes and
    // is_open() then selects standard input.
    if (!file) throw refused("cannot read " + script);
    run_script(player, file.is_open() ? file : std::cin, std::cout);
}

void let_bot_play(driver& player, const arguments& given) {
    const report findings = play_lives(player, {given.number("--seed"), given.number("--lives"),
                                                given.number("--months"), *style::named(given.options.at("--style")),
                                                given.switches.at("--trace"), given.options.at("--ambition")});
    std::cout << findings.summary();
    const std::string& file = given.options.at("--report");
    // Written before the checks below, so a run that fails them still leaves its report. endl
    // flushes, which brings a write error to light in this test.
    if (!file.empty() && !(std::ofstream(file) << findings.to_json() << std::endl))
        throw refused("cannot write " + file);
    if (const std::string& wanted = given.options.at("--ambition");
        !wanted.empty() && !contains(findings.ambitions_fulfilled, wanted))
        throw refused("no ambition named " + wanted + " was fulfilled");
    if (!findings.errors.empty() || !findings.stuck.empty()) throw refused("the bot met an error or a dead end");
}

void play(const arguments& given) {
    // Declared before the driver, so it outlives it; the folder is deleted when play() returns or
    // throws.
    const QTemporaryDir fresh_folder;
    const std::string& data_folder = given.options.at("--data");
    application::set_data_folder(data_folder.empty() ? fresh_folder.path().toStdString() : data_folder);
    rng::seed(given.number("--seed"));

    driver player;
    given.script.empty() ? let_bot_play(player, given) : follow_script(player, given.script);
}

}  // namespace
}  // namespace qingya::playtest

int main(int argc, char** argv) {
    using namespace qingya::playtest;

    const auto given = parse({argv + 1, argv + argc});
    if (!given) {
        std::cerr << usage << script_help;
        return 2;
    }
    try {
        play(*given);
    } catch (const std::exception& problem) {
        std::cerr << "playtest: " << problem.what() << '\n';
        return 1;
    }
    return 0;
}
