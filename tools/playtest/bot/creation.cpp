/*
 * Takes a new game from the title menu through name and world to accepted talents. With an
 * ambition set, gender, difficulty and race come from `purpose`; otherwise luck and novelty draw
 * them. The steps must follow the order of the screens, as `insist` throws `dead_end` when its
 * button is not there.
 */
#include "playtest/bot/creation.hpp"

#include "activities/talent_choice.hpp"
#include "playtest/bot/policies/policy.hpp"

namespace qingya::playtest {
namespace {

constexpr double sprite_share = 0.3;

void choose_world_for_ambition(bot& b) {
    for (const std::string& caption : {b.purpose.gender, b.purpose.difficulty, std::string("较少")}) b.insist(caption);
    b.findings.life().difficulty = b.purpose.difficulty;
    if (b.purpose.story_people_can_die) b.tap(b.look().find("开启"));
    b.insist("确定");
}

void choose_world(bot& b) {
    b.findings.life().difficulty = "标准";
    b.insist(b.pick_novel("gender", {"男", "女"}));
    // 简单 is taken outright four times in ten and can still be drawn in the other six, so its share
    // is above 0.4.
    if (b.temper.varies_world) {
        // Harder lives are shorter, so the gentle settings get more turns.
        b.insist(b.findings.life().difficulty =
                     b.luck.chance(0.4) ? "简单" : b.pick_novel("difficulty", {"简单", "标准", "困难", "极难"}));
        b.insist(b.luck.chance(0.6) ? "较少" : b.pick_novel("population", {"较少", "适中", "较多"}));
        const auto switches = filter(
            b.look().pressables, [](const control& each) { return each.caption == "开启" || each.caption == "关闭"; });
        // Picked before the whim is asked, so the dice move on either way. An empty list would
        // make `pick` throw.
        const control flipped = b.luck.pick(switches);
        if (b.on_whim()) b.tap(&flipped);
    }
    b.insist("确定");
}

void choose_talents(bot& b) {
    using race_tab = talent_choice::race_tab;
    // An ambition that names no sprite kind always gets a human.
    const bool is_sprite = b.purpose.is_set() ? !b.purpose.sprite_kind.empty() : b.luck.chance(sprite_share);
    b.insist(talent_choice::tab_caption(is_sprite ? race_tab::sprite : race_tab::human));
    for (const std::string& caption : b.purpose.sprite_kind) b.insist(caption);
    if (!b.purpose.sprite_kind.empty()) return b.insist("转生");
    if (b.on_whim()) b.insist("重新抽取");

    std::vector<std::string> fixed = {"转生", "重新抽取"};
    for (const race_tab tab : {race_tab::human, race_tab::sprite, race_tab::puppet, race_tab::unknown})
        fixed.push_back(caption_of(talent_choice::tab_caption(tab)));
    // A sprite is refused until it has picked its kind.
    for (int round = 0; b.is_at("talent_select_plane"); ++round) {
        // Fifty rounds of at most eight presses, 400 in all, come before it gives up.
        if (round == 50) throw dead_end("the talents are never accepted");
        for (int left = 8; left > 0; --left)
            b.tap_novel("talents", [&](const control& each) { return !contains(fixed, each.caption); });
        b.insist("转生");
    }
}

}  // namespace

void reach_title_menu(bot& b) {
    // Missing captions are passed over. 关闭 stands twice so that two windows can be closed in turn.
    for (const char* caption : {"知道了", "跳过", "继续", "关闭", "关闭"}) b.tap(caption);
}

void create_character(bot& b) {
    reach_title_menu(b);
    if (b.on_whim() && b.tap("成就图鉴")) {
        rummage(b, 6);
        b.insist("关闭");
    }
    b.insist("开始游戏");
    // Until now `observe` stops before its test for the game scene; from here on losing the scene
    // ends the life.
    b.is_alive = true;
    b.insist("随机取名");
    b.purpose.is_set() ? choose_world_for_ambition(b) : choose_world(b);
    choose_talents(b);
}

}  // namespace qingya::playtest
