#include "data/png_image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace gh {

bool Load_Png_Raster(const std::string& path, Raster& out, std::string& error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out = Raster(int(image.width), int(image.height));
    for (size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = Rgb_Colour(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
    return true;
}

bool Save_Png_Raster(const std::string& path, const Raster& raster)
{
    std::vector<uint8_t> rgb(raster.pixels.size() * 3);
    for (size_t i = 0; i < raster.pixels.size(); ++i) {
        uint32_t p = raster.pixels[i];
        rgb[3 * i] = uint8_t(p);
        rgb[3 * i + 1] = uint8_t(p >> 8);
        rgb[3 * i + 2] = uint8_t(p >> 16);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(raster.width);
    image.height = uint32_t(raster.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

} // namespace gh
