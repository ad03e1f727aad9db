// The one way the rules and the engine speak to the user: the text of the
// message panel. The main window implements it; tests record it.
#pragma once

#include <string>

class TMeldungsZiel {
public:
    virtual ~TMeldungsZiel() = default;
    virtual void MeldungSetzen(const std::string& text) = 0;
};

// For callers that have no message panel (tools, benchmarks).
class TKeineMeldung final : public TMeldungsZiel {
public:
    void MeldungSetzen(const std::string&) override {}
};

inline TMeldungsZiel& KeineMeldung() {
    static TKeineMeldung ziel;
    return ziel;
}
