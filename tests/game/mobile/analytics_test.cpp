// Analytics: the event lines both sinks write (exact names, typed parameters), the service holding
// its events until its dependency check has switched collection on, and the paid ad values summed
// per format in whole micros until they reach one cent.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "game/mobile/ad_controller.h"
#include "game/mobile/analytics_manager.h"
#include "game/mobile/nq_analysis_manager.h"
#include "phone_layer_fixture.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

// Checks the events by reading back the file the sinks write, so names, parameter keys and value
// types are compared as they are stored.
class AnalyticsTest : public PhoneLayerTest {
protected:
    NQAnalysisManager* Make(NQAnalysisManager::AnalyticsType type) {
        NQAnalysisManager* m = GameObject::Create("NQAnalysisManager")->AddComponent<NQAnalysisManager>();
        // The type is set before any frame runs, so the choice is in place when the manager
        // starts.
        m->analyticsType = type;
        return m;
    }
    // The file's events as {sink, name, parameters}.
    static std::vector<Json> Lines() {
        std::vector<Json> out;
        std::ifstream in(AnalyticsService::FilePath());
        // The file holds one JSON object per line, and each line is parsed on its own. An
        // unreadable line is reported as a failure but does not stop the reading.
        for (std::string line; std::getline(in, line);) {
            std::optional<Json> j = ParseJson(line);
            EXPECT_TRUE(j && j->contains("time")) << line;
            // The time must be present but differs from run to run, so it is checked above and
            // left out of what is compared.
            if (j) out.push_back(Json{{"sink", (*j)["sink"]}, {"name", (*j)["name"]}, {"parameters", (*j)["parameters"]}});
        }
        return out;
    }
    // Without parameters the event carries an empty object and not a null, since the two are not
    // equal when the lines are compared.
    static Json Event(const char* sink, const char* name, Json parameters = Json::object()) {
        return Json{{"sink", sink}, {"name", name}, {"parameters", std::move(parameters)}};
    }
};

TEST_F(AnalyticsTest, TheServiceHoldsEventsUntilItsCheckHasRunOnItsThread) {
    NQAnalysisManager* m = Make(NQAnalysisManager::AnalyticsType::SERVICE);
    m->CustomEvent("MainMenu");
    // No frame has run since the manager was made, so its check has not switched collection on.
    // The event waits in memory and no file exists yet.
    EXPECT_EQ(AnalyticsService::heldEvents(), 1u);
    EXPECT_FALSE(Files::Exists(AnalyticsService::FilePath()));
    ASSERT_TRUE(RunUntil([] { return AnalyticsService::collectionEnabled(); }));  // Start runs the check
    EXPECT_EQ(Lines(), std::vector<Json>{Event("service", "MainMenu")});
    EXPECT_TRUE(Log::Contains("MainMenu"));
}

TEST_F(AnalyticsTest, EachOperationWritesItsNamesToItsSink) {
    // Switched on by hand so that events are written at once and can be read back without waiting
    // for the check.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    const std::string v = Application::version();
    struct Case {
        NQAnalysisManager::AnalyticsType type;
        std::vector<Json> expected;
    };
    // The type steers just the ad and device lines: SERVICE and ENGINE send them to different
    // sinks under different parameter keys, and NONE drops them. The custom event, the version and
    // the graphic memory go to the service in all three cases.
    const Case cases[] = {
        {NQAnalysisManager::AnalyticsType::SERVICE,
         {Event("service", "Car_sell_successfully"), Event("service", "Ads_Analysis", {{"Ads", "BANNER"}}),
          Event("service", "Game_Version", {{"Version", "V_" + v}}), Event("service", "Ads_Analysis", {{"Ads", "STATIC"}}),
          Event("service", "Device_Settings", {{"Device_Type", "NONE"}}),
          Event("service", "Graphic_Memory", {{"Device_Info_Memory", "Pixel_512"}})}},
        {NQAnalysisManager::AnalyticsType::ENGINE,
         {Event("service", "Car_sell_successfully"), Event("engine", "Ads_Analysis", {{v, "BANNER"}}),
          Event("service", "Game_Version", {{"Version", "V_" + v}}), Event("engine", "Ads_Analysis", {{v, "STATIC"}}),
          Event("engine", "Device_Settings", {{"Type", "NONE"}}),
          Event("service", "Graphic_Memory", {{"Device_Info_Memory", "Pixel_512"}})}},
        {NQAnalysisManager::AnalyticsType::NONE,
         {Event("service", "Car_sell_successfully"), Event("service", "Game_Version", {{"Version", "V_" + v}}),
          Event("service", "Graphic_Memory", {{"Device_Info_Memory", "Pixel_512"}})}},
    };
    for (const Case& c : cases) {
        // Events are appended to one file, so it is removed before each case to leave only that
        // case's lines in the comparison.
        Files::Delete(AnalyticsService::FilePath());
        Log::ClearCapture();
        // A new manager for each case also means a new version line. Game_Version is expected in
        // all three lists, so its once-only rule holds per manager and not per run.
        NQAnalysisManager* m = Make(c.type);
        m->CustomEvent("Car_sell_successfully");
        m->AdAnalysis("BANNER");
        m->AdAnalysis("STATIC");  // the version goes with the first only
        m->DeviceSettings("NONE");
        m->checkGraphicMemory("Pixel", "512");
        EXPECT_EQ(Lines(), c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(Log::Contains("No analytics sent"), c.type == NQAnalysisManager::AnalyticsType::NONE);
    }
    EXPECT_EQ(NQAnalysisManager::Instance, FindObjectsOfType<NQAnalysisManager>().back());  // the last that woke
}

TEST_F(AnalyticsTest, PaidValuesAreSummedPerFormatAndSentFromOneCent) {
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AdController* ads = GameObject::Create("AdController")->AddComponent<AdController>();
    // The manager takes this switch from the controller, which is why a controller exists in this
    // test.
    ads->sendAdPaidEvents = true;
    NQAnalysisManager* m = Make(NQAnalysisManager::AnalyticsType::SERVICE);
    const ResponseInfo response{"SandboxAdapter"};
    auto paid = [&](const char* format, int64_t micros) {
        m->PaidAdAnalytics(format, response, AdValue{micros, "USD", AdValue::PrecisionType::Precise});
    };
    // Sums are kept in micros, a millionth of the currency unit. 4000 micros read as 0.004, and
    // the 10000 micros of one cent are the limit for sending.
    paid("BANNER", 4000);
    paid("INTERSTITIAL", 9900);
    EXPECT_EQ(m->getAdValue("BANNER"), "0.004");
    EXPECT_EQ(m->getAdValue("INTERSTITIAL"), "0.0099");
    EXPECT_TRUE(Lines().empty());
    paid("BANNER", 6000);  // exactly one cent
    // 4000 + 6000 = 10000 reaches the limit, so the sum is sent and starts again at 0. The other
    // format is 100 micros short of it and keeps its own sum.
    EXPECT_EQ(m->getAdValue("BANNER"), "0");
    EXPECT_EQ(m->getAdValue("INTERSTITIAL"), "0.0099");
    EXPECT_EQ(Lines(), std::vector<Json>{Event("service", "paid_ad_impressions_new",
                                               {{"value", 0.01}, {"currency", "USD"}, {"precision", "Precise"},
                                                {"network", "SandboxAdapter"}})});
    // A send that cannot be written keeps the whole sum for the next impression.
    Files::Delete(AnalyticsService::FilePath().parent_path());
    // A plain file now stands where the folder should be, so the service cannot create its file
    // there.
    ASSERT_TRUE(Files::WriteAll(AnalyticsService::FilePath().parent_path(), "in the way"));
    paid("INTERSTITIAL", 200);
    // 9900 + 200 = 10100 passes one cent, but the send fails. The sum is cleared only after a send
    // that worked, so nothing earned is lost.
    EXPECT_EQ(m->getAdValue("INTERSTITIAL"), "0.0101");
    ads->sendAdPaidEvents = false;
    // With the switch off the value is not even summed: the stored text stays at 0.0101 and does
    // not become 0.0151.
    paid("INTERSTITIAL", 5000);
    EXPECT_EQ(m->getAdValue("INTERSTITIAL"), "0.0101");
}

TEST_F(AnalyticsTest, StoredSumsAreReadAndWrittenWithoutTheLocale) {
    struct Case {
        const char* text;
        std::optional<int64_t> micros;
    };
    // Blanks around the number, a leading plus and an exponent are accepted: +1e-2 is 0.01, or
    // 10000 micros. A decimal comma, an empty text and "nan" give no value, which callers can tell
    // apart from a real 0.
    const Case cases[] = {
        {"0", 0}, {" 0.0045 ", 4500}, {"+1e-2", 10000}, {"-0.5", -500000}, {"12.000001", 12000001},
        {"0,0045", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NQAnalysisManager::MicrosFromText(c.text), c.micros) << c.text;
    // What is written must read back as the same micros, for zero and negative sums too, because
    // the sum lives as text between impressions.
    for (int64_t micros : {int64_t{0}, int64_t{4500}, int64_t{10000}, int64_t{12000001}, int64_t{-500000}})
        EXPECT_EQ(NQAnalysisManager::MicrosFromText(NQAnalysisManager::TextFromMicros(micros)), micros) << micros;
    // Needs eight significant digits. A float or a default six-digit output would drop the last
    // micro and the sum would drift.
    EXPECT_EQ(NQAnalysisManager::TextFromMicros(12000001), "12.000001");
}

}  // namespace

namespace {

class AnalyticsFacadeTest : public PhoneLayerTest {};

TEST_F(AnalyticsFacadeTest, TheFacadeIsOneInstanceFoundOrMadeAndClearedWhenGone) {
    AnalyticsManager* made = AnalyticsManager::Instance();
    ASSERT_NE(made, nullptr);
    // Nobody had made the object, so the first call creates it under this name and the next call
    // returns the same one.
    EXPECT_EQ(made->gameObject()->name(), "AnalyticsManager");
    EXPECT_EQ(AnalyticsManager::Instance(), made);
    // Added directly and not through Instance(), the way a scene might bring a second one. After a
    // frame only the first is left.
    GameObject::Create("second")->AddComponent<AnalyticsManager>();
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<AnalyticsManager>().size(), 1u);
    Destroy(made->gameObject());
    Frames(1);
    // Reads the stored pointer itself, because calling Instance() here would create a new object
    // and hide a stale pointer.
    EXPECT_EQ(AnalyticsManager::instance, nullptr);
}

}  // namespace
