// What the fuzz targets share: a check that stops the run with the reason,
// and a position built from the fuzzer's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/typen.h"

// libFuzzer keeps the input that made a check fail and reports it.
[[noreturn]] inline void FuzzFehlschlag(const char* datei, int zeile, const char* was) {
    std::fprintf(stderr, "%s:%d: %s\n", datei, zeile, was);
    std::abort();
}

#define FUZZ_PRUEFEN(bedingung)                                                            \
    do {                                                                                   \
        if (!(bedingung)) FuzzFehlschlag(__FILE__, __LINE__, "check failed: " #bedingung); \
    } while (0)

// Any board: one byte per field, 0..5 a piece of Weiss, 6..11 of Schwarz
// (shape and size from the value), anything else empty. So any number of
// pieces per side, also more than a game can have.
inline TStellung StellungAusBytes(const std::uint8_t* daten, std::size_t groesse) {
    TStellung stellung;
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) {
        const std::uint8_t b = static_cast<std::size_t>(feld) < groesse ? daten[feld] : 255;
        const int wert = b % 16;
        TFigur& f = stellung.Felder[feld];
        // Empty cells keep stale shape and size bytes, which no reader may look at.
        f = TFigur{static_cast<TFigurenform>(b / 16 % 3), static_cast<TFigurengroesse>(b / 48 % 2), Leer};
        if (wert < 12)
            f = TFigur{static_cast<TFigurenform>(wert % 6 / 2), static_cast<TFigurengroesse>(wert % 2),
                       wert < 6 ? Weiss : Schwarz};
    }
    return stellung;
}
