#pragma once
// The menu Pellmoor: catalogue, loading animation, start screen, paged level
// menu, level loading under the home button. Its timeline:
//   1 loading screen   2 "start"   7 "menu"   12 "init"   17 "game"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "ql/art.hpp"
#include "ql/clip.hpp"
#include "ql/loader.hpp"

namespace host {

// The menu's state for the life of the app. It lives with the menu module
// (Module::ext), so every runtime starts with fresh state.
struct Globals {
    std::shared_ptr<const pugi::xml_document> ProductXML;  // the catalogue
    std::int32_t PanelPos = 0;  // offset of the menu page shown: 0, -800, ...
    std::string SelectedSWF;    // level file of the icon pressed
    std::string LastPage;       // "start" or "menu": where quitting a level returns
    std::set<std::string> thumbsLogged;  // thumbnails whose failure is logged (once a run)
    bool levelUnopened = false;  // the level last chosen could not be opened

    static Globals& of(const ql::Clip& menuClip);
};

// Catalogue rows past this many are left out (no real catalogue comes near).
constexpr int kMaxCatalogueRows = 1000;
// Where the menu's pages show, in the panel's (the stage's) coordinates:
// between the arrows (16 to 72 and 728 to 784 across), the icons' whole page.
constexpr ql::Rect kPanelWindow{76, 0, 648, 480};
// Shown on the menu screen when the catalogue could not be read.
constexpr const char* kCatalogueUnread = "The list of levels could not be read.";
// Shown there, back from a level that could not be opened, until another is chosen.
constexpr const char* kLevelUnopened = "That level could not be opened. Try another.";

// Whole per cent of total, rounded up; 0 while the total is unknown (0).
int percentLoaded(size_t loaded, size_t total);

// The level module contract: the labels of the level's root (and of its
// gameMc child, when it has one) that hide the home button.
bool hidesHomeButton(const ql::Clip& levelRoot);

class Pellmoor : public ql::Clip {
public:
    using IconCallback = void (Pellmoor::*)(ql::Clip* icon, std::shared_ptr<const ql::Image> picture, int percent);

    Pellmoor();

    // Loading screen and start screen.
    void Loader_fun();
    void LoadData_fun(const std::string& path, std::function<void(const std::string*)> callback);
    void GetXML_fun(const std::string* text);
    void LoaderPageEnd();
    void StartBg_fun();
    void continue_fun(ql::Event& e);

    // Paged level menu.
    void Menu_fun();
    void LoadObj_fun(ql::Clip* icon, const std::string& path, IconCallback callback);
    void GetLevel_Icon_fun(ql::Clip* icon, std::shared_ptr<const ql::Image> picture, int percent);
    void left_fun(ql::Event& e);
    void right_fun(ql::Event& e);
    void home_fun(ql::Event& e);
    void onEnd_fun();

    // Level loading, running level, quitting.
    void GotoLevel_fun(ql::Event& e);
    void Game_fun();
    void SwfProgress_fun(size_t loaded, size_t total);
    void SwfComplete_fun(const std::shared_ptr<ql::Module>& level);
    void SwfError_fun(const std::string& error);
    void mainEvents(ql::Event& e);
    void Quit_fun();

    // Menu layout, set on every entry to the menu screen.
    int leng = 8, row = 4, colm = 2;
    int gapWidth = 10, gapHeight = 20;
    int totWidth = 800, iconWidth = 130, iconHeight = 160;
    int startX = 125, startY = 90;
    int pageLeng = 0;   // page index of the last icon placed
    int pageWidth = 0;  // panel offset of the last page
    bool isMoving = false;

    bool ButtonVis = false;  // visibility last given to homeBtn
    std::shared_ptr<ql::LoadRequest> loaderSWF;
    std::weak_ptr<ql::Clip> swfObj;  // root of the running level

private:
    void enterMenu();
    // Starts the thumbnail loads of the icons on the page at this panel offset.
    void loadPageThumbs(int panelPos);
    void slideTo(double x);
    void applyHomeButton();
    std::shared_ptr<ql::Module> level_;
};

// The loading animation LoaderMc: idle on frame 1; frame 120 ends the
// loading screen.
class Symbol3copy6_2 : public ql::Clip {
public:
    Symbol3copy6_2();
};

// The home button homeBtn over a running level.
class Symbol1_18 : public ql::Clip {
public:
    Symbol1_18();
    void menuBtn(ql::Event& e);
};

}  // namespace host
