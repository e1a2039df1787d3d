#pragma once
// The generated sprite sheet, read with libpng from where the build leaves it beside the game
// (through the suite's decoded copy, support/decoded_sheet_cache.h).

#include <cstdint>
#include <string>

#include "data/raster.h"
#include "data/sprite_sheet.h"

namespace gh::test {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// An opaque colour from a 0x00BBGGRR value.
Rgba Opaque(uint32_t colorref);

inline constexpr Rgba WHITE{255, 255, 255, 255};
inline constexpr Rgba BLACK{0, 0, 0, 255};

class SheetPng {
public:
    bool load(const std::string& path);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const;
    Rgba at(SpriteRect r, int x, int y) const { return at(r.x + x, r.y + y); }

private:
    Raster pixels_;  // red, green, blue and alpha bytes of each pixel
    int width_ = 0;
    int height_ = 0;
};

// The sheet the build drew (GRIMHOLLOW_RUNTIME_DIR/Graphics/Terrain.png), loaded once; null when
// it cannot be read.
const SheetPng* Built_Sheet();
std::string Built_Sheet_Path();

} // namespace gh::test
