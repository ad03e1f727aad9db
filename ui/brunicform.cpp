/*
 * Builds the main window and joins its controls to the game. The constructor creates the controls,
 * the menus and the timers in turn, then runs FormCreate, which needs them all. From then on
 * clicks, menu commands and timer ticks are passed to steuerung_, which holds the game's state;
 * the board reads that state directly. Only the colours, the two extra windows and the end of the
 * program are handled by the window itself.
 */
#include "ui/brunicform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>

#include "ui/brettzugang.h"
#include "ui/infoform.h"
#include "ui/regelform.h"
#include "ui/runden.h"
#include "ui/schriften.h"

namespace {

// The controls below are placed by fixed coordinates within this area: the status bar, for one,
// starts at 488 and with its height of 26 ends exactly at 514.
constexpr int ClientBreite = 592;
constexpr int ClientHoehe = 514;

// Labels size themselves to their text, keeping their place.
QLabel* LabelAnlegen(QWidget* eltern, const QString& name, int links, int oben, const QString& text) {
    // The parent owns the label. Its size is measured with the font it has now, so whoever sets
    // another font afterwards must call adjustSize again, as the coordinate and move labels do.
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    // Keeps Qt from reading a text that looks like markup as rich text.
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
    box->setFont(MsSansSerif(15));
    return box;
}

QPushButton* ButtonAnlegen(QWidget* eltern, const char* name, QRect ort, const QString& text, bool aktiv) {
    auto* button = new QPushButton(text, eltern);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(ort);
    button->setFont(MsSansSerif(16));
    button->setEnabled(aktiv);
    return button;
}

// Joining the group makes the entry one of several that exclude each other: checking it takes the
// check mark from the one that had it.
QAction* RadioItemAnlegen(QMenu* menue, QActionGroup* gruppe, const char* name, const QString& text, bool haken) {
    QAction* item = menue->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    item->setChecked(haken);
    gruppe->addAction(item);
    return item;
}

QMenu* SubmenueAnlegen(QWidget* eltern, const char* name, const QString& text) {
    auto* menue = new QMenu(text, eltern);
    menue->setObjectName(QLatin1String(name));
    return menue;
}

// Non-modal; a window already shown comes to the front instead of a second one opening.
void NachVorneHolen(QWidget* fenster) {
    // Lets the menu commands be called without a window to show; they then do nothing.
    if (!fenster) return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// Places of the coordinate labels in Panel1: the column labels under the board, the row labels beside it.
constexpr std::array<int, Brettgroesse> SpaltenLabelLinks{68, 132, 196, 260, 324, 388};
// The column places above lie 64 pixels apart, the edge of a field, so each label keeps the same
// offset to its column.
constexpr int SpaltenLabelOben = 432;
constexpr int ZeilenLabelLinks = 16;
// Index 0 belongs to rank 1 at the bottom, so the values fall: 376 for the first label, 61 for the
// sixth.
constexpr std::array<int, Brettgroesse> ZeilenLabelOben{376, 313, 250, 187, 124, 61};

}  // namespace

// steuerung_ receives the window before a single control exists. Its own FormCreate is therefore
// called only at the end of the setup, once there are labels, menus and timers to work with.
TBrunicForm::TBrunicForm(QWidget* eltern) : QMainWindow(eltern), steuerung_(*this, uhr_, zufall_) {
    setObjectName(QStringLiteral("BrunicForm"));
    setWindowTitle(QStringLiteral("Morvex"));
    // A single border: system menu and minimise box, no maximise box, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    SteuerelementeAnlegen();
    MenueAnlegen();
    TimerAnlegen();
    // Ties the window to the size its content asks for: the fixed client area with the menu bar
    // above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();

    // The window must have its final size before it is centred, because width() and height() go
    // into the position.
    adjustSize();
    // Half the window's size is taken off the centre of the free screen area, which leaves out
    // task bars. Without a screen the window stays where the system puts it.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The order of creation counts here. Controls created earlier come earlier in the tab order, and
// the board must exist before its signals are connected and its accessibility is set up.
void TBrunicForm::SteuerelementeAnlegen() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    // No layout manages the children, so the area gets a fixed size and each control its own
    // rectangle.
    client->setFixedSize(ClientBreite, ClientHoehe);
    client->setFont(MsSansSerif(11));
    // clBtnFace: the desktop palette's button colour, as in the toolkit.
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // The first panel's width of 520 is only a start value; FormCreate replaces it with a share of
    // the bar's width.
    MeldungStatusBar =
        new TStatusleiste(client, QStringLiteral("MeldungStatusBar"), {{520, Qt::AlignLeft}, {50, Qt::AlignRight}});
    MeldungStatusBar->setGeometry(0, 488, 592, 26);

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 465, 473);

    // The board keeps reading the state owned by steuerung_, so a new position needs no copying,
    // just a repaint.
    SpielFeldPaintBox = new TBrett(Panel1, steuerung_.Zustand());
    SpielFeldPaintBox->setObjectName(QStringLiteral("SpielFeldPaintBox"));
    // 385 pixels are six fields of 64 and one closing line. The field size itself is set later, in
    // FormCreate.
    SpielFeldPaintBox->setGeometry(40, 40, 385, 385);
    SpielFeldPaintBox->setCursor(Qt::ArrowCursor);

    // Never shown: only its height is read, and with it the board follows the form's scaling.
    EinzelFeldShape = new QWidget(Panel1);
    EinzelFeldShape->setObjectName(QStringLiteral("EinzelFeldShape"));
    // Its height of 65 includes one line more than a field, and FormCreate takes that off to get
    // 64.
    EinzelFeldShape->setGeometry(40, 40, 65, 65);
    EinzelFeldShape->hide();

    const QFont koordinatenSchrift = MsSansSerif(21);
    // Pointers to the named label members, so that one loop can create the labels and still fill
    // each member. Position i stands for column 'A' + i, and in the next array for rank '1' + i.
    std::array<QLabel**, Brettgroesse> spalten{&SpalteALabel, &SpalteBLabel, &SpalteCLabel,
                                               &SpalteDLabel, &SpalteELabel, &SpalteFLabel};
    std::array<QLabel**, Brettgroesse> zeilen{&Zeile1Label, &Zeile2Label, &Zeile3Label,
                                              &Zeile4Label, &Zeile5Label, &Zeile6Label};
    for (std::size_t i = 0; i < Brettgroesse; ++i) {
        const QString buchstabe(QChar::fromLatin1(static_cast<char>('A' + i)));
        const QString ziffer(QChar::fromLatin1(static_cast<char>('1' + i)));
        *spalten[i] = LabelAnlegen(Panel1, QStringLiteral("Spalte%1Label").arg(buchstabe), SpaltenLabelLinks[i],
                                   SpaltenLabelOben, buchstabe);
        *zeilen[i] = LabelAnlegen(Panel1, QStringLiteral("Zeile%1Label").arg(ziffer), ZeilenLabelLinks,
                                  ZeilenLabelOben[i], ziffer);
        // LabelAnlegen measured the text in the panel's font; the larger coordinate font needs a
        // second measuring or the label would be cut off.
        for (QLabel* label : {*spalten[i], *zeilen[i]}) {
            label->setFont(koordinatenSchrift);
            label->adjustSize();
        }
        // The same labels once more, reachable by index instead of by name.
        spaltenLabels_[i] = *spalten[i];
        zeilenLabels_[i] = *zeilen[i];
    }

    // Tab order within each box follows the order of creation.
    GroupBox2 = GroupBoxAnlegen(client, "GroupBox2", {480, 8, 105, 137}, QStringLiteral("Neues Spiel:"));
    SpielerStartButton = ButtonAnlegen(GroupBox2, "SpielerStartButton", {13, 24, 83, 41}, "weiss", true);
    CompStartButton = ButtonAnlegen(GroupBox2, "CompStartButton", {12, 80, 83, 41}, "schwarz", true);

    GroupBox3 = GroupBoxAnlegen(client, "GroupBox3", {480, 152, 105, 137}, QStringLiteral("Spielende:"));
    AufgebenButton = ButtonAnlegen(GroupBox3, "AufgebenButton", {11, 80, 83, 41}, "Aufgeben", false);
    // Offering a draw is not part of the game: the button is never enabled.
    RemisButton = ButtonAnlegen(GroupBox3, "RemisButton", {11, 24, 83, 41}, "Remis", false);
    setTabOrder(AufgebenButton, RemisButton);

    GroupBox4 = GroupBoxAnlegen(client, "GroupBox4", {480, 296, 105, 73}, QStringLiteral("Zeiten:"));
    Label13 = LabelAnlegen(GroupBox4, "Label13", 8, 24, QStringLiteral("Spieler:"));
    SpielerZeitLabel = LabelAnlegen(GroupBox4, "SpielerZeitLabel", 64, 24, QStringLiteral("00:00"));
    Label15 = LabelAnlegen(GroupBox4, "Label15", 8, 48, QStringLiteral("Comp.:"));
    ComputerZeitLabel = LabelAnlegen(GroupBox4, "ComputerZeitLabel", 64, 48, QStringLiteral("00:00"));

    GroupBox5 = GroupBoxAnlegen(client, "GroupBox5", {480, 376, 105, 49}, QStringLiteral("Spieler Zug"));
    // Blanks give the label a width while it shows nothing; it is measured again below, after its
    // font is set.
    SpielerZugLabel = LabelAnlegen(GroupBox5, "SpielerZugLabel", 18, 18, QString(16, QLatin1Char(' ')));
    SpielerZugLabel->setFont(MsSansSerif(19));
    SpielerZugLabel->adjustSize();

    GroupBox1 = GroupBoxAnlegen(client, "GroupBox1", {480, 432, 105, 49}, QStringLiteral("Comp. Zug:"));
    ZugLabel = LabelAnlegen(GroupBox1, "ZugLabel", 18, 18, QString(12, QLatin1Char(' ')));
    ZugLabel->setFont(MsSansSerif(19));
    ZugLabel->adjustSize();

    // The buttons decide nothing: each click goes straight to the method of steuerung_ that
    // carries its name.
    connect(SpielerStartButton, &QPushButton::clicked, this, [this] { steuerung_.SpielerStartButtonClick(); });
    connect(CompStartButton, &QPushButton::clicked, this, [this] { steuerung_.CompStartButtonClick(); });
    connect(AufgebenButton, &QPushButton::clicked, this, [this] { steuerung_.AufgebenButtonClick(); });
    // Mouse and keys choose a field alike; the game takes it as a click on the field's centre.
    connect(SpielFeldPaintBox, &TBrett::feldGewaehlt, this, [this](TBrettfeld feld) {
        // The centre is worked out at the moment of the choice, so it fits the orientation the
        // board has then. A pixel position is needed because the game's entry point takes mouse
        // coordinates.
        const QPoint mitte = SpielFeldPaintBox->Geometrie().Mitte(feld);
        steuerung_.SpielFeldPaintBoxMouseDown(mitte.x(), mitte.y());
    });
    connect(SpielFeldPaintBox, &TBrett::auswahlAufheben, this, [this] { steuerung_.AuswahlAufheben(); });
    BrettZugangEinrichten(*SpielFeldPaintBox);
    // The board comes after the buttons in the tab order.
    setTabOrder(RemisButton, SpielFeldPaintBox);
}

// The order of the calls is the order in the bar: Info, Spielstärke, Farbwahl, Regeln, Ende. Info,
// Regeln and Ende are plain actions that act at once, without a menu to open.
void TBrunicForm::MenueAnlegen() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    InfoMenuItem = MainMenu1->addAction(QStringLiteral("Info"));
    InfoMenuItem->setObjectName(QStringLiteral("InfoMenuItem"));

    SchwierigkeitsgradMenuItem = SubmenueAnlegen(this, "SchwierigkeitsgradMenuItem", QStringLiteral("Spielstärke"));
    MainMenu1->addMenu(SchwierigkeitsgradMenuItem);
    // Three groups keep three choices apart: strength, board colours and piece colours. With a
    // single group, choosing a board colour would take the mark from the strength.
    auto* staerken = new QActionGroup(this);
    AnfaengerMenuItem =
        RadioItemAnlegen(SchwierigkeitsgradMenuItem, staerken, "AnfaengerMenuItem", QStringLiteral("Anfänger"), false);
    // The entry checked at the start; the strength in force is set by steuerung_.FormCreate, so
    // the two have to agree.
    FortgeschrittenerMenuItem = RadioItemAnlegen(SchwierigkeitsgradMenuItem, staerken, "FortgeschrittenerMenuItem",
                                                 QStringLiteral("Fortgeschrittener"), true);
    ProfiMenuItem =
        RadioItemAnlegen(SchwierigkeitsgradMenuItem, staerken, "ProfiMenuItem", QStringLiteral("Profi"), false);

    FarbwahlMenuItem = SubmenueAnlegen(this, "FarbwahlMenuItem", QStringLiteral("Farbwahl"));
    MainMenu1->addMenu(FarbwahlMenuItem);
    SpielfeldMenuItem = SubmenueAnlegen(FarbwahlMenuItem, "SpielfeldMenuItem", QStringLiteral("Spielfeld"));
    FarbwahlMenuItem->addMenu(SpielfeldMenuItem);
    auto* spielfeldFarben = new QActionGroup(this);
    SpielfeldschwarzweissMenuItem =
        RadioItemAnlegen(SpielfeldMenuItem, spielfeldFarben, "SpielfeldschwarzweissMenuItem", "schwarz / weiss", true);
    SpielfeldrotgruenMenuItem =
        RadioItemAnlegen(SpielfeldMenuItem, spielfeldFarben, "SpielfeldrotgruenMenuItem", "rot / grün", false);
    FigurenMenuItem = SubmenueAnlegen(FarbwahlMenuItem, "FigurenMenuItem", QStringLiteral("Figuren"));
    FarbwahlMenuItem->addMenu(FigurenMenuItem);
    auto* figurenFarben = new QActionGroup(this);
    FigurenschwarzweissMenuItem =
        RadioItemAnlegen(FigurenMenuItem, figurenFarben, "FigurenschwarzweissMenuItem", "schwarz / weiss", true);
    FigurenrotgruenMenuItem =
        RadioItemAnlegen(FigurenMenuItem, figurenFarben, "FigurenrotgruenMenuItem", "rot / grün", false);

    RegelnMenuItem = MainMenu1->addAction(QStringLiteral("Regeln"));
    RegelnMenuItem->setObjectName(QStringLiteral("RegelnMenuItem"));
    EndeMenuItem = MainMenu1->addAction(QStringLiteral("Ende"));
    EndeMenuItem->setObjectName(QStringLiteral("EndeMenuItem"));

    connect(InfoMenuItem, &QAction::triggered, this, &TBrunicForm::InfoMenuItemClick);
    connect(AnfaengerMenuItem, &QAction::triggered, this, [this] { steuerung_.AnfaengerMenuItemClick(); });
    connect(FortgeschrittenerMenuItem, &QAction::triggered, this,
            [this] { steuerung_.FortgeschrittenerMenuItemClick(); });
    connect(ProfiMenuItem, &QAction::triggered, this, [this] { steuerung_.ProfiMenuItemClick(); });
    // triggered comes from the user's choice and not from setChecked, so FarbenWaehlen can set the
    // marks without calling these handlers again.
    connect(SpielfeldschwarzweissMenuItem, &QAction::triggered, this, &TBrunicForm::SpielfeldschwarzweissMenuItemClick);
    connect(SpielfeldrotgruenMenuItem, &QAction::triggered, this, &TBrunicForm::SpielfeldrotgruenMenuItemClick);
    connect(FigurenschwarzweissMenuItem, &QAction::triggered, this, &TBrunicForm::FigurenschwarzweissMenuItemClick);
    connect(FigurenrotgruenMenuItem, &QAction::triggered, this, &TBrunicForm::FigurenrotgruenMenuItemClick);
    connect(RegelnMenuItem, &QAction::triggered, this, &TBrunicForm::RegelnMenuItemClick);
    connect(EndeMenuItem, &QAction::triggered, this, &TBrunicForm::EndeMenuItemClick);
}

// Each timer is a child of the window and does no more than pass its tick to steuerung_. The
// game's steps thus run from the event loop, and the window can paint and take input between them.
void TBrunicForm::TimerAnlegen() {
    SpielZeitTimer = new TZeitgeber(this, QStringLiteral("SpielZeitTimer"), false, 100);
    AlleZuegeTimer = new TZeitgeber(this, QStringLiteral("AlleZuegeTimer"), true, 0);
    CompZugEndeTimer = new TZeitgeber(this, QStringLiteral("CompZugEndeTimer"), true, 0);
    ZugwahlTimer = new TZeitgeber(this, QStringLiteral("ZugwahlTimer"), true, 0);
    connect(SpielZeitTimer, &TZeitgeber::OnTimer, this, [this] { steuerung_.SpielZeitTimerTimer(); });
    connect(AlleZuegeTimer, &TZeitgeber::OnTimer, this, [this] { steuerung_.AlleZuegeTimerTimer(); });
    connect(ZugwahlTimer, &TZeitgeber::OnTimer, this, [this] { steuerung_.ZugwahlTimerTimer(); });
    connect(CompZugEndeTimer, &TZeitgeber::OnTimer, this, [this] { steuerung_.CompZugEndeTimerTimer(); });
}

void TBrunicForm::FormCreate() {
    // The board gets its field size, 65 - 1 = 64, before the game's own setup runs, so anything
    // drawn from then on has a valid size.
    SpielFeldPaintBox->FeldGroesseSetzen(EinzelFeldShape->height() - 1);
    // Nine tenths of the bar go to the message panel: 592 * 0.9 = 532.8, which is then turned into
    // a whole number.
    MeldungStatusBar->PanelBreiteSetzen(0, GanzzahlGerundet(MeldungStatusBar->width() * 0.9));
    // Difficulty, piece counts, the emptied ZugLabel and the banner.
    steuerung_.FormCreate();
}

// Only the addresses are kept. The caller owns both windows and must keep them alive as long as
// the menu can open them.
void TBrunicForm::FensterZuordnen(TRegelForm& regelForm, TInfoForm& infoForm) {
    regelForm_ = &regelForm;
    infoForm_ = &infoForm;
}

// Ends the message loop at once, a computer turn under way included; no window is asked.
void TBrunicForm::EndeMenuItemClick() { QCoreApplication::exit(0); }

// Closing the main window ends the program even while the rules or info window is still open; Qt
// by itself would go on running until the last window is closed.
void TBrunicForm::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    EndeMenuItemClick();
}

void TBrunicForm::InfoMenuItemClick() { NachVorneHolen(infoForm_); }

void TBrunicForm::RegelnMenuItemClick() { NachVorneHolen(regelForm_); }

// Each command repaints the board in the chosen colours, a finished game's last position included.
void TBrunicForm::FarbenWaehlen(bool feldRotGruen, bool figurRotGruen) {
    // Both marks of each pair are set from the arguments, so the menu agrees with the board
    // whichever command made the call.
    SpielfeldrotgruenMenuItem->setChecked(feldRotGruen);
    SpielfeldschwarzweissMenuItem->setChecked(!feldRotGruen);
    FigurenrotgruenMenuItem->setChecked(figurRotGruen);
    FigurenschwarzweissMenuItem->setChecked(!figurRotGruen);
    // The board takes both schemes at once, which is why a command that changes one must pass the
    // other along unchanged.
    SpielFeldPaintBox->FarbenSetzen(feldRotGruen, figurRotGruen);
}

// The scheme that stays is read back from the board, so the window keeps no second copy that could
// differ.
void TBrunicForm::SpielfeldschwarzweissMenuItemClick() { FarbenWaehlen(false, SpielFeldPaintBox->FigurRotGruen()); }

void TBrunicForm::SpielfeldrotgruenMenuItemClick() { FarbenWaehlen(true, SpielFeldPaintBox->FigurRotGruen()); }

// The start buttons are captioned with the colour of the pieces the human gets.
void TBrunicForm::FigurenschwarzweissMenuItemClick() {
    SpielerStartButton->setText(QStringLiteral("weiss"));
    CompStartButton->setText(QStringLiteral("schwarz"));
    FarbenWaehlen(SpielFeldPaintBox->FeldRotGruen(), false);
}

void TBrunicForm::FigurenrotgruenMenuItemClick() {
    // Green stands for Weiss and red for the other side, the same pairing that FigurBeschreibung
    // uses for screen readers. Both places must change together.
    SpielerStartButton->setText(QStringLiteral("grün"));
    CompStartButton->setText(QStringLiteral("rot"));
    FarbenWaehlen(SpielFeldPaintBox->FeldRotGruen(), true);
}
