// The game's analytics events: each small event number becomes one call of the analytics sink.
// Ids 1 and 2 label a named event with the time text of a ("h:mm:ss", whole seconds) or the number
// text of b; id 3 records a payment; every other id has a fixed call and name. Ids without an event
// send nothing.
#include <climits>
#include <cmath>

#include "GameApplication.h"
#include "engine/base/log.h"
#include "engine/platform/analytics.h"

using namespace engine;

namespace {

// `value` truncated toward zero; values an int cannot hold are clamped, and a NaN reads 0.
int truncated(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Whole seconds as hours (no leading zero), minutes and seconds: 3725 is "1:02:05". Below zero
// reads as 0:00:00.
std::string timeText(float seconds) {
    const int whole = truncated(seconds) > 0 ? truncated(seconds) : 0;
    return formatString("%d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

// The events with a fixed name; `label` null means the caller's data is the label.
struct NamedEvent {
    int id;
    const char* name;
    const char* label;
};

const NamedEvent kNamedEvents[] = {
    {4, "Revive", nullptr},
    {10, "getCoin", "null"},
    {11, "qiqiu", nullptr},
    {12, "shalou", nullptr},
    {13, "dianju", nullptr},
    {14, "u_msg_daily_show_sum", nullptr},
    {15, "u_msg_gamebackbtn_num", nullptr},
    {16, "u_msg_loginbtn_num", nullptr},
    {17, "u_msg_musicbtn_num", ""},
    {18, "u_msg_replaybtn_num", nullptr},
    {19, "u_msg_share_everypalybtn_num", ""},
    {20, "u_msg_share_FBbtn_num", ""},
    {21, "u_msg_video_btn_num", ""},
    {22, "u_msg_video_lifebtn_num", ""},
    {23, "u_msg_video_show_num", ""},
    {24, "u_msg_arcade_btn_num", "1"},
    {25, "u_msg_arcade_play_btn_num", "1"},
    {26, "u_msg_classic_btn_num", "1"},
};

}  // namespace

void GameApplication::uMengSend(int id, float a, float b, const std::string& data) {
    AnalyticsSink& sink = analytics();
    switch (id) {
        case 1:
            sink.event(data, timeText(a));
            return;
        case 2:
            sink.event(data, formatString("%d", truncated(b)));
            return;
        case 3:
            sink.pay(a, 1, b);
            return;
        case 5:
            sink.startLevel(data);
            return;
        case 6:
            sink.failLevel(data);
            return;
        case 7:
            sink.finishLevel(data);
            return;
        case 8:
            sink.beginLogPageView(data);
            return;
        case 9:
            sink.endLogPageView(data);
            return;
        default:
            break;
    }
    for (const NamedEvent& event : kNamedEvents) {
        if (event.id == id) {
            sink.event(event.name, event.label ? event.label : data);
            return;
        }
    }
}
