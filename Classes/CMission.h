#pragma once
// CMission: one row of the daily sign-in table: what kind of reward a step gives and how much.

struct CMission {
    // The reward's kind, an index into the reward names (0 = gold).
    int m_iKind = 0;
    // The coins the step credits.
    int m_iGold = 0;
};
