/*
 * Encodes a mono Buffer to Ogg Vorbis with libvorbis and libogg, and decodes a file back to
 * measure it. Write_Ogg puts the three header packets on their own flushed pages. It then feeds
 * samples in chunks of 1024 frames, drains encoded blocks into packets and packets into pages, and
 * ends the stream with a zero-length write. Read_Ogg decodes the whole file with vorbisfile and
 * reports its channels, rate, length, peak and RMS.
 */
#include "ogg_io.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace gh::sounds {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// With flush set, partly filled pages are forced out; otherwise only complete pages are written. A
// short write returns false.
bool Write_Pages(std::FILE* f, ogg_stream_state& os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        if (std::fwrite(page.header, 1, size_t(page.header_len), f) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, size_t(page.body_len), f) != size_t(page.body_len)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Write_Ogg(const std::string& path, const Buffer& samples, float quality) {
    // The File owner closes the stream on every return path.
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, RATE, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "grimhollow sounds");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x47484f53);  // fixed serial: identical input, identical file

    bool ok = true;
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // The headers are flushed so the audio begins on a fresh page, as Vorbis streams require.
        ok = Write_Pages(f.get(), os, true);
    }

    const size_t chunk = 1024;
    size_t pos = 0;
    bool finished = false;
    while (ok && !finished) {
        // n reaches 0 once every sample has been fed, which happens on the first pass for an empty
        // buffer.
        const size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            // Samples outside ±1 are clamped before encoding.
            for (size_t i = 0; i < n; ++i) buf[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // Drains every block the encoder has ready, then every packet the bitrate manager releases
        // for it.
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ok = Write_Pages(f.get(), os, false);
                if (packet.e_o_s) finished = true;
            }
        }
        // Stops after the end-of-stream round even if no packet carried e_o_s.
        if (n == 0) finished = true;
    }
    // Writes out any partly filled page that is left.
    ok = ok && Write_Pages(f.get(), os, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return ok;
}

bool Read_Ogg(const std::string& path, Decoded& out) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    // -1 asks for the info of the current bitstream.
    const vorbis_info* vi = ov_info(&vf, -1);
    out.channels = vi->channels;
    out.rate = vi->rate;
    double sumSquares = 0, peak = 0;
    long frames = 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Gives frames per channel: at most 1024, 0 at the end of the file and negative on a
        // decode error.
        const long n = ov_read_float(&vf, &pcm, 1024, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < out.channels; ++c) {
                const double x = pcm[c][i];
                sumSquares += x * x;
                peak = std::max(peak, std::fabs(x));
            }
        }
        frames += n;
    }
    ov_clear(&vf);
    out.seconds = out.rate > 0 ? double(frames) / double(out.rate) : 0;
    out.peak = peak;
    // The mean square is taken over every sample of every channel.
    out.rms = frames > 0 ? std::sqrt(sumSquares / double(frames * std::max(1, out.channels))) : 0;
    return true;
}

} // namespace gh::sounds
