// The slot clip, the pause panel and the sound panel.
#include "inventory/panels.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "inventory/data.hpp"
#include "inventory/game.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace inventory {

containermc::containermc() {
    addFrameScript(1, [this] { stop(); });
}

// ---- pause panel ----

Symbol130_37::Symbol130_37() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        if (auto* mc = child("MC")) mc->on(ql::Ev::Click, this, &Symbol130_37::resetpause);
    });
}

// Frame 2 attaches this handler each time its script runs, so it is taken off here before the clip
// goes back to frame 1. A parent that is itself a GameMc serves when GameMc::of finds nothing.
void Symbol130_37::resetpause(ql::Event& e) {
    if (e.currentTarget) e.currentTarget->off(ql::Ev::Click, this, &Symbol130_37::resetpause);
    gotoAndStop(1);
    GameMc* g = GameMc::of(*this);
    if (!g) g = dynamic_cast<GameMc*>(parent());
    if (g) g->soundreset();
}

// ---- sound panel ----

namespace {
void toFrame(ql::Clip& panel, const char* child, int frame) {
    if (auto* c = panel.child(child)) c->gotoAndStop(frame);
}
}  // namespace

soundMc::soundMc() {
    addFrameScript(1, [this] {
        if (auto* k = knob()) {
            std::ostringstream y;
            y << k->y;
            ql::logDebug("volumeslider.mc.y " + y.str());
        }
        born();
    });
}

ql::Clip* soundMc::knob() const { return find("volumeslider.mc"); }

void soundMc::born() {
    Data* d = Data::of(*this);
    ql::Clip* k = knob();
    // The left end of the travel is where the knob stands now, so it has to be read before the
    // slider is bound and moves the knob. Later offsets are measured from bounds.x.
    if (k) bounds = ql::Rect{k->x, k->y, kTrack, 0};
    mySoundChanel = ql::Channel();
    for (const char* b : {"bgsoundBtn", "effectsoundBtn"})
        if (auto* c = child(b)) c->buttonMode = true;
    if (auto* c = child("bgsoundBtn")) c->on(ql::Ev::Click, this, &soundMc::bgcontrol);
    if (auto* c = child("effectsoundBtn")) c->on(ql::Ev::Click, this, &soundMc::effectcontrol);
    on(ql::Ev::EnterFrame, this, &soundMc::checkSlider);
    if (k) {
        ql::ScrollbarSpec spec;
        spec.axis = ql::ScrollbarSpec::Axis::Horizontal;
        spec.travel = kTrack;
        slider_ = ql::Scrollbar::bind(*k->parent(), *k, std::move(spec));
        // The knob starts where the volume is, so the panel changes nothing on its own.
        double v = d ? std::clamp(d->effectsVolume, 0.0, 1.0) : 1;
        if (slider_) slider_->setFraction(v);
        else k->x = bounds.x + v * kTrack;
        // Matches the starting offset, so the first checkSlider finds no change and leaves the
        // volume alone.
        num1 = std::round(k->x - bounds.x);
    }
    if (auto* c = child("_closeBtn")) c->on(ql::Ev::Click, this, &soundMc::closefun);
    // The effects switch shows "on" until its first click, whatever effectsOn holds.
    toFrame(*this, "effectsoundBtn", 1);
    toFrame(*this, "effectMc", 1);
    // With bgsoundon set, the music starts here, as the clip is born, and not when the panel is
    // opened: the next line hides the panel.
    Soundinit();
    visible = false;
}

void soundMc::Soundinit() {
    Data* d = Data::of(*this);
    // The previous channel is stopped first, so that switching the music on again does not leave
    // two copies playing.
    mySoundChanel.stop();
    if (d && d->bgsoundon) {
        mySoundChanel = ql::playSound(*this, "soundBg", 0, INT_MAX, d->effectsVolume);
        toFrame(*this, "bgsoundBtn", 1);
        toFrame(*this, "musicMc", 1);
    } else {
        // Silences the whole runtime, effects included, not just this panel's channel.
        if (runtime()) ql::stopAllSounds(*runtime());
        toFrame(*this, "bgsoundBtn", 2);
        toFrame(*this, "musicMc", 2);
    }
}

void soundMc::bgcontrol(ql::Event&) {
    if (Data* d = Data::of(*this)) d->bgsoundon = !d->bgsoundon;
    Soundinit();
}

void soundMc::effectcontrol(ql::Event&) {
    if (Data* d = Data::of(*this)) d->effectsOn = !d->effectsOn;
    effectfun();
}

void soundMc::effectfun() {
    Data* d = Data::of(*this);
    // Frame 1 shows on and frame 2 off; without Data the switch shows off.
    int f = d && d->effectsOn ? 1 : 2;
    toFrame(*this, "effectsoundBtn", f);
    toFrame(*this, "effectMc", f);
}

void soundMc::checkSlider(ql::Event&) {
    ql::Clip* k = knob();
    Data* d = Data::of(*this);
    if (!k || !d) return;
    // Polled on each frame. Offsets are rounded to whole units, so a tiny movement of the knob
    // passes unnoticed; an offset of half kTrack gives a volume of 0.5. Soundinit starts the music
    // at the same effectsVolume, so the level survives switching the music off and on.
    double offset = std::round(k->x - bounds.x);
    if (offset == num1) return;
    num1 = offset;
    d->effectsVolume = std::clamp(offset / kTrack, 0.0, 1.0);
    mySoundChanel.setVolume(d->effectsVolume);
}

void soundMc::closefun(ql::Event&) { visible = false; }

}  // namespace inventory
