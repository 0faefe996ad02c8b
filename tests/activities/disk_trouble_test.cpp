/*
 * Checks that trouble with files is reported in readable words and never stops play. One shared
 * run creates a character, passes two months and saves after each, while errors_of collects the
 * reports. Tests differ in what they break beforehand: writing as a whole, single operations, or
 * the content of existing files.
 */
#include <functional>
#include <set>

#include "activities/game_session.hpp"
#include "activities/talent_choice.hpp"
#include "activities/world_options.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "support/game_test.hpp"
#include "support/wording.hpp"
#include "world/event_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class disk_trouble : public rules_test {
protected:
    static void begin_new_game() {
        game_session::start_new_game();
        game_session::game_start();
    }

    // Returns what was reported on the way.
    std::vector<std::string> create_character_and_pass_two_months() {
        int months_passed = 0;
        const auto errors = errors_of([&] {
            world_options::name_player("", "");
            world_options::confirm(gender::female);
            talent_choice choice;
            choice.select_tab(talent_choice::race_tab::human);
            choice.press_talent(choice.talents.at(0));
            choice.confirm();

            game().can_run_time = true;
            const int first_month = game().tm->now_month;
            for (int i = 0; i < 2; ++i) {
                game_session::time_run(true);
                // The save is guarded on its own, so a failure is reported and the second month
                // still follows.
                guarded([] { game_session::save_game(true); });
            }
            months_passed = game().tm->now_month - first_month;
        });
        EXPECT_EQ(months_passed, 2);

        std::set<std::string> names;
        for (const ref<character>& person : game().everybody()) names.insert(person->name);
        // A set drops duplicates, so equal sizes mean that no two people share a name, even when
        // the name file cannot be used.
        EXPECT_EQ(names.size(), game().everybody().size());
        EXPECT_GT(names.size(), 30u);
        return errors;
    }
};

TEST_F(disk_trouble, a_folder_that_takes_no_writes_is_reported_and_the_game_goes_on) {
    // The hook runs before a file is changed, so throwing here makes writes fail without needing a
    // full disk.
    file_tool::before_change = [](const auto&) { throw failure("the disk is full"); };
    EXPECT_THAT(errors_of(begin_new_game), testing::ElementsAre("the disk is full"));
    const auto errors = create_character_and_pass_two_months();
    EXPECT_THAT(errors, Each("the disk is full"));
    // Each also holds for an empty list, so this makes sure that something was reported at all.
    EXPECT_FALSE(errors.empty());
}

TEST_F(disk_trouble, what_the_system_refuses_is_named_in_words_that_a_player_knows) {
    // An ordinary file stands where the last case needs a folder, which makes creating a folder
    // beneath it fail.
    file_tool::write_all_text(data_folder / "plain", "");
    const std::pair<std::function<void()>, std::string> refusals[] = {
        {[] { file_tool::write_all_text("/dev/full", "?"); }, "无法写入/dev/full:磁盘空间不足"},
        {[&] { file_tool::read_all_text(data_folder / "missing.bin"); }, "文件或文件夹不存在"},
        {[&] { file_tool::create_folder(data_folder / "plain" / "game_data1"); }, "不是文件夹"},
    };
    for (const auto& [refused, cause] : refusals) {
        try {
            refused();
            ADD_FAILURE() << "not refused: " << cause;
        } catch (const failure& problem) {
            EXPECT_THAT(problem.what(), HasSubstr(cause));
            EXPECT_THAT(latin_words(problem.what()), IsEmpty()) << problem.what();
            EXPECT_THAT(problem.detail(), Not(IsEmpty())) << "the system's own words are kept for the log";
        }
    }
}

TEST_F(disk_trouble, damaged_names_and_records_are_reported_and_left_alone) {
    const auto damaged = {"game_data1/random_name.bin", "base/achievement.bin", "base/combo.bin", "base/data.bin"};
    begin_new_game();
    file_tool::create_folder(data_folder / "base");
    // The files are spoiled only after the new game has begun, so that its start cannot replace
    // them.
    for (const char* file : damaged) file_tool::write_all_text(data_folder / file, "?");

    const auto errors = create_character_and_pass_two_months();
    EXPECT_THAT(errors, Each(HasSubstr("不是本游戏的存档文件")));
    EXPECT_THAT(errors, Contains(HasSubstr("random_name.bin")));
    EXPECT_THAT(errors, Contains(HasSubstr("achievement.bin")));
    // The question mark must survive: a file that cannot be read is not replaced by fresh data.
    for (const char* file : damaged) EXPECT_EQ(file_tool::read_all_text(data_folder / file), "?");
}

}  // namespace
}  // namespace qingya
