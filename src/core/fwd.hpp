#pragma once

// Declares the records, for headers that only hold references to them.
namespace qingya {

struct area_scan_map;
struct bag;
struct buff;
struct character;
struct data_manager;
struct event_entity;
struct event_manager;
struct fight_block;
struct fight_character;
struct fight_data;
struct game_event;
struct good;
struct home;
struct home_block;
struct home_build;
struct hugebeast;
struct item;
struct job;
struct life_skill;
struct material;
struct money;
struct organization;
struct place_entity;
struct power_rank;
struct skill;
struct skill_system;
struct talk_system;
struct task;
struct task_manager;
struct team;
struct time_manager;
struct world_setting;
struct yabiao_class;

}  // namespace qingya
