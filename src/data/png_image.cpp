#include "data/png_image.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <memory>
#include <utility>

#include <unistd.h>

#include "state/byte_stream.h"

namespace gh {

namespace {

// Larger pictures are refused rather than allocated (a damaged header can claim any size).
constexpr uint32_t MAX_PICTURE_SIDE = 1 << 14;
struct File_Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, File_Closer>;

// The picture file opened as every file of the game is (a pipe or a device of its name is not
// waited on), or null with the reason in error.
OpenFile Open_Picture_File(const std::string& path, std::string& error)
{
    FileRead refused;
    const int fd = Open_Regular_File(path, MAX_PICTURE_FILE_BYTES, refused);
    if (fd < 0) {
        if (refused.outcome == FileRead::NotRegularFile) error = "it is " + refused.reason;
        else if (refused.outcome == FileRead::TooLarge) error = "the file is too large";
        else error = refused.reason;
        return nullptr;
    }
    OpenFile file(fdopen(fd, "rb"));
    if (!file) {
        error = "the file cannot be read";
        ::close(fd);
    }
    return file;
}

// Reads the header of the picture in file; false with libpng's reason in error.
bool Begin_Read(png_image& image, std::FILE* file, std::string& error)
{
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&image, file)) return true;
    error = image.message;
    return false;
}

} // namespace

bool Load_Png_Rgba(const std::string& path, Raster& out, std::string& error)
{
    const OpenFile file = Open_Picture_File(path, error);
    png_image image{};
    if (!file || !Begin_Read(image, file.get(), error)) return false;
    if (image.width == 0 || image.height == 0 || image.width > MAX_PICTURE_SIDE || image.height > MAX_PICTURE_SIDE) {
        error = "the picture's size is out of range";
        png_image_free(&image);
        return false;
    }
    // Red, green, blue, alpha bytes: on a little-endian machine the 0x00BBGGRR colour with the
    // alpha above it, so the decoder writes the raster's own words.
    static_assert(std::endian::native == std::endian::little);
    image.format = PNG_FORMAT_RGBA;
    Raster picture(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(picture);
    return true;
}

bool Read_Png_Size(const std::string& path, int& width, int& height, std::string& error)
{
    const OpenFile file = Open_Picture_File(path, error);
    png_image image{};
    if (!file || !Begin_Read(image, file.get(), error)) return false;
    width = int(image.width);
    height = int(image.height);
    png_image_free(&image);
    return true;
}

void Drop_Alpha(Raster& picture)
{
    for (uint32_t& pixel : picture.pixels) pixel &= 0x00FFFFFFu;
}

bool Load_Png_Raster(const std::string& path, Raster& out, std::string& error)
{
    if (!Load_Png_Rgba(path, out, error)) return false;
    Drop_Alpha(out);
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
