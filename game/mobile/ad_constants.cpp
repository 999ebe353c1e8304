/*
 * Answers whether the network is there, whether ads and menus may show and whether a package is
 * installed. Lasting choices are stored preferences in which a missing key counts as 1, so
 * everything is on until a 0 is written. Passing state sits in static fields, which Reset restores
 * without touching the preferences. Turning ads off or rating the app also destroys the plain
 * banner if a controller exists.
 */
#include "game/mobile/ad_constants.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "game/mobile/ad_controller.h"
#include "platform/core/prefs.h"
#include "platform/services/android_activity.h"

namespace {
int g_reachability = -1;

// A network interface that is up and not the loopback one.
bool MachineHasNetwork() {
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the answer is no network.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // The walk uses its own pointer because freeifaddrs needs the head of the list. Entries
    // without an address are passed over. A match shows a live interface, not that the internet
    // answers.
    for (ifaddrs* a = list; a && !found; a = a->ifa_next)
        found = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return found;
}

void SetKey(const char* key, int value) {
    // Saved at once, so the choice does not wait for some later save.
    Prefs::SetInt(key, value);
    Prefs::Save();
}
}  // namespace

// While the flag is false the interfaces are not asked at all.
bool AdConstants::GetInternetStatus() { return isInternetAvaialble && isInternetReachable(); }

bool AdConstants::isInternetReachable() {
    if (g_reachability >= 0) return g_reachability == 1;
    return MachineHasNetwork();
}

void AdConstants::SetReachabilityForTests(int reachable) { g_reachability = reachable; }

bool AdConstants::shouldDisplayAds() { return Prefs::GetInt(kAdsKey, 1) == 1; }
bool AdConstants::shouldDisplayRateMenu() { return Prefs::GetInt(kRateKey, 1) == 1; }
bool AdConstants::shouldDisplayCPMenu() { return Prefs::GetInt(kCrossPromoMenuKey, 1) == 1; }

void AdConstants::disableAds() {
    SetKey(kAdsKey, 0);
    if (AdController* ads = AdController::Instance) ads->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

// Only the preference changes; a banner destroyed by disableAds is not brought back here.
void AdConstants::EnableAds() { SetKey(kAdsKey, 1); }

void AdConstants::userHasRatedApp() {
    SetKey(kRateKey, 0);
    if (AdController* ads = AdController::Instance) ads->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

bool AdConstants::checkPackageAppIsPresent(const std::string& packageId) { return IsCurrentPackageAvailable(packageId); }

// Needs an exact match, case included, and fetches the installed list anew on each call.
bool AdConstants::IsCurrentPackageAvailable(const std::string& packageId) {
    for (const std::string& installed : AndroidActivity::InstalledPackages())
        if (installed == packageId) return true;
    return false;
}

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
    return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

void AdConstants::Reset() {
    currentState = States::OnGameOver;
    previousRewardedAdShown = RewardedAdsShowState::None;
    isInternetAvaialble = isInternetBeingChecked = shouldShowRateMenu = false;
    isLowEndDevice = limitAds = false;
    showBannerAd = showAdaptiveBannerAd = showNativeBannerAd = showStaticAd = true;
    showInterstitialAd = showRewardedAd = showRewardedInterstitialAd = showAppOpenAd = true;
    sawRewarded = sawCompleteRewardedAd = isRewardedAdClosed = IsAdWasShowing = false;
    // Lifts a pin set by a test, so the next question goes to the machine again.
    g_reachability = -1;
}
