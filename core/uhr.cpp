/*
 * Reads the steady clock for measuring and the system clock for the UTC time of day, and formats
 * millisecond counts as text.
 */
#include "core/uhr.h"

#include <chrono>
#include <ctime>

std::int64_t TSystemUhr::Millisekunden() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TTageszeit Weltzeit() {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    std::tm zerlegt{};
#ifdef _WIN32
    // Windows has the reentrant form under another name, with the arguments swapped.
    gmtime_s(&zerlegt, &sekunden);
#else
    gmtime_r(&sekunden, &zerlegt);
#endif
    // Uses the same reading as the seconds, so both describe one instant.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    return {zerlegt.tm_hour, zerlegt.tm_min, zerlegt.tm_sec, static_cast<int>(millis)};
}

std::string ZeitText(std::uint32_t millisekunden) {
    // The division drops a started second: 61999 gives 61, shown as 01:01.
    const std::uint32_t sekunden = millisekunden / 1000;
    // Pads but never cuts: 100 minutes stay 100.
    const auto zweiStellen = [](std::uint32_t wert) { return (wert < 10 ? "0" : "") + std::to_string(wert); };
    return zweiStellen(sekunden / 60) + ":" + zweiStellen(sekunden % 60);
}
