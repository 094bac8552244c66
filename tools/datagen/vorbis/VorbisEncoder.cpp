/*
 * Turns PCM pulled from a callback into a whole Ogg Vorbis stream held in a string. Samples go
 * through the libvorbis analysis state into blocks, the blocks into packets, and the Ogg stream
 * state gathers packets into pages that are appended to the output. The three header packets must
 * go in before any audio.
 */
#include "tools/datagen/vorbis/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace vorbisenc {

namespace {

void Append(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

} // namespace

std::string EncodeOggVorbis(size_t frames, int channels, int rate, float quality, int serial,
                            const std::function<float(size_t frame, int channel)>& sample)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::string out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces the headers out even on a part-filled page, so audio starts on a fresh page,
    // as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &page) != 0)
        Append(out, page);

    const size_t chunk = 4096;
    size_t at = 0;
    bool done = false;
    while (!done) {
        // For 10000 frames the passes take 4096, 4096 and 1808, then 0, which marks the end.
        size_t n = std::min(chunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0); // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = sample(at + i, c);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here; with bitrate management the finished packets come from the
            // flush below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page))
                        done = true;
                }
            }
        }
        // Ends the loop even when no page written above carried the end flag.
        if (n == 0)
            done = true;
    }
    while (ogg_stream_flush(&os, &page) != 0)
        Append(out, page);

    // The block and analysis state refer to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace vorbisenc
