#pragma once
// CookieJar: cookies that several libcurl transfers share, kept in a cookie file between runs.
//
// Promises:
// - Transfers attached to one jar share its cookies while they run in parallel (libcurl's share
//   interface, under the jar's locks), so no transfer loses another's cookies.
// - The jar takes the cookies of a file when a transfer first attaches with that file (and again
//   whenever a transfer attaches with another file): the cookies it held are dropped first. The
//   file is read line by line; blank lines, a trailing CR and comment lines ("#", except the
//   "#HttpOnly_" lines of cookies) are skipped, and every other line goes to libcurl, which keeps
//   the cookies it can read and passes over the rest. A missing file is an empty jar.
// - `save` writes every cookie of the jar to the file it took them from, one writer at a time and
//   whole (through a temporary file readable by its owner only, mode 0600); it does nothing once
//   the jar has moved to another file. Left out are cookies that have expired and cookies of
//   domains that no host matches and that libcurl would not read back as they are (empty, or
//   starting with "#" or two dots). A file the jar wrote reads back to the same cookies; of a
//   file written elsewhere, libcurl may read a cookie that it then lists otherwise.
// - `forget` lets go of the file: a save under way ends first, and later saves do nothing until a
//   transfer attaches with a file again (which takes the file's cookies).
// - A transfer may name a `stopped` flag (its client's): once the flag is set, that transfer's
//   attach takes no file and its save writes nothing. The flag is read under the lock that
//   `forget` takes, so a client that sets its flag and then forgets the file has no transfer write
//   the file after that, even one that had not yet attached.
// Safe to use from any thread. A transfer must be cleaned up before its jar goes.

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <string>

class CookieJar {
  public:
    CookieJar();
    ~CookieJar();
    CookieJar(const CookieJar&) = delete;
    CookieJar& operator=(const CookieJar&) = delete;

    // Joins `curl` to the jar, taking the cookies of `file` first when the jar holds another's
    // (unless `stopped` is set).
    CURLcode attach(CURL* curl, const std::string& file, const std::atomic<bool>* stopped = nullptr);
    // Writes the whole jar to `file`, unless the jar has since moved to another file or `stopped`
    // is set.
    void save(CURL* curl, const std::string& file, const std::atomic<bool>* stopped = nullptr);
    // Lets go of the file the jar took its cookies from; returns once no save is under way.
    void forget();

  private:
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* jar);
    static void unlock(CURL*, curl_lock_data data, void* jar);

    CURLSH* m_share;
    std::mutex m_locks[CURL_LOCK_DATA_LAST];
    std::mutex m_fileMutex;
    std::string m_loadedFile;  // whose cookies the jar holds; guarded by m_fileMutex
};
