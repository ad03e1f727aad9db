// The words the window shows and speaks for each level. Plain text, without
// Qt, so that the measuring tools print the same words the person reads.
#pragma once

#include <array>
#include <cstddef>

#include "engine/stufen.h"

// In the order of TStufe.
inline constexpr std::array<const char*, Stufen.size()> Stufentitel{"Anfänger", "Fortgeschrittener", "Profi"};

constexpr const char* StufenTitel(TStufe stufe) { return Stufentitel[static_cast<std::size_t>(stufe)]; }
