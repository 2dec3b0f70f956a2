#pragma once
// CUserHeadNode: the head of the player to beat beside an arcade stage's HUD: a round frame with
// the challenger's picture, best stage and best total, which the web service picks for the stage
// and the run total. Hidden until requestChallenge; then a spinner turns while the answer is awaited
// (for ever when none comes: the game is not affected). An answer naming nobody shows the player's
// own picture with "--" for both figures. doDestroy ends the head's part: a won stage cuts it apart
// and removes it after 1 s, a lost run leaves the picture without figures.
//
// Also here: the picture of a player that every head and rank list of the game shows (the
// challenger, the rank lists, the player card, the map's avatar).
//
// Promises: the head is registered with CSNSManager's network subject only while it awaits an
// answer, so no answer reaches it after doDestroy or its destruction; it unregisters from inside the
// notification itself, which the subject allows (a cached answer arrives inside requestChallenge).
// Main thread only.

#include "engine/scene/node.h"
#include "net/INetworkObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CUser;

class CUserHeadNode : public engine::Node, public INetworkObserver {
  public:
    // A hidden head, or null when it cannot be initialised.
    static CUserHeadNode* create();
    ~CUserHeadNode() override;
    // Builds the frame, the picture holder, the spinner and the two labels; true.
    bool init() override;

    // Asks for the player to beat at stage `level` (1-based) with the run total `score` and shows
    // the head; nothing while an answer is still awaited or after doDestroy.
    void requestChallenge(int level, int score);
    // An answer of the online services: only a successful challenger answer (action 27) with a uid
    // of 0 or more fills the head; anything else leaves it waiting.
    void OnNetworkNotify(int actionId, STNotifyState state) override;
    // Shows m_pUser: its picture, and its best stage and total, or "--" twice when `isSelf`.
    void onUpdateView(int isSelf);
    // Replaces what `holder` holds by `user`'s picture, 110 x 110 about (60, 67).
    static void SetUserHeadUI(engine::Node* holder, CUser* user);
    // The picture of `user` fitted into `side` x `side`, chosen in one order: a picture address in
    // the record gives the downloaded picture (with its loading overlay); else an account player
    // without Facebook (kind 1) gets its built-in head; else a Facebook id of more than 11 digits
    // gives the Facebook picture. A player with none of these gets a log line and null, or, with
    // `builtInForShortIds`, the built-in head. The caller places the node.
    static engine::Node* CreateUserPicture(CUser* user, float side, bool builtInForShortIds = false);
    // The built-in head "sns_head%d.png" of head id `headId` (+1, kept to the frames 1..24) scaled to
    // `width`; null when the sheet is not loaded.
    static engine::Sprite* BuiltInHead(int headId, float width);
    // The end of the head's stage, once: figures hidden, no longer listening, no later request;
    // with `cut` 1 the frame is cut apart and fades, and the head leaves its parent 1 s later.
    void doDestroy(int cut);
    // Steps "connecting." .. "connecting..." on `label`, and back to "connecting".
    void LoadingUI(engine::Label* label);

    std::string getDescription() const override { return "CUserHeadNode"; }

    // The challenger's record (owned by CSNSManager); null until an answer was taken.
    CUser* m_pUser = nullptr;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::Node* m_pHeadHolder = nullptr;
    engine::Label* m_pLbChallengeLevel = nullptr;
    engine::Label* m_pLbChallengeScore = nullptr;
    // Visible exactly while an answer is awaited.
    engine::Sprite* m_pSpinner = nullptr;
    int m_iChallengeLevel = 0;
    int m_iChallengeScore = 0;
    int m_iLoadingDots = 0;

  protected:
    CUserHeadNode() = default;

  private:
    void stopListening();
    // Registered with CSNSManager's network subject.
    bool m_bListening = false;
    // doDestroy has run: the head asks nothing more.
    bool m_bEnded = false;
};
