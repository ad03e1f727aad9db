#include "ui/start/konsole.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include <string>

namespace {

// A handle the program was given (a console, a pipe, a file) stays; without one the program
// attaches to its parent's console once and opens that console's output.
HANDLE Ziel(DWORD welche) {
    HANDLE ziel = GetStdHandle(welche);
    if (ziel != nullptr && ziel != INVALID_HANDLE_VALUE && GetFileType(ziel) != FILE_TYPE_UNKNOWN) return ziel;
    static const bool angebunden = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!angebunden) return nullptr;
    ziel = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
    if (ziel == INVALID_HANDLE_VALUE) return nullptr;
    SetStdHandle(welche, ziel);
    return ziel;
}

}  // namespace

void KonsoleSchreiben(TKanal kanal, std::string_view text) {
    std::fflush(kanal == TKanal::Fehler ? stderr : stdout);
    HANDLE ziel = Ziel(kanal == TKanal::Fehler ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (ziel == nullptr || text.empty()) return;
    const int laenge = static_cast<int>(text.size());
    DWORD geschrieben = 0;
    DWORD modus = 0;
    if (GetConsoleMode(ziel, &modus)) {
        // A console shows UTF-16; its code page would garble the umlauts of UTF-8 bytes.
        std::wstring breit(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, nullptr, 0)),
                           L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, breit.data(), static_cast<int>(breit.size()));
        WriteConsoleW(ziel, breit.data(), static_cast<DWORD>(breit.size()), &geschrieben, nullptr);
    } else {
        WriteFile(ziel, text.data(), static_cast<DWORD>(laenge), &geschrieben, nullptr);
    }
}

#else

void KonsoleSchreiben(TKanal kanal, std::string_view text) {
    std::FILE* strom = kanal == TKanal::Fehler ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), strom);
    std::fflush(strom);
}

#endif
