/*
 * Checks the filter for web addresses and the Open call that applies it before handing an address
 * to the desktop. The desktop is a replaceable callback, so the test records what reaches it and
 * decides whether it accepts. Refusals show up both as a false result and as a log line, which is
 * why the log is captured. The callback is static state and has to be cleared after use.
 */
#include "platform/services/url_opener.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

TEST(UrlOpenerTest, OnlyWellFormedWebAddressesPass) {
    struct Case {
        const char* url;
        bool web;
    };
    // Accepted rows cover both schemes in either letter case, a port, a query without a path and a
    // numeric host. Each refused row breaks one rule, such as a user part before the host, an
    // empty host label or a port of six digits.
    const Case cases[] = {
        {"https://store.example.com/app/torvane", true},
        {"http://chat.example.com/invite/torvane", true},
        {"HTTPS://Store.Example.com", true},
        {"https://example.com:8443/a/b?c=1&d=%20e#top", true},
        {"https://example.com?x=1", true},
        {"https://127.0.0.1/", true},
        {"", false},
        {"store.example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/<tag>", false},
        {"https://example.com/a\\b", false},
        {"https://example.com/\nnext", false},
        {"https://example.com/caf\xc3\xa9", false},
        {"https://store.example.com@elsewhere.example/", false},
        {"https://example..com", false},
        {"https://-example.com", false},
        {"https://example.com:", false},
        {"https://example.com:80a", false},
        {"https://example.com:123456", false},
        {" https://example.com", false},
        {"https://example.com;rm -rf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsWebAddress(c.url), c.web) << c.url;
    // The address has 20 + 3000 = 3020 characters, each of them allowed, so length is the one
    // reason to refuse it.
    EXPECT_FALSE(UrlOpener::IsWebAddress("https://example.com/" + std::string(3000, 'a'))) << "too long";
}

TEST(UrlOpenerTest, OpensThroughTheDesktopOnlyWhenThereIsOneAndSaysWhenItRefuses) {
    Log::SetEcho(false);
    Log::ClearCapture();
    UrlOpener::SetOpener({});
    EXPECT_FALSE(UrlOpener::Open("https://example.com/"));
    EXPECT_TRUE(Log::Contains("would open https://example.com/"));

    struct ForgetOpener {
        ~ForgetOpener() { UrlOpener::SetOpener({}); }  // even when a check stops the test early
    } forget;
    std::vector<std::string> handed;
    bool accept = true;
    // The callback refers to locals of this test, so it must not stay installed after they are
    // gone.
    UrlOpener::SetOpener([&](const std::string& url, std::string* why) {
        handed.push_back(url);
        if (!accept) *why = "no browser";
        return accept;
    });
    EXPECT_TRUE(UrlOpener::Open("https://example.com/"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::Open("https://example.com/\x1b[31mred"));
    EXPECT_TRUE(Log::Contains("https://example.com/?[31mred")) << "logged without its control letters";
    // From here the callback still records the address but turns it down, so handed ends with two
    // entries. The two addresses that fail the filter never get that far.
    accept = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
    EXPECT_TRUE(Log::Contains("the desktop did not open https://example.org/: no browser"));
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.com/", "https://example.org/"}));
    UrlOpener::SetOpener({});
}

}  // namespace
