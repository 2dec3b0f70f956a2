/*
 * Downloads a file in short blocking attempts that append to what is already on disk.
 * downloadControler measures the remote file, turns the folder into a file path and repeats
 * download until the file is whole, a stop is seen or progress dries up. Each attempt hands
 * libcurl pointers to two local structures, one for writing and one for progress. The size found
 * at the start, mFileLenth, decides both the open mode and whether the result is complete.
 */
#include "net/CurlDown.h"

#include <sys/stat.h>

#include <cstdio>
#include <mutex>

#include "engine/base/log.h"
#include "net/CurlEasy.h"

using engine::log;

namespace {

// Guards the stop flags of every downloader.
std::mutex s_stopMutex;

// 206 answers a resumed request with just the missing range, 200 carries the whole file.
bool acceptedStatus(long status) {
    return status == 200 || status == 206;
}

// What one attempt writes to: the open file and what the answer turned out to be.
struct Attempt {
    CURL* curl = nullptr;
    FILE* file = nullptr;
    // Needed to reopen the file when the server ignores the resume offset.
    const std::string* path = nullptr;
    long resumedFrom = 0;
    bool checked = false;
    // Stays false for an error status, which makes every later block of that answer be refused as
    // well.
    bool accepted = false;
};

// Writes the bytes of an accepted answer; the first call looks at the status, so that an error page
// is never appended and a whole file sent in answer to a resumed request replaces the old part.
size_t writeBytes(char* data, size_t size, size_t count, void* target) {
    Attempt& attempt = *static_cast<Attempt*>(target);
    if (!attempt.checked) {
        attempt.checked = true;
        long status = 0;
        curl_easy_getinfo(attempt.curl, CURLINFO_RESPONSE_CODE, &status);
        attempt.accepted = acceptedStatus(status);
        if (attempt.accepted && status == 200 && attempt.resumedFrom > 0) {
            // freopen closes the old stream and empties the file. Its result is stored back
            // because it is null on failure, which the next test catches, and because download
            // closes whatever stream is held here.
            attempt.file = std::freopen(attempt.path->c_str(), "wb", attempt.file);
        }
    }
    // Returning 0 for a block that holds bytes makes libcurl abort, so an error page ends the
    // attempt at its first block.
    if (!attempt.accepted || !attempt.file) return 0;
    return std::fwrite(data, size, count, attempt.file) * size;
}

// What the transfer-info callback reports to.
struct ProgressTarget {
    CurlDown* down;
    CurlDownDelegate* delegate;
    double length;
    const std::string* path;
};

int onTransferInfo(void* target, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const ProgressTarget& progress = *static_cast<const ProgressTarget*>(target);
    if (progress.delegate && progress.length != 0 && total != 0) {
        // In a resumed transfer the total covers only the remaining bytes. With a length of 1000
        // and 400 bytes already there, total is 600, and now = 150 gives (1000 - 600 + 150) / 1000
        // = 55%.
        const double percent =
            (progress.length - static_cast<double>(total) + static_cast<double>(now)) / progress.length * 100;
        progress.delegate->onProgress(percent, progress.down, *progress.path);
    }
    // A value other than 0 would abort the transfer. The stop flag is not looked at here, so a
    // stop takes effect between attempts.
    return 0;
}

}  // namespace

CurlDown::CurlDown(std::string url, std::string folder)
    : mFilePath(std::move(folder)), mUrl(std::move(url)) {}

std::string CurlDown::FileNameOf(const std::string& url) {
    // The query goes first, since a slash inside it would otherwise be taken for the last path
    // separator. "pics/b%20c.png?x=a/b" becomes "b%20c.png" and then "b_20c.png".
    std::string name = url.substr(0, url.find_first_of("?#"));
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    for (char& c : name) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name == "." || name == ".." ? "" : name;
}

int CurlDown::getDownloadFileLenth() {
    CurlEasy easy;
    long status = 0;
    curl_off_t length = -1;
    // The chain stops at the first failing call, and the result is then -1 whatever status and
    // length hold.
    const bool ok = easy.get() && curl_easy_setopt(easy.get(), CURLOPT_URL, mUrl.c_str()) == CURLE_OK &&
                    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L) == CURLE_OK &&
                    curl_easy_setopt(easy.get(), CURLOPT_HEADER, 0L) == CURLE_OK &&
                    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 20L) == CURLE_OK &&
                    curl_easy_perform(easy.get()) == CURLE_OK &&
                    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
                    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK;
    // An error page's length is no file's length.
    mFileLenth = ok && status >= 200 && status <= 299 && length >= 0 ? static_cast<double>(length) : -1;
    if (mFileLenth >= 0) std::printf("filesize : %0.0f bytes\n", mFileLenth);
    // Only the returned int is capped; mFileLenth keeps the full size for the comparisons in
    // download.
    return mFileLenth > 2147483647.0 ? 2147483647 : static_cast<int>(mFileLenth);
}

// Measures mFilePath, which names the file itself only after downloadControler has appended the
// name.
long CurlDown::getLocalFileLength() {
    struct stat info {};
    return ::stat(mFilePath.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

void CurlDown::setStopDown() {
    {
        std::lock_guard<std::mutex> lock(s_stopMutex);
        mStop = true;
    }
    log("----stop-lll--%s------", "true");
}

bool CurlDown::stopAsked() const {
    std::lock_guard<std::mutex> lock(s_stopMutex);
    return mStop;
}

void CurlDown::downloadControler() {
    log("--1-");
    const std::string name = FileNameOf(mUrl);
    // The call also sets mFileLenth, which download relies on. A remote length of 0 ends here with
    // error 1 too.
    if (name.empty() || getDownloadFileLenth() <= 0) {
        std::printf("download file fail...\n");
        if (mDelegate) mDelegate->onError(1);
        return;
    }
    log("--2-mFileLenth:%f", mFileLenth);
    mFileName = name;
    log("--3-");
    log("mFileName:%s;", mFileName.c_str());
    if (!mFilePath.empty() && mFilePath.back() != '/') mFilePath += '/';
    mFilePath += mFileName;
    log("mFilePath:%s", mFilePath.c_str());
    log("--6-");

    bool done = false;
    int idle = 0;
    // Sizes of 300, 300, 300 and 300 after four attempts on a new file give idle counts of 0, 1, 2
    // and 3, and the loop ends. If a stop arrives during the attempt that completes the file, done
    // is already true and onSuccess is still reported.
    while (!done && idle < kMostIdleAttempts) {
        const long before = getLocalFileLength();
        done = download();
        const bool stop = stopAsked();
        log("----stop---%s------", stop ? "true" : "false");
        if (stop) {
            log("----stop---------");
            break;
        }
        // A file that shrank because the server started it over counts as idle, just like one that
        // did not grow.
        idle = getLocalFileLength() > before ? 0 : idle + 1;
    }
    if (done) {
        log("download ok");
        if (mDelegate) mDelegate->onSuccess(mFilePath);
    } else {
        log("download fail");
        if (mDelegate) mDelegate->onError(3);
    }
}

bool CurlDown::download() {
    long local = getLocalFileLength();
    // A longer file than the remote one is no part of it.
    const char* mode = local > mFileLenth && mFileLenth > 0 ? "wb" : "ab";
    // Mode "wb" empties the file, so the resume offset must go back to 0 with it. 1200 local bytes
    // against 1000 remote ones are fetched afresh.
    if (*mode == 'w') local = 0;
    FILE* file = std::fopen(mFilePath.c_str(), mode);
    if (!file) return false;
    log("filePath:%s；leng:%ld", mFilePath.c_str(), local);
    if (mFileLenth > 0 && local >= mFileLenth) {
        std::fclose(file);
        return true;
    }
    CurlEasy easy;
    Attempt attempt;
    attempt.curl = easy.get();
    attempt.file = file;
    attempt.path = &mFilePath;
    attempt.resumedFrom = local;
    ProgressTarget progress{this, mDelegate, mFileLenth, &mFilePath};
    CURLcode result = CURLE_FAILED_INIT;
    if (easy.get()) {
        curl_easy_setopt(easy.get(), CURLOPT_URL, mUrl.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, static_cast<long>(mAttemptSeconds));
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, writeBytes);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &attempt);
        curl_easy_setopt(easy.get(), CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(local));
        curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, onTransferInfo);
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &progress);
        result = curl_easy_perform(easy.get());
    }
    long status = 0;
    if (easy.get()) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // The stream in attempt is closed, not file, because writeBytes may have reopened it or been
    // left with null. Closing before the size check below puts the buffered bytes on disk.
    if (attempt.file) std::fclose(attempt.file);
    // With no known size, as when download is called on its own, the transfer result and the
    // status alone decide.
    const bool whole = mFileLenth <= 0 || getLocalFileLength() == static_cast<long>(mFileLenth);
    return result == CURLE_OK && acceptedStatus(status) && whole;
}
