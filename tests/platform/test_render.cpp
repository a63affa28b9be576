// Drawing: letterbox mapping, pixels of the primitives, text, pictures,
// the default look, PNG decode and screenshots.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"

using namespace ql;

namespace {

// Copying the four bytes avoids reading through a cast pointer that may not be aligned, and the
// value comes out in the machine's own byte order, as Cairo stores its 32-bit pixels. The offset
// is computed in size_t so that large rows cannot overflow an int. No bounds are checked: x and y
// must lie in the picture.
std::uint32_t word(const unsigned char* rows, int stride, int x, int y) {
    std::uint32_t v;
    std::memcpy(&v, rows + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
    return v;
}
// The top byte is dropped for frames, so expected values are plain RGB; the Image overload below
// keeps it, so there expected values carry alpha, as in 0xff3366cc.
std::uint32_t pixelAt(const Renderer& r, int x, int y) { return word(r.pixels(), r.stride(), x, y) & 0xffffff; }
std::uint32_t pixelAt(const Image& img, int x, int y) { return word(img.pixels.data(), img.stride, x, y); }

// Compares channel by channel, since a difference of one in red is 0x10000 as a whole number. With
// a tolerance of 3, 0x7f0000 matches 0x800000 but 0x7c0000 does not. The loop stops before the top
// byte, so alpha is ignored.
bool near(std::uint32_t a, std::uint32_t b, int tol) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tol) return false;
    return true;
}

// Where white-ish ink lies in a region: pixels whose red is above 64.
struct Ink {
    // The start values are the wrong way round on purpose: the first ink pixel replaces all four
    // edges through min and max. With no ink, left stays above right, so check count before using
    // the edges.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
// The region excludes x1 and y1, while right and bottom in the result name the last inked pixel
// itself. Since red alone is tested, pure blue or green does not count as ink, which lets text be
// measured on a blue background.
Ink inkIn(const Renderer& r, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (((pixelAt(r, x, y) >> 16) & 0xff) > 64) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
        }
    return ink;
}

// A fill of 0 gives the colour black; a caller that wants no fill assigns {} to fill afterwards.
Shape box(ShapeKind kind, double x, double y, double w, double h, std::uint32_t fill) {
    Shape s;
    s.kind = kind;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = Color::rgb(fill);
    return s;
}

// The fill is white so that inkIn, which looks at red, can find the glyphs.
Shape text(const std::string& t, double x, double y, double w, double h, double size, Align align) {
    Shape s = box(ShapeKind::Text, x, y, w, h, 0xffffff);
    s.text = t;
    s.size = size;
    s.align = align;
    return s;
}

// The parent's child list keeps the new clip alive once the local pointer is gone, so the returned
// raw pointer is good for as long as the clip stays in the tree. Callers use it to set alpha or
// scale straight after adding.
Clip* addClip(Clip& parent, Art art, double x = 0, double y = 0) {
    auto c = std::make_shared<Clip>();
    c->art = std::move(art);
    c->x = x, c->y = y;
    return parent.addChild(c);
}

// The process id keeps test processes that run at the same time from writing over each other's
// files.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ql_render_" + std::to_string(getpid()) + "_" + name)).string();
}

}  // namespace

TEST(Letterbox, FitsTheStageCentredAtTheLargestScale) {
    // The expected scale is the smaller of w/800 and h/480, and each offset is half of what is
    // left over. For 1920x1080 the ratios are 2.4 and 2.25, so the scale is 2.25, the stage is
    // 1800 wide and the side bars are (1920 - 1800) / 2 = 60. An empty window must give zeros, not
    // a division by zero.
    struct Case {
        int w, h;
        double scale, offX, offY;
    } cases[] = {
        {800, 480, 1, 0, 0},       {1600, 960, 2, 0, 0},    {1000, 480, 1, 100, 0},  // bars left and right
        {800, 600, 1, 0, 60},                                                        // bars top and bottom
        {400, 480, 0.5, 0, 120},   {1920, 1080, 2.25, 60, 0}, {0, 0, 0, 0, 0},       // minimised
    };
    for (const Case& c : cases) {
        Letterbox b = fitStage(c.w, c.h, 800, 480);
        EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b.offsetX, c.offX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b.offsetY, c.offY) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, MapsWindowPointsToTheStageAndRejectsTheBars) {
    // The stage includes its left and top edges but not its right and bottom ones: at 800x480, x =
    // 799.5 is inside and 800 is outside. Inside points are mapped by (window - offset) / scale,
    // so in a 400x480 window y = 200 becomes (200 - 120) / 0.5 = 160. The empty window has scale 0
    // and must be refused before that division.
    struct Case {
        int w, h;
        double wx, wy;
        bool inside;
        double sx, sy;
    } cases[] = {
        {800, 480, 0, 0, true, 0, 0},         {800, 480, 799.5, 479.5, true, 799.5, 479.5},
        {800, 480, 800, 10, false, 0, 0},     {800, 480, -1, 10, false, 0, 0},
        {1000, 480, 100, 0, true, 0, 0},      {1000, 480, 99.5, 10, false, 0, 0},
        {1000, 480, 899.5, 479, true, 799.5, 479}, {1000, 480, 900, 10, false, 0, 0},
        {800, 600, 400, 59, false, 0, 0},     {800, 600, 400, 60, true, 400, 0},
        {800, 600, 400, 540, false, 0, 0},    {1600, 960, 1599, 959, true, 799.5, 479.5},
        {400, 480, 200, 200, true, 400, 160}, {0, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto p = toStage(fitStage(c.w, c.h, 800, 480), c.wx, c.wy);
        // A wrong answer here must end the test, because the lines below read the point. Rejected
        // points have no coordinates to compare, so their zeros in the table are fillers.
        ASSERT_EQ(p.has_value(), c.inside) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
        if (!p) continue;
        EXPECT_DOUBLE_EQ(p->x, c.sx) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
        EXPECT_DOUBLE_EQ(p->y, c.sy) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
    }
}

TEST(ShapeBounds, CoverTheGeometryOfEachKind) {
    Shape line = box(ShapeKind::Line, 10, 20, 30, 0, 0);
    line.stroke = Color::rgb(0xffffff);
    line.lineWidth = 4;
    // The size runs left and up from (50, 50), so the bounds must be turned round to start at (30,
    // 40) with a positive 20 by 10.
    Shape backwards = box(ShapeKind::Rect, 50, 50, -20, -10, 0);
    Shape poly = box(ShapeKind::Polygon, 0, 0, 0, 0, 0);
    poly.points = {{5, 8}, {-3, 2}, {7, 12}};
    // The copy still carries the box at (10, 20), so this case also shows that points take the
    // place of the box. They span 0 to 10 across and -5 to 5 down, and half of the width of 2 is
    // added on each side, giving (-1, -6, 12, 12).
    Shape polyline = line;
    polyline.points = {{0, 0}, {10, 5}, {4, -5}};
    polyline.lineWidth = 2;
    auto img = std::make_shared<Image>();
    // Bounds need just the picture's size, so no pixel data is given.
    img->width = 64, img->height = 32;
    // A width and height of 0 stand for the picture's own size, here 64 by 32; the fitted copy
    // below has a box, which wins over it.
    Shape natural = box(ShapeKind::Picture, 5, 6, 0, 0, 0);
    natural.image = img;
    Shape fitted = natural;
    fitted.w = 10, fitted.h = 20;
    struct Case {
        const char* what;
        Shape s;
        Rect want;
    } cases[] = {
        {"rect", box(ShapeKind::Rect, 1, 2, 3, 4, 0), {1, 2, 3, 4}},
        {"negative size", backwards, {30, 40, 20, 10}},
        {"polygon points", poly, {-3, 2, 10, 10}},
        {"straight line widened by its stroke", line, {8, 18, 34, 4}},
        {"polyline", polyline, {-1, -6, 12, 12}},
        {"picture of natural size", natural, {5, 6, 64, 32}},
        {"picture in its box", fitted, {5, 6, 10, 20}},
    };
    for (const Case& c : cases) {
        Rect r = c.s.bounds();
        EXPECT_DOUBLE_EQ(r.x, c.want.x) << c.what;
        EXPECT_DOUBLE_EQ(r.y, c.want.y) << c.what;
        EXPECT_DOUBLE_EQ(r.w, c.want.w) << c.what;
        EXPECT_DOUBLE_EQ(r.h, c.want.h) << c.what;
    }
}

TEST(RenderPixels, PrimitivesTransformsAndAlpha) {
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    // Each case builds a small scene on an empty stage and names pixels inside and outside the
    // expected ink. The outside probes matter as much, since they catch shapes that are too large
    // or filled by mistake. Bare stage is black, so 0 means nothing drawn.
    struct Case {
        const char* what;
        std::function<void(Clip& stage)> build;
        std::vector<Probe> probes;
    };
    std::vector<Case> cases = {
        {"filled rect",
         [](Clip& s) { addClip(s, {box(ShapeKind::Rect, 10, 10, 50, 50, 0xff0000)}); },
         {{30, 30, 0xff0000}, {5, 5, 0}, {70, 30, 0}}},
        {"outline only",
         [](Clip& s) {
             // The stroke is centred on the edge: 4 wide at x = 100, it covers 98 to 102, so the
             // probe at (100, 125) is green while the middle stays black.
             Shape r = box(ShapeKind::Rect, 100, 100, 50, 50, 0);
             r.fill = {};
             r.stroke = Color::rgb(0x00ff00);
             r.lineWidth = 4;
             addClip(s, {r});
         },
         {{100, 125, 0x00ff00}, {125, 125, 0}}},
        {"shape alpha",
         [](Clip& s) {
             Shape r = box(ShapeKind::Rect, 0, 0, 20, 20, 0xffffff);
             // Half of white over black is 127.5, which is why 0x80 is expected, within the
             // tolerance.
             r.alpha = 0.5;
             addClip(s, {r});
         },
         {{10, 10, 0x808080}}},
        {"colour alpha", [](Clip& s) {
             Shape r = box(ShapeKind::Rect, 0, 0, 20, 20, 0);
             r.fill = Color::rgb(0xffffff, 128);
             addClip(s, {r});
         },
         {{10, 10, 0x808080}}},
        {"alpha multiplies down the tree",
         [](Clip& s) {
             Clip* parent = addClip(s, {});
             parent->alpha = 0.5;
             // The two alphas multiply: 0.5 * 0.5 * 255 is about 64, or 0x40. If the parent's
             // alpha did not reach its children, the pixel would be 0x80.
             addClip(*parent, {box(ShapeKind::Rect, 0, 0, 20, 20, 0xffffff)})->alpha = 0.5;
         },
         {{10, 10, 0x404040}}},
        {"ellipse", [](Clip& s) { addClip(s, {box(ShapeKind::Ellipse, 0, 0, 100, 60, 0x0000ff)}); },
         {{50, 30, 0x0000ff}, {3, 3, 0}, {96, 56, 0}, {2, 30, 0x0000ff}}},
        {"rounded corners",
         [](Clip& s) {
             Shape r = box(ShapeKind::RoundRect, 0, 0, 100, 100, 0xffff00);
             // The corner's circle is centred at (30, 30). The probe at (2, 2) is about 39.6 away
             // from it, more than the radius of 30, so it must stay black, while (50, 2) lies on
             // the straight part of the top edge.
             r.radius = 30;
             addClip(s, {r});
         },
         {{2, 2, 0}, {50, 2, 0xffff00}, {50, 50, 0xffff00}, {97, 97, 0}}},
        {"polygon",
         [](Clip& s) {
             Shape p = box(ShapeKind::Polygon, 0, 0, 0, 0, 0xff00ff);
             // The slanted side runs along x + y = 100: the probe at (20, 20) is on the inner side
             // and (80, 80) is beyond it.
             p.points = {{0, 0}, {100, 0}, {0, 100}};
             addClip(s, {p});
         },
         {{20, 20, 0xff00ff}, {80, 80, 0}}},
        {"lines by box and by points",
         [](Clip& s) {
             Shape a = box(ShapeKind::Line, 0, 50, 100, 0, 0);
             a.stroke = Color::rgb(0x00ffff);
             a.lineWidth = 4;
             Shape b = a;
             // These points replace the box copied from the first line. The path must stay open: a
             // closing stroke from (300, 100) back to (200, 0) would pass right through the probe
             // at (250, 50), which is expected to be black.
             b.points = {{200, 0}, {200, 100}, {300, 100}};
             addClip(s, {a, b});
         },
         {{50, 50, 0x00ffff}, {50, 40, 0}, {200, 50, 0x00ffff}, {250, 100, 0x00ffff}, {250, 50, 0}}},
        {"transforms compose",
         [](Clip& s) {
             Clip* parent = addClip(s, {}, 100, 50);
             parent->scaleX = parent->scaleY = 2;
             // The parent's scale applies to the child's position as well as its size. The child's
             // offset of 10 becomes 20, so the box spans 120 to 140 across and 70 to 90 down, and
             // three of the probes sit 2 pixels outside it.
             addClip(*parent, {box(ShapeKind::Rect, 0, 0, 10, 10, 0xffffff)}, 10, 10);
         },
         {{130, 80, 0xffffff}, {118, 80, 0}, {142, 80, 0}, {130, 92, 0}}},
        {"hidden clips draw nothing",
         [](Clip& s) {
             Clip* parent = addClip(s, {});
             addClip(*parent, {box(ShapeKind::Rect, 0, 0, 20, 20, 0xffffff)});
             // The child itself is still visible, so this shows that hiding a clip takes its whole
             // subtree with it.
             parent->visible = false;
         },
         {{10, 10, 0}}},
        {"children over art, in order",
         [](Clip& s) {
             Clip* parent = addClip(s, {box(ShapeKind::Rect, 0, 0, 40, 40, 0xff0000)});
             addClip(*parent, {box(ShapeKind::Rect, 0, 0, 20, 40, 0x00ff00)});
             // This child overlaps the green one from x = 10 to 20, and the probe at 15 must be
             // blue because later children lie on top. At 35 neither child reaches, so the
             // parent's red shows.
             addClip(*parent, {box(ShapeKind::Rect, 10, 0, 20, 40, 0x0000ff)});
         },
         {{5, 20, 0x00ff00}, {15, 20, 0x0000ff}, {35, 20, 0xff0000}}},
        {"clip rectangle cuts the children, not the clip's own art",
         [](Clip& s) {
             Clip* parent = addClip(s, {box(ShapeKind::Rect, 0, 0, 100, 100, 0xff0000)}, 10, 10);
             // The rectangle is in the clip's own coordinates. With the clip at (10, 10) it covers
             // 10 to 60 on the stage, so the green child is cut before (80, 80), where the
             // parent's own red art still shows.
             parent->clipRect = Rect{0, 0, 50, 50};
             addClip(*parent, {box(ShapeKind::Rect, 0, 0, 100, 100, 0x00ff00)});
         },
         {{30, 30, 0x00ff00}, {80, 80, 0xff0000}}},
        {"a degenerate clip does not stop the frame",
         [](Clip& s) {
             // A scale of 0 gives a matrix with no inverse, which Cairo treats as an error, and a
             // Cairo context that has failed ignores all later drawing. The not-a-number position,
             // the ellipse of no width and the text of size 0 try the same thing in other ways.
             // The green box comes last, so it shows only if the frame went on.
             addClip(s, {box(ShapeKind::Rect, 0, 0, 20, 20, 0xffffff)})->scaleX = 0;
             addClip(s, {box(ShapeKind::Rect, 0, 0, 20, 20, 0xffffff)})->x = std::nan("");
             Shape flat = box(ShapeKind::Ellipse, 0, 0, 0, 20, 0xffffff);
             Shape tiny = text("x", 0, 0, 10, 10, 0, Align::Left);
             addClip(s, {flat, tiny, box(ShapeKind::Rect, 40, 40, 20, 20, 0x00ff00)});
         },
         {{10, 10, 0}, {50, 50, 0x00ff00}}},
        {"text scaled far past any screen does not stop the frame",
         [](Clip& s) {
             Clip* c = addClip(s, {text("WWWW", 0, 0, 400, 400, 400, Align::Left)}, -200, -200);
             // The glyphs would be 400 * 1e9 pixels high. The green box is added after the text,
             // so its probe fails if the text stops the rest of the frame.
             c->scaleX = c->scaleY = 1e9;
             addClip(s, {box(ShapeKind::Rect, 40, 40, 20, 20, 0x00ff00)});
         },
         {{50, 50, 0x00ff00}}},
    };
    // One renderer draws all the scenes while each scene has its own runtime, so anything left
    // over from the case before would fail this case's black probes.
    Renderer r;
    for (const Case& c : cases) {
        Runtime rt;
        c.build(rt.stage());
        r.render(rt.stage());
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(pixelAt(r, p.x, p.y), p.rgb, 3))
                << c.what << ": at " << p.x << "," << p.y << " got " << std::hex << pixelAt(r, p.x, p.y)
                << " want " << p.rgb;
    }
}

// Art is cached between frames: every change must show on the next one.
TEST(RenderCache, ChangesShowOnTheNextFrame) {
    // One pixel is read before and after each change, chosen so that the change must alter it. The
    // red box spans 0.5 to 40 across, so pixel 0 is half covered and reads 0x800000; a move of 0.5
    // starts the box at 1 and empties that pixel. A cache that rounded positions to whole pixels
    // would miss this.
    struct Case {
        const char* what;
        std::function<void(Clip& c, TextField& f)> change;
        int x, y;
        std::uint32_t before, after;
    } cases[] = {
        {"fill colour", [](Clip& c, TextField&) { c.art[0].fill = Color::rgb(0x00ff00); }, 20, 20, 0xff0000, 0x00ff00},
        {"shape size", [](Clip& c, TextField&) { c.art[0].w = 10; }, 30, 20, 0xff0000, 0},
        {"whole-pixel move", [](Clip& c, TextField&) { c.x += 100; }, 120, 20, 0, 0xff0000},
        {"sub-pixel move", [](Clip& c, TextField&) { c.x += 0.5; }, 0, 20, 0x800000, 0},
        {"scale", [](Clip& c, TextField&) { c.scaleX = 2; }, 50, 20, 0, 0xff0000},
        {"alpha", [](Clip& c, TextField&) { c.alpha = 0.5; }, 20, 20, 0xff0000, 0x800000},
        {"hidden", [](Clip& c, TextField&) { c.visible = false; }, 20, 20, 0xff0000, 0},
        {"code art added", [](Clip& c, TextField&) { c.art.push_back(box(ShapeKind::Rect, 60, 0, 20, 40, 0xffffff)); },
         70, 20, 0, 0xffffff},
        {"field background", [](Clip&, TextField& f) { f.background = Color::rgb(0x0000ff); }, 450, 20, 0, 0x0000ff},
        {"field text", [](Clip&, TextField& f) { f.text = "\u2588\u2588\u2588"; }, 412, 15, 0, 0xffffff},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Clip* clip = addClip(rt.stage(), {box(ShapeKind::Rect, 0.5, 0, 39.5, 40, 0xff0000)}, 0, 0);
        auto f = std::make_shared<TextField>();
        // The field's text starts empty. The text case then writes full block characters, which
        // fill their cells, so the probe at (412, 15) falls on solid ink and not in a gap of some
        // letter.
        f->x = 400, f->w = 100, f->h = 40, f->size = 30, f->color = Color::rgb(0xffffff);
        auto* field = static_cast<TextField*>(rt.stage().addChild(f));
        // A fresh renderer for each case keeps pictures cached in an earlier case out of this one.
        Renderer r;
        r.render(rt.stage());
        r.render(rt.stage());  // drawn from the cache
        EXPECT_TRUE(near(pixelAt(r, c.x, c.y), c.before, 3)) << c.what << " before: " << std::hex << pixelAt(r, c.x, c.y);
        c.change(*clip, *field);
        r.render(rt.stage());
        EXPECT_TRUE(near(pixelAt(r, c.x, c.y), c.after, 3)) << c.what << " after: " << std::hex << pixelAt(r, c.x, c.y);
    }
}

// The picture is drawn again when, and only when, something drawn changed:
// each change below, however it was written, costs exactly one redraw over
// the ticks that follow, and the ticks that change nothing draw nothing.
TEST(Redraw, EachDrawnChangeDrawsOnceAndNothingElseDraws) {
    // The raw pointers refer to clips kept alive by the stage. The runtime is declared first and
    // is therefore destroyed last, after the shared pointer to the two-frame clip.
    struct World {
        Runtime rt;
        Clip* clip = nullptr;   // a red box with a child dot
        Clip* dot = nullptr;
        Clip* spare = nullptr;  // hidden under the box
        TextField* field = nullptr;
        std::shared_ptr<Clip> twoFrames;  // frame 2 draws green
    };
    // The number is the count of redraws over four ticks after the change. A 1 therefore also
    // means that the change is not drawn a second time, and a 0 that writing or moving something
    // which does not show costs nothing.
    struct Case {
        const char* what;
        std::function<void(World&)> change;
        int redraws;
    } cases[] = {
        {"x", [](World& w) { w.clip->x += 3; }, 1},
        {"y", [](World& w) { w.clip->y += 0.25; }, 1},
        {"scale x", [](World& w) { w.clip->scaleX = 1.5; }, 1},
        {"scale y", [](World& w) { w.clip->scaleY = 0.5; }, 1},
        {"alpha", [](World& w) { w.clip->alpha = 0.4; }, 1},
        {"hidden", [](World& w) { w.clip->visible = false; }, 1},
        {"a hidden clip shown", [](World& w) { w.spare->visible = true; }, 1},
        {"text written directly", [](World& w) { w.field->text = "0:13"; }, 1},
        {"text colour", [](World& w) { w.field->color = Color::rgb(0x00ff00); }, 1},
        {"focus on a field", [](World& w) { w.rt.setFocus(w.field); }, 1},
        {"art shape changed", [](World& w) { w.clip->art[0].fill = Color::rgb(0x0000ff); }, 1},
        {"art shape added", [](World& w) { w.clip->art.push_back(box(ShapeKind::Rect, 50, 0, 5, 5, 0xffffff)); }, 1},
        {"child added", [](World& w) { addClip(*w.clip, {box(ShapeKind::Ellipse, 0, 0, 8, 8, 0xffff00)}); }, 1},
        {"child removed", [](World& w) { w.clip->removeChild(w.dot); }, 1},
        {"children reordered", [](World& w) { w.rt.stage().setChildIndex(w.clip, 0); }, 1},
        {"a hidden clip reordered", [](World& w) { w.rt.stage().setChildIndex(w.spare, 0); }, 0},
        {"clip rectangle", [](World& w) { w.clip->clipRect = Rect{0, 0, 4, 4}; }, 1},
        {"frame shown", [](World& w) { w.twoFrames->gotoAndStop(2); }, 1},
        {"a playing clip", [](World& w) { w.twoFrames->play(); }, 4},  // one redraw per frame it shows
        // Nothing drawn changes:
        {"nothing", [](World&) {}, 0},
        {"a value written again", [](World& w) { w.clip->x = w.clip->x, w.field->text = std::string(w.field->text); }, 0},
        {"a hidden clip moved", [](World& w) { w.spare->x += 40; }, 0},
        {"the frame already shown", [](World& w) { w.twoFrames->gotoAndStop(1); }, 0},
        {"pointer moves over the stage", [](World& w) { w.rt.pointerMove(300, 300), w.rt.pointerMove(310, 300); }, 0},
        {"an enter-frame handler that writes what is there",
         [](World& w) {
             // The handler runs on the ticks that follow and writes the alpha the clip already
             // has. A renderer told of writes, and not of differences, would redraw each time.
             Clip* c = w.clip;
             c->on(Ev::EnterFrame, c, "same", [c](Event&) { c->alpha = 1; });
         },
         0},
    };
    // The root symbol has no art of its own. The other symbol draws red on frame 1 and green on
    // frame 2, so a change of frame is a change in what is drawn.
    const char* scene = R"(<scene module="T" root="T" fps="24"><symbol name="T" frames="1"/>)"
                        R"(<symbol name="Two" frames="2"><art frames="1"><rect x="0" y="0" w="10" h="10" fill="#f00"/></art>)"
                        R"(<art frames="2"><rect x="0" y="0" w="10" h="10" fill="#0f0"/></art></symbol></scene>)";
    for (const Case& c : cases) {
        World w;
        w.rt.registry().add(ModuleDef{"T", {}, {}});
        std::string error;
        auto m = moduleFromBytes(w.rt, scene, error);
        ASSERT_TRUE(m) << error;
        w.rt.stage().addChild(m->rootShared());
        w.twoFrames = m->instantiate("Two");
        ASSERT_TRUE(w.twoFrames);
        // Left playing, this clip would change its picture on every tick, as the "a playing clip"
        // case shows, and the cases that expect 0 or 1 would fail.
        w.twoFrames->stop();
        w.twoFrames->x = 600;
        m->root()->addChild(w.twoFrames);
        // The spare clip is added before the box at the same place, so it lies beneath it and is
        // fully covered. Showing it still counts as one redraw, though no pixel changes; moving or
        // reordering it while hidden counts as none.
        w.spare = addClip(w.rt.stage(), {box(ShapeKind::Rect, 0, 0, 20, 20, 0x00ffff)}, 100, 100);
        w.spare->visible = false;
        w.clip = addClip(w.rt.stage(), {box(ShapeKind::Rect, 0, 0, 40, 40, 0xff0000)}, 100, 100);
        w.dot = addClip(*w.clip, {box(ShapeKind::Ellipse, 10, 10, 6, 6, 0xffffff)});
        auto f = std::make_shared<TextField>();
        f->x = 400, f->w = 100, f->h = 40, f->size = 20, f->text = "0:12";
        w.field = static_cast<TextField*>(w.rt.stage().addChild(f));
        Renderer r;
        // The first call has to draw, since nothing was drawn before. The second sets the
        // baseline: without it, a redraw counted later could belong to building the scene and not
        // to the change.
        ASSERT_TRUE(r.renderIfChanged(w.rt.stage()));
        EXPECT_FALSE(r.renderIfChanged(w.rt.stage())) << c.what << ": nothing changed yet";
        c.change(w);
        int redraws = 0;
        for (int tick = 0; tick < 4; ++tick) {
            // Integer division gives 41, plus 1 is 42 ms, just over the 41.67 ms of a frame at 24
            // fps. Four ticks make 168 ms, which holds four frames but not five, so the playing
            // clip shows exactly one new frame per tick.
            w.rt.advance(1000 / 24 + 1);
            // The result is a bool, so each redraw adds one.
            redraws += r.renderIfChanged(w.rt.stage());
        }
        EXPECT_EQ(redraws, c.redraws) << c.what;
    }
}

// A changing zoom and a huge one are drawn without the cache; all paths
// agree, and a clip's alpha fades its art as one picture.
TEST(RenderCache, DirectAndCachedDrawingAgree) {
    Runtime rt;
    // The far speck makes the art too large to cache at scale 20.
    Clip* clip = addClip(rt.stage(), {box(ShapeKind::Rect, 0, 0, 4, 4, 0xff0000), box(ShapeKind::Rect, 2, 0, 4, 4, 0x00ff00),
                                      box(ShapeKind::Rect, 100, 100, 1, 1, 0xffffff)});
    clip->alpha = 0.5;
    Renderer r;
    // A repeated scale is one held since the last frame, which lets the art be cached; the steps
    // from 10.5 to 11.5 change on every frame and are drawn directly. At 20 the art reaches 101 *
    // 20 = 2020 pixels, so holding the scale does not help there.
    const double scales[] = {10, 10, 10.5, 11, 11.5, 20, 20};
    for (double s : scales) {
        clip->scaleX = clip->scaleY = s;
        r.render(rt.stage());
        // Rounding down keeps the probes in the right part of the art at the fractional scales
        // too. At 10.5, one unit is 10 pixels: 10 falls in the red alone, 30 is at 2.86 in the
        // overlap of 2 to 4, and 70 is past the green's end at 63.
        int unit = int(s);
        EXPECT_TRUE(near(pixelAt(r, unit, unit), 0x800000, 3)) << "red alone at scale " << s;
        // Fading the two shapes one at a time would let half of the red through the green and give
        // 0x408000. The expected 0x008000 holds only if the art is put together first and then
        // faded as a whole.
        EXPECT_TRUE(near(pixelAt(r, 3 * unit, unit), 0x008000, 3)) << "green over red shows only green at scale " << s;
        EXPECT_EQ(pixelAt(r, unit * 7, unit), 0u) << "nothing past the art at scale " << s;
    }
}

// A cached picture, drawn into its own surface from the ink's corner,
// holds all of its art: sharp miters, bevels past the miter limit, thick
// open lines, curves, scaled, mirrored and fractional placings all show
// whole, as drawn directly.
TEST(RenderCache, CachedPicturesHoldAllTheirInk) {
    // With the fill gone, nearly all ink comes from the stroke, which is the part that reaches
    // beyond the shape's own geometry and that a surface measured too small would cut off.
    auto outlined = [](Shape s, double width) {
        s.fill = {};
        s.stroke = Color::rgb(0xffffff);
        s.lineWidth = width;
        return s;
    };
    // The box is all zeros because the points alone describe these shapes.
    auto path = [&](ShapeKind kind, std::vector<Point> pts, double width) {
        Shape s = outlined(box(kind, 0, 0, 0, 0, 0), width);
        s.points = std::move(pts);
        return s;
    };
    struct Case {
        const char* what;
        Art art;
        double x, y, sx, sy;
    };
    // The first tip has a half-angle of about 15 degrees, so its miter is about 3.9 times the
    // stroke width, and a stroke 3 wide reaches some 5.8 past the point. The spike's ratio is
    // about 60, far over Cairo's default limit of 10, so it is cut to a bevel. The open line
    // repeats its last point, which adds a segment of no length. Negative scales turn the art
    // round, so the ink's corner is not where the art's origin is.
    const Case cases[] = {
        {"a sharp miter", {path(ShapeKind::Polygon, {{0, 0}, {30, 8}, {0, 16}}, 3)}, 100.25, 100.75, 1, 1},
        {"a spike past the miter limit", {path(ShapeKind::Polygon, {{0, 0}, {60, 1}, {0, 2}}, 4)}, 100.5, 100, 1.5, 1.5},
        {"a thick open line", {path(ShapeKind::Line, {{0, 0}, {30, 20}, {60, 0}, {60, 0}}, 9)}, 50.5, 50.25, 1.3, 1.3},
        {"a line from its box", {outlined(box(ShapeKind::Line, 0, 0, 40, -30, 0), 6)}, 300.75, 200.25, 0.7, 0.7},
        {"an ellipse scaled across", {outlined(box(ShapeKind::Ellipse, 0, 0, 40, 20, 0), 5)}, 200.25, 100.75, 2, 0.6},
        {"a rounded box, mirrored", {outlined(box(ShapeKind::RoundRect, 0, 0, 50, 30, 0), 3)}, 300.5, 100.25, -1.5, 1.2},
        {"a box outline on whole pixels", {outlined(box(ShapeKind::Rect, 10, 10, 40, 20, 0), 2)}, 100, 100, 1, 1},
        {"a filled polygon, flipped", {box(ShapeKind::Rect, 0, 0, 5, 5, 0xffffff), path(ShapeKind::Polygon, {{0, 0}, {20, 35}, {-15, 9}}, 0.5)},
         200.75, 300.25, 1.1, -1.1},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Clip* clip = addClip(rt.stage(), c.art, c.x, c.y);
        Renderer r;
        // A scale that changed since the last frame is drawn directly; held, it
    // is cached (placings on quarter pixels, as cached pictures are).
        clip->scaleX = c.sx * 2, clip->scaleY = c.sy * 2;
        r.render(rt.stage());
        clip->scaleX = c.sx, clip->scaleY = c.sy;
        r.render(rt.stage());
        // The directly drawn frame is copied out here, because the next render replaces the pixels
        // in the renderer.
        std::vector<std::uint32_t> direct;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) direct.push_back(pixelAt(r, x, y));
        // The scale is now the same as in the frame before, so this frame goes through the cache
        // while the scene itself is unchanged.
        r.render(rt.stage());
        // Two blank frames would agree perfectly, so the inked pixels are counted as well to show
        // that something was drawn.
        int inked = 0, differ = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                std::uint32_t d = direct[size_t(y) * size_t(r.width()) + size_t(x)];
                inked += d != 0;
                differ += !near(d, pixelAt(r, x, y), 3);
            }
        EXPECT_GT(inked, 0) << c.what;
        EXPECT_EQ(differ, 0) << c.what;
    }
}

// New pictures reuse the memory of pictures that have gone: nothing of the
// old ones shows through, whatever the new one's size.
TEST(RenderCache, PicturesInReusedMemoryShowNothingOfTheOldOnes) {
    // An ellipse leaves the corners of its picture untouched, so red left there from the old box
    // would show. The smaller one also checks a buffer whose rows or size were meant for a larger
    // picture.
    const Art after[] = {
        {box(ShapeKind::Ellipse, 0, 0, 60, 40, 0x00ff00)},  // the same size, clear corners
        {box(ShapeKind::Ellipse, 0, 0, 50, 30, 0x0000ff)},  // smaller, in the same buffer
    };
    for (const Art& art : after) {
        Runtime rt;
        Clip* clip = addClip(rt.stage(), {box(ShapeKind::Rect, 0, 0, 60, 40, 0xff0000)}, 10, 10);
        Renderer r;
        r.render(rt.stage());
        // Lets go of the red box's picture before the new art is drawn, so its memory is free to
        // be used again at the next render.
        r.dropCachedArt();
        clip->art = art;
        r.render(rt.stage());
        // This renderer has never drawn the red box, so its frame serves as the reference. Both
        // draw the same scene in the same way, so the pixels must be equal with no tolerance.
        Renderer fresh;
        fresh.render(rt.stage());
        int differ = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) differ += pixelAt(r, x, y) != pixelAt(fresh, x, y);
        EXPECT_EQ(differ, 0) << art[0].w << " x " << art[0].h;
    }
}

// Large pictures are composited by parts (opaque parts copied, clear ones
// skipped, a veil blended as a colour) and parts a later opaque picture
// covers are left out: every frame, before and after its pictures are
// planned, matches the same rectangles painted in order with Cairo.
TEST(RenderCache, PicturesDrawnByPartsMatchPaintingInOrder) {
    // Alpha comes last and has a default, so the table can leave it out for opaque boxes.
    struct Box {
        double x, y, w, h;
        std::uint32_t rgb;
        std::uint8_t a = 255;
    };
    struct Layer {
        std::vector<Box> boxes;  // one clip's art
        double alpha = 1;
        bool clipped = false;    // drawn in a clip rectangle of (100, 100, 300, 200)
    };
    // The veil case mixes all kinds of parts: black at 160/255 leaves 95/255 of the room, turning
    // 0x336699 into 0x132639, while the panels on top are opaque. The room starts at x = 0.5, so
    // its edge columns are half covered. In the last case one box lies wholly right of the clip,
    // one shows a single row at y = 100, and one covers a quarter of the pixel at (399, 299).
    // Another leaves 10 by 10 pixels at the frame's corner, and the last misses the frame.
    struct Case {
        const char* what;
        std::vector<Layer> layers;
    } cases[] = {
        {"a room hidden by two halves", {{{{0, 0, 800, 480, 0xff0000}}}, {{{0, 0, 400, 480, 0x0000ff}}}, {{{400, 0, 400, 480, 0x00ff00}}}}},
        {"a room half covered shows its other half", {{{{0, 0, 800, 480, 0xff0000}}}, {{{0, 0, 500, 480, 0x0000ff}}}}},
        {"a cover of the top rows only", {{{{0, 0, 800, 480, 0xff0000}}}, {{{0, 0, 800, 100, 0x0000ff}}}}},
        {"a cover inside a picture leaves it whole", {{{{0, 0, 800, 480, 0xff0000}}}, {{{200, 100, 100, 100, 0x0000ff}}}}},
        {"a cover under the picture hides nothing", {{{{100, 100, 200, 200, 0x0000ff}}}, {{{0, 0, 800, 480, 0xff0000, 128}}}}},
        {"a veil with a panel over a room",
         {{{{0.5, 0, 660, 480, 0x336699}}}, {{{0, 0, 800, 480, 0x000000, 160}, {220, 110, 360, 240, 0x203020}, {300, 260, 200, 50, 0x407080}}}}},
        {"a frame with a clear middle", {{{{0, 0, 800, 480, 0x00ff00}}}, {{{100, 100, 400, 40, 0xff0000}, {100, 300, 400, 40, 0xff0000},
                                                                            {100, 140, 40, 160, 0xff0000}, {460, 140, 40, 160, 0xff0000}}}}},
        {"faded and clipped pictures over covers",
         {{{{0, 0, 800, 480, 0xff0000}}}, {{{0, 0, 400, 480, 0x0000ff}}, 0.5}, {{{50, 50, 600, 300, 0x00ff00}}, 1, true},
          {{{0, 200, 800, 280, 0xffffff}}}}},
        {"pictures beyond their clip or the frame",
         {{{{0, 0, 800, 480, 0xff0000}}}, {{{450, 50, 100, 100, 0x00ff00}}, 1, true}, {{{150, 20, 100, 81, 0x00ff00}}, 1, true}, {{{399.5, 299.5, 80, 80, 0x0000ff}}, 1, true},
          {{{790, 470, 100, 100, 0xffffff}}}, {{{-120, -120, 100, 100, 0x00ff00}}}}},
    };
    for (const Case& c : cases) {
        Runtime rt;
        // A new Cairo image surface starts zeroed, so the reference begins black like the stage.
        // This format leaves the top byte unused, hence the mask in the comparison.
        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
        cairo_t* cr = cairo_create(want);
        for (const Layer& layer : c.layers) {
            Clip* holder = &rt.stage();
            if (layer.clipped) {
                // The rectangle goes on a holder without art because it cuts a clip's children and
                // not its own art; set on the layer's clip itself it would have no effect on the
                // boxes.
                holder = addClip(rt.stage(), {});
                holder->clipRect = Rect{100, 100, 300, 200};
                // Keeps the unclipped state, so the restore after painting ends this layer's clip
                // before the next layer is drawn.
                cairo_save(cr);
                cairo_rectangle(cr, 100, 100, 300, 200);
                cairo_clip(cr);
            }
            Art art;
            for (const Box& b : layer.boxes) {
                Shape s = box(ShapeKind::Rect, b.x, b.y, b.w, b.h, b.rgb);
                s.fill.a = b.a;
                art.push_back(s);
            }
            addClip(*holder, art)->alpha = layer.alpha;
            // The boxes are gathered in a group and painted once with the layer's alpha. Painted
            // singly, overlapping boxes would show through each other in a faded layer, unlike a
            // clip's art, which fades as one picture.
            cairo_push_group(cr);
            for (const Box& b : layer.boxes) {
                cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                cairo_set_source_rgba(cr, (b.rgb >> 16) / 255.0, ((b.rgb >> 8) & 0xff) / 255.0, (b.rgb & 0xff) / 255.0, b.a / 255.0);
                cairo_fill(cr);
            }
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, layer.alpha);
            if (layer.clipped) cairo_restore(cr);
        }
        cairo_destroy(cr);
        // Cairo must finish any pending drawing before the pixels are read straight from the
        // surface's memory.
        cairo_surface_flush(want);
        Renderer r;
        // The same scene may be drawn in a different way once its pictures are cached, so later
        // frames are held to the same reference as the first. The tolerance of 2 allows for
        // rounding when colours are blended in another order.
        for (int frame = 1; frame <= 3; ++frame) {
            r.render(rt.stage());
            int differ = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 800; ++x)
                    differ += !near(pixelAt(r, x, y), word(cairo_image_surface_get_data(want), cairo_image_surface_get_stride(want), x, y) & 0xffffff, 2);
            EXPECT_EQ(differ, 0) << c.what << ", frame " << frame;
        }
        // Freed after the frame loop, which reads this surface again on each pass. The checks in
        // that loop do not leave the test, so this line is reached even when they fail.
        cairo_surface_destroy(want);
    }
}

TEST(RenderText, AlignsInItsBoxAndBreaksLines) {
    Renderer r;
    struct Case {
        Align align;
        const char* what;
    } cases[] = {{Align::Left, "left"}, {Align::Center, "center"}, {Align::Right, "right"}};
    // The ink of each alignment is kept for the comparisons after the loop, in table order: left,
    // centre, right.
    Ink widths[3];
    for (int i = 0; i < 3; ++i) {
        Runtime rt;
        addClip(rt.stage(), {text("HHHH", 100, 100, 400, 60, 40, cases[i].align)});
        r.render(rt.stage());
        Ink ink = inkIn(r, 0, 0, 800, 480);
        // Has to stop the test when too little is drawn, because without ink the edges still hold
        // their start values and the checks below would mean nothing.
        ASSERT_GT(ink.count, 100) << cases[i].what;
        // Ink stays in the box and starts within the first line from its top.
        EXPECT_GE(ink.left, 100) << cases[i].what;
        EXPECT_LE(ink.right, 500) << cases[i].what;
        EXPECT_GE(ink.top, 100) << cases[i].what;
        EXPECT_LE(ink.top, 115) << cases[i].what;
        EXPECT_LE(ink.bottom, 145) << cases[i].what;
        widths[i] = ink;
    }
    EXPECT_LE(widths[0].left, 106);
    // The box runs from 100 to 500, so centred ink has its middle at 300. The few pixels allowed
    // here and at the two edges are for the blank space a font leaves beside its glyphs.
    EXPECT_NEAR((widths[1].left + widths[1].right) / 2.0, 300, 3);
    EXPECT_GE(widths[2].right, 494);
    EXPECT_NEAR(widths[0].right - widths[0].left, widths[2].right - widths[2].left, 1);

    Runtime rt;
    addClip(rt.stage(), {text("HH\nHH", 100, 100, 400, 200, 40, Align::Left)});
    r.render(rt.stage());
    Ink two = inkIn(r, 0, 0, 800, 480);
    // One line's ink fits between 100 and 145, as checked above, so a height over 60 needs a
    // second line. The width check rules out all four letters standing in a single row.
    EXPECT_GT(two.bottom - two.top, 60) << "the second line sits below the first";
    EXPECT_LT(two.right - two.left, widths[0].right - widths[0].left) << "lines break at the new line";
}

TEST(RenderText, BadTextIsLoggedAndSkipped) {
    // Stands before the first render so that the message of that frame is counted.
    LogCapture log;
    Renderer r;
    Runtime rt;
    // The bytes 0xff and 0xfe never occur in valid UTF-8. The whole text is dropped, not just the
    // bad part: no ink at all is expected where "ok" would stand. The box after it must still be
    // drawn.
    addClip(rt.stage(), {text("ok \xff\xfe", 0, 0, 200, 40, 20, Align::Left),
                         box(ShapeKind::Rect, 300, 0, 20, 20, 0xffffff)});
    r.render(rt.stage());
    r.render(rt.stage());
    EXPECT_EQ(log.count("cannot lay out text"), 1u) << "logged once, not every frame";
    EXPECT_EQ(inkIn(r, 0, 0, 200, 40).count, 0);
    EXPECT_EQ(pixelAt(r, 310, 10), 0xffffffu);
}

TEST(RenderTextField, BackgroundBorderTextAndCaret) {
    Renderer r;
    Runtime rt;
    auto f = std::make_shared<TextField>();
    f->x = 100, f->y = 100, f->w = 200, f->h = 30;
    f->background = Color::rgb(0x0000ff);
    f->border = Color::rgb(0xff0000);
    f->color = Color::rgb(0xffffff);
    f->size = 18;
    f->input = true;
    // The returned pointer is to the base type; the cast is right because the child just added is
    // a TextField.
    TextField* field = static_cast<TextField*>(rt.stage().addChild(f));
    r.render(rt.stage());
    EXPECT_TRUE(near(pixelAt(r, 150, 115), 0x0000ff, 3)) << "background";
    EXPECT_GT(pixelAt(r, 100, 115) >> 16, 100u) << "border, half a pixel each side of the edge";
    // Empty and unfocused: only the background inside the gutter.
    EXPECT_TRUE(near(pixelAt(r, 102, 115), 0x0000ff, 3));

    // The pixel at (102, 115) was background a moment ago and must now be white. Nothing but the
    // focus changed in between, so the white can only be the caret.
    rt.setFocus(field);
    r.render(rt.stage());
    EXPECT_TRUE(near(pixelAt(r, 102, 115), 0xffffff, 3)) << "caret at the start of an empty field";

    field->text = "WWW";
    r.render(rt.stage());
    // The region stays inside the border, since the border is red and would count as ink. It
    // begins at 104, past the place where the caret of an empty field stands; the blue background
    // has no red and is not counted.
    Ink ink = inkIn(r, 104, 102, 298, 128);
    EXPECT_GT(ink.count, 30) << "text drawn";
    EXPECT_GT(ink.right, 130) << "caret after the text";
}

TEST(RenderDefaultLook, ASizedSymbolWithoutArtShowsABoxWithItsName) {
    // The crate has a size but no art, and the root has neither, so anything seen on the stage
    // comes from the look the renderer supplies. Placed at (100, 100), the box covers 100 to 300
    // across and 100 to 160 down.
    const char* scene = R"(<scene module="Look" root="Main">
      <symbol name="Main"><place name="thing" symbol="Crate" x="100" y="100"/></symbol>
      <symbol name="Crate" w="200" h="60"/>
    </scene>)";
    Runtime rt;
    ModuleDef def;
    def.name = "Look";
    rt.registry().add(def);
    std::string err;
    auto data = parseScene(scene, std::strlen(scene), err);
    ASSERT_TRUE(data) << err;
    auto m = rt.createModule(data, err);
    ASSERT_TRUE(m) << err;
    rt.stage().addChild(m->rootShared());
    Renderer r;
    r.render(rt.stage());
    EXPECT_NE(pixelAt(r, 110, 130), 0u) << "the box is filled";
    EXPECT_EQ(pixelAt(r, 95, 130), 0u) << "nothing outside it";
    int white = 0;
    // Thin letters are mostly blended at their edges, so a wide tolerance of 40 per channel is
    // used and a modest number of near-white pixels is enough. The text's exact place is left
    // open.
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 300; ++x) white += near(pixelAt(r, x, y), 0xffffff, 40);
    EXPECT_GT(white, 20) << "the name is written in it";
    rt.unload(*m);
}

TEST(RenderPicture, ScaledIntoItsBoxWithAlpha) {
    auto img = std::make_shared<Image>();
    img->width = 2, img->height = 2, img->stride = 8;
    // Each word is alpha, red, green, blue from the top byte down, in the order top row first. The
    // stride of 8 is two pixels of four bytes, with no padding.
    const std::uint32_t px[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x00000000};  // last: transparent
    img->pixels.resize(16);
    std::memcpy(img->pixels.data(), px, 16);
    // Two pixels stretched over 100 make blocks of 50, so the probes at 25 and 75 sit in the
    // middle of each source pixel, away from any smoothing where blocks meet.
    Shape pic = box(ShapeKind::Picture, 0, 0, 100, 100, 0);
    pic.fill = {};
    pic.image = img;
    Shape faded = pic;
    faded.x = 200;
    // Half red and half of the white below give 0xff8080. The white box is drawn first to make
    // this visible, as on black a clear pixel could not be told from a black one.
    faded.alpha = 0.5;
    Renderer r;
    Runtime rt;
    addClip(rt.stage(), {box(ShapeKind::Rect, 0, 0, 400, 100, 0xffffff), pic, faded});
    r.render(rt.stage());
    EXPECT_TRUE(near(pixelAt(r, 25, 25), 0xff0000, 3));
    EXPECT_TRUE(near(pixelAt(r, 75, 25), 0x00ff00, 3));
    EXPECT_TRUE(near(pixelAt(r, 25, 75), 0x0000ff, 3));
    EXPECT_TRUE(near(pixelAt(r, 75, 75), 0xffffff, 3)) << "transparent pixels show what is below";
    EXPECT_TRUE(near(pixelAt(r, 225, 25), 0xff8080, 3)) << "half alpha over white";
    EXPECT_TRUE(near(pixelAt(r, 150, 50), 0xffffff, 3)) << "nothing between the pictures";
}

TEST(RenderPicture, UnusablePixelDataIsLoggedOnce) {
    auto img = std::make_shared<Image>();
    img->width = 100, img->height = 100, img->stride = 400;
    // The stated size needs 400 * 100 = 40000 bytes, so the data has to be checked before Cairo is
    // given it, or drawing would read far past the end of the buffer.
    img->pixels.resize(16);  // far too small
    Shape pic = box(ShapeKind::Picture, 0, 0, 100, 100, 0);
    pic.fill = {};
    pic.image = img;
    LogCapture log;
    Renderer r;
    Runtime rt;
    addClip(rt.stage(), {pic, box(ShapeKind::Rect, 200, 0, 20, 20, 0xffffff)});
    r.render(rt.stage());
    // The second frame meets the same bad picture again; the count of one shows that the message
    // is not repeated. The other shape in the same art must still be drawn.
    r.render(rt.stage());
    EXPECT_EQ(log.count("unusable pixel data"), 1u);
    EXPECT_EQ(pixelAt(r, 50, 50), 0u);
    EXPECT_EQ(pixelAt(r, 210, 10), 0xffffffu);
}

TEST(Png, BadBytesGiveNullAndOneLogLine) {
    Image img;
    img.width = img.height = 4;
    img.stride = 16;
    img.pixels.assign(64, 0xff);
    std::string path = tempPath("bad.png");
    // The damaged inputs are made from a real file, so each one is wrong in one known way.
    // Decoding the undamaged bytes below proves that the later failures come from the damage.
    ASSERT_TRUE(writePng(img, path));
    std::string good;
    ASSERT_TRUE(readFile(path, good));
    std::filesystem::remove(path);
    ASSERT_TRUE(decodePng(good));

    std::string huge = good;
    // A PNG starts with 8 bytes of signature, then the header chunk's length and type, 4 bytes
    // each, so its big-endian width begins at byte 16. The small width of 4 becomes 0x7f000004,
    // over two billion.
    huge[16] = '\x7f';  // width far beyond any picture
    std::string corrupt = good;
    // The signature and the whole header chunk take 8 + 25 = 33 bytes, and the end chunk takes the
    // last 12. Both are kept, so the size still reads well and the failure comes later, in the
    // image data.
    for (size_t i = 33; i < corrupt.size() - 12; ++i) corrupt[i] = char(i * 37);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "this is not a picture at all, just some words"},
        {"signature only", good.substr(0, 8)},
        {"header only", good.substr(0, 33)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"huge size", huge},
        {"corrupt data", corrupt},
    };
    for (const Case& c : cases) {
        // A new capture for each case makes the count belong to that input alone: exactly one
        // line, even if decoding meets several errors.
        LogCapture log;
        EXPECT_EQ(decodePng(c.bytes), nullptr) << c.what;
        EXPECT_EQ(log.count("png:"), 1u) << c.what;
    }
}

TEST(Png, WriteThenDecodeKeepsThePixels) {
    Image img;
    img.width = 3, img.height = 2, img.stride = 12;
    // Each pixel is fully opaque or fully clear, so no rounding of partial alpha can blur the
    // comparison. Width and height differ, which would expose swapped axes or a wrong stride.
    const std::uint32_t px[6] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0x00000000, 0xff123456};
    img.pixels.resize(24);
    std::memcpy(img.pixels.data(), px, 24);
    std::string path = tempPath("roundtrip.png"), bytes;
    ASSERT_TRUE(writePng(img, path));
    ASSERT_TRUE(readFile(path, bytes));
    std::filesystem::remove(path);
    auto back = decodePng(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 3);
    ASSERT_EQ(back->height, 2);
    // Turns the index into column and row, so i = 4 is (1, 1). The decoded picture's own stride is
    // used, which need not be the 12 given above, and alpha is compared too.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pixelAt(*back, i % 3, i / 3), px[i]) << "pixel " << i;
    LogCapture log;
    // The folder does not exist, so the file cannot be created; this must give false and a log
    // line and not end the program.
    EXPECT_FALSE(writePng(img, "/nonexistent-folder/x.png"));
    EXPECT_EQ(log.count("png: cannot write"), 1u);
}

TEST(Screenshot, WritesAReadableOpaquePngOfTheStageAtEitherCompression) {
    Runtime rt;
    addClip(rt.stage(), {box(ShapeKind::Rect, 700, 400, 100, 80, 0x3366cc)});
    // Nothing probes the ellipse directly. It is there for its blended edge pixels, which the
    // comparison of the two compressions covers.
    addClip(rt.stage(), {box(ShapeKind::Ellipse, 100, 100, 90, 60, 0xf4c542)});
    Renderer r;
    // Filled on the first pass and compared on the second, so the two files are checked against
    // each other pixel by pixel, alpha included.
    std::vector<unsigned char> first;
    for (Renderer::Png png : {Renderer::Png::Small, Renderer::Png::Fast}) {
        SCOPED_TRACE(png == Renderer::Png::Fast ? "fast" : "small");
        std::string path = tempPath("shot.png"), bytes;
        ASSERT_TRUE(r.screenshot(rt.stage(), path, png));
        ASSERT_TRUE(readFile(path, bytes));
        std::filesystem::remove(path);
        auto img = decodePng(bytes);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 800);
        ASSERT_EQ(img->height, 480);
        // The value includes the top byte, so this also checks that the file's alpha is full where
        // something is drawn.
        EXPECT_EQ(pixelAt(*img, 750, 450), 0xff3366ccu);
        EXPECT_EQ(pixelAt(*img, 10, 10), 0xff000000u) << "opaque black elsewhere";
        // Both compressions keep every pixel, anti-aliased edges included.
        if (first.empty()) first = img->pixels;
        else EXPECT_TRUE(img->pixels == first);
        LogCapture log;
        // A failed write is tried with both settings, each with its own capture, so neither may
        // stay silent or report twice.
        EXPECT_FALSE(r.screenshot(rt.stage(), "/nonexistent-folder/x.png", png));
        EXPECT_EQ(log.count("png: cannot write"), 1u);
    }
}
