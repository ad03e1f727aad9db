#pragma once

#include <cmath>

// To the nearest integer, a half going to the even neighbour (the FPU's default mode).
inline int GanzzahlGerundet(double wert) { return static_cast<int>(std::nearbyint(wert)); }
