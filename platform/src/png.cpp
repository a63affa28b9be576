// PNG in and out through Cairo; the fast writer through libpng.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "render_internal.hpp"

namespace ql {

namespace {

// Larger pictures are refused before Cairo allocates them: nothing in a
// 800 x 480 game needs one, and a forged header must not exhaust memory.
constexpr std::uint32_t kMaxSide = 4096;

// Refers to the bytes without copying them, so they must outlive the decoding. pos never passes
// their end.
struct PngReader {
    const std::string& bytes;
    size_t pos = 0;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    // Subtracting from the size avoids an overflow that pos + length could have. With 100 bytes
    // and pos at 90, a request for 20 exceeds the 10 left and fails, leaving pos where it was.
    if (length > r->bytes.size() - r->pos) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->bytes.data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

std::uint32_t bigEndian32(const std::string& b, size_t at) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended. The bytes 00
    // 00 03 20 give 3 * 256 + 32 = 800.
    auto u = [&](size_t i) { return std::uint32_t(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

}  // namespace

// Guards the places that give Cairo a bare pointer to the pixels, since Cairo cannot tell how long
// the buffer is. A 10 x 2 picture needs a stride of at least 40 and, at that stride, 80 bytes. The
// sign tests come first, so the casts to size_t see no negative number.
bool checkImage(const Image& img) {
    bool ok = img.width > 0 && img.height > 0 &&
              img.stride >= cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, img.width) && img.stride % 4 == 0 &&
              img.pixels.size() >= size_t(img.stride) * size_t(img.height);
    if (!ok)
        logLine("picture: unusable pixel data (" + std::to_string(img.width) + " x " + std::to_string(img.height) +
                ", stride " + std::to_string(img.stride) + ", " + std::to_string(img.pixels.size()) + " bytes)");
    return ok;
}

// Checks the header by hand, lets Cairo decode, then copies the result into a buffer the Image
// owns. Each failure is logged and gives null.
std::shared_ptr<Image> decodePng(const std::string& bytes) {
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // The 24 bytes reach to the end of the height: the type is read at 12, the width at 16 and the
    // height at 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        logLine("png: not a PNG file (" + std::to_string(bytes.size()) + " bytes)");
        return nullptr;
    }
    std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    // At four bytes a pixel, the limit keeps the converted picture within 4096 * 4096 * 4 bytes,
    // or 64 MiB.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        logLine("png: picture size " + std::to_string(w) + " x " + std::to_string(h) + " refused (at most " +
                std::to_string(kMaxSide) + " a side)");
        return nullptr;
    }
    PngReader reader{bytes};
    cairo_surface_t* src = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // On failure Cairo returns an error surface rather than null, so the status is what tells, and
    // the surface is still destroyed.
    if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
        logLine(std::string("png: cannot decode: ") + cairo_status_to_string(cairo_surface_status(src)));
        cairo_surface_destroy(src);
        return nullptr;
    }
    // Whatever format the file decoded to, keep premultiplied ARGB32.
    auto img = std::make_shared<Image>();
    img->width = cairo_image_surface_get_width(src);
    img->height = cairo_image_surface_get_height(src);
    img->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, img->width);
    img->pixels.assign(size_t(img->stride) * size_t(img->height), 0);
    // dst draws straight into img->pixels without owning them, so the vector must not be resized
    // while dst exists.
    cairo_surface_t* dst = cairo_image_surface_create_for_data(img->pixels.data(), CAIRO_FORMAT_ARGB32, img->width,
                                                               img->height, img->stride);
    cairo_t* cr = cairo_create(dst);
    // Replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    // Read before the context is destroyed; it keeps the first error of the calls above.
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
    if (st != CAIRO_STATUS_SUCCESS) {
        logLine(std::string("png: cannot convert: ") + cairo_status_to_string(st));
        return nullptr;
    }
    return img;
}

bool writeSurfacePng(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        logLine("png: cannot write " + escapeForLog(path) + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

namespace {
// libpng does not allow its error handler to return, so this jumps back to the setjmp in
// writeSurfacePngFast. The message string is destroyed before the jump, which would not run its
// destructor.
void pngError(png_structp png, png_const_charp msg) {
    logLine(std::string("png: ") + msg);
    std::longjmp(png_jmpbuf(png), 1);
}
// Left empty so that libpng's default handler does not print warnings to standard error.
void pngWarning(png_structp, png_const_charp) {}
}  // namespace

// Trades file size for speed. It handles only RGB24 surfaces with readable pixels and passes
// others to writeSurfacePng.
bool writeSurfacePngFast(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) return writeSurfacePng(surface, path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        logLine("png: cannot write " + escapeForLog(path));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Rows of RGB from Cairo's native-endian 0x00RRGGBB words.
    std::vector<unsigned char> row(size_t(w) * 3);
    bool ok = png && info;
    // setjmp gives 0 at first and nonzero after pngError jumps, so the else branch serves both a
    // write error and a failed setup. row is created before this point, so a jump skips no
    // destructor.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 1);
        // One fixed filter spares libpng from trying several on each row.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) {
            const auto* px = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * size_t(stride));
            for (int x = 0; x < w; ++x) {
                // The word 0x00336699 becomes the bytes 33, 66, 99, whatever the machine's byte
                // order.
                row[size_t(x) * 3] = (px[x] >> 16) & 0xff;
                row[size_t(x) * 3 + 1] = (px[x] >> 8) & 0xff;
                row[size_t(x) * 3 + 2] = px[x] & 0xff;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    // Success, error and failed setup all come through here, so the libpng structures and the file
    // are released once on each path.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Buffered data may reach the disk only now, so a full disk can first show as a failed close.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) logLine("png: cannot write " + escapeForLog(path));
    return ok;
}

// Wraps the image's pixels without copying. The cast is there because Cairo takes a non-const
// pointer; the pixels are only read.
bool writePng(const Image& image, const std::string& path) {
    if (!checkImage(image)) return false;
    cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<unsigned char*>(image.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                             image.stride);
    bool ok = writeSurfacePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace ql
