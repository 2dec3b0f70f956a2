#pragma once
// The stand-in service's state: players, sessions, best scores per level, arcade bests per mode,
// the mode reports and the pictures, in one SQLite file. Passwords are kept only as salted
// PBKDF2-SHA256 hashes. Not thread-safe: the routes hold the server's one lock around every call.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Player {
    int uid = 0;
    int utype = 0;  // 0 Facebook player, 1 account player
    std::string facebookId;
    std::string name;
    std::string email;
    std::string img;
};

// A player's result: a classic best (level unused) or an arcade best (stage in level).
struct ArcadeBest {
    int uid = 0;
    int level = 0;
    int score = 0;
};

class ServiceStore {
  public:
    // Opens (creating) the database file at `path`; `error` tells why when ok() is false.
    explicit ServiceStore(const std::string& path);
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;
    bool ok() const { return m_db != nullptr; }
    const std::string& error() const { return m_error; }

    // The Facebook player of `facebookId`, made when new; the name and e-mail are updated.
    Player facebookPlayer(const std::string& facebookId, const std::string& name, const std::string& email);
    // A new account player; nothing when the e-mail is taken.
    std::optional<Player> registerAccount(const std::string& email, const std::string& password,
                                          const std::string& img);
    // The account player whose e-mail and password match.
    std::optional<Player> accountPlayer(const std::string& email, const std::string& password);
    std::optional<Player> player(int uid);
    void updatePlayer(int uid, const std::string& name, const std::string& img);

    // A new session of `uid`, and the uid of a session ("" or unknown: nothing).
    std::string openSession(int uid);
    std::optional<int> sessionUid(const std::string& session);
    void closeSession(const std::string& session);

    // Keeps the better of the stored and the given best of a level (1..250).
    void uploadScore(int uid, int level, int score);
    // The 250 bests of `uid`, 0 where none.
    std::vector<int> scores(int uid);
    // Players in rank order (best score first) at `level`: uid and score.
    std::vector<std::pair<int, int>> levelRanks(int level);
    // Players in rank order in arcade mode `modal` (highest stage, then score, first).
    std::vector<ArcadeBest> arcadeRanks(int modal);
    // The player with the lowest best at `level` above `score`, other than `uid`.
    std::optional<ArcadeBest> levelChallenger(int uid, int level, int score);
    // The Facebook player of `facebookId`.
    std::optional<Player> playerByFacebookId(const std::string& facebookId);
    // The highest level at which `uid` has a best (0 when none).
    int maxLevel(int uid);
    // Keeps a feedback text of `uid` (0: no session).
    void saveFeedback(int uid, const std::string& text);
    // Every feedback text kept, oldest first.
    std::vector<std::string> feedbacks();
    void uploadArcade(int uid, int modal, int level, int score);
    std::optional<ArcadeBest> arcadeBest(int uid, int modal);
    // The player with the lowest arcade best of `modal` above (level, score), other than `uid`.
    std::optional<ArcadeBest> arcadeChallenger(int uid, int modal, int level, int score);
    void reportMode(int uid, int modal);

  private:
    bool exec(const char* sql);

    sqlite3* m_db = nullptr;
    std::string m_error;
};

}  // namespace standin
