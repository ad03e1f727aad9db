#include "core/uhr.h"

#include <chrono>
#include <ctime>

namespace {

TTageszeit Tageszeit(std::chrono::system_clock::time_point jetzt, bool lokal) {
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    std::tm zerlegt{};
#ifdef _WIN32
    // Windows has the reentrant forms under other names, with the arguments swapped.
    if (lokal)
        localtime_s(&zerlegt, &sekunden);
    else
        gmtime_s(&zerlegt, &sekunden);
#else
    if (lokal)
        localtime_r(&sekunden, &zerlegt);
    else
        gmtime_r(&sekunden, &zerlegt);
#endif
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    return {zerlegt.tm_hour, zerlegt.tm_min, zerlegt.tm_sec, static_cast<int>(millis)};
}

}  // namespace

TTageszeit TSystemUhr::Jetzt() { return Tageszeit(std::chrono::system_clock::now(), true); }

TSystemZufall::TSystemZufall()
    : generator_(
          static_cast<std::uint32_t>(MillisekundenDesTages(Tageszeit(std::chrono::system_clock::now(), false)))) {}

double TSystemZufall::Zufallszahl() {
    // generate_canonical can return exactly 1.0 on some library versions; keep r below 1.
    const double r = std::generate_canonical<double, 32>(generator_);
    return r < 1.0 ? r : 0.0;
}
