/*
 * Shows the equipped method, its skill slots and the spare methods or skills that can be dragged
 * onto them. What is equipped lives in loadout; this view keeps widgets and one hint flag. A drop
 * asks loadout to equip, reports the outcome in the reading pane, then calls display_skill_bag(),
 * which refills the grid and rebuilds the left column from loadout. Pressing a slot takes a
 * shorter path that narrows the grid to fitting skills and leaves the left column as it is.
 */
#include "screens/panels/loadout_view.hpp"

#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"
#include "screens/common/key_word_label.hpp"
#include "ui/panel.hpp"

namespace qingya {
namespace {

constexpr int skill_tab = 0;
constexpr int method_tab = 1;
constexpr int least_tiles = 20;

std::string class_list(const skill_slot& slot) {
    std::vector<std::string> names;
    for (const skill_class each : slot.s_class) names.push_back(skill::get_skill_class_name(each));
    return text::join(names, "·");
}

}  // namespace

loadout_view::loadout_view(ui::point size) : node({0, 0, size.x, size.y}) {
    ui::rect page = bounds();
    ui::rect worn = page.cut_left(380, 8);
    auto& pair = add<ui::stack>(worn.cut_top(226, 12), ui::column(10));
    pair.resize(worn.w - ui::scroll_view::gutter, 0);
    skill_system_button_ = &pair.add<ui::button>().sub("心法").accent(ui::theme::gold).named("心法槽").sized(0, 112);
    skill_system_button_->on_press([this] { press_method_slot(); });
    // An empty refusal means the method was accepted. The page is shown whenever the dropped
    // method is the equipped one afterwards, and it replaces any message put up just before.
    skill_system_button_->on_drop<ref<skill_system>>([this](ref<skill_system> dropped) {
        const std::string refusal = loadout::equip_method(dropped->id);
        if (!refusal.empty()) display_message(refusal);
        if (dropped == loadout::method()) display_info(loadout::method_info(*dropped));
        display_skill_bag(false);
    });
    shentong_button_ = &pair.add<ui::button>().sub("神通").sized(0, 104);
    shentong_button_->on_press([this] { display_info(loadout::divine_ability_info()); });
    slots_ = &add<ui::scroll_view>(worn, ui::column(8));

    auto& reading = add<ui::card>(page.cut_right(580, 8)).sunken();
    info_ = &reading.add<ui::scroll_view>(reading.area(), ui::column(12));

    ui::rect tab_row = page.cut_top(ui::theme::touch, 10);
    tab_row = {tab_row.x + 4, tab_row.y, tab_row.w - 8 - ui::scroll_view::gutter, tab_row.h};
    labels_ = &add<ui::tabs>(tab_row, ui::tabs::captions{"已学功法", "已学心法"},
                             [this](int tab) { display_skill_bag(tab == skill_tab); });
    add<ui::label>(page.cut_bottom(44, 6), "按住一格,向左拖入槽位即可装备", 32).muted().centered();
    skill_bag_ = &add<item_grid>(page, page.h / 4, least_tiles);
}

// Skills come first only when a method is equipped, because without one there are no slots to drop
// them on.
void loadout_view::start() {
    info_->clear();
    info_->add<empty_note>("点选心法或功法,查看详情").sized(0, info_->height());
    display_skill_bag(loadout::method() != nullptr);
}

// Goes by the marked tab alone, so a list narrowed by pressing a slot widens to all spare skills
// again.
void loadout_view::refresh() { display_skill_bag(labels_->selected() == skill_tab); }

// The second flag matters only for methods; the skill list ignores it.
void loadout_view::display_skill_bag(bool is_skill, bool is_can_sks) {
    if (is_skill) {
        list_skills(loadout::spare_skills());
    } else {
        list_methods(loadout::spare_methods(is_can_sks));
    }
    update_skill_system();
}

// Each tile carries its ref<skill> as cargo, the type the slot tiles accept; method tiles carry
// another type, so the two cannot be dropped in each other's place. The tab is marked here because
// press_slot() arrives without a tab press.
void loadout_view::list_skills(const std::vector<ref<skill>>& skills) {
    std::vector<grid_cell> tiles;
    for (const ref<skill>& s : skills)
        tiles.push_back(
            {loadout::ranked_name(*s), s->rank, "", [this, s] { display_info(loadout::skill_info(s)); }, s});
    labels_->mark(skill_tab);
    skill_bag_->fill(tiles);
}

void loadout_view::list_methods(const std::vector<ref<skill_system>>& methods) {
    std::vector<grid_cell> tiles;
    for (const ref<skill_system>& m : methods)
        tiles.push_back(
            {loadout::ranked_name(*m), m->rank, "", [this, m] { display_info(loadout::method_info(*m)); }, m});
    labels_->mark(method_tab);
    skill_bag_->fill(tiles);
}

// Without a method the first button reads "无", the second is hidden and no slots are listed. The
// loop tests method before touching its slots.
void loadout_view::update_skill_system() {
    const ref<skill_system> method = loadout::method();
    const ref<skill> ability = loadout::divine_ability();
    skill_system_button_->set(method ? loadout::ranked_name(*method) : "无");
    shentong_button_->set(ability ? loadout::ranked_name(*ability) : "无").show(method != nullptr);
    slots_->clear();
    for (int index = 0; method && index < count_of(method->skill_slots); ++index) add_slot(index);
}

// Needs an equipped method. A locked slot gets a grey caption and no class list, yet still answers
// presses and drops.
void loadout_view::add_slot(int index) {
    const skill_slot slot = loadout::method()->skill_slots.at(index);
    const std::string caption = loadout::slot_caption(index);
    auto& tile = slots_->add<ui::button>(slot.is_lock ? color_tool::tagged(caption, "808078") : caption);
    tile.font_size(32).named(text::format("技能插槽预制体{0}", index + 1)).sized(0, 91);
    // A negative skill_id gives the jade accent; zero and above give teal.
    if (!slot.is_lock) tile.sub(class_list(slot)).accent(slot.skill_id < 0 ? ui::theme::jade : ui::theme::teal);
    tile.on_press([this, index] { press_slot(index); });
    tile.on_drop<ref<skill>>([this, index](ref<skill> dropped) {
        const std::string refusal = loadout::equip_skill(dropped->id, index);
        // The outcome can be shown before the redraw because display_skill_bag() does not touch
        // the reading pane.
        refusal.empty() ? display_info(loadout::slot_info(index)) : display_message(refusal);
        display_skill_bag(true);
    });
}

void loadout_view::press_method_slot() {
    const ref<skill_system> method = loadout::method();
    method ? display_info(loadout::method_info(*method)) : display_message("未装备心法");
    display_skill_bag(false, true);
}

void loadout_view::press_slot(int index) {
    display_info(loadout::slot_info(index));
    list_skills(loadout::spare_skills_for(index));
    // A locked slot leaves the grid empty and returns before the hint, so the one showing of the
    // hint is not spent on it.
    if (loadout::method()->skill_slots.at(index).is_lock) return skill_bag_->clear();
    // The exchange returns the old flag while setting it, so the hint appears once until the flag
    // is reset.
    if (!std::exchange(is_display_gongfacao_tips, true)) global_tips::tips("已经显示适合该槽位的功法");
}

// Scrolls back to the start, since the previous page may have been read far down. Class chips run
// four to a row, so five classes take two rows.
void loadout_view::display_info(const loadout::info& page) {
    info_->clear();
    info_->scroll_to_start();
    info_->add<ui::heading>(page.name);
    info_->add<ui::label>("<color=#9a9a8c>" + page.cost_name + "</color>　" + page.cost, 32);
    if (!page.classes.empty()) {
        auto& chips = info_->add<ui::stack>(ui::grid(4, 56, 8));
        for (const std::string& name : page.classes) {
            auto& chip = chips.add<ui::card>(ui::layout{}, 6).accent(ui::theme::teal);
            chip.add<ui::label>(chip.area(), name, ui::theme::small).centered().one_line();
        }
    }
    info_->add<key_word_label>(32).set_string(page.text);
}

void loadout_view::display_message(const std::string& message) {
    info_->clear();
    info_->add<ui::label>(message);
}

}  // namespace qingya
