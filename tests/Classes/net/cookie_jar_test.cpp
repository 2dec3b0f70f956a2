// CookieJar: what it saves of a cookie file reads back to the same cookies; cookies that have
// expired, or whose domain libcurl would not read back as it lists it, are not saved.
#include "net/CookieJar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's text after a fresh jar has taken it and saved it.
std::string takeAndSave(const std::string& path) {
    CookieJar jar;
    const std::unique_ptr<CURL, EasyCleanup> transfer(curl_easy_init());
    EXPECT_EQ(jar.attach(transfer.get(), path), CURLE_OK);
    jar.save(transfer.get(), path);
    return readFile(path);
}

const char* const kKept =
    "# Netscape HTTP Cookie File\r\n"
    "# a comment\r\n"
    "\r\n"
    ".example.test\tTRUE\t/\tTRUE\t4102444800\tuid\t42\r\n"
    "#HttpOnly_service.example.test\tFALSE\t/api\tFALSE\t0\tsid\tq%3D1\r\n";

TEST(CookieJar, SavesWhatReadsBackAndLeavesOutWhatWouldNot) {
    struct Case {
        const char* what;
        const char* line;
        const char* name;  // the left-out cookie's name
    };
    const Case cases[] = {
        {"expired", "service.example.test\tFALSE\t/\tFALSE\t1\told\tgone", "old"},
        {"a domain of three dots, which loses one at each reading",
         "...example.test\tTRUE\t/\tFALSE\t0\tdots\tx", "dots"},
        {"a domain that lists as a comment", "#HttpOnly_.#HttpOnly.test\tFALSE\t/\tFALSE\t0\thash\tx",
         "hash"},
        {"a domain that lists empty", "..\tTRUE\t/\tTRUE\t4102444800\tnothing\tx", "nothing"},
        {"a domain that reads back as a header line",
         ".set-cookie: a=1; Domain=x.test\tFALSE\t/\tFALSE\t0\theader\tx", "header"},
    };
    const testing_support::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("cookieFile.txt", std::string(kKept) + c.line + "\n");
        const std::string saved = takeAndSave(path);
        EXPECT_EQ(saved.rfind("# Netscape HTTP Cookie File\n", 0), 0u) << saved;
        EXPECT_NE(saved.find("\tuid\t42\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("#HttpOnly_service.example.test\tFALSE\t/api\tFALSE\t0\tsid\tq%3D1\n"),
                  std::string::npos)
            << saved;
        EXPECT_EQ(saved.find(std::string("\t") + c.name + "\t"), std::string::npos) << saved;
        EXPECT_EQ(takeAndSave(path), saved) << "the saved file reads back to the same cookies";
    }
}

TEST(CookieJar, AMissingFileIsAnEmptyJar) {
    const testing_support::TempDir folder;
    EXPECT_EQ(takeAndSave(folder.path() + "cookieFile.txt"), "# Netscape HTTP Cookie File\n");
}

// A client that goes sets its transfers' flag, then lets go of the file, and its folder may go
// next. A transfer of it that only now attaches, and one that ends only now, must not bring the
// file back.
TEST(CookieJar, AStoppedClientsTransfersNeitherTakeNorWriteTheFileAfterItLetGo) {
    const testing_support::TempDir folder;
    const std::string path = folder.write("cookieFile.txt", kKept);
    CookieJar jar;
    const std::unique_ptr<CURL, EasyCleanup> running(curl_easy_init());
    const std::unique_ptr<CURL, EasyCleanup> late(curl_easy_init());
    std::atomic<bool> stopped{false};
    ASSERT_EQ(jar.attach(running.get(), path, &stopped), CURLE_OK);
    stopped.store(true);
    jar.forget();
    std::remove(path.c_str());
    EXPECT_EQ(jar.attach(late.get(), path, &stopped), CURLE_OK);
    jar.save(running.get(), path, &stopped);
    jar.save(late.get(), path, &stopped);
    EXPECT_FALSE(std::ifstream(path).good());
    // A client that has not stopped takes the file again.
    std::atomic<bool> next{false};
    EXPECT_EQ(jar.attach(late.get(), path, &next), CURLE_OK);
    jar.save(late.get(), path, &next);
    EXPECT_EQ(readFile(path), "# Netscape HTTP Cookie File\n");
}

}  // namespace
