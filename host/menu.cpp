// Sections, in order: loading screen and start screen; paged level menu; level loading, running
// level, quitting; clips.
#include "menu.hpp"

#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/policy.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"
#include "ql/tween.hpp"

namespace host {

namespace {

// Null when the clip's root is not the menu, so callers test the result.
Pellmoor* menuOf(const ql::Clip& c) { return dynamic_cast<Pellmoor*>(c.root()); }

// A dimmed arrow is faint and takes no pointer input.
void setDimmed(ql::Clip* button, bool dimmed) {
    if (!button) return;
    button->alpha = dimmed ? 0.3 : 1;
    button->mouseEnabled = !dimmed;
    button->mouseChildren = !dimmed;
}

constexpr ql::TimeMs kSlideMs = 800;

bool isHostModule(const std::string& name) { return name == "Tavisk" || name == "Pellmoor"; }

}  // namespace

Globals& Globals::of(const ql::Clip& menuClip) { return menuClip.module()->ext<Globals>(); }

// Rounds up, so the first bytes already count: 1 of 1000 gives 1, and 991 of 1000 gives 100, which
// therefore does not prove that a load is complete. An unknown total of 0 gives 0.
int percentLoaded(size_t loaded, size_t total) {
    if (total == 0) return 0;
    return int((loaded * 100 + total - 1) / total);
}

bool hidesHomeButton(const ql::Clip& levelRoot) {
    auto titleOrEnd = [](const std::string& label) { return label == "start" || label == "inst" || label == "end"; };
    const std::string rootLabel = levelRoot.currentLabel();
    // When the level has a gameMc, the title and end labels are read from it instead of the root;
    // "help" is read from the root in both cases.
    if (const ql::Clip* game = levelRoot.child("gameMc")) return titleOrEnd(game->currentLabel()) || rootLabel == "help";
    return titleOrEnd(rootLabel) || rootLabel == "help";
}

// The frames act as the states of the app: loading, "start", "menu", "init" while a level loads,
// and "game" while it runs. The work of a state is mostly put off with delay(1), so it runs after
// the frame script has returned.
Pellmoor::Pellmoor() {
    addFrameScript(1, [this] {
        ql::requestPolicyFile("crossdomain.xml");
        stop();
        delay(1, [this] { Loader_fun(); });
    });
    addFrameScript("start", [this] {
        stop();
        Globals& g = Globals::of(*this);
        // Coming from the start screen the menu opens on its first page. Returning from a level
        // skips this frame, so the page is kept. LastPage is where Quit_fun goes back to.
        g.PanelPos = 0;
        g.LastPage = "start";
        delay(1, [this] { StartBg_fun(); });
    });
    addFrameScript("menu", [this] { enterMenu(); });
    addFrameScript("init", [this] {
        stop();
        ButtonVis = false;
        delay(1, [this] { Game_fun(); });
    });
    addFrameScript("game", [this] { stop(); });
}

// ---- loading screen and start screen ----

void Pellmoor::Loader_fun() {
    LoadData_fun("Product.xml", [this](const std::string* text) { GetXML_fun(text); });
}

// Hands the callback the text, or null when the load fails or cannot start. The callback sits
// behind a shared pointer because both event handlers and the last line need the same one.
void Pellmoor::LoadData_fun(const std::string& path, std::function<void(const std::string*)> callback) {
    auto done = std::make_shared<std::function<void(const std::string*)>>(std::move(callback));
    ql::LoadEvents ev;
    ev.text = [done](const std::string& text) { (*done)(&text); };
    ev.error = [done](const std::string& error) {
        ql::logLine("text not loaded: " + error);
        (*done)(nullptr);
    };
    if (!ql::loadText(this, path, std::move(ev))) (*done)(nullptr);
}

void Pellmoor::GetXML_fun(const std::string* text) {
    // Loading goes on without a catalogue: the menu then says it could not be read.
    ql::Clip* anim = child("LoaderMc");
    if (!text || text->empty()) {
        if (text) ql::logLine("catalogue not loaded: Product.xml is empty");
        // Each way out of this method plays LoaderMc on from frame 2, so a bad catalogue does not
        // hold up the loading screen.
        if (anim) anim->gotoAndPlay(2);
        return;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed = doc->load_buffer(text->data(), text->size());
    if (!parsed) {
        ql::logLine(std::string("catalogue not loaded: Product.xml is not well-formed: ") + parsed.description() +
                    " at byte " + std::to_string(parsed.offset));
        if (anim) anim->gotoAndPlay(2);
        return;
    }
    int rows = 0;
    for (pugi::xml_node level : doc->document_element().children("Level"))
        for (pugi::xml_node layer = level.child("Layer"); layer;) {
            // The next sibling is taken before the row may be removed, since a removed node no
            // longer leads to it. Rows are counted across all Level elements, dropped ones
            // included, so the log line gives the full total.
            pugi::xml_node next = layer.next_sibling("Layer");
            if (++rows > kMaxCatalogueRows) level.remove_child(layer);
            layer = next;
        }
    if (rows > kMaxCatalogueRows)
        ql::logLine("catalogue: " + std::to_string(rows) + " rows; only the first " + std::to_string(kMaxCatalogueRows) +
                    " are shown");
    // Stays null when the catalogue could not be read, which is how Menu_fun chooses its notice.
    Globals::of(*this).ProductXML = std::move(doc);
    if (anim) anim->gotoAndPlay(2);
}

void Pellmoor::LoaderPageEnd() {
    ql::logDebug("loader completed");
    gotoAndStop("start");
}

void Pellmoor::StartBg_fun() {
    if (ql::Clip* button = child("continue_btn")) button->on(ql::Ev::Click, this, &Pellmoor::continue_fun);
}

void Pellmoor::continue_fun(ql::Event& e) {
    e.currentTarget->off(ql::Ev::Click, this, &Pellmoor::continue_fun);
    gotoAndStop("menu");
}

// ---- paged level menu ----

void Pellmoor::enterMenu() {
    stop();
    isMoving = false;
    // A page holds leng icons in colm lines of row icons. The three must agree, 4 times 2 being 8,
    // because Menu_fun finds the page from leng but the place on it from row and colm.
    leng = 8;
    row = leng / 2;
    colm = 2;
    gapWidth = 10;
    gapHeight = 20;
    totWidth = 800;
    iconWidth = 130;
    iconHeight = 160;
    // Centres one line of icons: 4 icons of 130 and 3 gaps of 10 take 550, which leaves 125 on
    // either side of the 800.
    startX = (totWidth - (row * iconWidth + gapWidth * (row - 1))) / 2;
    startY = 90;
    pageLeng = 0;
    pageWidth = 0;
    Globals::of(*this).LastPage = "menu";
    delay(1, [this] { Menu_fun(); });
}

// Builds an icon for each catalogue row, lays all the pages side by side in Cont, then wires the
// arrows and loads the pictures of the page in view.
void Pellmoor::Menu_fun() {
    ql::Clip* cont = find("PanelMc.Cont");
    if (!cont) return;
    // A sliding page shows only between the arrows, never under them.
    if (ql::Clip* panel = child("PanelMc")) panel->clipRect = kPanelWindow;
    Globals& g = Globals::of(*this);
    int n = 0, c = 0, l = 0;
    if (g.ProductXML)
        for (pugi::xml_node level : g.ProductXML->document_element().children("Level"))
            for (pugi::xml_node layer : level.children("Layer")) {
                ++n;
                // The running count n starts at 1 and the page at 0: row 8 gives 15 / 8 - 1 = 0
                // and row 9 gives 16 / 8 - 1 = 1.
                const int page = (n + leng - 1) / leng - 1;
                pageLeng = page;
                auto icon = module()->make("LEVEL_MC");
                if (!icon) return;
                cont->addChild(icon);
                // The ninth icon starts page 1 with c and l back at 0, so it stands at x = 125 +
                // 800 = 925 and y = 90.
                icon->x = (iconWidth + gapWidth) * c + startX + totWidth * page;
                icon->y = (iconHeight + gapHeight) * l + startY;
                if (auto* title = icon->childAs<ql::TextField>("title_txt")) {
                    title->text = layer.attribute("Title").value();
                    title->mouseEnabled = false;
                }
                icon->setProp("thumb", std::string(layer.attribute("Thumb").value()));
                if (ql::Clip* btn = icon->child("Btn")) {
                    btn->setProp("pathSWF", std::string(layer.attribute("pathSWF").value()));
                    btn->buttonMode = true;
                    btn->on(ql::Ev::Press, this, &Pellmoor::GotoLevel_fun);
                }
                if (++c == row) {
                    c = 0;
                    if (++l == colm) l = 0;
                }
            }
    // The position of the panel at the last page, zero or negative: three pages give -1600.
    // PanelPos runs from 0 down to this value.
    pageWidth = -totWidth * pageLeng;
    cont->x = g.PanelPos;
    if (auto* notice = childAs<ql::TextField>("notice_txt")) {
        notice->mouseEnabled = false;
        // An unread catalogue takes precedence over a level that did not open.
        notice->text = !g.ProductXML ? kCatalogueUnread : g.levelUnopened ? kLevelUnopened : "";
    }
    ql::Clip* left = child("left_btn");
    ql::Clip* right = child("right_btn");
    if (left) left->on(ql::Ev::Press, this, &Pellmoor::left_fun);
    if (right) right->on(ql::Ev::Press, this, &Pellmoor::right_fun);
    if (ql::Clip* home = child("home_btn")) home->on(ql::Ev::Press, this, &Pellmoor::home_fun);
    // The left arrow leads to later pages, so it is dimmed on the last page and the right arrow on
    // the first. With a single page both limits are 0 and both arrows are dimmed.
    if (g.PanelPos <= pageWidth) {
        g.PanelPos = pageWidth;
        setDimmed(left, true);
    }
    if (g.PanelPos >= 0) {
        g.PanelPos = 0;
        setDimmed(right, true);
    }
    loadPageThumbs(g.PanelPos);
}

// Thumbnails load a page at a time, as pages are shown, so that a long
// catalogue never opens all its pictures at once.
void Pellmoor::loadPageThumbs(int panelPos) {
    ql::Clip* cont = find("PanelMc.Cont");
    if (!cont || totWidth <= 0) return;
    // A panel at -800 gives 800 / 800 * 8 = 8, so children 8 to 15 are loaded. This relies on Cont
    // holding the icons alone, in catalogue order.
    const int first = -panelPos / totWidth * leng;
    for (int i = std::max(first, 0); i < first + leng && i < cont->numChildren(); ++i) {
        ql::Clip* icon = cont->childAt(i);
        if (icon->propBool("thumbAsked")) continue;
        // Marked before the load starts, so coming back to a page asks for nothing twice, not even
        // a picture that failed.
        icon->setProp("thumbAsked", true);
        LoadObj_fun(icon, icon->propText("thumb"), &Pellmoor::GetLevel_Icon_fun);
    }
}

void Pellmoor::LoadObj_fun(ql::Clip* icon, const std::string& path, IconCallback callback) {
    if (!icon->hasProp("percent")) icon->setProp("percent", 0.0);
    // The load can outlast the icon, so the handlers hold it weakly and do not keep it alive.
    std::weak_ptr<ql::Clip> weakIcon = icon->weak_from_this();
    // Drops what arrives once the icon has left the menu.
    auto report = [this, weakIcon, callback](std::shared_ptr<const ql::Image> picture, int percent) {
        auto alive = weakIcon.lock();
        if (alive && alive->onStage()) (this->*callback)(alive.get(), std::move(picture), percent);
    };
    ql::LoadEvents ev;
    ev.progress = [weakIcon, report](size_t loaded, size_t total) {
        auto alive = weakIcon.lock();
        int percent = percentLoaded(loaded, total);
        // Passes on a percentage only when it has changed. The stored value starts at 0, so a
        // first report of 0 is dropped too.
        if (!alive || total == 0 || percent == int(alive->propNumber("percent"))) return;
        alive->setProp("percent", double(percent));
        report(nullptr, percent);
    };
    ev.image = [report](std::shared_ptr<const ql::Image> picture) { report(std::move(picture), 100); };
    ev.error = [this, report, path](const std::string& error) {
        // A failing path is logged once, even if several icons use it or the menu is built again.
        if (Globals::of(*this).thumbsLogged.insert(path).second) ql::logLine("thumbnail not loaded: " + error);
        report(nullptr, 0);
    };
    if (!ql::loadImage(icon, path, std::move(ev))) (this->*callback)(icon, nullptr, 0);
}

void Pellmoor::GetLevel_Icon_fun(ql::Clip* icon, std::shared_ptr<const ql::Image> picture, int percent) {
    // Progress and failure reports arrive without a picture and end here.
    if (!picture || percent < 100) return;
    ql::Clip* holder = icon->child("Mc");
    ql::Clip* bg = icon->child("Bg");
    if (!holder || !bg) return;
    auto shown = std::make_shared<ql::Clip>();
    shown->name = "thumb";
    shown->mouseEnabled = false;
    ql::Shape art;
    art.kind = ql::ShapeKind::Picture;
    art.w = picture->width;
    art.h = picture->height;
    art.image = std::move(picture);
    shown->art.push_back(std::move(art));
    holder->addChild(shown);
    // Width and height are fitted to Bg separately, so a picture of other proportions is stretched
    // to fill it.
    shown->setWidth(bg->width());
    shown->setHeight(bg->height());
    shown->x = 0;
    shown->y = 0;
}

void Pellmoor::left_fun(ql::Event&) {
    Globals& g = Globals::of(*this);
    // Presses are ignored during a slide and on the last page. With three pages PanelPos goes from
    // 0 to -800 to -1600, and there the arrow is dimmed.
    if (isMoving || g.PanelPos == pageWidth) return;
    g.PanelPos -= totWidth;
    if (g.PanelPos <= pageWidth) {
        g.PanelPos = pageWidth;
        setDimmed(child("left_btn"), true);
    }
    setDimmed(child("right_btn"), false);
    isMoving = true;
    slideTo(g.PanelPos);
    loadPageThumbs(g.PanelPos);
}

// Unlike left_fun it does not wait for a slide to end: a press mid-slide
// starts a new slide one page further back.
void Pellmoor::right_fun(ql::Event&) {
    Globals& g = Globals::of(*this);
    if (g.PanelPos == 0) return;
    g.PanelPos += totWidth;
    if (g.PanelPos >= 0) {
        g.PanelPos = 0;
        setDimmed(child("right_btn"), true);
    }
    setDimmed(child("left_btn"), false);
    isMoving = true;
    slideTo(g.PanelPos);
    loadPageThumbs(g.PanelPos);
}

void Pellmoor::home_fun(ql::Event&) {
    if (!isMoving) gotoAndStop("start");
}

void Pellmoor::onEnd_fun() { isMoving = false; }

void Pellmoor::slideTo(double x) {
    ql::Clip* cont = find("PanelMc.Cont");
    if (!cont) return;
    // A new slide takes over from where the panel is.
    ql::tween(*cont, {.x = x, .y = 0, .ms = kSlideMs, .onComplete = [this] { onEnd_fun(); }});
}

// ---- level loading, running level, quitting ----

void Pellmoor::GotoLevel_fun(ql::Event& e) {
    // A press during a slide is ignored, so a moving icon does not start a level.
    if (isMoving) return;
    ql::Clip* btn = e.currentTarget;
    btn->off(ql::Ev::Press, this, &Pellmoor::GotoLevel_fun);
    Globals::of(*this).SelectedSWF = btn->propText("pathSWF");
    // Clears the mark of an earlier failure, so the notice speaks only of the latest attempt.
    Globals::of(*this).levelUnopened = false;
    gotoAndStop("init");
}

void Pellmoor::Game_fun() {
    const std::string path = Globals::of(*this).SelectedSWF;
    ql::logDebug("Globals.SelectedSWF: " + ql::escapeForLog(path));
    ql::LoadEvents ev;
    ev.error = [this](const std::string& error) { SwfError_fun(error); };
    ev.progress = [this](size_t loaded, size_t total) { SwfProgress_fun(loaded, total); };
    ev.module = [this](std::shared_ptr<ql::Module> level) { SwfComplete_fun(level); };
    // A host module is refused before any of its code runs.
    ev.accept = [](const std::string& module) { return !isHostModule(module); };
    // The load is kept so that Quit_fun can cancel it; a null result means that it did not start.
    loaderSWF = ql::loadModule(this, path, std::move(ev));
    if (!loaderSWF) SwfError_fun("the load could not start");
}

void Pellmoor::SwfProgress_fun(size_t loaded, size_t total) {
    const int percent = percentLoaded(loaded, total);
    // The percentage is used as the frame number of the bar, and frames start at 1, so 0 is left
    // out.
    if (percent < 1 || percent > 100) return;
    if (ql::Clip* bar = child("loader_mc")) bar->gotoAndStop(percent);
}

void Pellmoor::SwfComplete_fun(const std::shared_ptr<ql::Module>& level) {
    loaderSWF.reset();
    ql::Clip* container = child("ContainerMc");
    if (isHostModule(level->name()) || !container) {
        // level_ is not yet set at this point, so Quit_fun would not unload this module; it has to
        // be done here before the error path runs.
        runtime()->unload(*level);
        SwfError_fun("'" + ql::escapeForLog(level->name()) + "' is not a level module");
        return;
    }
    level_ = level;
    ql::Clip* root = container->addChild(level->rootShared());
    root->x = 0;
    root->y = 0;
    swfObj = level->rootShared();
    // applyHomeButton() acts only when the wanted state differs from ButtonVis, so this has to
    // match a button that starts out visible.
    ButtonVis = true;
    on(ql::Ev::EnterFrame, this, &Pellmoor::mainEvents);
    gotoAndStop("game");
    // The first frame drawn already shows the button as the level asks.
    applyHomeButton();
}

void Pellmoor::SwfError_fun(const std::string& error) {
    ql::logLine("level not loaded: " + error);
    // Set before Quit_fun, which jumps back to the menu, where Menu_fun reads it for the notice.
    Globals::of(*this).levelUnopened = true;
    Quit_fun();
}

void Pellmoor::mainEvents(ql::Event&) { applyHomeButton(); }

// Runs on each frame while a level is open, since the level changes its labels as it plays. It
// touches the button only on a change, and does nothing once the root of the level is gone.
void Pellmoor::applyHomeButton() {
    auto level = swfObj.lock();
    ql::Clip* button = child("homeBtn");
    if (!level || !button) return;
    const bool show = !hidesHomeButton(*level);
    if (show != ButtonVis) {
        ButtonVis = show;
        button->visible = show;
    }
}

// Ends a running level, a load in progress or a failed load, so each step allows for having
// nothing to undo. Pending loads are cancelled and the level is unloaded before the jump to
// LastPage, which removes the frame they belong to.
void Pellmoor::Quit_fun() {
    ql::stopAllSounds(*runtime());
    off(ql::Ev::EnterFrame, this, &Pellmoor::mainEvents);
    if (loaderSWF) loaderSWF->cancel();
    loaderSWF.reset();
    if (level_) runtime()->unload(*level_);
    level_.reset();
    // Removing child 0 shifts the others down, so the loop counts removals and does not use n as
    // an index.
    if (ql::Clip* container = child("ContainerMc"))
        for (int n = container->numChildren(); n > 0; --n) container->removeChild(container->childAt(0));
    swfObj.reset();
    gotoAndStop(Globals::of(*this).LastPage);
}

// ---- clips ----

Symbol3copy6_2::Symbol3copy6_2() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(120, [this] {
        stop();
        if (Pellmoor* menu = menuOf(*this)) menu->LoaderPageEnd();
    });
}

Symbol1_18::Symbol1_18() {
    addFrameScript(1, [this] { on(ql::Ev::Click, this, &Symbol1_18::menuBtn); });
}

void Symbol1_18::menuBtn(ql::Event&) {
    // Removed at once, so a second click before the delayed call cannot ask to quit twice.
    off(ql::Ev::Click, this, &Symbol1_18::menuBtn);
    // The click handler returns before the level goes.
    delay(1, [this] {
        if (Pellmoor* menu = menuOf(*this)) menu->Quit_fun();
    });
}

}  // namespace host
