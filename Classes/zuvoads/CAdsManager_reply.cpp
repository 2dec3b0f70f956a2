// The promotion reply: {"errcode": 0, "status": {"agid": n, "agname", "p", "url", "gif", "icon"}}.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/log.h"
#include "engine/network/http_response.h"
#include "engine/storage/file_utils.h"
#include "zuvoads/CAdsManager.h"

using namespace engine;

namespace {

// The text member `name` of `object`, or "" when it is missing or no text.
std::string textOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return "";
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// "errcode" of the reply; -1 when it is missing or no integer.
int errcodeOf(const rapidjson::Value& reply) {
    const auto member = reply.FindMember("errcode");
    return member != reply.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : -1;
}

}  // namespace

void CAdsManager::onHttpCompleted(HttpClient* /*client*/, HttpResponse* response) {
    if (!response) {
        m_iRequestState = 0;
        return;
    }
    if (!response->isSucceed()) {
        log("response failed-------------------------------------");
        log("error buffer: %s", response->getErrorBuffer().c_str());
        m_iRequestState = 0;
        return;
    }
    m_iRequestState = 2;
    const std::string body = response->getResponseDataString();
    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (reply.HasParseError()) {
        log("CAdsManager::efficacyData() /GetParseError :%s\n",
            rapidjson::GetParseError_En(reply.GetParseError()));
        m_iRequestState = 0;
        return;
    }
    // From here on the state stays 2: a reply without a promotion is an answer too.
    if (!reply.IsObject() || errcodeOf(reply) != 0) return;
    const auto status = reply.FindMember("status");
    if (status == reply.MemberEnd() || !status->value.IsObject()) return;
    const auto agid = status->value.FindMember("agid");
    if (agid == status->value.MemberEnd() || !agid->value.IsInt()) return;

    CAdEntity& entity = m_PopAdEntity;
    entity.m_iAgid = agid->value.GetInt();
    entity.m_sAgname = textOf(status->value, "agname");
    entity.m_sP = textOf(status->value, "p");
    entity.m_sUrl = textOf(status->value, "url");
    entity.m_sGif = textOf(status->value, "gif");
    entity.m_sIcon = textOf(status->value, "icon");

    const std::string name = PictureNameOf(entity.m_sGif);
    if (name.empty()) {
        log("CAdsManager: the picture address \"%s\" gives no usable file name", entity.m_sGif.c_str());
        return;
    }
    entity.m_sPath = getPopAdFilepath(name);
    if (!FileUtils::getInstance()->isFileExist(entity.m_sPath)) requestPicture(entity.m_sGif, name);
}
