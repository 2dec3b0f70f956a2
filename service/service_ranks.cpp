// The stand-in's rank routes: the own rank, the world-rank pages of a level and of an arcade mode,
// the level leaders, the challengers, the friends' scores and levels, and the feedback.
#include <algorithm>

#include "service/service_reply.h"
#include "service/service_routes.h"

namespace standin {

namespace {

// The highest level levelLeaders answers for; a requested number outside 1 to 250 is skipped
// there.
constexpr int kLevels = 250;
constexpr int kMostPerPage = 100;

// The classic ranks of `level` in the form of the arcade ones (the level in place of the stage).
std::vector<ArcadeBest> classicRanks(ServiceStore& store, int level) {
    // The store's order is kept as it comes, because rankPage, ownRank and levelAroundMe all read
    // a player's place from the index in this list.
    std::vector<ArcadeBest> out;
    for (const auto& [uid, score] : store.levelRanks(level)) out.push_back(ArcadeBest{uid, level, score});
    return out;
}

// A missing or unreadable "num" reads as 0 and is raised to 1, so a page is never empty for want
// of a size; 500 is cut to 100.
size_t pageSize(const httplib::Request& request) {
    return static_cast<size_t>(std::clamp(intParam(request, "num"), 1, kMostPerPage));
}

// Pages count from 1, and a missing, zero or negative "p" means the first page. With p=3 and
// num=20 the result is (3 - 1) * 20 = 40, the index of the 41st player. It must use the same
// clamped size as the page itself, or pages would overlap or leave gaps.
size_t pageStart(const httplib::Request& request) {
    return static_cast<size_t>(std::max(1, intParam(request, "p")) - 1) * pageSize(request);
}

// The values of every form field `name`, in order.
std::vector<std::string> params(const httplib::Request& request, const char* name) {
    // Unlike param, which reads a single value, this keeps repeated fields, so a request can ask
    // about several levels or friends at once.
    std::vector<std::string> out;
    for (size_t i = 0; i < request.get_param_value_count(name); ++i)
        out.push_back(request.get_param_value(name, i));
    return out;
}

}  // namespace

// Shared by the four world-rank routes, which differ in where the page starts, in the key and
// value echoed beside the status, and in whether the total is sent. `ranks` must be the whole
// ranking and not a slice, since both the places and "maxsort" are taken from it.
std::string ServiceRoutes::rankPage(const std::vector<ArcadeBest>& ranks, size_t first, size_t count,
                                    bool arcade, const char* key, int value, bool withSize) {
    const auto status = [&](Writer& out) {
        out.StartArray();
        // A start past the end gives an empty array. The subtraction cannot wrap, because i begins
        // at `first` and only grows.
        for (size_t i = first; i < ranks.size() && i - first < count; ++i) {
            out.StartObject();
            out.Key("uuid");
            out.Int(ranks[i].uid);
            out.Key("score");
            out.Int(ranks[i].score);
            out.Key("sort");
            // The place counts from 1 over the whole ranking, not the page: the first entry of a
            // page starting at index 40 gets 41.
            out.Int(static_cast<int>(i) + 1);
            if (arcade) {
                out.Key("level");
                out.Int(ranks[i].level);
            }
            // A ranked uid whose player record is not found still gets its row, with the defaults
            // of writeIdentity, so the places stay without gaps.
            writeIdentity(out, m_store.player(ranks[i].uid));
            out.EndObject();
        }
        out.EndArray();
    };
    // The second function writes top-level members, which replyWith places between "errcode" and
    // "status".
    return replyWith(status, [&](Writer& out) {
        out.Key(key);
        out.Int(value);
        if (withSize) {
            out.Key("maxsort");
            out.Int(static_cast<int>(ranks.size()));
        }
    });
}

// Modal 0 selects the classic ranking of the requested level; any other value selects that mode's
// arcade ranking, and "level" is then not read from the request.
std::string ServiceRoutes::ownRank(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    const int modal = intParam(request, "modal");
    const std::vector<ArcadeBest> ranks =
        modal == 0 ? classicRanks(m_store, intParam(request, "level")) : m_store.arcadeRanks(modal);
    const auto mine =
        std::find_if(ranks.begin(), ranks.end(), [uid](const ArcadeBest& rank) { return rank.uid == uid; });
    // Having no rank is a success with a null status, not an error code.
    if (uid == 0 || mine == ranks.end()) return reply(0);
    return replyWith([&](Writer& out) {
        out.StartObject();
        out.Key("uuid");
        out.Int(uid);
        out.Key("level");
        out.Int(mine->level);
        out.Key("sort");
        // The distance from the front is the zero-based index, so the leader gets 1.
        out.Int(static_cast<int>(mine - ranks.begin()) + 1);
        out.Key("score");
        out.Int(mine->score);
        out.EndObject();
    });
}

std::string ServiceRoutes::levelPage(const httplib::Request& request, httplib::Response&) {
    const int level = intParam(request, "level");
    return rankPage(classicRanks(m_store, level), pageStart(request), pageSize(request), false, "level",
                    level, true);
}

// Always starts at the front and ignores "p"; "num" alone sets how many leaders are sent.
std::string ServiceRoutes::levelTop(const httplib::Request& request, httplib::Response&) {
    const int level = intParam(request, "level");
    return rankPage(classicRanks(m_store, level), 0, pageSize(request), false, "level", level, false);
}

std::string ServiceRoutes::levelAroundMe(const httplib::Request& request, httplib::Response&) {
    const int level = intParam(request, "level");
    const int uid = sessionUid(request);
    const std::vector<ArcadeBest> ranks = classicRanks(m_store, level);
    const auto mine =
        std::find_if(ranks.begin(), ranks.end(), [uid](const ArcadeBest& rank) { return rank.uid == uid; });
    // A player without a score on this level, or a request without a session, falls back to index
    // 0 and so sees the top of the ranking.
    const size_t at = mine == ranks.end() ? 0 : static_cast<size_t>(mine - ranks.begin());
    const size_t count = pageSize(request);
    // Puts the player near the middle of the page. At index 10 with num=5 the page starts at 10 -
    // 2 = 8 and covers indexes 8 to 12. The min keeps the unsigned subtraction from wrapping near
    // the top: at index 1 the start is 0.
    return rankPage(ranks, at - std::min(at, count / 2), count, false, "level", level, false);
}

std::string ServiceRoutes::arcadePage(const httplib::Request& request, httplib::Response&) {
    const int modal = intParam(request, "modal");
    return rankPage(m_store.arcadeRanks(modal), pageStart(request), pageSize(request), true, "modal", modal,
                    true);
}

std::string ServiceRoutes::levelLeaders(const httplib::Request& request, httplib::Response&) {
    return replyWith([&](Writer& out) {
        out.StartArray();
        // The array follows the order of the request but may be shorter than it, so each object
        // carries its own level for the caller to match on.
        for (const std::string& asked : params(request, "level")) {
            const int level = std::atoi(asked.c_str());
            if (level < 1 || level > kLevels) continue;
            const auto ranks = m_store.levelRanks(level);
            // Must come before the front() calls below, which are undefined on an empty list.
            if (ranks.empty()) continue;
            const auto player = m_store.player(ranks.front().first);
            out.StartObject();
            out.Key("level");
            out.Int(level);
            out.Key("uuid");
            out.Int(ranks.front().first);
            writeIdentity(out, player);
            out.EndObject();
        }
        out.EndArray();
    });
}

std::string ServiceRoutes::arcadeChallenger(const httplib::Request& request, httplib::Response&) {
    // The session is not required here: without one the store is asked with uid 0.
    const auto best = m_store.arcadeChallenger(sessionUid(request), intParam(request, "modal"),
                                               intParam(request, "level"), intParam(request, "score"));
    // No challenger is an ordinary outcome, sent as errcode 0 with a null status.
    if (!best) return reply(0);
    const auto player = m_store.player(best->uid);
    return replyWith([&](Writer& out) {
        out.StartObject();
        out.Key("uuid");
        out.Int(best->uid);
        writeIdentity(out, player);
        out.Key("level");
        out.Int(best->level);
        out.Key("score");
        out.Int(best->score);
        out.EndObject();
    });
}

std::string ServiceRoutes::levelChallenger(const httplib::Request& request, httplib::Response&) {
    const auto best =
        m_store.levelChallenger(sessionUid(request), intParam(request, "level"), intParam(request, "score"));
    if (!best) return reply(0);
    return replyWith([&](Writer& out) {
        out.StartObject();
        out.Key("uuid");
        out.Int(best->uid);
        writeIdentity(out, m_store.player(best->uid));
        out.Key("level");
        out.Int(best->level);
        out.Key("score");
        out.Int(best->score);
        out.EndObject();
    });
}

// The object is opened and closed here, so `entry` must write only key and value pairs. The
// template is defined in this file because both of its callers are here; a caller in another
// source file would not find its body.
template <typename Entry>
std::string ServiceRoutes::eachFriend(const httplib::Request& request, Entry entry) {
    return replyWith([&](Writer& out) {
        out.StartArray();
        for (const std::string& facebookId : params(request, "facebookID")) {
            const auto player = m_store.playerByFacebookId(facebookId);
            // Unknown ids leave no placeholder, so positions in the reply need not match those in
            // the request. That is why both entries send the "facebookID" back.
            if (!player) continue;
            out.StartObject();
            entry(out, facebookId, *player);
            out.EndObject();
        }
        out.EndArray();
    });
}

std::string ServiceRoutes::friendScores(const httplib::Request& request, httplib::Response&) {
    return eachFriend(request, [&](Writer& out, const std::string& facebookId, const Player& player) {
        out.Key("facebookID");
        out.String(facebookId.c_str());
        out.Key("uuid");
        out.Int(player.uid);
        out.Key("score");
        out.StartArray();
        // Scores go out as plain numbers, while classicScores turns those of 0 or less into null.
        for (int score : m_store.scores(player.uid)) out.Int(score);
        out.EndArray();
    });
}

std::string ServiceRoutes::friendLevels(const httplib::Request& request, httplib::Response&) {
    return eachFriend(request, [&](Writer& out, const std::string& facebookId, const Player& player) {
        out.Key("level");
        out.Int(m_store.maxLevel(player.uid));
        out.Key("facebookID");
        out.String(facebookId.c_str());
    });
}

std::string ServiceRoutes::feedback(const httplib::Request& request, httplib::Response&) {
    const std::string text = param(request, "feedback.fkcontent");
    // Empty or missing text is refused before the store is touched. Feedback without a session is
    // accepted and saved under uid 0.
    if (text.empty()) return reply(kErrcodeFailed);
    m_store.saveFeedback(sessionUid(request), text);
    return reply(0);
}

}  // namespace standin
