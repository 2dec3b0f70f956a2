// The title screen's test logins: five made-up Facebook identities for trying the online side.
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "ui/CStartLayer.h"
#include "ui/UITipDialogLayer.h"

using namespace engine;

namespace {
// Higher than kMarkZ, so the tip covers the numbered mark.
constexpr int kTipZ = 50;
constexpr int kMarkZ = 10;
}  // namespace

// Entry i here, in vNames and in vPhotos describes one identity. onMenuItemClick checks its index
// against this array alone, so the three must keep the same length and order.
const std::array<int64_t, 5> CStartLayer::vFacebookIDs = {100000000000001, 100000000000002, 100000000000003,
                                                          100000000000004, 100000000000005};
const std::array<std::string, 5> CStartLayer::vNames = {"Test One", "Test Two", "Test Three", "Test Four",
                                                        "Test Five"};
// Empty: the test players show their Facebook pictures.
const std::array<std::string, 5> CStartLayer::vPhotos = {"", "", "", "", ""};
int CStartLayer::iSelectTestUser = -1;

void CStartLayer::OnLoginLogicCallback(ENMUILOGINLOGIC result) {
    if (result == ENM_UILOGIN_FAILED || result == ENM_UILOGIN_SUCCEED) UpdateView();
}

void CStartLayer::onMenuItemClick(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is not a node becomes -1 and fails the range test below, so the arrays are
    // indexed only with 0 to 4.
    const int i = item ? item->getTag() : -1;
    if (i < 0 || i >= static_cast<int>(vFacebookIDs.size())) return;
    CUser* me = CSNSManager::GetInstance()->GetMySelf();
    // Overwrites the player's own record in place; the former values are not kept here.
    me->m_i64Id = vFacebookIDs[i];
    me->m_sFacebookID = std::to_string(vFacebookIDs[i]);
    me->m_sName = vNames[i];
    me->m_sImg = vPhotos[i];
    if (UITipDialogLayer* tip = UITipDialogLayer::create()) {
        addChild(tip, kTipZ);
        tip->SetInfo("test", formatString("Logined %s", vNames[i].c_str()).c_str(), "", nullptr);
        tip->ShowUI();
    }
    CSNSManager::GetInstance()->OnAutoPluginLoagined();
    removeChildByName("pBtnLayer");
    iSelectTestUser = i;
    if (ui::Button* mark = ui::Button::create("ui_res/btn_next_border.png")) {
        mark->setTitleText(formatString("%d", i + 1));
        mark->setTitleFontSize(42);
        mark->setPressedActionEnabled(true);
        // Each identity has its own height, 100 apart: tag 0 is labelled 1 at y 880, tag 4 is
        // labelled 5 at y 480.
        mark->setPosition(200, 880 - 100 * i);
        addChild(mark, kMarkZ, i);
    }
}
