/*
 * Edits suppliers in an upper grid and the clearing accounts of the current supplier in a lower
 * one. The first showing runs LaesLeverandoerer, which continues with LaesKonti and VisNiveau; a
 * change of supplier or a click on a level button enters the chain at LaesKonti. FKonti keeps the
 * fetched accounts of all levels, while the lower grid gets a filtered copy. FKontiFor and
 * FKontiForId tell which supplier FKonti belongs to. A committed row goes through the post-commit
 * handlers to GemObjekt, and the user type decides throughout what may be changed.
 */
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"

#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSplitter>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must equal the property names in the column tables below. The edit and colour
// callbacks compare against them, so a name changed in one place alone would silently switch a
// rule off.
const QString kLevNavn = QStringLiteral("navn");
const QString kLevCvr = QStringLiteral("cvr");
const QString kLevBilagsnr = QStringLiteral("bilagsnr");
const QString kLevIkke = QStringLiteral("bPctMlAnvendIkke");
const QString kLevAltid = QStringLiteral("bPctMlAnvendAltid");
const QString kAjourDato = QStringLiteral("ajourDato");
const QString kAjourIni = QStringLiteral("ajourIni");
const QString kKonto = QStringLiteral("bKontonummer");
const QString kKontoAfr = QStringLiteral("bKontonummerAfr");

constexpr int kLandsniveau = int(dataoverforsel::NiveauKode::LANDSNIVEAU);
constexpr int kKredsniveau = int(dataoverforsel::NiveauKode::KREDSNIVEAU);
constexpr int kEjendomsniveau = int(dataoverforsel::NiveauKode::EJENDOMSNIVEAU);

const TQ27Kolonne kLeverandoerKolonner[] = {
    {"Navn", "", "navn", tyString, 315, 30, 0, 0, taLeftJustify, true},
    {"Cvr", "", "cvr", tyInteger, 110, 8, 8, 0, taRightJustify, true},
    {"Refnr", "", "bilagsnr", tyInteger, 105, 5, 5, 0, taRightJustify, true},
    {"Machinelearning %", "Anvend ikke", "bPctMlAnvendIkke", tyDouble, 80, 5, 3, 1, taRightJustify, true},
    {"-", "Anvend altid", "bPctMlAnvendAltid", tyDouble, 80, 5, 3, 1, taRightJustify, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 95},
    {"-", "Initialer", "ajourIni", tyString, 95},
};

const TQ27Kolonne kMellemregningKolonner[] = {
    {"Kontonr", "", "bKontonummer", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontoTekst", tyString, 270},
    {"E-afregning", "Kontonr", "bKontonummerAfr", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
    {"-", "Tekst", "kontoTekstAfr", tyString, 270},
    {"Ajourført", "Dato", "ajourDato", tyDate, 95},
    {"-", "Initialer", "ajourIni", tyString, 95},
};

// Felt is a reference to the member pointer, so that the created control ends up in the form's own
// field. Cifre is captured by value because it is a parameter and may be gone when the lambda
// runs. Decimals and thousand separators are off so that LevFilterVaerdi can read the text:
// "12345678" converts, whereas "12.345.678" would give 0.
TControl<TQ27NumEdit> LevFilterTal(TQ27NumEdit *&Felt, const char *Navn, int Cifre)
{
    return Control(Felt, Navn).MinimumWidth(90).With([Cifre](TQ27NumEdit *F) {
        F->SetKOVCifre(Cifre);
        F->SetKOVDecimaler(0);
        F->SetKOVThousandSeparator(false);
    });
}

// An empty field, or a text that is no whole number, gives 0, and 0 is what the search then
// receives.
int LevFilterVaerdi(const TQ27NumEdit *Felt)
{
    return Felt->FilteredText().trimmed().toInt();
}

} // namespace

TfrmLeverandoerMellemregningAK::TfrmLeverandoerMellemregningAK(QWidget *Owner)
    : TfrmSuperAK(Owner)
{
    setObjectName(QStringLiteral("frmLeverandoerMellemregningAK"));
    setProperty("HelpContext", HelpContext);
    SaetTitel(QString::fromUtf8("Leverandør - Mellemregning"));
    resize(951, 711);

    OpretMenuer();
    Build(panFilter,
        Row({
                Q27_CONTROL(lbFiltrer).Caption(QString::fromUtf8("Filtrér")),
                Spacing(16),
                Field(QString::fromUtf8("&Leverandørnavn"), Q27_CONTROL(eLevNavn).MinimumWidth(180)),
                Field(QStringLiteral("&Cvr"), LevFilterTal(eCvrNr, "eCvrNr", 8)),
                Field(QStringLiteral("&Refnr"), LevFilterTal(eBilagsNr, "eBilagsNr", 5)),
                Q27_CONTROL(btnSoeg).Caption(QStringLiteral("Søg   (F5)")).NoAutoDefault(),
                Stretch(),
            })
            .Margins(20, 5, 20, 5));
    QFont filtrer(QStringLiteral("Verdana"));
    filtrer.setPixelSize(19);
    filtrer.setBold(true);
    lbFiltrer->setFont(filtrer);
    QPalette teal = lbFiltrer->palette();
    teal.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
    lbFiltrer->setPalette(teal);

    splMain = new QSplitter(Qt::Vertical, panMain);
    splMain->setObjectName(QStringLiteral("splMain"));
    splMain->setChildrenCollapsible(false);
    panMaster = new TQ27Panel(splMain);
    panMaster->setObjectName(QStringLiteral("panMaster"));
    panMaster->SetKOVPanelNummer(2);
    panDetail = new TQ27Panel(splMain);
    panDetail->setObjectName(QStringLiteral("panDetail"));
    panDetail->SetKOVPanelNummer(3);
    Build(panMaster, Column({Q27_CONTROL(grMaster).MinimumSize(600, 200).Stretch(1)}).Margins(20, 0, 20, 0));
    Build(panDetail,
        Column({
                   Group(Q27_CONTROL(gbNiveau), QStringLiteral("Niveau"),
                       Row({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                           Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Stretch()})),
                   Q27_CONTROL(grDetail).MinimumSize(600, 100).Stretch(1),
               })
            .Margins(20, 0, 20, 0));
    splMain->addWidget(panMaster);
    splMain->addWidget(panDetail);
    splMain->setStretchFactor(0, 3);
    splMain->setStretchFactor(1, 2);
    Build(panMain, Column({Widget(splMain).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocMaster).Class<TLeverandoerStateCO>().Session(Q27_SESSION(esMaster)),
            Q27_CONTROLLER(pocDetail).Class<TMellemregningKontoStateCO>().Session(Q27_SESSION(esDetail))});
    // The starting point for SaetNiveauKnapper, whose last branch asks whether this button is
    // still checked.
    rbLand->setChecked(true);

    OpretKolonner();
    SaetNiveauKnapper();
    SaetHjaelpMenuTekst(QString::fromUtf8("H&jælp til Leverandør – Mellemregning"));

    // The signal clicked comes from the user and not from setChecked, so the settings made in
    // SaetNiveauKnapper do not start a fetch. A click reads the accounts anew from the server and
    // does not merely filter them again.
    for (QRadioButton *knap : {rbLand, rbKreds, rbEjendom})
        connect(knap, &QRadioButton::clicked, this, [this] { LaesKonti(); });
    connect(btnSoeg, &QPushButton::clicked, this, [this] { mniSoegClick(); });
    pocMaster->SetOnKOVChange([this](QObject *) {
        const TLeverandoerStateCO *lev = AktuelLeverandoer();
        // Pointer and ID are both compared. A new supplier keeps its pointer when it is saved but
        // can get another ID, and a freed object's address can be used again by another supplier.
        if (lev != FKontiFor || (lev && lev->ObjectID() != FKontiForId))
            LaesKonti();
    });
    esMaster->SetOnKOVValidateSession(
        [this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Error) { esMasterKOVValidateSession(Obj, Error); });
    esMaster->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        SessionFejl(grMaster, Obj, Error);
        Handled = true;
    });
    esDetail->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        SessionFejl(grDetail, Obj, Error);
        Handled = true;
    });
    esMaster->SetOnKOVPostCommit([this](QObject *) {
        TLeverandoerStateCO *lev = AktuelLeverandoer();
        if (SkalGemmes(lev))
            GemObjekt(lev);
        grMaster->RedrawCurrentRow();
        // Saving a new supplier can give it its ID, and first then can it have accounts. An
        // ordinary change leaves the ID alone, so the lower grid is not read again.
        if (lev && lev->ObjectID() != FKontiForId)
            LaesKonti();
    });
    esDetail->SetOnKOVPostCommit([this](QObject *) {
        TMellemregningKontoStateCO *konto = AktuelKonto();
        if (SkalGemmes(konto))
            GemObjekt(konto);
        grDetail->RedrawCurrentRow();
    });
    SetFirstControl(grMaster);
    // Nothing is read in the constructor; the first read waits for showEvent.
    SaetGenindlaesning([this] { LaesLeverandoerer(); });
}

// The lower grid is taken down before the upper one on which it depends, and each grid loses its
// controller before its list. FKonti is freed last, when the lower grid has stopped showing its
// accounts.
TfrmLeverandoerMellemregningAK::~TfrmLeverandoerMellemregningAK()
{
    GlemAlleIkkeGemte();
    pocDetail->SetObject(nullptr);
    pocMaster->SetObject(nullptr);
    grDetail->SetKOVLookupObjectController(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grDetail->ClearList();
    grMaster->ClearList();
    FreeAndNilObjectList(FKonti);
}

void TfrmLeverandoerMellemregningAK::Vis(QWidget *Owner, bool Valg1, bool Valg2, bool Valg3)
{
    const std::unique_ptr<TfrmLeverandoerMellemregningAK> skaerm(
        TfrmQ27Dialog::Create<TfrmLeverandoerMellemregningAK>(Owner));
    skaerm->FValg[0] = Valg1;
    skaerm->FValg[1] = Valg2;
    skaerm->FValg[2] = Valg3;
    skaerm->exec();
}

void TfrmLeverandoerMellemregningAK::OpretMenuer()
{
    mniIndsaetlinie = Handling(this, "mniIndsaetlinie")
                          .Caption(QString::fromUtf8("Indsæt linie"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                          .Menu(mniRediger)
                          .IFormen()
                          .Kald([this] {
                              // Insertion concerns suppliers alone. A new account is instead made
                              // on the empty line that VisNiveau may open in the lower grid.
                              if (grMaster->HarFokus())
                                  mniIndsaetlinieClick();
                          });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet linie"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(mniRediger)
                  .IFormen()
                  .Kald([this] { mniSletClick(); });
    mniSoeg = Handling(this, "mniSoeg")
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(mniFunktioner)
                  .IFormen()
                  .Kald([this] { mniSoegClick(); });
    mniFunktioner->addSeparator();
    mniKontoplan
        = Handling(this, "mniKontoplan").Caption(QStringLiteral("Kontoplan...")).Menu(mniFunktioner).Kald([this] {
              mniKontoplanClick();
          });

    pmMaster = new QMenu(this);
    pmMaster->setObjectName(QStringLiteral("pmMaster"));
    pmiIndsaetlinie
        = Handling(this, "pmiIndsaetlinie").Caption(QString::fromUtf8("Indsæt linie")).Menu(pmMaster).Kald([this] {
              mniIndsaetlinieClick();
          });
    pmiSletLinieMaster = Handling(this, "pmiSletLinieMaster")
                             .Dialog()
                             .Caption(QStringLiteral("Slet linie"))
                             .Menu(pmMaster)
                             .Kald([this] {
                                 RydFejl();
                                 // The current row is completed first, and a row that cannot be
                                 // completed is not deleted. The supplier is looked up after that
                                 // step, not before it.
                                 if (grMaster->UpdateCurrentRow())
                                     SletLeverandoer(AktuelLeverandoer());
                             });
    pmiFortrydMaster
        = Handling(this, "pmiFortrydMaster").Caption(QStringLiteral("Fortryd")).Menu(pmMaster).Kald([this] {
              // The qualified call goes past this class's override, which would choose the grid by
              // focus; here the menu has already settled it.
              TfrmSuperAK::mniFortrydClick();
              FortrydMaster();
          });
    pmDetail = new QMenu(this);
    pmDetail->setObjectName(QStringLiteral("pmDetail"));
    pmiSletLinieDetail
        = Handling(this, "pmiSletLinieDetail").Caption(QStringLiteral("Slet linie")).Menu(pmDetail).Kald([this] {
              RydFejl();
              if (grDetail->UpdateCurrentRow())
                  SletKonto(AktuelKonto());
          });
    pmiFortrydDetail
        = Handling(this, "pmiFortrydDetail").Caption(QStringLiteral("Fortryd")).Menu(pmDetail).Kald([this] {
              TfrmSuperAK::mniFortrydClick();
              FortrydDetail();
          });
}

void TfrmLeverandoerMellemregningAK::OpretKolonner()
{
    TilfoejKolonner(grMaster, kLeverandoerKolonner);
    grMaster->Loaded();
    grMaster->BrugSkaermensSkrift();
    grMaster->SetKOVLookupObjectController(pocMaster);
    grMaster->SetKOVAutoCommit(true);
    grMaster->SetKOVEditable(true);
    grMaster->SetKOVMaintainEmptyLine(true);
    grMaster->SetKOVMultipleNewObjects(false);
    grMaster->SetKOVTitleSort(true);
    grMaster->SetPopupMenu(pmMaster);
    grMaster->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        // Both must hold: the user may edit suppliers at all, and this field is open for this
        // particular supplier.
        Tilladt = LeverandoerMaaRettes() && MasterFeltMaaRettes(Obj, Egenskab);
    });
    grMaster->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = LeverandoerMaaRettes(); });
    grMaster->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = LeverandoerMaaRettes(); });
    grMaster->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // The line without an object has no values to judge by, so there the user's right
            // alone decides the colour. The colouring otherwise uses the same test as the editing,
            // so white cells are the ones that can be changed.
            const bool hvid = LeverandoerMaaRettes() && (!Obj || MasterFeltMaaRettes(Obj, Egenskab));
            Baggrund = hvid ? kHvid : kIkkeRedigerbar;
            if (IkkeGemt(Obj))
                Tekst = kFejlFarve;
        });

    TilfoejKolonner(grDetail, kMellemregningKolonner);
    grDetail->Loaded();
    grDetail->BrugSkaermensSkrift();
    grDetail->SetKOVLookupObjectController(pocDetail);
    grDetail->SetKOVAutoCommit(true);
    grDetail->SetKOVEditable(true);
    grDetail->SetKOVMaintainEmptyLine(true);
    grDetail->SetKOVMultipleNewObjects(false);
    grDetail->SetPopupMenu(pmDetail);
    grDetail->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = (Egenskab == kKonto || Egenskab == kKontoAfr) && KontoMaaRettes(ValgtNiveau());
    });
    grDetail->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = grDetail->GetObjectList()->Count() < 2; });
    // One clearing account per supplier and level.
    grDetail->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) {
        const TLeverandoerStateCO *lev = AktuelLeverandoer();
        // The supplier must have been stored first, because the account is tied to it by its
        // numbers when it is saved.
        Ok = lev && !TKOVCorbaObject::IsNewID(lev) && KontoMaaRettes(ValgtNiveau())
            && grDetail->GetObjectList()->IsEmpty();
    });
    grDetail->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        auto *konto = dynamic_cast<TMellemregningKontoStateCO *>(Obj);
        if (!konto)
            return;
        konto->Setniveau(dataoverforsel::NiveauKode(ValgtNiveau()));
        konto->Setkredsnr(SystemKlasse()->aktuelKredsnr());
        konto->Setsystemnr(SystemNummer());
        // VisNiveau shows national and district accounts solely when this value is 1. An account
        // made there without it would disappear from the grid at the next filtering.
        konto->Setoverforselsplan(1);
    });
    // The server gives the texts of the accounts.
    grDetail->SetOnKOVNewValue([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *konto = dynamic_cast<TMellemregningKontoStateCO *>(Obj);
        if (!konto)
            return;
        // The old text describes the previous number, so it is emptied instead of standing beside
        // the new one. The two accounts have separate texts, and changing one leaves the other's
        // text alone.
        if (Egenskab == kKonto)
            konto->SetkontoTekst(QString());
        else if (Egenskab == kKontoAfr)
            konto->SetkontoTekstAfr(QString());
    });
    grDetail->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            Baggrund = Egenskab == kKonto || Egenskab == kKontoAfr ? kOpslag : kIkkeRedigerbar;
            if (IkkeGemt(Obj))
                Tekst = kFejlFarve;
        });
    for (const QString &kolonne : {kKonto, kKontoAfr})
        grDetail->RegistrerVisMulighed(kolonne, [this](TVisMulighederController *) { mniKontoplanClick(); });
}

// Gives -1 both when no property is selected and when its number is 0 or less, so callers can test
// for "> 0".
int TfrmLeverandoerMellemregningAK::SystemNummer() const
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem && medlem->systemNummer() > 0 ? medlem->systemNummer() : -1;
}

void TfrmLeverandoerMellemregningAK::SaetNiveauKnapper()
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    rbKreds->setEnabled(system->aktuelKredsnr() > 0);
    rbEjendom->setEnabled(SystemNummer() > 0);
    // A selected property wins, except for type 21, which goes on to the district. With a property
    // and district 5, type 15 starts at property level and type 21 at district level.
    if (SystemNummer() > 0 && type != 21) {
        if (rbEjendom->isEnabled())
            rbEjendom->setChecked(true);
        return;
    }
    if (system->aktuelKredsnr() > 0 && rbKreds->isEnabled())
        rbKreds->setChecked(true);
    // This overrides the district chosen just above: type 12 with district 5 and no property ends
    // at national level, type 13 at district level.
    if (type < 13) {
        rbLand->setChecked(true);
    } else if (rbLand->isChecked()) {
        // Neither button: the national accounts are shown.
        rbLand->setAutoExclusive(false);
        rbLand->setChecked(false);
        rbLand->setAutoExclusive(true);
    }
}

int TfrmLeverandoerMellemregningAK::ValgtNiveau() const
{
    if (rbEjendom->isChecked())
        return kEjendomsniveau;
    if (rbKreds->isChecked())
        return kKredsniveau;
    // Also the answer when no button is checked, a state that SaetNiveauKnapper can leave behind.
    return kLandsniveau;
}

// Types 22 to 29 are shut out; 21 and 30 are the nearest ones that may edit.
bool TfrmLeverandoerMellemregningAK::LeverandoerMaaRettes() const
{
    const int type = SystemKlasse()->aktuelBrugertype();
    return type <= 21 || type >= 30;
}

// Each level has its own limit. Type 12 passes at national level and 13 does not. Type 20 is
// refused at district level although 19 and 21 pass, yet it passes at property level. There alone
// does read access also block, whatever the type.
bool TfrmLeverandoerMellemregningAK::KontoMaaRettes(int Niveau) const
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    if (Niveau == kLandsniveau)
        return type <= 12;
    if (Niveau == kKredsniveau)
        return type < 20 || type == 21;
    return !system->readAdgang() && (type <= 21 || type >= 30);
}

bool TfrmLeverandoerMellemregningAK::MasterFeltMaaRettes(
    const TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (Egenskab == kAjourDato || Egenskab == kAjourIni)
        return false;
    const auto *lev = dynamic_cast<const TLeverandoerStateCO *>(Obj);
    if (!lev)
        return true;
    // A supplier is identified by cvr or by bilagsnr, and filling one locks the other. With both
    // at 0 both are open; bilagsnr 7 locks cvr and opens the two percentages; cvr 12345678 locks
    // bilagsnr and keeps the percentages closed. To change from one to the other, the user must
    // first clear the number that is filled.
    if (Egenskab == kLevCvr)
        return lev->bilagsnr() < 1;
    if (Egenskab == kLevBilagsnr)
        return lev->cvr() < 1;
    if (Egenskab == kLevIkke || Egenskab == kLevAltid)
        return lev->bilagsnr() > 0;
    return true;
}

TLeverandoerStateCO *TfrmLeverandoerMellemregningAK::AktuelLeverandoer() const
{
    return dynamic_cast<TLeverandoerStateCO *>(pocMaster->CurrentObject());
}

TMellemregningKontoStateCO *TfrmLeverandoerMellemregningAK::AktuelKonto() const
{
    return dynamic_cast<TMellemregningKontoStateCO *>(pocDetail->CurrentObject());
}

void TfrmLeverandoerMellemregningAK::showEvent(QShowEvent *Event)
{
    TfrmSuperAK::showEvent(Event);
    // Qt sends a show event each time the window is shown again, for instance after being hidden.
    // The flag keeps such an event from reading the list anew and dropping what is being edited.
    if (FLaest)
        return;
    FLaest = true;
    LaesLeverandoerer();
    grMaster->setFocus();
}

void TfrmLeverandoerMellemregningAK::mniSoegClick()
{
    // Nothing typed is lost to the new list.
    if (!GemAabneRaekker())
        return;
    LaesLeverandoerer();
}

void TfrmLeverandoerMellemregningAK::LaesLeverandoerer()
{
    // This method saves nothing itself: it forgets the marks of unsaved rows and replaces the
    // list. Use mniSoegClick where open rows must be stored first.
    RydFejl();
    TKOVError *fejl = nullptr;
    TMultiError *fejlliste = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr), [&] {
            return FacadeController()->listLeverandoer(
                eLevNavn->text(), LevFilterVaerdi(eBilagsNr), LevFilterVaerdi(eCvrNr), fejlliste);
        });
    }
    // The two owners delete the error and the message list on return, after both have been shown.
    // Either may be null.
    const std::unique_ptr<TKOVError> vist(fejl);
    const std::unique_ptr<TMultiError> vistListe(fejlliste);
    VisFejl(fmErrorPanel, fejl, nullptr, false);
    if (fejlliste && fejlliste->Count() > 0)
        VisInfoTilfoej(fejlliste);
    GlemAlleIkkeGemte();
    grMaster->GenindlaesListe(liste);
    FreeAndNilObjectList(liste);
    grMaster->RedrawList();
    // Called outright, because the change handler does nothing when it sees the same supplier as
    // before, and the accounts should be fresh after a search as well.
    LaesKonti();
}

void TfrmLeverandoerMellemregningAK::LaesKonti()
{
    TLeverandoerStateCO *lev = AktuelLeverandoer();
    // Recorded before the fetch, so that a change event for the same supplier does not start a
    // second one. The pointer holds no reference: it is there for comparison and must not be
    // followed.
    FKontiFor = lev;
    FKontiForId = lev ? lev->ObjectID() : QString();
    // The old accounts go before the new ones are asked for, so a failed fetch cannot leave
    // another supplier's accounts on the screen.
    FreeAndNilObjectList(FKonti);
    // With no supplier, or one not yet stored, nothing is fetched, and VisNiveau then shows an
    // empty grid.
    if (lev && !TKOVCorbaObject::IsNewID(lev)) {
        TKOVError *fejl = nullptr;
        TMultiError *fejlliste = nullptr;
        {
            const TTimeglas timeglas;
            FKonti = FacadeController()->listMellemregningKontoMedFejl(
                SystemNummer(), SystemKlasse()->aktuelKredsnr(), lev, fejl, fejlliste);
        }
        const std::unique_ptr<TKOVError> vist(fejl);
        const std::unique_ptr<TMultiError> vistListe(fejlliste);
        VisFejl(fmErrorPanel, fejl, nullptr, false);
        if (fejlliste && fejlliste->Count() > 0)
            VisInfoTilfoej(fejlliste);
    }
    VisNiveau();
}

// Fills the lower grid with the accounts of the chosen level from FKonti, without asking the
// server. The local list takes no references when accounts are added, so FKonti has to outlive the
// loop and the reload.
void TfrmLeverandoerMellemregningAK::VisNiveau()
{
    const int niveau = ValgtNiveau();
    TKOVList kopi;
    const auto glem = qScopeGuard([&kopi] { kopi.Clear(); });
    for (int i = 0; FKonti && i < FKonti->Count(); ++i) {
        auto *konto = static_cast<TMellemregningKontoStateCO *>(FKonti->Objects(i));
        const int kontoNiveau = int(konto->niveau());
        // At property level the level alone decides. At the other two the account must also have
        // overforselsplan 1: a district account with 2 is left out, while a property account with
        // 2 is shown.
        const bool vis = niveau == kEjendomsniveau ? kontoNiveau == kEjendomsniveau
                                                   : kontoNiveau == niveau && konto->overforselsplan() == 1;
        if (vis)
            kopi.Add(konto);
    }
    // An open cell and pending changes belong to the rows about to be replaced, so they are
    // dropped before the new list is set.
    grDetail->CancelCellEdit();
    esDetail->Rollback();
    // One clearing account per supplier and level: a level that has one offers no line for another.
    const TLeverandoerStateCO *lev = AktuelLeverandoer();
    grDetail->SetKOVMaintainEmptyLine(
        kopi.IsEmpty() && lev && !TKOVCorbaObject::IsNewID(lev) && KontoMaaRettes(niveau));
    grDetail->GenindlaesListe(&kopi);
    grDetail->RedrawList();
}

void TfrmLeverandoerMellemregningAK::esMasterKOVValidateSession(
    TKOVForretningsKlasse *&ObjectInError, TKOVError *&Error)
{
    TLeverandoerStateCO *lev = AktuelLeverandoer();
    if (!lev)
        return;
    // Clears the error of an earlier attempt, so a supplier that has since been corrected is not
    // still marked as a duplicate.
    lev->SetErrorCode(nullptr);
    TKOVError *dublet = DubletFejl(kLevNavn, FejlDublet, [&](TKOVError *&Opslag, TMultiError *&Fejlliste) {
        return FacadeController()->FindesDubletLeverandoer(lev, Opslag, Fejlliste);
    });
    if (!dublet)
        return;
    // The error is set in three places: on the supplier for its row, and in the two reference
    // parameters, which tell the session that the commit has failed and for which object.
    Error = BeholdFejl(dublet);
    ObjectInError = lev;
    lev->SetErrorCode(Error);
    grMaster->setFocus();
}

void TfrmLeverandoerMellemregningAK::SessionFejl(TQ27Grid *Grid, TKOVForretningsKlasse *Obj, TKOVError *Error)
{
    const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
    if (fejl)
        VisFejl(fmErrorPanel, fejl);
    Grid->setFocus();
}

// Saves whichever of the two row types it is given, so both grids share one route. An object of
// any other type counts as saved.
bool TfrmLeverandoerMellemregningAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    if (auto *lev = dynamic_cast<TLeverandoerStateCO *>(Obj)) {
        return GemRegel(lev, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) {
            return FacadeController()->saveLeverandoer(lev, Advarsler, Fejlliste);
        });
    }
    auto *konto = dynamic_cast<TMellemregningKontoStateCO *>(Obj);
    if (!konto)
        return true;
    // An account keeps the supplier it was made for, also when it is saved again after another row.
    if (konto->cvrnr() <= 0 && konto->bilagsnr() <= 0) {
        // Runs at the first save, while the account carries neither number. Once one of them is
        // above 0, later saves skip the block, even if another supplier is current by then.
        // Without a supplier to take the numbers from, the save fails.
        const TLeverandoerStateCO *lev = AktuelLeverandoer();
        if (!lev)
            return false;
        konto->Setcvrnr(lev->cvr());
        konto->Setbilagsnr(lev->bilagsnr());
    }
    const bool gemt = GemRegel(konto, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) {
        return FacadeController()->saveMellemregningKonto(konto, Advarsler, Fejlliste);
    });
    // VisNiveau builds the grid from FKonti, so a newly saved account must be in there too, but
    // only while FKonti belongs to the current supplier. FKonti can be null if nothing was
    // fetched. The IndexOf test keeps an account that is saved twice from being added twice, and
    // the added reference is the list's own.
    if (gemt && FKontiFor == AktuelLeverandoer()) {
        if (!FKonti)
            FKonti = new TKOVObjectList;
        if (FKonti->IndexOf(konto) < 0) {
            konto->IncRefCount();
            FKonti->Add(konto);
        }
    }
    return gemt;
}

void TfrmLeverandoerMellemregningAK::mniIndsaetlinieClick()
{
    if (!LeverandoerMaaRettes())
        return;
    IndsaetNyRegel(grMaster, CreateNew<TLeverandoerStateCO>());
}

void TfrmLeverandoerMellemregningAK::mniSletClick()
{
    RydFejl();
    // Remembered before the row is completed, because an error handler may move the focus
    // meanwhile. When neither grid has the focus, the supplier grid is used.
    const bool detail = grDetail->HarFokus();
    TQ27Grid *grid = detail ? grDetail : grMaster;
    // A row that cannot be completed is not deleted; the error of its object is shown instead.
    if (!grid->UpdateCurrentRow()) {
        if (TKOVForretningsKlasse *obj = detail ? static_cast<TKOVForretningsKlasse *>(AktuelKonto())
                                                : static_cast<TKOVForretningsKlasse *>(AktuelLeverandoer()))
            VisFejl(fmErrorPanel, obj->Error(), nullptr, false);
        return;
    }
    if (detail)
        SletKonto(AktuelKonto());
    else
        SletLeverandoer(AktuelLeverandoer());
}

void TfrmLeverandoerMellemregningAK::SletLeverandoer(TLeverandoerStateCO *Leverandoer)
{
    if (!Leverandoer)
        return;
    // The supplier is removed from the grid further down and is still used after that, so it needs
    // a reference of its own until the method ends.
    Leverandoer->IncRefCount();
    const auto frigiv = qScopeGuard([Leverandoer] { TKOVForretningsKlasse::Free(Leverandoer); });
    // A supplier the server has never seen just leaves the grid, without a test of rights or a
    // server call.
    if (TKOVCorbaObject::IsNewID(Leverandoer)) {
        FjernRaekke(grMaster, esMaster, Leverandoer);
        return;
    }
    if (!LeverandoerMaaRettes())
        return;
    if (!SletRegel(Leverandoer,
            [&](TMultiError *&Advarsler) { FacadeController()->deleteLeverandoer(Leverandoer, Advarsler); }))
        return;
    FjernRaekke(grMaster, esMaster, Leverandoer);
    // The row that has taken the place of the deleted supplier gets its own accounts in the lower
    // grid.
    LaesKonti();
}

void TfrmLeverandoerMellemregningAK::SletKonto(TMellemregningKontoStateCO *Konto)
{
    if (!Konto)
        return;
    Konto->IncRefCount();
    const auto frigiv = qScopeGuard([Konto] { TKOVForretningsKlasse::Free(Konto); });
    if (TKOVCorbaObject::IsNewID(Konto)) {
        FjernRaekke(grDetail, esDetail, Konto);
        return;
    }
    // The account's own level is tested, not the chosen button, since the right belongs to the
    // record being deleted.
    if (!KontoMaaRettes(int(Konto->niveau()))) {
        VisIngenSkriveadgang();
        return;
    }
    if (!SletRegel(
            Konto, [&](TMultiError *&Advarsler) { FacadeController()->deleteMellemregningKonto(Konto, Advarsler); }))
        return;
    // The list the grid shows is a copy: the account leaves the kept list too (the guard holds it meanwhile).
    if (FKonti && FKonti->IndexOf(Konto) >= 0) {
        FKonti->Remove(Konto);
        // Releases the reference that FKonti held; Remove is followed by this call because the
        // list would otherwise leave the count one too high.
        TKOVForretningsKlasse::Free(Konto);
    }
    FjernRaekke(grDetail, esDetail, Konto);
}

void TfrmLeverandoerMellemregningAK::mniFortrydClick()
{
    TfrmSuperAK::mniFortrydClick();
    // One undo concerns one grid, and the suppliers come first: with the focus in the accounts but
    // changes pending in esMaster, the supplier is undone and the account waits for the next undo.
    if (grMaster->HarFokus() || esMaster->HasChanges())
        FortrydMaster();
    else if (grDetail->HarFokus() || esDetail->HasChanges())
        FortrydDetail();
}

void TfrmLeverandoerMellemregningAK::FortrydMaster()
{
    FortrydRaekke(grMaster, esMaster);
}

void TfrmLeverandoerMellemregningAK::FortrydDetail()
{
    FortrydRaekke(grDetail, esDetail);
}

void TfrmLeverandoerMellemregningAK::mniKontoplanClick()
{
    TMellemregningKontoStateCO *konto = AktuelKonto();
    // The chart of accounts opens just from an account row in the focused lower grid, and below
    // that just from one of the two number columns, since the choice has to be written to one of
    // them.
    if (!konto || !grDetail->HarFokus())
        return;
    const TObjectColumn *kolonne = grDetail->GetColumnByGridCol(grDetail->Col());
    if (!kolonne || (kolonne->PropertyName != kKonto && kolonne->PropertyName != kKontoAfr))
        return;
    const bool afregning = kolonne->PropertyName == kKontoAfr;
    const TQ27KontoNr *nu = afregning ? konto->bKontonummerAfr() : konto->bKontonummer();
    QString tekst;
    std::unique_ptr<TQ27KontoNr> valgt;
    {
        // The switch is static and so applies to all account numbers. The guard turns validation
        // on again, also if the dialog throws.
        TQ27KontoNr::SetIgnorerValidering(true);
        const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
        valgt.reset(TfrmKontoplanDialog::VaelgKontonummerOgTekst(nu->AsString(), true, tekst));
    }
    // Null means that the dialog was closed without a choice, and the same number again changes
    // nothing. The right is tested after the dialog, so users who may not edit can still look
    // accounts up.
    if (!valgt || valgt->AsInteger() == nu->AsInteger() || !KontoMaaRettes(ValgtNiveau()))
        return;
    {
        // Text and number are set within one scope on esDetail, so they belong to the same session
        // and an undo covers both.
        const TKOVSessionScope session(esDetail);
        if (afregning) {
            konto->SetkontoTekstAfr(tekst);
            konto->SetbKontonummerAfr(valgt.get());
        } else {
            konto->SetkontoTekst(tekst);
            konto->SetbKontonummer(valgt.get());
        }
    }
    // The values were set on the object and not typed into a cell, so the grid has to be told that
    // the row has changed.
    grDetail->SetRowModified();
    grDetail->RedrawCurrentRow();
}
