#include "data/sheet_png.h"

#include <png.h>

#include <memory>

namespace gh::test {

Rgba Opaque(uint32_t colorref) {
    return {uint8_t(colorref & 0xFF), uint8_t((colorref >> 8) & 0xFF), uint8_t((colorref >> 16) & 0xFF), 255};
}

bool SheetPng::load(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    pixels_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr)) {
        return false;
    }
    width_ = int(image.width);
    height_ = int(image.height);
    return true;
}

Rgba SheetPng::at(int x, int y) const {
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::string Built_Sheet_Path() { return std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Graphics/Terrain.png"; }

const SheetPng* Built_Sheet() {
    static const std::unique_ptr<SheetPng> sheet = [] {
        auto s = std::make_unique<SheetPng>();
        return s->load(Built_Sheet_Path()) ? std::move(s) : nullptr;
    }();
    return sheet.get();
}

} // namespace gh::test
