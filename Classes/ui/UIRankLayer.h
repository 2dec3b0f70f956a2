#pragma once
// UIRankLayer: the rank board under the prepare panel and the result panels. It shows the arcade
// board (level 0) in arcade mode; in classic mode the level just won while the game scene shows
// its success panel, else the current level. Only the level choice, the board node and its move
// exist yet; the rows, the rank queries and the login come with the front-end work.

#include "engine/scene/layer.h"

class UIRankLayer : public engine::Layer {
  public:
    // A new board, or null.
    static UIRankLayer* create();

    bool init() override;
    // Keeps the board's x, puts it at y `fromY` and moves it to `toY` in 0.1 s, eased out (rate 0.3).
    void RunBoardMove(float fromY, float toY);
    std::string getDescription() const override { return "UIRankLayer"; }

    // The level shown, 1 to 250; 0 is the arcade board.
    int m_iLevel = 0;
    // The player's rank known before this board's data arrived (-1 unknown).
    int m_iLastRank = -1;
    // The board that RunBoardMove moves.
    engine::Node* m_pBoard = nullptr;

  protected:
    UIRankLayer();
};
