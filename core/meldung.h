// The one way the rules and the engine speak to the player: a message text.
// The game's observer (TSpielBeobachter) passes it on; tests record it.
#pragma once

#include <string>

class TMeldungsZiel {
public:
    virtual ~TMeldungsZiel() = default;
    virtual void MeldungSetzen(const std::string& text) = 0;
};

// For callers that show no messages (tools, benchmarks).
class TKeineMeldung final : public TMeldungsZiel {
public:
    void MeldungSetzen(const std::string&) override {}
};

inline TMeldungsZiel& KeineMeldung() {
    static TKeineMeldung ziel;
    return ziel;
}
