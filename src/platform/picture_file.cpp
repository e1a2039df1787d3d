#include "platform/picture_file.h"

#include <vector>

#include "data/png_image.h"
#include "state/byte_stream.h"

namespace gh {

QImage Read_Picture_File(const QString& path)
{
    std::vector<uint8_t> bytes;
    if (!Read_File(path.toLocal8Bit().toStdString(), bytes, MAX_PICTURE_FILE_BYTES)) return QImage();
    return QImage::fromData(bytes.data(), int(bytes.size()));
}

QPixmap Read_Pixmap_File(const QString& path) { return QPixmap::fromImage(Read_Picture_File(path)); }

} // namespace gh
