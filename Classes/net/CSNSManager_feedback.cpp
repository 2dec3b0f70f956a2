// The player's feedback text from the Java feedback screen (action 20); whether it was sent goes
// back to the Java side.
#include "NativeUtils.h"
#include "engine/base/log.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/UrlEncode.h"

namespace {
constexpr int kActionFeedback = 20;
constexpr int kPhoneType = 2;
}  // namespace

void CSNSManager::ActionFeedback(std::string content, std::string) {
    CNetworkManager::getNewworkManager()->RequestAction(
        kActionFeedback,
        engine::formatString(
            "feedback.ptcode=%s&feedback.fkcontent=%s&feedback.imei=%s&feedback.phonetype=%d",
            UrlEncode(getPTCODE()).c_str(), UrlEncode(content).c_str(),
            UrlEncode(NativeUtils::getImei()).c_str(), kPhoneType));
}

void CSNSManager::OnFeedbackReply(bool sent) {
    engine::log(sent ? "反馈成功！！！" : "反馈失败");
    NativeUtils::onResultFeedback(sent);
}
