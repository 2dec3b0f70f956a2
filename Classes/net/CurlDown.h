#pragma once
// CurlDown: a resumable download of one file into a folder, on libcurl's easy interface, reporting
// to a CurlDownDelegate. Nothing in the game uses it.
//
// downloadControler() blocks its caller's thread: it asks for the remote size (a HEAD request), then
// runs attempts of at most 2 s each, every one resuming where the local file ends, until the file
// is whole, a stop has been asked for (setStopDown, from any thread), or three attempts in a row
// have brought no byte. Only answers 200 and 206 are written: an error page is never appended, and a
// server that answers a resumed request with the whole file (200) has the file started over. The
// file is named after the last segment of the address, confined to the folder. Progress comes from
// libcurl's transfer-info callback.

#include <string>

#include "engine/base/ref.h"

class CurlDown;

class CurlDownDelegate {
  public:
    // The download failed: 1 the remote size is unknown (or the address names no file), 3 the
    // download did not complete.
    virtual void onError(int code) = 0;
    // `percent` of the file at `path` is there.
    virtual void onProgress(double percent, CurlDown* down, std::string path) = 0;
    // The whole file is at `path`.
    virtual void onSuccess(std::string path) = 0;

  protected:
    ~CurlDownDelegate() = default;
};

class CurlDown : public engine::Ref {
  public:
    // Attempts in a row that bring no byte, after which a download gives up.
    static constexpr int kMostIdleAttempts = 3;

    CurlDown() = default;
    // Downloads `url` into the folder `folder`.
    CurlDown(std::string url, std::string folder);

    // Who hears of the download (may be null).
    void setDelegate(CurlDownDelegate* delegate) { mDelegate = delegate; }
    // Runs the whole download, ending in onSuccess or onError.
    void downloadControler();
    // Asks a running download to stop after its running attempt.
    void setStopDown();
    // The remote size in bytes (a HEAD request answered with 2xx and a length); -1 when unknown.
    int getDownloadFileLenth();
    // The size of the local file, 0 when there is none.
    long getLocalFileLength();
    // One attempt; true when the local file is whole afterwards.
    bool download();

    // The file name taken from `url`: its last path segment without query or fragment, with every
    // byte other than letters, digits, '.', '-' and '_' replaced by '_'; "" when nothing is left
    // or it is "." or "..".
    static std::string FileNameOf(const std::string& url);

  private:
    // Whether a stop has been asked for.
    bool stopAsked() const;

    std::string mFileName;
    bool mStop = false;
    std::string mFilePath;
    double mFileLenth = 0;
    std::string mUrl;
    int mAttemptSeconds = 2;
    CurlDownDelegate* mDelegate = nullptr;
};
