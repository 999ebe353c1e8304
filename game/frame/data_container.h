#pragma once
// Game-wide tuning numbers set at design time: start money, the working day, taxes, auctions,
// the top-speed track, employees and the drag race. The values here are those of a new asset;
// the shipped one is data/tuning.json.

#include <filesystem>

struct DataContainer {
    struct TimeConfig {
        float startDay = 7;     // hour at which a day starts
        float endDay = 20;      // hour at which night falls
        float oneDaySec = 750;  // real seconds from startDay to endDay

        template <class V>
        void Fields(V& v) {
            v("startDay", startDay);
            v("endDay", endDay);
            v("oneDaySec", oneDaySec);
        }
    };

    struct TaxConfig {
        float carTaxRatio = 2;  // per cent of a car purchase or sale

        template <class V>
        void Fields(V& v) {
            v("carTaxRatio", carTaxRatio);
        }
    };

    struct AuctionConfig {
        float rareCarRatio = 0.05f;  // chance that a lot is one of the rare high-level cars

        template <class V>
        void Fields(V& v) {
            v("rareCarRatio", rareCarRatio);
        }
    };

    struct TopSpeedConfig {
        float entryPrice = 50;

        template <class V>
        void Fields(V& v) {
            v("entryPrice", entryPrice);
        }
    };

    struct EmployeeConfig {
        float defWalkSpeed = 1.2f;
        float skillWalkSpeed = 1.7f;
        float spongeSpeed = 0.02f;
        float washMachineSpeed = 0.05f;

        template <class V>
        void Fields(V& v) {
            v("defWalkSpeed", defWalkSpeed);
            v("skillWalkSpeed", skillWalkSpeed);
            v("spongeSpeed", spongeSpeed);
            v("washMachineSpeed", washMachineSpeed);
        }
    };

    struct DragRaceConfig {
        float additionalTorque = 100;
        float generalTimer = 20;
        float raceLineWaitTime = 3;
        float raceStartOffset = 2;
        float forgivenessLine = -0.3f;
        float eliminatePlayerTime = 5;
        float minimumDifficultyPercentage = 0.95f;
        float minimumAiPower = 0.85f;
        float maximumAiPower = 1;
        float myBetRatioPercentage = 60;
        float aiBetRatioPercentage = 40;
        float minimumEndRaceLine = 300;
        float maximumEndRaceLine = 300;
        float mvRatio = 300;
        float speedRatio = 200;

        template <class V>
        void Fields(V& v) {
            v("additionalTorque", additionalTorque);
            v("generalTimer", generalTimer);
            v("raceLineWaitTime", raceLineWaitTime);
            v("raceStartOffset", raceStartOffset);
            v("forgivenessLine", forgivenessLine);
            v("eliminatePlayerTime", eliminatePlayerTime);
            v("minimumDifficultyPercentage", minimumDifficultyPercentage);
            v("minimumAiPower", minimumAiPower);
            v("maximumAiPower", maximumAiPower);
            v("myBetRatioPercentage", myBetRatioPercentage);
            v("aiBetRatioPercentage", aiBetRatioPercentage);
            v("minimumEndRaceLine", minimumEndRaceLine);
            v("maximumEndRaceLine", maximumEndRaceLine);
            v("mvRatio", mvRatio);
            v("speedRatio", speedRatio);
        }
    };

    float startCash = 7500;  // money of a new game
    TimeConfig timeConfig;
    TaxConfig taxConfig;
    AuctionConfig auctionConfig;
    TopSpeedConfig topSpeedConfig;
    EmployeeConfig employeeConfig;
    DragRaceConfig dragRaceConfig;

    template <class V>
    void Fields(V& v) {
        v("startCash", startCash);
        v("timeConfig", timeConfig);
        v("taxConfig", taxConfig);
        v("auctionConfig", auctionConfig);
        v("topSpeedConfig", topSpeedConfig);
        v("employeeConfig", employeeConfig);
        v("dragRaceConfig", dragRaceConfig);
    }

    // The shipped asset, <content>/tuning.json, read once.
    static const DataContainer& Shipped();
    // A field the file lacks or gives in the wrong type keeps its default; a missing or broken file
    // is logged and gives the defaults throughout.
    static DataContainer Load(const std::filesystem::path& file);
};
