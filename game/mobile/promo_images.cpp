/*
 * Supplies house-ad pictures from disk or from the network, both decoded under the same limits. A
 * download passes through two tables keyed by address: InFlight gathers the callbacks while one
 * request runs, then Fetched keeps the outcome and answers later calls directly.
 */
#include "game/mobile/promo_images.h"

#include <map>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/services/http_get.h"

namespace {

struct Pending {
    std::unique_ptr<HttpGet> request;
    std::vector<PromoImages::Callback> waiting;
};

// A null entry is an outcome too: an address that failed is answered with null from here and is
// not requested again until Reset.
std::map<std::string, std::shared_ptr<const PixelImage>>& Fetched() {
    static std::map<std::string, std::shared_ptr<const PixelImage>> m;
    return m;
}
std::map<std::string, Pending>& InFlight() {
    static std::map<std::string, Pending> m;
    return m;
}

}  // namespace

std::shared_ptr<const PixelImage> PromoImages::Shipped(const std::string& relative) {
    if (relative.empty()) return nullptr;
    // Normalising comes before the check so that inner steps are resolved first: "a/../b.png"
    // becomes "b.png" and passes, "a/../../b.png" becomes "../b.png" and is refused.
    const std::filesystem::path file = std::filesystem::path(relative).lexically_normal();
    if (file.is_absolute() || file.string().starts_with("..")) {
        Log::Warning("PromoImages: a shipped picture must stay under data/mobile: " + relative);
        return nullptr;
    }
    DecodedImage decoded = LoadImageFile(Application::contentPath() / "mobile" / file, limits());
    if (!decoded.image) Log::Warning("PromoImages: no picture: " + decoded.error);
    return decoded.image;
}

void PromoImages::Download(const std::string& url, Callback done) {
    if (const auto it = Fetched().find(url); it != Fetched().end()) {
        if (done) done(it->second);
        return;
    }
    auto [it, fresh] = InFlight().try_emplace(url);
    it->second.waiting.push_back(std::move(done));
    // An address already under way gets no second request; its callback just joins the list.
    if (!fresh) return;
    it->second.request = std::make_unique<HttpGet>(
        url, 10.0,
        [url](const HttpGetResult& result) {
            std::shared_ptr<const PixelImage> image;
            if (!result.ok) {
                Log::Warning("PromoImages: the picture at " + url + " did not come: " + result.error);
            } else {
                DecodedImage decoded = DecodeImage(result.body, limits());
                if (!decoded.image) Log::Warning("PromoImages: the picture at " + url + " is refused: " + decoded.error);
                image = decoded.image;
            }
            // Stored before the callbacks run, so one that asks for the same address again is
            // answered at once.
            Fetched()[url] = image;
            // Taking the entry out of the table lets callbacks start other downloads without
            // disturbing the list being walked. An empty node means the entry is already gone, and
            // nobody is left to answer.
            auto node = InFlight().extract(url);
            if (node.empty()) return;
            for (auto& callback : node.mapped().waiting)
                if (callback) callback(image);
            // The request itself ends with `node`, from inside its answer, which it allows.
        },
        limits().maxBytes);
}

void PromoImages::Reset() {
    InFlight().clear();
    Fetched().clear();
}
