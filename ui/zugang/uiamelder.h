// The announcements as UI Automation notifications, Windows only: Narrator,
// NVDA and JAWS speak UiaRaiseNotificationEvent (Windows 10 1709 and later),
// and Qt 6.4's bridge passes on nothing of an invisible notification object.
// The event is raised on a provider of the main window's own (its handle's
// host provider beneath it), since Qt's providers are not reachable from the
// program; the function is looked up in uiautomationcore.dll when the window
// is made, and where it is missing (older Windows, Wine 8) nothing is raised.
#pragma once

#include <QtCore/qt_windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <QString>

#include "ui/zugang/ansage.h"

class QWidget;

// NotificationKind and NotificationProcessing of uiautomationcore, by their documented values; mingw-w64's
// headers lack them.
enum class TUiaArt : int { ItemAdded = 0, ItemRemoved = 1, ActionCompleted = 2, ActionAborted = 3, Other = 4 };
enum class TUiaVerarbeitung : int {
    ImportantAll = 0,
    ImportantMostRecent = 1,
    All = 2,
    MostRecent = 3,
    CurrentThenMostRecent = 4,
};

struct TUiaMeldung {
    TUiaArt Art;
    TUiaVerarbeitung Verarbeitung;
    const wchar_t* Aktivitaet;  // the activity id: a newer notification of MostRecent replaces one of the same id
};

// How an announcement of each kind is raised: the computer's move, refusals and ends are all spoken in
// turn and cut nothing off; a piece picked up and the answer to a key may replace a stale one.
TUiaMeldung UiaMeldung(TAnsageArt art);

class TUiaMelder {
public:
    // UiaRaiseNotificationEvent: provider, kind, processing, text and activity id.
    using TMelden = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

    explicit TUiaMelder(QWidget& fenster);
    ~TUiaMelder();
    TUiaMelder(const TUiaMelder&) = delete;
    TUiaMelder& operator=(const TUiaMelder&) = delete;

    void Melden(const QString& text, TAnsageArt art);

    // A stand-in for the system's function, for tests: it is handed exactly what the system's would be.
    void MeldenErsetzen(TMelden melden) { melden_ = melden; }

private:
    QWidget& fenster_;
    TMelden melden_;
    HWND hwnd_ = nullptr;
    IRawElementProviderSimple* quelle_ = nullptr;  // made at the first notification, for the window's handle
};
