// A transfer that starts on https never follows a redirect to plain http; one on http may go either way.
#include <gtest/gtest.h>

#include <string>

#include "engine/network/redirect_protocols.h"

namespace {

TEST(RedirectProtocols, AnHttpsStartStaysOnHttps) {
    EXPECT_STREQ(engine::redirectProtocolsFor("https://service.example.org/services/x"), "https");
    EXPECT_STREQ(engine::redirectProtocolsFor("HTTPS://service.example.org/"), "https");
    EXPECT_STREQ(engine::redirectProtocolsFor("http://127.0.0.1:8080/services/x"), "http,https");
    EXPECT_STREQ(engine::redirectProtocolsFor("httpsx"), "http,https");
}

}  // namespace
