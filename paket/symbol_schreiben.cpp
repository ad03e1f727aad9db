// Writes the application icon as a PNG for the desktop's icon theme (or for the
// Windows icon file), from the same drawing the running program uses, so the
// two cannot drift apart.
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "ui/brett/bilder.h"

int main(int argc, char* argv[]) {
    const int kante = argc == 3 ? std::atoi(argv[2]) : 32;
    if (argc < 2 || argc > 3 || kante < 16 || kante > 256) {
        std::fprintf(stderr, "usage: %s FILE.png [SIZE]   (SIZE in pixels, 16 to 256, default 32)\n", argv[0]);
        return 2;
    }
    // No display is needed to draw into a picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (!SymbolBild(kante).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
