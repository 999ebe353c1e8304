/*
 * Takes one advertising controller from its settings to a running ads SDK. Awake claims Instance,
 * loads the settings and creates the device-settings child; Start probes the network, and the
 * answer leads through InitializeAdsSdk to the SDK request, whose reply ends in LoadAds. Offline,
 * LoadAds runs straight away and CheckMyInternet can request the SDK later. Callbacks look
 * Instance up again instead of capturing this, because the controller may be gone when they
 * arrive. Flags keep the SDK request and the low-memory handling from happening twice.
 */
#include "game/mobile/ad_controller.h"

#include "game/mobile/ad_format_seams.h"
#include "game/mobile/device_settings_manager.h"
#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/services/android_activity.h"
#include "platform/services/device_info.h"

AdController::Settings AdController::Settings::LoadShipped() {
    Settings s;
    const std::filesystem::path file = Application::contentPath() / "mobile" / "ad_controller.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    // A file that cannot be read and text that does not parse both end as an empty json, so one
    // test below covers them along with a top level that is no object.
    const std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Warning("AdController: " + file.string() + " cannot be used; the controller runs on its defaults");
        return s;
    }
    FromJson(*json, s, file.string());
    return s;
}

// The switches are copies: editing settings directly later leaves them as they were, so changes
// should go through Apply.
void AdController::Apply(const Settings& s) {
    settings = s;
    showLogs = s.showLogs;
    showCrossPromotions = s.showCrossPromotions;
    sendAdPaidEvents = s.sendAdPaidEvents;
    showAdsOnBecomeActive = s.showAdsOnBecomeActive;
    Active_DontdestroyOnLoad = s.Active_DontdestroyOnLoad;
    // Numbers outside 0 to 2 fall back to Update; a plain cast of 7 would give a value that no
    // enumerator names.
    rewardMethod = s.rewardMethod >= 0 && s.rewardMethod <= 2 ? static_cast<RewardsMethod>(s.rewardMethod) : RewardsMethod::Update;
}

void AdController::AdLog(const std::string& line) const {
    if (showLogs) Log::Info(line);
}

std::string AdController::AdTypeName(AdType type) {
    switch (type) {
        case AdType::STATIC: return "STATIC";
        case AdType::INTERSTITIAL: return "INTERSTITIAL";
        case AdType::REWARDED: return "REWARDED";
        case AdType::REWARDED_INTERSTITIAL: return "REWARDED_INTERSTITIAL";
        case AdType::OPEN_AD: return "OPEN_AD";
    }
    return "";
}

std::string AdController::DeviceSettingName(DeviceSetting mode) {
    // Indexed by the enum's value, so a new DeviceSetting needs its name at the same position. A
    // value past the end gives an empty text.
    static const char* kNames[] = {"NONE", "Device_8_1", "Device_8_1_LoWMemory", "LowMemory", "LowGraphicMemory",
                                   "LowBattery", "TrimMemory"};
    const auto i = static_cast<std::size_t>(mode);
    return i < std::size(kNames) ? kNames[i] : "";
}

void AdController::Awake() {
    // A later controller removes its own object and leaves the first in charge. Start and
    // OnDestroy test Instance for the same reason.
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Must come before the DontDestroyOnLoad test below, which reads a switch set by Apply.
    Apply(Settings::LoadShipped());
    // The device settings live on their own object under the controller.
    GameObject* device = GameObject::Create("RemoteDeviceSettings", &transform());
    remoteDeviceSettings = device->AddComponent<DeviceSettingsManager>();
    if (Active_DontdestroyOnLoad) DontDestroyOnLoad(gameObject());
}

void AdController::OnDestroy() {
    // A duplicate ends here too and must not clear the real controller's Instance or its
    // low-memory listener.
    if (Instance != this) return;
    Instance = nullptr;
    if (lowMemorySubscribed_) DeviceInfo::SetLowMemoryListener(nullptr);
}

void AdController::Start() {
    if (Instance != this) return;
    Network::IsAvailable([](ConnectionResult result) {
        if (AdController* ads = Instance) ads->OnInternetProcessComplete(result);
    });
    AdLog("------ Display cut-out mode: never ------");
    AndroidActivity::RunOnUiThread([] { AndroidActivity::SetLayoutInDisplayCutoutModeNever(); });
}

void AdController::OnInternetProcessComplete(ConnectionResult result) {
    AdLog(result == ConnectionResult::Working ? "------Internet Available------" : "------No Internet Available------");
    AdConstants::shouldShowRateMenu = AdConstants::isInternetAvaialble;
    AdLog(AdConstants::Colorize("Device settings: the built-in document is used", "Red", true));
    // Set before InitializeAdsSdk, which hands this text to the device settings.
    jsonDefaultValue = BuiltInDeviceSettings();
    InitializeAdsSdk();
}

void AdController::InitializeAdsSdk() {
    if (sdkRequested_ || isFirstAdsFlowdone) return;  // the road runs once per launch
    // The device document goes in before any LoadAds, so the allowed formats are settled before
    // ads are loaded.
    if (remoteDeviceSettings) remoteDeviceSettings->GetJson(jsonDefaultValue);
    else Log::Error("AdController: no device settings; every format stays allowed");
    // Once a low-memory notice has been handled, no listener is set again.
    lowMemorySubscribed_ = !lowMemoryHandled_;
    if (lowMemorySubscribed_) DeviceInfo::SetLowMemoryListener([] { NotifyLowMemory(); });
    // Offline, the flow counts as done and ads may show, but sdkRequested_ stays false. That is
    // what lets CheckMyInternet start the SDK later, after which LoadAds runs a second time.
    if (!AdConstants::GetInternetStatus()) {
        AdLog("------ ADS INITIALIZING FAILED -------");
        isFirstAdsFlowdone = true;
        canShowAds = true;
        LoadAds();
        return;
    }
    InitializeSdkOnce();
}

void AdController::InitializeSdkOnce() {
    if (sdkRequested_) return;
    // Set before the SDK is called, so another request made while the answer is pending is
    // dropped.
    sdkRequested_ = true;
    MobileAdsSandbox::RequestConfiguration config;
    config.tagForChildDirectedTreatment = MobileAdsSandbox::ChildDirectedTreatment::Unspecified;
    if (settings.testBuild) {
        config.testDeviceIds.push_back("SIMULATOR");
        if (!settings.android_TestingDeviceId.empty()) config.testDeviceIds.push_back(settings.android_TestingDeviceId);
    }
    MobileAdsSandbox::SetRequestConfiguration(config);
    // The SDK answers on its own thread; the controller is read again on the main thread.
    MobileAdsSandbox::Initialize([](std::vector<MobileAdsSandbox::AdapterStatus> adapters) {
        // The list is moved into the queued task because the callback's own copy is gone by the
        // time the main thread runs it.
        MainThreadQueue::Enqueue([adapters = std::move(adapters)] {
            if (AdController* ads = Instance) ads->HandleInitCompleteAction(adapters);
        });
    });
}

void AdController::HandleInitCompleteAction(const std::vector<MobileAdsSandbox::AdapterStatus>& adapters) {
    for (const MobileAdsSandbox::AdapterStatus& a : adapters)
        AdLog("------ Adapter: " + a.name + (a.ready ? " is initialized. ------" : " not ready. ------"));
    AdLog("------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------");
    LoadAds();
}

void AdController::LoadAds() {
    // The report waits in a coroutine of its own, so loading goes on without the ten-second delay.
    StartCoroutine(WaitAndLogAnalytics(10));
    AdFormatSeams::LoadingAds();
}

Routine AdController::WaitAndLogAnalytics(float delay) {
    co_await WaitForSecondsRealtime{delay};
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) {
        // The mode is read after the wait, so a low-memory notice in those ten seconds is reported
        // as "TrimMemory". Analytics is looked up after it too, as the component can come or go
        // meanwhile.
        analytics->DeviceSettings(DeviceSettingName(deviceSettingMode));
        if (!settings.deviceModel.empty() && !settings.deviceGraphicsMemory.empty())
            analytics->checkGraphicMemory(settings.deviceModel, settings.deviceGraphicsMemory);
    }
}

void AdController::CheckMyInternet() {
    Network::IsAvailable([](ConnectionResult result) {
        Log::Info(result == ConnectionResult::Working ? "Internet Available" : "Internet Not Available");
        // A launch that started offline brings the SDK up once the internet is found.
        AdController* ads = Instance;
        // A launch that already requested the SDK stops at sdkRequested_. GetInternetStatus adds
        // the shared flag and the device's interfaces to the probe's own answer.
        if (ads && result == ConnectionResult::Working && !ads->sdkRequested_ && AdConstants::GetInternetStatus())
            ads->InitializeSdkOnce();
    });
}

void AdController::NotifyLowMemory() {
    // A notice that arrives after unsubscribing is ignored.
    if (AdController* ads = Instance; ads && ads->lowMemorySubscribed_) ads->OnLowMemory();
}

void AdController::OnLowMemory() {
    if (lowMemoryHandled_) return;
    // Marked as handled and unsubscribed before the work starts, so a further notice raised
    // meanwhile returns at once.
    lowMemoryHandled_ = true;
    lowMemorySubscribed_ = false;
    DeviceInfo::SetLowMemoryListener(nullptr);
    deviceSettingMode = DeviceSetting::TrimMemory;
    AdLog("---------Device is on Low Memory Settings---------");
    if (remoteDeviceSettings) remoteDeviceSettings->ApplyLowMemorySettings();
    AdConstants::EnableGC();
}
