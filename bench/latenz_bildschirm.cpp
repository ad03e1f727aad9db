/*
 * Polls single window pixels from a second thread and records when two sets of them first match. A
 * watch begins with Beobachten, may get its second set through Nachreichen, and ends when that set
 * is seen or Anhalten is called. The mutex guards the second set and both times; the first set
 * needs no lock, as it changes only while no thread runs.
 */
#include "bench/latenz_bildschirm.h"

#include <xcb/xcb.h>

#include <cstdlib>

TBildschirmwaechter::TBildschirmwaechter(unsigned fenster) : fenster_(fenster) {
    verbindung_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that must be released too. The null
    // pointer left behind is what Verbunden reports.
    if (xcb_connection_has_error(verbindung_)) {
        xcb_disconnect(verbindung_);
        verbindung_ = nullptr;
    }
}

TBildschirmwaechter::~TBildschirmwaechter() {
    // The thread uses the connection, so it has to be joined before the connection is closed.
    Anhalten();
    if (verbindung_) xcb_disconnect(verbindung_);
}

void TBildschirmwaechter::Beobachten(std::vector<TPixelprobe> erste) {
    // Ends an earlier watch first: its thread still reads erste_, and assigning to a joinable
    // std::thread would terminate the program.
    Anhalten();
    erste_ = std::move(erste);
    zweite_.reset();
    ersteGesehen_.reset();
    zweiteGesehen_.reset();
    halt_ = false;
    faden_ = std::thread([this] { Schleife(); });
}

void TBildschirmwaechter::Nachreichen(std::vector<TPixelprobe> zweite) {
    const std::lock_guard<std::mutex> schloss(sperre_);
    zweite_ = std::move(zweite);
}

std::optional<TBildschirmwaechter::TUhr::time_point> TBildschirmwaechter::ErsteGesehen() {
    const std::lock_guard<std::mutex> schloss(sperre_);
    return ersteGesehen_;
}

std::optional<TBildschirmwaechter::TUhr::time_point> TBildschirmwaechter::ZweiteGesehen() {
    const std::lock_guard<std::mutex> schloss(sperre_);
    return zweiteGesehen_;
}

void TBildschirmwaechter::Anhalten() {
    halt_ = true;
    if (faden_.joinable()) faden_.join();
}

// All requests go out before the first reply is awaited: one round trip per look.
bool TBildschirmwaechter::Zeigt(const std::vector<TPixelprobe>& proben) const {
    std::vector<xcb_get_image_cookie_t> anfragen;
    anfragen.reserve(proben.size());
    for (const TPixelprobe& p : proben)
        anfragen.push_back(xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster_,
                                         static_cast<std::int16_t>(p.Ort.x()), static_cast<std::int16_t>(p.Ort.y()), 1,
                                         1, ~0u));
    bool alle = true;
    for (std::size_t i = 0; i < proben.size(); ++i) {
        xcb_get_image_reply_t* antwort = xcb_get_image_reply(verbindung_, anfragen[i], nullptr);
        // A failed request counts as not shown. The loop still goes on to collect the replies to
        // the other requests.
        if (!antwort) {
            alle = false;
            continue;
        }
        // A 24- or 32-bit pixel of a little-endian server: blue, green, red, unused.
        const std::uint8_t* d = xcb_get_image_data(antwort);
        // qRgb sets the alpha byte to 255, so the expected colour gets it as well. The bytes 10,
        // 20, 30 become 0xFF1E140A.
        const bool gleich =
            xcb_get_image_data_length(antwort) >= 3 && qRgb(d[2], d[1], d[0]) == (proben[i].Farbe | 0xFF000000u);
        alle = alle && gleich;
        std::free(antwort);
    }
    return alle;
}

void TBildschirmwaechter::Schleife() {
    bool ersteDa = false;
    while (!halt_) {
        std::optional<std::vector<TPixelprobe>> zweite;
        {
            const std::lock_guard<std::mutex> schloss(sperre_);
            // Copied so that the lock is not held during the round trip to the server.
            zweite = zweite_;
        }
        // The computer's move may take or leave the human's fields: once it shows, the human's move has shown too.
        const bool zweiteDa = zweite && Zeigt(*zweite);
        if (!ersteDa && (zweiteDa || Zeigt(erste_))) {
            const std::lock_guard<std::mutex> schloss(sperre_);
            ersteGesehen_ = TUhr::now();
            ersteDa = true;
        }
        if (zweiteDa) {
            const std::lock_guard<std::mutex> schloss(sperre_);
            zweiteGesehen_ = TUhr::now();
            return;
        }
        // A short pause leaves the cores to the program and the server.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}
