/*
 * Reads form values leniently, so that a missing field becomes empty text or 0, and writes the
 * JSON pieces that the routes put inside their replies.
 */
#include "service/service_reply.h"

#include <cstdlib>

namespace standin {

std::string param(const httplib::Request& request, const char* name) {
    return request.has_param(name) ? request.get_param_value(name) : "";
}

int intParam(const httplib::Request& request, const char* name) {
    return std::atoi(param(request, name).c_str());
}

std::string reply(int errcode) {
    return "{\"errcode\":" + std::to_string(errcode) + ",\"status\":null}";
}

// Writes members only, so the caller must already have an object open; rank rows and writePlayer
// add their own "uuid" and other members around these.
void writeIdentity(Writer& out, const std::optional<Player>& player) {
    out.Key("utype");
    out.Int(player ? player->utype : 1);
    out.Key("username");
    out.String(player ? player->name.c_str() : "");
    out.Key("facebookID");
    out.String(player ? player->facebookId.c_str() : "");
    out.Key("img");
    out.String(player ? player->img.c_str() : "");
}

void writePlayer(Writer& out, const Player& player) {
    out.StartObject();
    out.Key("uuid");
    out.Int(player.uid);
    out.Key("email");
    out.String(player.email.c_str());
    writeIdentity(out, player);
    out.EndObject();
}

}  // namespace standin
