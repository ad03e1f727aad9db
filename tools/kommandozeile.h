// Reading the command-line tools' arguments strictly: a number is plain
// decimal digits, so " 2", "+2", "2x" or "2 3" are refused with the usage
// line instead of being taken for something the user did not write.
#pragma once

#include <string_view>

inline bool ZahlLesen(std::string_view text, long kleinste, long groesste, long& wert) {
    if (text.empty() || text.size() > 9) return false;
    long gelesen = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        gelesen = gelesen * 10 + (c - '0');
    }
    if (gelesen < kleinste || gelesen > groesste) return false;
    wert = gelesen;
    return true;
}
