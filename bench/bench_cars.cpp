// Cost of cars as records: drawing new cars from the shipped catalogue, and one owned car's save
// record to JSON and back (a large lot multiplies these).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/cars/cars_data.h"
#include "platform/core/json.h"
#include "platform/core/random.h"

namespace {

const CarsData& Catalogue() {
    // A broken catalogue logs why; the benchmarks then report an error instead of a number.
    return CarsData::Shipped();
}

// Every template in turn, so the cost is that of the whole catalogue, not one model.
template <CarData (*Create)(const CarData&)>
void BM_CreateCar(benchmark::State& state) {
    const CarsData& catalogue = Catalogue();
    if (catalogue.cars.empty()) return state.SkipWithError("no catalogue");
    Random::InitState(1);
    std::size_t next = 0;
    for (auto _ : state) {
        CarData car = Create(*catalogue.cars[next]);
        benchmark::DoNotOptimize(car.customerSellPrice);
        next = (next + 1) % catalogue.cars.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CreateCar<&CarData::CreateBuyableData>)->Name("BM_CreateCar/normal");
BENCHMARK(BM_CreateCar<&CarData::CreateAuctionData>)->Name("BM_CreateCar/auction");
BENCHMARK(BM_CreateCar<&CarData::CreateRustData>)->Name("BM_CreateCar/wreck");
BENCHMARK(BM_CreateCar<&CarData::CreateDragRaceData>)->Name("BM_CreateCar/race");

// A car with a fair amount of history: several parts and kits.
CarData SampleCar() {
    Random::InitState(7);
    const CarsData& catalogue = Catalogue();
    CarData car = CarData::CreateRustData(*catalogue.cars.front());
    car.AddKit(CarData::CarKit::MusicSet);
    car.sellPrice = 4200;
    car.postName = "Needs some love, runs fine";
    return car;
}

void BM_SaveRecordToJson(benchmark::State& state) {
    if (Catalogue().cars.empty()) return state.SkipWithError("no catalogue");
    const CarData car = SampleCar();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ToJsonText(CarSaveDatabase::CarSaveDatas::GetSave(car, glm::vec3(1, 0, 2), glm::vec3(0, 90, 0)));
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SaveRecordToJson);

void BM_SaveRecordFromJson(benchmark::State& state) {
    const CarsData& catalogue = Catalogue();
    if (catalogue.cars.empty()) return state.SkipWithError("no catalogue");
    const std::string text = ToJsonText(CarSaveDatabase::CarSaveDatas::GetSave(SampleCar(), glm::vec3(0), glm::vec3(0)));
    for (auto _ : state) {
        CarSaveDatabase::CarSaveDatas record;
        FromJsonText(text, record);
        std::optional<CarData> car = catalogue.carCreator->GetLoadData(record);
        benchmark::DoNotOptimize(car);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveRecordFromJson);

// A whole lot of owned cars, saved as one list and loaded back, as the office does.
void BM_SaveLotRoundTrip(benchmark::State& state) {
    const CarsData& catalogue = Catalogue();
    if (catalogue.cars.empty()) return state.SkipWithError("no catalogue");
    Random::InitState(3);
    std::vector<CarData> lot;
    for (int i = 0; i < state.range(0); ++i)
        lot.push_back(CarData::CreateBuyableData(*catalogue.cars[static_cast<std::size_t>(i) % catalogue.cars.size()]));
    for (auto _ : state) {
        std::vector<CarSaveDatabase::CarSaveDatas> saved;
        saved.reserve(lot.size());
        for (const CarData& car : lot) saved.push_back(CarSaveDatabase::CarSaveDatas::GetSave(car, glm::vec3(0), glm::vec3(0)));
        const std::string text = ToJsonText(saved);
        std::vector<CarSaveDatabase::CarSaveDatas> read;
        FromJsonText(text, read);
        auto cars = catalogue.carCreator->GetLoadDatas(read);
        benchmark::DoNotOptimize(cars.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}
BENCHMARK(BM_SaveLotRoundTrip)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
