#pragma once
// UIRankLayer: the rank board under the prepare panel and the game scene's result panels. It shows
// the world top three of one classic level, or of arcade mode 1, with rank, name, score and picture;
// marks the player's own row, shows the own rank when it is not among the three and how many places
// the player climbed since the last result (with a sound, once), praises a top-three place, and
// offers a player who is not logged in with Facebook the login (a tip 2.8 s after a result that
// beats the last row, at most once per board). The board never parses replies: it asks CSNSManager
// for a page and draws what CSNSManager holds when the page is reported: connecting, the rows, or
// failed with a refresh button.
//
// The level: 0 (the arcade board) in arcade mode; the level just won while the game scene shows its
// success panel (CConfig::m_iRecordLevel, which also tells a win of 249 from one of 250); else the
// current level. The board starts from CConfig::m_iPreRank and stores the player's current rank
// back there when it is destroyed. It takes no touch outside its buttons, so the panel around it
// keeps its own. A retry dialog it leaves on the running scene holds it weakly: a retry after the
// board has gone does nothing. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CBaseLayer.h"
#include "net/INetworkObserver.h"
#include "ui/UILoginLogicLayer.h"

namespace engine::ui {
class Button;
}

class CUser;

class UIRankLayer : public CBaseLayer, public INetworkObserver {
  public:
    // The seconds from arming the login tip to showing it.
    static constexpr float kLoginTipDelay = 2.8f;

    // A new board, built and asking for its page; null when it cannot be initialised.
    static UIRankLayer* create();
    // Stops observing and stores the player's current rank in CConfig::m_iPreRank.
    ~UIRankLayer() override;
    bool init() override;

    // Keeps the board's x, puts it at y `fromY` and moves it to `toY` in 0.1 s, eased out (rate 0.3).
    void RunBoardMove(float fromY, float toY);
    // Builds the board once and asks for its page; later calls do nothing.
    void ShowUI() override;
    // The login button and hint while not logged in with Facebook.
    void UpdateView() override;
    // Observes CSNSManager and asks for the board's page.
    void InitRankNetwork();
    // Draws state 0 (connecting), 1 (the rows) or 2 (failed).
    void UpdateRankUI(int state, int unused = 0);
    void OnNetworkNotify(int actionId, STNotifyState state) override;
    // The expired service login: the status becomes 2 and a "please try again" dialog opens.
    void OnLoginedFailure();
    // A login ended: the board asks again and draws what is cached.
    void OnLoginedCallback();
    void OnLoginLogicCallback(ENMUILOGINLOGIC result);
    // The refresh button.
    void OnRankViewRequestClickCallback(engine::Node* node);
    // The click handler of the board's buttons.
    void OnButtonClickEvent(engine::Ref* sender);
    // Handlers no screen calls. A change of player redraws the login button.
    void OnChangeUserStatus(engine::Ref* sender);
    // A menu item of tag 7 starts a Facebook login through a controller on the running scene (which
    // holds the board weakly); one of tag 8 locks the menu, so that later items are ignored.
    void OnMenuItemClickEvent(engine::Ref* sender);

    std::string getDescription() const override { return "UIRankLayer"; }

    engine::Layer* m_pContainer = nullptr;
    engine::Node* m_pSceneNode = nullptr;
    // The three row nodes, in rank order.
    std::vector<engine::Node*> m_vRankNodes;
    // The level shown, 1 to 250; 0 is the arcade board.
    int m_iLevel = 0;
    // The board; null until built.
    engine::Node* m_pBoard = nullptr;
    engine::ui::Button* m_pLoginBtn = nullptr;
    // The player's rank known before this board's data arrived (-1 unknown).
    int m_iLastRank = -1;
    engine::ui::Button* m_pRefreshBtn = nullptr;
    // The login tip has been scheduled for this board.
    bool m_bLoginTipArmed = false;

  protected:
    UIRankLayer();

  private:
    // The board's child `name`, or null.
    engine::Node* boardChild(const std::string& name) const;
    // Asks for the board's page.
    void query();
    // The key of the board's rank list.
    std::string listKey() const;
    // The rank and score of `user` on this board.
    int rankOf(const CUser* user) const;
    int scoreOf(const CUser* user) const;
    // Fills row `row` from `user`; returns whether it is the own row.
    bool fillRow(engine::Node* row, CUser* user);
    // Shows the climb mark `mark` from m_iLastRank to `rank` when the player climbed.
    void showClimb(engine::Node* mark, int rank);
    // Starts the Facebook login on the board.
    void startLogin();
    void ShowLoginTip();
    void OnLoginTipAnswer(int result);
    void OnRetryLogin(int result);

    // Lives as long as the board; dialogs that outlive it hold it weakly.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
