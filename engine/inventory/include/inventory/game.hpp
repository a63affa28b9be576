#pragma once
// GameMc: the controller of an inventory level (instance `gameMc` on the
// level root). Its timeline holds every screen: "start", "inst", "game",
// the rooms, zoom views and inner views, and "cong". It owns the inventory
// (49 slots in mcContent.mcContainer), navigation by the names of things
// touched, drag and drop, the timer, music and effects, and the save record.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/data.hpp"
#include "inventory/level.hpp"
#include "inventory/record.hpp"
#include "ql/clip.hpp"
#include "ql/scrollbar.hpp"

namespace inventory {

class containermc;

// "0:0" before the first second; then minutes and seconds of two digits at
// least ("00:59", "01:00", "100:00").
std::string timerText(std::int32_t seconds);
// 1000000 / seconds, halves up; a time of 0 counts as one second.
long long scoreOf(std::int32_t seconds);
// The container's y for scrollbar position p (0 to 1): -(range * p), halves up.
double scrollOffset(double containerHeight, double p);

class GameMc : public ql::Clip {
public:
    GameMc();
    ~GameMc() override;

    // The controller of the level a clip belongs to (root child `gameMc`).
    static GameMc* of(const ql::Clip& anyClipOfTheLevel);

    // ---- screens and play ----
    void playfn(ql::Event&);
    void instfn(ql::Event&);
    void backfn(ql::Event&);
    void startgame();
    void interaction();
    void timerfun();
    void pauseGame(ql::Event&);
    void soundreset();
    void soundActions(ql::Event&);
    void soundActions();
    void playsound(std::string_view soundClass);
    void removeAll();
    void playagnfn(ql::Event&);
    void enablefalse(const ql::Clip* by = nullptr) { data().enablefalse(by); }
    void enabletrue() { data().enabletrue(); }

    // ---- inventory ----
    void hideInventory();
    // A pickup: the item flies to the first free slot; its taken flag is set
    // when it arrives. With no free slot the item is not taken (logged).
    void clickFunction(int item, const std::string& takenFlag);
    int checkEmptyPlace() const;  // first free slot, 0 when none
    void OncompleteFunction(int slot, int item, ql::Clip* flying, const std::string& takenFlag);
    void OncompleteFunction1();
    void visiblefalse(int item);
    void visibletrue(int item);
    void rearrange();
    void restore();
    void update(double scrollPosition);
    void mouseOver(ql::Event&);
    void mouseOut(ql::Event&);

    // ---- navigation, inner views, drag and drop ----
    void zoomFun(ql::Event&);
    void downFun(ql::Event&);
    void upFun(ql::Event&);
    void upFun1(ql::Event&);
    bool checkvariables(int count, const std::string& prefix) const;
    // Goes to a view label; one that the controller lacks is logged and ignored.
    bool goToView(const std::string& label);
    // A flag set in Data and written to the record under its name.
    void setRecordedFlag(const std::string& name);

    // ---- state (names as the level code and tests know them) ----
    SaveRecord sharedobj;
    std::int32_t Dummy = 1;
    bool pausevar = false;
    ql::TimerId id;
    std::string sec, min;
    int inventoryItemCount = kSlots;
    std::array<bool, kSlots + 1> placed{};  // placed[n]: slot n occupied (0 unused)
    std::vector<double> posXarray, posYarray;  // home of slot n at [n]
    double nums = 0;                        // scroll offset
    std::vector<std::string> strInventoryObject;  // [k]: shown name of item k, [0] ""
    std::string backFrame, lastFrame, lastobj, prevsFrame;
    std::weak_ptr<ql::Clip> globalMc;       // the slot pressed or dragged
    bool clicked = false;

    // ---- access ----
    Data& data() const;
    const LevelDef& level() const;
    containermc* slot(int n) const;         // nullptr outside 1..49 or when absent
    int slotOfItem(int item) const;         // occupied slot holding the item, 0 when none
    bool playing() const { return playing_; }
    bool flightUnderWay() const { return !flying_.expired(); }

protected:
    // ---- hooks for a level's own departures (a subclass registered under
    // the controller's symbol name) ----
    // A click name the engine does not know ("closeBtn1"); true if handled.
    virtual bool navigateLevel(const std::string& name) { (void)name; return false; }
    // Tried after the level's drop rules found nothing; true if it applied.
    virtual bool dropLevel(int item, ql::Clip& slot) { (void)item; (void)slot; return false; }
    // After the engine's script of a view frame.
    virtual void viewShown(const std::string& label) { (void)label; }
    // A socket rule has just shown socket `socket` of `box` for `item` (a box whose
    // sockets take any of several items can draw which one went where).
    virtual void socketFilled(ql::Clip& box, int socket, int item) { (void)box, (void)socket, (void)item; }
    // At the start of play, after the inventory is set up.
    virtual void inerwindowfun() {}

    void onFrameEntered() override;

private:
    void startFrame();
    void instFrame();
    void gameFrame();
    void congFrame();
    void installViewScripts();
    void viewScript(const View& v);
    void startMusicLater();
    void startMusic();  // the loop on Data::sound, unless it plays already
    void registerPlayListeners(bool on);
    ql::Clip* listenerHost();
    ql::Clip* content() const;
    ql::Clip* container() const;
    ql::Clip* dragLayer();
    void collectSlots();
    void bindScrollbar();
    void markHiddenSlots();
    void showSlot(int n, bool shown);
    void freeSlot(int n);
    void sendHome(int n);
    void moveSlotContent(int to, int from);
    int searchSlotShowing(int item, bool occupiedOnly) const;
    bool applyDrops(int item, ql::Clip& dragged);
    bool applyRule(const DropRule& r, int item, ql::Clip& dragged);
    void applySpentRules();
    void writeSlot(int n);
    void popIn(int n);
    void endDragOf(ql::Clip* c);

    std::array<std::weak_ptr<ql::Clip>, kSlots + 1> slots_{};
    std::shared_ptr<ql::Clip> dragLayer_;
    std::shared_ptr<ql::Scrollbar> scroll_;  // mcScrollbar, reporting to update
    mutable std::unique_ptr<Data> detached_;
    std::weak_ptr<ql::Clip> flying_;
    bool viewScriptsInstalled_ = false;
    bool playing_ = false;
    std::uint64_t play_ = 0;  // bumped each play, so a late step of an old play does nothing
};

// The level root: it stays where play again sends it, and answers the replay driver's
// `expect flag NAME` from Data and `slot:i5` (the slot showing item 5).
class LevelRoot : public ql::Clip {
public:
    LevelRoot();  // stops on frame 1: frame 2 is for play again
    std::optional<bool> queryFlag(const std::string& name) const override;
    ql::Clip* resolveSpecialPath(std::string_view path) const override;
};

}  // namespace inventory
