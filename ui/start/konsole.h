// Text for the console the program was started from: on Linux standard output
// and standard error; on Windows, where Morvex is a GUI program that has no
// console of its own, the console of the program that started it, if any.
#pragma once

#include <string_view>

enum class TKanal { Ausgabe, Fehler };

// text is UTF-8; on a Windows console it is shown as such whatever the console's code page.
void KonsoleSchreiben(TKanal kanal, std::string_view text);
