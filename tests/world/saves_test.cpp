/*
 * Writes games into numbered slots, then interrupts, overlaps or damages the writing and checks
 * what loading and listing report. Games are built by fill from a start counter, so two starts
 * give two games that differ throughout, and comparing them as JSON exposes a mixture of both.
 * Interrupted writes are produced through the hook file_tool::before_change, which throws once a
 * given number of disk operations has passed. The fixture's folder data_folder is the shared
 * state, so the tests that stop a write empty it before each round.
 */
#include "world/save_info.hpp"

#include <functional>
#include <future>
#include <map>

#include "activities/save_slots.hpp"
#include "combat/fight_data.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/achievement.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/item.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "platform/cipher.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "support/game_test.hpp"
#include "support/wording.hpp"
#include "world/good.hpp"
#include "world/home.hpp"
#include "world/home_block.hpp"
#include "world/home_build.hpp"
#include "world/hugebeast.hpp"
#include "world/job.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/save_store.hpp"
#include "world/system_data.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives every saved field, however deep, a value other than its default, and every list and map an entry.
template <class T>
void fill(T& value, int& counter) {
    if constexpr (detail::is_instance<T, ref>) {
        // The reference gets a new object first, so there is something to fill even where it was
        // null.
        value = make_ref<std::remove_pointer_t<decltype(value.get())>>();
        fill(*value, counter);
    } else if constexpr (detail::is_instance<T, std::optional>) {
        fill(value.emplace(), counter);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        // Gives 1, or 2 where the default already is 1, so the result differs from the default in
        // both cases.
        value = static_cast<T>(static_cast<int>(value) == 1 ? 2 : 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // With the counter at 1000 the next number is 1001 * 1.1: an int keeps 1101, while a float
        // keeps about 1101.1 and so also tests that fractions survive.
        value = static_cast<T>(static_cast<float>(++counter) * 1.1f);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Curly quotes, a line break and a plain double quote are in the text because JSON has to
        // escape the last two and carry the first as UTF-8.
        value = text::format("“字”\n\"{0}", ++counter);
    } else if constexpr (detail::is_instance<T, std::vector>) {
        fill(value.emplace_back(), counter);
    } else if constexpr (detail::is_array<T>) {
        // A fixed array cannot grow, so its existing elements are filled in place.
        for (auto& element : value) fill(element, counter);
    } else if constexpr (detail::map_like<T>) {
        typename T::key_type key{};
        // The key is filled before the insertion, since a key inside a map can no longer be
        // changed.
        fill(key, counter);
        fill(value[key], counter);
    } else {
        // The fields reached are those that the JSON layer lists for the type.
        json::detail::for_each_member(value, [&](std::string_view, auto& field) { fill(field, counter); });
    }
}

class saves : public rules_test {
protected:
    // The counter is taken by value, so equal starts give equal games, and a caller's number is
    // not advanced.
    static save_info filled_game(int counter) {
        save_info info;
        fill(info.data, counter);
        return info;
    }

    // Runs `change` with the disk failing from its n-th operation on, for each n until it gets through.
    void stop_at_each_operation(const action& prepare, const action& change, const action& check) {
        // There is no upper bound: the loop ends at the first round in which the change reports no
        // error.
        for (int allowed = 0;; ++allowed) {
            SCOPED_TRACE(allowed);
            // Each round starts from an empty folder, so leftovers of the previous stop cannot
            // help or harm this one.
            std::filesystem::remove_all(data_folder);
            prepare();
            // The hook owns its countdown. With allowed = 2 two operations pass and the third
            // throws, as does each one after it, so cleaning up after the failure meets a full
            // disk too.
            file_tool::before_change = [left = allowed](const auto&) mutable {
                if (left-- <= 0) throw failure("the disk is full");
            };
            const bool stopped = !errors_of(change).empty();
            // The hook goes before the check, because a check may write to the disk itself.
            file_tool::before_change = nullptr;
            check();
            if (stopped) continue;
            // Getting through with no operation allowed would mean that the hook was not reached
            // and nothing had been tested.
            EXPECT_GT(allowed, 0);
            return;
        }
    }
};

TEST_F(saves, files_have_the_bytes_that_openssl_gives) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first one.
    const std::string head("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0", 22);
    // The byte before the text is its length, 12 characters. The literals are split because a hex
    // escape takes in all hex digits that follow, and the text starts with an e.
    EXPECT_EQ(save_store::encode("null"), head +
                                              "\x0C"
                                              "e/rWa+nMRAQ="
                                              "\x0B");
    // A length of 128 no longer fits in seven bits: the low seven are 0 and go out first with the
    // continuation bit as 80, then the remaining 1 follows as 01. The third byte is the start of
    // the text.
    EXPECT_EQ(string_record::wrap(std::string(128, 'A')).substr(22, 3),
              "\x80\x01"
              "A");
}

TEST_F(saves, a_game_with_every_record_filled_comes_back_unchanged) {
    const save_info saved = filled_game(1000);
    save_info::save(saved, 7);
    EXPECT_EQ(to_json(save_info::load_data(7).data), to_json(saved.data));
    // The exact list also proves that saving leaves no working files in the slot.
    EXPECT_THAT(file_tool::get_path_all_file_name(data_folder / "game_data7"),
                ElementsAre("game_info.bin", "ho.bin", "ns.bin", "os.bin", "pe.bin", "ps.bin", "ts.bin"));
}

TEST_F(saves, a_save_stopped_anywhere_leaves_the_old_game_or_the_new) {
    const save_info old_game = filled_game(1000), new_game = filled_game(5000);
    const auto stored = [] { return to_json(save_info::load_data(1).data); };
    stop_at_each_operation([&] { save_info::save(old_game, 1); }, [&] { save_info::save(new_game, 1); },
                           [&] {
                               // Read before the next write, so that the comparison below shows
                               // whether that write changed the game.
                               const std::string found = stored();
                               EXPECT_THAT(found, AnyOf(to_json(old_game.data), to_json(new_game.data)));
                               // The next write must not mix in what the stopped one left behind.
                               save_info::random_name_save({"张三"}, 1);
                               EXPECT_EQ(stored(), found);
                           });
    // The last round ran to its end, so here the old game is no longer an acceptable answer.
    EXPECT_EQ(stored(), to_json(new_game.data));
}

TEST_F(saves, two_writers_never_mix_their_files_in_one_slot) {
    const save_info first = filled_game(1000), second = filled_game(5000);
    const auto keep_saving = [](const save_info& info) {
        for (int i = 0; i < 20; ++i) save_info::save(info, 0);
    };
    // The launch policy forces a second thread; a deferred task would run inside get, after the
    // other writer had finished, and the two would not overlap.
    auto other_game = std::async(std::launch::async, keep_saving, first);
    keep_saving(second);
    // Waits for the other writer and rethrows what it threw, so the slot is read when nobody
    // writes to it.
    other_game.get();
    EXPECT_THAT(to_json(save_info::load_data(0).data), AnyOf(to_json(first.data), to_json(second.data)));
}

TEST_F(saves, a_life_is_merged_wholly_or_not_at_all_and_counts_each_achievement_once) {
    // The expected fragments come from the achievement table, so the sums below follow its values.
    const int first = achievement::get_list_by_id(0).fragment_num, second = achievement::get_list_by_id(1).fragment_num;
    const auto stored = [] {
        return std::tuple(system_data::load_achievement().size(), system_data::load_combo().size(),
                          system_data::load_base().soul_fragment);
    };
    stop_at_each_operation(
        [] { system_data::process_achievement({0}); },
        [] {
            // Achievement 0 is already stored and 1 is given twice, so one new achievement counts:
            // two in all, one combo, and the fragments of both added once.
            system_data::merge_life({0, 1, 1}, {2});
        },
        [&] { EXPECT_THAT(stored(), AnyOf(std::tuple(1u, 0u, first), std::tuple(2u, 1u, first + second))); });
}

TEST_F(saves, a_damaged_slot_is_named_listed_and_left_alone) {
    const std::string sound = save_store::encode("[]");
    // The cases go from the outside in: cut short, foreign bytes, a broken wrapping or text,
    // another key, and then text that decrypts but is not a valid game. AAAA is valid base64 but
    // holds three bytes, fewer than the eight that even "null" takes. The 50000 open brackets must
    // end in an error instead of exhausting the stack by nesting.
    const std::pair<std::string, std::string> damages[] = {
        {"", "在中途被截断"},
        {sound.substr(0, sound.size() - 3) + "\x0B", "在中途被截断"},
        {sound.substr(0, 10), "在中途被截断"},
        {"?", "不是本游戏的存档文件"},
        {"\x89PNG\r\n\x1A\n", "不是本游戏的存档文件"},
        {sound + "\x0B", "已损坏,无法读取"},
        {string_record::wrap("not*base64"), "已损坏,无法读取"},
        {string_record::wrap("AAAA"), "已损坏,无法读取"},
        {string_record::wrap(mi_class::Encode("[]", "otherkey")), "解密失败"},
        {save_store::encode("[{"), "的内容已损坏"},
        {save_store::encode(R"([{"age":"old"}])"), "的内容已损坏"},
        {save_store::encode(std::string(50000, '[')), "的内容已损坏"},
    };
    save_info::save(filled_game(0), 1);
    save_info::save(filled_game(0), 2);
    for (const auto& [bytes, cause] : damages) {
        SCOPED_TRACE(cause);
        // One file of the slot is replaced and the others stay whole, so the error has to name
        // this one.
        file_tool::write_all_text(data_folder / "game_data1/ns.bin", bytes);
        EXPECT_THAT(errors_of([] { save_info::load_data(1); }), ElementsAre(HasSubstr("game_data1/ns.bin")));
        const auto rows = save_slots::list();
        // Slot 0 has a row although nothing was saved there, so slot n stands at rows[n].
        ASSERT_EQ(rows.size(), 3);
        EXPECT_FALSE(rows[1].can_load);
        EXPECT_THAT(rows[1].problem, AllOf(HasSubstr("game_data1/ns.bin"), HasSubstr(cause)));
        // The problem must contain the file's path, so latin_words has to leave that path out of
        // its count.
        EXPECT_THAT(latin_words(rows[1].problem), IsEmpty());
        EXPECT_TRUE(rows[2].can_load);
        // Neither the failed load nor the listing may repair, replace or delete the damaged file.
        EXPECT_EQ(file_tool::read_all_text(data_folder / "game_data1/ns.bin"), bytes);
    }

    // A missing file is a case of its own with its own wording, unlike an empty one, which counts
    // as cut short.
    file_tool::remove(data_folder / "game_data2/game_info.bin");
    EXPECT_THAT(save_slots::list().at(2).problem, HasSubstr("game_data2/game_info.bin已丢失"));
}

TEST_F(saves, slots_damaged_in_different_ways_are_each_listed_as_unreadable_in_words_a_player_reads) {
    for (int index = 1; index <= 5; ++index) save_info::save(filled_game(index * 1000), index);
    const auto path = [&](int index, const char* file) {
        return data_folder / ("game_data" + std::to_string(index)) / file;
    };
    const auto rewrite = [&](int index, const char* file, const std::function<std::string(std::string)>& damage) {
        file_tool::write_all_text(path(index, file), damage(file_tool::read_all_text(path(index, file))));
    };
    // In the middle of the cipher text, so that the padding at its end stays whole.
    rewrite(1, "ns.bin", [](std::string bytes) {
        char& letter = bytes.at(bytes.size() / 2);
        // Swapping A and B surely changes the letter yet keeps valid base64 of the same length, so
        // the fault shows in the decrypted content.
        letter = letter == 'A' ? 'B' : 'A';
        return bytes;
    });
    rewrite(2, "game_info.bin", [](const std::string& bytes) { return bytes.substr(0, bytes.size() * 2 / 3); });
    rewrite(3, "pe.bin", [](const std::string&) { return std::string("青崖岁月的地图,不是存档"); });
    // The plain text stays the same and just the key differs, so the failure can come from
    // decryption alone.
    rewrite(4, "ts.bin", [](const std::string& bytes) {
        return string_record::wrap(mi_class::Encode(save_store::decode(bytes), "otherkey"));
    });
    // Taken after the damage and before the listing, to prove at the end that listing changed no
    // byte.
    std::map<std::filesystem::path, std::string> before;
    for (int index = 1; index <= 4; ++index) {
        for (const std::string& file : file_tool::get_path_all_file_name(base_save::slot_folder(index)))
            before[base_save::slot_folder(index) / file] =
                file_tool::read_all_text(base_save::slot_folder(index) / file);
    }

    const auto rows = save_slots::list();
    ASSERT_EQ(rows.size(), 6);
    const std::pair<std::string, std::string> causes[] = {
        {"game_data1/ns.bin", "的内容已损坏"},
        {"game_data2/game_info.bin", "在中途被截断"},
        {"game_data3/pe.bin", "不是本游戏的存档文件"},
        {"game_data4/ts.bin", "解密失败"},
    };
    for (std::size_t i = 0; i < std::size(causes); ++i) {
        const save_slots::row& row = rows.at(i + 1);
        SCOPED_TRACE(row.problem);
        EXPECT_EQ(row.index, i + 1);
        EXPECT_EQ(row.name, "无法读取");
        EXPECT_FALSE(row.can_load);
        // An unreadable slot can still be deleted, or the player could not get rid of it.
        EXPECT_TRUE(row.can_delete);
        EXPECT_THAT(row.problem, AllOf(HasSubstr(causes[i].first), HasSubstr(causes[i].second)));
        EXPECT_THAT(latin_words(row.problem), IsEmpty());
    }
    EXPECT_TRUE(rows.at(5).can_load);
    for (const auto& [file, bytes] : before) EXPECT_EQ(file_tool::read_all_text(file), bytes) << file;
}

TEST_F(saves, the_list_reads_again_whatever_changed_since_it_was_read_ahead) {
    save_info::save(filled_game(1000), 1);
    save_info::save(filled_game(1000), 2);
    // Runs the reading ahead until it has nothing left to do, so the changes below meet a finished
    // set of remembered rows.
    while (save_slots::look_ahead()) {
    }
    const save_info changed = filled_game(5000);
    ASSERT_NE(save_slots::list().at(1).name, changed.get_info().name);

    save_info::save(changed, 1);
    EXPECT_EQ(save_slots::list().at(1).name, changed.get_info().name);
    const std::string sound = file_tool::read_all_text(data_folder / "game_data2/ns.bin");
    // The replacement has the same size as the sound file, so a comparison of sizes would not
    // notice it.
    file_tool::write_all_text(data_folder / "game_data2/ns.bin", std::string(sound.size(), 'A'));
    EXPECT_THAT(save_slots::list().at(2).problem, HasSubstr("ns.bin"));
    base_save::delete_save_slot(2);
    EXPECT_EQ(save_slots::list().size(), 2u);
}

TEST_F(saves, only_playerless_slots_that_the_automatic_save_does_not_claim_are_swept) {
    const save_info automatic = filled_game(0);
    // The automatic save names slot 1 as its origin, which keeps that slot from the sweep although
    // it has no player.
    automatic.data->origon_id = 1;
    save_info::save(automatic, 0);
    base_save::creat_save_slot(1);
    base_save::creat_save_slot(2);
    save_info::save(filled_game(0), 7);
    // Names that merely resemble a slot folder must be neither read as slots nor removed.
    for (const char* name : {"game_data3 old", "game_data", "my_game_data4"})
        file_tool::create_folder(data_folder / name);

    const auto rows = save_slots::list();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].number, "01");
    // Slot 2 had no player and no claim, so it is gone.
    EXPECT_THAT(base_save::list_slots(), ElementsAre(0, 1, 7));
    EXPECT_TRUE(file_tool::check_folder(data_folder / "game_data3 old"));

    base_save::delete_save_slot(1);
    // Slot 1 has just been deleted but is still claimed by the automatic save, so the first free
    // number is 2.
    EXPECT_EQ(save_slots::free_slot(), 2);
}

}  // namespace
}  // namespace qingya
