#include "net/CHttpCurl.h"

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/user_default.h"
#include "net/CurlEasy.h"

using engine::log;

namespace {

int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now) {
    if (total != 0) {
        log("CHttpCurl::OnProgress>>>>>>>%0.2f%%\n",
            static_cast<double>(now) / static_cast<double>(total) * 100);
    }
    return 0;
}

// A part of `form` named `name`.
curl_mimepart* partOf(curl_mime* form, const char* name, curl_slist* headers) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    if (headers) curl_mime_headers(part, headers, 0);
    return part;
}

}  // namespace

CHttpCurl* CHttpCurl::Create() {
    return engine::createWithInit(new CHttpCurl());
}

bool CHttpCurl::SetUploadFile(const char* path) {
    log("filepath= %s", path ? path : "");
    std::string host = engine::UserDefault::getInstance()->getStringForKey(kHostSettingKey, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    CurlEasy easy;
    if (host.empty() || !path || !easy.get()) {
        log("CHttpCurl: no test host is set (%s), nothing is uploaded", kHostSettingKey);
        return false;
    }
    const std::string url = host + "/ZUVO/services/fbuploadimg!upload.action";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: multipart/form-data"), curl_slist_free_all);
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(easy.get()), curl_mime_free);
    curl_mime_data(partOf(form.get(), "uuid", headers.get()), "10000002", CURL_ZERO_TERMINATED);
    curl_mime_data(partOf(form.get(), "username", nullptr), "Testlibcurl", CURL_ZERO_TERMINATED);
    curl_mimepart* img = partOf(form.get(), "img", headers.get());
    curl_mime_filedata(img, path);
    curl_mime_type(img, "Image/jpeg");

    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(easy.get(), CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, OnProgress);
    const CURLcode code = curl_easy_perform(easy.get());
    if (code != CURLE_OK) {
        log("code : %d", static_cast<int>(code));
        return false;
    }
    log("re success");
    return true;
}
