#include "view/view_resources.h"

#include <cstdio>

#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include "data/png_image.h"
#include "platform/picture_file.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {
namespace {

// The message with up to three texts (a path, a file name, a count) in its %s places.
std::string Path_Message(const char* format, const std::string& a, const std::string& b = {},
                         const std::string& c = {})
{
    std::vector<char> text(std::string(format).size() + a.size() + b.size() + c.size() + 1);
    std::snprintf(text.data(), text.size(), format, a.c_str(), b.c_str(), c.c_str());
    return text.data();
}

// A file that is there but does not decode is damaged, not missing.
bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

constexpr const char* DAMAGED_PICTURE = "Sorry, %s/%s is damaged and cannot be read.";
constexpr const char* DAMAGED_PICTURES = "Sorry, %s/%s and %s other window pictures are damaged and cannot be read.";
constexpr const char* MISSING_PICTURE = "Sorry, %s/%s cannot be located.";
constexpr const char* MISSING_PICTURES = "Sorry, %s/%s and %s other window pictures cannot be located.";
constexpr const char* DAMAGED_SOUND = "%s/%s is damaged and cannot be read";
constexpr const char* DAMAGED_SOUNDS = "%s/%s and %s other sounds are damaged and cannot be read";

// One message for all the files of a list: the first named, the others counted.
void Report_Files(const ResourceFailure& fail, const std::string& dir, const QStringList& files, const char* one,
                  const char* several, MessageIcon icon)
{
    if (files.isEmpty()) return;
    const std::string first = files.front().toStdString();
    if (files.size() == 1) fail(Path_Message(one, dir, first), icon);
    else fail(Path_Message(several, dir, first, std::to_string(files.size() - 1)), icon);
}

} // namespace

std::string Terrain_Sheet_Failure(const QString& programDir)
{
    const std::string dir = programDir.toStdString();
    if (Exists(dir + "/" + TERRAIN_FILE)) return Path_Message(DAMAGED_PICTURE, dir, TERRAIN_FILE);
    return Path_Message("Sorry, %s/Graphics/Terrain.png cannot be located.", dir);
}

Raster Raster_From_Image(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Raster raster(rgba.width(), rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* line = rgba.constScanLine(y);
        uint32_t* out = &raster.pixels[size_t(y) * raster.width];
        for (int x = 0; x < rgba.width(); ++x) out[x] = Rgb_Colour(line[4 * x], line[4 * x + 1], line[4 * x + 2]);
    }
    return raster;
}

void ViewResources::Release_Sounds()
{
    for (auto slot = sounds.rbegin(); slot != sounds.rend(); ++slot) slot->reset();
    soundDevice.reset();
}

bool Take_Terrain_Sheet(ViewResources& r)
{
    if (!r.terrainLoad.Pending()) return !r.terrainBitmap.isNull();
    DecodedSheet sheet = r.terrainLoad.Take();
    if (!sheet.decoded) return false;
    // The painter's picture keeps the decode's memory (no copy is made).
    r.terrainBitmap = QPixmap::fromImage(std::move(sheet.bitmap));
    r.terrainSheet = std::move(sheet.colours);
    return true;
}

int Load_View_Resources(ViewResources& r, const QString& programDir,
                        const ResourceFailure& failed, std::function<void()> sheetDecoded)
{
    int failures = 0;
    auto fail = [&](const std::string& message, MessageIcon icon) {
        ++failures;
        failed(message, icon);
    };
    const std::string dir = programDir.toStdString();

    // The sprite sheet, decoded once: the painter blends every sprite by its alpha, the engine
    // paints the line-of-sight picture from its colours. Only its header is read here.
    const std::string sheetPath = dir + "/" + TERRAIN_FILE;
    int sheetWidth = 0, sheetHeight = 0;
    std::string sheetError;
    if (!Read_Png_Size(sheetPath, sheetWidth, sheetHeight, sheetError))
        fail(Terrain_Sheet_Failure(programDir), MessageIcon::Error);
    else
        r.terrainLoad.Start(sheetPath, std::move(sheetDecoded));

    r.jumpMapBitmap = Read_Pixmap_File(programDir + "/" + ui::JUMP_MAP_FILE);
    if (r.jumpMapBitmap.isNull()) {
        if (Exists(dir + "/" + ui::JUMP_MAP_FILE)) fail(Path_Message(DAMAGED_PICTURE, dir, ui::JUMP_MAP_FILE), MessageIcon::Error);
        else fail(Path_Message("Sorry, %s/Graphics/JumMap.bmp cannot be located.", dir), MessageIcon::Error);
    }

    // The window pictures (splash, buttons, flags, icons, cursors): one message names the first
    // that is missing and how many more are, another the first that is damaged and how many more.
    QStringList missing, damaged;
    for (const QString& file : Missing_Ui_Pictures(programDir))
        (Exists(dir + "/" + file.toStdString()) ? damaged : missing).push_back(file);
    Report_Files(fail, dir, missing, MISSING_PICTURE, MISSING_PICTURES, MessageIcon::Error);
    Report_Files(fail, dir, damaged, DAMAGED_PICTURE, DAMAGED_PICTURES, MessageIcon::Error);

    // Tree icons (every one was looked for above).
    r.treeImages.clear();
    for (int id : ui::TREE_ICON_BITMAPS) r.treeImages.push_back(Load_Ui_Picture(programDir, id));

    r.soundDevice = SoundDevice::Open_Default();
    if (!r.soundDevice) fail("Failed to open Audiere Sound Device", MessageIcon::None);

    QStringList damagedSounds;
    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot) {
        const char* file = sounds::SOUND_SLOT_FILES[slot];
        const bool streamed = slot == sounds::SOUND_SLOT_BACKGROUND;
        if (r.soundDevice)
            r.sounds[slot] = r.soundDevice->Open_Sound(dir + "/" + SOUND_DIR + "/" + file, streamed);
        if (!r.sounds[slot]) {
            // Without a device nothing opens: each slot says so. With one, a file that is there
            // and does not open is damaged: those are reported together, once each, at the end.
            const QString relative = QString(SOUND_DIR) + "/" + file;
            if (!r.soundDevice || !Exists(dir + "/" + relative.toStdString()))
                fail(Path_Message("%s/Sound/%s was not found", dir, file), MessageIcon::None);
            else if (!damagedSounds.contains(relative))
                damagedSounds.push_back(relative);
            continue;
        }
        if (streamed) r.sounds[slot]->Set_Repeat(true);
    }
    Report_Files(fail, dir, damagedSounds, DAMAGED_SOUND, DAMAGED_SOUNDS, MessageIcon::None);
    return failures;
}

} // namespace gh
