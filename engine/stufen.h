// The levels the person chooses between, each with the search budgets it
// gives the computer, the name the tools take on their command lines and the
// one they print. The words the window shows and speaks for a level are the
// window's (ui/worte/stufennamen.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The level the person chooses; it holds for a whole game.
enum class TStufe : std::uint8_t { Anfaenger, Fortgeschrittener, Profi };

// The two budgets of the search that make a level.
struct TSuchtiefen {
    std::int32_t Rechentiefe;  // depth budget of the search
    std::int32_t Volltiefe;    // full-width budget of the search
};

struct TStufenangabe {
    TStufe Stufe;
    std::string_view Bezeichner;  // as the level is spelled in names and in measurements: "Anfaenger"
    std::string_view Kennung;     // as given on a tool's command line
    std::string_view Name;        // as the measuring tools print it: "Anfänger"
    TSuchtiefen Suchtiefen;
};

// Every level, from the weakest, in the order of TStufe.
inline constexpr std::array<TStufenangabe, 3> Stufen{{
    {TStufe::Anfaenger, "Anfaenger", "anfaenger", "Anfänger", {4, 2}},
    {TStufe::Fortgeschrittener, "Fortgeschrittener", "fortgeschrittener", "Fortgeschrittener", {6, 4}},
    {TStufe::Profi, "Profi", "profi", "Profi", {10, 6}},
}};

// The level a game has before the person chooses one.
inline constexpr TStufe Anfangsstufe = TStufe::Fortgeschrittener;

constexpr const TStufenangabe& Stufenangabe(TStufe stufe) { return Stufen[static_cast<std::size_t>(stufe)]; }

constexpr TSuchtiefen Suchtiefen(TStufe stufe) { return Stufenangabe(stufe).Suchtiefen; }

// The level named kennung on a command line; null for none.
constexpr const TStufenangabe* StufeAusKennung(std::string_view kennung) {
    for (const TStufenangabe& angabe : Stufen)
        if (angabe.Kennung == kennung) return &angabe;
    return nullptr;
}

static_assert(Stufenangabe(TStufe::Anfaenger).Stufe == TStufe::Anfaenger &&
                  Stufenangabe(TStufe::Fortgeschrittener).Stufe == TStufe::Fortgeschrittener &&
                  Stufenangabe(TStufe::Profi).Stufe == TStufe::Profi,
              "the table runs in the order of TStufe");
