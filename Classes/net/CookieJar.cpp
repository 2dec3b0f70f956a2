#include "net/CookieJar.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include <strings.h>

#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"

namespace {

constexpr const char* kHttpOnlyMark = "#HttpOnly_";

// A line of libcurl's cookie list: "domain, subdomains, path, secure, expiry, name, value",
// tab-separated, with "#HttpOnly_" before the domain of an HTTP-only cookie.

// Whether the line's cookie has an expiry, 0 for a session cookie, before `now`: libcurl lists such
// a cookie until it next sweeps the jar, but never sends it.
bool hasExpired(const char* line, std::time_t now) {
    for (int tab = 0; tab < 4; ++tab) {
        line = std::strchr(line, '\t');
        if (!line) return false;
        ++line;
    }
    const long long expiry = std::strtoll(line, nullptr, 10);
    return expiry != 0 && expiry < now;
}

// Whether libcurl reads the line back as the cookie it lists: not when its domain is empty or
// starts with "#" (a comment), with two dots (one is taken at each reading) or with "Set-Cookie:"
// in any case (a header line). No host matches such a domain.
bool readsBack(const char* line) {
    const std::size_t mark = std::strlen(kHttpOnlyMark);
    if (std::strncmp(line, kHttpOnlyMark, mark) == 0) line += mark;
    if (*line == '.') ++line;
    constexpr char kHeader[] = "Set-Cookie:";
    if (strncasecmp(line, kHeader, sizeof kHeader - 1) == 0) return false;
    return *line != '\t' && *line != '\0' && *line != '#' && *line != '.';
}

}  // namespace

CookieJar::CookieJar() : m_share(curl_share_init()) {
    curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, &CookieJar::lock);
    curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, &CookieJar::unlock);
    curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CookieJar::~CookieJar() {
    curl_share_cleanup(m_share);
}

CURLcode CookieJar::attach(CURL* curl, const std::string& file, const std::atomic<bool>* stopped) {
    CURLcode code = curl_easy_setopt(curl, CURLOPT_SHARE, m_share);
    // An empty name turns the cookie engine on without making libcurl read a file itself.
    if (code == CURLE_OK) code = curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    if (code != CURLE_OK) return code;
    std::lock_guard<std::mutex> lock(m_fileMutex);
    if (m_loadedFile == file || (stopped && stopped->load())) return CURLE_OK;
    curl_easy_setopt(curl, CURLOPT_COOKIELIST, "ALL");
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool comment = !line.empty() && line[0] == '#' &&
                             line.compare(0, std::strlen(kHttpOnlyMark), kHttpOnlyMark) != 0;
        if (!line.empty() && !comment) curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
    }
    m_loadedFile = file;
    return CURLE_OK;
}

void CookieJar::save(CURL* curl, const std::string& file, const std::atomic<bool>* stopped) {
    std::lock_guard<std::mutex> lock(m_fileMutex);
    if (file != m_loadedFile || (stopped && stopped->load())) return;
    curl_slist* cookies = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &cookies) != CURLE_OK) return;
    std::string text = "# Netscape HTTP Cookie File\n";
    const std::time_t now = std::time(nullptr);
    for (curl_slist* item = cookies; item; item = item->next) {
        if (hasExpired(item->data, now) || !readsBack(item->data)) continue;
        text += item->data;
        text += '\n';
    }
    curl_slist_free_all(cookies);
    if (!engine::writeFileAtomically(file, text.data(), text.size(), engine::FileAccess::OwnerOnly))
        engine::log("CookieJar: could not write the cookie file");
}

void CookieJar::forget() {
    std::lock_guard<std::mutex> lock(m_fileMutex);
    m_loadedFile.clear();
}

void CookieJar::lock(CURL*, curl_lock_data data, curl_lock_access, void* jar) {
    static_cast<CookieJar*>(jar)->m_locks[data].lock();
}

void CookieJar::unlock(CURL*, curl_lock_data data, void* jar) {
    static_cast<CookieJar*>(jar)->m_locks[data].unlock();
}
