/*
 * Holds the templates in owning storage and hands out raw pointers to them through public lists,
 * so a pointer from a look-up or a draw lives as long as its catalogue. The loader builds a
 * catalogue from text, FromFile adds the disk read, and LoadShipped parks the result in one
 * process-wide slot that Shipped reads. Random draws share one helper that copes with an empty
 * list.
 */
#include "game/cars/cars_data.h"

#include <algorithm>

#include "game/cars/car_catalogue_loader.h"
#include "game/frame/tq_helper.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

CarsData::CarsData() : creator_(std::make_unique<CarCreator>()) {
    // The raw pointer is a plain view of creator_, set here so that AddTemplate can give it to
    // each template. The back pointer to this catalogue stays good because the class can be
    // neither copied nor moved.
    carCreator = creator_.get();
    carCreator->carsData = this;
}

CarsData::~CarsData() = default;

namespace {

// Checks for emptiness before drawing, so the random helper is not handed an empty list. The list
// name serves only the warning.
const CarData* Pick(const std::vector<CarData*>& list, const char* listName) {
    if (list.empty()) {
        Log::Warning(std::string("CarsData: no car template in ") + listName);
        return nullptr;
    }
    return TQHelper::GetRandomItemToList(list);
}

bool Contains(const std::vector<CarData*>& list, const CarData* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

const CarData* CarsData::GetRandomCar() const { return Pick(cars, "cars"); }
const CarData* CarsData::GetRandomHighCar() const { return Pick(highCars, "highCars"); }
const CarData* CarsData::GetRandomMidCar() const { return Pick(midCars, "midCars"); }
const CarData* CarsData::GetRandomLowCar() const { return Pick(lowCars, "lowCars"); }
const CarData* CarsData::GetRandomVeryLowCar() const { return Pick(veryLowCars, "veryLowCars"); }
const CarData* CarsData::GetAuctionHighCar() const { return Pick(auctionHighCars, "auctionHighCars"); }

std::string CarsData::GetRandomFakeCar() const {
    if (fakeCars.empty()) {
        Log::Warning("CarsData: no fake car to draw from");
        return std::string();
    }
    return TQHelper::GetRandomItemToList(fakeCars);
}

const CarData* CarsData::GetJunkyardCar() const {
    // Junkyard cars come from the lowest price level; an empty level gives nullptr, as with the
    // other draws.
    const std::vector<CarData*> junk = veryLowCars;
    return Pick(junk, "veryLowCars");
}

namespace {

// GetName() == name, without building the name: loading a lot compares many.
bool NameIs(const CarData& carTemplate, std::string_view name) {
    const std::string_view brand = CarEnumName(carTemplate.brand);
    // The length is compared first, which makes the later index and substr stay in range: a brand
    // of 4 letters and a model of 3 need a name of exactly 8. The match is case-sensitive and
    // wants a single space between the two.
    return name.size() == brand.size() + 1 + carTemplate.model.size() && name.starts_with(brand) &&
           name[brand.size()] == ' ' && name.substr(brand.size() + 1) == carTemplate.model;
}

}  // namespace

const CarData* CarsData::GetCarByName(std::string_view name) const {
    for (const CarData* carTemplate : cars)
        if (carTemplate && NameIs(*carTemplate, name)) return carTemplate;
    return nullptr;
}

CarData* CarsData::AddTemplate(std::unique_ptr<CarData> carTemplate) {
    if (!carTemplate) return nullptr;
    carTemplate->carCreator = carCreator;
    CarData* added = carTemplate.get();
    // Ownership moves into templates_ while `cars` gets the raw pointer, taken before the move
    // empties the argument. The level lists are not touched; AddToList or UpdateList does that.
    templates_.push_back(std::move(carTemplate));
    cars.push_back(added);
    return added;
}

void CarsData::AddToList(CarData* carTemplate, CarData::CarLevel level) {
    if (!carTemplate) return;
    if (!Contains(cars, carTemplate)) cars.push_back(carTemplate);
    // Leaving all four level lists first means a template changes level without staying in its old
    // list, and repeated calls make no duplicates.
    for (std::vector<CarData*>* list : {&highCars, &midCars, &lowCars, &veryLowCars})
        std::erase(*list, carTemplate);
    // An auction car gets its level stored below but joins no level list, so the ordinary draws by
    // level cannot return it. It is still in `cars`, so GetRandomCar can.
    if (!Contains(auctionHighCars, carTemplate)) {
        switch (level) {
            case CarData::CarLevel::High: highCars.push_back(carTemplate); break;
            case CarData::CarLevel::Mid: midCars.push_back(carTemplate); break;
            case CarData::CarLevel::Low: lowCars.push_back(carTemplate); break;
            case CarData::CarLevel::VeryLow: veryLowCars.push_back(carTemplate); break;
            default: break;
        }
    }
    carTemplate->level = level;
}

// Files each template again under the level it already carries, which brings the lists back in
// line after levels or auctionHighCars were edited directly.
void CarsData::UpdateList() {
    // Over copies: AddToList may append to `cars`.
    for (CarData* carTemplate : std::vector<CarData*>(cars))
        if (carTemplate) AddToList(carTemplate, carTemplate->level);
    for (CarData* carTemplate : std::vector<CarData*>(auctionHighCars))
        if (carTemplate) AddToList(carTemplate, carTemplate->level);
}

// ---- loading ----

std::unique_ptr<CarsData> CarsData::FromText(std::string_view text, std::string& error) {
    return LoadCarCatalogue(text, error);
}

std::unique_ptr<CarsData> CarsData::FromFile(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        error = "car catalogue " + file.string() + " cannot be read";
        return nullptr;
    }
    // The loader's message goes into its own string so that the file path can be put in front of
    // it; `error` is left alone on success.
    std::string why;
    std::unique_ptr<CarsData> catalogue = LoadCarCatalogue(*text, why);
    if (!catalogue) error = "car catalogue " + file.string() + " is broken:\n" + why;
    return catalogue;
}

namespace {

// A static inside a function is built at the first call, so the slot is ready even for callers
// that run during static initialisation.
std::unique_ptr<CarsData>& ShippedSlot() {
    static std::unique_ptr<CarsData> shipped;
    return shipped;
}

}  // namespace

std::filesystem::path CarsData::ShippedPath() { return Application::contentPath() / "cars" / "catalogue.json"; }

std::optional<std::string> CarsData::LoadShipped() {
    // A filled slot is never replaced, so references handed out by Shipped stay valid. A failed
    // load leaves the slot empty, and the next call reads the file again.
    if (ShippedSlot()) return std::nullopt;
    std::string error;
    std::unique_ptr<CarsData> catalogue = FromFile(ShippedPath(), error);
    if (!catalogue) {
        Log::Error(error);
        return error;
    }
    ShippedSlot() = std::move(catalogue);
    return std::nullopt;
}

const CarsData& CarsData::Shipped() {
    // LoadShipped returns a value on failure, so the condition reads "nothing loaded, and loading
    // failed".
    if (!ShippedSlot() && LoadShipped()) {
        // Start-up stops on a broken catalogue; whoever asks before that gets no cars, not a crash.
        static const CarsData empty;
        return empty;
    }
    return *ShippedSlot();
}
