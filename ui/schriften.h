// The fonts of the forms: on Windows its own, elsewhere fonts every Debian desktop has.
// Sizes are character heights in pixels, as the forms give them.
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

#ifdef _WIN32
// Windows has the fonts the forms name; the free twins stand in only where one is missing
// (under Wine, say). MS Sans Serif is a bitmap font of a few fixed sizes there, so its
// scalable TrueType version, Microsoft Sans Serif, takes its place.
inline QFont WindowsSchrift(const QString& familie, const QString& ersatz, int pixel, bool kursiv = false) {
    QFont schrift = SchriftMitHoehe(ersatz, pixel, kursiv);
    schrift.setFamilies({familie, ersatz});
    return schrift;
}
inline QFont MsSansSerif(int pixel) {
    return WindowsSchrift(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), pixel);
}
inline QFont Arial(int pixel, bool kursiv = false) {
    return WindowsSchrift(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), pixel, kursiv);
}
inline QFont TimesNewRoman(int pixel) {
    return WindowsSchrift(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), pixel);
}
#else
// MS Sans Serif has no free twin; Liberation Sans keeps its widths close.
inline QFont MsSansSerif(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel); }
inline QFont Arial(int pixel, bool kursiv = false) {
    return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel, kursiv);
}
inline QFont TimesNewRoman(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Serif"), pixel); }
#endif
