#pragma once
// The pictures of the house ads: a file shipped under data/mobile/ or a picture downloaded from an
// https address. Both are bounded before they are decoded (bytes, then the size the header claims),
// so a card pointing at a huge or hostile file shows no picture and the game goes on. Downloads
// are kept per address for the run; the answer comes back on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "platform/render/image_decode.h"

class PromoImages {
public:
    using Callback = std::function<void(std::shared_ptr<const PixelImage> image)>;

    static ImageLimits limits() { return {512 * 1024, 1024, 1024}; }
    // A shipped picture, relative to data/mobile/; null (logged) when missing or refused.
    static std::shared_ptr<const PixelImage> Shipped(const std::string& relative);
    // A picture at an http(s) address; `done` gets null (logged) when the download or the picture
    // is refused. A second request of an address already fetched answers at once.
    static void Download(const std::string& url, Callback done);
    static void Reset();  // tests: forgets the downloads
};
