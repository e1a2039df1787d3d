#pragma once
// The sprite sheet "Graphics/Terrain.png", decoded once into the two forms the game uses: the
// premultiplied picture the painter blends its sprites from, and the colours (0x00BBGGRR) the
// engine paints the line-of-sight image from. The PNG is decoded straight into the memory of
// the colours; one pass over it then writes the painter's picture and drops the alpha. Both
// live in huge pages, so the 41 MB of each cost a few page faults rather than ten thousand.
//
// The decode runs on a worker thread, started when the view is built, so that it is done while
// the splash shows.

#include <functional>
#include <future>
#include <string>

#include <QImage>

#include "data/raster.h"

namespace gh {

struct DecodedSheet {
    bool decoded = false;
    QImage bitmap;   // Format_ARGB32_Premultiplied
    Raster colours;  // alpha dropped
    std::string error;
};

// Decodes the PNG at path (alpha kept in bits 24..31 of the raster); Load_Png_Rgba unless the
// tests put their decoded copy in its place.
using SheetDecoder = bool (*)(const std::string& path, Raster& rgba, std::string& error);
void Set_Sheet_Decoder(SheetDecoder decoder);

// Decodes the sheet at path into both forms.
DecodedSheet Decode_Sheet(const std::string& path);

// The decode of the sheet on a worker thread.
class SheetLoad {
public:
    SheetLoad() = default;
    SheetLoad(SheetLoad&&) = default;
    SheetLoad& operator=(SheetLoad&&) = default;
    ~SheetLoad() { Wait(); }

    // Starts the decode; `done` runs on the worker thread once it has finished.
    void Start(const std::string& path, std::function<void()> done);
    // Whether a decode was started and its result not yet taken.
    bool Pending() const { return result_.valid(); }
    // Whether the pending decode has finished.
    bool Finished() const;
    // Waits for the decode and hands its result over (an empty result when none is pending).
    DecodedSheet Take();
    // Waits for the decode and drops its result.
    void Wait();

private:
    std::future<DecodedSheet> result_;
};

} // namespace gh
