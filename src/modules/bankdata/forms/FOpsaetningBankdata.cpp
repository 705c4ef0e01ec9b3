/*
 * Lets the user set up an import filter: its name, date format, separators and row range, and the
 * field number in the file for the fields of the chosen kind. The filter being edited is held by
 * pocImportFilter, and its edits are collected in esImportFilter until they are saved to the
 * server or rolled back. A change of filter, kind, file or value posts a request that first reads
 * the source file through the filter and then converts those lines into the result grid. The kind
 * chosen decides the columns and the texts, and FFeltArt remembers which kind the columns were
 * built for. The level chosen, together with the user type, decides which numbers go with a save.
 * The constructor must create the menu, toolbar and controls before FormCreate sets the starting
 * level and kind.
 */
#include "modules/bankdata/forms/FOpsaetningBankdata.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataKonstanter.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/forms/import/BankfilVisning.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kasseregistrering/forms/import/HentBankfil.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

using TFeltKolonne = TfrmOpsaetningBankdata::TFeltKolonne;

// The order of the entries is the order of the grid columns, and the third value is the filter
// property that holds the field number. The property is looked up by name at run time, so the
// compiler does not catch a misspelt one.
constexpr TFeltKolonne kBankdata[] = {
    {"Dato", 57, "feltNrDato"},
    {"Ref id", 57, "feltNrRefID"},
    {"Ref nr", 57, "feltNrRefNr"},
    {"Bilag", 57, "feltNrBilag"},
    {"Konto", 57, "feltNrKonto"},
    {"Tekst", 57, "feltNrTekst"},
    {"Beløb", 57, "feltNrBelob"},
    {"Kvantum 1", 70, "feltNrKvantum1"},
    {"Url", 120, "feltNrUrl"},
};

// The entries ending in false give columns that are shown but cannot be typed in: Beløb, Momskode
// and Momsbeløb. They still take part in the search for duplicates.
constexpr TFeltKolonne kKasseKolonner[] = {
    {"Dato", 70, "feltNrDato"},
    {"Ref id", 70, "feltNrRefID"},
    {"Ref nr", 70, "feltNrRefNr"},
    {"Bilag", 70, "feltNrBilag"},
    {"Konto", 70, "feltNrKonto"},
    {"Tekst", 70, "feltNrTekst"},
    {"Beløb", 70, "feltNrBelob", false},
    {"Kvantum 1", 70, "feltNrKvantum1"},
    {"Kvantum 2", 70, "feltNrKvantum2"},
    {"Momskode", 70, "feltNrMomsKode", false},
    {"Nettobeløb", 70, "feltNrNettoBelob"},
    {"Momsbeløb", 70, "feltNrMomsBelob", false},
};

constexpr TFeltKolonne kKontoplan[] = {
    {"Konto", 57, "feltNrKontoplanKonto"},
    {"Tekst", 57, "feltNrKontoplanTekst"},
};

constexpr TFeltKolonne kVareKolonner[] = {
    {"Vare nr", 57, "feltNrVarenr"},
    {"Varebetegnelse", 100, "feltNrVareBet"},
    {"Salgspris excl. moms", 110, "feltNrSalgsprisExcl"},
    {"Salgspris incl. moms", 110, "feltNrSalgsprisIncl"},
    {"Rabat", 57, "feltNrRabat"},
    {"Enhed", 57, "feltNrEnhed"},
    {"Kundens konto", 100, "feltNrKundeKonto"},
    {"Kostpris excl. moms", 110, "feltNrKostprisExcl"},
    {"Kostpris incl. moms", 110, "feltNrKostprisIncl"},
    {"Konto", 57, "feltNrKonto"},
};

constexpr TFeltKolonne kKundeKolonner[] = {
    {"Kunde nr", 57, "feltNrKundenr"},
    {"Titel", 57, "feltNrTitel"},
    {"Navn", 57, "feltNrNavn"},
    {"Adresse", 57, "feltNrAdr"},
    {"Landsbynavn", 80, "feltNrAdr2"},
    {"Postnr", 57, "feltNrPostnr"},
    {"By", 57, "feltNrBynavn"},
    {"Land", 57, "feltNrLand"},
    {"Telefon nr 1", 70, "feltNrTlfnr1"},
    {"Telefon nr 2", 70, "feltNrTlfnr2"},
    {"Fax nr", 57, "feltNrFaxnr"},
    {"Email adresse", 80, "feltNrEmailAdr"},
    {"Webadresse", 80, "feltNrWebAdr"},
    {"Attention", 57, "feltNrAttention"},
    {"Rabat pct", 57, "feltNrRabatPct"},
    {"CVR nr", 57, "feltNrCVRnr"},
    {"CHR nr", 57, "feltNrCHRnr"},
    {"Moms nr udenlandsk", 110, "feltNrMomsnrUdland"},
    {"EAN nr", 57, "feltNrEANnr"},
    {"Navn levering", 80, "feltNrLevAdr1Navn"},
    {"Adresse levering", 100, "feltNrLevAdr1Adr"},
    {"Landsbynavn levering", 120, "feltNrLevAdr1Adr2"},
    {"Postnr levering", 90, "feltNrLevAdr1Postnr"},
    {"By levering", 70, "feltNrLevAdr1By"},
};

// The texts of a kind: the form's caption, the file command, the label of the field grid and the
// caption of the module help.
struct TArtTekster
{
    // The number of the kind, as used by FeltKolonner and ValgtFilterArt; Tekster searches for it.
    int Art;
    const char *Caption;
    const char *HentFil;
    const char *Felter;
    const char *Hjaelp;
};

// The rows are found by Art and not by position, so their order is free except for the first one,
// which Tekster falls back on.
constexpr TArtTekster kTekster[] = {
    {0, "Opsætning bankdata", "Hent bankfil", "Felter i kasseregistreringen", "Hjælp til Bankdata"},
    {1, "Opsætning indlæs data", "Hent kassefil", "Felter i kasseregistreringen", "Hjælp til indlæs data"},
    {2, "Opsætning indlæs data", "Hent kontofil", "Felter i kontoplan", "Hjælp til Kontoplan"},
    {5, "Opsætning indlæs kunder", "Hent kundefil", "Felter i kundeliste", "Hjælp til indlæs kunder"},
    {4, "Opsætning indlæs varer", "Hent varefil", "Felter i vareliste", "Hjælp til indlæs varer"},
};

// Finds the row of the kind, or the bank data row when the kind has none. Kind 3, for example, is
// not in the table and gets the texts of kind 0. The reference points into the constant table and
// stays valid.
const TArtTekster &Tekster(int Art)
{
    const auto *tekst
        = std::find_if(std::begin(kTekster), std::end(kTekster), [Art](const TArtTekster &T) { return T.Art == Art; });
    return tekst != std::end(kTekster) ? *tekst : kTekster[0];
}

constexpr int kFoersteKolonneBredde = 79;

// False also while there is no system object, so a caller may ask before checking for one.
bool HarEjendom()
{
    return SystemKlasse() && SystemKlasse()->aktueltMedlem() != nullptr;
}

// The value -1 stands for no kreds, here when there is no system object; FormCreate and
// AdgangsNiveau test for it.
int Kredsnr()
{
    return SystemKlasse() ? SystemKlasse()->aktuelKredsnr() : -1;
}

} // namespace

// The span points at constant tables, so it may be kept after the call. An unknown kind gives an
// empty span: the grid then gets its label column alone, and no duplicates can be found.
std::span<const TFeltKolonne> TfrmOpsaetningBankdata::FeltKolonner(int Art)
{
    switch (Art) {
    case 0:
        return kBankdata;
    case 1:
        return kKasseKolonner;
    case 2:
        return kKontoplan;
    case 4:
        return kVareKolonner;
    case 5:
        return kKundeKolonner;
    default:
        return {};
    }
}

// Tells whether two fields of the kind point at the same field number in the file. With Dato 1,
// Tekst 3 and Beløb 3, the numbers 1 and 3 are noted and the second 3 gives true. Properties
// belonging to other kinds are not compared, and without a filter there are no duplicates.
bool TfrmOpsaetningBankdata::HarDubletter(TImportFilterStateCO *Filter, int Art)
{
    if (!Filter)
        return false;
    QList<int> brugte;
    for (const TFeltKolonne &felt : FeltKolonner(Art)) {
        const int nummer = Filter->GetPropertyByName(QString::fromLatin1(felt.Egenskab)).toInt();
        // Zero and negative numbers point at no field in the file, so several fields may have them
        // without being duplicates.
        if (nummer <= 0)
            continue;
        if (brugte.contains(nummer))
            return true;
        brugte.append(nummer);
    }
    return false;
}

// The list is built on the first call and shared afterwards, so the reference stays valid. The
// texts hold the letter Å and must therefore be read as UTF-8, unlike the property names, which
// are plain Latin-1.
const QStringList &TfrmOpsaetningBankdata::Datoformater()
{
    static const QStringList formater = [] {
        QStringList liste;
        for (const char *format :
            {"DD.MM.ÅÅÅÅ", "DD-MM-ÅÅÅÅ", "DD/MM/ÅÅÅÅ", "DDMMÅÅ", "DDMMÅÅÅÅ", "DD.MM.ÅÅ", "DD-MM-ÅÅ", "DD/MM/ÅÅ",
                "MM.DD.ÅÅÅÅ", "MM-DD-ÅÅÅÅ", "MMDDÅÅÅÅ", "MM/DD/ÅÅÅÅ", "MM.DD.ÅÅ", "MM-DD-ÅÅ", "MMDDÅÅ", "MM/DD/ÅÅ",
                "ÅÅÅÅ-MM-DD", "ÅÅÅÅ/MM/DD", "ÅÅÅÅ.MM.DD", "ÅÅMMDD", "ÅÅÅÅMMDD", "ÅÅ-MM-DD", "ÅÅ/MM/DD", "ÅÅ.MM.DD"})
            liste.append(QString::fromUtf8(format));
        return liste;
    }();
    return formater;
}

// ---------------------------------------------------------------------------------------------------
// Construction

TfrmOpsaetningBankdata::TfrmOpsaetningBankdata(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmOpsaetningBankdata"));
    setWindowTitle(QStringLiteral("Opsætning bankdata"));

    reqOpdaterGrids = new TKOVRequestHandler(this);
    reqOpdaterGrids->setObjectName(QStringLiteral("reqOpdaterGrids"));
    // The same handler is posted again and again through BestilOpdatering, so it must not be freed
    // once a request has been handled.
    reqOpdaterGrids->SetKOVFreeOnRequestHandled(false);
    reqOpdaterGrids->SetOnKOVExecute([this](QObject *) { reqOpdaterGridsKOVExecute(); });

    // The menu comes first, because the toolbar buttons are built on its actions.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();
    // The number is the panel's place when F6 moves between panels; SaetTekster later sets that of
    // panFilterArt to 0 to have it passed by.
    const auto panel = [](TQ27Panel *&Member, const char *Navn, int Nummer, const TLayout &Indhold) {
        return Control(Member, Navn).PanelNumber(Nummer).Layout(Indhold);
    };
    // A separator or quotation mark is one character, such as a semicolon, so the field takes no
    // more.
    const auto tegn = [](TControl<TQ27ObjectEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(40).With([](TQ27ObjectEdit *E) { E->SetMaxLength(1); });
    };
    // Row numbers are whole numbers of at most two digits, so 99 is the highest that can be typed.
    const auto raekke = [](TControl<TQ27ObjectNumEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(40).With([](TQ27ObjectNumEdit *E) {
            E->SetKOVDataType(TKOVNumEdit::NT_Integer);
            E->SetKOVCifre(2);
            E->SetKOVDecimaler(0);
        });
    };
    // Creates the controls and the two controllers with their sessions, and sets the members that
    // point at them. Code that uses those members must come after this call. The filter's own
    // values go through pocImportFilter and esImportFilter, while pocFelter and esFelter serve the
    // field number grid.
    Build(this,
        Column({
            Widget(toolbar),
            panel(panTop, "panTop", 1,
                Row({Grid({{Field(Q27_CONTROL(lbImportfilternavn).Caption("Importfilternavn"),
                               Q27_CONTROL(oedImportfilternavn)
                                   .Bind("filterNavn")
                                   .MinimumWidth(220)
                                   .With([](TQ27ObjectEdit *E) { E->SetMaxLength(30); }))},
                              {Field(Q27_CONTROL(lbNiveau).Caption("Niveau"),
                                  Q27_CONTROL(oedNiveau).Bind("ejerNiveau").MinimumWidth(40).Align(Qt::AlignLeft))},
                              {Field(Q27_CONTROL(lbKildeNavn).Caption("Kildefil navn"),
                                  Q27_CONTROL(edKildeNavn).MinimumWidth(360))}})
                         .ColumnStretch(1, 1),
                    panel(panNiveau, "panNiveau", 2,
                        Column({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                            Q27_CONTROL(rbEjendom).Caption("Eje&ndom")})),
                    panel(panFilterArt, "panFilterArt", 3,
                        Column({Q27_CONTROL(rbBankdata).Caption("Bankdata"),
                            Q27_CONTROL(rbIndlaesData).Caption("Kasse"), Q27_CONTROL(rbKontoplan).Caption("Kontoplan"),
                            Q27_CONTROL(rbVarer).Caption("Varer"), Q27_CONTROL(rbKunder).Caption("Kunder")})),
                    Stretch()})),
            panel(panAfgraensninger, "panAfgraensninger", 4,
                Column({Q27_CONTROL(lbAfgraensninger).Caption("Afgrænsninger i fil"),
                    Row({Field(Q27_CONTROL(lbDatoformat).Caption("Datoformat"),
                             Q27_CONTROL(ocbDatoformat).Bind("datoFormat").MinimumWidth(120)),
                        Q27_CONTROL(ocbVendFortegn).Caption("Vend fortegn").Bind("vendFortegn"),
                        Field(Q27_CONTROL(lbFeltseparator).Caption("Feltseparator"),
                            tegn(Q27_CONTROL(oedFeltseparator), "feltSeparator")),
                        Field(Q27_CONTROL(lbCitationstegnTekst).Caption("Citationstegn tekst"),
                            tegn(Q27_CONTROL(oedCitationstegnTekst), "citationstegn")),
                        Field(Q27_CONTROL(lbDecimalseparator).Caption("Decimalseparator"),
                            tegn(Q27_CONTROL(oedDecimalseparator), "decimalSeparator")),
                        Field(Q27_CONTROL(lbTusindtalsseparator).Caption("Tusindtalsseparator"),
                            tegn(Q27_CONTROL(oedTusindtalsseparator), "tusindtalSeparator")),
                        Field(Q27_CONTROL(lbBegyndMedRaekke).Caption("Begynd med række"),
                            raekke(Q27_CONTROL(oedBegyndMedRaekke), "begyndRaekke")),
                        Field(Q27_CONTROL(lbSlutMedRaekke).Caption("Slut med række"),
                            raekke(Q27_CONTROL(oedSlutMedRaekke), "slutRaekke")),
                        Stretch()})})),
            panel(panFelter, "panFelter", 5,
                Column({Q27_CONTROL(lbFelter).Caption("Felter i kasseregistreringen"),
                    Q27_CONTROL(grFeltNumre).MinimumSize(600, 66)})),
            panel(panKildefil, "panKildefil", 6,
                Column({Q27_CONTROL(lbKildefil).Caption("Kildefil"),
                    Q27_CONTROL(grKildefil).MinimumSize(600, 80).Stretch(1)}))
                .Stretch(1),
            panel(panResultat, "panResultat", 7,
                Column({Q27_CONTROL(lbResultat).Caption("Resultat af feltvalg"),
                    Q27_CONTROL(grResultat).MinimumSize(600, 80).Stretch(1)}))
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocImportFilter).Class<TImportFilterStateCO>().Session(Q27_SESSION(esImportFilter)),
            Q27_CONTROLLER(pocFelter).Class<TImportFilterStateCO>().Session(Q27_SESSION(esFelter))});

    // Levels and kinds are two separate choices, so each set of buttons gets its own group;
    // checking a kind then leaves the level as it was.
    for (auto gruppe : {std::initializer_list<QAbstractButton *>{rbLand, rbKreds, rbEjendom},
             std::initializer_list<QAbstractButton *>{rbBankdata, rbIndlaesData, rbKontoplan, rbVarer, rbKunder}}) {
        auto *knapper = new QButtonGroup(this);
        for (QAbstractButton *b : gruppe)
            knapper->addButton(b);
    }
    // The items shown and the values stored are the same list, so the filter holds the format
    // exactly as the user sees it, for example DD.MM.ÅÅÅÅ.
    ocbDatoformat->SetItems(Datoformater());
    ocbDatoformat->SetValues(Datoformater());
    ocbDatoformat->SetUseValues(true);
    oedNiveau->setReadOnly(true);
    edKildeNavn->setReadOnly(true);

    // Pairs each button with its kind. The kinds are not consecutive: Varer is 4 and Kunder is 5,
    // so the position in the list cannot be used instead.
    const struct
    {
        TQ27RadioButton *Knap;
        int Art;
    } arter[] = {{rbBankdata, 0}, {rbIndlaesData, 1}, {rbKontoplan, 2}, {rbVarer, 4}, {rbKunder, 5}};
    for (const auto &art : arter) {
        const int nummer = art.Art;
        // The clicked signal comes from the user's click and not from setChecked. FormCreate,
        // which checks a button in code, must therefore build the columns and texts itself.
        connect(art.Knap, &QRadioButton::clicked, this, [this, nummer] { VaelgArt(nummer); });
    }
    for (TQ27RadioButton *niveau : {rbLand, rbKreds, rbEjendom})
        connect(niveau, &QRadioButton::clicked, this, [this] { OpdaterTilstand(); });

    // The first handler answers to a change in the controller and also clears errors and redraws
    // the field numbers. The second answers to a changed value in the filter and just asks for a
    // refresh, so the result follows the user's typing.
    pocImportFilter->SetOnKOVChange([this](QObject *) { pocImportFilterKOVChange(); });
    pocImportFilter->SetOnKOVObjectChanged([this](const QString &) { BestilOpdatering(); });
    esImportFilter->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        esImportFilterKOVHandleError(Obj, Error, Handled);
    });
    // The field grid gets its handlers before FormCreate gives it a row and columns, since drawing
    // them asks for values.
    OpsaetFeltGrid();
    for (TQ27Grid *grid : {grKildefil, grResultat}) {
        grid->Loaded();
        // The file and the result are views; the file is edited through "Ret kildefil", and the
        // result is computed from it.
        grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    }

    FormCreate();
}

// The controllers and the grid let go of their objects before the placeholder row is freed, so the
// grid does not point at a freed object while the form is taken down.
TfrmOpsaetningBankdata::~TfrmOpsaetningBankdata()
{
    pocImportFilter->SetObject(nullptr);
    grFeltNumre->SetKOVLookupObjectController(nullptr);
    grFeltNumre->ClearList();
    pocFelter->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FPladsholder);
}

// The menu bar itself stays hidden, since SaetTekster merges its menus into the main window's. The
// actions are shared with the toolbar, so OpdaterTilstand and UpdateControlStates work on the menu
// items alone.
void TfrmOpsaetningBankdata::OpretMenu()
{
    mmOpsaetningBankdata = new QMenuBar(this);
    mmOpsaetningBankdata->setObjectName(QStringLiteral("mmOpsaetningBankdata"));
    mmOpsaetningBankdata->hide();
    mniRediger = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniRediger", "&Redigér", 1);
    mniVis = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniVis", "&Vis", 2);
    mniFunktioner = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniFunktioner", "&Funktioner", 3);
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger)
                .Kald([this] { mniNyClick(); });
    mniGem = Handling(this, "mniGem")
                 .Caption(QStringLiteral("&Gem"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                 .Menu(mniRediger)
                 .Kald([this] { mniGemClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    // This item has no handler of its own; OpretToolbar hands it to the control bar that it
    // belongs to.
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniHentBankdata
        = Handling(this, "mniHentBankdata").Caption(QStringLiteral("Hent fil")).Menu(mniFunktioner).Kald([this] {
              mniHentBankdataClick();
          });
    mniVisImportfiltre = Handling(this, "mniVisImportfiltre")
                             .Caption(QStringLiteral("Vis &importfiltre"))
                             .Menu(mniFunktioner)
                             .Kald([this] { mniVisImportfiltreClick(); });
    mniRetkildefil = Handling(this, "mniRetkildefil")
                         .Caption(QStringLiteral("Ret kildefil"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                         .Menu(mniFunktioner)
                         .Kald([this] { mniRetkildefilClick(); });
}

QWidget *TfrmOpsaetningBankdata::OpretToolbar()
{
    cbarOpsaetning = NyControlBar(this, "cbarOpsaetning", mniVisToolbar);
    Build(cbarOpsaetning,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbNy), mniNy, QStringLiteral("Ny")),
                Vaerktoejsknap(Q27_CONTROL(tbGem), mniGem, QStringLiteral("Gem")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbHentFil), mniHentBankdata, QStringLiteral("Hent fil")),
                Vaerktoejsknap(Q27_CONTROL(tbVisImportfiltre), mniVisImportfiltre, QStringLiteral("Vis importfiltre")),
                Vaerktoejsknap(Q27_CONTROL(tbRetKildefil), mniRetkildefil, QStringLiteral("Ret kildefil")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    return cbarOpsaetning;
}

// Connects the grid to the current filter. The grid's single row is a placeholder, so the handlers
// ignore the row object they are given and read and write the filter in pocImportFilter instead.
void TfrmOpsaetningBankdata::OpsaetFeltGrid()
{
    grFeltNumre->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *, int Col, QVariant &Value) { grFeltNumreKOVGetValue(Col, Value); });
    grFeltNumre->SetOnKOVSetValue([this](TKOVForretningsKlasse *, int Col, const QVariant &Value, TKOVError *&) {
        grFeltNumreKOVSetValue(Col, Value);
    });
    // Runs the check for duplicates on a new value; the error it returns goes back to the grid
    // through the Error parameter.
    grFeltNumre->SetOnKOVNewValue(
        [this](TKOVForretningsKlasse *, const QString &, TKOVError *&Error) { grFeltNumreKOVNewValue(Error); });
    grFeltNumre->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRedigereFelter(); });
    // The column arrives as text holding its grid index. Text that is not a number, or an index
    // without a column, is coloured like a column that cannot be edited, as is the label column.
    grFeltNumre->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *, const QString &Kolonne, QColor &Baggrund, QColor &) {
            bool tal = false;
            const int indeks = Kolonne.toInt(&tal);
            const TObjectColumn *kolonne = tal ? grFeltNumre->GetColumnByGridCol(indeks) : nullptr;
            if (!kolonne || !kolonne->Editable)
                Baggrund = kIkkeRedigerbar;
        });
    grFeltNumre->Loaded();
    grFeltNumre->SetKOVLookupObjectController(pocFelter);
    grFeltNumre->SetKOVAutoCommit(true);
    grFeltNumre->SetKOVEditable(true);
}

// Sets the starting state: level, views, placeholder row and kind. It runs at the end of the
// constructor, when the controls and their handlers exist, and finishes with the calls that a
// click on a kind or level would have made.
void TfrmOpsaetningBankdata::FormCreate()
{
    FOpdater = true;
    Graa(oedNiveau);
    Graa(edKildeNavn);
    mniRetkildefil->setEnabled(false);

    rbEjendom->setEnabled(HarEjendom());
    rbKreds->setEnabled(Kredsnr() != -1);
    rbLand->setEnabled(true);
    TfrmMainForm *hoved = Hovedvindue();
    // The main window's wish for the kreds level goes first. Otherwise the narrowest level
    // available is checked: Ejendom, then Kreds, then Land. A user with a property thus starts at
    // Ejendom even when a kreds number is also known.
    if (hoved && hoved->KredsniveauOpsaetning())
        rbKreds->setChecked(true);
    else if (rbEjendom->isEnabled())
        rbEjendom->setChecked(true);
    else if (rbKreds->isEnabled())
        rbKreds->setChecked(true);
    else
        rbLand->setChecked(true);

    FKildefil = std::make_unique<TBankfilVisning>(grKildefil);
    // The converted view is given the source grid as well as its own.
    FResultat = std::make_unique<TBankfilKonverteretVisning>(grKildefil, grResultat);
    FPladsholder = CreateNew<TImportFilterStateCO>();
    TKOVObjectList raekke;
    // One reference is held by FPladsholder until the destructor frees it; the extra one is for
    // the list, which lives no longer than this method.
    FPladsholder->IncRefCount();
    raekke.Add(FPladsholder);
    grFeltNumre->ShowList(&raekke);

    int art = 0;
    // The main window's number is not the kind: 1 opens Kasse (kind 1), while 2 opens Varer (kind
    // 4). Buttons outside the task are disabled, so 1 leaves a choice between Kasse and Kontoplan,
    // 2 between Varer and Kunder, and other values leave Bankdata alone. Without a main window the
    // screen opens for bank data.
    switch (hoved ? hoved->OpsaetningsArt() : 0) {
    case 1:
        art = 1;
        rbIndlaesData->setChecked(true);
        for (TQ27RadioButton *knap : {rbBankdata, rbVarer, rbKunder})
            knap->setEnabled(false);
        break;
    case 2:
        art = 4;
        rbVarer->setChecked(true);
        for (TQ27RadioButton *knap : {rbBankdata, rbIndlaesData, rbKontoplan})
            knap->setEnabled(false);
        break;
    default:
        rbBankdata->setChecked(true);
        for (TQ27RadioButton *knap : {rbIndlaesData, rbKontoplan, rbVarer, rbKunder})
            knap->setEnabled(false);
        break;
    }
    // The columns come first, as they set FFeltArt, which the grid handlers use to find the
    // property behind a column.
    OpbygFeltKolonner(art);
    SaetTekster(art);
    OpdaterTilstand();
}

// Null when there is no system object or its main window is of another type; the callers then do
// without menu merging and preset choices.
TfrmMainForm *TfrmOpsaetningBankdata::Hovedvindue() const
{
    return SystemKlasse() ? qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue()) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Kind and level

int TfrmOpsaetningBankdata::ValgtFilterArt() const
{
    if (rbBankdata->isChecked())
        return 0;
    if (rbIndlaesData->isChecked())
        return 1;
    if (rbKontoplan->isChecked())
        return 2;
    if (rbKunder->isChecked())
        return 5;
    return 4;
}

// The letters are the ones ejerNiveau uses, so mniGemClick can compare the two directly. Ejendom
// is the answer when neither of the other buttons is checked.
QChar TfrmOpsaetningBankdata::ValgtNiveau() const
{
    if (rbLand->isChecked())
        return QLatin1Char('L');
    if (rbKreds->isChecked())
        return QLatin1Char('K');
    return QLatin1Char('E');
}

// Gives the narrowest level the user stands at, whatever the radio buttons say: E with a property,
// K with just a kreds number, and L with neither.
QChar TfrmOpsaetningBankdata::AdgangsNiveau()
{
    if (HarEjendom())
        return QLatin1Char('E');
    return Kredsnr() < 0 ? QLatin1Char('L') : QLatin1Char('K');
}

// Null when the controller has no object. Much of the screen works without a filter, so callers
// must test the result.
TImportFilterStateCO *TfrmOpsaetningBankdata::AktueltFilter() const
{
    return dynamic_cast<TImportFilterStateCO *>(pocImportFilter->CurrentObject());
}

// Changes the columns, texts and result but not the filter: the numbers already typed stay in it,
// and the new columns show the properties of the new kind.
void TfrmOpsaetningBankdata::VaelgArt(int Art)
{
    OpbygFeltKolonner(Art);
    SaetTekster(Art);
    BestilOpdatering();
}

void TfrmOpsaetningBankdata::OpbygFeltKolonner(int Art)
{
    // An open cell editor belongs to a column that is about to go. It is closed first, so its text
    // cannot end up in another field.
    grFeltNumre->CancelCellEdit();
    TObjectListColumns *kolonner = grFeltNumre->KOVColumns();
    kolonner->Clear();
    TObjectColumn *foerste = kolonner->Add();
    foerste->ColWidth = kFoersteKolonneBredde;
    foerste->ColType = tyString;
    foerste->Editable = false;
    foerste->ReadOnly = true;
    for (const TFeltKolonne &kolonne : FeltKolonner(Art))
        TilfoejFeltKolonne(kolonne);
    // Must change together with the columns and before they are reloaded, because the value
    // handlers translate a column index through FFeltArt. With the old kind still set, column 1
    // would read a property of the wrong table.
    FFeltArt = Art;
    grFeltNumre->ReloadColumns();
}

// Adds one field after the columns already there. The handlers subtract 1 from the column index to
// find the field, so fields must be added in table order, straight after the label column.
void TfrmOpsaetningBankdata::TilfoejFeltKolonne(const TFeltKolonne &Kolonne)
{
    TObjectColumn *kolonne = grFeltNumre->KOVColumns()->Add();
    kolonne->ColName = QString::fromUtf8(Kolonne.Titel);
    kolonne->ColType = tyInteger;
    kolonne->Digits = 2;
    kolonne->ColWidth = Kolonne.Bredde;
    kolonne->TitleAlignment = taCenter;
    kolonne->ColAlignment = taCenter;
    kolonne->Editable = Kolonne.Redigerbar;
    kolonne->ReadOnly = !Kolonne.Redigerbar;
}

void TfrmOpsaetningBankdata::SaetTekster(int Art)
{
    const TArtTekster &tekster = Tekster(Art);
    const QString hentFil = QString::fromUtf8(tekster.HentFil);
    tbHentFil->setText(hentFil);
    tbHentFil->setToolTip(hentFil);
    mniHentBankdata->setText(hentFil);
    lbFelter->setText(QString::fromUtf8(tekster.Felter));
    // Bank data has no choice of kind, so F6 passes its buttons by.
    panFilterArt->SetKOVPanelNummer(Art == 0 ? 0 : 3);
    QString caption = QString::fromUtf8(tekster.Caption);
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmOpsaetningBankdata, QString::fromUtf8(tekster.Hjaelp));
        hoved->TilfoejOpgavePeriode(caption);
    }
    // The title is set last because caption is first handed to the main window.
    setWindowTitle(caption);
}

// ---------------------------------------------------------------------------------------------------
// Control states

void TfrmOpsaetningBankdata::AktiverFilterFelter(bool Enabled)
{
    QWidget *const felter[] = {lbImportfilternavn, oedImportfilternavn, lbDatoformat, ocbDatoformat, ocbVendFortegn,
        lbFeltseparator, oedFeltseparator, lbCitationstegnTekst, oedCitationstegnTekst, lbDecimalseparator,
        oedDecimalseparator, lbTusindtalsseparator, oedTusindtalsseparator, lbBegyndMedRaekke, oedBegyndMedRaekke,
        lbSlutMedRaekke, oedSlutMedRaekke};
    for (QWidget *felt : felter)
        felt->setEnabled(Enabled);
    mniFortryd->setEnabled(Enabled);
    mniGem->setEnabled(Enabled);
}

// Works out what the user may do at the chosen level, so it must run after a change of level or
// filter. It enables and disables the level buttons but does not move the check mark between them.
void TfrmOpsaetningBankdata::OpdaterTilstand()
{
    const bool adgang = HarOpdateringsAdgang(ValgtNiveau(), false);
    AktiverFilterFelter(AktueltFilter() && adgang);
    // Overrides what AktiverFilterFelter has just set: Gem and Ny depend on access alone, also
    // while no filter is shown. mniGemClick returns without saving in that case.
    mniGem->setEnabled(adgang);
    mniNy->setEnabled(mniGem->isEnabled());

    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const int type = system->aktuelBrugertype();
    // Type 10 can choose Ejendom when there is one, and Kreds when the current kreds is among the
    // user's own. Type 20 and types from 30 up have Ejendom at most, and type 21 has Kreds alone.
    // Type 30 with a property, for example, gets Ejendom and nothing else. Other types keep what
    // FormCreate enabled.
    if (type == 10) {
        rbEjendom->setEnabled(HarEjendom());
        rbKreds->setEnabled(system->egneKredseKOV().IndexOf(system->aktuelKredsnr()) >= 0);
        rbLand->setEnabled(false);
    } else if (type == 20 || type >= 30) {
        rbLand->setEnabled(false);
        rbKreds->setEnabled(false);
        rbEjendom->setEnabled(HarEjendom());
    } else if (type == 21) {
        rbLand->setEnabled(false);
        rbKreds->setEnabled(true);
        rbEjendom->setEnabled(false);
    }
}

// Goes by the user's own level and not by the radio button, so choosing another level to save to
// does not lock the field numbers.
bool TfrmOpsaetningBankdata::MaaRedigereFelter() const
{
    return AktueltFilter() && HarOpdateringsAdgang(AdgangsNiveau(), false);
}

void TfrmOpsaetningBankdata::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // Without a converted line there is no row to open the source file at.
    mniRetkildefil->setEnabled(grResultat->GetObjectList()->Count() > 0);
}

// ---------------------------------------------------------------------------------------------------
// The field numbers

void TfrmOpsaetningBankdata::grFeltNumreKOVGetValue(int Col, QVariant &Value) const
{
    if (Col == 0) {
        Value = QStringLiteral("Feltnr.");
        return;
    }
    const std::span<const TFeltKolonne> felter = FeltKolonner(FFeltArt);
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter || Col > int(felter.size()))
        return;
    const int nummer = filter->GetPropertyByName(QString::fromLatin1(felter[Col - 1].Egenskab)).toInt();
    if (nummer != TQ27CorbaObject::NullInt)
        Value = nummer;
}

// Writes the number to the property behind the column. Text that is not a whole number is stored
// as no number, so " 7 " gives 7 while an empty cell and "abc" both give the null value. Column 0
// and columns past the last field are ignored.
void TfrmOpsaetningBankdata::grFeltNumreKOVSetValue(int Col, const QVariant &Value)
{
    const std::span<const TFeltKolonne> felter = FeltKolonner(FFeltArt);
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter || Col < 1 || Col > int(felter.size()))
        return;
    // An empty cell: the file does not hold the field.
    bool tal = false;
    const int nummer = Value.toString().trimmed().toInt(&tal);
    // The change must belong to esImportFilter, the session that saving, undoing and the question
    // about unsaved changes look at.
    const TKOVSessionScope session(esImportFilter);
    filter->SetPropertyByName(QString::fromLatin1(felter[Col - 1].Egenskab), tal ? nummer : TQ27CorbaObject::NullInt);
}

// Removes the earlier duplicate error first, so that a corrected number clears it, and then looks
// through the fields again. If Tekst and Beløb are both 3 the error is set; once Beløb becomes 4
// it stays away. OpdaterResultat holds back the conversion while the error is in the panel.
void TfrmOpsaetningBankdata::grFeltNumreKOVNewValue(TKOVError *&Error)
{
    fmErrorPanel->FjernFejl(FejlDublet);
    if (HarDubletter(AktueltFilter(), FFeltArt))
        Error = TKOVError::CreateCode(QString(), FejlDublet, QString());
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmOpsaetningBankdata::mniNyClick()
{
    {
        // The inner block ends the session scope before the refresh and the control states are
        // dealt with.
        const TKOVSessionScope session(esImportFilter);
        auto *filter = CreateNew<TImportFilterStateCO>();
        pocImportFilter->SetObject(filter);
        // The controller keeps its own reference, so the one from CreateNew is given up here.
        filter->Free();
    }
    BestilOpdatering();
    OpdaterTilstand();
    oedImportfilternavn->setFocus();
}

// Undoes the unsaved edits. A filter that has been saved stays on the screen with its old values,
// while a new one is removed altogether, as there is nothing to go back to.
void TfrmOpsaetningBankdata::mniFortrydClick()
{
    // A refresh that runs while the values are being rolled back does nothing, so no half-restored
    // filter is used to read the file.
    FOpdater = false;
    TImportFilterStateCO *filter = AktueltFilter();
    // Whether the filter is new is settled before the rollback touches it.
    const bool ny = filter && TKOVCorbaObject::IsNewID(filter);
    esImportFilter->Rollback();
    grFeltNumre->CancelCellEdit();
    esFelter->Rollback();
    // The grid shows the filter's numbers through its handlers while its own row stays the same,
    // so it has to be told to draw them again.
    grFeltNumre->RedrawList();
    fmErrorPanel->RydFejl();
    if (ny) {
        pocImportFilter->SetObject(nullptr);
        grFeltNumre->setFocus();
    }
    FOpdater = true;
    OpdaterTilstand();
}

// Brings the edits into the filter, works out which numbers describe the chosen level and saves. A
// save to a wider level is refused before the server is called, and when a save fails the filter
// is not refreshed.
void TfrmOpsaetningBankdata::mniGemClick()
{
    // The shortcut can be pressed while the cursor is still in a field, so that field is brought
    // up to date before the commit.
    OpdaterAktivtFelt(pocImportFilter);
    esImportFilter->Commit();
    fmErrorPanel->RydFejl();
    OpdaterAktivtFelt(pocImportFilter);
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter)
        return;
    TSystemKlasse *system = SystemKlasse();
    const QChar niveau = ValgtNiveau();
    const bool ejendom = HarEjendom();
    const int kreds = system->aktuelKredsnr();
    // The value -1 means that the number is not part of the save. With both at -1 the filter is
    // saved for the whole country.
    int systemNummer = -1;
    int kredsNummer = -1;
    // A new filter has no owner yet, so the chosen level alone decides: Ejendom sends the
    // property's number, Kreds the kreds number, and Land neither of them.
    if (TKOVCorbaObject::IsNewID(filter)) {
        if (niveau == u'E' && ejendom)
            systemNummer = system->aktueltMedlemSystemNummer();
        if (niveau == u'K')
            kredsNummer = kreds;
    } else {
        // A filter is never saved to a wider level than its own.
        const QChar ejer = filter->ejerNiveau();
        // Refused are E to K, E to L and K to L. Narrower is allowed, so a filter owned by a kreds
        // may be saved for a property.
        if ((ejer == u'E' && niveau != u'E') || (ejer == u'K' && niveau == u'L')) {
            VisFejl(fmErrorPanel, FejlBredereNiveau);
            return;
        }
        const int type = system->aktuelBrugertype();
        // Users of other types than 10 and 12 send their kreds number, and the property's when
        // there is one, whatever the levels are. For a kreds filter saved at Kreds with a property
        // open, type 10 sends the kreds number alone, while type 30 sends both.
        const bool andenBruger = type != 10 && type != 12;
        if (ejendom && (ejer == u'E' || niveau == u'E' || andenBruger))
            systemNummer = system->aktueltMedlemSystemNummer();
        if (ejer == u'E' || ejer == u'K' || niveau == u'K' || niveau == u'E' || andenBruger)
            kredsNummer = kreds;
    }
    // The lambda runs inside the call that shows errors in the panel, and its result tells whether
    // the save went through.
    const bool gemt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        // A new filter whose answer was lost is looked for before the save goes again: its repeat would be refused,
        // as its name is taken. The filters the level sees are read first, as the screen holds only the one shown,
        // and none of them is taken for it.
        const auto art = ImportFilterType(ValgtFilterArt());
        // The three parts are the reading of the filters known beforehand, the save itself, and
        // the search for the saved filter among those not in Foer. They must use the same kind and
        // numbers, or the search would look at another level than the one saved to.
        GemEnGang(
            filter, [&] { return system->bankdataFacade()->ImportfiltreFoer(art, kredsNummer, systemNummer); },
            [&] { system->bankdataFacade()->saveImportfilter(art, filter, kredsNummer, systemNummer); },
            [&](const QSet<QString> &Foer) {
                return system->bankdataFacade()->ImportfilterGemt(art, filter, kredsNummer, systemNummer, Foer);
            });
    });
    // The object is read again after a save, so the screen shows what the server now holds.
    if (gemt)
        pocImportFilter->RefreshObject();
}

// Lets the user choose a file and puts its path in edKildeNavn, which is where the refresh and
// "Ret kildefil" take it from. The last file is remembered for each property, so without a
// property the folder is neither read nor stored.
void TfrmOpsaetningBankdata::mniHentBankdataClick()
{
    TSystemKlasse *system = SystemKlasse();
    const bool ejendom = HarEjendom();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    QString mappe;
    if (ejendom) {
        QString sidste;
        MedGenforsoeg(
            [&] { system->stamoplysningerFacade()->readStringConfig(systemNummer, OpsaetBankdataLastFolder, sidste); });
        sidste = sidste.trimmed();
        // The setting holds the whole path of the last file, and the folder is cut from it:
        // "/data/bank/maj.csv" gives "/data/bank". With no earlier file the folder stays empty.
        if (!sidste.isEmpty())
            mappe = QFileInfo(sidste).path();
    }
    QString fil;
    THentBankfil::HentFil(ValgtFilterArt(), mappe, fil);
    // An empty path means no file was chosen; the file shown and the remembered folder are then
    // left as they were.
    if (fil.isEmpty())
        return;
    if (ejendom) {
        MedGenforsoeg(
            [&] { system->stamoplysningerFacade()->writeStringConfig(systemNummer, OpsaetBankdataLastFolder, fil); });
    }
    edKildeNavn->setText(fil);
    BestilOpdatering();
}

void TfrmOpsaetningBankdata::mniVisImportfiltreClick()
{
    // Another filter would take the place of the one shown, so unsaved changes stop the command
    // just as they stop the closing of the screen.
    if (!FormCloseQuery())
        return;
    // The chosen filter comes with a reference that is given up once the controller has its own.
    // Without a choice the current filter stays.
    if (TImportFilterStateCO *valgt
        = TfrmVisImportFiltre::VisImportFiltre(this, ValgtNiveau(), true, ValgtFilterArt())) {
        pocImportFilter->SetObject(valgt);
        valgt->Free();
    }
    OpdaterTilstand();
}

// Opens the source file at the line behind the selected result row, and reads it again if it was
// changed.
void TfrmOpsaetningBankdata::mniRetkildefilClick()
{
    int linje = 0;
    // The fixed rows at the top are headings and not lines. With one heading, grid row 3 is index
    // 2, the third line. The index is looked up in the source lines, so this relies on the result
    // having the same order; linjeNr then gives the place in the file. Without a valid row, linje
    // stays 0.
    const int raekke = grResultat->Row() - grResultat->FixedRows();
    if (const TKOVObjectList *linier = FKildefil->Linier(); linier && raekke >= 0 && raekke < linier->Count())
        linje = static_cast<TBankdataImportLinieCO *>(linier->Objects(raekke))->linjeNr();
    if (TfrmVisKildeFil::RetKildefil(this, edKildeNavn->text(), linje))
        BestilOpdatering();
}

// True when there is no filter or no unsaved change. Otherwise the error is shown and the answer
// is false, so the user must save or undo first. "Vis importfiltre" uses the same test.
bool TfrmOpsaetningBankdata::FormCloseQuery()
{
    if (!AktueltFilter() || !esImportFilter->HasChanges())
        return true;
    VisFejl(fmErrorPanel, FejlIkkeGemt);
    return false;
}

void TfrmOpsaetningBankdata::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// Refresh and errors

void TfrmOpsaetningBankdata::BestilOpdatering()
{
    reqOpdaterGrids->PostRequest(nullptr);
}

// The errors in the panel concerned what was there before the change. The field grid keeps its
// placeholder row when the filter changes, so it must be redrawn to show the new numbers.
void TfrmOpsaetningBankdata::pocImportFilterKOVChange()
{
    fmErrorPanel->RydFejl();
    grFeltNumre->RedrawList();
    BestilOpdatering();
}

// Uses the error given, or else the one the object carries. It is marked as handled even when
// neither exists, so the session does not go on to treat it itself.
void TfrmOpsaetningBankdata::esImportFilterKOVHandleError(
    TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    const TKOVError *fejl = Error ? Error : (ObjectInError ? ObjectInError->Error() : nullptr);
    if (fejl)
        fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
    Handled = true;
}

// The file comes first, because the result is converted from the lines FKildefil then holds.
// FOpdater is tested again before the second step, as it may have been turned off while the file
// was read.
void TfrmOpsaetningBankdata::reqOpdaterGridsKOVExecute()
{
    if (FOpdater)
        OpdaterKildefil();
    if (FOpdater)
        OpdaterResultat();
}

// Reads the file again on each refresh, since the separators and row range of the filter decide
// how it is split into lines. Without a filter the view is emptied; with no path, or one that is
// not a file, it keeps what it shows.
void TfrmOpsaetningBankdata::OpdaterKildefil()
{
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter) {
        FKildefil->Ryd();
        return;
    }
    const QString sti = edKildeNavn->text();
    if (!sti.isEmpty() && QFileInfo(sti).isFile())
        FKildefil->VisFil(sti, filter);
}

// Converts the source lines by the filter's field numbers and the chosen kind, with the error
// panel at hand for what goes wrong.
void TfrmOpsaetningBankdata::OpdaterResultat()
{
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter) {
        FResultat->Ryd();
        return;
    }
    // Two fields with the same number would give a misleading result, so the last one stays until
    // the duplicate is corrected.
    if (fmErrorPanel->HarFejlkode(FejlDublet))
        return;
    // With no source lines an empty list is converted, which brings the result grid in step with
    // the file.
    TKOVObjectList ingen;
    TKOVObjectList *linier = FKildefil->Linier();
    FResultat->VisKonverteret(linier ? linier : &ingen, filter, ValgtFilterArt(), fmErrorPanel);
}

// True tells the caller that the error is now in the panel; false, for a null error, that nothing
// was shown.
bool TfrmOpsaetningBankdata::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    if (!Error)
        return false;
    Q_UNUSED(Control);
    fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The derived screens

TfrmOpsaetningIndlaesData::TfrmOpsaetningIndlaesData(QWidget *Owner)
    : TfrmOpsaetningBankdata(Owner)
{
    setObjectName(QStringLiteral("frmOpsaetningIndlaesData"));
}

// Like the class above, it adds just a name; that goods and customers are offered comes from the
// main window's number and not from this class.
TfrmOpsaetningFaktura::TfrmOpsaetningFaktura(QWidget *Owner)
    : TfrmOpsaetningBankdata(Owner)
{
    setObjectName(QStringLiteral("frmOpsaetningFaktura"));
}
