#pragma once
// A clean phone layer for each test: its own data folder and preferences, every shared switch of
// the ad layer at its default, no seams filled, a device that reports nothing unless the test
// says, and no site to ping (so nothing leaves the machine unless a test serves it).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "game/frame/ad_seams.h"
#include "game/frame/time_seams.h"
#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/ad_format_seams.h"
#include "game/mobile/connection_manager.h"
#include "game/trading/car_sell_panel.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/prefs.h"
#include "platform/services/analytics_service.h"
#include "platform/services/android_activity.h"
#include "platform/services/device_info.h"
#include "platform/services/mobile_ads_sandbox.h"
#include "platform/services/remote_settings_service.h"
#include "support/engine_fixture.h"

class PhoneLayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("torvane_phone_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        ResetLayer();
        DeviceInfo::SetOverride(DeviceFacts{"Linux 6.1", 16000, -1, -1});
        WebsiteSettings::SetForTests({});
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetLayer();
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder_);
    }
    static void ResetLayer() {
        // First, so that no dependency check answers into the next test's queue.
        AnalyticsService::Reset();
        MobileAdsSandbox::Reset();
        MainThreadQueue::Clear();
        Prefs::Reset();
        AdConstants::Reset();
        AdController::ClearEvents();
        AdFormatSeams::Reset();
        AdSeams::Reset();
        TimeSeams::Reset();
        CarSellSeams::Reset();
        DeviceInfo::SetOverride(std::nullopt);
        DeviceInfo::SetLowMemoryListener(nullptr);
        WebsiteSettings::Reset();
        RemoteSettingsService::Reset();
        AndroidActivity::Reset();
        Application::SetPlatform("desktop");
    }
    // Frames (each draining the main-thread queue) until `done` holds or `seconds` of real time
    // have gone by; the services answer from their own threads.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::filesystem::path folder_;
};

// A loopback server answering GET /x with `status` and `body`; counts the requests it got.
struct LoopbackServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};

    LoopbackServer(int status, std::string body) {
        server.Get("/x", [this, status, body](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            res.set_content(body, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }
};

// An address on which nothing listens: a request to it fails at once.
inline std::string ClosedUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x";
}
