// Writing and reading the save file with 500 owned cars, against the same JSON through nlohmann
// alone. Cars do not exist yet, so the office carries synthetic car records of about 50 fields.
//
//   Save / Load            the whole road: record -> JSON -> scramble -> atomic file (+ backup), and back
//   SaveText / LoadText    the same without the file system
//   Nlohmann_Dump / Parse  nlohmann alone on the same JSON (indented), for the ratio
//   LockFile               the scrambling pass alone
//   ToJson                 record -> JSON alone (copies the carried office JSON)

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "game/frame/save_manager.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

constexpr int kCars = 500;

Json SyntheticCar(int index) {
    static const char* const kNames[] = {"Falcon", "Kartal", "Şahin", "Doğan", "Martı", "Serçe"};
    static const char* const kColours[] = {"Beyaz", "Kırmızı", "Gümüş", "Siyah", "Lacivert"};
    Json car = Json::object();
    car["carID"] = index;
    car["carName"] = std::string(kNames[index % 6]) + " " + std::to_string(1990 + index % 30);
    car["brandIndex"] = index % 12;
    car["modelIndex"] = index % 40;
    car["year"] = 1990 + index % 30;
    car["mileage"] = Random::Range(10000, 400000);
    car["fuel"] = Random::Range(0.0f, 60.0f);
    car["maxFuel"] = 60.0;
    car["price"] = Random::Range(1500.0f, 90000.0f);
    car["marketValue"] = Random::Range(1500.0f, 90000.0f);
    car["expenses"] = Random::Range(0.0f, 5000.0f);
    car["buyPrice"] = Random::Range(1000.0f, 80000.0f);
    car["colorName"] = kColours[index % 5];
    car["paintColor"] = {{"r", Random::value()}, {"g", Random::value()}, {"b", Random::value()}, {"a", 1.0}};
    car["isSellable"] = index % 3 == 0;
    car["isFake"] = index % 7 == 0;
    car["isExpertise"] = index % 2;
    car["isTowed"] = 0;
    car["dirtAmount"] = Random::value();
    car["corrosion"] = Random::value();
    car["engineHealth"] = Random::value();
    car["gearboxHealth"] = Random::value();
    car["suspensionHealth"] = Random::value();
    car["brakeHealth"] = Random::value();
    car["tyreHealth"] = Random::value();
    car["batteryHealth"] = Random::value();
    car["turbo"] = index % 4;
    car["nitro"] = index % 5 == 0;
    car["engineKit"] = index % 3;
    car["suspensionKit"] = index % 4;
    car["wheelKit"] = index % 6;
    car["spoilerKit"] = index % 2;
    car["plate"] = "34 TRV " + std::to_string(100 + index);
    car["sellerLie"] = index % 9;
    car["customerVisits"] = {Random::Range(7, 20), Random::Range(7, 20), Random::Range(7, 20)};
    car["priceWindow"] = {{"x", Random::Range(0.8f, 1.0f)}, {"y", Random::Range(1.0f, 1.3f)}};
    car["position"] = {{"x", Random::Range(-200.0f, 200.0f)}, {"y", 0.5}, {"z", Random::Range(-200.0f, 200.0f)}};
    car["rotation"] = {{"x", 0.0}, {"y", Random::value()}, {"z", 0.0}, {"w", Random::value()}};
    car["areaIndex"] = -1;
    car["slotIndex"] = index % 8;
    car["dayBought"] = index % 60;
    car["note"] = "Sahibinden, hasar kaydı yok";
    Json parts = Json::array();
    for (int p = 0; p < 12; ++p)
        parts.push_back({{"partID", p}, {"health", Random::value()}, {"isPainted", p % 3 == 0}, {"isChanged", 0}});
    car["parts"] = parts;
    Json damaged = Json::array();
    for (int p = 0; p < index % 5; ++p) damaged.push_back(p * 2);
    car["damagedParts"] = damaged;
    return car;
}

GameData SyntheticSave() {
    Random::InitState(11);
    GameData data;
    data.firstLogin = 1;
    data.saveDate = "05.03.2024";
    data.playerPos = {12.5f, 1.0f, -40.25f};
    Json cars = Json::array();
    for (int i = 0; i < kCars; ++i) cars.push_back(SyntheticCar(i));
    data.officeData = {{"officeName", "Çınar Oto Galeri İş"}, {"officeLevel", 3}, {"towSlots", 4}, {"carsData", cars}};
    data.gameManagerSave.cash = 152340;
    data.skillSave.skills.resize(30);
    return data;
}

const GameData& Save() {
    static const GameData data = SyntheticSave();
    return data;
}

void SetFileCounters(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_Save(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SaveSteamCloud(Save()));
    SetFileCounters(state, Files::ReadAll(SaveManager::SavePath()).value_or("").size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    SaveManager::SaveSteamCloud(Save());
    for (auto _ : state) {
        GameData data = SaveManager::LoadSteamCloud();
        benchmark::DoNotOptimize(data.firstLogin);
    }
    SetFileCounters(state, Files::ReadAll(SaveManager::SavePath()).value_or("").size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_SaveText(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::optional<std::string> text = SaveManager::LockFile(Dump(ToJson(Save()), 4));
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    SetFileCounters(state, bytes);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& state) {
    const std::string file = SaveManager::LockFile(Dump(ToJson(Save()), 4)).value();
    for (auto _ : state) {
        GameData data;
        benchmark::DoNotOptimize(FromJsonText(SaveManager::LockFile(file).value(), data));
    }
    SetFileCounters(state, file.size());
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

void BM_Nlohmann_Dump(benchmark::State& state) {
    const Json json = ToJson(Save());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json.dump(4);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetFileCounters(state, bytes);
}
BENCHMARK(BM_Nlohmann_Dump)->Unit(benchmark::kMillisecond);

void BM_Nlohmann_Parse(benchmark::State& state) {
    const std::string text = ToJson(Save()).dump(4);
    for (auto _ : state) {
        Json json = Json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
    SetFileCounters(state, text.size());
}
BENCHMARK(BM_Nlohmann_Parse)->Unit(benchmark::kMillisecond);

void BM_LockFile(benchmark::State& state) {
    const std::string text = Dump(ToJson(Save()), 4);
    for (auto _ : state) {
        std::optional<std::string> scrambled = SaveManager::LockFile(text);
        benchmark::DoNotOptimize(scrambled->data());
    }
    SetFileCounters(state, text.size());
}
BENCHMARK(BM_LockFile)->Unit(benchmark::kMillisecond);

void BM_ToJson(benchmark::State& state) {
    for (auto _ : state) {
        Json json = ToJson(Save());
        benchmark::DoNotOptimize(json.size());
    }
}
BENCHMARK(BM_ToJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvane_bench_save_" + std::to_string(::getpid()));
    Application::SetPersistentDataPath(folder);
    if (std::optional<std::string> error = SaveManager::LoadKey()) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Files::Delete(folder);
    return 0;
}
