/*
 * Watches CConfig's pending video reward once a frame, times the pretended video and then reports
 * its end through UnityAdsLater.
 */
#include "desktop/video_stand_in.h"

#include "engine/base/log.h"
#include "resources/CConfig.h"

namespace host {

namespace {
constexpr double kVideoSeconds = 1;
}  // namespace

void VideoStandIn::afterFrame(double now) {
    CConfig* config = CConfig::GetInstance();
    config->IsUnityAdsCanShow(true);
    // With no reward pending the timer is dropped, so a request withdrawn midway is not reported.
    if (config->m_iVideoReward == ENM_VIDEO_NONE) {
        m_ends = -1;
        return;
    }
    if (m_ends < 0) {
        m_ends = now + kVideoSeconds;
        engine::log("host: t=%.3f a rewarded video is shown", now);
        return;
    }
    if (now < m_ends) return;
    m_ends = -1;
    engine::log("host: t=%.3f the video was watched to its end", now);
    config->UnityAdsLater();
}

}  // namespace host
