// The search's memo of reply lists: for a position and the kind of list
// its replies come from, the first replies the search takes off the list
// and, for each number of them searched further, the best exchange estimate
// of the rest with the recaptures it counted. The generators and the
// estimate read nothing but the position, so a stored list is exactly what
// they would give again; positions recur in a turn under other budgets and
// in other orders of the same moves. The table is allocated once; a full
// slot is overwritten, which costs only generating that list again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/maskenstellung.h"
#include "core/typen.h"

// The position as one nibble per field (0 empty, 1 + side * 6 + kind),
// kept in step with the moves searched, so a lookup reads no board.
struct TStellungsschluessel {
    std::array<std::uint64_t, 3> Worte{};

    TStellungsschluessel() = default;
    explicit TStellungsschluessel(const TStellung& stellung) {
        for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) Setzen(feld, Nibble(stellung.AnFeld(feld)));
    }
    // The piece leaves its source for the target; whatever stood there is gone.
    void Ziehen(TFeldzug zug) {
        Setzen(zug.Nach, Lesen(zug.Von));
        Setzen(zug.Von, 0);
    }

private:
    static int Nibble(const TFigur& figur) {
        return figur.Besitzer == Leer ? 0 : 1 + figur.Besitzer * 6 + Figurenart(figur);
    }
    void Setzen(int feld, int nibble) {
        std::uint64_t& wort = Worte[static_cast<std::size_t>(feld / 16)];
        const int schieben = (feld % 16) * 4;
        wort = (wort & ~(std::uint64_t{0xF} << schieben)) | (static_cast<std::uint64_t>(nibble) << schieben);
    }
    int Lesen(int feld) const {
        return static_cast<int>((Worte[static_cast<std::size_t>(feld / 16)] >> ((feld % 16) * 4)) & 0xF);
    }
};

// Which generator lists the replies.
enum class TAntwortart : std::uint8_t { Grundlinie, Alle, Taktisch };

// At most this many replies of one list are searched further (depth budget 10).
constexpr int MaxGesucht = 9;

// One list as the search uses it. Zuege[i] is the (i + 1)-th reply taken
// off; after the first i replies are taken, the rest are estimated, their
// best value Rest[i] (when any is left) and their recaptures Ketten[i].
// Only the estimates a search needed are made: those from Geschaetzt on.
struct TAntwortliste {
    std::int32_t Anzahl = 0;
    std::int32_t Verworfen = 0;
    std::int32_t Geschaetzt = 0;
    std::array<TFeldzug, MaxGesucht> Zuege{};
    std::array<std::int32_t, MaxGesucht + 1> Rest{};
    std::array<std::uint32_t, MaxGesucht + 1> Ketten{};
};

class TSuchmemo {
public:
    // 2^stellen slots.
    explicit TSuchmemo(int stellen = 14);

    // Forgets everything stored, in constant time.
    void Leeren();

    // The stored list of seite's replies of that kind in the position, or null.
    TAntwortliste* Finden(const TStellungsschluessel& stellung, TSeite seite, TAntwortart art);
    void Ablegen(const TStellungsschluessel& stellung, TSeite seite, TAntwortart art, const TAntwortliste& liste);

    std::size_t Bytes() const { return eintraege_.size() * sizeof(TEintrag); }

private:
    struct TEintrag {
        std::array<std::uint64_t, 3> Schluessel{};
        std::uint32_t Generation = 0;
        TAntwortliste Liste;
    };
    static std::array<std::uint64_t, 3> Schluessel(const TStellungsschluessel& stellung, TSeite seite, TAntwortart art);
    std::size_t Platz(const std::array<std::uint64_t, 3>& schluessel) const;

    std::vector<TEintrag> eintraege_;
    std::uint32_t generation_ = 1;
};
