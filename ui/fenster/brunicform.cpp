#include "ui/fenster/brunicform.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>

#include "ui/brett/brettgeometrie.h"
#include "ui/brett/runden.h"
#include "ui/fenster/eingabeknopf.h"
#include "ui/fenster/fokusrueckkehr.h"
#include "ui/fenster/infoform.h"
#include "ui/fenster/regelform.h"
#include "ui/fenster/schriften.h"
#include "ui/fenster/zugeingabe.h"
#include "ui/fenster/zuglabel.h"
#include "ui/zugang/brettzugang.h"
#include "ui/zugang/lesertasten.h"

namespace {

// Labels size themselves to their text, keeping their place.
QLabel* LabelAnlegen(QWidget* eltern, const QString& name, int links, int oben, const QString& text) {
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(links, oben);
    label->adjustSize();
    return label;
}

QGroupBox* GroupBoxAnlegen(QWidget* eltern, const char* name, QRect ort, const QString& titel) {
    auto* box = new QGroupBox(titel, eltern);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(ort);
    box->setFont(FensterSchrift(15));
    return box;
}

QPushButton* ButtonAnlegen(QWidget* eltern, const char* name, QRect ort, const QString& text, bool aktiv) {
    auto* button = new QPushButton(text, eltern);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(ort);
    button->setFont(FensterSchrift(16));
    button->setEnabled(aktiv);
    return button;
}

// Non-modal; a window already shown comes to the front instead of a second one opening.
void NachVorneHolen(QWidget* fenster) {
    if (!fenster) return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// Places of the coordinate labels on the board frame: the column labels under the board, the row labels beside it.
constexpr std::array<int, Brettgroesse> SpaltenLabelLinks{68, 132, 196, 260, 324, 388};
constexpr int SpaltenLabelOben = 432;
constexpr int ZeilenLabelLinks = 16;
constexpr std::array<int, Brettgroesse> ZeilenLabelOben{376, 313, 250, 187, 124, 61};

}  // namespace

TBrunicForm::TBrunicForm(TPartie& partie, QWidget* eltern) : QMainWindow(eltern), partie_(partie) {
    setObjectName(QStringLiteral("BrunicForm"));
    setWindowTitle(QStringLiteral("Morvex"));
    // A single border: system menu and minimise box, no maximise box, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    SteuerelementeAnlegen();
    MenueAnlegen();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Einrichten();
    ZugangEinrichten();
    // Last, so that every widget of the window is there to refuse a screen reader's keys.
    Lesertasten = new TLesertasten(this);
    Lesertasten->Schuetzen(*this);
    Zugeingabe = new TZugeingabe(
        *this, partie_.Zustand(), Ansager, *Lesertasten,
        [this](TFeldzug zug) {
            spielansage_->AuswahlStill(true);
            partie_.FeldGewaehlt(zug.Von);
            partie_.FeldGewaehlt(zug.Nach);
            spielansage_->AuswahlStill(false);
        },
        [this] { OhneZugrechtErklaeren(); });

    adjustSize();
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TBrunicForm::SteuerelementeAnlegen() {
    auto* client = ClientAnlegen();
    MeldungStatusBar =
        new TStatusleiste(client, QStringLiteral("MeldungStatusBar"), {{520, Qt::AlignLeft}, {50, Qt::AlignRight}});
    MeldungStatusBar->setGeometry(0, 488, 592, 26);
    BrettAnlegen(client);
    KoordinatenAnlegen();
    KnoepfeAnlegen(client);
    AnzeigenAnlegen(client);
    SteuerelementeVerbinden();
    SpielVerbinden();
}

QWidget* TBrunicForm::ClientAnlegen() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ClientGroesse);
    client->setFont(FensterSchrift(11));
    // The window's face in the desktop palette's button colour.
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    return client;
}

void TBrunicForm::BrettAnlegen(QWidget* client) {
    BrettRahmen = new QFrame(client);
    BrettRahmen->setObjectName(QStringLiteral("BrettRahmen"));
    BrettRahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BrettRahmen->setGeometry(QRect(BrettRahmenEcke, QSize(465, 473)));

    Brett = new TBrett(BrettRahmen, partie_);
    Brett->setObjectName(QStringLiteral("Brett"));
    const int kante = TBrettGeometrie().BrettKante();
    Brett->setGeometry(QRect(BrettImRahmen, QSize(kante, kante)));
    Brett->setCursor(Qt::ArrowCursor);

    // Never shown: only its height is read, and with it the board follows the form's scaling.
    FeldMass = new QWidget(BrettRahmen);
    FeldMass->setObjectName(QStringLiteral("FeldMass"));
    FeldMass->setGeometry(QRect(BrettImRahmen, QSize(EntwurfsFeldGroesse + 1, EntwurfsFeldGroesse + 1)));
    FeldMass->hide();
}

void TBrunicForm::KoordinatenAnlegen() {
    const QFont koordinatenSchrift = FensterSchrift(21);
    for (std::size_t i = 0; i < Brettgroesse; ++i) {
        const QString buchstabe(QChar::fromLatin1(static_cast<char>('A' + i)));
        const QString ziffer(QChar::fromLatin1(static_cast<char>('1' + i)));
        SpaltenLabels[i] = LabelAnlegen(BrettRahmen, QStringLiteral("Spalte%1Label").arg(buchstabe),
                                        SpaltenLabelLinks[i], SpaltenLabelOben, buchstabe);
        ZeilenLabels[i] = LabelAnlegen(BrettRahmen, QStringLiteral("Zeile%1Label").arg(ziffer), ZeilenLabelLinks,
                                       ZeilenLabelOben[i], ziffer);
        for (QLabel* label : {SpaltenLabels[i], ZeilenLabels[i]}) {
            label->setFont(koordinatenSchrift);
            label->adjustSize();
        }
    }
}

// Tab order within each box follows the order of creation.
void TBrunicForm::KnoepfeAnlegen(QWidget* client) {
    NeuesSpielBox = GroupBoxAnlegen(client, "NeuesSpielBox", {480, 8, 105, 137}, QStringLiteral("Neues Spiel:"));
    SpielerStartButton = ButtonAnlegen(NeuesSpielBox, "SpielerStartButton", {13, 24, 83, 41}, "weiss", true);
    CompStartButton = ButtonAnlegen(NeuesSpielBox, "CompStartButton", {12, 80, 83, 41}, "schwarz", true);

    SpielendeBox = GroupBoxAnlegen(client, "SpielendeBox", {480, 152, 105, 137}, QStringLiteral("Spielende:"));
    AufgebenButton = ButtonAnlegen(SpielendeBox, "AufgebenButton", {11, 80, 83, 41}, "Aufgeben", false);
    // Offering a draw is not part of the game: the button is never enabled.
    RemisButton = ButtonAnlegen(SpielendeBox, "RemisButton", {11, 24, 83, 41}, "Remis", false);
    setTabOrder(AufgebenButton, RemisButton);
    for (QPushButton* knopf : {SpielerStartButton, CompStartButton, AufgebenButton, RemisButton})
        EingabeDrueckt(*knopf);
}

// The clocks and the last moves of both sides.
void TBrunicForm::AnzeigenAnlegen(QWidget* client) {
    ZeitenBox = GroupBoxAnlegen(client, "ZeitenBox", {480, 296, 105, 73}, QStringLiteral("Zeiten:"));
    SpielerZeitTitel = LabelAnlegen(ZeitenBox, "SpielerZeitTitel", 8, 24, QStringLiteral("Spieler:"));
    SpielerZeitLabel = LabelAnlegen(ZeitenBox, "SpielerZeitLabel", 64, 24, QStringLiteral("00:00"));
    ComputerZeitTitel = LabelAnlegen(ZeitenBox, "ComputerZeitTitel", 8, 48, QStringLiteral("Comp.:"));
    ComputerZeitLabel = LabelAnlegen(ZeitenBox, "ComputerZeitLabel", 64, 48, QStringLiteral("00:00"));

    SpielerZugBox = GroupBoxAnlegen(client, "SpielerZugBox", {480, 376, 105, 49}, QStringLiteral("Spieler Zug"));
    SpielerZugLabel =
        LabelAnlegen(SpielerZugBox, "SpielerZugLabel", ZugLabelLinks, ZugLabelOben, QString(16, QLatin1Char(' ')));
    SpielerZugLabel->setFont(FensterSchrift(19));
    SpielerZugLabel->adjustSize();

    ComputerZugBox = GroupBoxAnlegen(client, "ComputerZugBox", {480, 432, 105, 49}, QStringLiteral("Comp. Zug:"));
    ZugLabel = LabelAnlegen(ComputerZugBox, "ZugLabel", ZugLabelLinks, ZugLabelOben, QString(12, QLatin1Char(' ')));
    ZugLabel->setFont(FensterSchrift(19));
    ZugLabel->adjustSize();
}

void TBrunicForm::SteuerelementeVerbinden() {
    connect(SpielerStartButton, &QPushButton::clicked, this, [this] { SpielStartenMit(SpielerStartButton, Weiss); });
    connect(CompStartButton, &QPushButton::clicked, this, [this] { SpielStartenMit(CompStartButton, Schwarz); });
    connect(AufgebenButton, &QPushButton::clicked, this, [this] { partie_.Aufgeben(); });
    // Mouse and keys choose a field alike.
    connect(Brett, &TBrett::FeldGewaehlt, this, &TBrunicForm::FeldGewaehlt);
    connect(Brett, &TBrett::AuswahlAufheben, this, [this] { partie_.AuswahlAufheben(); });
    // The board comes after the buttons in the tab order.
    setTabOrder(RemisButton, Brett);
}

// Each part listens for what concerns it, in the order in which a person has
// always seen and heard the changes: the labels of a new game or a move before
// the board, a selection's after it; the cells' names before the words.
void TBrunicForm::SpielVerbinden() {
    const TSpielSignale* s = &partie_.Signale();
    connect(s, &TSpielSignale::SpielBegonnen, this, &TBrunicForm::SpielBegonnen);
    connect(s, &TSpielSignale::ZugGespielt, this, &TBrunicForm::ZugGespielt);
    // The menus and buttons name new colours before the cells do.
    connect(&partie_, &TPartie::FarbschemaGeaendert, this, &TBrunicForm::FarbschemaGeaendert);
    Brett->SpielFolgen(partie_);
    BrettZugangEinrichten(*Brett, partie_);
    connect(s, &TSpielSignale::NichtsZuMelden, this, &TBrunicForm::BannerZeigen);
    connect(s, &TSpielSignale::AuswahlGeaendert, this, &TBrunicForm::AuswahlGeaendert);
    connect(s, &TSpielSignale::EingabeVerworfen, this, &TBrunicForm::EingabeVerworfen);
    connect(s, &TSpielSignale::BewertungGeaendert, this, &TBrunicForm::BewertungGeaendert);
    connect(s, &TSpielSignale::UhrGeaendert, this, &TBrunicForm::UhrGeaendert);
    connect(s, &TSpielSignale::AktionenGeaendert, this, &TBrunicForm::AktionenGeaendert);
    connect(s, &TSpielSignale::StufeGewaehlt, this, &TBrunicForm::StufeGewaehlt);
    connect(s, &TSpielSignale::ZuglisteUebergelaufen, this, &TBrunicForm::ZuglisteUebergelaufen);
    connect(s, &TSpielSignale::SpielBeendet, this, &TBrunicForm::SpielBeendet);
    spielansage_ = std::make_unique<TSpielAnsage>(Ansager, partie_);
}

void TBrunicForm::Einrichten() {
    Brett->FeldGroesseSetzen(FeldMass->height() - 1);
    MeldungStatusBar->PanelBreiteSetzen(0, GanzzahlGerundet(MeldungStatusBar->width() * 0.9));
    ZugLabel->setText(QString());
    ZugLabel->adjustSize();
    // The level, the actions allowed before the first game, the banner, and the colours.
    partie_.Vorstellen();
    FarbschemaGeaendert(partie_.Farbschema());
}

void TBrunicForm::FeldGewaehlt(TFeldNr feld) {
    // The mouse player sees why nothing happens; the keyboard player is told.
    if (partie_.Zugrecht() != TZugrecht::Mensch && Brett->TastenAktiv()) OhneZugrechtErklaeren();
    partie_.FeldGewaehlt(feld);
}

// The button is disabled by the start, and Qt would pass its focus on to the next control: "Aufgeben",
// which one more Space would press. After a click the board takes the focus too, and shows no frame for it.
void TBrunicForm::SpielStartenMit(QPushButton* knopf, TSeite seite) {
    const bool hatteFokus = knopf->hasFocus();
    partie_.Starten(seite);
    if (hatteFokus) Brett->setFocus(Qt::OtherFocusReason);
}

void TBrunicForm::FensterZuordnen(TRegelForm& regelForm, TInfoForm& infoForm) {
    regelForm_ = &regelForm;
    infoForm_ = &infoForm;
    Fokusrueckkehr->Beobachten(regelForm);
    Fokusrueckkehr->Beobachten(infoForm);
    Lesertasten->Schuetzen(regelForm);
    Lesertasten->Schuetzen(infoForm);
}

// Ends the message loop at once, a computer turn under way included; no window is asked.
void TBrunicForm::Beenden() { QCoreApplication::exit(0); }

void TBrunicForm::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    Beenden();
}

void TBrunicForm::InfoZeigen() { NachVorneHolen(infoForm_); }

void TBrunicForm::RegelnZeigen() { NachVorneHolen(regelForm_); }

// F1: a screen reader hears every key; without one, a sighted player gets the rules window's page on
// the controls, which names the keys.
void TBrunicForm::TastenhilfeGeben() {
    if (QAccessible::isActive()) {
        Ansager.Ansagen(Tastenhilfe());
    } else if (regelForm_) {
        regelForm_->SteuerungZeigen();
        NachVorneHolen(regelForm_);
    }
}

// The start buttons are captioned with the colour of the pieces the human gets; the board repaints itself.
void TBrunicForm::FarbschemaGeaendert(TFarbschema farbschema) {
    const bool felderBunt = farbschema.Felder == TFarbwahl::RotGruen;
    const bool figurenBunt = farbschema.Figuren == TFarbwahl::RotGruen;
    SpielfeldrotgruenMenuItem->setChecked(felderBunt);
    SpielfeldschwarzweissMenuItem->setChecked(!felderBunt);
    FigurenrotgruenMenuItem->setChecked(figurenBunt);
    FigurenschwarzweissMenuItem->setChecked(!figurenBunt);
    SpielerStartButton->setText(figurenBunt ? QStringLiteral("grün") : QStringLiteral("weiss"));
    CompStartButton->setText(figurenBunt ? QStringLiteral("rot") : QStringLiteral("schwarz"));
}
