#include "platform/picture_file.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/png_image.h"
#include "state/byte_stream.h"

namespace gh {
namespace {

// A Windows bitmap shorter than its header says: the decoder takes it and leaves the rows it
// lacks black. Only the usual header of 40 bytes or more is looked at; the decoder judges any
// other file.
bool Is_Cut_Bitmap(const std::vector<uint8_t>& bytes)
{
    constexpr size_t FILE_HEADER_BYTES = 14, INFO_HEADER_BYTES = 40;
    if (bytes.size() < FILE_HEADER_BYTES + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    auto u16 = [&bytes](size_t at) { return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8; };
    auto u32 = [&u16](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (u32(FILE_HEADER_BYTES) < INFO_HEADER_BYTES) return false;
    if (bytes.size() < FILE_HEADER_BYTES + INFO_HEADER_BYTES) return true;
    const uint64_t pixelsAt = u32(10);
    if (bytes.size() < pixelsAt) return true;
    const uint64_t present = bytes.size() - pixelsAt;
    const uint32_t compression = u32(30);
    // Compressed, the header gives the pixels' length; else they are rows of whole 32-bit words.
    if (compression != 0 && compression != 3 && compression != 6) return u32(34) > present;
    const uint64_t width = uint64_t(std::llabs(int64_t(int32_t(u32(18)))));
    const uint64_t height = uint64_t(std::llabs(int64_t(int32_t(u32(22)))));
    const uint64_t rowBytes = (width * u16(28) + 31) / 32 * 4;
    return rowBytes != 0 && height > present / rowBytes;
}

} // namespace

QImage Read_Picture_File(const QString& path)
{
    std::vector<uint8_t> bytes;
    if (!Read_File(path.toLocal8Bit().toStdString(), bytes, MAX_PICTURE_FILE_BYTES)) return QImage();
    if (Is_Cut_Bitmap(bytes)) return QImage();
    return QImage::fromData(bytes.data(), int(bytes.size()));
}

QPixmap Read_Pixmap_File(const QString& path) { return QPixmap::fromImage(Read_Picture_File(path)); }

} // namespace gh
