#pragma once
// A scrollbar: a thumb that the pointer drags along a track (and that the
// wheel moves), reporting its position as a fraction from 0 (top or left)
// to 1 (bottom or right).
//
//   scroll_ = ql::Scrollbar::bind(*mcScrollbar, "track", "thumb", {.onChange = [this](double p) { update(p); }});
//
// The scrollbar works while its owner holds the returned pointer; keep it in
// a clip of the same module. Its handlers belong to the thumb's module and
// end with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ql/events.hpp"
#include "ql/geometry.hpp"

namespace ql {

class Clip;
class Runtime;

struct ScrollbarSpec {
    enum class Axis { Vertical, Horizontal };
    Axis axis = Axis::Vertical;
    // Run of the thumb from where it stands when bound; 0: from one end of
    // the track to the other, the thumb kept inside it.
    double travel = 0;
    double wheelStep = 0.1;     // fraction moved per wheel notch
    Clip* wheelArea = nullptr;  // takes the wheel too (a scrolled panel)
    // Called by drags and the wheel when the fraction changes.
    std::function<void(double)> onChange{};
};

class Scrollbar {
public:
    // Binds the clips at these dotted paths below holder. Missing clips log
    // one line and give nullptr.
    static std::shared_ptr<Scrollbar> bind(Clip& holder, std::string_view trackPath, std::string_view thumbPath,
                                           ScrollbarSpec spec);
    static std::shared_ptr<Scrollbar> bind(Clip& track, Clip& thumb, ScrollbarSpec spec);
    // Makes a default-looking track filling `area` and a thumb, as children
    // "track" and "thumb" of parent, and binds them.
    static std::shared_ptr<Scrollbar> make(Clip& parent, Rect area, ScrollbarSpec spec);

    ~Scrollbar();
    Scrollbar(const Scrollbar&) = delete;
    Scrollbar& operator=(const Scrollbar&) = delete;

    double fraction() const;
    // Moves the thumb; onChange is not called.
    void setFraction(double f);
    bool dragging() const { return dragging_; }
    Clip* track() const;
    Clip* thumb() const;

private:
    Scrollbar() = default;
    bool horizontal() const { return spec_.axis == ScrollbarSpec::Axis::Horizontal; }
    double& along(Clip& c) const;
    void listen();
    void place(double f);
    void report();
    void press(Event& e);
    void move(Event& e);
    void release(Event& e);
    void wheel(Event& e);
    void endDrag();
    std::string key(const char* what) const;
    void on(Clip& where, Ev type, const char* what, void (Scrollbar::*m)(Event&));
    void off(Clip& where, Ev type, const char* what);

    ScrollbarSpec spec_;
    std::weak_ptr<Clip> track_, thumb_, wheelArea_;
    std::weak_ptr<Scrollbar> self_;
    const Clip* owner_ = nullptr;  // the thumb: owner of every handler
    Runtime* rt_ = nullptr;        // of the drag under way
    double lo_ = 0, hi_ = 0;       // the thumb's run along the axis
    double reported_ = 0;
    bool dragging_ = false;
};

}  // namespace ql
