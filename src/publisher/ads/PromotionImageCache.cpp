/*
 * Keeps one promotion picture as a PNG in the data folder and works out the address for a fresh
 * one. InitializeWwwImage loads the file that an earlier StoreImage wrote, or else completes the
 * address. Both find the file through FilePath, so the orientation given at construction fixes
 * which one they share.
 */
#include "publisher/ads/PromotionImageCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace publisher {

PromotionImageCache::PromotionImageCache(std::string dataFolder, Orientation orientation,
                                         Addresses addresses)
    : _dataFolder(std::move(dataFolder)),
      _orientation(orientation),
      _addresses(std::move(addresses)) {}

void PromotionImageCache::InitializeWwwImage(bool updateImage) {
    const bool isHorizontal = _orientation == Orientation::horizontal;
    _imageURL = isHorizontal ? _addresses.HorizontalImageURL : _addresses.VerticalImageURL;
    if (!updateImage) {
        std::ifstream file(FilePath(), std::ios::binary);
        if (file) {
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
            _adWwwImage = Picture::FromPng(bytes);
            _imageReady = true;
            return;
        }
    }
    // The identifier is joined on with nothing between, so the configured address has to end
    // exactly where it belongs.
    _imageURL += _addresses.ApplicationIdentifier + "&market=android";
}

bool PromotionImageCache::StoreImage(std::span<const uint8_t> bytes) const {
    std::error_code error;
    fs::create_directories(Folder(), error);
    if (error) {
        return false;
    }
    std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed, so this one result covers opening, writing
    // and flushing.
    return static_cast<bool>(file.flush());
}

std::string PromotionImageCache::Folder() const {
    return _dataFolder + "/Data";
}

std::string PromotionImageCache::FilePath() const {
    const bool isHorizontal = _orientation == Orientation::horizontal;
    return Folder() + "/" + (isHorizontal ? "horizontalImage.png" : "verticalImage.png");
}

}  // namespace publisher
