// The intro's two splash pictures (JPEG, 4:3) and the menu's logo in its two forms (PNG).
#include "platform/image/PngWriter.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/ScreenArt.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace datagen {

namespace {

// Compresses in memory and returns the bytes. Alpha is dropped, so the picture should be opaque.
// The standard libjpeg error handler ends the program on a fatal error, so there is no failure
// result to check.
std::string EncodeJpeg(const Canvas& picture, int quality)
{
    std::vector<uint8_t> rgba = picture.ToRgba8();
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.Width()) * picture.Height() * 3);
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and grows it as needed; the caller has to
    // free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Relies on the input colour space set above, and must come before the quality call, whose
    // tables it would otherwise overwrite.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * picture.Width() * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress. Destroying the compressor
    // doesn't release the buffer, hence the separate free.
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// Painted back to front: sky, sun, hills, flowers, bee and title, each covering what lies beneath.
Canvas SunnyMeadow(Context& ctx)
{
    Canvas c(640, 480, Rgb(0x6EB8E8));
    VerticalGradient(c, 0, 480, Rgb(0x4A9AE0), Rgb(0xD8F0F8));
    c.FillCircle(520, 90, 50, Rgb(0xFFF0A0));
    c.Ring(520, 90, 58, 64, Rgb(0xFFF0A0, 0.5f));
    DrawHills(c, 300, Rgb(0x3E8A28), Rgb(0x6AB040), 7);
    // Twelve flowers from x 30 to 635. The same i % 3 picks height and colour, so the row at y 400
    // is red, 425 white and 450 pink.
    for (int i = 0; i < 12; ++i)
        DrawFlower(c, 30 + 55 * i, 400 + 25 * (i % 3), 16, i % 3 == 0 ? Rgb(0xE82820) : i % 3 == 1 ? Rgb(0xF8F8F0) : Rgb(0xF070B0),
                   Rgb(0xF8D020));
    DrawBee(c, 200, 220, 60, -0.25f);
    ctx.text.Draw(c, "ORVANEL", 320, 110, 64, Rgb(0xF8C020), Align::Centre, FontFace::SansBold, 5, Rgb(0x3A1A04));
    return c;
}

Canvas NightHive(Context& ctx)
{
    Canvas c(640, 480, Rgb(0x0A1030));
    VerticalGradient(c, 0, 480, Rgb(0x050818), Rgb(0x2A2060));
    // The multiplications scatter the stars without a random generator, the same on every run:
    // star 7 lands at 679 % 640 = 39 and 371 % 300 = 71.
    for (int i = 0; i < 60; ++i)
        c.FillCircle(static_cast<float>((i * 97) % 640), static_cast<float>((i * 53) % 300), 1.5f, Rgb(0xFFFFFF, 0.8f));
    c.FillCircle(110, 90, 40, Rgb(0xF0F0D0));
    DrawHive(c, 430, 120, 1.1f, 8);
    ctx.text.Draw(c, "A STAND-IN DATA SET", 230, 380, 22, Rgb(0xE0E8FF), Align::Centre);
    ctx.text.Draw(c, "generated, not drawn", 230, 420, 14, Rgb(0xA0A8D0), Align::Centre);
    return c;
}

// Both forms share one geometry and differ in colours alone, so swapping them doesn't shift the
// picture.
Canvas Logo(Context& ctx, bool hovered)
{
    Canvas c(256, 106, Rgb(0x3A2410, 0));
    FillPanel(c, 3, 3, 253, 103, 30, hovered ? Rgb(0x6A4014) : Rgb(0x3A2410), hovered ? Rgb(0xFFE070) : Rgb(0xC88A20), 4);
    FillHexagon(c, 50, 53, 32, hovered ? Rgb(0xFFD040) : Rgb(0xE8A020));
    DrawBee(c, 50, 53, 26);
    ctx.text.Draw(c, "orvanel", 160, 53, 22, hovered ? Rgb(0xFFFFFF) : Rgb(0xF8D070), Align::Centre);
    return c;
}

} // namespace

void WriteSplashAndLogo(Context& ctx)
{
    ctx.out.Write("kvdata/splash1.jpg", EncodeJpeg(SunnyMeadow(ctx), 88));
    ctx.out.Write("kvdata/splash2.jpg", EncodeJpeg(NightHive(ctx), 88));
    for (bool hovered : {false, true}) {
        Canvas logo = Logo(ctx, hovered);
        std::vector<uint8_t> rgba = logo.ToRgba8();
        // WritePng opens the file itself and so needs a path, unlike the JPEGs, which are handed
        // over as bytes. A failed write stops the tool with status 1.
        std::string path = ctx.out.Prepare(hovered ? "kvdata/logo_a.png" : "kvdata/logo_na.png");
        if (!image::WritePng(path, rgba.data(), logo.Width(), logo.Height())) {
            std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }
}

} // namespace datagen
