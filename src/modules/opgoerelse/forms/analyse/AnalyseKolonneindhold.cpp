/*
 * Drives a grid dialog in which a committed row goes to the server straight away. Laes fetches the
 * rows for the level in FNiveau and hands them to grInterval; the session's commit then leads to
 * Gem, while handlers set up in the constructor decide what may be typed and how cells are
 * coloured. Rights, captions and server arguments hang on FNiveau, so a change of level first
 * settles the current row, then sets FNiveau, then reads again. FAendret lets the opener see
 * whether anything was stored or deleted.
 */
#include "modules/opgoerelse/forms/analyse/AnalyseKolonneindhold.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/co/AnalyseFordelingStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"
#include "modules/opgoerelse/forms/analyse/AnalyseListe.h"
#include "modules/opgoerelse/forms/analyse/AnalyseNyLinie.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

const QString kIntervalFordeling = QStringLiteral("fordelingIdent");
const QString kIntervalFra = QStringLiteral("intervalFra");
const QString kIntervalTil = QStringLiteral("intervalTil");

// The three properties that can be typed or picked with F4. MaaRedigere, the cell colours,
// VisMuligheder and the enabling of its menu item share this test, so another editable column has
// to be added here.
bool ErValgKolonne(const QString &Egenskab)
{
    return Egenskab == kIntervalFordeling || Egenskab == kIntervalFra || Egenskab == kIntervalTil;
}

// Gives null both for a null object and for one of another class, so callers need to test the
// result only.
TAnalyseIntervalStateCO *SomInterval(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TAnalyseIntervalStateCO *>(Obj);
}

} // namespace

TfrmAnalyseKolonneindhold::TfrmAnalyseKolonneindhold(
    QWidget *Owner, int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet, bool Steder, int HelpKontekst)
    : TfrmQ27Dialog(Owner)
    , FAnalyseNr(AnalyseNr)
    , FBilledKode(BilledKode)
    , FSkrivebeskyttet(Skrivebeskyttet)
    , FSteder(Steder)
    , FGrundCaption(Steder ? QStringLiteral("Steder") : QStringLiteral("Produktionsgrene"))
{
    setProperty("HelpContext", HelpKontekst);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TAnalyseIntervalStateCO>().Session(Q27_SESSION(esMain));
    // Made before the items, since each is placed in it as it is created; the grid later takes the
    // same menu as its popup.
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniNytInterval = Handling(this, "mniNytInterval")
                         .Caption(QStringLiteral("N&yt interval"))
                         .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                         .Menu(pmMain)
                         .Kald([this] { NytInterval(); });
    mniSletInterval = Handling(this, "mniSletInterval")
                          .Dialog()
                          .Caption(QStringLiteral("Sl&et interval"))
                          .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                          .Menu(pmMain)
                          .Kald([this] { SletInterval(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmMain)
                             .Kald([this] { FortrydRettelse(); });
    mniVisMuligheder = Handling(this, "mniVisMuligheder")
                           .Dialog()
                           .Caption(QStringLiteral("Vis muligheder"))
                           .Genvej(QKeySequence(Qt::Key_F4))
                           .Menu(pmMain)
                           .Kald([this] { VisMuligheder(); });

    Build(this,
        Column({
            Row({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Spacing(24),
                Q27_CONTROL(rbVisAlle).Caption("Vis &alle"), Q27_CONTROL(rbVisAnvendte).Caption("Vis anven&dte"),
                Stretch()}),
            Q27_CONTROL(grInterval).MinimumSize(700, 200).Stretch(1).Help(HelpKontekst + 10),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("&OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    fmErrorPanel->SkjulPanel();
    // The two ways of showing belong together, apart from the levels.
    auto *visning = new QButtonGroup(this);
    // Qt treats radio buttons under one parent that are in no group as a single exclusive set.
    // Without this group, choosing a way of showing would take the mark off the chosen level.
    visning->addButton(rbVisAlle);
    visning->addButton(rbVisAnvendte);
    // setChecked raises no clicked signal, so this starting choice does not run VisningKlik; Laes
    // reads it when it fetches the rows.
    rbVisAnvendte->setChecked(true);

    const char *interval = Steder ? "Sted intervaller" : "Produktionsgrens intervaller";
    // One figure feeds both the from and the to column, so the two ends of an interval take
    // numbers of the same length.
    const int cifre = Steder ? 2 : 4;
    const TQ27Kolonne kolonner[] = {
        {"Standardkolonne", "Nr.", "fordelingIdent", tyInteger, 50, 4, 4, 0, taRightJustify, true},
        {"-", "Tekst", "fordelingTxt", tyString, 100, 30},
        {interval, "Fra", "intervalFra", tyInteger, 50, cifre, cifre, 0, taRightJustify, true},
        {"-", "Navn", "intervalFraNavn", tyString, 150, 40},
        {"-", "Til", "intervalTil", tyInteger, 50, cifre, cifre, 0, taRightJustify, true},
        {"-", "Navn", "intervalTilNavn", tyString, 150, 40},
        {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
        {"-", "Dato", "ajourDato", tyDate, 80},
    };
    TQ27Grid *grid = grInterval;
    TilfoejKolonner(grid, kolonner);
    DimensionLinier::OpsaetGrid(grid, pocMain, pmMain, 200);
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(SomInterval(Obj), Egenskab);
    });
    // The background goes by column and not by whether the cell may be changed just now, so a
    // read-only dialog looks the same. The text colour marks rows made at E while E is shown:
    // there a row with oprindelsesKode L keeps the ordinary colour.
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const TAnalyseIntervalStateCO *i = SomInterval(Obj);
            if (!i)
                return;
            if (ErValgKolonne(Egenskab))
                Baggrund = kOpslag;
            else
                Baggrund = kIkkeRedigerbar;
            if (FNiveau == u'E' && i->oprindelsesKode() == u'E')
                Tekst = kEgetNiveau;
        });
    // A new row is stamped with the level being shown. KanOverfoere and the enabling of deletion
    // compare this code with FNiveau, so a row without it would not count as belonging to the
    // level.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (TAnalyseIntervalStateCO *i = SomInterval(Obj)) {
            const TKOVSessionScope session(esMain);
            i->SetoprindelsesKode(FNiveau);
        }
    });
    ForbindAnalyseGrid(
        this, grid, esMain, fmErrorPanel, [this] { Gem(); }, [this] { OpdaterKontroller(); });

    connect(rbLand, &QAbstractButton::clicked, this, [this] { NiveauKlik(u'L'); });
    connect(rbEjendom, &QAbstractButton::clicked, this, [this] { NiveauKlik(u'E'); });
    connect(rbVisAlle, &QAbstractButton::clicked, this, [this] { VisningKlik(true); });
    connect(rbVisAnvendte, &QAbstractButton::clicked, this, [this] { VisningKlik(false); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [HelpKontekst] { SystemKlasse()->ShowHelp(HelpKontekst); });
    SetFirstControl(grInterval);
    SaetGenindlaesning([this] { Laes(); });
}

// The controller lets go of its object and the grid of its controller before the rows are cleared,
// so neither refers to a row that is on its way out.
TfrmAnalyseKolonneindhold::~TfrmAnalyseKolonneindhold()
{
    pocMain->SetObject(nullptr);
    grInterval->SetKOVLookupObjectController(nullptr);
    grInterval->ClearList();
}

// Qt sends this event at every showing, so FAabnet keeps the setting up to the first. The level
// must be settled before the caption and Laes, which both depend on it: E when a member is
// selected, otherwise L.
void TfrmAnalyseKolonneindhold::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FAabnet)
        return;
    FAabnet = true;
    FNiveau = SystemKlasse()->aktueltMedlem() ? u'E' : u'L';
    (FNiveau == u'E' ? rbEjendom : rbLand)->setChecked(true);
    SaetCaption(FNiveau == u'E');
    Laes();
    FAendret = false;
    if (FSkrivebeskyttet) {
        // Posted, so the message comes once the show event has finished rather than in the middle
        // of it. With the dialog as context the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [] {
            const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 1780146, QString()));
            besked->SetTitle(QStringLiteral("Information"));
            besked->SetStyle(KOVMessageBox::MB_ICONEXCLAMATION);
            SystemKlasse()->ShowError(besked.get(), nullptr);
        });
    }
}

void TfrmAnalyseKolonneindhold::SaetCaption(bool Lang)
{
    setWindowTitle(
        Lang ? FGrundCaption + QStringLiteral(" - ") + TAnalyseUtilController::AnalyseNavn(FAnalyseNr) : FGrundCaption);
}

void TfrmAnalyseKolonneindhold::Laes()
{
    // The choice between all and used rows is offered at L alone, and there just to a user who may
    // update.
    const bool visValg = FNiveau == u'L' && MaaOpdatere();
    rbVisAlle->setVisible(visValg);
    rbVisAnvendte->setVisible(visValg);
    // All rows are fetched in a single case: at L, with the choice offered and "Vis alle" marked.
    // At E, or at L without the right to update, it is the used ones whatever the hidden buttons
    // say.
    const bool kunAnvendte = FNiveau == u'E' || !visValg || rbVisAnvendte->isChecked();
    TKOVObjectList *liste = nullptr;
    // Takes liste by reference because it is still null here and is filled further down; the list
    // is then released on every way out, an exception included.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int analyse = FAnalyseNr;
    const int niveau = NiveauNummer();
    KaldOgVisFejl(fmErrorPanel, [&liste, analyse, niveau, kunAnvendte] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            TSystemKlasse *system = SystemKlasse();
            return system->opgoerelseBillederFacade()->listAnalyseInterval(analyse,
                TAnalyseUtilController::Fordelingsart(analyse), system->aktuelKredsnr(), niveau,
                system->aktueltMedlemSystemNummer(), system->opgaveValgTildato(), kunAnvendte);
        });
    });
    // Set anew at each reading, before the rows go in, since the right to update can differ
    // between the two levels.
    grInterval->SetKOVMaintainEmptyLine(MaaOpdatere());
    grInterval->GenindlaesListe(liste);
    grInterval->setFocus();
    grInterval->GotoCell(0, grInterval->FixedRows());
    OpdaterKontroller();
}

TAnalyseIntervalStateCO *TfrmAnalyseKolonneindhold::AktueltInterval() const
{
    return SomInterval(pocMain->CurrentObject());
}

// The two levels have separate rules. At E the user needs update access and the dialog must not be
// write-protected; at L user type 12 decides alone and FSkrivebeskyttet is not looked at.
bool TfrmAnalyseKolonneindhold::MaaOpdatere() const
{
    if (FNiveau == u'E')
        return HarOpdateringsAdgang(u'E', false) && !FSkrivebeskyttet;
    return SystemKlasse()->aktuelBrugertype() == 12;
}

// A row that may be edited, or is not yet stored, is open in all three choice columns. A stored
// row that may not be edited still opens partly in the branch dialog at E: intervalFra and
// intervalTil can be changed there, fordelingIdent cannot. In the places dialog such a row stays
// closed.
bool TfrmAnalyseKolonneindhold::MaaRedigere(TAnalyseIntervalStateCO *Interval, const QString &Egenskab) const
{
    if (!Interval || !MaaOpdatere() || !ErValgKolonne(Egenskab))
        return false;
    if (Interval->maaEditeres() || !ErGemt(Interval))
        return true;
    // A property may narrow a national branch interval without owning it.
    return !FSteder && FNiveau == u'E' && Egenskab != kIntervalFordeling;
}

// Handed to the lookup dialogs as their leave to carry a choice back. A row from the other level
// can thus be looked up without being open to a transfer; with no row the right to update decides
// alone.
bool TfrmAnalyseKolonneindhold::KanOverfoere() const
{
    const TAnalyseIntervalStateCO *i = AktueltInterval();
    return MaaOpdatere() && (!i || i->oprindelsesKode() == FNiveau);
}

// An empty list counts as accepted. The first answer other than Yes ends the round, and the
// questions after it are not put.
bool TfrmAnalyseKolonneindhold::BekraeftSpoergsmaal(const TMultiError *Spoergsmaal)
{
    for (int n = 0; n < Spoergsmaal->Count(); ++n) {
        // The question is cloned because its text, style and title are filled in here, while the
        // list remains the caller's and is const.
        const std::unique_ptr<TKOVError> spoergsmaal(Spoergsmaal->GetError(n)->Clone());
        SystemKlasse()->GetErrorText(spoergsmaal.get());
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
        QApplication::beep();
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
            return false;
    }
    return true;
}

// Runs from the session's commit. The first call goes with foerste true and may bring questions
// back; once all are answered Yes the same row is sent with foerste false. With one question that
// makes two calls: the first returns it, the second returns none and ends the loop.
void TfrmAnalyseKolonneindhold::Gem()
{
    TAnalyseIntervalStateCO *interval = AktueltInterval();
    if (!interval)
        return;
    TSystemKlasse *system = SystemKlasse();
    const QChar opdeling = TAnalyseUtilController::Fordelingsart(FAnalyseNr);
    // A new interval's repeat after a lost answer would store a second one beside it, or ask whether it may
    // overlap itself.
    const TKOVObjectList *kendte = grInterval->GetObjectList();
    bool foerste = true;
    for (;;) {
        TMultiError *modtaget = nullptr;
        {
            // The hourglass lasts for the inner block alone, so it is gone before a question is
            // put to the user.
            const TTimeglas timeglas;
            GemEnGang(
                [&] {
                    SystemKlasse()->opgoerelseBillederFacade()->saveAnalyseInterval(FAnalyseNr, FBilledKode, opdeling,
                        interval, system->aktuelKredsnr(), NiveauNummer(), system->aktueltMedlemSystemNummer(),
                        system->opgaveValgTildato(), modtaget, foerste);
                },
                [&] {
                    return SystemKlasse()->opgoerelseBillederFacade()->analyseIntervalGemt(FAnalyseNr, opdeling,
                        interval, system->aktuelKredsnr(), NiveauNummer(), system->aktueltMedlemSystemNummer(),
                        system->opgaveValgTildato(), kendte);
                });
        }
        const std::unique_ptr<TMultiError> spoergsmaal(modtaget);
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        if (!BekraeftSpoergsmaal(spoergsmaal.get())) {
            fmErrorPanel->RydFejl();
            // Undoing cancels the cell edit and redraws the row, which must wait until the commit
            // that called this method is over; hence the posting.
            QTimer::singleShot(0, this, [this] { FortrydRettelse(); });
            return;
        }
        foerste = false;
    }
    fmErrorPanel->RydFejl();
    FAendret = true;
    // At E the rows are read again from the server, posted because the list would otherwise be
    // replaced while one of its rows is being committed. At L the row in the grid stands and needs
    // no more than a redraw.
    if (FNiveau == u'E')
        QTimer::singleShot(0, this, [this] { Laes(); });
    else
        grInterval->RedrawCurrentRow();
    // OpdaterKontroller asks the session whether it has changes, and the commit is still under way
    // at this point, so the answer is fetched afterwards.
    QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
}

// A change of cell refreshes the menu items through a posted call, so their state may lag behind.
// It is brought up to date first, and the item's enabled state then serves as the one test.
// SletInterval begins the same way.
void TfrmAnalyseKolonneindhold::NytInterval()
{
    OpdaterKontroller();
    if (!mniNytInterval->isEnabled())
        return;
    IndsaetNyAnalyseLinie<TAnalyseIntervalStateCO>(grInterval);
    OpdaterKontroller();
}

void TfrmAnalyseKolonneindhold::SletInterval()
{
    OpdaterKontroller();
    TAnalyseIntervalStateCO *interval = AktueltInterval();
    if (!mniSletInterval->isEnabled() || !interval)
        return;
    // An open cell editor is closed without taking its value, so that a half-typed change is not
    // committed on a row about to be deleted.
    grInterval->CancelCellEdit();
    TSystemKlasse *system = SystemKlasse();
    bool foerste = true;
    // A No leaves the lambda by an ordinary return, which gik cannot tell from a finished
    // deletion; bekraeftet keeps the two apart, so the list is not read again and FAendret not set
    // after a No.
    bool bekraeftet = true;
    const bool gik = KaldOgVisFejl(fmErrorPanel,
        [&] {
            for (;;) {
                TMultiError *modtaget = nullptr;
                {
                    const TTimeglas timeglas;
                    system->opgoerelseBillederFacade()->deleteAnalyseInterval(FAnalyseNr, FBilledKode,
                        TAnalyseUtilController::Fordelingsart(FAnalyseNr), interval, NiveauNummer(),
                        system->aktueltMedlemSystemNummer(), modtaget, foerste);
                }
                const std::unique_ptr<TMultiError> spoergsmaal(modtaget);
                if (!spoergsmaal || spoergsmaal->Count() == 0)
                    return;
                if (!BekraeftSpoergsmaal(spoergsmaal.get())) {
                    bekraeftet = false;
                    return;
                }
                foerste = false;
            }
        },
        {.Ryd = true});
    fmErrorPanel->RydFejl();
    if (gik && bekraeftet) {
        FAendret = true;
        Laes();
    }
    OpdaterKontroller();
}

void TfrmAnalyseKolonneindhold::FortrydRettelse()
{
    if (FortrydAnalyseRettelse(mniFortrydRettelse, grInterval, fmErrorPanel))
        OpdaterKontroller();
}

// Opens the lookup that fits the current column: standard columns for fordelingIdent, otherwise
// places or production branches. The choice is written through SaetValgtVaerdi, so it enters the
// row under esMain.
void TfrmAnalyseKolonneindhold::VisMuligheder()
{
    TObjectColumn *kolonne = grInterval->GetCurrentColumn();
    TAnalyseIntervalStateCO *interval = AktueltInterval();
    if (!kolonne || !interval || !ErValgKolonne(kolonne->PropertyName))
        return;
    const QString egenskab = kolonne->PropertyName;
    const bool overfoer = KanOverfoere();
    if (egenskab == kIntervalFordeling) {
        TAnalyseFordelingStateCO *valgt = nullptr;
        if (!TfrmAnalyseFordeling::VaelgStandardkolonne(FAnalyseNr, overfoer, valgt))
            return;
        const auto frigiv = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
        // The lambda holds the bare pointer, and valgt is freed as this block is left, so it may
        // not be kept for later use.
        grInterval->SaetValgtVaerdi(esMain, egenskab, [this, valgt] {
            AktueltInterval()->SetfordelingIdent(valgt->fordelingIdent());
            AktueltInterval()->SetfordelingTxt(valgt->fordelingTxt());
        });
        return;
    }
    // -1 stands for nothing chosen. 0 is let through as a number, so the test further down must
    // stay "below 0".
    int nummer = -1;
    bool aendret = false;
    if (FSteder) {
        if (!TModulDialoger::ErRegistreret(TModulDialog::Steder)
            || !TModulDialoger::VaelgStedKode(this, nullptr, overfoer, false, FNiveau, nummer, aendret))
            return;
    } else {
        if (!TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
            return;
        // The branch is passed as four digits with leading zeros: 37 becomes "0037". The from
        // number is the starting point even when the cursor stands in the to column.
        nummer = TModulDialoger::VaelgProduktionsgren(
            QStringLiteral("%1").arg(interval->intervalFra(), 4, 10, QLatin1Char('0')), FNiveau, overfoer, aendret);
    }
    if (nummer < 0)
        return;
    // The standard column has returned earlier, so anything but intervalFra is intervalTil here.
    grInterval->SaetValgtVaerdi(esMain, egenskab, [this, egenskab, nummer] {
        if (egenskab == kIntervalFra)
            AktueltInterval()->SetintervalFra(nummer);
        else
            AktueltInterval()->SetintervalTil(nummer);
    });
}

// The click has already moved the mark when this runs. If the current row cannot be committed, the
// button of the old level is marked again so that it agrees with FNiveau, which has not changed
// yet.
void TfrmAnalyseKolonneindhold::NiveauKlik(QChar Niveau)
{
    if (Niveau == FNiveau)
        return;
    if (!grInterval->UpdateCurrentRow()) {
        (FNiveau == u'L' ? rbLand : rbEjendom)->setChecked(true);
        return;
    }
    fmErrorPanel->RydFejl();
    FNiveau = Niveau;
    SaetCaption(Niveau == u'E');
    Laes();
}

void TfrmAnalyseKolonneindhold::VisningKlik(bool Alle)
{
    if (!grInterval->UpdateCurrentRow())
        return;
    SaetCaption(!Alle);
    Laes();
}

void TfrmAnalyseKolonneindhold::pbOkClick()
{
    if (grInterval->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmAnalyseKolonneindhold::OpdaterKontroller()
{
    if (!grInterval)
        return;
    const TAnalyseIntervalStateCO *i = AktueltInterval();
    const bool ret = MaaOpdatere();
    const bool tom = !fmErrorPanel->HarLinier();
    // False in one case, places shown at L: there neither a new interval nor undoing is offered.
    const bool stedKrav = !FSteder || FNiveau == u'E';
    // Deletion needs a stored row made at the level being shown. A row from L seen at E therefore
    // cannot be deleted there.
    mniSletInterval->setEnabled(i && ErGemt(i) && ret && i->oprindelsesKode() == FNiveau && tom);
    mniNytInterval->setEnabled((!i || ErGemt(i)) && ret && tom && stedKrav);
    mniFortrydRettelse->setEnabled(ret && stedKrav);
    const TObjectColumn *kolonne = grInterval->GetCurrentColumn();
    mniVisMuligheder->setEnabled(i && kolonne && ErValgKolonne(kolonne->PropertyName));
    // The level is locked while an error is shown or the row has unsaved changes, since switching
    // would replace the list. E also needs a selected member.
    const bool frit = !fmErrorPanel->HarLinier() && !esMain->HasChanges() && !grInterval->IsRowModified();
    rbEjendom->setEnabled(frit && SystemKlasse()->aktueltMedlem());
    rbLand->setEnabled(frit);
}

bool TfrmAnalyseKolonneindhold::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
