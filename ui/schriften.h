// The fonts of the forms, mapped onto fonts every Debian desktop has.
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

// MS Sans Serif has no free twin; Liberation Sans keeps its widths close.
inline QFont MsSansSerif(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel); }
inline QFont Arial(int pixel, bool kursiv = false) {
    return SchriftMitHoehe(QStringLiteral("Liberation Sans"), pixel, kursiv);
}
inline QFont TimesNewRoman(int pixel) { return SchriftMitHoehe(QStringLiteral("Liberation Serif"), pixel); }
