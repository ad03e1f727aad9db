// The program's fonts, by what they write, in fonts every Debian desktop has.
// Sizes are character heights in pixels, as the windows' layouts give them.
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

// The windows' own text: labels, buttons, the status bar, the rules; its widths keep the layouts.
inline QFont FensterSchrift(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel); }
// The program's name as the about window's title.
inline QFont TitelSchrift(int pixel, bool kursiv = false) {
    return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel, kursiv);
}
// The about window's credit lines, in a serif face.
inline QFont ZeilenSchrift(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Serif"), pixel); }
