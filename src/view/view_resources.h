#pragma once
// The pictures and sounds the running game needs, loaded once when the main view is built from
// the folders beside the executable: the sprite sheet, the jump map's cells, the tree icons, the
// audio device and the sixty sound slots. A file that does not load is reported by its own
// message; loading goes on with the next one, and the caller ends the run afterwards.
//
// The sprite sheet is large: its header is read at once (a missing or foreign file is reported
// in its place among the others), its pixels are decoded on a worker thread while the splash
// shows (view/sheet_decode.h) and taken over by the view when that has finished.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QString>

#include "data/raster.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/sound_slots.h"
#include "view/sheet_decode.h"

namespace gh {

struct ViewResources {
    QPixmap terrainBitmap;             // Graphics/Terrain.png, with its transparency
    Raster terrainSheet;               // the same picture's colours, which the engine paints from
    SheetLoad terrainLoad;             // the decode of both while it runs
    QPixmap jumpMapBitmap;             // Graphics/JumpMap.bmp, kept only as proof that it loads
    std::vector<QPixmap> treeImages;   // the tree icons by index
    std::shared_ptr<SoundDevice> soundDevice;
    std::array<std::shared_ptr<Sound>, sounds::SOUND_SLOT_COUNT> sounds;

    // Releases the sounds from the last slot to the first, then the device.
    void Release_Sounds();
};

using ResourceFailure = std::function<void(const std::string& message, MessageIcon icon)>;

// The colours of a picture as the engine keeps them (0x00BBGGRR, transparency dropped).
Raster Raster_From_Image(const QImage& image);

// Loads everything in order (sprite sheet, jump map, the window pictures of Graphics/ui, tree
// icons, device, slots 0..59). Each failure is handed to `failed` with its message (one for all
// the window pictures that are missing); returns the number of failures. The sprite sheet's
// decode is left running; `sheetDecoded` runs on its worker thread when it has finished.
int Load_View_Resources(ViewResources& resources, const QString& programDir,
                        const ResourceFailure& failed, std::function<void()> sheetDecoded = {});

// The message of a sprite sheet that cannot be had.
std::string Terrain_Sheet_Failure(const QString& programDir);

// Takes over the sprite sheet's decode, waiting for it while it runs: true when the sheet is
// there (also when it was taken before), false when its pixels could not be decoded.
bool Take_Terrain_Sheet(ViewResources& resources);

// The relative paths the game loads, with "/" separators.
inline constexpr const char* TERRAIN_FILE = "Graphics/Terrain.png";
inline constexpr const char* SOUND_DIR = "Sound";

} // namespace gh
