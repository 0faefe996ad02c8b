// Feeds the three readers of outside text with damaged samples. Best run from the sanitizer build.

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>

#include "combat/skill.hpp"
#include "core/rich_text.hpp"
#include "core/textasset_datas.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "ui/line_breaking.hpp"
#include "world/game_event.hpp"
#include "world/save_info.hpp"
#include "world/save_store.hpp"

namespace qingya::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr unsigned seconds_that_count_as_a_hang = 10;

// Pieces that parsers tend to stumble over: brackets and tags without their partners, a lone
// surrogate, a number just past the 32-bit range, others too large or too small for a float, a
// character cut off after two of its three bytes, and a byte that UTF-8 does not use.
const std::vector<std::string> telling_pieces = {
    "null",     "true",     "[",       "]",        "{",        "}",      "\"",         ",",      ":",
    "\\",       "\\ud800",  "-",       "=",        "0",        "-1",     "2147483648", "1e39",   "1e-60",
    "nan",      "<",        ">",       "<color=#", "</color>", "<size=", "</size>",    "<nobr>", "</nobr>",
    "<rotate=", "<link=\"", "</link>", "\n",       "\xE6\x9D", "\xFF",
};

std::string damaged(std::string sample) {
    for (int edits = rng::between(1, 4); edits > 0; --edits) {
        const std::size_t at = rng::between(0, count_of(sample));
        // The bound is itself a random power of two from 1 to 128, so short lengths come up far
        // more often than long ones.
        const std::size_t length = rng::between(0, 1 << rng::between(0, 7));
        switch (rng::range(0, 6)) {
            case 0: sample.erase(at, length); break;
            case 1: sample.replace(at, 1, 1, static_cast<char>(rng::range(0, 256))); break;
            case 2: sample.insert(at, rng::pick(telling_pieces)); break;
            case 3: sample.insert(at, sample.substr(rng::between(0, count_of(sample)), length)); break;
            // Squaring turns a length of 128 into 16384 copies of one character, which with `[` or
            // `{` makes for very deep nesting.
            case 4: sample.insert(at, length * length, rng::pick(telling_pieces).front()); break;
            default: {
                // One whole value for another, which mostly leaves the text well-formed.
                const std::size_t start = std::min(sample.find_first_of(":=", at), sample.size() - 1) + 1;
                if (start > sample.size()) break;
                // For `"a":12,"b":3` and `at` 0, the colon is at 3, so `start` is 4 and the comma
                // at 6 ends the value: `12` is replaced. Without a colon or equals sign ahead the
                // piece is appended, and without an end sign everything up to the end goes.
                sample.replace(start, sample.find_first_of(",}=>", start) - start, rng::pick(telling_pieces));
            }
        }
    }
    return sample;
}

// A damaged slot either loads or fails with the file's name, and stays as it is.
void try_save() {
    static const fs::path samples = application::resource_folder() / "tests/fixtures/version_1/game_data1";
    const fs::path slot = application::data_folder() / "game_data1";
    const std::string name = rng::pick(file_tool::get_path_all_file_name(samples));
    const std::string sound = file_tool::read_all_text(samples / name);
    // One time in five the file itself is damaged, which tries the decoder. Otherwise the damage
    // is done to the plain text and encoded again, so that it gets past the decoder to the parser.
    const std::string bytes =
        rng::chance(0.2f) ? damaged(sound) : save_store::encode(damaged(save_store::decode(sound)));

    // The slot is made anew with this one file in it, so nothing from the run before takes part.
    file_tool::remove(slot);
    file_tool::create_folder(slot);
    file_tool::write_all_text(slot / name, bytes);
    try {
        save_info::load_data(1);
    } catch (const failure& error) {
        // A failure that does not name the damaged file is thrown on. `main` catches nothing, so
        // that ends the program, as does any other kind of exception.
        if (!text::contains(error.what(), name)) throw;
    }
    if (file_tool::read_all_text(slot / name) != bytes) throw std::logic_error(name + " was changed by reading it");
}

void try_rich_text() {
    string_key_system label;
    label.set_string(rng::pick(textasset_datas::records<game_event>("event")).info, true, rng::chance(0.5f));
    // Damaged after `set_string`, so the tags it has put in are hit as well.
    const std::string tagged = damaged(label.get_string());
    const ui::markup parsed = ui::parse_markup(tagged);
    // Each character counts as 32 wide, and the line may be as narrow as 0, where not even one
    // fits. The results are dropped, as only a crash, a hang or an exception matters.
    ui::break_lines(parsed, std::vector<double>(parsed.characters.size(), 32), rng::between(0, 900));
    ui_tool::InsertNewLines(tagged);
}

void try_effect_string() {
    for (const std::string& effect : rng::pick(textasset_datas::records<ref<skill>>("skill"))->models) {
        try {
            // Reads the damaged text and then describes the result, so a value that was accepted
            // is also used.
            skill_model(damaged(effect)).get_editor_info();
        } catch (const std::invalid_argument&) {
            // A field is missing or is not a number.
        } catch (const std::out_of_range&) {
            // It names a status or a qi realm that the tables lack.
        }
    }
}

// The keys are what the command line accepts; the usage text repeats them by hand and has to be
// kept in step.
const std::map<std::string, void (*)()> targets = {
    {"save", try_save}, {"rich_text", try_rich_text}, {"effect_string", try_effect_string}};

}  // namespace
}  // namespace qingya::fuzz

int main(int argc, char** argv) {
    using namespace qingya;

    if (argc < 3 || !fuzz::targets.contains(argv[1])) {
        std::cerr << "usage: fuzz save|rich_text|effect_string SECONDS [SEED]\n";
        return 2;
    }
    // The process id keeps runs side by side out of each other's folders.
    const auto scratch = std::filesystem::temp_directory_path() / ("qingya-fuzz-" + std::to_string(getpid()));
    application::set_data_folder(scratch);
    // The seed is 1 unless given, so the same sequence of samples comes up again; the time limit
    // only decides how far it gets.
    rng::seed(argc > 3 ? text::parse_int(argv[3]) : 1);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(text::parse_int(argv[2]));
    long runs = 0;
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        // Set anew for each run. A run that outlasts it is ended by SIGALRM, which kills the
        // process by default.
        alarm(fuzz::seconds_that_count_as_a_hang);
        fuzz::targets.at(argv[1])();
    }
    // Reached only when no run failed. After a failure the folder stays, with the slot that caused
    // it if the target was `save`.
    file_tool::remove(scratch);
    std::cout << argv[1] << ": " << runs << " runs, nothing found\n";
}
