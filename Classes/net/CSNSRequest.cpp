// Sending and completing the exchanges of CSNSRequest: action posts, picture uploads and downloads.
#include "net/CSNSRequest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/file_utils.h"
#include "net/CHttpClient.h"
#include "net/CHttpResponse.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/PictureBytes.h"
#include "patch.h"

using engine::log;

namespace {

constexpr int kActionDownload = 14;
constexpr int kActionUploadHead = 17;
constexpr const char* kMultipartHeader = "Content-Type: multipart/form-data";

bool isServiceAddress(const std::string& url) {
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

}  // namespace

// autorelease gives away the reference that new made, so a carrier nobody retains goes when the
// pool drains.
CSNSRequest* CSNSRequest::Create() {
    auto* request = new CSNSRequest();
    request->autorelease();
    return request;
}

void CSNSRequest::RequestAction(std::vector<std::string> headers, std::string url, STNetAction action,
                                STNetAction next, int extra) {
    m_eRequestType = CHttpRequest::POST;
    m_vHeaders = std::move(headers);
    // Copied before the move below, since the state keeps the whole action, params included, for
    // the reply parser.
    std::string params = action.params;
    m_stHttpState.stAction = std::move(action);
    m_stHttpState.stNextAction = std::move(next);
    m_stHttpState.iExtra = extra;
    RequestUrlAddress(std::move(url), std::move(params));
}

// Takes no STNetAction, so the action id is set here by hand. The id also becomes the request's
// tag, from which OnDownloadPhotoCallback derives the file path. A negative id still downloads,
// but the download observers are not told.
void CSNSRequest::RequestDownloadAction(long long id, std::string url) {
    m_eRequestType = CHttpRequest::GET;
    m_i64DownloadID = id;
    m_sDownloadTag = patch::to_string(id);
    m_stHttpState.stAction.id = kActionDownload;
    RequestUrlAddress(std::move(url), "");
}

void CSNSRequest::RequestUploadAction(std::string url, STNetAction action, std::vector<CHttpForm> parts) {
    m_eRequestType = CHttpRequest::POST_FORM;
    m_vHeaders = {kMultipartHeader};
    m_stHttpState.stAction = std::move(action);
    m_vForms = std::move(parts);
    RequestUrlAddress(std::move(url), "");
}

// Clears only the outcome fields. The action, follower, extra value, headers and form parts must
// already be in place when this is called, because it starts the sending before it returns.
void CSNSRequest::RequestUrlAddress(std::string url, std::string params) {
    m_stHttpState.bHttpOk = false;
    m_stHttpState.bJsonValid = false;
    m_stHttpState.sData.clear();
    m_sUrl = std::move(url);
    m_sParams = std::move(params);
    if (CSNSManager::GetInstance()->getIsTest()) {
        log("CSNSRequest::RequestUrlAddress action=%d,url=%s", m_stHttpState.stAction.id, m_sUrl.c_str());
    }
    threadingSupportNetwork();
}

// m_eRequestType, set by the three Request methods, decides everything here: GET goes to
// OnDownloadPhotoCallback, while POST and POST_FORM share onCHttpRequestCompleted.
void CSNSRequest::threadingSupportNetwork() {
    if (!isServiceAddress(m_sUrl)) {
        // Never guess a host: an address without http or https (no service host set) fails in the next
        // frame, as a transfer would, so the sender's own bookkeeping runs first.
        log("CSNSRequest: action %d has no http or https address and is not sent", m_stHttpState.stAction.id);
        // Keeps the carrier alive until the queued function has run, even if its other holders let
        // go before then.
        engine::RefPtr<CSNSRequest> self(this);
        engine::Director::getInstance()->getScheduler()->performInMainThread([self] {
            // The null response below makes either callback take its failure path. For an action
            // or upload this text reaches the reply parser with bHttpOk still false.
            self->m_stHttpState.sData = "no http or https address";
            if (self->m_eRequestType == CHttpRequest::GET) {
                self->OnDownloadPhotoCallback(nullptr, nullptr);
            } else {
                self->onCHttpRequestCompleted(nullptr, nullptr);
            }
        });
        return;
    }
    auto* request = new CHttpRequest();
    request->setHeaders(m_vHeaders);
    request->setUrl(m_sUrl.c_str());
    CHttpClient* client = CHttpClient::getInstance();
    client->enableCookies(nullptr);
    // The callback holds the carrier, so it never outlives the exchange it completes.
    engine::RefPtr<CSNSRequest> self(this);
    if (m_eRequestType == CHttpRequest::GET) {
        request->setTag(m_sDownloadTag.c_str());
        request->setMaxResponseSize(engine::kDefaultMaxPictureResponseSize);
        request->setResponseCallback(
            [self](CHttpClient* c, CHttpResponse* response) { self->OnDownloadPhotoCallback(c, response); });
    } else {
        request->setTag(patch::to_string(m_stHttpState.stAction.id).c_str());
        request->setResponseCallback(
            [self](CHttpClient* c, CHttpResponse* response) { self->onCHttpRequestCompleted(c, response); });
    }
    request->setRequestType(m_eRequestType);
    if (m_eRequestType == CHttpRequest::POST_FORM) {
        // An upload's content lies in the form parts; its m_sParams is empty. A GET takes the
        // other branch with the same empty text, so it passes zero bytes.
        request->setRequestForm(m_vForms);
    } else {
        request->setRequestData(m_sParams.data(), static_cast<unsigned int>(m_sParams.size()));
    }
    client->sendImmediate(request);
    // Balances the new above. This method owns no reference afterwards and must not touch the
    // request again.
    request->release();
}

// Each path ends in exactly one OnHttpOver: directly for a missing or failed response, through
// efficacyData for a successful one. A second call would hand the same action to the parser twice.
void CSNSRequest::onCHttpRequestCompleted(CHttpClient* /*client*/, CHttpResponse* response) {
    if (!response) {
        OnHttpOver(m_stHttpState);
        return;
    }
    const int action = m_stHttpState.stAction.id;
    log("actionID = %d,response code: %ld", action, response->getResponseCode());
    m_stHttpState.sTag = response->getCHttpRequest()->getTag();
    if (!response->isSucceed()) {
        log("response failed-------------------------------------action:%d", action);
        log("error buffer: %s", response->getErrorBuffer());
        m_stHttpState.sData = response->getErrorBuffer();
        OnHttpOver(m_stHttpState);
        return;
    }
    m_stHttpState.bHttpOk = true;
    const std::vector<char>* body = response->getResponseData();
    const unsigned int references = response->getCHttpRequest()->getReferenceCount();
    // The count is only reported; an unexpected value does not change how the reply is handled.
    if (references != 2) log("request ref count not 2,is %u", references);
    efficacyData(std::string(body->begin(), body->end()));
}

// The document serves only to validate: the reply's own text is what gets passed on. A bare 42 or
// "ok" parses without error but fails the root test. bHttpOk stays true in that case, so the
// parser can tell an unusable body from a failed transfer.
void CSNSRequest::efficacyData(std::string reply) {
    rapidjson::Document document;
    // The iterative flag keeps the parser from recursing, so a deeply nested reply cannot exhaust
    // the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(reply.data(), reply.size());
    if (document.HasParseError() || !(document.IsObject() || document.IsArray())) {
        log("CSNSRequest::efficacyData() /GetParseError :%s\n",
            document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError())
                                     : "the root is neither an object nor an array");
        m_stHttpState.bJsonValid = false;
        m_stHttpState.sData.clear();
    } else {
        m_stHttpState.bJsonValid = true;
        m_stHttpState.sData = std::move(reply);
    }
    log("CSNSRequest::efficacyData ---线程结束 ID=%d", m_stHttpState.stAction.id);
    OnHttpOver(m_stHttpState);
}

// ok starts as the transfer's result and turns false if the picture cannot be stored. The final
// value goes to the manager, the observers and the state alike, so a completed transfer whose
// bytes are no picture counts as a failed download.
void CSNSRequest::OnDownloadPhotoCallback(CHttpClient* /*client*/, CHttpResponse* response) {
    bool ok = response && response->isSucceed();
    if (!response) {
        log("CSNSRequest::OnDownloadPhotoCallback response NULL");
    } else if (!ok) {
        log("CSNSRequest::OnDownloadPhotoCallback Failed [%s]", response->getErrorBuffer());
    }
    if (ok) {
        const std::string tag = response->getCHttpRequest()->getTag();
        log("DownloadPhoto tag=%s", tag.c_str());
        const std::string path = CSNSManager::GetPhotoPathById(tag);
        ok = savePhoto(*response->getResponseData(), path);
        // Must follow the save, because the upload is given the file's path and not the bytes.
        if (ok) uploadWaitingPhoto(path);
    }
    m_stHttpState.bHttpOk = ok;
    // Reported for negative ids too, unlike the observer notice below.
    CNetworkManager::getNewworkManager()->OnDownloadEnded(m_i64DownloadID, ok);
    if (m_i64DownloadID >= 0) {
        STNotifyState state;
        state.success = ok;
        state.errcode = ok ? 0 : -1;
        CNetworkManager::getNewworkManager()->NotifyDownloadObserver(static_cast<int>(m_i64DownloadID),
                                                                     state);
    }
    OnHttpOver(m_stHttpState);
}

// Writes the converted bytes in picture, not the raw reply. Nothing is written when the conversion
// refuses them.
bool CSNSRequest::savePhoto(const std::vector<char>& bytes, const std::string& path) {
    std::vector<unsigned char> picture;
    if (!PictureBytesToStore(bytes, picture)) {
        log("CSNSRequest::OnDownloadPhotoCallback: the reply is no picture that can be shown, nothing is "
            "kept");
        return false;
    }
    if (engine::FileUtils::getInstance()->writeDataToFile(picture, path)) return true;
    log("CSNSRequest::OnDownloadPhotoCallback: the picture could not be written to %s", path.c_str());
    return false;
}

// Changes the manager's shared list although the method is const. Only the first match is erased:
// with 5, 7, 5 waiting, a download of 5 leaves 7, 5.
void CSNSRequest::uploadWaitingPhoto(const std::string& path) const {
    std::vector<int>& waiting = CSNSManager::GetInstance()->m_vUploadHeadUIDs;
    // The uid is widened for the comparison, so a download id beyond int matches no player instead
    // of being cut down to a wrong one.
    auto found = std::find_if(waiting.begin(), waiting.end(),
                              [this](int uid) { return static_cast<long long>(uid) == m_i64DownloadID; });
    if (found == waiting.end()) return;
    // Copied out first, since erase invalidates the iterator.
    const int uid = *found;
    waiting.erase(found);
    CNetworkManager::getNewworkManager()->RequestUploadHeadActoin(patch::to_string(uid), path, "",
                                                                  kActionUploadHead);
    log("上传图片------------");
}

// The state comes by value, so whatever the parser does to it leaves m_stHttpState as it was.
// Removal comes last because it can drop the manager's reference to this carrier; the callback's
// own reference keeps the object valid until the call returns.
void CSNSRequest::OnHttpOver(HttpState state) {
    if (m_eRequestType != CHttpRequest::GET) CSNSManager::GetInstance()->OnNetworkCallbackDataParse(state);
    CNetworkManager::getNewworkManager()->RemoveHttpRequest(this);
}
