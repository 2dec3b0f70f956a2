/*
 * Registers each web action on the HTTP server and answers those for accounts, sessions, scores
 * and pictures. A request passes through the wrapper made by action, which takes the lock, runs
 * the handler and sends the string it returns as JSON. Handlers find the caller through
 * sessionUid, which turns the cookie into a uid, with 0 standing for no session; those that need a
 * player check for 0 before using the store. The picture and file downloads are registered
 * directly on the server and run without the lock.
 */
#include "service/service_routes.h"

#include "service/service_reply.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>

namespace standin {

namespace {

// 8 * 1048576 = 8388608 bytes; uploadPicture refuses anything larger.
constexpr size_t kMaxPictureBytes = 8 << 20;

std::string cookieOf(const httplib::Request& request, const char* name) {
    const std::string cookies = request.get_header_value("Cookie");
    const std::string key = std::string(name) + "=";
    size_t at = 0;
    while ((at = cookies.find(key, at)) != std::string::npos) {
        // A match counts only at the start of a cookie name. In "XSID=1; SID=abc" the first "SID="
        // is at index 1, after an X, and is passed over; the one at index 8 follows a space, so
        // the value starts at 12 and is "abc".
        if (at == 0 || cookies[at - 1] == ' ' || cookies[at - 1] == ';') {
            const size_t start = at + key.size();
            // For the last cookie find returns npos, and the huge length that results is cut by
            // substr to the rest of the text.
            return cookies.substr(start, cookies.find(';', start) - start);
        }
        at += key.size();
    }
    return "";
}

}  // namespace

// The handlers registered here keep a pointer to this object, so it must stay alive and in place
// for as long as the server takes requests.
ServiceRoutes::ServiceRoutes(httplib::Server& server, ServiceStore& store, std::string pictureFolder,
                             std::string origin, std::string fileFolder)
    : m_store(store),
      m_pictureFolder(std::move(pictureFolder)),
      m_origin(std::move(origin)),
      m_fileFolder(std::move(fileFolder)) {
    action(server, "logintest26.action", &ServiceRoutes::login);
    action(server, "registertest26.action", &ServiceRoutes::registerAccount);
    action(server, "updateinfotest26.action", &ServiceRoutes::updateInfo);
    action(server, "logout.action", &ServiceRoutes::logout);
    action(server, "getscore27.action", &ServiceRoutes::classicScores);
    action(server, "getendlessscore.action", &ServiceRoutes::arcadeBest);
    action(server, "uploadscore28.action", &ServiceRoutes::uploadScore);
    action(server, "uploadendless.action", &ServiceRoutes::uploadArcade);
    action(server, "uploadmodal.action", &ServiceRoutes::reportMode);
    action(server, "getendlessuser.action", &ServiceRoutes::arcadeChallenger);
    action(server, "pkmatch.action", &ServiceRoutes::levelChallenger);
    action(server, "getsortbylevel.action", &ServiceRoutes::ownRank);
    action(server, "getmyworldsortbypage26.action", &ServiceRoutes::levelPage);
    action(server, "getworldsort26.action", &ServiceRoutes::levelTop);
    action(server, "getmyworldsort26.action", &ServiceRoutes::levelAroundMe);
    action(server, "getendlesssort.action", &ServiceRoutes::arcadePage);
    action(server, "getlevelmaxscore.action", &ServiceRoutes::levelLeaders);
    action(server, "getallscore.action", &ServiceRoutes::friendScores);
    action(server, "getmaxlevel.action", &ServiceRoutes::friendLevels);
    action(server, "userfeedbacksave.action", &ServiceRoutes::feedback);
    action(server, "fbuploadimg27.action", &ServiceRoutes::uploadPicture);
    action(server, "publickey.action", &ServiceRoutes::publicKey);
    action(server, "uploadimei.action", &ServiceRoutes::nothing);
    action(server, "moregame!pop.action", &ServiceRoutes::nothing);
    action(server, "serverdate.action", &ServiceRoutes::serverDate);
    // The pattern admits digits only, so the name cannot lead out of the picture folder. The file
    // is read without the lock, which works because uploadPicture puts a finished picture in place
    // with a rename.
    server.Get(
        R"(/pictures/(\d+)\.jpg)", [this](const httplib::Request& request, httplib::Response& response) {
            std::ifstream file(m_pictureFolder + request.matches[1].str() + ".jpg", std::ios::binary);
            if (!file) {
                response.status = 404;
                return;
            }
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            response.set_content(bytes, "image/jpeg");
        });
    // Without a file folder the "/files/" route is never registered; anything added below this
    // line would be skipped as well.
    if (m_fileFolder.empty()) return;
    // The library answers a "Range" request with 206 and the asked part of the content.
    server.Get(
        R"(/files/([A-Za-z0-9._-]+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1].str();
            std::ifstream file(m_fileFolder + name, std::ios::binary);
            // The pattern lets no slash through, but "." and ".." do match it and would name
            // folders, so they are refused by name.
            if (name == "." || name == ".." || !file) {
                response.status = 404;
                return;
            }
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            response.set_content(bytes, "application/octet-stream");
        });
}

// Each action answers both POST and GET with the same code.
void ServiceRoutes::action(httplib::Server& server, const std::string& path, Handler handler) {
    const auto run = [this, handler](const httplib::Request& request, httplib::Response& response) {
        // The server may run requests on several threads, and this lock makes the handlers take
        // turns at the store. It is held until the handler has returned and its reply is set. The
        // mutex is not recursive, so a handler may call other members directly but must not take
        // the lock again.
        std::lock_guard<std::mutex> lock(m_mutex);
        response.set_content((this->*handler)(request, response), "application/json");
    };
    server.Post("/services/" + path, run);
    server.Get("/services/" + path, run);
}

int ServiceRoutes::sessionUid(const httplib::Request& request) {
    // A missing cookie is looked up as empty text, and a session the store does not know becomes
    // 0.
    return m_store.sessionUid(cookieOf(request, "SID")).value_or(0);
}

// The common end of password login, Facebook login and registration, so all three open a session
// in the same way. The cookie goes into the response header here, while the returned body is set
// later by action.
std::string ServiceRoutes::loggedIn(const Player& player, httplib::Response& response) {
    response.set_header("Set-Cookie", "SID=" + m_store.openSession(player.uid) + "; Path=/; HttpOnly");
    return replyWith([&](Writer& out) { writePlayer(out, player); });
}

std::string ServiceRoutes::login(const httplib::Request& request, httplib::Response& response) {
    // The presence of the field chooses the kind of login, not its content: an empty "passwd" is
    // still a password login and never falls through to the Facebook branch.
    if (request.has_param("passwd")) {
        const auto player = m_store.accountPlayer(param(request, "email"), param(request, "passwd"));
        return player ? loggedIn(*player, response) : reply(kErrcodeFailed);
    }
    const std::string facebookId = param(request, "facebookID");
    // The store's result below is used without a check for a missing player, so requests with no
    // usable id, empty or "0", have to be turned away first.
    if (facebookId.empty() || facebookId == "0") return reply(kErrcodeFailed);
    return loggedIn(m_store.facebookPlayer(facebookId, param(request, "username"), param(request, "email")),
                    response);
}

std::string ServiceRoutes::registerAccount(const httplib::Request& request, httplib::Response& response) {
    const std::string email = param(request, "email");
    const std::string password = param(request, "passwd");
    if (email.empty() || password.empty()) return reply(kErrcodeFailed);
    const auto player = m_store.registerAccount(email, password, param(request, "img"));
    // No player from the store is reported as a taken address; on success the new account is
    // logged in at once.
    return player ? loggedIn(*player, response) : reply(kErrcodeTaken);
}

std::string ServiceRoutes::updateInfo(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    // The test for 0 is needed beside the comparison: without a session uid is 0, and a missing
    // "uuid" also reads as 0, so the two would match.
    if (uid == 0 || uid != intParam(request, "uuid")) return reply(kErrcodeNoSession);
    m_store.updatePlayer(uid, param(request, "username"), param(request, "img"));
    return reply(0);
}

// Succeeds whether or not a session was open. The cookie stays with the client, but its session is
// closed in the store.
std::string ServiceRoutes::logout(const httplib::Request& request, httplib::Response&) {
    m_store.closeSession(cookieOf(request, "SID"));
    return reply(0);
}

std::string ServiceRoutes::classicScores(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    if (uid == 0) return reply(kErrcodeNoSession);
    const std::vector<int> scores = m_store.scores(uid);
    return replyWith([&](Writer& out) {
        out.StartArray();
        for (int score : scores) {
            // Null marks a score of 0 or less and keeps its position, so 500, 0, 300 becomes
            // [500,null,300]. Leaving the entry out would shift the later scores.
            if (score > 0) {
                out.Int(score);
            } else {
                out.Null();
            }
        }
        out.EndArray();
    });
}

std::string ServiceRoutes::arcadeBest(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    if (uid == 0) return reply(kErrcodeNoSession);
    const int modal = intParam(request, "modal");
    const auto best = m_store.arcadeBest(uid, modal);
    // A player with no result in this mode gets errcode 0 and a null status, which a client can
    // tell from the error for a missing session.
    if (!best) return reply(0);
    return replyWith([&](Writer& out) {
        out.StartObject();
        out.Key("level");
        out.Int(best->level);
        out.Key("score");
        out.Int(best->score);
        out.Key("modal");
        out.Int(modal);
        out.EndObject();
    });
}

std::string ServiceRoutes::uploadScore(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    if (uid == 0) return reply(kErrcodeNoSession);
    m_store.uploadScore(uid, intParam(request, "level"), intParam(request, "score"));
    return reply(0);
}

std::string ServiceRoutes::uploadArcade(const httplib::Request& request, httplib::Response&) {
    const int uid = sessionUid(request);
    if (uid == 0) return reply(kErrcodeNoSession);
    m_store.uploadArcade(uid, intParam(request, "modal"), intParam(request, "level"),
                         intParam(request, "score"));
    return reply(0);
}

// Works without a session too, in which case the report is passed on with uid 0.
std::string ServiceRoutes::reportMode(const httplib::Request& request, httplib::Response&) {
    m_store.reportMode(sessionUid(request), intParam(request, "modal"));
    return reply(0);
}

std::string ServiceRoutes::uploadPicture(const httplib::Request& request, httplib::Response&) {
    // The form is multipart here, so the uid is read as one of its parts and not through intParam.
    const int uid = std::atoi(request.get_file_value("uuid").content.c_str());
    const std::string& picture = request.get_file_value("img").content;
    // The uid must be positive and belong to the session, which keeps players from replacing each
    // other's pictures and rules out the 0 of a missing session.
    if (uid <= 0 || uid != sessionUid(request) || picture.empty() || picture.size() > kMaxPictureBytes)
        return reply(kErrcodeFailed);
    const std::string path = m_pictureFolder + std::to_string(uid) + ".jpg";
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the rename. The fixed ".tmp" name is not contested, because uploads run one at a
    // time under the lock.
    std::ofstream(path + ".tmp", std::ios::binary) << picture;
    // The rename swaps the picture in one step, so a download running at the same moment reads
    // either the old file or the new one, never half of each.
    if (std::rename((path + ".tmp").c_str(), path.c_str()) != 0) return reply(kErrcodeFailed);
    const auto player = m_store.player(uid);
    // updatePlayer takes name and picture together, so the current name is read first and handed
    // back unchanged. For uid 12 the stored address is the origin followed by "/pictures/12.jpg",
    // which the picture route serves.
    m_store.updatePlayer(uid, player ? player->name : "",
                         m_origin + "/pictures/" + std::to_string(uid) + ".jpg");
    return reply(0);
}

std::string ServiceRoutes::publicKey(const httplib::Request&, httplib::Response&) {
    return replyWith([](Writer& out) {
        out.StartObject();
        out.Key("e");
        out.String("10001");
        out.Key("n");
        out.String("");
        out.EndObject();
    });
}

// Accepts an action that needs no work here, so the client still gets a success.
std::string ServiceRoutes::nothing(const httplib::Request&, httplib::Response&) {
    return reply(0);
}

std::string ServiceRoutes::serverDate(const httplib::Request&, httplib::Response&) {
    const std::time_t now = std::time(nullptr);
    char date[32];
    // The time is UTC. The text takes 19 characters and fits the buffer. gmtime returns a pointer
    // to shared storage, which the lock held by action protects from a second call of this
    // handler.
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
    // The date stands beside a null status, not inside it. It needs no JSON escaping, as it holds
    // only digits, dashes, colons and a space.
    return "{\"errcode\":0,\"status\":null,\"date\":\"" + std::string(date) + "\"}";
}

}  // namespace standin
