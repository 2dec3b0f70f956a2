#pragma once
// The three props of the in-game bar, by ENMPropType (0 saw, 1 balloon, 2 hourglass): pictures,
// unlock level, locked tips and analytics event. Shared by the bar's files.

// One prop of the bar.
struct STPropInfo {
    // Button pictures: normal, and when none are left.
    const char* normal;
    const char* grey;
    // Usable once the player's highest scored level + 1 is above this.
    int unlockAbove;
    // Locked tips in classic and arcade play.
    const char* tipClassic;
    const char* tipArcade;
    // Analytics event sent when the prop starts.
    int analyticsId;
};

inline constexpr int kPropKinds = 3;

inline constexpr STPropInfo kPropTable[kPropKinds] = {
    {"ui_res/elecCut.png", "ui_res/elecCut_2.png", 14, "ui_res/ts_shop_locked_15.png",
     "ui_res/ts_shop_locked_15_arcade.png", 13},
    {"ui_res/bubbom.png", "ui_res/bubbom_2.png", 29, "ui_res/ts_shop_locked_30.png",
     "ui_res/ts_shop_locked_30_arcade.png", 11},
    {"ui_res/time.png", "ui_res/time_2.png", 44, "ui_res/ts_shop_locked_45.png",
     "ui_res/ts_shop_locked_45_arcade.png", 12},
};
