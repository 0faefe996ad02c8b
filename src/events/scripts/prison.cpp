// A month behind bars, with a term to serve or on death row.
#include <algorithm>

#include "core/random_tool.hpp"
#include "events/scripts/life_end.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

constexpr int month_of_executions = 7;

// False when an amnesty has opened the gates in the meantime.
bool sit_out_month() {
    // Spending a whole month's points is what lets the month go by, so is_zuolao has to be read
    // afterwards to notice a release.
    game().remove_ac_point(game().get_max_ac_point().points);
    return game().is_zuolao;
}

void queue_next_month(int id) {
    // An event that is already queued is left alone, so that the same month is not lined up twice.
    if (!game().em->contains_event(id)) game().em->add_event(id);
}

void break_out() {
    // A quarter of the standing reward, worked out before the release: 200 adds 50.
    const int bounty = to_int(static_cast<float>(game().player->reward) * 0.25f);
    event_entity::chulao();
    game().player->change_reward(bounty, -1, "");
    // Drops the prison month that serve_month has already queued; otherwise the escaped player
    // would be back in the cell. The farewell text comes after it, out of reach of the clearing.
    game().em->clear_all_event();
    tell_later(
        "你趁狱卒打瞌睡时偷走了钥匙,小心翼翼的躲过所有的巡逻狱卒最终逃得升天。你虽然成功的越狱了,但是山海司正在加大力度发布悬赏通缉你。");
}

void try_to_escape() {
    const auto player = game().player;
    // The chance handed over falls with the reward level: 0.5 at level 0, 0.2 at level 3, nothing
    // from level 5 on. The second roll is made just when the first fails and separates a harmless
    // wait from a longer term.
    if (random_tool::random_value(player, 0.5f - 0.1f * static_cast<float>(player->get_reward_level()), true)) {
        break_out();
    } else if (random_tool::random_value(player, 0.5f, true)) {
        game().em->zuolao_ite("你感觉时机不成熟,决定以后再看看有没有机会越狱。");
    } else {
        // Adds half the remaining term, rounded down but at least one month: 10 becomes 15, and 1
        // becomes 2.
        game().zuolao_time += std::max(game().zuolao_time / 2, 1);
        game().em->zuolao_ite("你越狱失败了,罪行被大幅度加重了。");
    }
}

void serve_month(event_entity& window) {
    if (!sit_out_month()) return window.claer_select();
    // The month just served is taken off before the test, so a term of 1 ends here with the
    // release, while a term of 2 queues one more month.
    const int months_left = --game().zuolao_time;
    window.this_event.info += text::format("(剩余的刑期为{0}月)", months_left);
    if (months_left > 0) {
        queue_next_month(event_id::prison_month);
        return window.add_button_click(1, try_to_escape);
    }
    window.claer_select();
    event_entity::chulao();
    tell_later("今天是你刑满释放的日子,你第一次感觉外面的生活是如此的自由");
}

// Nobody dies of a first death sentence; after a second, every autumn survived makes the next more dangerous.
bool is_on_the_list(const ref<character>& prisoner) {
    // No autumn survived gives 0.05, two give 0.19. Under a first sentence the && stops before the
    // roll.
    const float chance = static_cast<float>(game().goujue_timer) * 0.07f + 0.05f;
    return game().silao_timer >= 2 && random_tool::random_value(prisoner, chance, false);
}

void wait_on_death_row(event_entity& window) {
    if (!sit_out_month()) return;
    // Queued before the month is looked at, so the wait goes on in months without executions,
    // which keep the window's own text.
    queue_next_month(event_id::death_row_month);
    if (game().tm->now_month != month_of_executions) return;

    std::string& info = window.this_event.info;
    info = "七月已到,又到了勾决的时候:";
    window.add_select("确定");
    if (is_on_the_list(window.player)) {
        info += "很不幸你的生命到此为止了。你的名字出现在了秋决名单中,不久你就被刽子手砍了头。";
        first_button_ends_life(window, "时运不济上了秋决名单");
    } else {
        info += "你很幸运的逃过一劫,并且期望自己能撑到皇上大赦天下的时候。";
        // Counts the autumns of a first sentence as well, although no roll was made in them.
        game().goujue_timer += 1;
    }
}

const script_table prison = {
    {event_id::prison_month, serve_month},
    {event_id::death_row_month, wait_on_death_row},
};

}  // namespace
}  // namespace qingya
