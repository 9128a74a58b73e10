#include "engine/render/Picture.h"

#include <stb/stb_image_write.h>

bool Picture::SavePng(const std::string& path) const {
    std::vector<glm::vec<3, uint8_t>> rows;
    rows.reserve(Pixels.size());
    for (int y = Size.y - 1; y >= 0; --y) {
        rows.insert(rows.end(), &At(0, y), &At(0, y) + Size.x);
    }
    return stbi_write_png(path.c_str(), Size.x, Size.y, 3, rows.data(), Size.x * 3) != 0;
}
