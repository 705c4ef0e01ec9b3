/*
 * Shows sets of accounts in a grid, filtered by property, hold, year, receiver and kind, and sends
 * a row on when the user ticks it. A tick changes the row inside the edit session esRegnskab and
 * leaves it in FRedigeret; the commit that follows hands that row to OverfoerRegnskab, which saves
 * it and puts the server's warnings to the user. The filters are read anew for a list request,
 * while FEjendom, FHold and FAar remember the last values used so that leaving an unchanged field
 * reads nothing. FIndlaeser holds the filter handlers back during set-up, and FOverfoerer keeps
 * one transfer from starting another. Failed server calls end up in fmErrorPanel.
 */
#include "modules/dataoverforsel/forms/regnskab/FRegnskab.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/co/RegnskabSummerStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/regnskab/FOverfoerXBRLMedEmail.h"
#include "modules/dataoverforsel/forms/regnskab/FProgressOverfoerRegnskab.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskabSummer.h"
#include "modules/dataoverforsel/forms/regnskab/FSkatSvar.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"

using namespace Q27Layout;

namespace {

// The two tick columns have an empty property name, so the grid can't read them from the row by
// itself: the handlers in OpretKolonner fetch and store them by column number. Anyone who moves or
// inserts a column here must keep KolonneGodkend and KolonneIkke in step.
const TQ27Kolonne kRegnskabKolonner[] = {
    {"Ejendom", "", "ejendomsNummer", tyNumeric, 50, 6, 6},
    {"Modtager", "", "modtager", tyString, 165, 40},
    {"Overfør data", "Godkend", "", tyBoolean, 53, 1, 0, 0, taCenter, true},
    {"-", "Ikke", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"-", "Dato", "afsendDato", tyDate, 75},
    {"-", "Kl.", "afsendKlok", tyTime, 48},
    {"Data til overførsel dannet fra", "Nr.", "bestillingsNummer", tyNumeric, 40, 6, 6},
    {"-", "Udskriftsnavn", "udskriftsNavn", tyString, 100, 40},
    {"-", "Fra", "periodeFra", tyDate, 75},
    {"-", "Til", "periodeTil", tyDate, 75},
    {"-", "Udg", "udgave", tyString, 27, 1},
    {"-", "Dato", "koerselsDato", tyDate, 75},
    {"-", "Kl.", "koerselsKlok", tyTime, 48},
    {"Accept", "", "kodeAccept", tyString, 43, 1},
    {"SE-nr", "", "seNummer", tyNumeric, 78, 8, 8},
    {"Bemærkning", "", "bemaerkning", tyString, 130, 60},
    {"Ajourført", "Af", "ajourIni", tyString, 75, 10},
    {"-", "Dato", "ajourDato", tyDate, 75},
};

// The accounts kinds of "Vi&s Regnskaber: " in list order, as the server counts them.
constexpr int kRegnskabsArter[] = {4, 1, 2, 0, 3};
// The receivers that stand in the list on their own, by project.
constexpr int kModtagerProjekter[]
    = {1530, 1539, 1540, 1550, 1551, 1553, 1554, 1555, 1586, 1587, 1588, 1589, 1590, 1600};

// Gives null both for a null pointer and for an object of another class, so callers test the
// result before they use it.
TRegnskabStateCO *SomRegnskab(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TRegnskabStateCO *>(Obj);
}

// A row counts as sent once it has a sending date above zero. The ticks play no part: a row can be
// approved and still unsent. Regnskab must not be null.
bool ErSendt(const TRegnskabStateCO *Regnskab)
{
    return Regnskab->afsendDato()->AsInteger() > 0;
}

// Without a start of period there is nothing to transfer yet, and MaaRedigere keeps such a row
// locked.
bool ErKlar(const TRegnskabStateCO *Regnskab)
{
    return Regnskab->periodeFra()->AsInteger() > 0;
}

TBestillingsModulFacadeCO *RegnskabFacade()
{
    return SystemKlasse()->bestillingsModulFacade();
}

} // namespace

// Compared as a whole with a row's receiver text in MaaRedigere, so it has to match the server's
// text to the letter. A difference would open the approval column for these rows.
QString TfrmRegnskab::MomsModtager()
{
    return QStringLiteral("Projnr 1539 Moms");
}

// The order matters: Build makes the controls, OpretKolonner and the handlers need them, and
// FormCreate fills them last. The combo boxes are connected inside FormCreate, after they have
// been filled.
TfrmRegnskab::TfrmRegnskab(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmRegnskab"));
    setProperty("HelpContext", HelpContext);
    SetKeyPreviewEmbedded(true);

    OpretMenu();
    Build(this,
        Column({
            Row({
                    Field("Ho&ld:", Q27_CONTROL(oedHold).MinimumWidth(40)),
                    Field(QString::fromUtf8("Gå til eje&ndom: "), Q27_CONTROL(oedGaaTilEjendom).MinimumWidth(60)),
                    Field(QString::fromUtf8("&År:"), Q27_CONTROL(oedAar).MinimumWidth(50)),
                    Spacing(16),
                    Field("V&is Modtager:", Q27_CONTROL(cmbVisRegnskaber).MinimumWidth(200)),
                    Field("Vi&s Regnskaber: ", Q27_CONTROL(cmbVis).MinimumWidth(140)),
                    Stretch(),
                    Q27_CONTROL(btnForretningsregler).Caption("&ERST Forretningsregler...").NoAutoDefault(),
                })
                .Margins(4),
            Q27_CONTROL(grRegnskab).MinimumSize(900, 300).Stretch(1).Help(104300),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(pocregnskab).Class<TRegnskabStateCO>().Session(Q27_SESSION(esRegnskab))});
    oedHold->setMaxLength(2);
    oedHold->setProperty("HelpContext", 104100);
    // Both fields hold whole numbers of at most four digits, shown without a separator, so that
    // the year 2024 does not read as 2.024.
    for (TQ27NumEdit *tal : {oedGaaTilEjendom, oedAar}) {
        tal->SetKOVCifre(4);
        tal->SetKOVDecimaler(0);
        tal->SetKOVThousandSeparator(false);
        tal->setProperty("HelpContext", 104100);
    }
    cmbVisRegnskaber->setProperty("HelpContext", 104200);
    cmbVis->setProperty("HelpContext", 104200);
    OpretKolonner();

    esRegnskab->SetOnKOVPostCommit([this](QObject *) { esRegnskabKOVPostCommit(); });
    // Handled is set because the error has been shown in the panel here and needs no further
    // display.
    esRegnskab->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        TfrmQ27::VisFejl(fmErrorPanel, Error, Obj, true);
        Handled = true;
    });
    // Qt sends editingFinished on Enter as well as on loss of focus, so the same value can arrive
    // twice. The handlers compare with the remembered filters before they read the list.
    connect(oedGaaTilEjendom, &QLineEdit::editingFinished, this, [this] { oedGaaTilEjendomExit(); });
    connect(oedHold, &QLineEdit::editingFinished, this, [this] { FiltreExit(); });
    connect(oedAar, &QLineEdit::editingFinished, this, [this] { FiltreExit(); });
    connect(btnForretningsregler, &QPushButton::clicked, this, [this] { btnForretningsreglerClick(); });
    FormCreate();
    SaetGenindlaesning([this] { IndlaesOverfoerbareRegnskaber(); });
}

// Undoes the ties between screen, grid and rows before the base class deletes the controls.
TfrmRegnskab::~TfrmRegnskab()
{
    // A line edit that loses focus while it is being destroyed can still send editingFinished, and
    // the handler would then run on a form whose own members are gone.
    for (QLineEdit *felt : {static_cast<QLineEdit *>(oedHold), static_cast<QLineEdit *>(oedGaaTilEjendom),
             static_cast<QLineEdit *>(oedAar)})
        disconnect(felt, nullptr, this, nullptr);
    // Gives back the reference that the grid's set handler took. The controller is then emptied
    // and detached before the list is cleared, so that it does not point at a row that goes away.
    TKOVForretningsKlasse::Free(std::exchange(FRedigeret, nullptr));
    pocregnskab->SetObject(nullptr);
    grRegnskab->SetKOVLookupObjectController(nullptr);
    grRegnskab->ClearList();
}

void TfrmRegnskab::OpretMenu()
{
    // This bar is never shown itself. It carries the menus that FormCreate has merged into the
    // main window.
    mnuRegnskab = new QMenuBar(this);
    mnuRegnskab->setObjectName(QStringLiteral("mnuRegnskab"));
    mnuRegnskab->hide();
    mniRediger = TilfoejGruppeMenu(mnuRegnskab, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mnuRegnskab, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mnuRegnskab, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    const QString portal = TfrmOverfoerXBRLMedEmail::PortalNavn();

    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    mniKvittering = Handling(this, "mniKvittering")
                        .Caption(QString::fromUtf8("Vis &Overførselskvittering - selvangivelse"))
                        .Menu(mniVis)
                        .Kald([this] { mniKvitteringClick(); });
    mniSummer = Handling(this, "mniSummer")
                    .Caption(QStringLiteral("Vis summer"))
                    .Shortcut(Qt::Key_F11)
                    .Menu(mniFunktioner)
                    .IFormen()
                    .Kald([this] { mniSummerClick(); });
    Momstilsvarx1 = Handling(this, "Momstilsvarx1")
                        .Caption(QStringLiteral("Momstilsvar (&x)"))
                        .Shortcut(Qt::CTRL | Qt::Key_X)
                        .Menu(mniFunktioner)
                        .Kald([this] { Momstilsvarx1Click(); });
    mniModtagKopi = Handling(this, "mniModtagKopi")
                        .Caption(QStringLiteral("Modtag kopi af XBRL regnskab"))
                        .Shortcut(Qt::CTRL | Qt::Key_M)
                        .Menu(mniFunktioner)
                        .Kald([this] { mniModtagKopiClick(); });
    mnOverfoertilErhvervsstyrelsen = Handling(this, "mnOverfoertilErhvervsstyrelsen")
                                         .Caption(QStringLiteral("&Afleveret via ") + portal)
                                         .Menu(mniFunktioner)
                                         .Kald([this] { mnOverfoertilErhvervsstyrelsenClick(); });
    mnOverfoertilErhvervsstyrelsen->setStatusTip(
        QString::fromUtf8("Sætter regnskabet i accepteret som afleveret via ") + portal);
    mnOverfoertilErhvervsstyrelsen->setToolTip(mnOverfoertilErhvervsstyrelsen->statusTip());
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(mniFunktioner)
                          .Kald([this] { mniRegnemaskineClick(); });
}

void TfrmRegnskab::OpretKolonner()
{
    TQ27Grid *grid = grRegnskab;
    TilfoejKolonner(grid, kRegnskabKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocregnskab);
    // There is no save command on this screen: the commit of a ticked row is what starts the
    // transfer, by way of esRegnskabKOVPostCommit.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    // Rows come from the server alone, so the grid offers no empty line to type a new one in.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);

    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const TRegnskabStateCO *regnskab = SomRegnskab(Obj)) {
            if (Col == KolonneGodkend)
                Value = regnskab->afsend();
            else if (Col == KolonneIkke)
                Value = regnskab->afsendIkke();
        }
    });
    // The two ticks exclude each other. With "Ikke" set, ticking "Godkend" gives afsend true and
    // afsendIkke false; clearing "Godkend" again leaves both false, which means undecided. Other
    // columns are ignored.
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        TRegnskabStateCO *regnskab = SomRegnskab(Obj);
        if (!regnskab || (Col != KolonneGodkend && Col != KolonneIkke))
            return;
        const bool til = Value.toBool();
        // Both changes belong to one session, so the tick and the clearing of its opposite are
        // handled as one edit.
        esRegnskab->Start();
        if (Col == KolonneGodkend) {
            regnskab->Setafsend(til);
            if (til)
                regnskab->SetafsendIkke(false);
        } else {
            regnskab->SetafsendIkke(til);
            if (til)
                regnskab->Setafsend(false);
        }
        esRegnskab->Stop();
        // The row is kept with a reference of its own, because the commit handler needs it later
        // and the list may have been replaced by then. The new row is counted up before the old
        // one is released; a second tick on the same row takes no further reference.
        if (FRedigeret != regnskab) {
            regnskab->IncRefCount();
            TKOVForretningsKlasse::Free(std::exchange(FRedigeret, regnskab));
        }
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (SomRegnskab(Obj))
            Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Uses the same rule as the edit handler above, so a cell with the locked colour is also one
    // that refuses the tick.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (SomRegnskab(Obj) && !MaaRedigere(Obj, Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
}

// Tells whether a cell may be ticked. A sent row, or one without a period, is closed altogether.
// Otherwise "Ikke" is open, and "Godkend" is open unless the receiver is the one in MomsModtager:
// such a row can be declined here but not approved.
bool TfrmRegnskab::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    const TRegnskabStateCO *regnskab = SomRegnskab(Obj);
    if (!regnskab || ErSendt(regnskab) || !ErKlar(regnskab))
        return false;
    // For a column without a property name the grid passes the column number as text, hence the
    // comparison with a number turned into a string.
    if (Egenskab == QString::number(KolonneIkke))
        return true;
    return Egenskab == QString::number(KolonneGodkend) && regnskab->modtager() != MomsModtager();
}

// Sets title, rights and starting filters, and then lets the filter handlers loose by clearing
// FIndlaeser. Anything that changes a filter during set-up belongs before that point, or it would
// start a read of its own.
void TfrmRegnskab::FormCreate()
{
    QString titel = QString::fromUtf8("Overfør regnskaber");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mnuRegnskab, QString::fromUtf8("Hjælp til Overfør regnskaber"));
        // Adds to titel itself, so the window title, which Udskriv also uses as report title, has
        // to be set after this call.
        hoved->TilfoejOpgavePeriode(titel);
        // The main window's "Udskriv" and "Vis udskrift" print this list while the screen lives.
        if (QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
            connect(udskriv, &QAction::triggered, this, [this] { Udskriv(false); });
        if (QAction *vis = hoved->findChild<QAction *>(QStringLiteral("mniVisUdskrift2")))
            connect(vis, &QAction::triggered, this, [this] { Udskriv(true); });
    }
    setWindowTitle(titel);

    const TSystemKlasse *system = SystemKlasse();
    // User types below 30 may change hold, property and year and see the sums. For the others
    // these fields stay disabled with the values set below, since UpdateControlStates reopens the
    // fields for the same group only.
    const bool raadgiver = system->aktuelBrugertype() < 30;
    mniSummer->setEnabled(raadgiver);
    for (QWidget *felt :
        {static_cast<QWidget *>(oedHold), static_cast<QWidget *>(oedGaaTilEjendom), static_cast<QWidget *>(oedAar)})
        felt->setEnabled(raadgiver);

    // The order of these texts is tied to kRegnskabsArter, which RegnskabsArt looks up by
    // position. A new entry needs its number at the same place there.
    cmbVis->addItems({QStringLiteral("Alle"), QStringLiteral("Skat"), QString::fromUtf8("Årsrapport"),
        QString::fromUtf8("Skat og Årsrapport"), QStringLiteral("Moms")});
    cmbVis->setCurrentIndex(0);
    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem())
        oedGaaTilEjendom->SetKOVValue(medlem->ejendomsNummer());
    // The date is a number in the form yyyymmdd, so dividing by 10000 leaves the year: 20241231
    // becomes 2024.
    oedAar->SetKOVValue(system->opgaveValgTildato() / 10000);
    FyldModtagere();

    // Connected after both boxes have been filled, since filling them moves the current index and
    // would otherwise ask for the list.
    connect(cmbVis, &QComboBox::currentIndexChanged, this, [this] {
        if (!FIndlaeser)
            IndlaesOverfoerbareRegnskaber();
    });
    connect(cmbVisRegnskaber, &QComboBox::currentIndexChanged, this, [this] {
        if (!FIndlaeser)
            IndlaesOverfoerbareRegnskaber();
    });

    // The starting values count as already used: passing through a field without changing it then
    // reads nothing.
    HuskFiltre();
    FIndlaeser = false;
    // Once the window shows: the list's questions come over the screen they concern.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Without a property the list is not read unasked; the user is placed in a filter
            // field instead.
            if (Ejendom() > 0)
                IndlaesOverfoerbareRegnskaber();
            else
                FokuserFilter();
        },
        Qt::QueuedConnection);
}

// Fills the receiver box and, in step with it, FModtagerProjekter. The two fixed entries have no
// project there, so entry n of the box belongs to element n - 2. If the server call fails, the
// error is shown and the fixed entries remain usable.
void TfrmRegnskab::FyldModtagere()
{
    cmbVisRegnskaber->clear();
    FModtagerProjekter.clear();
    cmbVisRegnskaber->addItems({QStringLiteral("Alle"), QStringLiteral("Alle realkredit")});
    TEjetObjektListe liste;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            liste.reset(
                MedGenforsoeg([] { return SystemKlasse()->DataoverforselFacade()->listVirksomhederAfgiver(); }));
        },
        {.Ryd = true});
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *virksomhed = dynamic_cast<TVirksomhedsTilladelseStateCO *>(liste->Objects(i));
        // Leaves out receivers whose project is not in kModtagerProjekter, as well as objects of
        // another class. Name and project are added together below, which keeps the two lists
        // aligned.
        if (!virksomhed || std::ranges::find(kModtagerProjekter, virksomhed->projNr()) == std::end(kModtagerProjekter))
            continue;
        cmbVisRegnskaber->addItem(virksomhed->virksomhedsnavn());
        FModtagerProjekter.append(virksomhed->projNr());
    }
    cmbVisRegnskaber->setCurrentIndex(0);
}

// Translates the chosen receiver into a first and last project number. Entry 3 takes element 1 of
// FModtagerProjekter; if that is 1540, the result is 1540 to 1540. Entry 1 covers 1550 to 1699,
// and entry 0, or no choice at all, gives the full range from 1502 to 1699.
std::pair<int, int> TfrmRegnskab::ProjektInterval() const
{
    const int valg = cmbVisRegnskaber->currentIndex();
    if (valg == 1)
        return {1550, 1699};
    if (valg >= 2 && valg - 2 < FModtagerProjekter.size())
        return {FModtagerProjekter[valg - 2], FModtagerProjekter[valg - 2]};
    return {1502, 1699};
}

// Looks up the server's number for the chosen kind: "Alle" at position 0 gives 4, "Skat og
// Årsrapport" at position 3 gives 0. With nothing chosen the index is -1 and the number for "Alle"
// is used.
int TfrmRegnskab::RegnskabsArt() const
{
    const int valg = cmbVis->currentIndex();
    return valg >= 0 && valg < int(std::size(kRegnskabsArter)) ? kRegnskabsArter[valg] : kRegnskabsArter[0];
}

// An empty field and a typed 0 both become -1, which stands for no property in the server call.
// Callers therefore test for above zero, not for different from zero.
int TfrmRegnskab::Ejendom() const
{
    const double vaerdi = oedGaaTilEjendom->GetKOVValue();
    const int tal = vaerdi == oedGaaTilEjendom->NullValue() ? 0 : qRound(vaerdi);
    return tal == 0 ? -1 : tal;
}

// Follows the same rule as Ejendom: no year, or 0, is passed on as -1.
int TfrmRegnskab::Aar() const
{
    const double vaerdi = oedAar->GetKOVValue();
    const int tal = vaerdi == oedAar->NullValue() ? 0 : qRound(vaerdi);
    return tal == 0 ? -1 : tal;
}

TRegnskabStateCO *TfrmRegnskab::AktueltRegnskab() const
{
    return SomRegnskab(pocregnskab->CurrentObject());
}

// Lets go of the last ticked row before the new rows are shown, so that a later commit can't send
// a row from the previous list. The list object itself remains the caller's.
void TfrmRegnskab::VisRaekker(TKOVObjectList *Liste)
{
    TKOVForretningsKlasse::Free(std::exchange(FRedigeret, nullptr));
    grRegnskab->ShowList(Liste);
}

// Turns warnings that can no longer be confirmed into plain errors in the panel, without buttons.
// Null or an empty collection shows nothing.
void TfrmRegnskab::VisAdvarslerSomFejl(const TMultiError *Advarsler)
{
    for (int i = 0; Advarsler && i < Advarsler->Count(); ++i) {
        const std::unique_ptr<TKOVError> fejl(
            TAdvarselFremviser::Spoergsmaal(Advarsler->GetError(i), 0, QString::fromUtf8("Bekræft")));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    }
}

// Reads the list in at most two rounds. Round 0 asks for warnings; if the user accepts them all,
// round 1 repeats the call with the last argument false. The filters are read before the loop, so
// both rounds ask for the same thing even if a field changes while the questions are open.
void TfrmRegnskab::IndlaesOverfoerbareRegnskaber()
{
    const int ejendom = Ejendom();
    const int aar = Aar();
    const QString hold = oedHold->text().trimmed();
    const std::pair<int, int> interval = ProjektInterval();
    const int fra = interval.first;
    const int til = interval.second;
    const int art = RegnskabsArt();
    const int kreds = SystemKlasse()->aktuelKredsnr();
    // The server's warnings are put to the user once; a server that warns again is answered with its
    // warnings as errors, not with another round.
    for (int kald = 0; kald < 2; ++kald) {
        TMultiError *modtaget = nullptr;
        TEjetObjektListe liste;
        {
            // The hourglass lives in this inner block only, so it is gone before the user is asked
            // anything.
            const TTimeglas timeglas;
            const bool ok = KaldOgVisFejl(fmErrorPanel,
                [&] {
                    liste.reset(MedGenforsoeg([&] {
                        // MedGenforsoeg may run this more than once. Warnings left by an earlier
                        // attempt are deleted first, or they would leak.
                        delete std::exchange(modtaget, nullptr);
                        return RegnskabFacade()->listRegnskaber(
                            ejendom, hold, kreds, art, fra, til, aar, modtaget, kald == 0);
                    }));
                },
                {.Ryd = kald == 0});
            if (!ok) {
                delete modtaget;
                return;
            }
        }
        const std::unique_ptr<TMultiError> advarsler(modtaget);
        // The rows go on the screen before the questions, so the user can see what the warnings
        // concern. A refusal leaves them there.
        VisRaekker(liste.get());
        if (!advarsler || advarsler->Count() == 0)
            return;
        if (kald == 1) {
            VisAdvarslerSomFejl(advarsler.get());
            return;
        }
        if (!TAdvarselFremviser::VisAdvarsler(advarsler.get(), 256, QString::fromUtf8("Bekræft"))) {
            FokuserFilter();
            return;
        }
    }
}

// Picks the first of the three fields that can take focus. UpdateControlStates may have closed one
// of them, and for user types of 30 and above all are disabled, in which case focus stays where it
// is.
void TfrmRegnskab::FokuserFilter()
{
    for (QWidget *felt :
        {static_cast<QWidget *>(oedGaaTilEjendom), static_cast<QWidget *>(oedHold), static_cast<QWidget *>(oedAar)}) {
        if (felt->isEnabled() && felt->isVisible()) {
            felt->setFocus();
            return;
        }
    }
}

// Asks about the warnings one at a time and stops at the first that is not answered with OK. Null
// gives false, but an empty collection gives true, so callers check the count first.
bool TfrmRegnskab::BekraeftAdvarsler(const TMultiError *Advarsler)
{
    if (!Advarsler)
        return false;
    TSystemKlasse *system = SystemKlasse();
    for (int i = 0; i < Advarsler->Count(); ++i) {
        const std::unique_ptr<TKOVError> spoergsmaal(TAdvarselFremviser::Spoergsmaal(Advarsler->GetError(i),
            KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONEXCLAMATION, QString::fromUtf8("Bekræft")));
        if (!system || system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDOK)
            return false;
    }
    return true;
}

// Takes back both ticks on the screen without saving. A row that has been sent keeps them, since
// they then show what really happened.
void TfrmRegnskab::FortrydAfkrydsning(TRegnskabStateCO *Regnskab)
{
    if (!Regnskab || ErSendt(Regnskab))
        return;
    Regnskab->Setafsend(false);
    Regnskab->SetafsendIkke(false);
    grRegnskab->RedrawList();
}

// Saves one row, which is also its transfer, and repeats the save once if the user confirms the
// warnings. Kopi asks for a copy of a report without a tick being set. Errors are not caught here:
// callers wrap the call in KaldOgVisFejl. The reference to the row must be held by the caller
// throughout.
void TfrmRegnskab::OverfoerRegnskab(TRegnskabStateCO *Regnskab, bool Kopi)
{
    fmErrorPanel->RydFejl();
    const int skema = Regnskab->kodeSkema();
    const bool afsend = Regnskab->afsend();
    const bool afsendIkke = Regnskab->afsendIkke();
    std::unique_ptr<TMultiError> advarsler;
    bool tvunget = false;
    // The warned call may have given the row the server's stored values: the confirmed one sends the row
    // as the user left it.
    const auto somBrugerenForlod = [&] {
        Regnskab->Setafsend(afsend);
        Regnskab->SetafsendIkke(afsendIkke);
    };

    // These two forms go through the worker thread with a progress window and are not repeated
    // automatically. The other forms are saved directly with MedGenforsoeg.
    if (skema == SkemaAarsrapport || skema == SkemaSelvangivelse) {
        QString titel = QString::fromUtf8("Overfører selvangivelse");
        QString adresse;
        if (skema == SkemaAarsrapport) {
            titel = afsend ? QString::fromUtf8("Overfører digital årsrapport til Erhvervsstyrelsen")
                           : QString::fromUtf8("Tilsend digital årsrapport til overførsel via ")
                    + TfrmOverfoerXBRLMedEmail::PortalNavn();
            // The address is asked for when a report is approved or a copy is wanted. Ticking
            // "Ikke", or clearing a tick, goes on with an empty address.
            if ((Kopi || afsend)
                && TfrmOverfoerXBRLMedEmail::VisEmailDialog(this, afsend, adresse) != Q27ModalResult::mrOk) {
                FortrydAfkrydsning(Regnskab);
                return;
            }
        }
        // Done here on the GUI thread, because a reconnect can't be made from the worker.
        TUtil::TjekForbindelse();
        const auto koer = [&](bool Tving) {
            TMultiError *modtaget = nullptr;
            TProgressOverfoerRegnskab::KoerOverfoersel(this, Regnskab, adresse, Tving, modtaget, titel);
            // Also replaces the warnings of the previous run. If the confirmed run brings none,
            // advarsler becomes null, and the check further down sees a clean answer.
            advarsler.reset(modtaget);
        };
        koer(false);
        if (advarsler && advarsler->Count() > 0) {
            if (!BekraeftAdvarsler(advarsler.get())) {
                FortrydAfkrydsning(Regnskab);
                return;
            }
            somBrugerenForlod();
            koer(true);
            tvunget = true;
        }
    } else {
        const auto gem = [&](bool Tving) {
            TMultiError *modtaget = nullptr;
            MedGenforsoeg([&] {
                delete std::exchange(modtaget, nullptr);
                RegnskabFacade()->saveRegnskab(modtaget, Tving, QString(), Regnskab);
            });
            advarsler.reset(modtaget);
        };
        gem(false);
        if (advarsler && advarsler->Count() > 0) {
            if (!BekraeftAdvarsler(advarsler.get())) {
                FortrydAfkrydsning(Regnskab);
                return;
            }
            somBrugerenForlod();
            gem(true);
            tvunget = true;
        }
    }
    grRegnskab->RedrawList();

    // Warnings that survive the confirmed run mean the save was not accepted. Say the first run
    // gives two, the user accepts both, and the second run gives one: tvunget is true, that one is
    // shown as an error and the ticks are removed.
    if (tvunget && advarsler && advarsler->Count() > 0) {
        VisAdvarslerSomFejl(advarsler.get());
        FortrydAfkrydsning(Regnskab);
        return;
    }
    // Only what the server shows done is reported done: an approved row it did not send stays unsent.
    if (afsend && !ErSendt(Regnskab)) {
        FortrydAfkrydsning(Regnskab);
        return;
    }
    // A report that was only marked "Ikke" gets no message, as neither afsend nor Kopi is set.
    if (skema == SkemaAarsrapport) {
        if (afsend)
            TfrmQ27::VisFejl(
                fmErrorPanel, InfoAarsrapportOverfoert, {.Ryd = true, .Som = TfmErrorPanel::tyInformation});
        else if (Kopi)
            TfrmQ27::VisFejl(fmErrorPanel, InfoKopiBestilt, {.Ryd = true, .Som = TfmErrorPanel::tyInformation});
    } else if (skema == SkemaSelvangivelse && afsend) {
        // The view of the tax statement is a service looked up at run time; when none is
        // registered the step is skipped.
        if (const auto &vis = Tjeneste<TVisAarsOpgoerelseSkat>())
            vis(Regnskab->periodeFra()->AsInteger(), Regnskab->periodeTil()->AsInteger());
    }
}

// Starts the transfer of the row ticked last. The FOverfoerer check is needed because the transfer
// itself changes the row and opens windows, which could lead to another commit while the first is
// still running.
void TfrmRegnskab::esRegnskabKOVPostCommit()
{
    TRegnskabStateCO *regnskab = FRedigeret;
    if (!regnskab || FOverfoerer)
        return;
    // A reference for the duration of the transfer: a reload in the meantime releases FRedigeret
    // in VisRaekker, and the row would otherwise vanish under the call.
    regnskab->IncRefCount();
    FOverfoerer = true;
    // Runs on an exception too, so the flag can't stay set and block later transfers.
    const auto frigiv = qScopeGuard([this, regnskab] {
        FOverfoerer = false;
        TKOVForretningsKlasse::Free(regnskab);
    });
    // When the server refuses the save, the ticks are also withdrawn, so the row does not look
    // approved. Other errors don't pass through that handler.
    KaldOgVisFejl(fmErrorPanel, [&] { OverfoerRegnskab(regnskab, false); },
        {.Ryd = true, .Obj = regnskab, .Derefter = [this, regnskab](const EKOVSaveException &) {
             FortrydAfkrydsning(regnskab);
         }});
}

void TfrmRegnskab::oedGaaTilEjendomExit()
{
    if (FIndlaeser)
        return;
    const int ejendom = Ejendom();
    // A value of 0 starts no read from here. FEjendom is then left unchanged, so the next
    // FiltreExit still finds a difference and reads the list.
    if (ejendom != FEjendom && oedGaaTilEjendom->GetKOVValue() != 0) {
        FEjendom = ejendom;
        IndlaesOverfoerbareRegnskaber();
    }
    UpdateControlStates();
}

// Compares the values as they would be sent, not as typed: blanks around the hold, or 0 instead of
// an empty year, do not count as a change.
bool TfrmRegnskab::FiltreAendret() const
{
    return Ejendom() != FEjendom || oedHold->text().trimmed() != FHold || Aar() != FAar;
}

void TfrmRegnskab::HuskFiltre()
{
    FEjendom = Ejendom();
    FHold = oedHold->text().trimmed();
    FAar = Aar();
}

void TfrmRegnskab::FiltreExit()
{
    if (FIndlaeser)
        return;
    if (FiltreAendret()) {
        // Remembered before the read, because a question during the read can take focus from the
        // field and send editingFinished again. That second call then finds nothing changed.
        HuskFiltre();
        IndlaesOverfoerbareRegnskaber();
    }
    UpdateControlStates();
}

// Enter in a filter applies it instead of going on to a default button. The base class gets the
// key first, and FiltreExit reads the list only if a text filter differs from the remembered one.
bool TfrmRegnskab::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (!enter || Event->modifiers() != Qt::NoModifier)
        return false;
    QWidget *fokus = focusWidget();
    if (fokus == oedGaaTilEjendom || fokus == oedHold || fokus == oedAar || fokus == cmbVis
        || fokus == cmbVisRegnskaber) {
        FiltreExit();
        return true;
    }
    return false;
}

// Drops an open cell edit and clears the panel. It does not recall a row that has already been
// sent.
void TfrmRegnskab::mniFortrydClick()
{
    grRegnskab->CancelCellEdit();
    fmErrorPanel->RydFejl();
}

void TfrmRegnskab::mniKvitteringClick()
{
    if (const TRegnskabStateCO *regnskab = AktueltRegnskab())
        TfrmSkatSvar::VisSkatSvar(this, regnskab->systemNummer());
}

// The sums follow hold, year, receiver and kind; the property number is not part of the call.
void TfrmRegnskab::mniSummerClick()
{
    const std::pair<int, int> interval = ProjektInterval();
    const int fra = interval.first;
    const int til = interval.second;
    const QString hold = oedHold->text().trimmed();
    const int aar = Aar();
    const int art = RegnskabsArt();
    std::optional<TRegnskabSummerStateCO *> summer;
    {
        const TTimeglas timeglas;
        summer = KaldOgVisFejl(fmErrorPanel, [&] {
            return MedGenforsoeg([&] {
                return RegnskabFacade()->summerRegnskaber(hold, SystemKlasse()->aktuelKredsnr(), art, fra, til, aar);
            });
        });
    }
    // Two different outcomes end here: no value means the call failed and its error is on the
    // panel, a null pointer means the server had no sums to give.
    if (!summer || !*summer)
        return;
    // The sums are released when this method ends, so the window has them only for the length of
    // VisSummer.
    const auto frigiv = qScopeGuard([&summer] { TKOVForretningsKlasse::Free(*summer); });
    TfrmRegnskabSummer::VisSummer(*summer);
}

void TfrmRegnskab::Momstilsvarx1Click()
{
    TModulDialoger::VisMomsOpgoerelse(this);
}

void TfrmRegnskab::mniModtagKopiClick()
{
    TRegnskabStateCO *regnskab = AktueltRegnskab();
    if (!regnskab || regnskab->kodeSkema() != SkemaAarsrapport)
        return;
    // Goes straight to OverfoerRegnskab without a tick or a commit, with Kopi set so that the
    // address is asked for.
    KaldOgVisFejl(fmErrorPanel, [&] { OverfoerRegnskab(regnskab, true); }, {.Ryd = true, .Obj = regnskab});
}

// Marks a report as delivered through the portal instead of transferring it from here. Like a
// transfer it may be repeated once with confirmed warnings.
void TfrmRegnskab::mnOverfoertilErhvervsstyrelsenClick()
{
    TRegnskabStateCO *regnskab = AktueltRegnskab();
    if (!regnskab || regnskab->kodeSkema() != SkemaAarsrapport)
        return;
    fmErrorPanel->RydFejl();
    std::unique_ptr<TMultiError> advarsler;
    const int kreds = SystemKlasse()->aktuelKredsnr();
    // Returns false when the call failed, with the error already shown. The warnings reach
    // advarsler only after a call that went through.
    const auto accepter = [&](bool Tving) {
        return KaldOgVisFejl(fmErrorPanel,
            [&] {
                TMultiError *modtaget = nullptr;
                // Sent again, a report whose answer was lost would be refused as sent: it is read back instead.
                GemEnGang(
                    [&] {
                        delete std::exchange(modtaget, nullptr);
                        RegnskabFacade()->acceptRegnskabSaxen(modtaget, Tving, regnskab);
                    },
                    [&] { return RegnskabFacade()->regnskabAfsendt(regnskab, kreds); });
                advarsler.reset(modtaget);
            },
            {.Ryd = true, .Obj = regnskab});
    };
    // One confirmed repetition: warnings that come back then are the server's answer, shown as errors.
    if (!accepter(false))
        return;
    if (advarsler && advarsler->Count() > 0) {
        // The order of the two conditions matters: the forced call is made only after every
        // warning has been accepted.
        if (!BekraeftAdvarsler(advarsler.get()) || !accepter(true))
            return;
        // The second call has replaced the contents of advarsler, so this looks at its answer and
        // not at the warnings just confirmed.
        if (advarsler && advarsler->Count() > 0)
            VisAdvarslerSomFejl(advarsler.get());
    }
    grRegnskab->RedrawList();
}

void TfrmRegnskab::mniRegnemaskineClick()
{
    TQ27Lommeregner::VisLommeregner();
}

void TfrmRegnskab::btnForretningsreglerClick()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->ShowHelp(104400);
}

// Prints or previews the grid with the current filters as heading. Labels and values alternate in
// the heading, and the empty strings keep places open between the pairs. The labels repeat the
// captions of the screen, without their shortcut marks.
void TfrmRegnskab::Udskriv(bool Forhaandsvis)
{
    const auto tekst = [](const QString &Tekst) { return TUdskrivGridController::StripAmpersands(Tekst); };
    const QStringList linier = {tekst(QString::fromUtf8("Gå til eje&ndom: ")).trimmed(), oedGaaTilEjendom->text(),
        QString(), QString(), tekst(QStringLiteral("Ho&ld:")), oedHold->text(), QString(), QString(),
        tekst(QString::fromUtf8("&År:")), oedAar->text(), tekst(QStringLiteral("Vi&s Regnskaber: ")).trimmed(),
        cmbVis->currentText(), tekst(QStringLiteral("V&is Modtager:")), cmbVisRegnskaber->currentText()};
    TUdskrivGridController udskrift;
    udskrift.SetGrid(grRegnskab);
    // Only a pointer is handed over, so linier has to live until the report has been printed or
    // previewed.
    udskrift.HeaderLines = &linier;
    udskrift.FontSize = 7;
    udskrift.Scale = 0.85;
    udskrift.MaxColumns = 17;
    // Asked after grid, font, scale and column limit have been set, as the fit is judged on the
    // report as it then stands.
    udskrift.Portrait = udskrift.FitsPortrait();
    udskrift.BuildReport(windowTitle());
    if (Forhaandsvis)
        udskrift.Preview(this);
    else
        udskrift.Print(this);
}

// Brings menus and filter fields in line with the current row and the typed filters. Both report
// commands need an unsent annual report.
void TfrmRegnskab::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    const bool raadgiver = system && system->aktuelBrugertype() < 30;
    const TRegnskabStateCO *regnskab = AktueltRegnskab();
    mniSummer->setEnabled(raadgiver);
    const bool aarsrapport = regnskab && regnskab->kodeSkema() == SkemaAarsrapport && !ErSendt(regnskab);
    mniModtagKopi->setEnabled(aarsrapport);
    mnOverfoertilErhvervsstyrelsen->setEnabled(aarsrapport);
    const bool kvittering = regnskab && regnskab->afgiverProjekt() == ProjektSkat;
    mniKvittering->setEnabled(kvittering);
    // The receipt is the one item OpretMenu puts in this menu, so the whole menu is closed along
    // with it.
    mniVis->setEnabled(kvittering);
    if (raadgiver) {
        // Property and hold shut each other out: with property 1200 typed the hold field is
        // closed, and it opens again when the number is removed. A hold closes the property field
        // in the same way.
        oedHold->setEnabled(Ejendom() <= 0);
        oedGaaTilEjendom->setEnabled(oedHold->text().trimmed().isEmpty());
    }
}

bool TfrmRegnskab::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmRegnskab::closeEvent(QCloseEvent *Event)
{
    // The current row is offered to the grid for completion before the window goes. If closing is
    // refused, ignoring the event is what makes Qt keep the window open.
    if (!SkaermMaaLukkes([this] { return grRegnskab->UpdateCurrentRow(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}
