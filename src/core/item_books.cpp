/*
 * Carries a book from its first spell of reading to its reward. Each spell adds to the progress
 * stored on the book itself; once that reaches the book's max_process, end_book notes the id in
 * the player's read_books and runs the reward listed for it. The first five medicine volumes share
 * a further reward, which needs all of them and so is tested after each.
 */
#include <array>

#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {

namespace {

// Volume six is left out on purpose of the check: finish_last_medicine_volume gives its own skill
// and does not look at this list.
constexpr std::array dream_books = {book_id::medicine_1, book_id::medicine_2, book_id::medicine_3, book_id::medicine_4,
                                    book_id::medicine_5};

void finish_primer(ref<character> reader) { reader->change_intelligence(5); }

template <int Experience>
void finish_medicine_volume(ref<character> reader) {
    reader->add_life_skill_exp(life_skill_id::medicine, Experience);
    // Run after every one of the five volumes, so they may be read in any order and the last one
    // triggers the dream.
    item::check_qinghuayidian();
}

void finish_last_medicine_volume(ref<character> reader) {
    reader->add_life_skill_exp(life_skill_id::medicine, 50);
    reader->add_skill_library(skill_ids::qinghua_healing);
}

void finish_sword_classic(ref<character> reader) {
    skill_system::add_skill_system(reader, method_id::gold_sword);
    // The jianyi track must exist before the next line dereferences it, so a reader without one is
    // given it first.
    if (!reader->get_power_rank(pr_type::jianyi)) reader->change_power_rank(pr_type::jianyi, 1);
    reader->get_power_rank(pr_type::jianyi)->change_jianyi(200);
}

const ordered_map<int, void (*)(ref<character>)> book_rewards = {
    {book_id::thousand_characters, finish_primer},      {book_id::medicine_1, finish_medicine_volume<10>},
    {book_id::medicine_2, finish_medicine_volume<10>},  {book_id::medicine_3, finish_medicine_volume<10>},
    {book_id::medicine_4, finish_medicine_volume<10>},  {book_id::medicine_5, finish_medicine_volume<20>},
    {book_id::medicine_6, finish_last_medicine_volume}, {book_id::sword_classic, finish_sword_classic},
};

}  // namespace

std::string item::get_book_effect() const { return text::split(use_info, "彻底精研后").back(); }

void item::end_book() const {
    const ref<character> player = game().player;
    // Noted before the reward runs, because check_qinghuayidian looks for the volume just finished
    // in this list.
    player->read_books.push_back(id);
    // A book without an entry yields a null function pointer and simply gives no reward.
    if (const auto reward = value_or(book_rewards, id)) reward(player);
}

void item::check_qinghuayidian() {
    if (any_of(dream_books, [](int book) { return !contains(game().player->read_books, book); })) return;
    tell_later(
        "你今夜做了个奇异的梦,梦中有一位青袍医者,神情淡然,似乎在对你说些什么,但你却听不清楚,"
        "只觉得他的话语有一种难言的妙意。你惊醒后,回想起梦境,心中不禁好奇。");
    game().tam->add_task(task_id::cure_unusual_patient);
    game().set_temp_value(story_key::medical_classic_read, 1);
}

void player_tool::read_book_process(ref<item> book) {
    // With a max_process of 100 a book takes 20 spells at 5 points each, or 10 spells for a
    // scholar.
    const float progress = book->get_data("process") + (game().player->has_talent(talent_id::scholar) ? 10.f : 5.f);
    const float needed = book->get_data("max_process");
    book->set_data("process", progress);
    // A missing max_process reads as 0, so such a book is finished at its first spell and does not
    // reach the division below.
    if (progress < needed) {
        tell_next(text::format("你花费数日日夜苦读《{0}》,有所进展(当前进度{1}%)", book->_name(),
                               text::fixed(progress / needed * 100, 0)));
        return;
    }
    tell_next(text::format("你经过数日的苦读终于悟得《{0}》的精髓,不禁觉得收获颇丰。({1})", book->_name(),
                           book->get_book_effect()));
    book->end_book();
    game().tam->advance_if_held(task_id::read_book);
}

}  // namespace qingya
