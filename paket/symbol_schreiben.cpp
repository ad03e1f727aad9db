// Writes the application icon as a PNG for the desktop's icon theme, from the
// same drawing the running program uses, so the two cannot drift apart.
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#include "ui/bilder.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    // No display is needed to draw into a picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (!AnwendungsIcon().pixmap(32, 32).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
