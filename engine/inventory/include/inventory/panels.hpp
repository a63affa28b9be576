#pragma once
// The clips every inventory level carries: the slot, the pause panel and
// the sound panel.
#include <string>

#include "ql/clip.hpp"
#include "ql/geometry.hpp"
#include "ql/scrollbar.hpp"
#include "ql/sound.hpp"

namespace inventory {

// An inventory slot (i1..i49): frame N shows item N; strName holds "i" + N.
class containermc : public ql::Clip {
public:
    containermc();
    std::string strName;
    int item() const { return currentFrame(); }
};

// The pause panel `pauseMc`: frame 1 idle, frame 2 the pause screen with
// its resume button `MC`.
class Symbol130_37 : public ql::Clip {
public:
    Symbol130_37();
    void resetpause(ql::Event&);
};

// The sound panel: music and effects switches, an effects-volume slider
// (volumeslider.mc on a 200-wide track, driven by the platform scrollbar) and a close button. It plays a music
// loop of its own and hides itself when it arrives.
class soundMc : public ql::Clip {
public:
    static constexpr double kTrack = 200;
    soundMc();
    void bgcontrol(ql::Event&);
    void effectcontrol(ql::Event&);
    void effectfun();
    void Soundinit();
    void checkSlider(ql::Event&);
    void closefun(ql::Event&);

    ql::Channel mySoundChanel;
    ql::Rect bounds;   // the knob's track
    double num1 = 0;   // knob offset last applied

private:
    void born();
    ql::Clip* knob() const;
    std::shared_ptr<ql::Scrollbar> slider_;
};

}  // namespace inventory
