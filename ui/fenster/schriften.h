// The program's fonts, by what they write: on Windows the faces the windows were laid out
// with, elsewhere (and where Windows lacks one, as under Wine) free twins every Debian
// desktop has. Sizes are character heights in pixels, as the windows' layouts give them.
#pragma once

#include <QFont>
#include <QString>

inline QFont SchriftMitHoehe(const QString& familie, int pixel, bool kursiv = false) {
    QFont schrift(familie);
    schrift.setPixelSize(pixel);
    schrift.setItalic(kursiv);
    schrift.setStyleHint(familie == QLatin1String("Liberation Serif") ? QFont::Serif : QFont::SansSerif);
    return schrift;
}

// Windows' own face first, the free twin after it. MS Sans Serif is a bitmap font of a few
// fixed sizes there, so its scalable TrueType version, Microsoft Sans Serif, takes its place.
inline QFont SchriftAus([[maybe_unused]] const QString& windows, const QString& frei, int pixel, bool kursiv = false) {
    QFont schrift = SchriftMitHoehe(frei, pixel, kursiv);
#ifdef _WIN32
    schrift.setFamilies({windows, frei});
#endif
    return schrift;
}

// The windows' own text: labels, buttons, the status bar, the rules; its widths keep the layouts.
inline QFont FensterSchrift(int pixel) {
    return SchriftAus(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), pixel);
}
// The program's name as the about window's title.
inline QFont TitelSchrift(int pixel, bool kursiv = false) {
    return SchriftAus(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), pixel, kursiv);
}
// The about window's credit lines, in a serif face.
inline QFont ZeilenSchrift(int pixel) {
    return SchriftAus(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), pixel);
}
