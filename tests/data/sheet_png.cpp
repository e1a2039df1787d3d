/*
 * Reads the built sheet into a Raster through the suite's cached decoder and hands out its pixels
 * as Rgba, with Built_Sheet loading it once for every test.
 */
#include "data/sheet_png.h"

#include <memory>

#include "support/decoded_sheet_cache.h"
#include "support/build_paths.h"

namespace gh::test {

Rgba Opaque(uint32_t colorref) {
    return {uint8_t(colorref & 0xFF), uint8_t((colorref >> 8) & 0xFF), uint8_t((colorref >> 16) & 0xFF), 255};
}

bool SheetPng::load(const std::string& path) {
    std::string error;
    if (!Load_Png_Rgba_Cached(path, pixels_, error)) return false;
    width_ = pixels_.width;
    height_ = pixels_.height;
    return true;
}

Rgba SheetPng::at(int x, int y) const {
    const uint32_t p = pixels_.at(x, y);
    // The packed pixel keeps red in its lowest byte and alpha in its highest.
    return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
}

std::string Built_Sheet_Path() { return std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Graphics/Terrain.png"; }

const SheetPng* Built_Sheet() {
    // Loaded on the first call only; a failed load leaves null, which every later call returns
    // too.
    static const std::unique_ptr<SheetPng> sheet = [] {
        auto s = std::make_unique<SheetPng>();
        return s->load(Built_Sheet_Path()) ? std::move(s) : nullptr;
    }();
    return sheet.get();
}

} // namespace gh::test
