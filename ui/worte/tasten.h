// Every key of the program in one table: where it acts, what it does, the
// object that carries it and the words F1 says of it. The board
// (TBrett::keyPressEvent), the main window's shortcuts and the menus' letters
// (TMenueTasten) are bound from it and F1's help is read from it; test_tasten
// checks it against the README's and the man page's lists of keys, and that no
// key is taken twice. Adding a key: CONTRIBUTING.md, "Adding a key".
#pragma once

#include <QKeyCombination>
#include <QString>
#include <array>
#include <cstdint>

// Where a key acts.
enum class TTastenort : std::uint8_t {
    Brett,    // while the board has the focus, whatever modifier is held (TBrett::keyPressEvent)
    Fenster,  // anywhere in the main window: a QShortcut named Name
    Qt,       // Qt's own, bound by nobody here: only F1 tells it
    Menue,    // the entry Name of the menu Menue: Alt and its letter for the menu bar's entries, the letter
              // alone or with Alt in its open menu for the others
};

// What a key does; the code that binds a place's keys does each of its actions.
enum class TTastenaktion : std::uint8_t {
    // The board: the focus field moved on the screen, a field chosen, the picked-up piece put back.
    FokusLinks,
    FokusRechts,
    FokusHoch,
    FokusRunter,
    ZeilenAnfang,
    ZeilenEnde,
    SpaltenAnfang,
    SpaltenEnde,
    FeldWaehlen,
    FeldWaehlenOhneLeser,  // the keypad's Enter: a screen reader's own key while one listens
    AuswahlAufheben,
    // The window: a move typed by its fields.
    ZugEintippen,
    // The window: what a screen reader is told at once, and the menu bar opened.
    Reihe,
    Spalte,
    EigeneFiguren,
    MorvexFiguren,
    LetzterZug,
    LetzteZuege,
    GanzesSpiel,
    ZugZurueck,
    ZugVor,
    Zeiten,
    Tastenhilfe,  // every key spoken; without a screen reader the rules window's page "Steuerung" instead
    Menueleiste,
    // Qt's: the focus on to the next control.
    Fokuswechsel,
    // A menu's entry picked: it opens its submenu or runs its command.
    Menueeintrag,
};

struct TTaste {
    TTastenort Ort;
    QKeyCombination Taste;
    TTastenaktion Aktion;
    // The object name of the window's shortcut or of the menu's entry (its QAction, or the QMenu it opens).
    const char* Name = "";
    // Its words in F1's help, in the table's order; empty when the row before named it too or F1 leaves it out.
    const char* Hilfe = "";
    // A menu entry's menu by its object name: "Hauptmenue" for the menu bar.
    const char* Menue = "";
};

// In the order F1 tells them.
inline constexpr std::array Tasten{
    TTaste{TTastenort::Brett, Qt::Key_Left, TTastenaktion::FokusLinks, "",
           "Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld."},
    TTaste{TTastenort::Brett, Qt::Key_Right, TTastenaktion::FokusRechts},
    TTaste{TTastenort::Brett, Qt::Key_Up, TTastenaktion::FokusHoch},
    TTaste{TTastenort::Brett, Qt::Key_Down, TTastenaktion::FokusRunter},
    TTaste{TTastenort::Brett, Qt::Key_Home, TTastenaktion::ZeilenAnfang},
    TTaste{TTastenort::Brett, Qt::Key_End, TTastenaktion::ZeilenEnde},
    TTaste{TTastenort::Brett, Qt::Key_PageUp, TTastenaktion::SpaltenAnfang},
    TTaste{TTastenort::Brett, Qt::Key_PageDown, TTastenaktion::SpaltenEnde},
    TTaste{TTastenort::Brett, Qt::Key_Return, TTastenaktion::FeldWaehlen, "",
           "Eingabe oder Leertaste nimmt eine Figur und zieht sie"},
    TTaste{TTastenort::Brett, Qt::Key_Enter, TTastenaktion::FeldWaehlenOhneLeser},
    TTaste{TTastenort::Brett, Qt::Key_Space, TTastenaktion::FeldWaehlen},
    TTaste{TTastenort::Brett, Qt::Key_Escape, TTastenaktion::AuswahlAufheben, "", "Escape legt sie zurück."},
    TTaste{TTastenort::Fenster, Qt::Key_G, TTastenaktion::ZugEintippen, "ZugEintippenTaste",
           "G tippt einen Zug: zwei Felder, dann Eingabe, etwa G C2 C3."},
    TTaste{TTastenort::Fenster, Qt::Key_R, TTastenaktion::Reihe, "ReiheTaste", "R liest die Reihe"},
    TTaste{TTastenort::Fenster, Qt::Key_S, TTastenaktion::Spalte, "SpalteTaste", "S die Spalte."},
    TTaste{TTastenort::Fenster, Qt::Key_F, TTastenaktion::EigeneFiguren, "EigeneFigurenTaste", "F nennt deine Figuren"},
    TTaste{TTastenort::Fenster, Qt::SHIFT | Qt::Key_F, TTastenaktion::MorvexFiguren, "MorvexFigurenTaste",
           "Umschalt F die von Morvex, zweimal gedrückt ausführlich."},
    TTaste{TTastenort::Fenster, Qt::Key_W, TTastenaktion::LetzterZug, "LetzterZugTaste",
           "W sagt den letzten Zug ausführlich."},
    TTaste{TTastenort::Fenster, Qt::Key_L, TTastenaktion::LetzteZuege, "LetzteZuegeTaste", "L liest die letzten Züge"},
    TTaste{TTastenort::Fenster, Qt::SHIFT | Qt::Key_L, TTastenaktion::GanzesSpiel, "GanzesSpielTaste",
           "Umschalt L das ganze Spiel"},
    TTaste{TTastenort::Fenster, Qt::Key_V, TTastenaktion::ZugZurueck, "ZugZurueckTaste",
           "V und N gehen Zug für Zug zurück und vor."},
    TTaste{TTastenort::Fenster, Qt::Key_N, TTastenaktion::ZugVor, "ZugVorTaste"},
    TTaste{TTastenort::Fenster, Qt::Key_Z, TTastenaktion::Zeiten, "ZeitenTaste",
           "Z sagt die Zeiten, die Bewertung und die Spielstärke."},
    TTaste{TTastenort::Fenster, Qt::Key_F1, TTastenaktion::Tastenhilfe, "TastenhilfeTaste"},
    TTaste{TTastenort::Fenster, Qt::Key_F10, TTastenaktion::Menueleiste, "MenueleistenTaste", "F10 öffnet das Menü"},
    TTaste{TTastenort::Qt, Qt::Key_Tab, TTastenaktion::Fokuswechsel, "",
           "Tab führt zu den Knöpfen, Eingabe drückt sie."},
    // The menu bar, from the left; each menu's entries from the top.
    TTaste{TTastenort::Menue, Qt::ALT | Qt::Key_I, TTastenaktion::Menueeintrag, "InfoMenuItem", "", "Hauptmenue"},
    TTaste{TTastenort::Menue, Qt::ALT | Qt::Key_S, TTastenaktion::Menueeintrag, "SpielstaerkeMenue", "", "Hauptmenue"},
    TTaste{TTastenort::Menue, Qt::ALT | Qt::Key_F, TTastenaktion::Menueeintrag, "FarbwahlMenue", "", "Hauptmenue"},
    TTaste{TTastenort::Menue, Qt::ALT | Qt::Key_R, TTastenaktion::Menueeintrag, "RegelnMenuItem", "", "Hauptmenue"},
    TTaste{TTastenort::Menue, Qt::ALT | Qt::Key_E, TTastenaktion::Menueeintrag, "EndeMenuItem", "", "Hauptmenue"},
    TTaste{TTastenort::Menue, Qt::Key_A, TTastenaktion::Menueeintrag, "AnfaengerMenuItem", "", "SpielstaerkeMenue"},
    TTaste{TTastenort::Menue, Qt::Key_F, TTastenaktion::Menueeintrag, "FortgeschrittenerMenuItem", "",
           "SpielstaerkeMenue"},
    TTaste{TTastenort::Menue, Qt::Key_P, TTastenaktion::Menueeintrag, "ProfiMenuItem", "", "SpielstaerkeMenue"},
    TTaste{TTastenort::Menue, Qt::Key_S, TTastenaktion::Menueeintrag, "SpielfeldMenue", "", "FarbwahlMenue"},
    TTaste{TTastenort::Menue, Qt::Key_F, TTastenaktion::Menueeintrag, "FigurenMenue", "", "FarbwahlMenue"},
    TTaste{TTastenort::Menue, Qt::Key_S, TTastenaktion::Menueeintrag, "SpielfeldschwarzweissMenuItem", "",
           "SpielfeldMenue"},
    TTaste{TTastenort::Menue, Qt::Key_R, TTastenaktion::Menueeintrag, "SpielfeldrotgruenMenuItem", "",
           "SpielfeldMenue"},
    TTaste{TTastenort::Menue, Qt::Key_S, TTastenaktion::Menueeintrag, "FigurenschwarzweissMenuItem", "",
           "FigurenMenue"},
    TTaste{TTastenort::Menue, Qt::Key_R, TTastenaktion::Menueeintrag, "FigurenrotgruenMenuItem", "", "FigurenMenue"},
};

// The board's key for a key pressed on it, whatever modifiers are held; nullptr for one it leaves to Qt.
const TTaste* Brettaste(Qt::Key taste);

// F1's help: the keys of the board and the window in a few short sentences, the rows' words in the table's
// order, each after a full stop or a comma.
QString Tastenhilfe();

// The board's description, which a screen reader is told once: the keys to start with.
QString Brettbeschreibung();
