#pragma once
// The stand-in service's request and reply helpers, shared by its routes: form values read from a
// request, and the JSON replies {"errcode": ..., "status": ...} with any further top-level members.

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <string>

#include "service/service_store.h"

namespace standin {

constexpr int kErrcodeFailed = 1;
constexpr int kErrcodeTaken = 2;
constexpr int kErrcodeNoSession = 6;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The form value `name` of the request, or empty text.
std::string param(const httplib::Request& request, const char* name);
// The same read as a decimal number (0 when it is none).
int intParam(const httplib::Request& request, const char* name);
// {"errcode":<errcode>,"status":null}.
std::string reply(int errcode);

// {"errcode":0, <what `members` writes>, "status":<what `status` writes>}.
template <typename Status, typename Members>
std::string replyWith(Status status, Members members) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    out.Key("errcode");
    out.Int(0);
    members(out);
    out.Key("status");
    status(out);
    out.EndObject();
    return buffer.GetString();
}
template <typename Status>
std::string replyWith(Status status) {
    return replyWith(status, [](Writer&) {});
}

// The members that name a player and its picture; an unknown player is an account player without them.
void writeIdentity(Writer& out, const std::optional<Player>& player);
// A player's record as a login reply gives it.
void writePlayer(Writer& out, const Player& player);

}  // namespace standin
