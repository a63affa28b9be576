#pragma once
// BoardLevel: the main timeline of a board level. A level binds its root
// symbol to it with the level's BoardSpec,
//
//     def.cls<board::BoardLevel>("Tarnwick", tarnwick::boardSpec());
//
// and derives a class of its own (taking the BoardSpec) only for departures.
// The engine registers the scripts of "start", "help", "main", the room
// pages, the final page, the zoom and overlay views and "cong"; a level adds
// its own scripts after them and overrides handlers only for departures.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_data.hpp"
#include "ql/clip.hpp"
#include "ql/scene_refs.hpp"
#include "ql/sound.hpp"

namespace board {

// Elapsed seconds as "mm:ss"; minutes grow past two digits ("100:00").
std::string timerText(long long seconds);

class BoardLevel : public ql::Clip {
public:
    explicit BoardLevel(BoardSpec spec);
    ~BoardLevel() override;
    // What the data names in the scene: the root's labels, the board and its
    // items, drop targets and their sockets, the overlay views' close buttons.
    static void describe(ql::SceneRefs& r, const std::string& rootSymbol, const BoardSpec& spec);

    const BoardSpec& spec() const { return spec_; }

    // ---- fields of the main timeline (set-up values as initialisers) ----
    int timerCount = 0;
    ql::TimerId timerInt;
    std::string secs, mins;
    int bg_frame = 1;        // the room page the down arrow returns to
    int zoom_frame = 1;      // the view a further zoom view was entered from
    bool zoom_status = false;
    std::vector<std::weak_ptr<ql::Clip>> objarr;
    std::weak_ptr<ql::Clip> objmc;  // the dragged board item; use dragItem()
    bool soundOn = true;
    bool pausevar = false;
    std::string myMusic = "soundBg";
    ql::Channel myChannel;
    double myTransform = 1;  // the volume last applied to myChannel
    std::string shootingSound = "ShootingSound";

    // ---- flags: level flags, and the views' close guards by name ----
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool value = true);
    bool allSet(const std::vector<std::string>& names) const;
    // For the replay driver: known flags and close guards; nullopt otherwise.
    std::optional<bool> queryFlag(const std::string& name) const override;
    // The frame a view saved under its savedFrame name (1 until one is saved).
    int savedFrame(std::string_view name) const;

    // ---- board ----
    ql::Clip* board() const;
    ql::Clip* boardItem(std::string_view name) const;
    ql::Clip* dragItem() const;  // objmc while it is a live clip, else nullptr
    std::string suffixOf(const std::string& itemName) const;
    // The item is collected: its _taken flag, its board item shown, and the
    // item's take effects (spent items hidden, flags set).
    void takeItem(const std::string& item);
    // Ends a live drag: the item goes home and objmc becomes none.
    void cancelDrag();

    // ---- handlers (names as in the design) ----
    virtual void fun_play(ql::Event&);
    virtual void fun_help(ql::Event&);
    virtual void back_fun(ql::Event&);
    virtual void fun_prev(ql::Event&);
    virtual void fun_nex(ql::Event&);
    virtual void btn_click_fun(ql::Event&);
    virtual void fun_down(ql::Event&);
    virtual void fun_drag(ql::Event&);
    virtual void fun_drop(ql::Event&);
    virtual void toggleSound(ql::Event&);
    virtual void pauseGame(ql::Event&);
    virtual void playSound(ql::Event&);
    virtual void fun_ply(ql::Event&);
    virtual void Main();
    virtual void timer_fun();
    virtual void removeAllFun();
    // The close handler of overlay view `view` (index into spec().views);
    // registered on its close button under the view's closeHandler name.
    virtual void closeView(size_t view);
    // The "main" frame: reset, objarr, Main, music, buttons, then "page1".
    virtual void setUp();

    // Music audible or silenced: a new volume on myChannel, and soundOn.
    void setMusic(bool audible);
    // Text of a text field on the main timeline (absent fields are skipped).
    void setText(std::string_view field, const std::string& text);

protected:
    // Arrows for a frame: each shown or hidden (absent ones are skipped).
    void showArrows(bool prev, bool nex, bool down);
    // A room pickup of the page shown: hidden once taken, else its click
    // (fun_<item>) takes it.
    void wireRoomPickup(const std::string& item);
    void setFrameFlags(const std::string& label);
    bool isRoomPageForHotspots(const std::string& label) const;
    int roomPageNumber(const std::string& label) const;  // 0: not a room page
    void applyEffects(const std::vector<Effect>& effects, ql::Clip& item, ql::Clip& target,
                      const std::string& suffix);
    void openView(size_t view, ql::Clip& pressed);

private:
    void registerFrameScripts();
    void validateSpec() const;
    void resetState();
    void wireOverlayView(size_t view);
    bool* closeGuard(std::string_view name);
    const bool* closeGuard(std::string_view name) const;
    ql::Clip& listenerTarget();
    void sendHome(ql::Clip& item);

    BoardSpec spec_;
    std::map<std::string, bool, std::less<>> flags_;
    // By the names the views give them: the frames they were opened from,
    // and the guards that hold their close buttons.
    std::map<std::string, int, std::less<>> savedFrames_;
    std::map<std::string, bool, std::less<>> closeGuards_;
    // Overlay views opened since the last room or zoom view: the view and
    // the frame it was opened from. Closing pops back to the view's entry.
    struct Opened {
        size_t view;
        int from;
    };
    std::vector<Opened> openViews_;
};

// The level that owns a clip (its module root), or nullptr.
BoardLevel* levelOf(const ql::Clip& c);

}  // namespace board
