/*
 * Edits a control definition or an account collection as one unit: a head in pocMain and its lines
 * in pocLinier, each with its own session. HentDefinition brings both from the server, and Gem
 * commits the head, whose post-commit handler GemEfterCommit sends head and lines together and
 * reads them back. Line edits stay local until then, and FLinierAendret remembers them after the
 * grid has committed a row. FTabelType picks which of the two kinds is read, shown and saved, so
 * unsaved work has to be settled before it changes. The formula numbers of the head choose the
 * templates drawn beside it.
 */
#include "modules/opgoerelseadmin/forms/FKontrolDefinition.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "modules/opgoerelseadmin/forms/FKopierFormelled.h"

using namespace Q27Layout;
using kontrol::Feltnavnkode;
using kontrol::Felttypekode;
using kontrol::FilterTalKode;
using kontrol::HvisSaaKode;
using kontrol::OverordnetGennemlobsKriterierKode;
using kontrol::VendfortegnKode;

namespace {

// Stands for "no value" in the integer fields and is distinct from 0. Code that treats both as
// empty goes through KdSat; a test against 0 alone would let this value through as a number.
constexpr int kKdNull = TQ27CorbaObject::NullInt;
const QColor kKdNoeglefelt(0xD2, 0xE1, 0xF6);

// The grid's columns by design index.
enum TKdKolonne {
    // The values are positions in kKdKolonner, so both must be reordered together: OpretKolonner
    // uses them to find a column, and CelleVaerdi and SaetCelle switch on them. The columns after
    // kdVendfortegn have no name here because they are bound to a property and need no special
    // handling.
    kdHvisSaa = 0,
    kdFormelLed,
    kdLbnr,
    kdFra,
    kdFraSpec,
    kdTil,
    kdTilSpec,
    kdVirksomhed,
    kdPerson,
    kdFraSted,
    kdTilSted,
    kdFraProd,
    kdTilProd,
    kdFeltnavn,
    kdFelttype,
    kdFiltertal,
    kdVendfortegn,
};

// A column with an empty property name gets its content from CelleVaerdi and hands its edits to
// SaetCelle; the others are tied to the named property of the line. The two "Ajourført" columns
// lack the final flag that the editable ones carry.
const TQ27Kolonne kKdKolonner[] = {
    {"S", "H", "", tyString, 20, 1, 0, 0, taCenter, true},
    {"FM", "Id", "formelLed", tyString, 24, 1, 0, 0, taCenter, true},
    // Four digits, so that a number above 999 reaches the line's own check.
    {"Løb", "Nr.", "lbnr", tyInteger, 30, 4, 4, 0, taRightJustify, true},
    {"Kontoref.nr.", "Fra", "", tyString, 38, 4, 0, 0, taRightJustify, true},
    {"-", "S1", "", tyString, 22, 2, 0, 0, taRightJustify, true},
    {"-", "Til", "", tyString, 38, 4, 0, 0, taRightJustify, true},
    {"-", "S2", "", tyString, 22, 2, 0, 0, taRightJustify, true},
    {"V", "", "", tyString, 18, 1, 0, 0, taRightJustify, true},
    {"P", "", "", tyString, 18, 1, 0, 0, taRightJustify, true},
    {"Sted", "Fra", "", tyString, 26, 2, 0, 0, taRightJustify, true},
    {"-", "Til", "", tyString, 26, 2, 0, 0, taRightJustify, true},
    {"Prod", "Fra", "", tyString, 38, 4, 0, 0, taRightJustify, true},
    {"-", "Til", "", tyString, 38, 4, 0, 0, taRightJustify, true},
    {"Felt", "Navn", "", tyString, 44, 8, 0, 0, taLeftJustify, true},
    {"-", "Type", "", tyString, 44, 10, 0, 0, taLeftJustify, true},
    {"Fortegn", "+/-", "", tyString, 40, 12, 0, 0, taCenter, true},
    {"-", "V", "", tyString, 28, 5, 0, 0, taCenter, true},
    {"Konstant", "", "konstant", tyDouble, 84, 13, 9, 3, taRightJustify, true, true, true},
    {"Gen", "Løb", "gennemlob", tyBoolean, 26, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourIni", tyString, 40, 6},
    {"-", "Dato", "ajourDato", tyDate, 64},
};

// The value behind the blank choice in both the field name and the field type list. SaetCelle
// turns it into Feltnavnkode::KONSTANT in one column and Felttypekode::KONSTANT2 in the other.
const QString kKdKonstantVaerdi = QStringLiteral("KONSTANT_a");
// Shown when a line holds a code that this form has no text for, so that the cell does not look
// blank.
const QString kKdUkendt = QStringLiteral("<?>");

// Runs parallel to kKdFeltnavnKoder: position i is the text of code i, so an entry must be added
// at the same place in both. "R4" has to stay last, because OpretKolonner stops filling the choice
// list when it meets it. A line that already holds R4 is still shown by name.
const char *const kKdFeltnavne[]
    = {"ANT", "KV1", "KV2", "BEL", "OPL", "GR1", "GR2", "SANT", "SKV1", "SKV2", "SBEL", "SOPL", "R1", "R2", "R3", "R4"};
const Feltnavnkode kKdFeltnavnKoder[] = {Feltnavnkode::ANT, Feltnavnkode::KV1, Feltnavnkode::KV2, Feltnavnkode::BEL,
    Feltnavnkode::OPL, Feltnavnkode::GR1, Feltnavnkode::GR2, Feltnavnkode::SANT, Feltnavnkode::SKV1, Feltnavnkode::SKV2,
    Feltnavnkode::SBEL, Feltnavnkode::SOPL, Feltnavnkode::R1, Feltnavnkode::R2, Feltnavnkode::R3, Feltnavnkode::R4};

// Parallel to kKdFelttypeKoder in the same way; a shifted entry would show and store the wrong
// type without any error.
const char *const kKdFelttyper[] = {"SP", "DP", "FP", "EO", "IO", "SE", "DE", "FE", "SU", "DU", "FU", "SO", "DO", "FO",
    "SUI", "DUI", "FUI", "SEI", "DEI", "FEI", "KON", "SUP", "SEA", "DB", "DBX", "DOX", "SB", "OPS"};
const Felttypekode kKdFelttypeKoder[] = {Felttypekode::SP, Felttypekode::DP, Felttypekode::FP, Felttypekode::EO,
    Felttypekode::IO, Felttypekode::SE, Felttypekode::DE, Felttypekode::FE, Felttypekode::SU, Felttypekode::DU,
    Felttypekode::FU, Felttypekode::SO, Felttypekode::DO, Felttypekode::FO, Felttypekode::SUI, Felttypekode::DUI,
    Felttypekode::FUI, Felttypekode::SEI, Felttypekode::DEI, Felttypekode::FEI, Felttypekode::KON, Felttypekode::SUP,
    Felttypekode::SEA, Felttypekode::DB, Felttypekode::DBX, Felttypekode::DOX, Felttypekode::SB, Felttypekode::OPS};

// The radio group lists "Sted" before "Produktionsgren".
const OverordnetGennemlobsKriterierKode kKdKriterier[]
    = {OverordnetGennemlobsKriterierKode::INGEN, OverordnetGennemlobsKriterierKode::ALLE,
        OverordnetGennemlobsKriterierKode::GRUND, OverordnetGennemlobsKriterierKode::UNDERKONTO,
        OverordnetGennemlobsKriterierKode::STED, OverordnetGennemlobsKriterierKode::PROD};

// Counts both the null value and 0 as "not filled in", which is how most number cells are shown
// blank.
bool KdSat(int Vaerdi)
{
    return Vaerdi != kKdNull && Vaerdi != 0;
}

QString KdTal(int Vaerdi)
{
    return KdSat(Vaerdi) ? QString::number(Vaerdi) : QString();
}

// A place or branch: with the other end of its pair set, its own value shows, 0 included.
QString KdParTal(int Vaerdi, int Anden)
{
    // Example: a range from place 0 to place 5 shows "0" and "5", because the set end makes the
    // zero meaningful. With 0 in both ends neither counts as set, and both cells stay blank.
    if (KdSat(Anden))
        return Vaerdi == kKdNull ? QString() : QString::number(Vaerdi);
    return KdTal(Vaerdi);
}

// An account without a sub-account shows "00", so account 1200 with sub-account 0 reads 1200 and
// 00. Without an account the cell is blank unless a sub-account is set.
QString KdUnderkonto(int Konto, int Underkonto)
{
    if (KdSat(Konto) && !KdSat(Underkonto))
        return QStringLiteral("00");
    return KdTal(Underkonto);
}

// Gives -1 for a code outside the table. KONSTANT is such a code, so CelleVaerdi tests for it
// before asking here.
int KdFeltnavnIndeks(Feltnavnkode Kode)
{
    const auto *i = std::find(std::begin(kKdFeltnavnKoder), std::end(kKdFeltnavnKoder), Kode);
    return i == std::end(kKdFeltnavnKoder) ? -1 : int(i - std::begin(kKdFeltnavnKoder));
}

// KONSTANT2 is not in the table either and is likewise handled by the caller first; -1 otherwise
// leads to the unknown mark.
int KdFelttypeIndeks(Felttypekode Kode)
{
    const auto *i = std::find(std::begin(kKdFelttypeKoder), std::end(kKdFelttypeKoder), Kode);
    return i == std::end(kKdFelttypeKoder) ? -1 : int(i - std::begin(kKdFelttypeKoder));
}

// The labels of rows 2 to 4 of the if-formula by its number.
struct TKdHvisLabels
{
    // The key searched by VisHvisFormel. A number with no entry hides the template panel instead
    // of showing an empty formula.
    int Nr;
    const char *Raekke2;
    const char *Raekke3;
    const char *Raekke4;
};

// A then-formula's comparison and how many of its rows it shows.
struct TKdSaaLabel
{
    int Nr;
    const char *Label;
    // Counts the first fraction too: 2 shows it and the x row, 3 adds the y row. The extra row of
    // the empty formula is not part of this count but is added in VisSaaFormel.
    int Raekker;
};

// Number 0 is a real entry with a blank comparison, so a definition without a then-formula still
// shows the bare template, while the null value finds no entry and hides the panel.
const TKdSaaLabel kKdSaaFormler[] = {
    {0, "  ", 3},
    {150, "<=", 3},
    {151, "<", 3},
    {152, "=", 2},
    {153, "<=", 2},
    {154, "<", 2},
    {155, "=/", 2},
};

const TKdHvisLabels kKdHvisFormler[] = {
    {100, ">=", "eller", ">="},
    {101, ">=", "eller", ">"},
    {102, ">=", "eller", "=/"},
    {103, ">", "eller", ">="},
    {104, ">", "eller", ">"},
    {105, ">", "eller", "=/"},
    {106, "=/", "eller", ">="},
    {107, "=/", "eller", ">"},
    {108, "=/", "eller", "=/"},
    {109, ">=", "og", ">="},
    {110, ">=", "og", ">"},
    {111, ">=", "og", "=/"},
    {112, ">", "og", ">="},
    {113, ">", "og", ">"},
    {114, ">", "og", "=/"},
    {115, "=/", "og", ">="},
    {116, "=/", "og", ">"},
    {117, "=/", "og", "=/"},
    {118, "=", "og", "="},
};

// One fraction of a template behind its label: the numerator, the bar with its factor, the denominator.
QString KdBroek(const QString &Label, const char *Taeller, const char *Streg, const char *Naevner)
{
    // The blanks are as wide as the label, so numerator and denominator start in the same column
    // as the bar. With a five-character label all three begin after six characters. The alignment
    // holds because the labels that show the text use a fixed-width font.
    const QString plads(Label.size(), QLatin1Char(' '));
    return plads + QLatin1Char(' ') + QString::fromLatin1(Taeller) + QLatin1Char('\n') + Label + QLatin1Char(' ')
        + QString::fromLatin1(Streg) + QLatin1Char('\n') + plads + QLatin1Char(' ') + QString::fromLatin1(Naevner);
}

// Pads to five characters, the length of "eller", the longest label of the if-formulas. A longer
// text would not be cut and would push its bar out of line with the other rows.
QString KdLabel(const char *Tekst)
{
    return QString::fromLatin1(Tekst).leftJustified(5, QLatin1Char(' '));
}

} // namespace

// FSidstHentet starts as null, so the first number typed differs from it and is fetched when the
// field is left. The menus are made before the toolbar, because the buttons are connected to the
// menu actions, and the grid columns after the layout, because that creates the grid.
TfrmKontrolDefinition::TfrmKontrolDefinition(QWidget *Owner)
    : TfrmQ27(Owner)
    , FSidstHentet(kKdNull)
{
    setObjectName(QStringLiteral("frmKontrolDefinition"));
    SetKeyPreviewEmbedded(true);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TKontrolDefinitionStateCO>().Session(Q27_SESSION(esMain));
    const auto linier
        = Q27_CONTROLLER(pocLinier).Class<TKontrolDefinitionLinieStateCO>().Session(Q27_SESSION(esLinier));

    OpretMenuer();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie, false);
    Build(cbarMain,
        Row({Q27_CONTROL(btnSletLinie).Caption("Slet linie"), Q27_CONTROL(btnFortryd).Caption("Fortryd"), Spacing(8),
                Q27_CONTROL(btnSlet), Q27_CONTROL(btnNy), Q27_CONTROL(btnGem), Q27_CONTROL(btnKopi),
                Q27_CONTROL(btnkopiTil), Q27_CONTROL(btnKopiformelled).Caption("Kopi formelled"), Spacing(8),
                Q27_CONTROL(btnKontoplan).Caption("Kontoplan"), Q27_CONTROL(btnPgren).Caption("P. gren"),
                Q27_CONTROL(btnSted).Caption("Sted"), Spacing(8), Q27_CONTROL(btnKontrolElGenerelKonto),
                Label(QStringLiteral("Alt+F+V")), Stretch()})
            .Margins(2)
            .Spacing(4));
    // The toolbar has no logic of its own: a click triggers the paired action, which does nothing
    // while it is disabled. UpdateControlStates pairs most of them again to copy the enabled
    // state, so a new button that can be disabled belongs in both lists.
    const QList<std::pair<QPushButton *, QAction *>> knapper = {{btnSletLinie, pm1SletLinie}, {btnFortryd, pm1Fortryd},
        {btnSlet, mniSlet}, {btnNy, mniNyLinie}, {btnGem, mniGem}, {btnKopi, mniKopi}, {btnkopiTil, mniKopiTil},
        {btnKopiformelled, mniKopiformelled}, {btnKontoplan, mniKontoplan}, {btnPgren, mniPgren}, {btnSted, mniSted},
        {btnKontrolElGenerelKonto, mniKontrolElGenerelKonto}};
    for (const auto &[knap, punkt] : knapper) {
        // The buttons must not take the focus. "Slet linie" and "Kopi formelled" work only while
        // the grid has it, and a click that moved it to the button would stop them.
        knap->setFocusPolicy(Qt::NoFocus);
        knap->setAutoDefault(false);
        connect(knap, &QPushButton::clicked, punkt, &QAction::trigger);
    }

    rgGennemloeb = new QGroupBox(QString::fromUtf8("&Overordnet gennemløbskriterie"));
    rgGennemloeb->setObjectName(QStringLiteral("rgGennemloeb"));
    FGennemloebKnapper = new QButtonGroup(this);
    {
        auto *lag = new QVBoxLayout(rgGennemloeb);
        lag->setSpacing(1);
        int i = 0;
        // The button's id is its position here and its index in kKdKriterier, so the texts must
        // keep that order. Id 3, "Specifikation", stands for UNDERKONTO.
        for (const char *tekst : {"Ingen", "Alle", "Grund", "Specifikation", "Sted", "Produktionsgren"}) {
            auto *knap = new QRadioButton(QString::fromLatin1(tekst), rgGennemloeb);
            knap->setObjectName(QStringLiteral("rbGennemloeb%1").arg(i));
            FGennemloebKnapper->addButton(knap, i++);
            lag->addWidget(knap);
        }
    }

    // These return a function that sets the length limit when the control is created. The number
    // is captured by value, since the inner function outlives the call that made it.
    const auto tal = [](int Cifre) { return [Cifre](TQ27ObjectNumEdit *E) { E->SetKOVCifre(Cifre); }; };
    const auto tekst = [](int Tegn) { return [Tegn](TQ27ObjectEdit *E) { E->setMaxLength(Tegn); }; };
    Build(this,
        Column({
            Widget(cbarMain),
            Q27_CONTROL(panHoved).Help(101100).Layout(Row({
                Column({
                    Form({
                        Field(QStringLiteral("&Nummer"),
                            Q27_CONTROL(edkontrolNr).MinimumWidth(70).With([](TQ27NumEdit *E) {
                                E->SetKOVCifre(6);
                                E->SetKOVThousandSeparator(false);
                            })),
                        Field(QStringLiteral("Hvis-formel nr."),
                            Q27_CONTROL(edhvisProcedure).Bind("hvisProcedure").With(tal(3))),
                        Field(QString::fromUtf8("Så-formel nr."),
                            Q27_CONTROL(edsaaProcedure).Bind("saaProcedure").With(tal(3))),
                        Field(Q27_CONTROL(lblUdfaldstekstnr).Caption(QStringLiteral("Udfaldstekst nr.")),
                            Q27_CONTROL(edudfaldstekstnr).Bind("udfaldstekstnr").With(tal(2))),
                        Field(QString::fromUtf8("Ajourført dato"), Q27_CONTROL(edajourDato).Bind("ajourDato")),
                        Field(QString::fromUtf8("Ajourført af"), Q27_CONTROL(edajourIni).Bind("ajourIni")),
                    }),
                    Q27_CONTROL(lblTekst1),
                    Q27_CONTROL(lblTekst2),
                    Row({Q27_CONTROL(lblSumTekst).Caption(QStringLiteral("Tekst")),
                        Q27_CONTROL(edsumTekst).Bind("sumTekst").MinimumWidth(280).With(tekst(80))}),
                    Stretch(),
                }),
                Widget(rgGennemloeb),
                Group(Q27_CONTROL(gbUdfald).Help(101300), QStringLiteral("Kontrol&udfaldsstyring"),
                    Column({
                        Q27_CONTROL(panVariable)
                            .Layout(Form({
                                Field(QStringLiteral("Variable tekst S1"),
                                    Row({Q27_CONTROL(edvariableTekstS1).Bind("variableTekstS1").With(tekst(6)),
                                        Q27_CONTROL(cbgennemlobS1)
                                            .Bind("gennemlobS1")
                                            .Caption(QString::fromUtf8("Gennemløb"))})),
                                Field(QStringLiteral("Variable tekst S2"),
                                    Row({Q27_CONTROL(edvariableTekstS2).Bind("variableTekstS2").With(tekst(6)),
                                        Q27_CONTROL(cbgennemlobS2)
                                            .Bind("gennemlobS2")
                                            .Caption(QString::fromUtf8("Gennemløb"))})),
                                Field(QStringLiteral("Variable tekst S3"),
                                    Row({Q27_CONTROL(edvariableTekstS3).Bind("variableTekstS3").With(tekst(6)),
                                        Q27_CONTROL(cbgennemlobS3)
                                            .Bind("gennemlobS3")
                                            .Caption(QString::fromUtf8("Gennemløb"))})),
                                Field(QStringLiteral("Variable tekst S4"),
                                    Row({Q27_CONTROL(edvariableTekstS4).Bind("variableTekstS4").With(tekst(6)),
                                        Q27_CONTROL(cbgennemlobS4)
                                            .Bind("gennemlobS4")
                                            .Caption(QString::fromUtf8("Gennemløb"))})),
                            })),
                        Label(QString::fromUtf8("Isæt konto")),
                        Grid({
                            {Label(QStringLiteral("P")), Label(QStringLiteral("V")), Label(QStringLiteral("Grund")),
                                Label(QStringLiteral("Sp")), Label(QStringLiteral("Sted")),
                                Label(QStringLiteral("Prod")), Label(QStringLiteral("HF"))},
                            {Q27_CONTROL(edinsatPKode).Bind("insatPKode").With(tal(1)),
                                Q27_CONTROL(edinsatVKode).Bind("insatVKode").With(tal(1)),
                                Q27_CONTROL(edinsatGrund).Bind("insatGrund").With(tal(4)),
                                Q27_CONTROL(edinsatSpec).Bind("insatSpec").With(tal(2)),
                                Q27_CONTROL(edinsatSted).Bind("insatSted").With(tal(2)),
                                Q27_CONTROL(edinsatProd).Bind("insatProd").With(tal(4)),
                                Q27_CONTROL(edinsatFormelled).Bind("insatFormelled").With(tekst(2))},
                        }),
                        Stretch(),
                    })),
                Q27_CONTROL(panFormelHvis)
                    .Layout(Column({Label(QStringLiteral("Formel hvis")), Q27_CONTROL(lblFormelHvis), Stretch()})),
                Q27_CONTROL(panFormelSaa)
                    .Layout(Column({Label(QString::fromUtf8("Formel så")), Q27_CONTROL(lblFormelSaa), Stretch()})),
                Stretch(),
            })),
            Q27_CONTROL(panIndhold)
                .Help(101400)
                .Stretch(1)
                .Layout(Column({Label(QStringLiteral("&Indhold")), Q27_CONTROL(grid).Stretch(1)})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller, linier});
    layout()->setMenuBar(mmMain);
    fmErrorPanel->SkjulPanel();

    QPalette noegle = edkontrolNr->palette();
    noegle.setColor(QPalette::Base, kKdNoeglefelt);
    edkontrolNr->setPalette(noegle);
    // The two update stamps are shown but not edited. UpdateControlStates leaves them out of its
    // list, so they stay disabled for users with editing rights too.
    for (QWidget *felt : std::initializer_list<QWidget *>{edajourDato, edajourIni}) {
        felt->setEnabled(false);
        Graa(felt);
    }
    // The templates are drawn with blanks and dashes and line up only when the characters are
    // equally wide. Plain text keeps "<" and "<=" from being taken for markup.
    const QFont fast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLabel *formel : {lblFormelHvis, lblFormelSaa}) {
        formel->setFont(fast);
        formel->setTextFormat(Qt::PlainText);
    }
    panFormelHvis->hide();
    panFormelSaa->hide();

    OpretKolonner();

    pocMain->SetOnKOVChange([this](QObject *) { DefinitionSkiftet(); });
    // The radio group is not bound to the controller as the edit fields are, so a change of its
    // property, for instance by a rollback, has to be shown by hand.
    pocMain->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        if (Egenskab == QLatin1String("overordnetGennemlobsKriterier"))
            VisGennemloeb();
    });
    // The server save hangs on the head's commit and not on Gem itself, so whatever commits esMain
    // also sends the definition.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemEfterCommit(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    // Marks the lines as changed on each validation, with or without an error, because the grid
    // commits its rows to this session long before the definition is saved. An error beeps once,
    // or twice when it concerns the from-account.
    esLinier->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&, TKOVError *&Fejl) {
        FLinierAendret = true;
        if (Fejl) {
            QApplication::beep();
            if (Fejl->PropertyName() == QLatin1String("fra"))
                QApplication::beep();
        }
    });
    VisRaekkefejl(esLinier, fmErrorPanel);
    pocLinier->SetOnKOVChange([this](QObject *) { fmErrorPanel->RydFejl(); });

    // idClicked comes from the user's click, so VisGennemloeb can check a button without this
    // handler storing it again.
    connect(FGennemloebKnapper, &QButtonGroup::idClicked, this, [this](int Punkt) { GennemloebValgt(Punkt); });
    connect(edkontrolNr, &QLineEdit::editingFinished, this, [this] { NummerfeltForladt(); });
    // The templates follow what the field holds, before the controller stores it.
    const auto feltTal = [](const TQ27ObjectNumEdit *Felt) {
        // The edit field has its own null value as a double; it is translated to the integer null
        // that the template lookups and the definition use.
        const double v = Felt->GetKOVValue();
        return v == Felt->NullValue() ? kKdNull : int(v);
    };
    connect(edhvisProcedure, &QLineEdit::editingFinished, this, [this, feltTal] {
        if (AktuelDefinition())
            VisHvisFormel(feltTal(edhvisProcedure));
    });
    connect(edsaaProcedure, &QLineEdit::editingFinished, this, [this, feltTal] {
        TKontrolDefinitionStateCO *d = AktuelDefinition();
        if (!d)
            return;
        // Clearing the then-formula means formula 0 for a user who may edit: the 0 is stored in
        // the definition, put back in the field, and the empty template appears. For other users
        // the null stays and the panel is hidden.
        int nr = feltTal(edsaaProcedure);
        if (nr == kKdNull && MaaRette()) {
            nr = 0;
            const TKOVSessionScope session(esMain);
            d->SetsaaProcedure(0);
            edsaaProcedure->SetKOVValue(0);
        }
        VisSaaFormel(nr);
    });

    // Testing is offered to user types 10 and 12, though only 12 may edit. Test looks at the
    // visibility of this action again before it runs.
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    mniTest->setVisible(brugertype == 10 || brugertype == 12);
    lblTekst1->clear();
    lblTekst2->clear();
    VisTabelType();
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue()))
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Kontroldefinitioner"));
    SetFirstControl(edkontrolNr);
    UpdateControlStates();
    // Registers LaesIgen as the form's reload, which reads the shown number from the server again.
    SaetGenindlaesning([this] { LaesIgen(); });
}

TfrmKontrolDefinition::~TfrmKontrolDefinition()
{
    // Qt keeps the connection until the base object goes: the focus moves while the controls are freed.
    disconnect(FFokusForbindelse);
    // The controllers let go of the definition and its line before the grid is cut off and
    // emptied, so that neither still refers to an object whose list is being released.
    pocMain->SetObject(nullptr);
    pocLinier->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
}

// Builds the actions that the menu bar, the grid's popup menu and the toolbar share. The bar stays
// hidden because the constructor merges its groups into the main window's menu.
void TfrmKontrolDefinition::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    mmMain->hide();
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, const QKeySequence &Genvej = {}) {
        QAction *a = Handling(this, Navn).Caption(Utf8Tekst(Caption)).Menu(Menu);
        if (!Genvej.isEmpty()) {
            a->setShortcut(Genvej);
            // With the menu bar hidden, the action is also added to the form itself. Its shortcut
            // then works while the focus is somewhere inside this form, and another open form can
            // use the same keys.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        return a;
    };
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniNyLinie = punkt(rediger, "mniNyLinie", "N&y linie", QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSletLinie = punkt(rediger, "mniSletLinie", "Slet linie");
    mniFortryd = punkt(rediger, "mniFortryd", "Fortryd");
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    mniVisSummeringer = punkt(vis, "mniVisSummeringer", "Vis &summeringer");
    mniVaerktoejslinie = punkt(vis, "mniVaerktoejslinie", "&Værktøjslinie");
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniSlet = punkt(funktioner, "mniSlet", "Slet kontrol");
    mniGem = punkt(funktioner, "mniGem", "Gem kontrol");
    mniKopi = punkt(funktioner, "mniKopi", "Kopi kontrol");
    mniKopiTil = punkt(funktioner, "mniKopiTil", "Kopi til opsamling");
    mniKopiformelled = punkt(funktioner, "mniKopiformelled", "Kopi formelled");
    mniTest = punkt(funktioner, "mniTest", "Test kontrol");
    mniKontoplan = punkt(funktioner, "mniKontoplan", "Kontoplan", QKeySequence(Qt::CTRL | Qt::Key_K));
    mniPgren = punkt(funktioner, "mniPgren", "P. gren", QKeySequence(Qt::CTRL | Qt::Key_G));
    mniSted = punkt(funktioner, "mniSted", "Sted", QKeySequence(Qt::CTRL | Qt::Key_S));
    mniKontrolElGenerelKonto = punkt(funktioner, "mniKontrolElGenerelKonto", "Kontoopsamling (&V)");
    mniRegnemaskine = punkt(funktioner, "mniRegnemaskine", "Regnemaskine", QKeySequence(Qt::CTRL | Qt::Key_Return));

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pm1SletLinie = punkt(pmGrid, "pm1SletLinie", "Slet linie", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pm1Fortryd = punkt(pmGrid, "pm1Fortryd", "Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z));

    connect(mniNyLinie, &QAction::triggered, this, [this] { NyDefinition(); });
    // The two items in the main menu pass on to the popup actions, which hold the shortcuts. A
    // disabled popup action therefore blocks both ways in.
    connect(mniSletLinie, &QAction::triggered, pm1SletLinie, &QAction::trigger);
    connect(mniFortryd, &QAction::triggered, pm1Fortryd, &QAction::trigger);
    connect(pm1SletLinie, &QAction::triggered, this, [this] { SletLinie(); });
    connect(pm1Fortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniVisSummeringer, &QAction::triggered, this, [this] { VaelgDefinition(); });
    connect(mniSlet, &QAction::triggered, this, [this] { SletDefinition(); });
    connect(mniGem, &QAction::triggered, this, [this] { Gem(); });
    connect(mniKopi, &QAction::triggered, this, [this] { KopierDefinition(FTabelType); });
    // KopierDefinition saves the source first and needs FTabelType to still name the source's
    // kind, so the kind is switched afterwards and not at all when the copy was refused. With the
    // kinds numbered 0 and 1, "1 - FTabelType" gives the other one.
    connect(mniKopiTil, &QAction::triggered, this, [this] {
        if (KopierDefinition(1 - FTabelType)) {
            FTabelType = 1 - FTabelType;
            VisTabelType();
        }
    });
    connect(mniKopiformelled, &QAction::triggered, this, [this] { KopierFormelled(); });
    connect(mniTest, &QAction::triggered, this, [this] { Test(); });
    connect(mniKontrolElGenerelKonto, &QAction::triggered, this, [this] { SkiftTabel(); });
    connect(mniKontoplan, &QAction::triggered, this, [this] { VisKontoplan(); });
    connect(mniPgren, &QAction::triggered, this, [this] { VisProduktionsgrene(); });
    connect(mniSted, &QAction::triggered, this, [this] { VisSteder(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });
}

// Fills the column definitions, choice lists and callbacks. The design indexes are given out and
// Loaded is called after the columns are complete, and the grid starts locked until VisLinier
// opens it for a definition.
void TfrmKontrolDefinition::OpretKolonner()
{
    TilfoejKolonner(grid, kKdKolonner);
    TObjectListColumns *kolonner = grid->KOVColumns();
    // The texts and the values behind them are matched by position, so both lists need the same
    // length and order. CelleVaerdi has to return one of these values, not the text.
    const auto valg = [kolonner](int Kolonne, const QStringList &Tekster, const QStringList &Vaerdier) {
        TObjectColumn *k = kolonner->GetItem(Kolonne);
        k->ColButtonStyle = cbsCombo;
        k->ComboItems = Tekster;
        k->ComboValues = Vaerdier;
    };
    QStringList navne{QString()};
    QStringList navneVaerdier{kKdKonstantVaerdi};
    for (const char *n : kKdFeltnavne) {
        // Leaves the loop at "R4", so the name is not offered for new choices although CelleVaerdi
        // and SaetCelle know it.
        if (qstrcmp(n, "R4") == 0)
            break;
        navne.append(QString::fromLatin1(n));
        navneVaerdier.append(QString::fromLatin1(n));
    }
    valg(kdFeltnavn, navne, navneVaerdier);
    QStringList typer{QString()};
    QStringList typeVaerdier{kKdKonstantVaerdi};
    for (const char *t : kKdFelttyper) {
        typer.append(QString::fromLatin1(t));
        // The type "DO" has "_DO" as its value here. CelleVaerdi returns the same spelling and
        // SaetCelle turns it back, so the three places must change together.
        typeVaerdier.append(qstrcmp(t, "DO") == 0 ? QStringLiteral("_DO") : QString::fromLatin1(t));
    }
    valg(kdFelttype, typer, typeVaerdier);
    valg(kdFiltertal, {QString(), QStringLiteral("+"), QStringLiteral("-")},
        {QStringLiteral("ALLE_TAL"), QStringLiteral("KUN_POSITIVE"), QStringLiteral("KUN_NEGATIVE")});
    valg(kdVendfortegn, {QString(), QStringLiteral("V")}, {QStringLiteral("BLANK"), QStringLiteral("VEND")});
    for (int k = 0; k < kolonner->Count(); ++k)
        kolonner->GetItem(k)->DesignIndex = k;

    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocLinier);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmGrid);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->setMinimumHeight(160);

    // The account columns up to kdPerson, that is 3 to 8, open the chart of accounts, 9 and 10 the
    // places, and 11 and 12 the production branches. The index is captured by value, since the
    // callback runs long after the loop.
    for (int design = kdFra; design <= kdTilProd; ++design) {
        grid->RegistrerVisMulighedId(design, [this, design](TVisMulighederController *) {
            if (design <= kdPerson)
                VisKontoplan();
            else if (design <= kdTilSted)
                VisSteder();
            else
                VisProduktionsgrene();
        });
    }
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        if (auto *linie = dynamic_cast<TKontrolDefinitionLinieStateCO *>(Obj))
            Vaerdi = CelleVaerdi(linie, Kolonne);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl) {
        if (auto *linie = dynamic_cast<TKontrolDefinitionLinieStateCO *>(Obj))
            SaetCelle(linie, Kolonne, Vaerdi, Fejl);
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (!MaaRette() || !AktuelDefinition()) {
            Tilladt = false;
            return;
        }
        // A column without a property is named by its design index as text, so kdHvisSaa arrives
        // as "0". Together with the formula part and the running number it makes up the line's
        // key, which can be typed in a new line but is locked once the line has been stored.
        const bool noegle = Egenskab == QLatin1String("formelLed") || Egenskab == QLatin1String("lbnr")
            || Egenskab == QString::number(kdHvisSaa);
        Tilladt = !(noegle && ErGemt(Obj));
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        if (Obj && Obj == pocLinier->CurrentObject() && fmErrorPanel->HarFejl())
            Tekst = kFejlFarve;
    });
    grid->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
    // The first time the focus enters the grid after a change of definition, the cursor moves to
    // where typing can start: kdFra in a stored line, because its key cells are locked, and the
    // first column in a new one. FGridIndgaaet keeps later visits from moving the cursor;
    // DefinitionSkiftet clears it.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Ny) {
        if (!Ny || FGridIndgaaet || (Ny != grid && !grid->isAncestorOf(Ny)))
            return;
        FGridIndgaaet = true;
        if (!AktuelDefinition())
            return;
        TKOVForretningsKlasse *linie = grid->ObjectOfRow(grid->Row());
        // The jump waits until the focus change is finished. Whether the line is stored is worked
        // out beforehand and captured as a value, so the deferred call does not touch a line that
        // may be gone by then.
        QTimer::singleShot(0, grid, [this, gemt = ErGemt(linie)] {
            grid->GotoCell(grid->FixedCols() + (gemt ? kdFra : kdHvisSaa), grid->Row());
        });
    });
}

// User type 12 is the one that may edit. The test for a missing system object covers calls made
// while the program shuts down.
bool TfrmKontrolDefinition::MaaRette() const
{
    return SystemKlasse() && SystemKlasse()->aktuelBrugertype() == 12;
}

TKontrolDefinitionStateCO *TfrmKontrolDefinition::AktuelDefinition() const
{
    return dynamic_cast<TKontrolDefinitionStateCO *>(pocMain->CurrentObject());
}

TKontrolDefinitionLinieStateCO *TfrmKontrolDefinition::AktuelLinie() const
{
    return dynamic_cast<TKontrolDefinitionLinieStateCO *>(pocLinier->CurrentObject());
}

// Gives the lines in the grid's present order as borrowed pointers. They hold until the grid's
// list is replaced or emptied, so a caller that fetches a definition must ask again afterwards.
// Without a list the result is empty.
QList<TKontrolDefinitionLinieStateCO *> TfrmKontrolDefinition::Linier() const
{
    QList<TKontrolDefinitionLinieStateCO *> linier;
    const TKOVObjectList *liste = grid->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        if (auto *linie = dynamic_cast<TKontrolDefinitionLinieStateCO *>(liste->Objects(i)))
            linier.append(linie);
    }
    return linier;
}

// Supplies what the unbound columns show. For the columns with a choice list it returns the value
// behind the choice and not its text, and a code with no counterpart gives the unknown mark. Bound
// columns fall through to an empty value.
QVariant TfrmKontrolDefinition::CelleVaerdi(TKontrolDefinitionLinieStateCO *L, int Kolonne) const
{
    switch (Kolonne) {
    case kdHvisSaa:
        return L->hvisSaa() == HvisSaaKode::HVIS ? QStringLiteral("H")
            : L->hvisSaa() == HvisSaaKode::SAA   ? QStringLiteral("S")
                                                 : kKdUkendt;
    case kdFra:
        return KdTal(L->fra());
    case kdTil:
        return KdTal(L->til());
    case kdFraSpec:
        return KdUnderkonto(L->fra(), L->fraSpec());
    case kdTilSpec:
        return KdUnderkonto(L->til(), L->tilSpec());
    case kdVirksomhed:
        return KdTal(L->virksomhedkode());
    case kdPerson:
        return KdTal(L->personkode());
    case kdFraSted:
        // Both ends of the range are passed, because a 0 is shown when the other end is set.
        return KdParTal(L->fraSted(), L->tilSted());
    case kdTilSted:
        return KdParTal(L->tilSted(), L->fraSted());
    case kdFraProd:
        return KdParTal(L->fraProd(), L->tilProd());
    case kdTilProd:
        return KdParTal(L->tilProd(), L->fraProd());
    case kdFeltnavn: {
        if (L->feltnavn() == Feltnavnkode::KONSTANT)
            return kKdKonstantVaerdi;
        const int i = KdFeltnavnIndeks(L->feltnavn());
        return i < 0 ? kKdUkendt : QString::fromLatin1(kKdFeltnavne[i]);
    }
    case kdFelttype: {
        if (L->felttype() == Felttypekode::KONSTANT2)
            return kKdKonstantVaerdi;
        if (L->felttype() == Felttypekode::DO)
            return QStringLiteral("_DO");
        const int i = KdFelttypeIndeks(L->felttype());
        return i < 0 ? kKdUkendt : QString::fromLatin1(kKdFelttyper[i]);
    }
    case kdFiltertal:
        switch (L->filtertal()) {
        case FilterTalKode::KUN_POSITIVE:
            return QStringLiteral("KUN_POSITIVE");
        case FilterTalKode::KUN_NEGATIVE:
            return QStringLiteral("KUN_NEGATIVE");
        default:
            return QStringLiteral("ALLE_TAL");
        }
    case kdVendfortegn:
        return L->vendfortegn() == VendfortegnKode::BLANK ? QStringLiteral("BLANK")
            : L->vendfortegn() == VendfortegnKode::VEND   ? QStringLiteral("VEND")
                                                          : kKdUkendt;
    default:
        return {};
    }
}

// The counterpart of CelleVaerdi: turns the typed text or chosen value into the line's field
// inside esLinier, so that a rollback can undo it. A number column is handled by the table and
// returns early; the choice columns go to the switch below. An error is handed back through Fejl
// and the field keeps its old value.
void TfrmKontrolDefinition::SaetCelle(
    TKontrolDefinitionLinieStateCO *L, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl)
{
    const QString tekst = Vaerdi.toString().trimmed();
    const TKOVSessionScope session(esLinier);
    using TLinie = TKontrolDefinitionLinieStateCO;
    // The number columns: an account, sub-account, place or branch, where empty is 0, and the codes "V" and
    // "P", where empty or 0 is empty; a text that is no number is refused with the column's error.
    const struct
    {
        // One row per number column: the getter and setter to use, the error code for a text that
        // is no number, and whether the column is a code, in which 0 means empty.
        int Kolonne;
        int (TLinie::*Hent)() const;
        void (TLinie::*Saet)(int);
        int Fejl;
        bool Kode;
    } talKolonner[] = {
        {kdFra, &TLinie::fra, &TLinie::Setfra, FejlKonto, false},
        {kdFraSpec, &TLinie::fraSpec, &TLinie::SetfraSpec, FejlFraSpec, false},
        {kdTil, &TLinie::til, &TLinie::Settil, FejlKonto, false},
        {kdTilSpec, &TLinie::tilSpec, &TLinie::SettilSpec, FejlTilSpec, false},
        {kdVirksomhed, &TLinie::virksomhedkode, &TLinie::Setvirksomhedkode, FejlVKode, true},
        {kdPerson, &TLinie::personkode, &TLinie::Setpersonkode, FejlPKode, true},
        {kdFraSted, &TLinie::fraSted, &TLinie::SetfraSted, FejlSted, false},
        {kdTilSted, &TLinie::tilSted, &TLinie::SettilSted, FejlSted, false},
        {kdFraProd, &TLinie::fraProd, &TLinie::SetfraProd, FejlProd, false},
        {kdTilProd, &TLinie::tilProd, &TLinie::SettilProd, FejlProd, false},
    };
    for (const auto &k : talKolonner) {
        if (k.Kolonne != Kolonne)
            continue;
        bool ok = true;
        // Example: "0" typed in the V column is stored as the null value, while an empty
        // from-account is stored as 0. "12a" is no number, so the column's error is returned and
        // nothing is set.
        const bool tom = tekst.isEmpty() || (k.Kode && tekst == QLatin1String("0"));
        // A value equal to the present one is not set again, so that leaving a cell unchanged does
        // not mark the line as edited. Further down, typing 1200 as the to-account with both
        // sub-accounts 0 sets the to-sub-account to 99, and the range then covers the whole
        // account.
        const int ny = tom ? (k.Kode ? kKdNull : 0) : tekst.toInt(&ok);
        if (!ok)
            Fejl = TKOVError::CreateCode(QString(), k.Fejl, QString());
        else if (ny != (L->*k.Hent)())
            (L->*k.Saet)(ny);
        // An account range without sub-accounts covers sub-accounts 00 to 99.
        if ((Kolonne == kdFraSpec || Kolonne == kdTil) && L->til() > 0 && L->fraSpec() == 0
            && (L->tilSpec() == 0 || L->tilSpec() == kKdNull))
            L->SettilSpec(99);
        return;
    }
    switch (Kolonne) {
    case kdHvisSaa:
        // "H" in either case gives the if side; other text, blank included, gives the then side.
        L->SethvisSaa(tekst.toUpper() == QLatin1String("H") ? HvisSaaKode::HVIS : HvisSaaKode::SAA);
        break;
    case kdFeltnavn: {
        if (tekst.isEmpty() || tekst == kKdKonstantVaerdi) {
            L->Setfeltnavn(Feltnavnkode::KONSTANT);
            break;
        }
        // A text outside the table matches nothing and leaves the field name as it was.
        for (int i = 0; i < int(std::size(kKdFeltnavne)); ++i) {
            if (tekst == QLatin1String(kKdFeltnavne[i]))
                L->Setfeltnavn(kKdFeltnavnKoder[i]);
        }
        break;
    }
    case kdFelttype: {
        if (tekst.isEmpty() || tekst == kKdKonstantVaerdi) {
            L->Setfelttype(Felttypekode::KONSTANT2);
            break;
        }
        // Undoes the "_DO" spelling used in the choice list before the table is searched.
        const QString navn = tekst == QLatin1String("_DO") ? QStringLiteral("DO") : tekst;
        for (int i = 0; i < int(std::size(kKdFelttyper)); ++i) {
            if (navn == QLatin1String(kKdFelttyper[i]))
                L->Setfelttype(kKdFelttypeKoder[i]);
        }
        break;
    }
    case kdFiltertal:
        L->Setfiltertal(tekst == QLatin1String("KUN_POSITIVE") ? FilterTalKode::KUN_POSITIVE
                : tekst == QLatin1String("KUN_NEGATIVE")       ? FilterTalKode::KUN_NEGATIVE
                                                               : FilterTalKode::ALLE_TAL);
        break;
    case kdVendfortegn:
        L->Setvendfortegn(tekst == QLatin1String("VEND") ? VendfortegnKode::VEND : VendfortegnKode::BLANK);
        break;
    default:
        break;
    }
}

// Puts the form's texts, help contexts and visible fields in step with FTabelType. It reads no
// data, so callers that change the kind clear or fetch the definition themselves.
void TfrmKontrolDefinition::VisTabelType()
{
    const bool kontrol = FTabelType == TKontrolFacadeCO::TabelKontrolDefinitioner;
    setWindowTitle(kontrol ? QStringLiteral("Kontroldefinition") : QStringLiteral("Kontoopsamling"));
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        // The main window adds the period to the caption through the reference, so the title is
        // set twice: plain first, then with the addition.
        QString caption = windowTitle();
        hoved->TilfoejOpgavePeriode(caption);
        setWindowTitle(caption);
    }
    btnKontrolElGenerelKonto->setText(kontrol ? QStringLiteral("Kontoopsamling") : QStringLiteral("Kontroldefinition"));
    mniKontrolElGenerelKonto->setText(
        kontrol ? QStringLiteral("Kontoopsamling (&V)") : QStringLiteral("Kontroldefinition (&V)"));
    btnNy->setText(kontrol ? QStringLiteral("Ny kontrol") : QStringLiteral("Ny opsamling"));
    btnSlet->setText(kontrol ? QStringLiteral("Slet kontrol") : QStringLiteral("Slet opsamling"));
    btnGem->setText(kontrol ? QStringLiteral("Gem kontrol") : QStringLiteral("Gem opsamling"));
    btnKopi->setText(kontrol ? QStringLiteral("Kopi kontrol") : QStringLiteral("Kopi opsamling"));
    btnkopiTil->setText(kontrol ? QStringLiteral("Kopi til opsamling") : QStringLiteral("Kopi til kontrol"));
    mniTest->setText(kontrol ? QStringLiteral("Test kontrol") : QStringLiteral("Test opsamling"));
    // The menu items take their texts from the buttons, which must therefore have been renamed
    // above.
    mniSlet->setText(btnSlet->text());
    mniGem->setText(btnGem->text());
    mniKopi->setText(btnKopi->text());
    mniKopiTil->setText(btnkopiTil->text());
    setProperty("HelpContext", kontrol ? 101000 : 1070000);
    panHoved->setProperty("HelpContext", kontrol ? 101100 : 1070100);
    gbUdfald->setProperty("HelpContext", kontrol ? 101300 : 1070300);
    panIndhold->setProperty("HelpContext", kontrol ? 101400 : 1070400);
    // Outcome text number, variable texts and the two text lines belong to control definitions;
    // account collections show their own text field instead. KopierDefinition blanks the hidden
    // values when it copies to an account collection.
    for (QWidget *w :
        std::initializer_list<QWidget *>{lblUdfaldstekstnr, edudfaldstekstnr, panVariable, lblTekst1, lblTekst2})
        w->setVisible(kontrol);
    lblSumTekst->setVisible(!kontrol);
    edsumTekst->setVisible(!kontrol);
}

// Takes the number as an argument, so it can follow the edit field before the definition has been
// updated. Example: 110 finds ">=", "og" and ">", which reads as first fraction >= second, and
// third > 0.
void TfrmKontrolDefinition::VisHvisFormel(int Nummer)
{
    const auto *f = std::find_if(std::begin(kKdHvisFormler), std::end(kKdHvisFormler),
        [Nummer](const TKdHvisLabels &H) { return H.Nr == Nummer; });
    if (f == std::end(kKdHvisFormler)) {
        panFormelHvis->hide();
        return;
    }
    const QStringList raekker{
        KdBroek(KdLabel(""), "(a*b)-(e*f)", "------------------- * i", "(c*d)-(g*h)"),
        KdBroek(KdLabel(f->Raekke2), "(j*k)-(n*o)", "------------------- * x", "(l*m)-(p*q)"),
        KdBroek(KdLabel(f->Raekke3), "(r*s)-v", "(-------------------) * y", "(t*u)-w"),
        KdLabel(f->Raekke4) + QStringLiteral(" 0"),
    };
    lblFormelHvis->setText(raekker.join(QLatin1Char('\n')));
    panFormelHvis->show();
}

// Starts with two fractions and adds the y row when the table asks for three. Example: 152 gives
// two rows joined by "=", 150 gives three rows with "<=" before the second and third.
void TfrmKontrolDefinition::VisSaaFormel(int Nummer)
{
    const auto *f = std::find_if(
        std::begin(kKdSaaFormler), std::end(kKdSaaFormler), [Nummer](const TKdSaaLabel &S) { return S.Nr == Nummer; });
    if (f == std::end(kKdSaaFormler)) {
        panFormelSaa->hide();
        return;
    }
    const int raekker = f->Raekker;
    // The empty formula has a fourth row, but not in a control definition.
    const bool raekke4 = Nummer == 0 && FTabelType != TKontrolFacadeCO::TabelKontrolDefinitioner;
    const QString label = QString::fromUtf8(f->Label);
    const QString l = label.leftJustified(5, QLatin1Char(' '));
    QStringList vist{KdBroek(KdLabel(""), "(a*b)-(e*f)", "------------------- * i", "(c*d)-(g*h)"),
        KdBroek(l, "(j*k)-n", "------------------- * x", "(l*m)-o")};
    if (raekker >= 3)
        vist.append(KdBroek(l, "(p*q)-(t*u)", "------------------- * y", "(r*s)-(v*w)"));
    if (raekke4)
        vist.append(KdBroek(l, "(A*B)-(E*F)", "------------------- * I", "(C*D)-(G*H)"));
    lblFormelSaa->setText(vist.join(QLatin1Char('\n')));
    panFormelSaa->show();
}

// Brings the parts that are not bound to the controller in line with the current definition. It
// runs from the controller's change event and is also called directly after a fetch, a clearing or
// a new definition, so it must stay harmless when repeated.
void TfrmKontrolDefinition::DefinitionSkiftet()
{
    if (TKontrolDefinitionStateCO *d = AktuelDefinition()) {
        VisGennemloeb();
        VisHvisFormel(d->hvisProcedure());
        VisSaaFormel(d->saaProcedure());
    } else {
        panFormelHvis->hide();
        panFormelSaa->hide();
    }
    // The next time the grid is entered counts as the first for this definition, and the cursor is
    // placed again.
    FGridIndgaaet = false;
}

// Checks the button that matches the definition's criterion. Without a definition, or with a
// criterion outside kKdKriterier, no button is left checked.
void TfrmKontrolDefinition::VisGennemloeb()
{
    const TKontrolDefinitionStateCO *d = AktuelDefinition();
    const auto *i = d ? std::find(std::begin(kKdKriterier), std::end(kKdKriterier), d->overordnetGennemlobsKriterier())
                      : std::end(kKdKriterier);
    if (i == std::end(kKdKriterier)) {
        // An exclusive group refuses to uncheck its checked button, so the rule is lifted while
        // the buttons are cleared and restored at once.
        FGennemloebKnapper->setExclusive(false);
        for (QAbstractButton *knap : FGennemloebKnapper->buttons())
            knap->setChecked(false);
        FGennemloebKnapper->setExclusive(true);
        return;
    }
    FGennemloebKnapper->button(int(i - std::begin(kKdKriterier)))->setChecked(true);
}

// The click has already moved the mark, so for a user who may not edit it is set back from the
// definition. The criterion is stored only when it differs, which keeps a click on the checked
// button from counting as a change.
void TfrmKontrolDefinition::GennemloebValgt(int Punkt)
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || Punkt < 0 || Punkt >= int(std::size(kKdKriterier)))
        return;
    if (!MaaRette()) {
        VisGennemloeb();
        return;
    }
    if (d->overordnetGennemlobsKriterier() != kKdKriterier[Punkt]) {
        const TKOVSessionScope session(esMain);
        d->SetoverordnetGennemlobsKriterier(kKdKriterier[Punkt]);
    }
}

// Reads the field and not the definition, so a number just typed is returned before anything has
// been fetched. An empty field gives the null value, not 0, and callers have to test for it.
int TfrmKontrolDefinition::Nummerfelt() const
{
    const double v = edkontrolNr->GetKOVValue();
    return v == edkontrolNr->NullValue() ? kKdNull : int(v);
}

// Shows a numbered message whose text is found from the code and the arguments. The error object
// belongs to this method and is freed on return.
void TfrmKontrolDefinition::VisKode(int Kode, int Type, const QStringList &Argumenter, bool Ryd)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), Kode, QString(), Argumenter));
    fmErrorPanel->VisFejlOgPanel(fejl.get(), Type, Ryd);
}

// For messages with a fixed text instead of a code; earlier messages in the panel are removed.
void TfrmKontrolDefinition::VisTekst(const QString &Tekst)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
}

// Sorts by if or then side, formula part and running number and hands the list to the grid.
// Callers release their own references afterwards. Null gives an empty grid.
void TfrmKontrolDefinition::VisLinier(TKOVObjectList *Linier)
{
    if (Linier) {
        Linier->AddSortProperty(QStringLiteral("hvisSaa"), false);
        Linier->AddSortProperty(QStringLiteral("bFormelLedSort"), false);
        Linier->AddSortProperty(QStringLiteral("lbnr"), false);
        Linier->Sort();
    }
    // Depends on the current definition, so pocMain must have its object before the lines are
    // shown; otherwise the grid would be locked and without the empty line for new input.
    const bool ret = MaaRette() && AktuelDefinition();
    grid->SetKOVEditable(ret);
    grid->SetKOVMaintainEmptyLine(ret);
    grid->GenindlaesListe(Linier);
}

// Empties head, lines and templates and locks the grid. It neither rolls back the sessions nor
// resets FLinierAendret, and the number field is left as it is; callers see to that where they
// need it.
void TfrmKontrolDefinition::RydDefinition()
{
    grid->CancelCellEdit();
    pocLinier->SetObject(nullptr);
    pocMain->SetObject(nullptr);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->RydListe();
    lblTekst1->clear();
    lblTekst2->clear();
    DefinitionSkiftet();
}

// Discards local edits and reads the shown number again. The definition is cleared first, because
// HentDefinition refuses to replace one that has not been stored. The number is remembered
// beforehand and put back, so that the field agrees with what is read.
void TfrmKontrolDefinition::LaesIgen()
{
    const int nummer = Nummerfelt();
    if (nummer < 1 || nummer == kKdNull)
        return;
    grid->CancelCellEdit();
    esMain->Rollback();
    esLinier->Rollback();
    FLinierAendret = false;
    RydDefinition();
    edkontrolNr->SetKOVValue(nummer);
    HentDefinition(nummer, -1);
}

// Reads a definition and makes it current. Retning 1 searches forwards from Nummer, 0 backwards,
// and -1 is used to read a known number again. The definition found may have another number, which
// is reported at the end. Until the server has answered with a definition, the shown one stays in
// place.
void TfrmKontrolDefinition::HentDefinition(int Nummer, int Retning)
{
    // Focus changes and message boxes during a fetch can set off NummerfeltForladt, which would
    // start a second fetch inside the first.
    if (FHenter)
        return;
    // A new definition that has not been stored is not replaced by browsing; it must be saved,
    // undone or deleted first.
    TKontrolDefinitionStateCO *aktuel = AktuelDefinition();
    if (aktuel && !ErGemt(aktuel))
        return;
    const QScopedValueRollback<bool> henter(FHenter, true);
    FLinierAendret = false;
    grid->CancelCellEdit();
    grid->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
    const int d = std::clamp(Retning, -1, 1);
    int n = Nummer;
    // Without a usable number the start is taken from the field. Forwards, an empty field gives 1
    // and a field with 500 gives 501. Backwards, 500 gives 499, while a start of 1 or less becomes
    // 9999999, so that stepping back from the first number continues from the highest.
    if (n == 0 || n == kKdNull) {
        const int m = Nummerfelt() == kKdNull ? 0 : Nummerfelt();
        if (d == 0) {
            n = m > 1 ? m - 1 : m;
            if (n <= 1)
                n = 9999999;
        } else {
            n = d == 1 ? m + 1 : m;
        }
    }
    if (n < 1) {
        VisTekst(QString::fromUtf8("Kontrolnr. skal være > 0."));
        edkontrolNr->setFocus();
        return;
    }
    // Both results are references this method owns. The guard releases them on each way out, also
    // after they have been shown, since the controller and the grid hold on to what they need.
    TKOVObjectList *linier = nullptr;
    TKontrolDefinitionStateCO *fundet = nullptr;
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(linier);
        TKOVForretningsKlasse::Free(fundet);
    });
    const int tabel = FTabelType;
    bool ok = false;
    try {
        ok = KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                // A retry runs this block again, so what an earlier attempt left behind is
                // released first. The definition's pointer must also be set to null, or the guard
                // would free it a second time if the call failed.
                FreeAndNilObjectList(linier);
                TKOVForretningsKlasse::Free(fundet);
                fundet = nullptr;
                SystemKlasse()->kontrolFacade()->hentKontrolDefinition(tabel, d, linier, fundet, n);
            });
        });
    } catch (const std::exception &E) {
        ShowKOVMessageBox(FailureText(E), windowTitle(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
    if (!ok)
        return;
    // The old definition stays on screen and FSidstHentet keeps its value, so the same number is
    // looked up again the next time the field is left.
    if (!fundet) {
        VisTekst(QStringLiteral("Kontrolnr. ikke fundet."));
        edkontrolNr->setFocus();
        return;
    }
    const int f = fundet->kontrolNr();
    // Remembering the number found keeps NummerfeltForladt from fetching it once more when the
    // focus leaves the field.
    FSidstHentet = f;
    // Pending edits belong to the objects about to be replaced and are dropped while those are
    // still current. The head is set before the lines, because VisLinier asks for it.
    esMain->Rollback();
    esLinier->Rollback();
    pocLinier->SetObject(nullptr);
    pocMain->SetObject(fundet);
    edkontrolNr->SetKOVValue(f);
    VisLinier(linier);
    DefinitionSkiftet();
    lblTekst1->clear();
    lblTekst2->clear();
    // Compares the number found with the one asked for. Example: searching forwards from 501 and
    // finding 510 gives FundetHoejereFrem. An exact hit gives no message. The forward cases are
    // shown as errors, the others as warnings.
    if (d == 1 && f > n)
        VisKode(FundetHoejereFrem, TfmErrorPanel::tyFejl);
    else if (d == 1 && f < n)
        VisKode(FundetLavereFrem, TfmErrorPanel::tyFejl);
    else if (d == 0 && f > n)
        VisKode(FundetHoejereTilbage, TfmErrorPanel::tyAdvarsel);
    else if (d == 0 && f < n)
        VisKode(FundetLavereTilbage, TfmErrorPanel::tyAdvarsel);
    else if (d == -1 && f != n)
        VisKode(FundetAndet, TfmErrorPanel::tyAdvarsel);
    // The outcome text belongs to control definitions and depends on the period of the current
    // task. If it cannot be read, the error is shown, the two lines stay empty and the definition
    // remains usable.
    if (FTabelType == TKontrolFacadeCO::TabelKontrolDefinitioner) {
        TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
        const auto frigivPeriode = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
        periode->fraDato()->SetAsInteger(SystemKlasse()->opgaveValgFradato());
        periode->tilDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
        TKontrolTekstStateCO *tekst = nullptr;
        LaesOgVisFejl(fmErrorPanel, [&] { tekst = SystemKlasse()->kontrolFacade()->hentKontroltekst(f, periode); });
        if (tekst) {
            lblTekst1->setText(tekst->tekstLinie1());
            lblTekst2->setText(tekst->tekstLinie2());
            TKOVForretningsKlasse::Free(tekst);
        }
    }
    // Set by F6 in the number field: the focus goes on to the grid once the lines are there. The
    // flag is cleared so that it works for one fetch.
    if (FGridFokus) {
        FGridFokus = false;
        grid->setFocus();
    }
    UpdateControlStates();
}

// Goes through the whole list instead of stopping at the first failure, so that each faulty line
// adds its errors to the panel. The redraw lets the grid show the new error state.
bool TfrmKontrolDefinition::ValiderLinier(const QList<TKontrolDefinitionLinieStateCO *> &Linier)
{
    bool ok = true;
    for (TKontrolDefinitionLinieStateCO *linie : Linier) {
        if (!linie->Validate()) {
            VisFejl(fmErrorPanel, nullptr, linie, true);
            ok = false;
        }
    }
    if (!ok)
        grid->RedrawList();
    return ok;
}

// The common start of Gem and KopierFormelled: null when there is no definition, no right to edit,
// or a grid row that cannot be committed. In the last case the row's error stays in the panel.
TKontrolDefinitionStateCO *TfrmKontrolDefinition::DefinitionMedGemtRaekke()
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || !MaaRette())
        return nullptr;
    fmErrorPanel->RydFejl();
    return grid->UpdateCurrentRow() ? d : nullptr;
}

// Checks the lines, brings the head up to date and commits it; the sending itself happens in
// GemEfterCommit. On return the definition may have been read again, so pointers taken before the
// call must be fetched anew.
void TfrmKontrolDefinition::Gem()
{
    TKontrolDefinitionStateCO *d = DefinitionMedGemtRaekke();
    if (!d)
        return;
    if (!ValiderLinier(Linier()))
        return;
    {
        const TKOVSessionScope session(esMain);
        const int nummer = Nummerfelt();
        if (nummer != d->kontrolNr())
            d->SetkontrolNr(nummer);
        if (FLinierAendret) {
            // Marks the head changed, so that the lines are sent although no field of it changed.
            const int udfald = d->udfaldstekstnr();
            // Two different values are set because one might equal the present value and count as
            // no change. With 1 stored, the step to 2 is the change; with 2 stored, the step to 1
            // is. The last line restores the real value.
            d->Setudfaldstekstnr(1);
            d->Setudfaldstekstnr(2);
            d->Setudfaldstekstnr(udfald);
        }
    }
    // Moves the contents of the bound fields into the definition before the commit, so that the
    // field still being edited is included.
    pocMain->UpdateObject();
    esMain->Commit();
}

// Runs after the head's local commit, when the session no longer reports a change. Each refusal
// therefore sets FLinierAendret: it makes the next Gem mark the head again, and
// HarUgemteAendringer goes on warning that the work is not stored.
void TfrmKontrolDefinition::GemEfterCommit()
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d)
        return;
    pocMain->UpdateObjectNoValidate();
    // An empty if-formula is stored as 0, so the null value does not reach the check or the
    // server.
    if (d->hvisProcedure() == kKdNull) {
        const TKOVSessionScope session(esMain);
        d->SethvisProcedure(0);
    }
    if (!d->Validate()) {
        VisFejl(fmErrorPanel, nullptr, d, true);
        FLinierAendret = true;
        return;
    }
    if (!grid->UpdateCurrentRow()) {
        FLinierAendret = true;
        return;
    }
    const QList<TKontrolDefinitionLinieStateCO *> linier = Linier();
    // A control definition with lines needs a then-formula of 1 or more. One without lines, and an
    // account collection, may be stored with 0.
    if (FTabelType == TKontrolFacadeCO::TabelKontrolDefinitioner && !linier.isEmpty()
        && (d->saaProcedure() < 1 || d->saaProcedure() == kKdNull)) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QStringLiteral("saaProcedure"), SaaFormelMangler, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        // The refused save is sent again by the next "Gem", though the head's change is committed.
        FLinierAendret = true;
        edsaaProcedure->setFocus();
        return;
    }
    // The list borrows the grid's lines for the call. Deleting it leaves the lines alone; where
    // lines are to be released, as in KopierDefinition, that is done one by one.
    auto *liste = new TKOVObjectList;
    const auto frigiv = qScopeGuard([liste] { delete liste; });
    for (TKontrolDefinitionLinieStateCO *linie : linier)
        liste->Add(linie);
    bool ok = false;
    try {
        ok = KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] { SystemKlasse()->kontrolFacade()->gemKontrolDefinition(FTabelType, liste, d); });
            },
            {.Ryd = true});
    } catch (const std::exception &E) {
        ShowKOVMessageBox(FailureText(E), windowTitle(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
    if (!ok) {
        FLinierAendret = true;
        return;
    }
    fmErrorPanel->RydFejl();
    // Reads the stored definition back, so that head and lines show what the server holds. This
    // also clears FLinierAendret.
    HentDefinition(Nummerfelt(), -1);
    // Comes after the fetch, which empties the panel and would remove the message.
    if (FTabelType == TKontrolFacadeCO::TabelKontoopsamlinger)
        VisKode(KontoopsamlingGemt, TfmErrorPanel::tyFejl);
}

// The field with the focus is written to the definition first, or its last keystrokes would be
// missed. Changes in either session or FLinierAendret count. A new definition also counts when it
// has a number or lines, while an untouched one can be left without a question.
bool TfrmKontrolDefinition::HarUgemteAendringer()
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || !MaaRette())
        return false;
    OpdaterAktivtFelt(pocMain);
    if (esMain->HasChanges() || esLinier->HasChanges() || FLinierAendret)
        return true;
    return !ErGemt(d) && (Nummerfelt() != kKdNull || !Linier().isEmpty());
}

// Asks before work is lost and tells whether the caller may go on. "No" discards the edits, and
// "Yes" saves and allows it only if nothing is left unsaved, so a refused save keeps the user
// here. Cancelling, or closing the question, also stays.
bool TfrmKontrolDefinition::MaaForlade()
{
    if (!HarUgemteAendringer())
        return true;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergGemAendringer, QString()));
    spoergsmaal->SetStyle(KOVMessageBox::MB_YESNOCANCEL | KOVMessageBox::MB_ICONQUESTION);
    spoergsmaal->SetTitle(windowTitle());
    const int svar = SystemKlasse()->ShowError(spoergsmaal.get(), nullptr);
    if (svar == KOVMessageBox::IDNO) {
        grid->CancelCellEdit();
        esMain->Rollback();
        esLinier->Rollback();
        FLinierAendret = false;
        return true;
    }
    if (svar != KOVMessageBox::IDYES)
        return false;
    Gem();
    return !HarUgemteAendringer();
}

// Starts an empty definition after the present one has been settled. The head is created before
// VisLinier, which opens the grid for input only when there is a current definition.
void TfrmKontrolDefinition::NyDefinition()
{
    if (!MaaRette() || !MaaForlade())
        return;
    fmErrorPanel->RydFejl();
    grid->CancelCellEdit();
    esMain->Rollback();
    esLinier->Rollback();
    FLinierAendret = false;
    pocLinier->SetObject(nullptr);
    pocMain->CreateNewObject();
    if (TKontrolDefinitionStateCO *d = AktuelDefinition()) {
        // An account collection starts with then-formula 0, whose template has four rows for that
        // kind. ShowObject brings the value, set after the object became current, into the field.
        if (FTabelType == TKontrolFacadeCO::TabelKontoopsamlinger)
            d->SetsaaProcedure(0);
        pocMain->ShowObject();
    }
    VisLinier(nullptr);
    DefinitionSkiftet();
    lblTekst1->clear();
    lblTekst2->clear();
    edkontrolNr->clear();
    edkontrolNr->setFocus();
    UpdateControlStates();
}

// Undoes the whole definition and not just the current line. A stored one is read again, which
// also brings back lines removed by SletLinie; a new one is dropped and the form left empty.
void TfrmKontrolDefinition::Fortryd()
{
    if (!MaaRette())
        return;
    grid->CancelCellEdit();
    esMain->Rollback();
    esLinier->Rollback();
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (d && ErGemt(d)) {
        FLinierAendret = false;
        edkontrolNr->SetKOVValue(d->kontrolNr());
        HentDefinition(d->kontrolNr(), -1);
        VisGennemloeb();
    } else {
        RydDefinition();
        edkontrolNr->setFocus();
    }
    UpdateControlStates();
}

// A definition that was never stored is just cleared, without a question or a server call. A
// stored one is deleted after confirmation, and the next one is shown.
void TfrmKontrolDefinition::SletDefinition()
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || !MaaRette())
        return;
    if (!ErGemt(d)) {
        RydDefinition();
        return;
    }
    const std::unique_ptr<TKOVError> spoergsmaal(
        TKOVError::CreateFmt(QString(), SpoergSlet, QString(), {QString::number(d->kontrolNr())}));
    // Looks up the text for the code, so it must come before Text is used in the message box.
    SystemKlasse()->GetErrorText(spoergsmaal.get());
    if (ShowKOVMessageBox(spoergsmaal->Text(), QString::fromUtf8("Acceptér"),
            KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL)
        != KOVMessageBox::IDOK)
        return;
    // Kept because the definition is released by RydDefinition below, while the number is still
    // needed.
    const int nummer = d->kontrolNr();
    bool ok = false;
    try {
        ok = KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] { SystemKlasse()->kontrolFacade()->sletKontrolDefinition(d); });
            },
            {.Ryd = true});
    } catch (const std::exception &E) {
        ShowKOVMessageBox(FailureText(E), windowTitle(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
    if (!ok)
        return;
    esMain->Rollback();
    esLinier->Rollback();
    RydDefinition();
    // Searches forwards from the deleted number. Example: after 500 is deleted, 510 is shown if
    // that is the next one.
    if (nummer >= 1)
        HentDefinition(nummer, 1);
}

// Takes the line out of the grid only; the server learns of it at the next Gem, which sends the
// remaining lines. FLinierAendret is set because the removed line leaves no edit of its own behind
// in the list.
void TfrmKontrolDefinition::SletLinie()
{
    if (!MaaRette() || !grid->HarFokus())
        return;
    TKontrolDefinitionLinieStateCO *linie = AktuelLinie();
    // When the controller has no current line, the one in the grid's row is used; the empty input
    // line gives none, and nothing happens.
    if (!linie)
        linie = dynamic_cast<TKontrolDefinitionLinieStateCO *>(grid->ObjectOfRow(grid->Row()));
    if (!linie)
        return;
    grid->CancelCellEdit();
    grid->RemoveObject(linie);
    FLinierAendret = true;
    grid->setFocus();
    UpdateControlStates();
}

// Saves the source and turns the form into an unsaved copy of it with no number, which the user
// then types. Nothing is stored for the copy here. False means that the source could not be saved
// and is still shown.
bool TfrmKontrolDefinition::KopierDefinition(int MaalTabelType)
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || !MaaRette())
        return false;
    fmErrorPanel->RydFejl();
    if (!grid->UpdateCurrentRow())
        return false;
    Gem();
    if (fmErrorPanel->HarFejl())
        return false;
    // Gem reads the definition back, so the pointer from before it may be stale and the current
    // one is fetched again.
    d = AktuelDefinition();
    if (!d)
        return false;
    const QList<TKontrolDefinitionLinieStateCO *> linier = Linier();
    auto *liste = new TKOVObjectList;
    const auto frigiv = qScopeGuard([liste] { delete liste; });
    for (TKontrolDefinitionLinieStateCO *linie : linier)
        liste->Add(KopierLinie(linie));
    auto *kopi = CreateNew<TKontrolDefinitionStateCO>();
    kopi->Assign(d);
    kopi->SetkontrolNr(0);
    kopi->SetsumTekst(QString());
    // These values have no visible field in an account collection, so they are blanked instead of
    // being stored unseen.
    if (MaalTabelType == TKontrolFacadeCO::TabelKontoopsamlinger) {
        kopi->Setudfaldstekstnr(0);
        kopi->SetvariableTekstS1(QString());
        kopi->SetvariableTekstS2(QString());
        kopi->SetvariableTekstS3(QString());
        kopi->SetvariableTekstS4(QString());
        kopi->SetgennemlobS1(false);
        kopi->SetgennemlobS2(false);
        kopi->SetgennemlobS3(false);
        kopi->SetgennemlobS4(false);
    }
    // The source is let go of without pending edits before the copy takes its place in the
    // controller.
    esMain->Rollback();
    esLinier->Rollback();
    pocLinier->SetObject(nullptr);
    pocMain->SetObject(kopi);
    // The controller holds the copy now; this drops the reference from CreateNew.
    TKOVForretningsKlasse::Free(kopi);
    // Nothing has been edited in the copy yet, so the flag is what makes it count as unsaved.
    FLinierAendret = true;
    VisLinier(liste);
    for (int i = 0; i < liste->Count(); ++i)
        TKOVForretningsKlasse::Free(liste->Objects(i));
    DefinitionSkiftet();
    edkontrolNr->clear();
    edkontrolNr->setFocus();
    UpdateControlStates();
    return true;
}

// Copies the lines of one side and formula part, those of the current line, to the side, part and
// definition chosen in the dialog. The source is saved first, and the copies are added to the
// target's lines in the grid, where they wait for the next Gem.
void TfrmKontrolDefinition::KopierFormelled()
{
    if (!DefinitionMedGemtRaekke())
        return;
    fmErrorPanel->RydFejl();
    Gem();
    if (fmErrorPanel->HarFejl()) {
        grid->setFocus();
        return;
    }
    TKontrolDefinitionLinieStateCO *aktuel
        = dynamic_cast<TKontrolDefinitionLinieStateCO *>(grid->ObjectOfRow(grid->Row()));
    if (!aktuel)
        return;
    // Side and part are copied out now, because the current line does not survive the fetch of the
    // target.
    const HvisSaaKode side = aktuel->hvisSaa();
    const QChar led = aktuel->formelLed();
    auto *ordre = CreateNew<TKontrolKopierFormelledStateCO>();
    const auto frigivOrdre = qScopeGuard([ordre] { TKOVForretningsKlasse::Free(ordre); });
    ordre->SettabelType(FTabelType);
    ordre->Setnummer(Nummerfelt() > 0 ? Nummerfelt() : -1);
    ordre->SethvisSaa(side);
    ordre->SetformelLed(led);
    if (TfrmKopierFormelled::Vis(this, ordre)) {
        // The copies are made before HentDefinition replaces the grid's lines; afterwards the
        // originals could no longer be read.
        QList<TKontrolDefinitionLinieStateCO *> kopier;
        for (TKontrolDefinitionLinieStateCO *linie : Linier()) {
            if (linie->hvisSaa() == side && linie->formelLed() == led)
                kopier.append(KopierLinie(linie));
        }
        // The target can be of the other kind, and the fetch below looks in the table that
        // FTabelType names.
        if (ordre->tabelType() != FTabelType) {
            FTabelType = ordre->tabelType();
            VisTabelType();
        }
        HentDefinition(ordre->nummer(), 1);
        auto *liste = new TKOVObjectList;
        const auto frigiv = qScopeGuard([liste] { delete liste; });
        for (TKontrolDefinitionLinieStateCO *kopi : std::as_const(kopier)) {
            kopi->SethvisSaa(ordre->hvisSaa());
            kopi->SetformelLed(ordre->formelLed());
            liste->Add(kopi);
        }
        for (TKontrolDefinitionLinieStateCO *linie : Linier()) {
            // The copies come with a reference of their own, the target's existing lines do not.
            // The extra count evens this out, so that the loop at the end can release the whole
            // list alike.
            linie->IncRefCount();
            liste->Add(linie);
        }
        if (!kopier.isEmpty())
            FLinierAendret = true;
        // The value is put back after the lines are shown, so that reloading the grid does not
        // decide whether the target counts as changed; the added copies do.
        const bool aendret = FLinierAendret;
        VisLinier(liste);
        FLinierAendret = aendret;
        for (int i = 0; i < liste->Count(); ++i)
            TKOVForretningsKlasse::Free(liste->Objects(i));
    }
    grid->setFocus();
    UpdateControlStates();
}

// Makes a new, unstored line with the same key and contents. The update stamps are left out, as
// they belong to the original. A field added to the line class must be added here too, or copies
// will lose it.
TKontrolDefinitionLinieStateCO *TfrmKontrolDefinition::KopierLinie(const TKontrolDefinitionLinieStateCO *Linie)
{
    auto *kopi = CreateNew<TKontrolDefinitionLinieStateCO>();
    kopi->SethvisSaa(Linie->hvisSaa());
    kopi->SetformelLed(Linie->formelLed());
    kopi->Setlbnr(Linie->lbnr());
    kopi->Setfra(Linie->fra());
    kopi->SetfraSpec(Linie->fraSpec());
    kopi->SetfraProd(Linie->fraProd());
    kopi->SetfraSted(Linie->fraSted());
    kopi->Setpersonkode(Linie->personkode());
    kopi->Setvirksomhedkode(Linie->virksomhedkode());
    kopi->Settil(Linie->til());
    kopi->SettilSpec(Linie->tilSpec());
    kopi->SettilProd(Linie->tilProd());
    kopi->SettilSted(Linie->tilSted());
    kopi->Setfeltnavn(Linie->feltnavn());
    kopi->Setfelttype(Linie->felttype());
    kopi->Setvendfortegn(Linie->vendfortegn());
    kopi->Setfiltertal(Linie->filtertal());
    kopi->Setkonstant(Linie->konstant());
    kopi->Setgennemlob(Linie->gennemlob());
    return kopi;
}

// Runs the definition on the server for the period of the current task and shows the result as a
// note. The lines on screen are sent, not fetched ones, so they are committed and checked first.
void TfrmKontrolDefinition::Test()
{
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    if (!d || !mniTest->isVisible())
        return;
    fmErrorPanel->RydFejl();
    if (!grid->UpdateCurrentRow())
        return;
    const QList<TKontrolDefinitionLinieStateCO *> linier = Linier();
    if (!ValiderLinier(linier))
        return;
    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    const auto frigivPeriode = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
    periode->fraDato()->SetAsInteger(SystemKlasse()->opgaveValgFradato());
    periode->tilDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
    auto *liste = new TKOVObjectList;
    const auto frigiv = qScopeGuard([liste] { delete liste; });
    for (TKontrolDefinitionLinieStateCO *linie : linier)
        liste->Add(linie);
    // Without a current member the system number is sent as -1.
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    const int systemNummer = medlem ? medlem->systemNummer() : -1;
    QString resultat;
    try {
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] {
                    SystemKlasse()->kontrolFacade()->testUdforKontrolDefinition(
                        FTabelType, liste, d, periode, SystemKlasse()->aktuelKredsnr(), systemNummer, resultat);
                });
            },
            {.Ryd = true});
    } catch (const std::exception &E) {
        // Drops a partly filled result, so that the note is empty after a failure.
        resultat.clear();
        ShowKOVMessageBox(FailureText(E), windowTitle(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
    TfmNote::VisNote(QStringLiteral("Testresultat"), resultat);
}

// Switches between control definitions and account collections. Unsaved work is settled while
// FTabelType still names its kind, since saving uses it; then the definition is cleared, as it
// belongs to the kind being left.
void TfrmKontrolDefinition::SkiftTabel()
{
    if (!MaaForlade())
        return;
    FTabelType = 1 - FTabelType;
    VisTabelType();
    FLinierAendret = false;
    esMain->Rollback();
    esLinier->Rollback();
    RydDefinition();
    // Each of these two fields is hidden in one of the kinds, so they are emptied to keep an old
    // text from turning up at the next switch.
    edsumTekst->clear();
    edudfaldstekstnr->clear();
    UpdateControlStates();
}

// The list opens at the number in the field, or with -1 when there is none. A result of 0 or less
// means that nothing was chosen and leaves the definition alone.
void TfrmKontrolDefinition::VaelgDefinition()
{
    const int start = Nummerfelt() > 0 ? Nummerfelt() : -1;
    const int valgt = TfrmVaelgKontroldef::VaelgKontroldefinition(this, MaaRette(), FTabelType, start);
    if (valgt > 0)
        HentDefinition(valgt, 1);
}

// Opens the chart of accounts for looking up; the chosen account is not put in the cell but
// released at once. If the dialog is not registered, nothing happens.
void TfrmKontrolDefinition::VisKontoplan()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    TKOVForretningsKlasse::Free(TModulDialoger::Kontoplan().VaelgKonto(QString(), false));
}

void TfrmKontrolDefinition::VisProduktionsgrene()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    bool aendret = false;
    TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char(' '), false, aendret);
}

// The level handed to the dialog is 'E' with a current member, 'L' when there is none and the
// district number is -1, and 'K' otherwise. The chosen place is released unused.
void TfrmKontrolDefinition::VisSteder()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Steder))
        return;
    const QChar niveau = SystemKlasse()->aktueltMedlem() ? QLatin1Char('E')
        : SystemKlasse()->aktuelKredsnr() == -1          ? QLatin1Char('L')
                                                         : QLatin1Char('K');
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    if (TModulDialoger::VaelgSted(this, nullptr, false, false, niveau, sted, aendret))
        TKOVForretningsKlasse::Free(sted);
}

// The signal also comes when Return is pressed with the focus still in the field; FormKeyDown
// handles that key, so the focus test prevents a second fetch. An empty field or the number
// already fetched is ignored.
void TfrmKontrolDefinition::NummerfeltForladt()
{
    if (FHenter || edkontrolNr->hasFocus())
        return;
    const int nummer = Nummerfelt();
    if (nummer != FSidstHentet && nummer != kKdNull)
        HentDefinition(nummer, 1);
}

// True means that the key has been dealt with here. The special focus moves come before the base
// class, whose tab order would otherwise take them, while the browsing keys come after it.
bool TfrmKontrolDefinition::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    QWidget *fokus = QApplication::focusWidget();
    // Keeps Shift, Alt and Ctrl and drops the rest, so that Enter on the numeric keypad, which
    // carries a modifier of its own, counts as unmodified.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    // The moves between the head and the grid, before the form's own tab order.
    if (Event->key() == Qt::Key_F6 && fokus == edkontrolNr)
        FGridFokus = true;
    if (Event->key() == Qt::Key_Tab && mod == Qt::NoModifier && fokus == cbgennemlobS4 && grid->isEnabled()
        && grid->isVisible()) {
        grid->setFocus();
        return true;
    }
    if (Event->key() == Qt::Key_Backtab && fokus == edkontrolNr && grid->isEnabled() && grid->isVisible()) {
        grid->setFocus();
        return true;
    }
    if (Event->key() == Qt::Key_Backtab && fokus == edinsatGrund && edkontrolNr->isEnabled()) {
        edkontrolNr->setFocus();
        return true;
    }
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    // Page Up and Page Down browse definitions from these head fields. Elsewhere the keys are
    // passed on, so the grid can scroll its lines with them.
    const bool hoved = fokus
        && (fokus == edkontrolNr || fokus == edhvisProcedure || fokus == edsaaProcedure || fokus == edudfaldstekstnr
            || rgGennemloeb->isAncestorOf(fokus));
    switch (Event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (!hoved)
            return false;
        {
            // From 500, Page Down looks forwards from 501 and Page Up backwards from 499. An empty
            // field counts as 0, so Page Down starts at 1.
            const int m = Nummerfelt() == kKdNull ? 0 : Nummerfelt();
            if (Event->key() == Qt::Key_PageDown)
                HentDefinition(m + 1, 1);
            else
                HentDefinition(m - 1, 0);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (fokus != edkontrolNr || mod != Qt::NoModifier)
            return false;
        // With an empty field the null value is passed on, and HentDefinition starts from 1. The
        // number is selected afterwards, so the next one can be typed over it.
        HentDefinition(Nummerfelt(), 1);
        edkontrolNr->selectAll();
        return true;
    case Qt::Key_F4:
        if (mod != Qt::NoModifier)
            return false;
        if (fokus != edkontrolNr)
            return false;
        VaelgDefinition();
        return true;
    default:
        return false;
    }
}

// The test for the grid covers calls made before the constructor has built it. The number field is
// not among those disabled, so a user without the right to edit can still look definitions up.
void TfrmKontrolDefinition::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (!grid)
        return;
    TKontrolDefinitionStateCO *d = AktuelDefinition();
    const bool ret = MaaRette();
    const bool aktuel = d != nullptr;
    for (QAction *a : {mniGem, mniSlet, mniKopi, mniKopiTil})
        a->setEnabled(aktuel && ret);
    // Testing waits until both sessions are without changes, but needs no right to edit.
    mniTest->setEnabled(aktuel && !esMain->HasChanges() && !esLinier->HasChanges());
    for (QAction *a : {mniNyLinie, mniSletLinie, mniFortryd, pm1SletLinie, pm1Fortryd})
        a->setEnabled(ret);
    // The lines to copy are picked from the grid's current row, so the grid must have the focus.
    mniKopiformelled->setEnabled(aktuel && ret && grid->HarFokus());
    const QList<std::pair<QPushButton *, QAction *>> knapper
        = {{btnSletLinie, pm1SletLinie}, {btnFortryd, pm1Fortryd}, {btnSlet, mniSlet}, {btnNy, mniNyLinie},
            {btnGem, mniGem}, {btnKopi, mniKopi}, {btnkopiTil, mniKopiTil}, {btnKopiformelled, mniKopiformelled}};
    for (const auto &[knap, punkt] : knapper)
        knap->setEnabled(punkt->isEnabled());
    const bool felter = aktuel && ret;
    for (QWidget *felt : std::initializer_list<QWidget *>{edhvisProcedure, edsaaProcedure, edudfaldstekstnr, edsumTekst,
             edvariableTekstS1, edvariableTekstS2, edvariableTekstS3, edvariableTekstS4, cbgennemlobS1, cbgennemlobS2,
             cbgennemlobS3, cbgennemlobS4, edinsatPKode, edinsatVKode, edinsatGrund, edinsatSpec, edinsatSted,
             edinsatProd, edinsatFormelled, rgGennemloeb})
        felt->setEnabled(felter);
}

bool TfrmKontrolDefinition::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// A form with unsaved work asks first, and the event is ignored when the user cancels or the save
// is refused, which keeps the form open.
void TfrmKontrolDefinition::closeEvent(QCloseEvent *Event)
{
    // The program ends: nothing is asked.
    if (!SystemKlasse() || SystemKlasse()->programAfsluttes()) {
        TfrmQ27::closeEvent(Event);
        return;
    }
    fmErrorPanel->RydFejl();
    if (fmErrorPanel->HarFejl() || !MaaForlade()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}
