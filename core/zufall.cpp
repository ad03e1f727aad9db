#include "core/zufall.h"

#include "core/uhr.h"

TSystemZufall::TSystemZufall() : generator_(static_cast<std::uint32_t>(MillisekundenDesTages(Weltzeit()))) {}

double TSystemZufall::Zufallszahl() {
    // generate_canonical can return exactly 1.0 on some library versions; keep r below 1.
    const double r = std::generate_canonical<double, 32>(generator_);
    return r < 1.0 ? r : 0.0;
}
