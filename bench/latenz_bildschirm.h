// Watches what an X server shows: a thread of its own, on a connection of
// its own, reads single pixels of a window with GetImage until each shows
// its expected colour, and notes the time. So a measurement learns when a
// move reached the screen from the window system itself, not from the
// program's bookkeeping of its paints.
#pragma once

#include <QPoint>
#include <QRgb>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct xcb_connection_t;

struct TPixelprobe {
    QPoint Ort;  // in the window's pixels
    QRgb Farbe;
};

class TBildschirmwaechter {
public:
    using TUhr = std::chrono::steady_clock;

    // fenster: the X window id of the watched top-level window.
    explicit TBildschirmwaechter(unsigned fenster);
    ~TBildschirmwaechter();
    TBildschirmwaechter(const TBildschirmwaechter&) = delete;
    TBildschirmwaechter& operator=(const TBildschirmwaechter&) = delete;

    bool Verbunden() const { return verbindung_ != nullptr; }

    // Starts watching for the probes; a second set may be handed over later
    // and is watched once the first has been seen.
    void Beobachten(std::vector<TPixelprobe> erste);
    void Nachreichen(std::vector<TPixelprobe> zweite);
    // The times the two sets were first seen on the screen, so far. The
    // caller keeps its event loop running meanwhile: Qt sends its drawing to
    // the server from there.
    std::optional<TUhr::time_point> ErsteGesehen();
    std::optional<TUhr::time_point> ZweiteGesehen();
    // Stops the watch, found or not.
    void Anhalten();

private:
    bool Zeigt(const std::vector<TPixelprobe>& proben) const;
    void Schleife();

    xcb_connection_t* verbindung_ = nullptr;
    unsigned fenster_;
    std::thread faden_;
    std::atomic<bool> halt_{false};
    std::mutex sperre_;
    std::vector<TPixelprobe> erste_;
    std::optional<std::vector<TPixelprobe>> zweite_;
    std::optional<TUhr::time_point> ersteGesehen_;
    std::optional<TUhr::time_point> zweiteGesehen_;
};
