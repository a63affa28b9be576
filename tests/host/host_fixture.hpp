#pragma once
// A scratch app folder (Publish/ with the menu, a catalogue, level files and
// thumbnails) and a runtime that runs the host in it on virtual time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/menu.hpp"
#include "ql/adverts.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

struct CatalogueRow {
    std::string title, thumb, path;
};
// Rows as the shipped catalogue writes them: "Level N", "Thumb/N.png", "Quenlow - NN.scn".
std::vector<CatalogueRow> numberedRows(int count);
std::string catalogueXml(const std::vector<CatalogueRow>& rows);

class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    void writeFile(const std::string& rel, const std::string& bytes);
    void publishMenu();
    void publishCatalogue(const std::vector<CatalogueRow>& rows);
    // A test level scene from tests/data/host/, grown to at least minBytes
    // (a comment) so that it loads in several chunks.
    void publishLevel(const std::string& file, const std::string& scene, size_t minBytes = 0);
    void publishThumb(const std::string& rel);
    // The menu, the 32-row catalogue, levels and thumbnails of the usual test app.
    void publishTestApp();

    // A runtime on the app folder with recording sound and the test levels.
    void makeRuntime();
    // Starts the app as the game does (makes the runtime if needed).
    void launchApp(std::shared_ptr<ql::AdService> ads = nullptr);
    // The shell alone, with no advert service at all.
    void launchShellAlone();
    // The menu module alone, as the shell would have loaded it.
    void launchMenuAlone();

    ql::Runtime& rt() { return *rt_; }
    host::Pellmoor* menu() const;
    ql::Clip* level() const;  // root of the running level, if any
    ql::Clip* menuClip(const std::string& path) const;
    ql::RecordingBackend& sound() const;

    void advance(ql::TimeMs ms) { rt_->advance(ms); }
    // A touch on the centre of the clip, then a short pause.
    void click(ql::Clip* c);
    void tap(ql::Clip* c);  // the same without the pause
    void clickAt(double x, double y);
    void click(const std::string& menuPath) { click(menuClip(menuPath)); }
    // Through the loading animation and the start screen to the menu.
    void toMenuScreen();
    // Presses an icon by its catalogue row (1-based) on the page shown.
    void pressIcon(int row);
    // The log line index of the first line holding text, or -1.
    int logIndex(const std::string& text) const;

    std::filesystem::path appDir;
    ql::LogCapture log;

private:
    std::unique_ptr<ql::Runtime> rt_;
};
