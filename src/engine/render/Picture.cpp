/*
 * Writes pictures as PNG and reads them back with stb. Its rows run from the top down and those of
 * `Picture` from the bottom up, so both ways turn them over.
 */
#include "engine/render/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

bool Picture::SavePng(const std::string& path) const {
    std::vector<glm::vec<3, uint8_t>> rows;
    rows.reserve(Pixels.size());
    for (int y = Size.y - 1; y >= 0; --y) {
        // The narrower element type drops alpha, so the file has three bytes a pixel.
        rows.insert(rows.end(), &At(0, y), &At(0, y) + Size.x);
    }
    return stbi_write_png(path.c_str(), Size.x, Size.y, 3, rows.data(), Size.x * 3) != 0;
}

std::optional<Picture> Picture::FromPng(std::span<const uint8_t> bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds. `channels` only receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                            &height, &channels, 4);
    if (!pixels) {
        return std::nullopt;
    }
    Picture picture({width, height});
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row = pixels + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = Bytes4(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
        }
    }
    // The pixels belong to stb until freed, and have been copied by now.
    stbi_image_free(pixels);
    return picture;
}
