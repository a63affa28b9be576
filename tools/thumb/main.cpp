// ql-thumb: renders a level's title screen into a menu thumbnail (build time):
// its picture and its name, without the title card's buttons, which shrunk to
// a tile would be unreadable clutter.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "ql/log.hpp"
#include "ql/render.hpp"
#include "registrars.hpp"
#include "session.hpp"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: ql-thumb ROOT SCENE.scn OUT.png WIDTHxHEIGHT\n");
        return 2;
    }
    ql::setLogQuiet(true);
    int w = 0, h = 0;
    if (std::sscanf(argv[4], "%dx%d", &w, &h) != 2 || w < 8 || h < 8 || w > 2000 || h > 2000) {
        std::fprintf(stderr, "ql-thumb: bad size %s\n", argv[4]);
        return 2;
    }
    ql::replay::Session session(argv[1], programRegistrar());
    std::string error;
    if (!session.startModule(argv[2], error)) {
        std::fprintf(stderr, "ql-thumb: %s\n", error.c_str());
        return 1;
    }
    session.runtime().advance(500);  // let the title screen settle
    for (const char* button : {"play_btn", "help_btn", "gameMc.playbtn", "gameMc.instbtn"})
        if (ql::Clip* c = session.module()->root()->find(button)) c->visible = false;
    ql::Renderer r(800, 480);
    r.render(session.runtime().stage());
    // Scale the frame down with Cairo's filter, cropping to the thumbnail's shape.
    cairo_surface_t* frame = cairo_image_surface_create_for_data(const_cast<unsigned char*>(r.pixels()),
                                                                 CAIRO_FORMAT_RGB24, r.width(), r.height(), r.stride());
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    double scale = std::max(double(w) / r.width(), double(h) / r.height());
    cairo_translate(cr, (w - r.width() * scale) / 2, (h - r.height() * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, frame, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(out, argv[3]);
    cairo_surface_destroy(out);
    cairo_surface_destroy(frame);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "ql-thumb: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
