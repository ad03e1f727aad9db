// The board's geometry in the main window as one line for scripts that click
// on it or read its pixels, so that they carry no numbers of their own:
//
//   brett_x=48 brett_y=48 feld=64 kante=386 client_breite=592 client_hoehe=514
//   spalten_weiss=ABCDEF zeilen_weiss=654321 spalten_schwarz=FEDCBA zeilen_schwarz=123456
//
// (one line). brett_x, brett_y: the board's top left pixel in the client area; feld: a field's edge,
// fields starting at (spalte - 1) * feld; kante: the board's edge; client_*: the client area below the
// menu bar; spalten_*, zeilen_*: the names of the screen's columns from the left and rows from the top
// when the human plays that side. Pixels at the window's designed size, a pixel ratio of 1.
#pragma once

#include <string>

#include "ui/brett/brettgeometrie.h"

std::string GeometrieZeile();

// The names of the screen's columns from the left ("ABCDEF" for Weiss) and of its rows from the top ("654321"),
// for the board as geometrie turns it: what the coordinate labels beside the board show.
std::string Spaltennamen(const TBrettGeometrie& geometrie);
std::string Zeilennamen(const TBrettGeometrie& geometrie);
