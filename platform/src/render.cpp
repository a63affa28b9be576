// Drawing the display tree with Cairo. One cairo_t a frame. A clip's own art
// is rasterised once in device space and composited on later frames (Cairo
// fills curves and strokes far too slowly to redraw 300 clips a frame);
// fonts, text layouts and picture surfaces are cached too.
//
// In order: the letterbox (fitStage, toStage); the caches (image surfaces,
// text layouts, the surface pool, cached art); Renderer::Impl: fonts and text
// layout, paths and text, shapes, fields and default looks, art keys and
// rasterising, drawing art, the frame's clearing and the cache's pruning, the
// one walk of the tree and the picture's key, render; Renderer's calls.
#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"
#include "render_internal.hpp"

namespace ql {

Letterbox fitStage(int windowW, int windowH, double stageW, double stageH) {
    Letterbox b;
    b.stageW = stageW;
    b.stageH = stageH;
    if (windowW <= 0 || windowH <= 0 || !(stageW > 0) || !(stageH > 0)) return b;  // scale 0: all bars
    b.scale = std::min(windowW / stageW, windowH / stageH);
    b.offsetX = (windowW - b.viewW()) / 2;
    b.offsetY = (windowH - b.viewH()) / 2;
    return b;
}

std::optional<Point> toStage(const Letterbox& b, double windowX, double windowY) {
    if (!(b.scale > 0)) return std::nullopt;
    Point p{(windowX - b.offsetX) / b.scale, (windowY - b.offsetY) / b.scale};
    if (!(p.x >= 0 && p.y >= 0 && p.x < b.stageW && p.y < b.stageH)) return std::nullopt;
    return p;
}

namespace {

// Cairo's surface over an Image's pixels, kept in Image::cache.
struct ImageCache {
    cairo_surface_t* surface = nullptr;
    ~ImageCache() {
        if (surface) cairo_surface_destroy(surface);
    }
};

cairo_surface_t* imageSurface(const Image& img) {
    if (!img.cache) {
        auto c = std::make_shared<ImageCache>();
        if (checkImage(img))
            c->surface = cairo_image_surface_create_for_data(const_cast<unsigned char*>(img.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, img.width, img.height, img.stride);
        img.cache = c;
    }
    return static_cast<ImageCache*>(img.cache.get())->surface;
}

struct TextLine {
    std::vector<cairo_glyph_t> glyphs;  // from the line's origin on the baseline
    double width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;  // empty when the text could not be laid out
    double ascent = 0, lineHeight = 0;
};

// Caches are dropped whole when they grow past these; the game shows far fewer.
constexpr size_t kMaxLayouts = 4096;
constexpr size_t kMaxFonts = 64;
constexpr std::uint64_t kKeepFrames = 120;    // cached art unused this long is dropped
constexpr size_t kMaxCacheBytes = 64u << 20;  // past this, only art of the last frame is kept
constexpr double kSubpixel = 4;               // art is cached at quarter-pixel offsets
constexpr double kMaxCachedScreens = 4;       // larger art (a big zoom) is drawn directly
// Glyphs larger than this on the device put the font library in an error
// that spoils every later text of the run: such text is not drawn.
constexpr double kMaxGlyphPixels = 16384;

const Color kDefaultFill = Color::rgb(0x34445e);
const Color kDefaultStroke = Color::rgb(0x9fb3d6);
const Color kDefaultText = Color::rgb(0xffffff);

bool finite(const Transform& t) {
    return std::isfinite(t.tx) && std::isfinite(t.ty) && std::isfinite(t.sx) && std::isfinite(t.sy);
}

// Pixel buffers of cached pictures that have gone, by size, for the next
// ones: a fresh allocation costs the kernel's faulting and zeroing of every
// page, which is most of a new screen's first frame.
class SurfacePool : public std::enable_shared_from_this<SurfacePool> {
public:
    // An ARGB32 surface, cleared, over a pooled buffer that comes back here
    // when Cairo lets the surface go.
    cairo_surface_t* make(int w, int h) {
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
        const size_t need = size_t(stride) * size_t(h);
        Buffer buf;
        // The smallest free buffer that fits without wasting more than half of it.
        if (auto it = free_.lower_bound(need); it != free_.end() && it->first <= 2 * need) {
            buf = std::move(it->second);
            freeBytes_ -= it->first;
            free_.erase(it);
        } else {
            buf.size = need;
            buf.data.reset(new (std::nothrow) unsigned char[need]);
            if (!buf.data) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);  // its error surface
        }
        cairo_surface_t* s = cairo_image_surface_create_for_data(buf.data.get(), CAIRO_FORMAT_ARGB32, w, h, stride);
        auto* lease = new Lease{weak_from_this(), std::move(buf)};
        static const cairo_user_data_key_t key{};
        if (cairo_surface_set_user_data(s, &key, lease, &Lease::release) != CAIRO_STATUS_SUCCESS) {
            // Out of memory: a surface of Cairo's own, not over a buffer about to go.
            cairo_surface_destroy(s);
            delete lease;
            return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        }
        // Cleared by Cairo, which then knows it is clear: its first drawing
        // is then a copy, as on a surface of its own.
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        return s;
    }

private:
    static constexpr size_t kMaxFreeBytes = 32u << 20;
    struct Buffer {
        std::unique_ptr<unsigned char[]> data;
        size_t size = 0;
    };
    struct Lease {
        std::weak_ptr<SurfacePool> pool;
        Buffer buf;
        static void release(void* p) {
            std::unique_ptr<Lease> lease(static_cast<Lease*>(p));
            if (auto pool = lease->pool.lock()) pool->giveBack(std::move(lease->buf));
        }
    };
    void giveBack(Buffer buf) {
        freeBytes_ += buf.size;
        free_.emplace(buf.size, std::move(buf));
        // Over the bound, the largest go first: they are the rarest to fit again.
        while (freeBytes_ > kMaxFreeBytes) {
            auto last = std::prev(free_.end());
            freeBytes_ -= last->first;
            free_.erase(last);
        }
    }
    std::multimap<size_t, Buffer> free_;
    size_t freeBytes_ = 0;
};

// A rectangle of pixels, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
};

// What compositing a large cached picture takes, by boxes of its pixels:
// opaque boxes are copied, boxes of one translucent value (a dimming veil)
// blended as a solid colour, fully clear boxes skipped, and the rest
// blended. A blend costs the same whatever the pixels, clear ones included.
struct ArtPlan {
    std::vector<PixelBox> copy, veil, blend;
    std::uint32_t veilPixel = 0;
};

// A clip's own art, rasterised at one device scale and sub-pixel offset.
struct CachedArt {
    cairo_surface_t* surface = nullptr;  // none: the art draws nothing
    // For a large picture, how to composite it at full alpha; none: blend it whole.
    std::unique_ptr<ArtPlan> plan;
    // The surface's pixels for compositing them outside Cairo, as they are
    // and seen as opaque; plan->veilPixel as a solid colour.
    pixman_image_t* pixels = nullptr;
    pixman_image_t* opaque = nullptr;
    pixman_image_t* veil = nullptr;
    bool planned = false;
    bool tooLarge = false;              // drawn directly instead
    int dx = 0, dy = 0;                 // surface origin from the clip's whole-pixel position
    int w = 0, h = 0;
    size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    // The key names pictures by address: holding them keeps the address theirs.
    std::vector<std::shared_ptr<const Image>> images;
    ~CachedArt() {
        for (pixman_image_t* i : {veil, opaque, pixels})
            if (i) pixman_image_unref(i);
        if (surface) cairo_surface_destroy(surface);
    }
};

// Only pictures this large are planned: for small ones a blend costs no
// more than the plan.
constexpr int kPlannedPixels = 64 * 64;
// Rows looked at together: a box is whole bands of them.
constexpr int kPlanBand = 8;
// A picture too fragmented for this many boxes is blended whole.
constexpr size_t kMaxPlanBoxes = 96;

enum PixelClass : std::uint8_t { Clear, Opaque, Veil, Blend };

std::unique_ptr<ArtPlan> planArt(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const size_t stride = size_t(cairo_image_surface_get_stride(s));
    if (!data || w <= 0 || h <= 0) return nullptr;
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride); };
    auto plan = std::make_unique<ArtPlan>();
    const std::uint32_t corner = row(0)[0];
    if (corner >> 24 != 0 && corner >> 24 != 0xff) plan->veilPixel = corner;
    struct Run {
        int x0, x1;
        PixelClass cls;
        bool operator==(const Run&) const = default;
    };
    std::vector<PixelClass> cls(static_cast<size_t>(w));
    std::vector<Run> runs, open;
    int openY0 = 0;
    size_t boxes = 0;
    auto close = [&](int y1) {
        for (const Run& r : open) {
            PixelBox b{r.x0, openY0, r.x1, y1};
            if (r.cls == Opaque) {
                plan->copy.push_back(b);
            } else if (r.cls == Veil) {
                plan->veil.push_back(b);
            } else if (r.cls == Blend) {
                plan->blend.push_back(b);
            }
        }
    };
    for (int y0 = 0; y0 < h; y0 += kPlanBand) {
        const int y1 = std::min(h, y0 + kPlanBand);
        // A band's columns, each classed by the AND and the OR of its pixels;
        // a short last band repeats its last row, which changes neither.
        const std::uint32_t* r[kPlanBand];
        for (int k = 0; k < kPlanBand; ++k) r[k] = row(std::min(y0 + k, y1 - 1));
        const std::uint32_t veilPixel = plan->veilPixel;
        auto classOf = [veilPixel](std::uint32_t all, std::uint32_t any, bool veil) {
            return all >= 0xff000000u ? Opaque : any == 0 ? Clear : veil && veilPixel ? Veil : Blend;
        };
        size_t x = 0;
        // Four columns at a time, in the compiler's portable vectors.
        using Lanes = std::uint32_t __attribute__((vector_size(16)));
        const Lanes veilLanes = {veilPixel, veilPixel, veilPixel, veilPixel};
        for (; x + 4 <= size_t(w); x += 4) {
            Lanes p, all, any, veil;
            std::memcpy(&all, r[0] + x, sizeof all);
            any = all;
            veil = Lanes(all == veilLanes);
            for (int k = 1; k < kPlanBand; ++k) {
                std::memcpy(&p, r[k] + x, sizeof p);
                all &= p, any |= p, veil &= Lanes(p == veilLanes);
            }
            for (size_t l = 0; l < 4; ++l) cls[x + l] = classOf(all[l], any[l], veil[l] != 0);
        }
        for (; x < size_t(w); ++x) {
            std::uint32_t all = r[0][x], any = all;
            bool veil = all == veilPixel;
            for (int k = 1; k < kPlanBand; ++k) all &= r[k][x], any |= r[k][x], veil &= r[k][x] == veilPixel;
            cls[x] = classOf(all, any, veil);
        }
        runs.clear();
        for (int x = 0; x < w;) {
            int start = x;
            while (x < w && cls[size_t(x)] == cls[size_t(start)]) ++x;
            runs.push_back({start, x, cls[size_t(start)]});
        }
        if (y0 > 0 && runs == open) continue;
        close(y0);
        open.swap(runs);
        openY0 = y0;
        for (const Run& r : open) boxes += r.cls != Clear;
        if (boxes > kMaxPlanBoxes) return nullptr;
    }
    close(h);
    if (plan->veil.empty()) plan->veilPixel = 0;
    return plan;
}

}  // namespace

struct Renderer::Impl {
    int width, height;
    std::shared_ptr<SurfacePool> pool = std::make_shared<SurfacePool>();
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;  // only during render()
    cairo_font_face_t* faces[2] = {};  // regular, bold
    bool hugeTextLogged = false;
    cairo_font_options_t* options = nullptr;
    std::map<std::pair<bool, double>, cairo_scaled_font_t*> fonts;
    std::unordered_map<std::string, TextLayout> layouts;
    Transform cur;  // the matrix of the clip being drawn
    const TextField* focus = nullptr;
    cairo_status_t lastError = CAIRO_STATUS_SUCCESS;
    // Own art by everything that decides its pixels (see artKey).
    std::unordered_map<std::string, std::unique_ptr<CachedArt>> artCache;
    size_t cacheBytes = 0;
    std::uint64_t frame = 0;
    std::string key;  // scratch, reused every clip
    // The last cache miss of each clip, by address; a clip made at the
    // address of one gone is told apart, so what is drawn never depends on
    // where the heap put a clip.
    struct Miss {
        std::uint64_t frame = 0;
        size_t key = 0;
        std::weak_ptr<const Clip> clip;
    };
    std::unordered_map<const Clip*, Miss> misses;

    Impl(int w, int h) : width(w), height(h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            logLine("render: cannot make a " + std::to_string(w) + " x " + std::to_string(h) +
                    " surface: " + cairo_status_to_string(cairo_surface_status(surface)));
        else if (auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)))
            framePixels = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, data, cairo_image_surface_get_stride(surface));
        for (int bold = 0; bold < 2; ++bold)
            faces[bold] = cairo_toy_font_face_create(QL_FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                                                     bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        // Unhinted metrics: a text's layout does not depend on the scale it is drawn at.
        options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    }

    ~Impl() {
        dropFonts();
        cairo_font_options_destroy(options);
        for (auto* f : faces) cairo_font_face_destroy(f);
        if (framePixels) pixman_image_unref(framePixels);
        cairo_surface_destroy(surface);
    }

    void dropFonts() {
        for (auto& entry : fonts) cairo_scaled_font_destroy(entry.second);
        fonts.clear();
    }

    cairo_scaled_font_t* scaledFont(bool bold, double size) {
        auto it = fonts.find({bold, size});
        if (it != fonts.end()) return it->second;
        if (fonts.size() >= kMaxFonts) dropFonts();
        cairo_matrix_t fm, ctm;
        cairo_matrix_init_scale(&fm, size, size);
        cairo_matrix_init_identity(&ctm);
        return fonts[{bold, size}] = cairo_scaled_font_create(faces[bold], &fm, &ctm, options);
    }

    const TextLayout& layout(const std::string& text, double size, bool bold) {
        std::string id(reinterpret_cast<const char*>(&size), sizeof size);
        id += bold ? 'b' : 'r';
        id += text;
        auto it = layouts.find(id);
        if (it != layouts.end()) return it->second;
        if (layouts.size() >= kMaxLayouts) layouts.clear();
        TextLayout& out = layouts[id];
        if (!(size > 0) || !std::isfinite(size)) {
            logLine("render: text size " + std::to_string(size) + " cannot be drawn");
            return out;
        }
        cairo_scaled_font_t* font = scaledFont(bold, size);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font, &fe);
        out.ascent = fe.ascent;
        out.lineHeight = fe.height;
        for (size_t start = 0;;) {
            size_t end = text.find('\n', start);
            std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
            TextLine& tl = out.lines.emplace_back();
            if (!line.empty()) {
                cairo_glyph_t* glyphs = nullptr;
                int n = 0;
                cairo_status_t st = cairo_scaled_font_text_to_glyphs(font, 0, 0, line.data(), int(line.size()),
                                                                     &glyphs, &n, nullptr, nullptr, nullptr);
                if (st != CAIRO_STATUS_SUCCESS) {
                    logLine(std::string("render: cannot lay out text \"") + escapeForLog(text) +
                            "\": " + cairo_status_to_string(st));
                    out.lines.clear();
                    return out;
                }
                tl.glyphs.assign(glyphs, glyphs + n);
                cairo_text_extents_t ext;
                cairo_scaled_font_glyph_extents(font, glyphs, n, &ext);
                tl.width = ext.x_advance;
                cairo_glyph_free(glyphs);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }

    void setMatrix(const Transform& t) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, t.sx, 0, 0, t.sy, t.tx, t.ty);
        cairo_set_matrix(cr, &m);
    }

    // Sets the source to c at the given alpha; false when it would paint nothing.
    bool source(Color c, double alpha) {
        if (c.none) return false;
        double a = c.a / 255.0 * alpha;
        if (!(a > 0)) return false;
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, std::min(a, 1.0));
        return true;
    }

    // Fills then strokes the current path, and clears it.
    void paintPath(Color fill, Color stroke, double lineWidth, double alpha) {
        bool stroked = lineWidth > 0 && !stroke.none;
        if (source(fill, alpha)) stroked ? cairo_fill_preserve(cr) : cairo_fill(cr);
        if (stroked && source(stroke, alpha)) {
            cairo_set_line_width(cr, lineWidth);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }

    static double lineX(const TextLine& line, const Rect& box, Align align) {
        switch (align) {
        case Align::Center: return box.x + (box.w - line.width) / 2;
        case Align::Right: return box.x + box.w - line.width;
        default: return box.x;
        }
    }

    // Lines from the top of the box down, each aligned in the box's width.
    void drawText(const TextLayout& tl, double size, bool bold, const Rect& box, Align align, Color fill,
                  Color stroke, double lineWidth, double alpha) {
        bool filled = !fill.none, stroked = lineWidth > 0 && !stroke.none;
        if (!filled && !stroked) return;
        if (!(size * std::max(std::abs(cur.sx), std::abs(cur.sy)) <= kMaxGlyphPixels)) {
            if (!hugeTextLogged) logLine("render: text scaled past " + std::to_string(int(kMaxGlyphPixels)) + " pixels is not drawn");
            hugeTextLogged = true;
            return;
        }
        cairo_set_font_face(cr, faces[bold]);
        cairo_set_font_size(cr, size);
        for (size_t i = 0; i < tl.lines.size(); ++i) {
            const TextLine& line = tl.lines[i];
            if (line.glyphs.empty()) continue;
            setMatrix(Transform{lineX(line, box, align), box.y + tl.ascent + double(i) * tl.lineHeight, 1, 1}.then(cur));
            auto* g = line.glyphs.data();
            int n = int(line.glyphs.size());
            if (filled && source(fill, alpha)) cairo_show_glyphs(cr, g, n);
            if (stroked && source(stroke, alpha)) {
                cairo_glyph_path(cr, g, n);
                cairo_set_line_width(cr, lineWidth);
                cairo_stroke(cr);
            }
        }
        setMatrix(cur);
    }

    void roundRectPath(const Rect& r, double radius) {
        radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
        if (!(radius > 0)) return cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        const double q = std::numbers::pi / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, r.right() - radius, r.y + radius, radius, -q, 0);
        cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, q);
        cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, q, 2 * q);
        cairo_arc(cr, r.x + radius, r.y + radius, radius, 2 * q, 3 * q);
        cairo_close_path(cr);
    }

    // Four Bezier quarters: no scaled matrix, so flat ellipses stay valid.
    void ellipsePath(const Rect& r) {
        const double k = 0.5522847498;
        double cx = r.x + r.w / 2, cy = r.y + r.h / 2, rx = r.w / 2, ry = r.h / 2;
        cairo_move_to(cr, cx + rx, cy);
        cairo_curve_to(cr, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
        cairo_curve_to(cr, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
        cairo_curve_to(cr, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
        cairo_curve_to(cr, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
        cairo_close_path(cr);
    }

    void pointsPath(const std::vector<Point>& pts, bool closed) {
        for (const Point& p : pts) cairo_line_to(cr, p.x, p.y);
        if (closed) cairo_close_path(cr);
    }

    void drawPicture(const Shape& s, double alpha) {
        Rect box = s.bounds();
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        paintPath(s.fill, {}, 0, alpha);
        cairo_surface_t* pic = s.image ? imageSurface(*s.image) : nullptr;
        if (pic && box.w > 0 && box.h > 0) {
            cairo_save(cr);
            cairo_translate(cr, box.x, box.y);
            cairo_scale(cr, box.w / s.image->width, box.h / s.image->height);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_rectangle(cr, 0, 0, s.image->width, s.image->height);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
        }
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        paintPath({}, s.stroke, s.lineWidth, alpha);
    }

    void drawShape(const Shape& s, double clipAlpha) {
        double alpha = clipAlpha * s.alpha;
        if (!(alpha > 0)) return;
        switch (s.kind) {
        case ShapeKind::Rect:
            cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            return paintPath(s.fill, s.stroke, s.lineWidth, alpha);
        case ShapeKind::RoundRect:
            roundRectPath(s.bounds(), s.radius);
            return paintPath(s.fill, s.stroke, s.lineWidth, alpha);
        case ShapeKind::Ellipse:
            ellipsePath(s.bounds());
            return paintPath(s.fill, s.stroke, s.lineWidth, alpha);
        case ShapeKind::Polygon:
            pointsPath(s.points, true);
            return paintPath(s.fill, s.stroke, s.lineWidth, alpha);
        case ShapeKind::Line:
            if (s.points.size() >= 2) {
                pointsPath(s.points, false);
            } else {
                cairo_move_to(cr, s.x, s.y);
                cairo_line_to(cr, s.x + s.w, s.y + s.h);
            }
            return paintPath({}, s.stroke, s.lineWidth, alpha);
        case ShapeKind::Text:
            return drawText(layout(s.text, s.size, s.bold), s.size, s.bold, Rect{s.x, s.y, s.w, s.h}, s.align,
                            s.fill, s.stroke, s.lineWidth, alpha);
        case ShapeKind::Picture:
            return drawPicture(s, alpha);
        }
    }

    void drawField(const TextField& f, double alpha) {
        cairo_rectangle(cr, 0, 0, f.w, f.h);
        paintPath(f.background, f.border, 1, alpha);
        Rect box{kTextFieldGutter, kTextFieldGutter, f.w - 2 * kTextFieldGutter, f.h - 2 * kTextFieldGutter};
        const TextLayout& tl = layout(f.text, f.size, f.bold);
        drawText(tl, f.size, f.bold, box, f.align, f.color, {}, 0, alpha);
        if (&f != focus || tl.lines.empty()) return;
        // Caret: after the last character of the last line.
        const TextLine& last = tl.lines.back();
        double x = lineX(last, box, f.align) + last.width;
        cairo_rectangle(cr, x, box.y + double(tl.lines.size() - 1) * tl.lineHeight, 1, tl.lineHeight);
        paintPath(f.color, {}, 0, alpha);
    }

    // A sized symbol with no art: a rounded box with its name.
    void drawDefaultLook(const Clip& c, double alpha) {
        const Symbol& sym = *c.symbol();
        Rect box{0, 0, sym.w, sym.h};
        roundRectPath(box, std::min(8.0, std::min(sym.w, sym.h) / 4));
        paintPath(kDefaultFill, kDefaultStroke, 1.5, alpha);
        double size = std::clamp(sym.h * 0.4, 6.0, 14.0);
        const TextLayout& tl = layout(sym.name, size, false);
        Rect textBox{4, (sym.h - tl.lineHeight) / 2, sym.w - 8, tl.lineHeight};
        drawText(tl, size, false, textBox, Align::Center, kDefaultText, {}, 0, alpha);
    }

    // What the clip draws itself, before its children.
    void drawOwnArt(const Clip& c, double alpha) {
        if (c.isText()) drawField(static_cast<const TextField&>(c), alpha);
        c.forEachArt([this, alpha](const Shape& s) { drawShape(s, alpha); });
        if (c.usesDefaultLook()) drawDefaultLook(c, alpha);
    }

    template <class T>
    void put(const T& v) {
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void put(const Color& c) {
        for (auto v : {c.r, c.g, c.b, c.a, std::uint8_t(c.none)}) put(v);
    }
    void put(const std::string& text) {
        put(text.size());
        key += text;
    }
    void put(const Shape& s) {
        for (double v : {s.x, s.y, s.w, s.h, s.radius, s.lineWidth, s.alpha, s.size}) put(v);
        put(s.kind), put(s.bold), put(s.align), put(s.image.get()), put(s.fill), put(s.stroke), put(s.text);
        put(s.points.size());
        for (const Point& p : s.points) put(p.x), put(p.y);
    }

    // Fills key with all that decides the pixels of the clip's own art at
    // this scale and offset; false when it has none.
    bool artKey(const Clip& c, const Transform& device) {
        key.clear();
        for (double v : {device.sx, device.sy, device.tx, device.ty}) put(v);
        size_t start = key.size();
        if (c.isText()) {
            auto& f = static_cast<const TextField&>(c);
            for (double v : {f.w, f.h, f.size}) put(v);
            put(f.text), put(f.color), put(f.background), put(f.border), put(f.align), put(f.bold), put(&f == focus);
        }
        c.forEachArt([this](const Shape& s) { put(s); });
        if (c.usesDefaultLook()) put(c.symbol()->name), put(c.symbol()->w), put(c.symbol()->h);
        return key.size() > start;
    }

    // The picture's key, built by the walk that made the picture's key just
    // before drawing (same tree, same order), builds each art's key once a
    // frame: here it only gains the sub-pixel offset.
    std::vector<std::string> walkKeys;  // by art visited; empty: no art
    size_t walkKeysUsed = 0, walkKeysDrawn = 0;
    void keepWalkKey(bool hasArt) {
        if (walkKeysUsed == walkKeys.size()) walkKeys.emplace_back();
        std::string& k = walkKeys[walkKeysUsed++];
        if (hasArt) k.assign(key);
        else k.clear();
    }
    bool drawnArtKey(const Clip& c, const Transform& device) {
        if (walkKeysDrawn >= walkKeysUsed) return artKey(c, device);
        const std::string& k = walkKeys[walkKeysDrawn++];
        if (k.empty()) return false;
        key.assign(k);
        std::memcpy(key.data() + 2 * sizeof(double), &device.tx, sizeof(double));
        std::memcpy(key.data() + 3 * sizeof(double), &device.ty, sizeof(double));
        return true;
    }

    // Art with text is replayed from its recording unless its ink starts at
    // the device's origin: drawn directly, Cairo tells touching glyphs by
    // their whole-pixel places, the replay by their exact ones (but for a
    // recording painted where it was made), and the two blend such glyphs
    // differently.
    static bool hasText(const Clip& c) {
        bool text = c.isText() || c.usesDefaultLook();
        c.forEachArt([&](const Shape& s) { text = text || s.kind == ShapeKind::Text; });
        return text;
    }

    // Records the art once to find its ink, then draws it into a surface
    // just that size.
    std::unique_ptr<CachedArt> rasterise(const Clip& c, const Transform& device) {
        auto out = std::make_unique<CachedArt>();
        out->lastUsed = frame;  // new: not yet drawn on an earlier frame
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* frameCr = cr;
        cr = cairo_create(rec);
        cairo_set_font_options(cr, options);
        cur = device;
        setMatrix(device);
        drawOwnArt(c, 1);
        cairo_destroy(cr);
        cr = frameCr;
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        const double fx0 = std::floor(x), fy0 = std::floor(y), fx1 = std::ceil(x + w), fy1 = std::ceil(y + h);
        // Tested before any int is made: ink of a huge scale lies past the int range.
        constexpr double kFar = 1 << 30;
        const bool far = !(std::abs(fx0) < kFar && std::abs(fy0) < kFar && std::abs(fx1) < kFar && std::abs(fy1) < kFar);
        if (far || (fx1 - fx0) * (fy1 - fy0) > kMaxCachedScreens * width * height) {
            out->tooLarge = true;
        } else if (w > 0 && h > 0) {
            const int x0 = int(fx0), y0 = int(fy0), x1 = int(fx1), y1 = int(fy1);
            out->surface = pool->make(x1 - x0, y1 - y0);
            if (hasText(c) && (x0 != 0 || y0 != 0)) {
                cairo_t* ic = cairo_create(out->surface);
                cairo_set_source_surface(ic, rec, -x0, -y0);
                cairo_paint(ic);
                cairo_destroy(ic);
            } else {
                // Drawn again rather than replayed: Cairo replays a recording
                // into a picture of its own and then blends that in.
                cairo_surface_set_device_offset(out->surface, -x0, -y0);
                cr = cairo_create(out->surface);
                cairo_set_font_options(cr, options);
                setMatrix(device);
                drawOwnArt(c, 1);
                cairo_destroy(cr);
                cr = frameCr;
                cairo_surface_set_device_offset(out->surface, 0, 0);
            }
            out->dx = x0, out->dy = y0;
            out->w = x1 - x0, out->h = y1 - y0;
            out->bytes = size_t(cairo_image_surface_get_stride(out->surface)) * size_t(y1 - y0);
            cacheBytes += out->bytes;
            if (auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(out->surface)))
                out->pixels = pixman_image_create_bits(PIXMAN_a8r8g8b8, out->w, out->h, data,
                                                       cairo_image_surface_get_stride(out->surface));
        }
        cairo_surface_destroy(rec);
        c.forEachArt([&](const Shape& s) {
            if (s.image) out->images.push_back(s.image);
        });
        return out;
    }

    // A clip's alpha fades its own art as one picture, as the cached path does.
    void drawDirect(const Clip& c, const Transform& t, double alpha) {
        clearFrame();
        cur = t;
        setMatrix(t);
        if (alpha >= 1) return drawOwnArt(c, 1);
        cairo_push_group(cr);
        drawOwnArt(c, 1);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }

    // A frame's drawing, gathered before any of it is drawn, so that what a
    // later opaque picture covers whole is left out.
    struct Piece {
        PixelClass cls;
        PixelBox box;  // in the frame
    };
    struct Op {
        enum Kind : std::uint8_t { Art, Direct, ClipIn, ClipOut } kind;
        const Clip* clip = nullptr;
        Transform t;
        double alpha = 1;
        CachedArt* art = nullptr;
        int x = 0, y = 0;  // the art surface's origin in the frame
        size_t first = 0, last = 0;  // its pieces, when it is composited outside Cairo
    };
    std::vector<Op> ops;
    std::vector<Piece> pieces;
    std::vector<PixelBox> inView;  // the frame, then each clip rectangle's pixels within it

    // A plan pays only when a picture is drawn again, so it is made then, a
    // screen's worth of pixels a frame: a new screen's first frame does not wait for it.
    long planBudget = 0;
    void planIfDrawnBefore(CachedArt& art, std::uint64_t lastUsed) {
        const long pixels = long(art.w) * art.h;
        if (art.planned || lastUsed >= frame || pixels < kPlannedPixels || pixels > planBudget) return;
        art.planned = true;
        planBudget -= pixels;
        art.plan = planArt(art.surface);
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(art.surface));
        if (!art.plan || !data) return;
        const int stride = cairo_image_surface_get_stride(art.surface);
        if (!art.plan->copy.empty()) art.opaque = pixman_image_create_bits(PIXMAN_x8r8g8b8, art.w, art.h, data, stride);
        if (const std::uint32_t px = art.plan->veilPixel) {
            // Eight bits a channel widened to sixteen, which the compositor narrows back exactly.
            auto wide = [px](int shift) { return std::uint16_t(((px >> shift) & 0xff) * 257); };
            const pixman_color_t colour{wide(16), wide(8), wide(0), wide(24)};
            art.veil = pixman_image_create_solid_fill(&colour);
        }
    }

    void gatherArt(const Clip& c, const Transform& t, double alpha) {
        // Whole pixels move the cached picture; the rest is part of its key.
        double ix = std::floor(t.tx), iy = std::floor(t.ty);
        Transform device{std::round((t.tx - ix) * kSubpixel) / kSubpixel,
                         std::round((t.ty - iy) * kSubpixel) / kSubpixel, t.sx, t.sy};
        if (!drawnArtKey(c, device)) return;
        Op op{Op::Direct, &c, t, alpha};
        auto it = artCache.find(key);
        if (it == artCache.end()) {
            // Art that changes every frame (a zoom) would be rasterised twice
            // for nothing: draw it directly until it holds still.
            auto [miss, first] = misses.try_emplace(&c);
            size_t hash = std::hash<std::string>{}(key);
            bool same = !first && miss->second.clip.lock().get() == &c;
            bool changing = same && miss->second.frame + 1 == frame && miss->second.key != hash;
            miss->second = {frame, hash, c.weak_from_this()};
            if (changing) return ops.push_back(op);
            it = artCache.emplace(key, rasterise(c, device)).first;
        }
        CachedArt& art = *it->second;
        const std::uint64_t lastUsed = art.lastUsed;
        art.lastUsed = frame;
        if (art.tooLarge) return ops.push_back(op);
        if (!art.surface) return;
        op.kind = Op::Art;
        op.art = &art;
        op.x = int(ix) + art.dx, op.y = int(iy) + art.dy;
        // Art wholly outside the frame or its clips (a scrolled strip's far cells) draws nothing.
        const PixelBox& view = inView.back();
        if (op.x >= view.x1 || op.y >= view.y1 || op.x + art.w <= view.x0 || op.y + art.h <= view.y0) return;
        if (alpha >= 1 && inView.size() == 1 && art.pixels && framePixels) {  // in no clip
            planIfDrawnBefore(art, lastUsed);
            op.first = pieces.size();
            auto add = [&](PixelClass cls, const std::vector<PixelBox>& boxes) {
                for (const PixelBox& b : boxes) pieces.push_back({cls, {op.x + b.x0, op.y + b.y0, op.x + b.x1, op.y + b.y1}});
            };
            if (!art.plan) {
                pieces.push_back({Blend, {op.x, op.y, op.x + art.w, op.y + art.h}});
            } else {
                if (art.opaque) add(Opaque, art.plan->copy);
                if (art.veil) add(Veil, art.plan->veil);
                add(Blend, art.plan->blend);
            }
            op.last = pieces.size();
        }
        ops.push_back(op);
    }

    // Trims each piece by the opaque pieces drawn after it, where what is
    // left is still one box.
    static void trim(PixelBox& b, const PixelBox& o) {
        if (b.empty() || o.x0 >= b.x1 || o.x1 <= b.x0 || o.y0 >= b.y1 || o.y1 <= b.y0) return;
        const bool spansRows = o.y0 <= b.y0 && o.y1 >= b.y1, spansCols = o.x0 <= b.x0 && o.x1 >= b.x1;
        if (spansRows && spansCols) b = {};
        else if (spansRows && o.x0 <= b.x0) b.x0 = o.x1;
        else if (spansRows && o.x1 >= b.x1) b.x1 = o.x0;
        else if (spansCols && o.y0 <= b.y0) b.y0 = o.y1;
        else if (spansCols && o.y1 >= b.y1) b.y1 = o.y0;
    }
    static constexpr long kOccluderPixels = 64 * 64;
    static constexpr size_t kMaxOccluders = 16;
    std::vector<PixelBox> occluders;
    void hideCovered() {
        occluders.clear();
        for (size_t i = ops.size(); i-- > 0;) {
            const Op& op = ops[i];
            for (size_t p = op.first; p < op.last; ++p)
                for (const PixelBox& o : occluders) trim(pieces[p].box, o);
            for (size_t p = op.first; p < op.last && occluders.size() < kMaxOccluders; ++p)
                if (pieces[p].cls == Opaque && pieces[p].box.area() >= kOccluderPixels) occluders.push_back(pieces[p].box);
        }
    }

    // Cairo and the compositor write the frame's pixels in turn: each is
    // told when the other has.
    pixman_image_t* framePixels = nullptr;
    bool composited = false;
    void beforeCairo() {
        if (composited) cairo_surface_mark_dirty(surface);
        composited = false;
    }

    void drawOp(const Op& op) {
        switch (op.kind) {
        case Op::ClipIn:
            cairo_save(cr);
            setMatrix(op.t);
            cairo_rectangle(cr, op.clip->clipRect->x, op.clip->clipRect->y, op.clip->clipRect->w, op.clip->clipRect->h);
            cairo_clip(cr);
            return;
        case Op::ClipOut: return cairo_restore(cr);
        case Op::Direct: return beforeCairo(), drawDirect(*op.clip, op.t, op.alpha);
        case Op::Art: break;
        }
        const CachedArt& art = *op.art;
        if (op.first == op.last) {
            clearFrame();
            beforeCairo();
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, art.surface, op.x, op.y);
            return op.alpha < 1 ? cairo_paint_with_alpha(cr, op.alpha) : cairo_paint(cr);
        }
        if (std::all_of(pieces.begin() + long(op.first), pieces.begin() + long(op.last), [](const Piece& p) { return p.box.empty(); }))
            return;
        if (!cleared) {
            PixelBox keep;
            for (size_t p = op.first; p < op.last; ++p)
                if (pieces[p].cls == Opaque && pieces[p].box.area() > keep.area()) keep = pieces[p].box;
            clearFrameBut(keep);
        }
        if (!composited) cairo_surface_flush(surface);
        composited = true;
        for (size_t p = op.first; p < op.last; ++p) {
            const Piece& piece = pieces[p];
            const PixelBox& b = piece.box;
            if (b.empty()) continue;
            pixman_image_t* src = piece.cls == Opaque ? art.opaque : piece.cls == Veil ? art.veil : art.pixels;
            const int sx = piece.cls == Veil ? 0 : b.x0 - op.x, sy = piece.cls == Veil ? 0 : b.y0 - op.y;
            pixman_image_composite32(piece.cls == Opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src, nullptr, framePixels,
                                     sx, sy, 0, 0, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        }
    }

    // The frame starts black; cleared just before its first drawing, but
    // for what that drawing covers opaque.
    bool cleared = false;
    void clearFrameBut(PixelBox keep) {
        if (cleared) return;
        cleared = true;
        keep = {std::max(keep.x0, 0), std::max(keep.y0, 0), std::min(keep.x1, width), std::min(keep.y1, height)};
        if (keep.empty()) keep = {};
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const size_t stride = size_t(cairo_image_surface_get_stride(surface));
        // Black is all zero bytes in RGB24; no clip or operator applies.
        if (data) {
            for (int y = 0; y < height; ++y) {
                unsigned char* row = data + size_t(y) * stride;
                if (y < keep.y0 || y >= keep.y1) {
                    std::memset(row, 0, stride);
                } else {
                    std::memset(row, 0, size_t(keep.x0) * 4);
                    std::memset(row + size_t(keep.x1) * 4, 0, stride - size_t(keep.x1) * 4);
                }
            }
        }
        cairo_surface_mark_dirty(surface);
    }
    void clearFrame() { clearFrameBut({}); }
    void dropCachedArt() {
        artCache.clear();
        misses.clear();
        cacheBytes = 0;
    }

    // Drops cached art last used before the given frame.
    void dropArtBefore(std::uint64_t keepFrom) {
        for (auto it = artCache.begin(); it != artCache.end();)
            if (it->second->lastUsed < keepFrom) {
                cacheBytes -= it->second->bytes;
                it = artCache.erase(it);
            } else {
                ++it;
            }
        std::erase_if(misses, [&](const auto& m) { return m.second.frame < keepFrom; });
    }

    // The one walk of what is drawn, shared by drawing and by the picture's
    // key, so the key cannot miss what drawing reads. V has art(c, t, alpha),
    // clipIn(c, t) and clipOut().
    template <class V>
    void walk(const Clip& c, const Transform& parent, double parentAlpha, V& v) {
        if (!c.visible) return;
        double alpha = parentAlpha * c.alpha;
        Transform t = c.transform().then(parent);
        // A zero scale would leave Cairo with a matrix it cannot invert.
        if (!(alpha > 0) || !finite(t) || t.sx == 0 || t.sy == 0) return;
        alpha = std::min(alpha, 1.0);
        v.art(c, t, alpha);
        if (c.children().empty()) return;
        if (c.clipRect) v.clipIn(c, t);
        for (const auto& child : c.children()) walk(*child, t, alpha, v);
        if (c.clipRect) v.clipOut();
    }

    struct Gatherer {
        Impl& r;
        void art(const Clip& c, const Transform& t, double alpha) { r.gatherArt(c, t, alpha); }
        void clipIn(const Clip& c, const Transform& t) {
            r.ops.push_back({Op::ClipIn, &c, t});
            // The whole pixels the clip rectangle touches, within the enclosing ones.
            const Rect& cr = *c.clipRect;
            const double x0 = t.tx + t.sx * cr.x, x1 = t.tx + t.sx * cr.right();
            const double y0 = t.ty + t.sy * cr.y, y1 = t.ty + t.sy * cr.bottom();
            const PixelBox& outer = r.inView.back();
            auto lo = [](double a, double b, int bound) { return int(std::clamp(std::floor(std::min(a, b)), double(bound), 1e9)); };
            auto hi = [](double a, double b, int bound) { return int(std::clamp(std::ceil(std::max(a, b)), -1e9, double(bound))); };
            r.inView.push_back({lo(x0, x1, outer.x0), lo(y0, y1, outer.y0), hi(x0, x1, outer.x1), hi(y0, y1, outer.y1)});
        }
        void clipOut() {
            r.ops.push_back({Op::ClipOut, nullptr, {}});
            r.inView.pop_back();
        }
    };

    // FNV-1a over everything the walk hands to drawing (the art key by its hash).
    struct KeyHasher {
        Impl& r;
        std::uint64_t h = 14695981039346656037ull;
        void bytes(const void* p, size_t n) {
            auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        }
        template <class T>
        void add(const T& v) {
            bytes(&v, sizeof v);
        }
        void art(const Clip& c, const Transform& t, double alpha) {
            const bool has = r.artKey(c, Transform{0, 0, t.sx, t.sy});
            r.keepWalkKey(has);
            if (!has) return;
            add('A'), add(t.tx), add(t.ty), add(alpha);
            add(std::hash<std::string>{}(r.key));
        }
        void clipIn(const Clip& c, const Transform& t) {
            add('C'), add(t), add(*c.clipRect);
        }
        void clipOut() { add('c'); }
    };

    std::uint64_t pictureKey(const Clip& top) {
        Runtime* rt = top.runtime();
        focus = rt ? rt->focus() : nullptr;
        KeyHasher k{*this};
        walkKeysUsed = walkKeysDrawn = 0;
        walk(top, Transform{}, 1, k);
        focus = nullptr;
        return k.h;
    }

    std::uint64_t drawnKey = 0;
    bool drawnValid = false;

    void render(const Clip& top, std::uint64_t pictureKey) {
        ++frame;
        drawnKey = pictureKey;
        drawnValid = true;
        cr = cairo_create(surface);
        cairo_set_font_options(cr, options);
        cleared = false;
        Runtime* rt = top.runtime();
        focus = rt ? rt->focus() : nullptr;
        ops.clear();
        pieces.clear();
        planBudget = long(width) * height;
        inView.assign(1, PixelBox{0, 0, width, height});
        Gatherer g{*this};
        walk(top, Transform{}, 1, g);
        walkKeysUsed = walkKeysDrawn = 0;
        hideCovered();
        composited = false;
        for (const Op& op : ops) drawOp(op);
        clearFrame();  // nothing was drawn
        beforeCairo();
        cairo_status_t st = cairo_status(cr);
        if (st != lastError && st != CAIRO_STATUS_SUCCESS)
            logLine(std::string("render: drawing failed: ") + cairo_status_to_string(st));
        lastError = st;
        cairo_destroy(cr);
        cr = nullptr;
        focus = nullptr;
        cairo_surface_flush(surface);
        if (cacheBytes > kMaxCacheBytes) dropArtBefore(frame);
        else if (frame % kKeepFrames == 0) dropArtBefore(frame - kKeepFrames);
    }
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}
Renderer::~Renderer() = default;

void Renderer::render(const Clip& top) { impl_->render(top, impl_->pictureKey(top)); }

bool Renderer::renderIfChanged(const Clip& top) {
    std::uint64_t key = impl_->pictureKey(top);
    if (impl_->drawnValid && key == impl_->drawnKey) return false;
    impl_->render(top, key);
    return true;
}

void Renderer::invalidate() { impl_->drawnValid = false; }
void Renderer::dropCachedArt() { impl_->dropCachedArt(); }
std::uint64_t Renderer::framesDrawn() const { return impl_->frame; }

bool Renderer::screenshot(const Clip& stage, const std::string& path, Png png) {
    render(stage);
    return png == Png::Fast ? writeSurfacePngFast(impl_->surface, path) : writeSurfacePng(impl_->surface, path);
}

TextMetrics Renderer::measure(const std::string& text, double size, bool bold) {
    const TextLayout& tl = impl_->layout(text, size, bold);
    TextMetrics out;
    for (const TextLine& line : tl.lines) out.lineWidths.push_back(line.width);
    out.ascent = tl.ascent;
    out.lineHeight = tl.lineHeight;
    return out;
}

double TextMetrics::width() const {
    double w = 0;
    for (double l : lineWidths) w = std::max(w, l);
    return w;
}

int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }
const unsigned char* Renderer::pixels() const { return cairo_image_surface_get_data(impl_->surface); }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->surface); }

}  // namespace ql
