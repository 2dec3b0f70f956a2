#pragma once
// The tables that game source files share: the level-map pictures of the older loading scene, the
// hit-circle offsets of the creature species and the notification names. One constant copy serves
// every file that includes this header.

#include <array>

#include "engine/base/geometry.h"

// "LevelMap/ui_map_1.png" to "LevelMap/ui_map_17.png", in order.
inline constexpr std::array<const char*, 17> g_aLevelMapPics = {
    "LevelMap/ui_map_1.png",  "LevelMap/ui_map_2.png",  "LevelMap/ui_map_3.png",  "LevelMap/ui_map_4.png",
    "LevelMap/ui_map_5.png",  "LevelMap/ui_map_6.png",  "LevelMap/ui_map_7.png",  "LevelMap/ui_map_8.png",
    "LevelMap/ui_map_9.png",  "LevelMap/ui_map_10.png", "LevelMap/ui_map_11.png", "LevelMap/ui_map_12.png",
    "LevelMap/ui_map_13.png", "LevelMap/ui_map_14.png", "LevelMap/ui_map_15.png", "LevelMap/ui_map_16.png",
    "LevelMap/ui_map_17.png",
};

// Entry k - 1: where the hit circle of creature species k sits relative to the creature's position.
inline constexpr std::array<engine::Vec2, 17> g_aAnimalHitOffsets = {
    engine::Vec2(0, -2), engine::Vec2(0, 15), engine::Vec2(0, 0),   engine::Vec2(0, -2), engine::Vec2(0, 5),
    engine::Vec2(0, 10), engine::Vec2(0, -5), engine::Vec2(0, -11), engine::Vec2(0, -4), engine::Vec2(0, 5),
    engine::Vec2(0, 0),  engine::Vec2(0, 0),  engine::Vec2(0, -3),  engine::Vec2(0, 0),  engine::Vec2(0, 0),
    engine::Vec2(0, 0),  engine::Vec2(0, 0),
};

// Engine notification names; "sns_user_change", "sns_gold_change", "sns_daily_change" and
// "close_fblayer" are in use.
inline constexpr std::array<const char*, 15> g_aNotifyNames = {
    "test",
    "create",
    "begin_move",
    "end_move",
    "add_point",
    "fail",
    "win",
    "click",
    "lose",
    "update_facebook",
    "close_fblayer",
    "sns_user_change",
    "sns_gold_change",
    "sns_daily_change",
    "download_photo_done",
};
