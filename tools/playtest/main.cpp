#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <map>

#include "platform/application.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "playtest/driver/script.hpp"

namespace qingya::playtest {
namespace {

constexpr std::string_view usage = "usage: playtest [--seed N] [--data DIR] SCRIPT    (SCRIPT may be -)\n";

struct arguments {
    std::map<std::string, std::string> options = {{"--seed", "1"}, {"--data", ""}};
    std::string script;
};

std::optional<arguments> parse(const std::vector<std::string>& words) {
    arguments parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (parsed.options.contains(words[i]) && i + 1 < words.size()) {
            parsed.options[words[i]] = words[i + 1];
            ++i;
        } else if (parsed.script.empty() && !words[i].starts_with("--")) {
            parsed.script = words[i];
        } else {
            return std::nullopt;
        }
    }
    return parsed.script.empty() ? std::nullopt : std::optional(parsed);
}

void play(const arguments& given) {
    const QTemporaryDir fresh_folder;
    const std::string& data_folder = given.options.at("--data");
    application::set_data_folder(data_folder.empty() ? fresh_folder.path().toStdString() : data_folder);
    rng::seed(text::parse_int(given.options.at("--seed")));

    std::ifstream file;
    if (given.script != "-") file.open(given.script);
    if (!file) throw refused("cannot read " + given.script);
    driver player;
    run_script(player, file.is_open() ? file : std::cin, std::cout);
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
