#pragma once

#include "engine/core/Singleton.h"

namespace hexpop {

// The adaptive user score (lowered by wins, raised by repeated losses on a level) and the login
// day count.
class UserLevelManager : public eng::Singleton<UserLevelManager> {
public:
    static const char* TypeName() { return "UserLevelManager"; }

    static constexpr int kStartScore = 100;

    int UserLevelScore = kStartScore;  // mirror of "UserLevelScore"
    int day = 0;                       // whole days since the previous login

    int GetUserLevel() const { return 1; }
    int GetUserLevelScore();
    // Adds `score` (may be negative), never going below 0.
    void SetUserLevelScore(int score);
    // A won level: its loss count starts again and the score drops by SL.
    void GameWin();
    // A lost level: counts the loss; from S losses on the score rises by Z x (losses - S) x SL.
    void Gamelose();
    int CheckPay();
    void usePay(int payNum) {}
    void UseAdded();
    int GetAdded();
    // Once per start: the days since the previous login, then this login's time.
    void LoginGame();

private:
    friend class eng::Singleton<UserLevelManager>;
    UserLevelManager() = default;
    struct Tuning {
        int SL, S;
        float Z;
    };
    Tuning ReadTuning() const;
};

}  // namespace hexpop
