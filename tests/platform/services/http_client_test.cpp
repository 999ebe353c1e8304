// Form posts against loopback servers that the tests start: the answer's status decides sent or
// failed, and nothing but a 2xx counts as sent.
#include "platform/services/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/main_thread_queue.h"

namespace {

// A loopback server answering every form post with `status`, keeping the last body it got.
struct FormServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Written on the server's thread before the answer goes out, and read by the test after that
    // answer has arrived, so the two do not overlap.
    std::string lastBody;
    std::string lastType;

    explicit FormServer(int status) {
        server.Post("/form", [this, status](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            lastType = req.get_header_value("Content-Type");
            res.status = status;
            res.set_content("ok", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known by the time Url() is used.
        // The constructor then waits for the server to run, because stop() in the destructor needs
        // a running server to end the loop that join() waits for.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FormServer() {
        // Stopping makes listen_after_bind return. The thread must be joined after that, since
        // destroying a std::thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/form"; }
};

// Listens but never accepts nor answers: a post to it runs into its time-out.
struct SilentServer {
    int fd = -1;
    int port = 0;
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, which lets the kernel pick a free one.
        // getsockname then reads back which one it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd); }
};

// Drains the main-thread queue until the post's answer arrives (the worker is bounded by its
// time-out, so this ends).
std::optional<HttpResult> AwaitAnswer(HttpPost& post, std::optional<HttpResult>& answer) {
    // The callback runs inside Drain, on this thread, so `answer` needs no lock.
    while (!answer) {
        MainThreadQueue::Drain();
        // The worker may queue its answer just after the first Drain and then finish. Draining
        // once more picks it up without another sleep.
        if (!answer && post.finished()) MainThreadQueue::Drain();
        if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answer;
}

TEST(HttpClientTest, TheAnswersStatusDecidesSentOrFailed) {
    struct Case {
        int status;
        bool sent;
    };
    for (const Case c : {Case{200, true}, Case{204, true}, Case{500, false}, Case{404, false}}) {
        // The server is declared before the post, so it is destroyed after it and stays up for as
        // long as the post lives.
        FormServer server(c.status);
        std::optional<HttpResult> answer;
        HttpPost post(server.Url(), {{"entry.1", "a b&c"}, {"entry.2", "ş"}}, 5, [&](const HttpResult& r) { answer = r; });
        AwaitAnswer(post, answer);
        EXPECT_EQ(answer->sent, c.sent) << c.status;
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->error.empty(), c.sent) << answer->Describe();
        // A space becomes "+", "&" becomes %26 so that it does not split the field, and "ş" is
        // sent as its two UTF-8 bytes, C5 9F.
        EXPECT_EQ(server.lastBody, "entry.1=a+b%26c&entry.2=%C5%9F") << "form-encoded, in order";
        EXPECT_EQ(server.lastType, "application/x-www-form-urlencoded");
    }
}

TEST(HttpClientTest, NoAnswerIsAFailureNeverSent) {
    SilentServer silent;
    const HttpResult timedOut =
        HttpClient::PostFormNow("http://127.0.0.1:" + std::to_string(silent.port) + "/form", {{"k", "v"}}, 0.3);
    EXPECT_FALSE(timedOut.sent);
    // Status 0 stands for no HTTP answer at all, which tells a time-out or a refused connection
    // from a server's own error code.
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_FALSE(timedOut.error.empty());

    // The temporary server is destroyed at the end of the statement that reads its port, leaving a
    // number that nothing listens on.
    int closedPort = 0;
    { closedPort = SilentServer().port; }  // bound once, now closed
    const HttpResult refused =
        HttpClient::PostFormNow("http://127.0.0.1:" + std::to_string(closedPort) + "/form", {{"k", "v"}}, 2);
    EXPECT_FALSE(refused.sent);
    EXPECT_EQ(refused.status, 0);
}

TEST(HttpClientTest, OnlyHttpAddressesArePostedTo) {
    // These have another scheme, no host, or a space in the host. PostFormNow has to turn them
    // down by itself as well, not count on the caller having asked IsPostableUrl.
    for (const char* bad : {"", "file:///etc/passwd", "ftp://host/x", "http://", "https:///x", "http://a b/",
                            "javascript:alert(1)"}) {
        EXPECT_FALSE(HttpClient::IsPostableUrl(bad)) << bad;
        EXPECT_FALSE(HttpClient::PostFormNow(bad, {}, 1).sent) << bad;
    }
    EXPECT_TRUE(HttpClient::IsPostableUrl("https://forms.example.com/x/formResponse"));
}

TEST(HttpClientTest, APostLetGoOfBeforeItsAnswerAnswersNobody) {
    FormServer server(200);
    // Declared outside the block, so it is still alive when the queue is drained after the post
    // has gone.
    bool called = false;
    {
        // The loop waits for the worker without draining, so the post is destroyed with its answer
        // not yet delivered. The Drain that follows must then leave the callback alone.
        HttpPost post(server.Url(), {{"k", "v"}}, 5, [&](const HttpResult&) { called = true; });
        while (!post.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    MainThreadQueue::Drain();
    EXPECT_FALSE(called);
}

}  // namespace
