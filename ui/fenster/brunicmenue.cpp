// The main window's menus: the menu bar with its commands and submenus, each
// entry named as the key table names it, with the letter that picks it by keyboard.
#include <QActionGroup>
#include <string>

#include "ui/fenster/brunicform.h"
#include "ui/fenster/fokusrueckkehr.h"
#include "ui/fenster/menuetasten.h"
#include "ui/worte/stufennamen.h"

namespace {

// The group is exclusive by Qt's default, so checking one of its items unchecks the others. The
// menu owns the item; the group only ties it to its neighbours.
QAction* RadioItemAnlegen(QMenu* menue, QActionGroup* gruppe, const char* name, const QString& text, bool haken) {
    QAction* item = menue->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    item->setChecked(haken);
    gruppe->addAction(item);
    return item;
}

// Only creates the menu: the caller still has to hang it in with addMenu, which takes no
// ownership. That is why eltern is passed, as the parent that deletes it.
QMenu* SubmenueAnlegen(QWidget* eltern, const char* name, const QString& text) {
    auto* menue = new QMenu(text, eltern);
    menue->setObjectName(QLatin1String(name));
    return menue;
}

}  // namespace

// Each entry gets the letter that picks it by keyboard (TMenueTasten, from the key table); its caption stays as
// it is.
void TBrunicForm::MenueAnlegen() {
    // The bar comes first because both helpers take a reference to it. Brett is dereferenced here
    // too, so the board must exist before the menus are built.
    Hauptmenue = new QMenuBar(this);
    Hauptmenue->setObjectName(QStringLiteral("Hauptmenue"));
    setMenuBar(Hauptmenue);
    Menuetasten = new TMenueTasten(*this, *Hauptmenue);
    Fokusrueckkehr = new TFokusRueckkehr(*this, *Hauptmenue, *Brett);

    // The order of these calls is the order on the bar: Info, Spielstärke, Farbwahl, Regeln, Ende.
    InfoMenuItem = Hauptmenue->addAction(QStringLiteral("Info"));
    InfoMenuItem->setObjectName(QStringLiteral("InfoMenuItem"));
    SpielstaerkeMenueAnlegen();
    FarbwahlMenueAnlegen();
    RegelnMenuItem = Hauptmenue->addAction(QStringLiteral("Regeln"));
    RegelnMenuItem->setObjectName(QStringLiteral("RegelnMenuItem"));
    EndeMenuItem = Hauptmenue->addAction(QStringLiteral("Ende"));
    EndeMenuItem->setObjectName(QStringLiteral("EndeMenuItem"));

    // Each entry's letter from the key table.
    Menuetasten->TabelleZuordnen();

    connect(InfoMenuItem, &QAction::triggered, this, &TBrunicForm::InfoZeigen);
    connect(RegelnMenuItem, &QAction::triggered, this, &TBrunicForm::RegelnZeigen);
    connect(EndeMenuItem, &QAction::triggered, this, &TBrunicForm::Beenden);
}

void TBrunicForm::SpielstaerkeMenueAnlegen() {
    SpielstaerkeMenue = SubmenueAnlegen(this, "SpielstaerkeMenue", QStringLiteral("Spielstärke"));
    Hauptmenue->addMenu(SpielstaerkeMenue);
    auto* staerken = new QActionGroup(this);
    for (const TStufenangabe& angabe : Stufen) {
        // Held in a local because RadioItemAnlegen gets only a pointer into it.
        const std::string name = std::string(angabe.Bezeichner) + "MenuItem";
        QAction* item = RadioItemAnlegen(SpielstaerkeMenue, staerken, name.c_str(),
                                         QString::fromUtf8(StufenTitel(angabe.Stufe)), angabe.Stufe == Anfangsstufe);
        // Stored by the level's own value, not by the loop's position, since StufenMenuItem looks
        // it up that way. Each value must therefore be below Stufen.size().
        StufenMenuItems[static_cast<std::size_t>(angabe.Stufe)] = item;
        // A check mark set by StufeGewaehlt does not come back here, because setChecked emits no
        // triggered. Qt runs slots in the order they were connected, so this connection must
        // precede the one in StufenmenueAnsagen, which speaks the level the game then holds.
        connect(item, &QAction::triggered, this, [this, stufe = angabe.Stufe] { partie_.StufeWaehlen(stufe); });
    }
}

// Fields and pieces each get a submenu and a group of their own, so a choice in one leaves the
// other's check mark alone.
void TBrunicForm::FarbwahlMenueAnlegen() {
    FarbwahlMenue = SubmenueAnlegen(this, "FarbwahlMenue", QStringLiteral("Farbwahl"));
    Hauptmenue->addMenu(FarbwahlMenue);
    SpielfeldMenue = SubmenueAnlegen(FarbwahlMenue, "SpielfeldMenue", QStringLiteral("Spielfeld"));
    FarbwahlMenue->addMenu(SpielfeldMenue);
    auto* spielfeldFarben = new QActionGroup(this);
    SpielfeldschwarzweissMenuItem =
        RadioItemAnlegen(SpielfeldMenue, spielfeldFarben, "SpielfeldschwarzweissMenuItem", "schwarz / weiss", true);
    SpielfeldrotgruenMenuItem =
        RadioItemAnlegen(SpielfeldMenue, spielfeldFarben, "SpielfeldrotgruenMenuItem", "rot / grün", false);
    FigurenMenue = SubmenueAnlegen(FarbwahlMenue, "FigurenMenue", QStringLiteral("Figuren"));
    FarbwahlMenue->addMenu(FigurenMenue);
    auto* figurenFarben = new QActionGroup(this);
    FigurenschwarzweissMenuItem =
        RadioItemAnlegen(FigurenMenue, figurenFarben, "FigurenschwarzweissMenuItem", "schwarz / weiss", true);
    FigurenrotgruenMenuItem =
        RadioItemAnlegen(FigurenMenue, figurenFarben, "FigurenrotgruenMenuItem", "rot / grün", false);

    // Each command changes one half of the game's colour scheme.
    const auto waehlen = [this](QAction* item, TFarbwahl TFarbschema::*haelfte, TFarbwahl wahl) {
        // Captured by value, as the parameters of waehlen are gone by the time the item is
        // triggered.
        connect(item, &QAction::triggered, this, [this, haelfte, wahl] {
            // Read afresh at each choice, so the other half survives: with Felder already
            // RotGruen, choosing RotGruen for Figuren hands over a scheme with both halves
            // RotGruen.
            TFarbschema farbschema = partie_.Farbschema();
            farbschema.*haelfte = wahl;
            partie_.FarbschemaWaehlen(farbschema);
        });
    };
    waehlen(SpielfeldschwarzweissMenuItem, &TFarbschema::Felder, TFarbwahl::SchwarzWeiss);
    waehlen(SpielfeldrotgruenMenuItem, &TFarbschema::Felder, TFarbwahl::RotGruen);
    waehlen(FigurenschwarzweissMenuItem, &TFarbschema::Figuren, TFarbwahl::SchwarzWeiss);
    waehlen(FigurenrotgruenMenuItem, &TFarbschema::Figuren, TFarbwahl::RotGruen);
}
