/*
 * Lets the user describe cash-book postings by period, accounts, codes, amounts and text, and
 * fetches those that match. Most fields are bound by property name to one filter object held by
 * pocMain, and changes made in code go to that object inside a session on esMain. The radio
 * buttons and check boxes are not bound, so btnFindClick copies them into the filter before Soeg
 * calls the facade. Values prefilled by the caller reach the filter through OverfoerForudfyldning.
 * The postings and their sums are kept in the dialog until the next search or its destruction, and
 * FFundet tells whether the dialog closed with a result.
 */
#include "modules/kasseregistrering/forms/FFindPostering.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

using kasseregistrering::beloebSekvens;
using kasseregistrering::soegningInterval;

// Code and text of each choice, shown in two columns; the combo stores the code.
struct TValg
{
    const char *Kode;
    const char *Tekst;
};

// Texts and codes are two lists matched by position, so they must grow together. Both begin with
// an empty row, which lets the user undo a choice. The pair "1" and "Virksomhed" becomes the row
// "1", tab, "Virksomhed" and stores "1"; the tab parts the two columns. With two choices the list
// shows up to three rows, the empty one included.
void FyldKoder(TQ27ObjectComboBox *Combo, std::initializer_list<TValg> Valg)
{
    QStringList tekster{QString()};
    QStringList koder{QString()};
    for (const TValg &v : Valg) {
        tekster.append(QString::fromUtf8(v.Kode) + QLatin1Char('\t') + QString::fromUtf8(v.Tekst));
        koder.append(QString::fromUtf8(v.Kode));
    }
    Combo->SetItems(tekster);
    Combo->SetValues(koder);
    Combo->SetUseValues(true);
    Combo->DropDownOptions()->SetColCount(2);
    Combo->DropDownOptions()->SetMaxRows(int(tekster.size()));
}

// Makes a setup step for With: Cifre(9, 2) sets 9 digits and 2 decimals on the amount fields. The
// numbers are captured by value, since the lambda is used after this call has returned.
auto Cifre(int Antal, int Decimaler = 0)
{
    return [Antal, Decimaler](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVCifre(Antal);
        Felt->SetKOVDecimaler(Decimaler);
    };
}

// Auto-default is switched off because a QDialog otherwise lets a focused button take over Enter,
// which belongs to Find here.
QPushButton *VaelgKnap(QPushButton *Knap)
{
    Knap->setText(QStringLiteral("..."));
    Knap->setAutoDefault(false);
    Knap->setMaximumWidth(24);
    return Knap;
}

} // namespace

TfrmFindPosteringer::TfrmFindPosteringer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmFindPosteringer"));
    setWindowTitle(QStringLiteral("Find posteringer"));
    setProperty("HelpContext", HelpContext);

    // The names given to Bind must match properties of TFindPosteringerStateCO exactly, as they
    // are plain strings that the compiler does not check. The radio buttons, the three "uden"
    // check boxes and the sorting have no binding and are handled by hand in NulstilFelter and
    // btnFindClick.
    Build(this,
        Column({
            Row({
                Column({
                    Group(Q27_CONTROL(gbPeriode), "Perio&de:",
                        Row({Field(Q27_CONTROL(laFra).Caption("Fra:"),
                                 Q27_CONTROL(odanfordringFraDato).Bind("anfordringFraDato")),
                            Field(Q27_CONTROL(laTil).Caption("Til:"),
                                Q27_CONTROL(odanfordringTilDato).Bind("anfordringTilDato")),
                            Stretch()})),
                    Group(Q27_CONTROL(gbInterval), QString(),
                        Grid({
                            {Q27_CONTROL(rbKontointerval).Caption("&Kontointerval").Span(1, 4)},
                            {Field(Q27_CONTROL(laKontoFra).Caption("Fra:"),
                                 Q27_CONTROL(edKontoIntervalFraKontonr).Bind("kontoIntervalFraKontonr")),
                                Field(Q27_CONTROL(laKontoTil).Caption("Til:"),
                                    Q27_CONTROL(edKontoIntervalTilKontonr).Bind("kontoIntervalTilKontonr"))},
                            {Field(Q27_CONTROL(laKontonrExcl).Caption("Undtagen konto:"),
                                Q27_CONTROL(edKontonrExcl).Bind("kontonrExcl"))},
                            {Q27_CONTROL(rbGrundkontointerval).Caption("Grundkontointerval + spe&c").Span(1, 4)},
                            {Field(Q27_CONTROL(laGrundFra1).Caption("Fra:"),
                                 Q27_CONTROL(edGrundKontoIntervalFra1)
                                     .Bind("grundKontoIntervalFra1Grundkonto")
                                     .With(Cifre(4))),
                                Field(Q27_CONTROL(laGrundTil1).Caption("Til:"),
                                    Q27_CONTROL(edGrundKontoIntervalTil1)
                                        .Bind("grundKontoIntervalTil1Grundkonto")
                                        .With(Cifre(4)))},
                            {Field(Q27_CONTROL(laGrundFra2).Caption("Fra:"),
                                 Q27_CONTROL(edGrundKontoIntervalFra2)
                                     .Bind("grundKontoIntervalFra2Grundkonto")
                                     .With(Cifre(4))),
                                Field(Q27_CONTROL(laGrundTil2).Caption("Til:"),
                                    Q27_CONTROL(edGrundKontoIntervalTil2)
                                        .Bind("grundKontoIntervalTil2Grundkonto")
                                        .With(Cifre(4)))},
                            {Field(Q27_CONTROL(laGrundSpecifikation).Caption("Spec.:"),
                                Q27_CONTROL(edGrundKontoIntervalSpecifikation)
                                    .Bind("grundKontoIntervalSpecifikation")
                                    .With(Cifre(2)))},
                            {Q27_CONTROL(rbPosteringerUdenKontoNummer)
                                    .Caption("Posteringer uden kontonummer (&w)")
                                    .Span(1, 4)},
                        })),
                    Grid({
                        {Field("B&ilag:", Q27_CONTROL(edBilagPostering).Bind("bilagPostering").With(Cifre(5)))},
                        {Field("&Reference:", Q27_CONTROL(cbIdFelt1).Bind("idFelt1")),
                            Q27_CONTROL(edIdFelt2).Bind("idFelt2").With(Cifre(5))},
                        {Field("Be&talingsart:", Q27_CONTROL(edPostType).Bind("postType").With(Laengde(2))),
                            Q27_CONTROL(btnBetalingsart)},
                        {Field("Kvantum &2:",
                            Q27_CONTROL(edKvantum2Postering).Bind("kvantum2Postering").With(Cifre(8, 1)))},
                        {Field("Produktions&gren:  Fra:",
                             Q27_CONTROL(edKodeProduktionsgrenFra).Bind("kodeProduktionsgrenFra").With(Cifre(4))),
                            Q27_CONTROL(btnProduktionsgrenFra)},
                        {Field("Til:",
                             Q27_CONTROL(edKodeProduktionsgrenTil).Bind("kodeProduktionsgrenTil").With(Cifre(4))),
                            Q27_CONTROL(btnProduktionsgrenTil)},
                        {Field("&Beløb:  Fra:", Q27_CONTROL(edBelobFra).Bind("belobFra").With(Cifre(9, 2)))},
                        {Field("Til:", Q27_CONTROL(edBelobTil).Bind("belobTil").With(Cifre(9, 2)))},
                        {Field("Posteringstekst (&x):",
                            Q27_CONTROL(edTekstPostering).Bind("tekstPostering").With(Laengde(35)).Span(1, 2))},
                    }),
                }),
                Column({
                    Q27_CONTROL(cbUdenBilagLink).Caption("Posteringer uden link til bilag (&3)"),
                    Q27_CONTROL(cbUdenBetalingsartORI).Caption("Betalingsart <> O, R, I  (&4)"),
                    Q27_CONTROL(cbUdenOprindelseL).Caption("Oprindelse <> L  (&5)"),
                    Group(Q27_CONTROL(gbSortering), "Sortering af beløb",
                        Column({Q27_CONTROL(rbUdenSortering).Caption("Uden sortering (&Q)"),
                            Q27_CONTROL(rbStigende).Caption("Stigende"), Q27_CONTROL(rbFaldende).Caption("Faldende")})),
                    Grid({
                        {Field("&Virksomhedskode:", Q27_CONTROL(cbKodeVirkprivat).Bind("kodeVirkprivat"))},
                        {Field("Indb&erettekode:", Q27_CONTROL(cbIndberetterKode).Bind("indberetterKode"))},
                        {Field("&Personkode:", Q27_CONTROL(cbKodePerson).Bind("kodePerson"))},
                        {Field("Godkende&lseskode:", Q27_CONTROL(cbKodeGodkend).Bind("kodeGodkend"))},
                        {Field("&Aflusningskode:", Q27_CONTROL(cbKodeAflusning).Bind("kodeAflusning"))},
                        {Field("&Oprindelse", Q27_CONTROL(cbPosteringsundertype).Bind("posteringsundertype"))},
                        {Field("I&nitialer:  Lig med:", Q27_CONTROL(edIniLigMed).Bind("iniLigMed").With(Laengde(6)))},
                        {Field("Forskellig fra:",
                            Q27_CONTROL(edIniForskelligFra).Bind("iniForskelligFra").With(Laengde(6)))},
                        {Field("A&jourført:", Q27_CONTROL(cbAjourfoertOperator).Bind("ajourfoertOperator")),
                            Q27_CONTROL(odAjourfoertDato).Bind("ajourfoertDato")},
                        {Field("&Momskode:", Q27_CONTROL(edKodeMoms).Bind("kodeMoms").With(Cifre(2))),
                            Q27_CONTROL(btnMoms)},
                        {Field("&Sted:", Q27_CONTROL(edKodeSted).Bind("kodeSted").With(Cifre(2))),
                            Q27_CONTROL(btnSted)},
                    }),
                    Stretch(),
                }),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnFind).Caption("&Find").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnRydAlle).Caption("R&yd alle felter").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TFindPosteringerStateCO>().Session(Q27_SESSION(esMain))});
    setMinimumSize(634, 543);

    // textEdited is sent for the user's typing and not for setText, so the handler does not call
    // itself.
    connect(edPostType, &QLineEdit::textEdited, edPostType, [this](const QString &Tekst) {
        if (Tekst == Tekst.toUpper())
            return;
        // setText moves the cursor to the end. Typing "k" in front of "A" gives "kA" with the
        // cursor at 1; the text becomes "KA" and the cursor is put back at 1, so typing goes on
        // where it was.
        const int pos = edPostType->cursorPosition();
        edPostType->setText(Tekst.toUpper());
        edPostType->setCursorPosition(pos);
    });
    // The period is typed with two-digit years.
    for (TQ27ObjectDateEdit *dato : {odanfordringFraDato, odanfordringTilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    for (QPushButton *knap : {btnBetalingsart, btnProduktionsgrenFra, btnProduktionsgrenTil, btnMoms, btnSted})
        VaelgKnap(knap);
    FyldKoder(cbIdFelt1,
        {{"IN", "Ingen"}, {"CH", "Check"}, {"FA", "Faktura"}, {"DA", "Dataoverførsel"}, {"KU", "Kontoudtog"},
            {"LN", "Løn"}, {"IS", "I/S"}, {"BI", "Bilag"}, {"BT", "Bilag tidligere år"}, {"BN", "Bilag næste år"},
            {"DK", "Dankort"}, {"BS", "Betalingsservice"}, {"UH", "Udenlandsk handel"}, {"DV", "Diverse"},
            {"LS", "Leverandørservice"}, {"MN", "Moms næste periode"}});
    FyldKoder(cbKodeVirkprivat, {{"1", "Virksomhed"}, {"2", "Privat"}});
    // The code made of one space is a real choice and differs from the empty first row, which
    // stores an empty string. Trimming the codes would merge the two. The same holds for
    // cbKodeAflusning.
    FyldKoder(
        cbIndberetterKode, {{" ", "Kontoret"}, {"L", "Importerede data"}, {"O", "Overførsel fra Dataoverførsel"}});
    FyldKoder(cbKodePerson, {{"1", "Fælles"}, {"2", "Ejer"}, {"3", "Ægtefælle"}});
    FyldKoder(cbKodeGodkend,
        {{"A", "Afstemt"}, {"K", "Kartotekkontrolleret"}, {"F", "Feltkontrolleret"}, {"T", "Tjekket"}, {"L", "Lås"}});
    FyldKoder(cbKodeAflusning, {{" ", "Ikke udfyldt"}, {"A", "Accept"}, {"F", "Fejl"}});
    FyldKoder(
        cbPosteringsundertype, {{"I", ""}, {"L", ""}, {"KB", ""}, {"FA", ""}, {"RB", ""}, {"RF", ""}, {"RX", ""}});
    FyldKoder(cbAjourfoertOperator, {{"<", "Før"}, {">", "Efter"}, {"=", "Lig med"}});

    pmFindPosteringer = new QMenu(this);
    pmFindPosteringer->setObjectName(QStringLiteral("pmFindPosteringer"));
    // The action is added to the dialog as well as to the menu, since a shortcut needs a widget in
    // the active window to work while the popup menu is closed. Punkt is a reference to the member
    // pointer, so the member is set here.
    const auto menupunkt = [this](QAction *&Punkt, const char *Navn, const QString &Tekst, const QKeySequence &Tast) {
        Punkt = pmFindPosteringer->addAction(Tekst);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Tast);
        Punkt->setShortcutContext(Qt::WindowShortcut);
        addAction(Punkt);
    };
    menupunkt(mniMoms, "mniMoms", QStringLiteral("Moms..."), QKeySequence(Qt::CTRL | Qt::Key_M));
    menupunkt(mniSteder, "mniSteder", QStringLiteral("Steder..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    menupunkt(mniProduktionsgrene, "mniProduktionsgrene", QStringLiteral("Produktionsgrene..."),
        QKeySequence(Qt::CTRL | Qt::Key_G));
    menupunkt(mniBetalingsarter, "mniBetalingsarter", QStringLiteral("Betalingsarter..."),
        QKeySequence(Qt::CTRL | Qt::Key_B));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the dialog's own coordinates, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmFindPosteringer->popup(mapToGlobal(Punkt)); });

    // Each picker is offered once its module has registered it.
    const bool betalingsarter = TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter);
    // Registration is read once, when the dialog is built; a module registered later does not
    // enable anything in a dialog that already exists. FormKeyDown asks the buttons whether they
    // are enabled, so F4 follows the same state.
    const bool moms = TModulDialoger::ErRegistreret(TModulDialog::Momssatser);
    const bool steder = TModulDialoger::ErRegistreret(TModulDialog::Steder);
    const bool grene = TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene);
    mniMoms->setEnabled(moms);
    btnMoms->setEnabled(moms);
    mniSteder->setEnabled(steder);
    btnSted->setEnabled(steder);
    mniProduktionsgrene->setEnabled(grene);
    btnProduktionsgrenFra->setEnabled(grene);
    btnProduktionsgrenTil->setEnabled(grene);
    connect(mniMoms, &QAction::triggered, this, [this] { VaelgMomskode(); });
    connect(btnMoms, &QPushButton::clicked, this, [this] { VaelgMomskode(); });
    connect(mniSteder, &QAction::triggered, this, [this] { VaelgSted(); });
    connect(btnSted, &QPushButton::clicked, this, [this] { VaelgSted(); });
    // The argument names the target: 1 for the from-branch, 2 for the to-branch, and 0 for the
    // menu, where the method picks one of them from what is already filled.
    connect(mniProduktionsgrene, &QAction::triggered, this, [this] { VaelgProduktionsgren(0); });
    connect(btnProduktionsgrenFra, &QPushButton::clicked, this, [this] { VaelgProduktionsgren(1); });
    connect(btnProduktionsgrenTil, &QPushButton::clicked, this, [this] { VaelgProduktionsgren(2); });
    mniBetalingsarter->setEnabled(betalingsarter);
    btnBetalingsart->setEnabled(betalingsarter);
    connect(mniBetalingsarter, &QAction::triggered, this, [this] { VaelgBetalingsart(); });
    connect(btnBetalingsart, &QPushButton::clicked, this, [this] { VaelgBetalingsart(); });

    // A change of choice toggles two buttons, so gbIntervalEnable may run twice. It sets
    // everything from the current state, and the last run leaves the right result.
    for (TQ27RadioButton *rb : {rbKontointerval, rbGrundkontointerval, rbPosteringerUdenKontoNummer})
        connect(rb, &QAbstractButton::toggled, this, [this] { gbIntervalEnable(); });
    edKontoIntervalFraKontonr->SetOnExit([this](QObject *) { edKontoIntervalFraKontonrExit(); });
    for (TQ27ObjectKontoNrEdit *konto : {edKontoIntervalFraKontonr, edKontoIntervalTilKontonr, edKontonrExcl}) {
        // Empties the field on entry when it holds no account, so that typing does not start among
        // characters that merely show the null value.
        konto->SetOnEnter([konto](QObject *) {
            if (konto->text().trimmed().isEmpty() || konto->GetEmbeddedObject()->AsInteger() == TQ27KontoNr::NullValue)
                konto->clear();
        });
    }
    odanfordringFraDato->SetOnExit([this](QObject *) { DatoExit(odanfordringFraDato, true); });
    odanfordringTilDato->SetOnExit([this](QObject *) { DatoExit(odanfordringTilDato, false); });

    connect(btnFind, &QPushButton::clicked, this, [this] { btnFindClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    connect(btnRydAlle, &QPushButton::clicked, this, [this] { btnRydAlleClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // Errors from the session end on the panel that GemAktivtFelt asks afterwards, which is how a
    // field error stops a search. An error passed in goes before the object's own, and the call
    // counts as handled even when there is neither.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (fejl)
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });

    // pocMain keeps the filter alive after SetObject, so the reference from CreateNew is given up
    // here and the object is reached through Filter() from then on. NulstilFelter works on that
    // object and must therefore come after SetObject.
    TFindPosteringerStateCO *filter = CreateNew<TFindPosteringerStateCO>();
    pocMain->SetObject(filter);
    filter->Free();
    NulstilFelter(true);
    // Owned by the dialog and freed in the destructor. DatoExit reads it without a null check, so
    // it has to exist before the user can leave a date field.
    FForudfyldning = CreateNew<TFindPosteringerSoegeParamCO>();

    SetFirstControl(odanfordringFraDato);
}

// The account flag is static and would outlive the dialog, so it is switched off here too, for a
// dialog destroyed without a deactivation first. The result, the filter and the prefill object are
// then let go.
TfrmFindPosteringer::~TfrmFindPosteringer()
{
    TQ27KontoNr::SetVisKonto799965(false);
    FrigivResultat();
    pocMain->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FForudfyldning);
}

// The cast is unchecked and relies on pocMain holding the filter type that the constructor puts
// in. Once the destructor has set the object to null there is no filter to fetch.
TFindPosteringerStateCO *TfrmFindPosteringer::Filter() const
{
    return static_cast<TFindPosteringerStateCO *>(pocMain->CurrentObject());
}

// Sets the filter back to empty. MedPeriode is true from the constructor and false from "Ryd alle
// felter", which keeps the period the user has typed. Each kind of value has its own mark for
// empty: KOVEmptyValue for numbers, NullValue for accounts, 0 for dates and an empty string for
// codes. A new field must be reset with the mark that fits its type.
void TfrmFindPosteringer::NulstilFelter(bool MedPeriode)
{
    TFindPosteringerStateCO *f = Filter();
    {
        const TKOVSessionScope session(esMain);
        constexpr int intNull = KOVEmptyValue::Integer;
        constexpr double decNull = KOVEmptyValue::Double;
        f->SetbilagPostering(intNull);
        f->SetgrundKontoIntervalFra1Grundkonto(intNull);
        f->SetgrundKontoIntervalTil1Grundkonto(intNull);
        f->SetgrundKontoIntervalFra2Grundkonto(intNull);
        f->SetgrundKontoIntervalTil2Grundkonto(intNull);
        f->SetgrundKontoIntervalSpecifikation(intNull);
        f->SetidFelt2(intNull);
        f->SetkodeMoms(intNull);
        f->SetkodeProduktionsgrenFra(intNull);
        f->SetkodeProduktionsgrenTil(intNull);
        f->SetkodeSted(intNull);
        for (TQ27KontoNr *konto : {f->kontoIntervalFraKontonr(), f->kontoIntervalTilKontonr(), f->kontonrExcl()})
            konto->SetAsInteger(TQ27KontoNr::NullValue);
        f->SetbelobFra(decNull);
        f->SetbelobTil(decNull);
        f->Setkvantum2Postering(decNull);
        // The loop works because these setters share one signature; a setter with another
        // parameter type cannot join the list and needs its own line.
        for (auto setter : {&TFindPosteringerStateCO::SetajourfoertOperator, &TFindPosteringerStateCO::SetpostType,
                 &TFindPosteringerStateCO::SetidFelt1, &TFindPosteringerStateCO::SetiniForskelligFra,
                 &TFindPosteringerStateCO::SetiniLigMed, &TFindPosteringerStateCO::SetkodeAflusning,
                 &TFindPosteringerStateCO::Setposteringsundertype, &TFindPosteringerStateCO::SetkodeGodkend,
                 &TFindPosteringerStateCO::SetkodePerson, &TFindPosteringerStateCO::SetkodeVirkprivat,
                 &TFindPosteringerStateCO::SetindberetterKode, &TFindPosteringerStateCO::SettekstPostering})
            (f->*setter)(QString());
        f->SetudenBilagLink(false);
        f->SetudenBetalingsartORI(false);
        f->SetudenOprindelseL(false);
        if (MedPeriode) {
            f->anfordringFraDato()->SetAsInteger(0);
            f->anfordringTilDato()->SetAsInteger(0);
        }
        f->ajourfoertDato()->SetAsInteger(0);
    }
    // These controls are not bound to the filter, so resetting the filter does not move them.
    rbUdenSortering->setChecked(true);
    rbKontointerval->setChecked(true);
    for (TQ27CheckBox *cb : {cbUdenBilagLink, cbUdenBetalingsartORI, cbUdenOprindelseL})
        cb->setChecked(false);
    // setChecked signals only a change, and the account interval may have been chosen already. The
    // direct call makes the enabling right in either case.
    gbIntervalEnable();
}

// Lays the caller's prefilled values over the filter. An empty value is skipped, so it never wipes
// what the filter already holds. Each type is tested against its own mark for empty, the same
// marks that NulstilFelter writes.
void TfrmFindPosteringer::OverfoerForudfyldning()
{
    TFindPosteringerStateCO *f = Filter();
    const TFindPosteringerSoegeParamCO *p = FForudfyldning;
    {
        const TKOVSessionScope session(esMain);
        // The from-date first fills both ends, and a given to-date then replaces the second, so
        // the order of the two steps matters. From 1 March alone searches that one day; with a
        // to-date of 31 March it searches the month.
        if (p->anfordringFraDato()->AsInteger() != 0) {
            f->anfordringFraDato()->SetAsInteger(p->anfordringFraDato()->AsInteger());
            f->anfordringTilDato()->SetAsInteger(p->anfordringFraDato()->AsInteger());
        }
        if (p->anfordringTilDato()->AsInteger() != 0)
            f->anfordringTilDato()->SetAsInteger(p->anfordringTilDato()->AsInteger());
        if (!p->betalingsArt().isEmpty())
            f->SetpostType(p->betalingsArt());
        if (!p->idFelt1().isEmpty())
            f->SetidFelt1(p->idFelt1());
        if (!p->kodeGodkend().isEmpty())
            f->SetkodeGodkend(p->kodeGodkend());
        if (!p->tekstPostering().isEmpty())
            f->SettekstPostering(p->tekstPostering());
        if (p->idFelt2() != KOVEmptyValue::Integer)
            f->SetidFelt2(p->idFelt2());
        if (p->bilagPostering() != KOVEmptyValue::Integer)
            f->SetbilagPostering(p->bilagPostering());
        if (p->kvantum2Postering() != KOVEmptyValue::Double)
            f->Setkvantum2Postering(p->kvantum2Postering());
        if (p->kodeSted() != KOVEmptyValue::Integer)
            f->SetkodeSted(p->kodeSted());
        if (p->kodeProduktionsgrenFra() != KOVEmptyValue::Integer)
            f->SetkodeProduktionsgrenFra(p->kodeProduktionsgrenFra());
    }
    // The from-account is stored in a session of its own, which closes before SaetTilKonto reads
    // it and opens another. A prefilled 120000 gives the interval 120000 to 120099.
    if (const int konto = p->kontoNr()->AsInteger(); konto > 0) {
        {
            const TKOVSessionScope session(esMain);
            f->kontoIntervalFraKontonr()->SetAsInteger(konto);
        }
        SaetTilKonto(f->kontoIntervalFraKontonr());
    }
}

// With "Posteringer uden kontonummer" chosen both flags are false, so both groups of fields are
// disabled. Their values stay in the filter, where Soeg saves and restores the accounts.
void TfrmFindPosteringer::gbIntervalEnable()
{
    const bool konto = rbKontointerval->isChecked();
    const bool grundkonto = rbGrundkontointerval->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{laKontoFra, laKontoTil, laKontonrExcl, edKontoIntervalFraKontonr,
             edKontoIntervalTilKontonr, edKontonrExcl})
        w->setEnabled(konto);
    for (QWidget *w : std::initializer_list<QWidget *>{laGrundFra1, laGrundTil1, laGrundFra2, laGrundTil2,
             laGrundSpecifikation, edGrundKontoIntervalFra1, edGrundKontoIntervalTil1, edGrundKontoIntervalFra2,
             edGrundKontoIntervalTil2, edGrundKontoIntervalSpecifikation})
        w->setEnabled(grundkonto);
}

void TfrmFindPosteringer::edKontoIntervalFraKontonrExit()
{
    // The edit stores its value after this handler, so the typed text is read here; one that cannot be
    // read is reported by the edit itself.
    try {
        edKontoIntervalFraKontonr->StoreText();
    } catch (const EKOVInvalidValue &) {
        return;
    }
    // Runs whenever the from-field is left with readable text, so a to-account typed earlier is
    // replaced by the one derived from the from-account.
    SaetTilKonto(static_cast<const TQ27KontoNr *>(edKontoIntervalFraKontonr->GetEmbeddedObject()));
}

// Derives the to-account from the from-account. The last two digits are the specification: 120000
// has 00 there and is widened to 120099, the whole base account, while 120010 gives 120010, that
// single account. An empty from-account is copied as it is, without adding 99, which makes the
// to-account empty too.
void TfrmFindPosteringer::SaetTilKonto(const TQ27KontoNr *Fra)
{
    const int konto = Fra->AsInteger();
    const TKOVSessionScope session(esMain);
    if (Fra->IsEmpty() || konto % 100 != 0)
        Filter()->kontoIntervalTilKontonr()->SetAsInteger(konto);
    else
        Filter()->kontoIntervalTilKontonr()->SetAsInteger(konto + 99);
}

// Gives a period field without a date its prefilled date again. Both the edit's own date object
// and the filter are set, so they agree whichever is read next. When nothing was prefilled the
// value stays 0, and btnFindClick reports the missing date.
void TfrmFindPosteringer::DatoExit(TQ27ObjectDateEdit *Edit, bool Fra)
{
    if (Edit->GetEmbeddedObject()->AsInteger() != 0)
        return;
    const TKOVDate *forud = Fra ? FForudfyldning->anfordringFraDato() : FForudfyldning->anfordringTilDato();
    // The edit stores its own value after this handler.
    Edit->GetEmbeddedObject()->SetAsInteger(forud->AsInteger());
    Edit->ShowValue();
    const TKOVSessionScope session(esMain);
    (Fra ? Filter()->anfordringFraDato() : Filter()->anfordringTilDato())->SetAsInteger(forud->AsInteger());
}

// Brings the text of the field being edited into the filter before a button acts. Enter can press
// Find without moving the focus, so the focus is moved here and the active field is stored. The
// answer comes from the panel, so callers must clear old errors first; otherwise an earlier
// message would block the button.
bool TfrmFindPosteringer::GemAktivtFelt(QWidget *Button)
{
    Button->setFocus(Qt::OtherFocusReason);
    OpdaterAktivtFelt(pocMain);
    return !fmErrorPanel->HarFejl();
}

// Called before a search, at each attempt, after a failure and from the destructor. Both members
// must be null afterwards, or the next call would free the same objects again.
void TfrmFindPosteringer::FrigivResultat()
{
    FreeAndNilObjectList(FResultat);
    // The facade hands over one reference to the sums.
    TKOVForretningsKlasse::Free(FResultatSum);
    FResultatSum = nullptr;
}

bool TfrmFindPosteringer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Validates, searches and closes the dialog when there is something to show. The old result goes
// first, so a search that is refused or fails leaves no earlier postings behind. On each early
// return the dialog stays open with the reason on its panel.
void TfrmFindPosteringer::btnFindClick()
{
    FrigivResultat();
    fmErrorPanel->RydFejl();
    if (!GemAktivtFelt(btnFind))
        return;
    TFindPosteringerStateCO *f = Filter();
    const auto visFejl = [this](int Kode, QWidget *Control) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
        visFejlmeddelelse(fejl.get(), Control);
    };
    const int fra = f->anfordringFraDato()->AsInteger();
    const int til = f->anfordringTilDato()->AsInteger();
    // The order of the tests decides the message. A missing to-date is 0 and would count as
    // earlier than the from-date, hence the test for til != 0; it is reported afterwards on its
    // own field. From 1 March to 1 February gives TilFoerFra.
    if (fra == 0) {
        visFejl(DatoMangler, odanfordringFraDato);
        return;
    }
    if (til != 0 && til < fra) {
        visFejl(TilFoerFra, odanfordringFraDato);
        return;
    }
    if (til == 0) {
        visFejl(DatoMangler, odanfordringTilDato);
        return;
    }
    {
        // Postings without an account number also use KONTO_INTERVAL, since Soeg searches them as
        // an account interval with the same account at both ends. With neither rising nor falling
        // chosen, the standard sequence is used.
        const TKOVSessionScope session(esMain);
        f->SetbelobSortering(rbStigende->isChecked() ? beloebSekvens::STIGENDE_SEKVENS
                : rbFaldende->isChecked()            ? beloebSekvens::FALDENDE_SEKVENS
                                                     : beloebSekvens::STANDARD_SEKVENS);
        f->SetkontoInterval(rbGrundkontointerval->isChecked() ? soegningInterval::GRUNDKONTO_INTERVAL
                                                              : soegningInterval::KONTO_INTERVAL);
        f->SetudenBilagLink(cbUdenBilagLink->isChecked());
        f->SetudenBetalingsartORI(cbUdenBetalingsartORI->isChecked());
        f->SetudenOprindelseL(cbUdenOprindelseL->isChecked());
    }
    // False means that the call failed and that Soeg has dealt with the error, so no second
    // message is added. The inner block ends timeglas before the result is looked at.
    bool gik = false;
    {
        const TTimeglas timeglas;
        gik = Soeg();
    }
    if (!gik)
        return;
    // A search without hits is shown as a message and not as a result: what came back, sums
    // included, is freed and the dialog stays open for another try.
    if (!FResultat || FResultat->Count() == 0) {
        FrigivResultat();
        visFejl(IngenFundet, nullptr);
        return;
    }
    FFundet = true;
    done(Q27ModalResult::mrOk);
}

// Runs the search with the current filter and returns whether the call succeeded; the number of
// postings is for the caller to check. The result lands in FResultat and FResultatSum, which the
// dialog must free.
bool TfrmFindPosteringer::Soeg()
{
    TFindPosteringerStateCO *f = Filter();
    const bool udenKonto = rbPosteringerUdenKontoNummer->isChecked();
    // The typed accounts are read before they are overwritten. When postings without an account
    // are searched, both ends of the interval are set to KontoUdenKontonummer for the duration of
    // the call.
    const int fra = f->kontoIntervalFraKontonr()->AsInteger();
    const int til = f->kontoIntervalTilKontonr()->AsInteger();
    const auto saetKonti = [this, f](int Fra, int Til) {
        const TKOVSessionScope session(esMain);
        f->kontoIntervalFraKontonr()->SetAsInteger(Fra);
        f->kontoIntervalTilKontonr()->SetAsInteger(Til);
    };
    if (udenKonto)
        saetKonti(KontoUdenKontonummer, KontoUdenKontonummer);
    // Puts the typed accounts back on every way out, an exception included, so the fields do not
    // keep the substitute account. It is declared after the variables it captures by reference and
    // so runs before they go.
    const auto tilbage = qScopeGuard([&] {
        if (udenKonto)
            saetKonti(fra, til);
    });
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    const auto find = [&] {
        // The callback may be run more than once, so it starts by freeing what an earlier attempt
        // left. The sums are received in a local and stored after the call returns; if the call
        // throws, both members stay null.
        MedGenforsoeg([&] {
            FrigivResultat();
            TFindSumStateCO *sum = nullptr;
            FResultat = system->kasseregistreringFacade()->listPosteringerMedFilter(f, sum, systemNummer);
            FResultatSum = sum;
        });
    };
    // The filter's own error goes before the call's.
    return KaldOgVisFejl(fmErrorPanel, find,
        {.Ryd = true,
            .Obj = f,
            .ObjektetsFoerst = true,
            .KastUdenFejl = false,
            .Derefter = [this](const EKOVSaveException &) { FrigivResultat(); }});
}

// Cancelling also stores the active field, so a value that cannot be stored keeps the dialog open
// with its error. Clearing the panel first makes sure that an old message does not do the same.
void TfrmFindPosteringer::btnAnnullerClick()
{
    fmErrorPanel->RydFejl();
    if (!GemAktivtFelt(btnAnnuller))
        return;
    // Cancel closes with mrOk just as a successful search does, so the caller must read FFundet to
    // tell them apart.
    FFundet = false;
    done(Q27ModalResult::mrOk);
}

// Escape reaches a QDialog as reject. Sending it through the Cancel button gives it the same field
// check, and the dialog ends with mrOk and FFundet false instead of the usual rejected result.
void TfrmFindPosteringer::reject()
{
    btnAnnullerClick();
}

void TfrmFindPosteringer::btnRydAlleClick()
{
    // The panel is cleared last, so a message that comes up during the reset disappears as well.
    NulstilFelter(false);
    fmErrorPanel->RydFejl();
}

void TfrmFindPosteringer::VaelgBetalingsart()
{
    // The current code is passed in and the chosen one comes back in the same variable. If nothing
    // is chosen, neither the filter nor the focus changes.
    QString kode = Filter()->postType();
    if (!TModulDialoger::VaelgBetalingsart(this, true, kode))
        return;
    {
        const TKOVSessionScope session(esMain);
        Filter()->SetpostType(kode);
    }
    edPostType->setFocus();
}

bool TfrmFindPosteringer::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // Masking leaves out the keypad modifier, which Qt sets for Enter on the numeric keypad;
    // without the mask, Ctrl with that key would not match.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    QWidget *fokus = focusWidget();
    // Three fields hand themselves to the calculator: Kvantum 2 and the two amounts. Elsewhere it
    // opens without a field.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && mod == Qt::ControlModifier) {
        if (fokus == edKvantum2Postering || fokus == edBelobFra || fokus == edBelobTil)
            TQ27Lommeregner::VisLommeregnerForFelt(fokus);
        else
            TQ27Lommeregner::VisLommeregner();
        return true;
    }
    // F4 with a modifier is left alone, so Alt+F4 can still close the window.
    if (Event->key() != Qt::Key_F4 || mod != Qt::NoModifier)
        return false;
    // F4 opens the picker of the focused field. If its button is disabled, the chain ends in
    // VaelgKonto, which does not know these fields and returns false, so the key counts as
    // unhandled.
    if (fokus == edPostType && btnBetalingsart->isEnabled())
        VaelgBetalingsart();
    else if (fokus == edKodeProduktionsgrenFra && btnProduktionsgrenFra->isEnabled())
        VaelgProduktionsgren(1);
    else if (fokus == edKodeProduktionsgrenTil && btnProduktionsgrenTil->isEnabled())
        VaelgProduktionsgren(2);
    else if (fokus == edKodeMoms && btnMoms->isEnabled())
        VaelgMomskode();
    else if (fokus == edKodeSted && btnSted->isEnabled())
        VaelgSted();
    else if (!VaelgKonto(fokus))
        return false;
    return true;
}

void TfrmFindPosteringer::VaelgMomskode()
{
    int kode = 0;
    if (!TModulDialoger::VaelgMomsKode(this, true, 1, kode))
        return;
    {
        const TKOVSessionScope session(esMain);
        Filter()->SetkodeMoms(kode);
    }
    // The session has ended by now, so the new code is in the filter before the field gets the
    // focus.
    edKodeMoms->setFocus();
}

void TfrmFindPosteringer::VaelgSted()
{
    int kode = 0;
    bool aendret = false;
    if (!TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), kode, aendret))
        return;
    {
        const TKOVSessionScope session(esMain);
        Filter()->SetkodeSted(kode);
    }
    edKodeSted->setFocus();
}

void TfrmFindPosteringer::VaelgProduktionsgren(int Felt)
{
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(
        QString::number(KOVEmptyValue::Integer), QLatin1Char('E'), true, aendret);
    // A negative number means that no branch was chosen; 0 is let through as a choice.
    if (gren < 0)
        return;
    // The menu fills the from-branch first and the to-branch once a from-branch is given.
    const bool fra = Felt == 1 || (Felt == 0 && Filter()->kodeProduktionsgrenFra() < 1);
    {
        const TKOVSessionScope session(esMain);
        if (fra)
            Filter()->SetkodeProduktionsgrenFra(gren);
        else
            Filter()->SetkodeProduktionsgrenTil(gren);
    }
    // After a pick for the from-field by button or F4, the focus moves on to the to-field. A
    // from-branch picked through the menu leaves it in the from-field.
    if (Felt == 0 && fra)
        edKodeProduktionsgrenFra->setFocus();
    else
        edKodeProduktionsgrenTil->setFocus();
}

// Opens the chart of accounts for the focused account field and stores the choice. False means
// that the field takes no account or that the module is not registered, so the key goes on. True
// is returned even when nothing is picked, because the key has been used.
bool TfrmFindPosteringer::VaelgKonto(QWidget *Felt)
{
    TFindPosteringerStateCO *filter = Filter();
    // A row has either an account object, which takes the whole account number, or a property
    // name, which takes the base account alone. The specification field is not in the table, so F4
    // does nothing there. A new account field needs a row here to get the picker.
    const struct
    {
        QWidget *Felt;
        TQ27KontoNr *Konto;
        const char *Grundkonto;
    } felter[] = {
        {edKontoIntervalFraKontonr, filter->kontoIntervalFraKontonr(), nullptr},
        {edKontoIntervalTilKontonr, filter->kontoIntervalTilKontonr(), nullptr},
        {edKontonrExcl, filter->kontonrExcl(), nullptr},
        {edGrundKontoIntervalFra1, nullptr, "grundKontoIntervalFra1Grundkonto"},
        {edGrundKontoIntervalTil1, nullptr, "grundKontoIntervalTil1Grundkonto"},
        {edGrundKontoIntervalFra2, nullptr, "grundKontoIntervalFra2Grundkonto"},
        {edGrundKontoIntervalTil2, nullptr, "grundKontoIntervalTil2Grundkonto"},
    };
    const auto *felt
        = std::find_if(std::begin(felter), std::end(felter), [Felt](const auto &F) { return F.Felt == Felt; });
    if (felt == std::end(felter) || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return false;
    auto *edit = qobject_cast<QLineEdit *>(Felt);
    // The typed text, trimmed, is passed along to the picker. A null result means that no account
    // was chosen; the filter is then unchanged, but the field still gets the focus back.
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(edit ? edit->text().trimmed() : QString(), true));
    if (konto) {
        const TKOVSessionScope session(esMain);
        if (felt->Konto)
            felt->Konto->Assign(konto.get());
        else
            filter->SetPropertyByName(QLatin1String(felt->Grundkonto), konto->GetGrundkonto());
    }
    Felt->setFocus();
    return true;
}

// The flag is static on TQ27KontoNr and so affects more than this dialog. It is therefore on only
// while this window is active and goes off when another takes over. The event is passed on to the
// base class in every case.
bool TfrmFindPosteringer::event(QEvent *Event)
{
    // Postings typed without an account are searched on 7999 65, so the dialog shows that account.
    if (Event->type() == QEvent::WindowActivate)
        TQ27KontoNr::SetVisKonto799965(true);
    else if (Event->type() == QEvent::WindowDeactivate)
        TQ27KontoNr::SetVisKonto799965(false);
    return TfrmQ27Dialog::event(Event);
}

void TfrmFindPosteringer::closeEvent(QCloseEvent *Event)
{
    // The base class decides first whether the window may close, and a refused close must not
    // delete the dialog. deleteLater waits for the event loop, since the object is still handling
    // its own event here.
    TfrmQ27Dialog::closeEvent(Event);
    if (FLukkesAfEjer && Event->isAccepted())
        deleteLater();
}
