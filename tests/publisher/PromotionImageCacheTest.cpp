/*
 * Stores small pictures in a folder and reads them back through the cache, checking which address
 * it gives when a picture is found and when none is. The pictures are real PNG files turned into
 * bytes, so storing and loading go through the disk. Caches within a test share its temporary
 * folder, which is how a later one meets what an earlier one kept.
 */
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "publisher/ads/PromotionImageCache.h"

using publisher::Orientation;
using publisher::PromotionImageCache;

namespace {

const PromotionImageCache::Addresses Addresses{
    .VerticalImageURL = "https://pictures.example/tall?id=",
    .HorizontalImageURL = "https://pictures.example/wide?id=",
    .ApplicationIdentifier = "com.trovenna.game",
};

// Each call overwrites the same made.png, so the bytes are read out before the next size is made.
std::vector<uint8_t> PngOfSize(const TemporaryFolder& folder, Int2 size) {
    const std::string path = folder.Path() + "/made.png";
    EXPECT_TRUE(Picture(size).SavePng(path));
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(PromotionImageCacheTest, AKeptPictureIsReadUnlessAFreshOneIsWanted) {
    TemporaryFolder folder;
    PromotionImageCache wide(folder.Path(), Orientation::horizontal, Addresses);
    wide.InitializeWwwImage(false);
    EXPECT_FALSE(wide.IsImageReady());
    EXPECT_EQ(wide.ImageURL(), "https://pictures.example/wide?id=com.trovenna.game&market=android");

    ASSERT_TRUE(wide.StoreImage(PngOfSize(folder, {6, 4})));
    ASSERT_TRUE(wide.StoreImage(PngOfSize(folder, {8, 3}))) << "a new picture replaces the last";
    wide.InitializeWwwImage(false);
    EXPECT_TRUE(wide.IsImageReady());
    // With a picture kept, the address is the bare prefix, with neither the identifier nor the
    // market after it.
    EXPECT_EQ(wide.ImageURL(), "https://pictures.example/wide?id=");
    ASSERT_TRUE(wide.AdWwwImage());
    EXPECT_EQ(wide.AdWwwImage()->Size, Int2(8, 3));

    // The folder still holds the 8 by 3 picture, so finding none here comes from the flag alone.
    PromotionImageCache fresh(folder.Path(), Orientation::horizontal, Addresses);
    fresh.InitializeWwwImage(true);
    EXPECT_FALSE(fresh.AdWwwImage());
    EXPECT_EQ(fresh.ImageURL(),
              "https://pictures.example/wide?id=com.trovenna.game&market=android");

    PromotionImageCache tall(folder.Path(), Orientation::vertical, Addresses);
    tall.InitializeWwwImage(false);
    EXPECT_FALSE(tall.IsImageReady()) << "the wide picture is not the tall one";
    EXPECT_EQ(tall.ImageURL(), "https://pictures.example/tall?id=com.trovenna.game&market=android");
}

TEST(PromotionImageCacheTest, APictureThatCannotBeWrittenIsReportedAndNoneIsRead) {
    TemporaryFolder folder;
    const std::string blocked = folder.Path() + "/blocked";
    // The unnamed stream closes at the end of this statement, so the file is in place before the
    // cache is given its path.
    std::ofstream(blocked) << "a file where the folder should be";
    PromotionImageCache cache(blocked, Orientation::horizontal, Addresses);
    EXPECT_FALSE(cache.StoreImage(PngOfSize(folder, {2, 2})));
    cache.InitializeWwwImage(false);
    EXPECT_FALSE(cache.IsImageReady());
}
