/*
 * Shows and edits the composition of one I/S property: the combo picks the property, the server's
 * answer fills the dates, the grid and the way of dividing, and edits go back through the facade.
 * LaesSammensaetning fetches into FSammensaetning and VisSammensaetning puts it on the screen,
 * with an empty local composition when the fetch gave none. Changes run through Aendr with
 * FGenlaesVentende set beforehand; a refusal clears it, otherwise UpdateControlStates or the
 * calling handler reads the composition again. FViser keeps the radio buttons from saving while
 * values are being shown.
 */
#include "modules/hovedmodul/forms/stamdata/FISSammensaetning.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// OpretGrid compares the property name "kontospec" as text to lock the number of a stored
// participant, so a change of that name here must be made there too.
const TQ27Kolonne kISSammensaetningKolonner[] = {
    {"Nr.", "", "kontospec", tyInteger, 73, 2, 2, 0, taRightJustify, true},
    {"Ejd.", "", "ejendom", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"Navn", "", "ejendomNavn", tyString, 285, 60},
    {"Andel", "", "andel", tyNumeric, 74, 10, 3, 2, taRightJustify, true},
    {"init", "", "ajourIni", tyString, 77, 10},
    {"dato", "", "ajourDato", tyDate, 84},
};

// Background of edAntalDele while it is locked; SaetAntalDeleRedigerbar swaps it with kHvid.
const QColor kLysegraa(0xEA, 0xEA, 0xEA);

// Writes through the embedded date object, so ShowValue has to follow for the field to show it.
// The callers pass 0 where there is no date to show.
void SaetDato(TQ27DateEdit *Edit, int Dato)
{
    Edit->GetEmbeddedObject()->SetAsInteger(Dato);
    Edit->ShowValue();
}

} // namespace

// The control pointers are null until Build has run, so whatever touches a control comes after it.
// The handlers are attached last, after the start values are set, so setting those up does not run
// them.
TfrmISSammensaetning::TfrmISSammensaetning(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmISSammensaetning"));
    setWindowTitle(QString::fromUtf8("I/S Sammensætning"));
    setProperty("HelpContext", HelpContext);
    // Must come before OpretGrid, which hands pmMain to the grid and to the panels.
    OpretMenu();

    Build(this,
        Column({
            Q27_CONTROL(panHoved).NoFrame().Layout(Column({
                Q27_CONTROL(lblTitel).Caption(QString::fromUtf8("I/S Sammensætning")),
                Row({Field("I/S eje&ndom:", Q27_CONTROL(cbEjendomsNr).MinimumWidth(90)),
                    Q27_CONTROL(edEjendomnavn).MinimumWidth(260).Stretch(1)}),
                Row({Group(
                         "Periode", Row({Field("Fra", Q27_CONTROL(edFradato)), Field("Til", Q27_CONTROL(edTilDato))})),
                    Group("Dele",
                        Row({Q27_CONTROL(rbDelIPct).Caption("Del i procentdele"),
                            Q27_CONTROL(rbDelIAndele).Caption("Del i"), Q27_CONTROL(edAntalDele).MinimumWidth(60)})),
                    Stretch()}),
            })),
            Q27_CONTROL(grISDeltager).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Q27_CONTROL(panKnapper)
                .NoFrame()
                .Layout(Row({
                    Q27_CONTROL(btnNyIS).Caption("N&yt I/S").NoAutoDefault(),
                    Q27_CONTROL(btnKopiPeriode).Caption("&Kopi periode").NoAutoDefault(),
                    Q27_CONTROL(btnSletPeriode).Caption("&Slet periode").NoAutoDefault(),
                    Stretch(),
                    Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                })),
        }),
        {Q27_CONTROLLER(pocISDeltager).Class<TISOplStateCO>().Session(Q27_SESSION(esISDeltager))});
    fmErrorPanel->RydOgSkjul();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    cbEjendomsNr->SetStyle(csIncSearchEdit);
    cbEjendomsNr->SetUseValues(true);
    // An empty combo is allowed while typing, but EjendomForladt still reports it, as an empty
    // text is no number.
    cbEjendomsNr->SetAllowEmpty(true);
    edEjendomnavn->setReadOnly(true);
    edEjendomnavn->setFocusPolicy(Qt::NoFocus);
    // The period is display only: its dates come from the composition read, or from FDato.
    for (TQ27DateEdit *dato : {edFradato, edTilDato})
        dato->setEnabled(false);
    edAntalDele->SetKOVCifre(5);
    edAntalDele->SetKOVDecimaler(0);
    edAntalDele->SetKOVThousandSeparator(false);
    edAntalDele->setMaximumWidth(90);
    SaetAntalDeleRedigerbar(false);
    btnNyIS->setEnabled(false);
    OpretGrid();

    // Only marks the text as changed; the fetch waits until the combo is left, its list closes or
    // Enter is pressed, so that half a number is not looked up.
    cbEjendomsNr->SetOnChange([this](QObject *) { FEjendomAendret = true; });
    cbEjendomsNr->SetOnExit([this](QObject *) { EjendomForladt(); });
    cbEjendomsNr->SetOnCloseUp([this](QObject *) { EjendomForladt(); });
    cbEjendomsNr->SetOnKeyDown([this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Clearing the key keeps Enter from being handled further once it has started the
            // lookup.
            Key = 0;
            EjendomForladt();
        }
    });
    // A change counts as the user's only while the field is enabled. In percentage mode
    // VisDeleMaade locks the field before it writes 0, so that 0 is not taken for typing.
    edAntalDele->SetOnChange([this](QObject *) { FAntalDeleAendret = edAntalDele->isEnabled(); });
    edAntalDele->SetOnExit([this](QObject *) { AntalDeleForladt(); });
    // toggled is emitted by the button that goes off as well as by the one that goes on; acting
    // only on Valgt makes one switch run one handler.
    connect(rbDelIPct, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            rbDelIPctClick();
    });
    connect(rbDelIAndele, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            rbDelIAndeleClick();
    });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(btnNyIS, &QPushButton::clicked, this, [this] { btnNyISClick(); });
    connect(btnKopiPeriode, &QPushButton::clicked, this, [this] { btnKopiPeriodeClick(); });
    connect(btnSletPeriode, &QPushButton::clicked, this, [this] { btnSletPeriodeClick(); });
    SetFirstControl(cbEjendomsNr);
    SaetGenindlaesning([this] { LaesOgVis(); });
}

TfrmISSammensaetning::~TfrmISSammensaetning()
{
    // The fields lose the focus while the dialog goes; that is no change of the user's.
    cbEjendomsNr->SetOnExit(nullptr);
    edAntalDele->SetOnExit(nullptr);
    // Without its handler the session cannot start a save while the dialog goes. Controller and
    // grid then let go of their objects before the references held here are released.
    esISDeltager->SetOnKOVPostCommit(nullptr);
    pocISDeltager->SetObject(nullptr);
    grISDeltager->SetKOVLookupObjectController(nullptr);
    grISDeltager->ClearList();
    TKOVForretningsKlasse::Free(FIkkeGemt);
    TKOVForretningsKlasse::Free(FSammensaetning);
}

void TfrmISSammensaetning::OpretMenu()
{
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    pmiSlet = Handling(this, "pmiSlet")
                  .Caption(QStringLiteral("&Slet deltager"))
                  .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmMain)
                  .Kald([this] { pmiSletClick(); });
    mniFortrydRettelser = Handling(this, "mniFortrydRettelser")
                              .Caption(QStringLiteral("&Fortryd rettelser"))
                              .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                              .Menu(pmMain)
                              .Kald([this] { mniFortrydRettelserClick(); });
}

// Binds the grid to pocISDeltager and makes a commit of the edit session save the current
// participant through GemDeltager.
void TfrmISSammensaetning::OpretGrid()
{
    TilfoejKolonner(grISDeltager, kISSammensaetningKolonner);
    DimensionLinier::OpsaetGrid(grISDeltager, pocISDeltager, pmMain, 200);
    // A participant's number is fixed once it is stored.
    grISDeltager->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab == QLatin1String("kontospec") && Obj && !TKOVCorbaObject::IsNewID(Obj))
            Tilladt = false;
    });
    esISDeltager->SetOnKOVPostCommit([this](QObject *) { GemDeltager(); });
    DimensionsDialog::VisSessionsFejl(esISDeltager, fmErrorPanel);

    // The grid already has pmMain from OpsaetGrid; these widgets get it by hand. The signal gives
    // the point in the widget's own coordinates, hence mapToGlobal.
    for (QWidget *felt :
        {static_cast<QWidget *>(panHoved), static_cast<QWidget *>(edAntalDele), static_cast<QWidget *>(panKnapper)}) {
        felt->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(felt, &QWidget::customContextMenuRequested, this,
            [this, felt](const QPoint &Punkt) { pmMain->popup(felt->mapToGlobal(Punkt)); });
    }
}

void TfrmISSammensaetning::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Only the first show reads the data. Hiding and showing the same dialog again keeps what is
    // on the screen.
    if (!FVist) {
        FVist = true;
        FormShow();
    }
}

// Fixes the district and the date that the later server calls use, then resets the state flags.
// With a current member that has a property number, that property is read at once; otherwise
// VisSammensaetning gets null and builds the empty composition.
void TfrmISSammensaetning::FormShow()
{
    const TSystemKlasse *system = SystemKlasse();
    FKredsNr = system->aktuelKredsnr();
    FDato = system->opgaveValgTildato();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    const int ejendom = medlem ? medlem->ejendomsNummer() : 0;
    FGenlaesVentende = false;
    FNytISTilstand = false;
    FAntalDeleAendret = false;
    FViser = false;
    FFokusRaekke = -1;
    FyldISListe();
    if (ejendom != 0) {
        cbEjendomsNr->setText(QString::number(ejendom));
        LaesSammensaetning();
    }
    VisSammensaetning();
    // Cleared last, since putting the property number into the combo above may have marked it as
    // changed, and leaving the combo would then read the same property again.
    FEjendomAendret = false;
}

// Fills the combo with the district's I/S properties. Each row gives two parallel entries:
// property 17 with the stored name "A*B" becomes the item "17;A B" and the value "17". When the
// fetch fails, liste stays null and the combo is emptied.
void TfrmISSammensaetning::FyldISListe()
{
    const TTimeglas timeglas;
    TKOVObjectList *liste = nullptr;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            liste = MedGenforsoeg(
                [this] { return SystemKlasse()->stamoplysningerFacade()->getPartnerShipForKreds(FKredsNr, FDato); });
        },
        {.KastUdenFejl = false});
    QStringList emner;
    QStringList vaerdier;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *is = static_cast<const TMedlemsoplysningerStateCO *>(liste->Items(i));
        const QString nummer = QString::number(is->ejendomsNummer());
        // A star in a stored owner name stands for a blank.
        emner.append(nummer + QLatin1Char(';') + QString(is->medlemNavn()).replace(QLatin1Char('*'), QLatin1Char(' ')));
        vaerdier.append(nummer);
    }
    FreeAndNilObjectList(liste);
    // The items change; what the user typed stays.
    const QString tekst = cbEjendomsNr->text();
    // Puts the flag back on return, whatever the assignments below do to it through the change
    // handler: a text the user has typed stays marked as changed, an untouched one stays unmarked.
    const QScopedValueRollback<bool> aendret(FEjendomAendret);
    cbEjendomsNr->Values()->Assign(vaerdier);
    cbEjendomsNr->Items()->Assign(emner);
    if (cbEjendomsNr->text() != tekst)
        cbEjendomsNr->setText(tekst);
}

// Drops the old composition before fetching, so after a failed call FSammensaetning is null and
// not the previous property's. It must be followed by VisSammensaetning, which replaces that null.
// The participant remembered for a new try is forgotten too, as it belongs to the old list.
void TfrmISSammensaetning::LaesSammensaetning()
{
    TKOVForretningsKlasse::Free(FSammensaetning);
    FSammensaetning = nullptr;
    HuskIkkeGemt(nullptr);
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    FNytISTilstand = false;
    const int ejendom = cbEjendomsNr->text().trimmed().toInt();
    TMultiError *modtaget = nullptr;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            FSammensaetning = MedGenforsoeg([&] {
                return SystemKlasse()->stamoplysningerFacade()->getPartnerShip(FKredsNr, ejendom, FDato, modtaget);
            });
        },
        {.KastUdenFejl = false});
    // Takes ownership of the errors the call handed back, so they are deleted on return whether or
    // not there is anything to show.
    const std::unique_ptr<TMultiError> fejl(modtaget);
    if (fejl && fejl->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
}

// Brings the controls in line with FSammensaetning and leaves it non-null. There are three
// outcomes: a stored composition, open for editing; a new one from the server, locked until "Nyt
// I/S" is pressed; and none, shown as an empty local one.
void TfrmISSammensaetning::VisSammensaetning()
{
    // Checking a radio button in VisDeleMaade emits toggled; with FViser set the click handlers
    // return at once instead of saving what was just read.
    const QScopedValueRollback<bool> viser(FViser, true);
    if (FSammensaetning) {
        const auto linie = FSammensaetning->partnerShip();
        const bool ny = FSammensaetning->newPartnership();
        grISDeltager->SetKOVEditable(!ny);
        grISDeltager->SetKOVMaintainEmptyLine(true);
        edEjendomnavn->setText(linie ? linie->ejendomNavn() : QString());
        SaetDato(edFradato, linie ? linie->datoFra() : 0);
        SaetDato(edTilDato, linie ? linie->datoTil() : 0);
        grISDeltager->ShowList(FSammensaetning->partnerListe());
        if (ny) {
            FyldISListe();
            btnNyIS->setEnabled(true);
            // Tells a new composition from the server apart from the empty local one, which also
            // has newPartnership set: only with this flag does UpdateControlStates leave btnNyIS
            // enabled.
            FNytISTilstand = true;
            // Replaces the start date set above: a new composition is shown as starting on FDato.
            SaetDato(edFradato, FDato);
            btnNyIS->setFocus();
        } else {
            VisDeleMaade();
        }
        return;
    }
    // Nothing to show: an empty composition of the client's own, which nothing but the combo works on.
    FSammensaetning = CreateNew<TISSammensaetningStateCO>();
    // The line object is only needed to produce the state that SetpartnerShip takes, so it is
    // released right after. ProcentDele makes the empty composition count as divided in
    // percentages.
    TISOplStateCO *linie = CreateNew<TISOplStateCO>();
    linie->SetantalDele(ProcentDele);
    FSammensaetning->SetpartnerShip(linie->GetState());
    TKOVForretningsKlasse::Free(linie);
    // Makes ErNy true, which keeps the radio buttons and the period buttons disabled for this
    // empty composition.
    FSammensaetning->SetnewPartnership(true);
    grISDeltager->SetKOVMaintainEmptyLine(false);
    grISDeltager->SetKOVEditable(false);
    grISDeltager->RydListe();
    edEjendomnavn->clear();
    SaetDato(edFradato, FDato);
    SaetDato(edTilDato, 0);
}

// The way of dividing has no field of its own; it follows from the number of shares. With 100 "Del
// i procentdele" is checked and the number field is locked at 0; with 8 "Del i" is checked and the
// field shows 8.
void TfrmISSammensaetning::VisDeleMaade()
{
    const double antal = FSammensaetning->partnerShip()->antalDele();
    if (antal != ProcentDele) {
        rbDelIAndele->setChecked(true);
        SaetAntalDeleRedigerbar(true);
        edAntalDele->SetKOVValue(antal);
        // The field was enabled before its value was set, so the change handler may have taken
        // that value for typing. Without this, leaving the field could save an unchanged number.
        FAntalDeleAendret = false;
    } else {
        rbDelIPct->setChecked(true);
        SaetAntalDeleRedigerbar(false);
        edAntalDele->SetKOVValue(0);
    }
}

// The enabled state doubles as the sign that the user may type a number: the change handler and
// UpdateControlStates both read it.
void TfrmISSammensaetning::SaetAntalDeleRedigerbar(bool Redigerbar)
{
    edAntalDele->setEnabled(Redigerbar);
    QPalette palette = edAntalDele->palette();
    palette.setColor(QPalette::Base, Redigerbar ? kHvid : kLysegraa);
    edAntalDele->setPalette(palette);
}

void TfrmISSammensaetning::LaesOgVis()
{
    LaesSammensaetning();
    VisSammensaetning();
}

// Reached from leaving the combo, closing its list and Enter, often several times for one choice.
// FEjendomAendret lets only the first of them read; a text that is no number is reported each time
// and leaves the shown composition alone.
void TfrmISSammensaetning::EjendomForladt()
{
    bool tal = false;
    cbEjendomsNr->text().trimmed().toInt(&tal);
    if (!tal) {
        fmErrorPanel->RydFejl();
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), EjendomIkkeTal, QString()));
        VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
        return;
    }
    if (!FEjendomAendret)
        return;
    FFokusRaekke = -1;
    // Changes pending in the session belong to the property being left, so they are dropped before
    // the new one is read.
    esISDeltager->Rollback();
    FEjendomAendret = false;
    LaesOgVis();
}

// Only unlocks the grid and goes to its first editable cell; nothing is sent to the server before
// a participant is saved.
void TfrmISSammensaetning::btnNyISClick()
{
    grISDeltager->SetKOVEditable(true);
    grISDeltager->RedrawList();
    grISDeltager->setFocus();
    grISDeltager->GotoCell(grISDeltager->FixedCols(), grISDeltager->FixedRows());
    btnNyIS->setEnabled(false);
}

TISOplStateCO *TfrmISSammensaetning::AktuelDeltager() const
{
    return dynamic_cast<TISOplStateCO *>(pocISDeltager->CurrentObject());
}

// Keeps exactly one reference. The same participant again changes nothing, so a second refusal
// does not add a reference; otherwise the new one is taken and the old one released.
void TfrmISSammensaetning::HuskIkkeGemt(TISOplStateCO *Deltager)
{
    if (Deltager == FIkkeGemt)
        return;
    if (Deltager)
        Deltager->IncRefCount();
    TKOVForretningsKlasse::Free(FIkkeGemt);
    FIkkeGemt = Deltager;
}

// No composition counts as new, so callers that open controls for a stored one need no null test
// of their own.
bool TfrmISSammensaetning::ErNy() const
{
    return !FSammensaetning || FSammensaetning->newPartnership();
}

// With no current participant there is nothing to save and the answer is true, which lets
// btnLukClick close the dialog.
bool TfrmISSammensaetning::GemDeltager()
{
    fmErrorPanel->RydFejl();
    TISOplStateCO *deltager = AktuelDeltager();
    if (!deltager || !FSammensaetning)
        return true;
    const auto linie = FSammensaetning->partnerShip();
    // The row typed in the grid lacks what it shares with the whole composition, so district,
    // period, number of shares and I/S district are copied from the partnership line before each
    // save.
    deltager->Setkreds(linie->kreds());
    deltager->datoFra()->SetAsInteger(linie->datoFra());
    deltager->datoTil()->SetAsInteger(linie->datoTil());
    deltager->SetantalDele(linie->antalDele());
    deltager->SetkredsISEjendom(linie->kredsISEjendom());
    // One more than the list index, so 0 means the participant was not found and no row is
    // focused. UpdateControlStates subtracts the one again.
    FFokusRaekke = grISDeltager->GetObjectList()->IndexOf(deltager) + 1;
    FGenlaesVentende = true;
    const int is = linie->ejendom();
    // A new participant whose answer was lost is looked for before the save goes again: its repeat would be refused
    // as taking part already.
    const bool gemt = Aendr([deltager, is](TMultiError *&Fejl) {
        GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->savePartner(deltager, Fejl); },
            [&] { return SystemKlasse()->stamoplysningerFacade()->partnerGemt(deltager, is); });
    });
    HuskIkkeGemt(gemt ? nullptr : deltager);
    // ErNy still answers for the composition as it was read before the save, since the new reading
    // waits for UpdateControlStates. The list of I/S properties is therefore fetched again after a
    // save in a new one.
    if (ErNy())
        FyldISListe();
    return gemt;
}

void TfrmISSammensaetning::GemSammensaetning()
{
    // A number of 0 or less never reaches the server: the message is shown and the field opened
    // for a new number. FGenlaesVentende is set only after this test, so the rejected number does
    // not itself cause a reading that would overwrite the input.
    if (!(FSammensaetning->partnerShip()->antalDele() > 0)) {
        VisFejl(fmErrorPanel, AntalDeleForLille);
        SaetAntalDeleRedigerbar(true);
        edAntalDele->setFocus();
        return;
    }
    FGenlaesVentende = true;
    Aendr([this](
              TMultiError *&Fejl) { SystemKlasse()->stamoplysningerFacade()->savePartnerShip(FSammensaetning, Fejl); });
}

void TfrmISSammensaetning::rbDelIPctClick()
{
    if (FViser)
        return;
    SaetAntalDeleRedigerbar(false);
    FSammensaetning->partnerShip()->setAntalDele(ProcentDele);
    GemSammensaetning();
    if (FGenlaesVentende) {
        FGenlaesVentende = false;
        LaesOgVis();
    }
}

void TfrmISSammensaetning::rbDelIAndeleClick()
{
    if (FViser)
        return;
    // Nothing is saved until a number of shares is typed.
    if (FSammensaetning->partnerShip()->antalDele() == ProcentDele) {
        // Choosing "Del i" while the number is 100 sets it to 0, which GemSammensaetning turns
        // down: its message appears and the number field opens with the focus. Leaving 100 would
        // mean percentages still.
        FSammensaetning->partnerShip()->setAntalDele(0);
        GemSammensaetning();
    }
    if (FGenlaesVentende) {
        FGenlaesVentende = false;
        LaesOgVis();
    }
}

void TfrmISSammensaetning::AntalDeleForladt()
{
    if (!FAntalDeleAendret)
        return;
    const double vaerdi = edAntalDele->GetKOVValue();
    // An empty field becomes 0 and so gets the message about too few shares instead of being
    // saved.
    FSammensaetning->partnerShip()->setAntalDele(
        vaerdi == edAntalDele->NullValue() ? 0 : double(edAntalDele->GetValueAsInt64()));
    GemSammensaetning();
    if (FGenlaesVentende) {
        FGenlaesVentende = false;
        LaesOgVis();
    }
    FAntalDeleAendret = false;
}

void TfrmISSammensaetning::btnKopiPeriodeClick()
{
    fmErrorPanel->RydFejl();
    FGenlaesVentende = true;
    // A copy whose answer was lost is looked for before it goes again: its repeat would be refused as nothing left
    // to copy.
    Aendr([this](TMultiError *&Fejl) {
        GemEnGang(
            [&] { SystemKlasse()->stamoplysningerFacade()->copyPartnerShipPeriode(FSammensaetning, FDato, Fejl); },
            [&] {
                return SystemKlasse()->stamoplysningerFacade()->partnerShipPeriodeKopieret(FSammensaetning, FDato);
            });
    });
}

// UpdateControlStates enables this button and the copy button only for a composition the server
// did not mark as new, so there is a stored period to work on.
void TfrmISSammensaetning::btnSletPeriodeClick()
{
    fmErrorPanel->RydFejl();
    FGenlaesVentende = true;
    Aendr([this](TMultiError *&Fejl) {
        SystemKlasse()->stamoplysningerFacade()->deletePartnerShipPeriode(FSammensaetning, Fejl);
    });
}

void TfrmISSammensaetning::pmiSletClick()
{
    fmErrorPanel->RydFejl();
    TISOplStateCO *deltager = AktuelDeltager();
    if (!deltager)
        return;
    const TTimeglas timeglas;
    FGenlaesVentende = true;
    // A stored participant is deleted on the server, and the grid follows when the composition is
    // read again.
    if (!TKOVCorbaObject::IsNewID(deltager)) {
        Aendr(
            [deltager](TMultiError *&Fejl) { SystemKlasse()->stamoplysningerFacade()->deletePartner(deltager, Fejl); });
        return;
    }
    // Never stored: it only leaves the grid, and its typing leaves the edit session.
    grISDeltager->CancelCellEdit();
    esISDeltager->Rollback();
    // Otherwise "Luk" would hold on to a participant the user has just removed.
    if (deltager == FIkkeGemt)
        HuskIkkeGemt(nullptr);
    grISDeltager->RemoveObject(deltager);
}

// Undoes in two steps: with pending changes it drops only those and redraws the row; without any,
// but with the focus in the grid, it reads the whole composition again.
void TfrmISSammensaetning::mniFortrydRettelserClick()
{
    if (grISDeltager->HarFokus() || esISDeltager->HasChanges()) {
        if (esISDeltager->HasChanges()) {
            esISDeltager->Rollback();
            grISDeltager->CancelCellEdit();
            grISDeltager->RedrawCurrentRow();
            fmErrorPanel->RydFejl();
        } else {
            fmErrorPanel->RydFejl();
            LaesOgVis();
        }
    }
    // The number field is outside the edit session, so its undo takes the number back from the
    // composition held here.
    if (focusWidget() == edAntalDele) {
        const QScopedValueRollback<bool> viser(FViser, true);
        edAntalDele->SetKOVValue(FSammensaetning->partnerShip()->antalDele());
    }
}

void TfrmISSammensaetning::btnLukClick()
{
    // Moves the text of the cell being edited into the participant first; the tests below would
    // otherwise miss what was typed last.
    grISDeltager->UpdateCurrentCell();
    bool gemt = true;
    if (esISDeltager->HasChanges() && grISDeltager->IsRowModified()) {
        gemt = GemDeltager();
    } else if (FIkkeGemt && grISDeltager->GetObjectList()->IndexOf(FIkkeGemt) >= 0) {
        // GemDeltager saves the current object, so the refused participant's row must be made
        // current first. With one fixed row, list index 2 is grid row 3.
        grISDeltager->GotoCell(
            grISDeltager->Col(), grISDeltager->FixedRows() + grISDeltager->GetObjectList()->IndexOf(FIkkeGemt));
        gemt = GemDeltager();
    }
    // A participant the server refused stays on the screen with the refusal, not lost with the dialog.
    if (gemt)
        done(Q27ModalResult::mrOk);
}

bool TfrmISSammensaetning::Aendr(const std::function<void(TMultiError *&Fejl)> &Kald)
{
    const TTimeglas timeglas;
    TMultiError *modtaget = nullptr;
    try {
        MedGenforsoeg([&] { Kald(modtaget); });
    } catch (const EKOVSaveException &E) {
        // After a refusal the composition must not be read again, as that would replace the rows
        // and lose what the user typed. An exception that carries no error to show is passed on.
        FGenlaesVentende = false;
        const TKOVError *fejl = KaldetsFejl(E);
        if (!fejl)
            throw;
        VisFejl(fmErrorPanel, fejl, nullptr, false);
        grISDeltager->RedrawCurrentRow();
        return false;
    }
    const std::unique_ptr<TMultiError> fejl(modtaget);
    if (!fejl || fejl->Count() == 0)
        return true;
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    return false;
}

// Carries out what the handlers left pending, the row to focus and the new reading, and then sets
// the buttons from the resulting state. It does nothing before the first show.
void TfrmISSammensaetning::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    if (!FVist || !FSammensaetning)
        return;
    if (FFokusRaekke > 0) {
        // Index 2 was stored as 3, so with one fixed row this gives 1 + 3 - 1 = 3. The request is
        // cleared before the focus moves, so it is carried out once, and a row beyond the grid's
        // end is ignored.
        const int raekke = grISDeltager->FixedRows() + FFokusRaekke - 1;
        FFokusRaekke = 0;
        if (raekke < grISDeltager->RowCount()) {
            grISDeltager->setFocus();
            grISDeltager->GotoCell(grISDeltager->Col(), raekke);
        }
    }
    if (FGenlaesVentende) {
        // Cleared before reading, so that a call arriving while the composition is being read does
        // not start another reading.
        FGenlaesVentende = false;
        LaesOgVis();
    }
    const bool ny = ErNy();
    if (!FNytISTilstand)
        btnNyIS->setEnabled(false);
    btnKopiPeriode->setEnabled(!FNytISTilstand && !ny);
    btnSletPeriode->setEnabled(!FNytISTilstand && !ny);
    rbDelIPct->setEnabled(!ny);
    rbDelIAndele->setEnabled(!ny);
    if (ny && edAntalDele->isEnabled())
        SaetAntalDeleRedigerbar(false);
    if (!fmErrorPanel->HarLinier())
        fmErrorPanel->SkjulPanel();
}

bool TfrmISSammensaetning::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->modifiers() == Qt::AltModifier) {
        QWidget *maal = nullptr;
        // Goes to the checked button of the pair, so that the shortcut only moves the focus;
        // focusing the other one could change the way of dividing.
        if (Event->key() == Qt::Key_D)
            maal = rbDelIPct->isChecked() ? rbDelIPct : rbDelIAndele;
        else if (Event->key() == Qt::Key_I)
            maal = grISDeltager;
        else if (Event->key() == Qt::Key_N)
            maal = cbEjendomsNr;
        if (maal) {
            maal->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    // Enter saves the typed number as leaving the field does, and goes no further. With nothing
    // typed AntalDeleForladt returns at once.
    if (Sender == edAntalDele && ErEnter(Event)) {
        AntalDeleForladt();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmISSammensaetning::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
