/*
 * Drives the dialogue system by simulated frame time to check its typing and clicks, then that a
 * finished talk leaves its task, place and next event behind.
 */
#include "core/ids/talk.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/talk_system.hpp"
#include "support/story_test.hpp"

namespace qingya {
namespace {

class dialogue : public story_test {
protected:
    talk_system& talk = talk_system::instance();
};

TEST_F(dialogue, types_a_character_every_tenth_of_a_second_and_a_click_completes_before_it_advances) {
    talk.start_talk(talk_id::opening_rescue);
    EXPECT_EQ(talk.talk_text, "醒");
    // The first character shows at once and the next is due at 0.1 s, the third at 0.2 s, so two
    // are visible.
    frames().run_for(0.14f);
    EXPECT_EQ(talk.talk_text, "醒了");
    EXPECT_FALSE(talk.left_image);

    talk.click();
    frames().run_for(0.3f);
    EXPECT_EQ(talk.talk_text, talk.talk_list.data.at(0).s2);

    talk.click();
    EXPECT_EQ(talk.talker_name_text, player->name);
    EXPECT_EQ(talk.left_image, player);
    // Long enough for the line to type itself out, so the click advances instead of completing it.
    frames().run_for(3);
    talk.click();
    EXPECT_EQ(talk.index, 2);
}

TEST_F(dialogue, tags_are_typed_whole_and_take_no_time) {
    talk.start_talk(talk_id::opening_rescue);
    talk.display_text("<color=#ff0000>沈</color>青");
    EXPECT_EQ(talk.talk_text, "<color=#ff0000>沈</color>");
}

TEST_F(dialogue, speakers_who_are_gone_keep_their_names_and_the_ending_still_runs) {
    talk.start_talk(talk_id::toad_demon_errand);
    // The name comes from the stored NPC, as nobody in the world can supply it or a portrait.
    EXPECT_EQ(talk.talker_name_text, character_tool::load_npc_by_id(npc_id::sword_elder)->name);
    EXPECT_FALSE(talk.left_image);
    finish_talk();
    EXPECT_TRUE(game().tam->contains(task_id::toad_demon));
    EXPECT_TRUE(game().place_entitys.contains(place_id::toad_ravine));

    talk.start_talk(talk_id::foundling_secret);
    finish_talk();
    EXPECT_EQ(shown_id(), event_id::foundling_pearl);
}

}  // namespace
}  // namespace qingya
