/*
 * Runs a puzzle clip on three frames. Frame 1 shows pieces from stored flags and moves on once
 * buttonhitsolved is set, frame 2 takes clicks on groups of tiles, and frame 3 can lead on to
 * another view. A group must be marked whole before another is begun: clicks go through rclickfun
 * to touch, which keeps a count and a finished mark per group and the open group in current_id.
 * The ids that touch reads are put on the tiles by init, so that has to run first.
 */
#include "colour_tiles.hpp"

#include <string>

#include "inventory/inventory.hpp"
#include "ql/log.hpp"

namespace vestabel {

namespace {
// The tile's own frame, 1 or 2, is the record of whether it has been counted, so a second click on
// a marked tile adds nothing.
constexpr int kMarked = 2;
const TileGroup* groupOf(int id) {
    for (auto& g : kTileGroups)
        if (g.id == id) return &g;
    return nullptr;
}
}  // namespace

ColourTileBox::ColourTileBox(bool leadsOn) : leadsOn_(leadsOn) {
    addFrameScript(1, [this] { socketFrame(); });
    addFrameScript(2, [this] { tileFrame(); });
    addFrameScript(3, [this] { lastFrame(); });
}

void ColourTileBox::socketFrame() {
    stop();
    inventory::Data* d = inventory::Data::of(*this);
    if (!d) return;
    if (d->flag("buttonhitsolved")) {
        gotoAndStop(2);
        return;
    }
    for (int k = 1; k <= 4; ++k)
        if (ql::Clip* c = child("c" + std::to_string(k))) c->visible = d->flag("button_hit" + std::to_string(k));
}

// Half-done work is dropped whenever this script runs. With no inventory data the puzzle still
// starts, as if unsolved.
void ColourTileBox::tileFrame() {
    stop();
    clearPuzzle();
    inventory::Data* d = inventory::Data::of(*this);
    if (d && d->puzzlesolved1())
        gotoAndStop(totalFrames());
    else
        init();
}

void ColourTileBox::lastFrame() {
    stop();
    if (!leadsOn_) return;
    if (inventory::GameMc* g = inventory::GameMc::of(*this)) g->goToView("main1");
}

namespace {
// The named fields of each group, by group number - 1.
int ColourTileBox::*const kCounts[] = {&ColourTileBox::r_count, &ColourTileBox::b_count, &ColourTileBox::g_count,
                                       &ColourTileBox::y_count};
bool ColourTileBox::*const kFinished[] = {&ColourTileBox::r_ok, &ColourTileBox::b_ok, &ColourTileBox::g_ok,
                                          &ColourTileBox::y_ok};
}  // namespace

// The id indexes the tables unchecked, so group ids must run 1 to 4 in the tables' order: id 3
// reaches g_count.
int& ColourTileBox::count(const TileGroup& g) {
    return this->*kCounts[g.id - 1];
}
bool& ColourTileBox::finished(const TileGroup& g) {
    return this->*kFinished[g.id - 1];
}

ql::Clip* ColourTileBox::tile(const TileGroup& g, int k) const {
    return child(std::string(1, g.letter) + std::to_string(k));
}

void ColourTileBox::clearPuzzle() {
    for (auto& g : kTileGroups) {
        count(g) = 0;
        finished(g) = false;
    }
    current_id = 0;
}

void ColourTileBox::init() {
    for (auto& g : kTileGroups)
        for (int k = 1; k <= g.size; ++k) {
            ql::Clip* t = tile(g, k);
            if (!t) {
                ql::logLine("colour tiles: no tile " + std::string(1, g.letter) + std::to_string(k));
                continue;
            }
            t->gotoAndStop(1);
            t->setProp("id", double(g.id));
            t->buttonMode = true;
            t->on(ql::Ev::Click, this, &ColourTileBox::rclickfun);
        }
}

void ColourTileBox::rclickfun(ql::Event& e) {
    if (e.currentTarget) touch(*e.currentTarget);
}

void ColourTileBox::clearUnfinished() {
    for (auto& g : kTileGroups) {
        if (finished(g)) continue;
        count(g) = 0;
        for (int k = 1; k <= g.size; ++k)
            if (ql::Clip* t = tile(g, k)) t->gotoAndStop(1);
    }
}

bool ColourTileBox::allFinished() {
    for (auto& g : kTileGroups)
        if (!finished(g)) return false;
    return true;
}

void ColourTileBox::touch(ql::Clip& t) {
    const TileGroup* g = groupOf(int(t.propNumber("id")));
    if (!g || currentFrame() != 2) return;
    if (t.currentFrame() != kMarked) {
        // Zero means no group is open, so any colour may start. In a group of three, the first two
        // clicks leave its id here and the third closes it, back to zero.
        if (current_id == 0 || current_id == g->id) {
            t.gotoAndStop(kMarked);
            if (++count(*g) >= g->size) {
                finished(*g) = true;
                current_id = 0;
            } else {
                current_id = g->id;
            }
        } else {
            // A tile of another group costs the open group its marks. The clicked tile is not
            // marked either: it only names the group to go on with, and the next click there
            // counts as one.
            clearUnfinished();
            current_id = g->id;
        }
    }
    if (!allFinished()) return;
    inventory::Data* d = inventory::Data::of(*this);
    // Recorded before the jump to frame 3, whose script may leave for another view.
    if (d) d->setFlag("puzzlesolved1");
    // Off until the finale turns it on again: a plain switch, not tied to this box.
    if (leadsOn_ && d) d->enablefalse();
    gotoAndStop(3);
}

// Finished groups keep their marks; on other frames this does nothing.
void ColourTileBox::resetfuncall() {
    if (currentFrame() == 2) clearUnfinished();
}

Symbol4_20::Symbol4_20() {
    addFrameScript(1, [this] {
        stop();
        buttonMode = true;
        on(ql::Ev::Click, this, &Symbol4_20::pressed);
    });
}

void Symbol4_20::pressed(ql::Event&) {
    if (auto* box = dynamic_cast<ColourTileBox*>(parent())) box->resetfuncall();
}

}  // namespace vestabel
