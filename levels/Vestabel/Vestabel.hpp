#pragma once
// What Vestabel's tests reach: its last box (zoom32), first a socket box for
// the four Buttons, then a panel of 50 colour tiles in four groups that the
// player lights one group at a time. Frame 1 "s1" holds the sockets c1..c4,
// frame 2 the tiles and the reset button, frame 3 is where a solved panel goes.
#include <array>
#include <vector>

#include "ql/clip.hpp"
#include "ql/module.hpp"
#include "ql/scene_refs.hpp"

namespace vestabel {

// Target faces of the dial locks L1, L2, ... (frames): digit dials show 1..6, colour dials
// red, orange, yellow, green, blue, violet, shape dials circle, triangle, square, diamond,
// star, cross. The scene draws the clues from them (scenexml.level_numbers).
inline const std::vector<int> kPostCode = {3, 1, 4, 1, 5};  // the stone post: the stone table's dice
inline const std::vector<int> kGardenBoxCode = {4, 1, 5, 3};  // the garden box: the stone post's colour code
inline const std::vector<int> kCabinetCode = {2, 5, 1, 3};  // the oak cabinet: the well's shapes
inline const std::vector<int> kShedCode = {2, 6, 3, 5};  // the shed door: the chalkboard's tallies
inline const std::vector<int> kSeaChestCode = {4, 2, 6, 1};  // the sea chest: the two torn notes
inline const std::vector<int> kMailboxCode = {5, 2, 6};  // the mailbox: the birdhouse's colours
inline const std::vector<int> kSafeCode = {4, 6, 2, 5};  // the iron safe: the tapestry's shapes
inline const std::vector<int> kDeskCode = {5, 3, 6, 2};  // the desk drawer: the Scroll's old numbers
inline const std::vector<int> kDogHouseCode = {3, 5, 1};  // the dog house
inline const std::vector<int> kClockCode = {3, 5, 1, 4};  // the wall clock: the board's colour code

struct TileGroup {
    char letter;  // tiles are named letter + 1..size ("r1".."r15")
    int id;       // group number, kept on each tile as its "id" property
    int size;
};
inline constexpr std::array<TileGroup, 4> kTileGroups = {{{'r', 1, 15}, {'b', 2, 8}, {'g', 3, 14}, {'y', 4, 13}}};

class ColourTileBox : public ql::Clip {
public:
    // leadsOn: the solving touch turns input off and frame 3 sends the
    // controller to "main1"; otherwise input stays on and frame 3 only stops.
    explicit ColourTileBox(bool leadsOn);
    // Its sockets c1..c4 on frame 1, each group's tiles on frame 2, and frame 3.
    static void describe(ql::SceneRefs& r, const std::string& symbol, bool leadsOn);

    void init();
    void rclickfun(ql::Event&);
    void resetfuncall();
    void touch(ql::Clip& tile);

    // The puzzle state lives only as long as this clip is shown.
    int r_count = 0, b_count = 0, g_count = 0, y_count = 0;
    bool r_ok = false, b_ok = false, g_ok = false, y_ok = false;
    int current_id = 0;  // 0: no group is current

    ql::Clip* tile(const TileGroup& g, int k) const;

private:
    int& count(const TileGroup& g);
    bool& finished(const TileGroup& g);
    void socketFrame();
    void tileFrame();
    void lastFrame();
    void clearPuzzle();
    void clearUnfinished();
    bool allFinished();
    bool leadsOn_;
};

// The reset button on the tile panel.
class Symbol4_20 : public ql::Clip {
public:
    Symbol4_20();
    static void describe(ql::SceneRefs&, const std::string&) {}  // names nothing
    void pressed(ql::Event&);
};

}  // namespace vestabel

void registerVestabel(ql::ModuleRegistry& reg);
