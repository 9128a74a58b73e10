#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Picture.h"
#include "publisher/ads/PelorinAdsProvider.h"

namespace publisher {

// A promotion's picture kept as a file under the data folder, and the address to fetch a fresh one
// from. Nothing in the game asks for it: the promotion window draws its pictures from models, and
// no picture is ever fetched.
class PromotionImageCache {
public:
    struct Addresses {
        std::string VerticalImageURL;
        std::string HorizontalImageURL;
        // This app's own identifier at the store, which the address is asked about.
        std::string ApplicationIdentifier;
    };

    PromotionImageCache(std::string dataFolder, Orientation orientation, Addresses addresses);

    // Reads the kept picture, unless a fresh one is wanted; without one, names where to fetch it.
    void InitializeWwwImage(bool updateImage);
    // Keeps a fetched picture in place of the last; false when it cannot be written.
    bool StoreImage(std::span<const uint8_t> bytes) const;

    const std::string& ImageURL() const { return _imageURL; }
    const std::optional<Picture>& AdWwwImage() const { return _adWwwImage; }
    bool IsImageReady() const { return _imageReady; }

private:
    std::string Folder() const;
    std::string FilePath() const;

    std::string _dataFolder;
    Orientation _orientation;
    Addresses _addresses;
    std::string _imageURL;
    std::optional<Picture> _adWwwImage;
    bool _imageReady = false;
};

}  // namespace publisher
