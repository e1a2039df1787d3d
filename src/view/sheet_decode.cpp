/*
 * Runs the sheet through a swappable decoder into one raster, then splits it in a single pass into
 * a premultiplied bitmap and an alpha-less colour raster. SheetLoad does that work on a std::async
 * worker and keeps the future, which Take hands over and Wait discards.
 */
#include "view/sheet_decode.h"

#include <chrono>
#include <exception>
#include <functional>
#include <utility>

#include <QColor>

#include "data/png_image.h"
#include "render/huge_page_image.h"

namespace gh {
namespace {

SheetDecoder sheetDecoder = &Load_Png_Rgba;

} // namespace

// A null decoder restores the default, so the pointer is never null and Decode_Sheet can call it
// unchecked.
void Set_Sheet_Decoder(SheetDecoder decoder) { sheetDecoder = decoder ? decoder : &Load_Png_Rgba; }

DecodedSheet Decode_Sheet(const std::string& path)
{
    DecodedSheet sheet;
    Raster rgba;
    // On failure the sheet goes back with decoded false, an empty bitmap and the decoder's error
    // text.
    if (!sheetDecoder(path, rgba, sheet.error)) return sheet;
    QImage bitmap = Huge_Page_Image(rgba.width, rgba.height);
    // The loop indexes out[i] flatly up to pixels.size(), so it relies on the bitmap holding
    // width*height contiguous 32-bit pixels.
    auto* out = reinterpret_cast<QRgb*>(bitmap.bits());
    for (size_t i = 0; i < rgba.pixels.size(); ++i) {
        const uint32_t pixel = rgba.pixels[i];  // alpha, blue, green, red from the top byte down
        const uint32_t alpha = pixel >> 24;
        const uint32_t colour = pixel & 0x00FFFFFFu;
        const QRgb straight = qRgba(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16), int(alpha));
        // Alpha 255 and alpha 0 skip qPremultiply: the first leaves the colour unchanged and the
        // second is all zero either way.
        out[i] = alpha == 255 ? straight : alpha == 0 ? 0 : qPremultiply(straight);
        // The alpha is cleared in place, so sheet.colours reuses the decoder's own buffer.
        rgba.pixels[i] = colour;
    }
    sheet.bitmap = std::move(bitmap);
    sheet.colours = std::move(rgba);
    sheet.decoded = true;
    return sheet;
}

void SheetLoad::Start(const std::string& path, std::function<void()> done)
{
    // An earlier decode is waited for and its result dropped first, so only one decode runs at a
    // time.
    Wait();
    result_ = std::async(std::launch::async, [path, done = std::move(done)] {
        DecodedSheet sheet;
        // Any std::exception becomes an undecoded sheet that carries the message, so Take does not
        // rethrow it.
        try {
            sheet = Decode_Sheet(path);
        } catch (const std::exception& failure) {  // no memory for a picture of that size
            sheet = DecodedSheet{};
            sheet.error = failure.what();
        }
        // done runs before the lambda returns, so at that moment Finished can still report false.
        if (done) done();
        return sheet;
    });
}

bool SheetLoad::Finished() const
{
    // valid() is tested first because wait_for on a future without state is undefined.
    return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// get() empties the future, so Pending turns false and a second Take returns an empty sheet.
DecodedSheet SheetLoad::Take() { return result_.valid() ? result_.get() : DecodedSheet{}; }

void SheetLoad::Wait()
{
    // The destructor calls this, so destroying a SheetLoad blocks until its decode ends.
    if (result_.valid()) result_.get();
}

} // namespace gh
