// The save file with 500 owned cars drawn from the shipped catalogue by the car creator, through the
// game's own road, side by side with nlohmann alone on the identical text in the same run:
//
//   Save            the office's records of the cars -> the office JSON -> the save file (scrambled,
//                   atomic, the previous file kept as the backup)
//   Raw_DumpWrite   ordered_json dump of the same record and a plain write of it to a file
//   Raw_DumpAtomicWrite  the same written as a durable atomic write must be (flushed, renamed)
//   Raw_Dump        the dump alone
//   Load            the save file -> the game record -> the office's records of the cars
//   LoadGameData    the save file -> the game record (the office part still JSON)
//   Raw_Parse       ordered_json parse of the identical (unscrambled) text
//   LockFile        the scrambling pass alone
//   OfficeRestore   the office bringing the 500 saved cars back into the town (cars built from
//                   their templates, placed, loaded and owned)
//   Raw_PlaceCars   the same cars built, placed and loaded without the office

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/cars/car_creator.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "game/frame/save_manager.h"
#include "game/scenes/car_template.h"
#include "game/scenes/town_layout.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"

namespace {

constexpr int kCars = 500;

// Where car i stands: rows of a lot, 4 m apart, turned now and then. Every tenth car was saved
// without a place (an older save) and goes to a free parking spot.
glm::vec3 LotPosition(int i) {
    if (i % 10 == 9) return glm::vec3(0.0f);
    return {static_cast<float>(i % 25) * 4.0f - 50.0f, 0.6f, static_cast<float>(i / 25) * 6.0f - 60.0f};
}
glm::vec3 LotRotation(int i) { return {0.0f, static_cast<float>((i * 37) % 360), 0.0f}; }

// The cars as the player owns them: new cars of every catalogue model in turn, some on sale.
const std::vector<CarData>& Lot() {
    static const std::vector<CarData> lot = [] {
        Random::InitState(11);
        const CarsData& catalogue = CarsData::Shipped();
        std::vector<CarData> cars;
        for (int i = 0; i < kCars && !catalogue.cars.empty(); ++i) {
            CarData car = CarData::CreateBuyableData(*catalogue.cars[static_cast<std::size_t>(i) % catalogue.cars.size()]);
            car.buyPrice = car.customerSellPrice * 0.8f;
            if (i % 4 == 0) car.sellPrice = car.customerSellPrice * 1.1f;
            car.postName = i % 4 == 0 ? "Temiz, bakımlı, ilk sahibinden" : "";
            cars.push_back(std::move(car));
        }
        return cars;
    }();
    return lot;
}

// What Office::Save does with its cars: one record each, where the car stands.
Office::OfficeSaveData OfficeRecord() {
    Office::OfficeSaveData record;
    record.officeName = "Çınar Oto Galeri";
    record.subOfficeIndex = 1;
    record.towSlotID = 0;
    const std::vector<CarData>& lot = Lot();
    record.carsData.reserve(lot.size());
    for (std::size_t i = 0; i < lot.size(); ++i)
        record.carsData.push_back(
            CarSaveDatabase::CarSaveDatas::GetSave(lot[i], LotPosition(static_cast<int>(i)), LotRotation(static_cast<int>(i))));
    return record;
}

GameData BaseGame() {
    GameData data;
    data.firstLogin = 1;
    data.isTutorialDone = 1;
    data.saveDate = "05.03.2024";
    data.playerPos = {12.5f, 1.0f, -40.25f};
    data.gameManagerSave.cash = 152340;
    data.skillSave.skills.resize(30);
    return data;
}

// The game record after a save of the lot, and its text as written before scrambling.
const GameData& SavedGame() {
    static const GameData data = [] {
        GameData game = BaseGame();
        WriteOfficeRecord(OfficeRecord(), game.officeData);
        return game;
    }();
    return data;
}
const std::string& SavedText() {
    static const std::string text = ToJsonText(SavedGame(), 4);
    return text;
}

bool HaveLot(benchmark::State& state) {
    if (Lot().size() == kCars) return true;
    state.SkipWithError("no catalogue");
    return false;
}

void SetFileCounters(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_Save(benchmark::State& state) {
    if (!HaveLot(state)) return;
    GameData data = BaseGame();  // kept between saves, as the game saver keeps it
    for (auto _ : state) {
        WriteOfficeRecord(OfficeRecord(), data.officeData);
        if (!SaveManager::SaveSteamCloud(data)) return state.SkipWithError("not saved");
    }
    SetFileCounters(state, Files::SizeOf(SaveManager::SavePath()).value_or(0));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Raw_DumpWrite(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const Json json = ToJson(SavedGame());
    const std::filesystem::path file = SaveManager::SavePath().parent_path() / "raw.json";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = json.dump(4);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) return state.SkipWithError("cannot write");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        bytes = text.size();
    }
    if (bytes != SavedText().size()) state.SkipWithError("not the save's text");
    SetFileCounters(state, bytes);
}
BENCHMARK(BM_Raw_DumpWrite)->Unit(benchmark::kMillisecond);

// The floor of a durable atomic write: the dump, a temporary flushed to disk, renamed over the file.
void BM_Raw_DumpAtomicWrite(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const Json json = ToJson(SavedGame());
    const std::filesystem::path file = SaveManager::SavePath().parent_path() / "raw.json";
    const std::filesystem::path temp = SaveManager::SavePath().parent_path() / "raw.json.tmp";
    for (auto _ : state) {
        const std::string text = json.dump(4);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return state.SkipWithError("cannot write");
        bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ok = ::fsync(fd) == 0 && ok;
        ::close(fd);
        if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) return state.SkipWithError("cannot write");
    }
    SetFileCounters(state, SavedText().size());
}
BENCHMARK(BM_Raw_DumpAtomicWrite)->Unit(benchmark::kMillisecond);

void BM_Raw_Dump(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const Json json = ToJson(SavedGame());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json.dump(4);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetFileCounters(state, bytes);
}
BENCHMARK(BM_Raw_Dump)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    if (!HaveLot(state) || !SaveManager::SaveSteamCloud(SavedGame())) return state.SkipWithError("not saved");
    for (auto _ : state) {
        GameData data = SaveManager::LoadSteamCloud();
        Office::OfficeSaveData record;
        FromJson(data.officeData, record);
        if (record.carsData.size() != kCars) return state.SkipWithError("cars lost");
    }
    SetFileCounters(state, SavedText().size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_LoadGameData(benchmark::State& state) {
    if (!HaveLot(state) || !SaveManager::SaveSteamCloud(SavedGame())) return state.SkipWithError("not saved");
    for (auto _ : state) {
        GameData data = SaveManager::LoadSteamCloud();
        benchmark::DoNotOptimize(data.firstLogin);
    }
    SetFileCounters(state, SavedText().size());
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

void BM_Raw_Parse(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const std::string& text = SavedText();
    for (auto _ : state) {
        Json json = Json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
    SetFileCounters(state, text.size());
}
BENCHMARK(BM_Raw_Parse)->Unit(benchmark::kMillisecond);

void BM_LockFile(benchmark::State& state) {
    if (!HaveLot(state)) return;
    std::string text = SavedText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveManager::LockFileInPlace(text));
        benchmark::DoNotOptimize(text.data());
    }
    SetFileCounters(state, text.size());
}
BENCHMARK(BM_LockFile)->Unit(benchmark::kMillisecond);

// A fresh engine with the catalogue's car templates.
void FreshTown() {
    Engine::Reset();
    RegisterCarTemplates(CarsData::Shipped());
}

void BM_OfficeRestore(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const GameData saved = SavedGame();
    const std::vector<const TownLayout::Point*> spots = TownLayout::Shipped().PointsStartingWith("parking_");
    std::size_t owned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshTown();
        GameData data = saved;
        Office* office = GameObject::Create("Office")->AddComponent<Office>();
        office->SetParkingSpots(spots);
        state.ResumeTiming();
        office->Load(data);
        owned = office->allCars.size();
    }
    if (owned != kCars) state.SkipWithError("cars lost");
    state.counters["spots"] = static_cast<double>(spots.size());
    Engine::Reset();
}
BENCHMARK(BM_OfficeRestore)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Raw_PlaceCars(benchmark::State& state) {
    if (!HaveLot(state)) return;
    const CarCreator* creator = CarsData::Shipped().carCreator;
    Office::OfficeSaveData record;
    FromJson(SavedGame().officeData, record);
    for (auto _ : state) {
        state.PauseTiming();
        FreshTown();
        state.ResumeTiming();
        for (const CarSaveDatabase::CarSaveDatas& car : record.carsData) {
            std::optional<CarData> loaded = creator->GetLoadData(car);
            GameObject* go = Templates::Instantiate(loaded->carPrefab, car.pos, glm::quat(glm::radians(car.rot)));
            go->GetComponent<Car>()->carLoadController->Load(std::move(*loaded));
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_Raw_PlaceCars)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    Files::CreateFolder(SaveManager::SavePath().parent_path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Files::Delete(folder);
    return 0;
}
