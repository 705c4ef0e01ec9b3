/*
 * Shows the account links of one level and period in a grid and lets the user activate, edit,
 * create and delete them. Opsaet stores the period, and VaelgNiveau then sets the level; that,
 * like a later click on a level or active-only button, runs the criteria's callback,
 * HentKoblinger, which reads the list through the facade and hands it to the grid. The active code
 * is edited in the grid and saved on commit by GemKobling, while other edits go through the dialog
 * of VisKoblingDetail. OpdaterKontroller derives the enabled state of commands and level buttons
 * from the current row, the update right, the error panel and unsaved changes.
 */
#include "modules/kontokoblinger/forms/frameKontokobOversigt.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The one property that may be edited in the grid; OpretKolonner and MaaRedigere both use it, so
// the column setting and the check per cell agree.
const QString kAktivKode = QStringLiteral("aktivKode");

} // namespace

// ---------------------------------------------------------------------------------------------------
// Criteria

void TKontokobOversigtSelectionController::InitOversigt(
    const TKOVDate *FraDato, const TKOVDate *TilDato, bool KunAktive)
{
    FFraDato.Assign(FraDato);
    FTilDato.Assign(TilDato);
    // SaetKunAktive stores the flag without running the callback; SetKunAktive would start a fetch
    // before the level is complete.
    SaetKunAktive(KunAktive);
    // Only the level number is set here. The district and system number are still those from
    // before, -1 and -1 in new criteria, until SetAktueltNiveau fills them in, so VaelgNiveau has
    // to follow before links are fetched.
    const TSystemKlasse *system = SystemKlasse();
    if (system->aktueltMedlem())
        SaetNiveauNummer(KontoKoblingNiveau::Ejendom);
    else if (system->aktuelKredsnr() != -1)
        SaetNiveauNummer(KontoKoblingNiveau::Kreds);
    else
        SaetNiveauNummer(KontoKoblingNiveau::Land);
}

void TKontokobOversigtSelectionController::SetAktueltNiveau(int Niveau)
{
    // An impossible level raises here, before the callback, so no fetch runs for it.
    SaetNiveau(Niveau);
    Aendret();
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmKontokobOversigt::TfmKontokobOversigt(QWidget *Parent)
    : TfmNiveauRamme(Parent)
    , FKriterier(std::make_unique<TKontokobOversigtSelectionController>(this, [this] { HentKoblinger(); }))
{
    setObjectName(QStringLiteral("fmKontokobOversigt"));

    tbKontokobOversigt = new QToolBar(this);
    tbKontokobOversigt->setObjectName(QStringLiteral("tbKontokobOversigt"));
    tbKontokobOversigt->setProperty("HelpContext", TfrmKontoKobOversigt::ToolbarHelpContext);
    pmKontokobOversigt = new QMenu(this);
    pmKontokobOversigt->setObjectName(QStringLiteral("pmKontokobOversigt"));
    // Creates a menu item and stores it in the member passed by reference, so the item must be
    // made before a toolbar button can be tied to it.
    const auto punkt = [this](QAction *&Punkt, const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        Punkt = pmKontokobOversigt->addAction(Caption);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
    };
    punkt(mniRedigerKontokobling, "mniRedigerKontokobling", QStringLiteral("&Rediger kontokobling"),
        QKeySequence(Qt::CTRL | Qt::Key_I));
    punkt(
        mniNyKontokobling, "mniNyKontokobling", QStringLiteral("&Ny kontokobling"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    punkt(mniSletKontokobling, "mniSletKontokobling", QStringLiteral("&Slet kontokobling"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    punkt(mniVisOvenliggende, "mniVisOvenliggende", QStringLiteral("Vis &ovenliggende"), QKeySequence());
    // A toolbar button only triggers its menu item. The handlers are connected to the menu items
    // alone, so a command has one path whether it is started from the menu, its shortcut or the
    // toolbar.
    const auto knap = [this](QAction *&Knap, const char *Navn, const QString &Tekst, QAction *Punkt) {
        Knap = tbKontokobOversigt->addAction(Tekst);
        Knap->setObjectName(QString::fromLatin1(Navn));
        connect(Knap, &QAction::triggered, Punkt, &QAction::trigger);
    };
    knap(tbRediger, "tbRediger", QStringLiteral("Rediger"), mniRedigerKontokobling);
    knap(tbNy, "tbNy", QStringLiteral("Ny"), mniNyKontokobling);
    knap(tbSlet, "tbSlet", QStringLiteral("Slet"), mniSletKontokobling);

    Build(this,
        Column({
                   Widget(tbKontokobOversigt),
                   Row({Q27_CONTROL(lbPeriode).Caption("Periode:"), Q27_CONTROL(lbPeriodeTxt), Spacing(24),
                       Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                       Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Spacing(24),
                       Q27_CONTROL(rbVisAlle).Caption("Vis &alle"), Q27_CONTROL(rbVisAktive).Caption("Vis ak&tive"),
                       Stretch()}),
                   Q27_CONTROL(grKontokobOversigt)
                       .Help(TfrmKontoKobOversigt::GridHelpContext)
                       .MinimumSize(760, 260)
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocKontokobOversigt).Class<TKontokoblingStateCO>().Session(Q27_SESSION(esKontokobOversigt))});
    lbPeriodeTxt->setProperty("HelpContext", TfrmKontoKobOversigt::ToolbarHelpContext);
    GrupperKnapper(this, {{rbLand, rbKreds, rbEjendom}, {rbVisAlle, rbVisAktive}});
    // Matches the flag's initial value, true. The handlers below listen to clicked, which
    // setChecked does not emit, so nothing is fetched during construction.
    rbVisAktive->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // Supplies the link of the level above for the current row. The district and system number
    // remain those of the level shown; only the level code moves up, so at property level the call
    // passes "K" together with the property's own numbers.
    ovKontokobOversigt = OpretOvenliggende(this, "ovKontokobOversigt", grKontokobOversigt, pocKontokobOversigt,
        [this](TKOVForretningsKlasse *&Ovenliggende) {
            // Cleared first, so that the early return without a current row reports no link.
            Ovenliggende = nullptr;
            TKontokoblingStateCO *kobling = AktuelKobling();
            if (!kobling)
                return;
            const TKontokobOversigtSelectionController &k = *FKriterier;
            const TTimeglas timeglas;
            Ovenliggende
                = SystemKlasse()->kontokoblingerFacade()->hentKontoKobling(kobling, SystemKlasse()->aktuelKontoplan(),
                    k.KredsNummer(), k.KunAktive(), k.OvenliggendeNiveauBogstav(), k.SystemNummer());
        });

    // A committed row saves its link at the level; a refusal keeps the row with its error shown.
    esKontokobOversigt->SetOnKOVPostCommit([this](QObject *) {
        if (TKontokoblingStateCO *kobling = AktuelKobling()) {
            GemKobling(kobling, *FKriterier);
        }
        // Deferred to the event loop, so that OpdaterKontroller asks the session for changes after
        // this commit handler has returned. With the frame as context, the call is dropped if the
        // frame is destroyed first.
        QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
    });
    TfrmQ27::VisRaekkefejl(esKontokobOversigt, fmErrorPanel, [this] { OpdaterKontroller(); });

    ForbindNiveauKnapper(
        this, rbLand, rbKreds, rbEjendom, [this](int Niveau) { FKriterier->SetAktueltNiveau(Niveau); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { FKriterier->SetKunAktive(false); });
    connect(rbVisAktive, &QRadioButton::clicked, this, [this] { FKriterier->SetKunAktive(true); });
    connect(mniRedigerKontokobling, &QAction::triggered, this, [this] { RedigerKontokobling(); });
    connect(mniNyKontokobling, &QAction::triggered, this, [this] { NyKontokobling(); });
    connect(mniSletKontokobling, &QAction::triggered, this, [this] { SletKontokobling(); });
    connect(mniVisOvenliggende, &QAction::triggered, this, [this] { VisOvenliggende(); });
}

TfmKontokobOversigt::~TfmKontokobOversigt()
{
    FrigivGrid(grKontokobOversigt, pocKontokobOversigt, ovKontokobOversigt);
}

void TfmKontokobOversigt::OpretKolonner()
{
    // Adds a column with the settings they all share and returns it, so that the caller can add
    // what its type needs: a length for text, a class name for the embedded account number.
    const auto kolonne
        = [this](const char *Titel, const char *Undertitel, const char *Egenskab, TColumnType Type, int Bredde) {
              TObjectColumn *k = grKontokobOversigt->KOVColumns()->Add();
              k->ColName = QString::fromUtf8(Titel);
              k->SubCaption = QString::fromUtf8(Undertitel);
              k->PropertyName = QString::fromLatin1(Egenskab);
              k->ColType = Type;
              k->ColWidth = Bredde;
              k->EventBased = false;
              k->Editable = k->PropertyName == kAktivKode;
              k->ReadOnly = !k->Editable;
              return k;
          };
    kolonne("Aktiv", "", "aktivKode", tyString, 40)->StringLength = 1;
    kolonne("Kontonr", "", "kontonummer", tyEmbedded, 75)->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    kolonne("Navn", "", "koblingNavn", tyString, 200)->StringLength = 45;
    kolonne("Gyldig fra", "", "gyldigFra", tyDate, 80);
    kolonne("Gyldig til", "", "gyldigTil", tyDate, 80);
    kolonne("Kontotekst", "", "kontoTekst", tyString, 180)->StringLength = 45;
    kolonne("Oprindelseskode", "", "oprindelsesKode", tyString, 100)->StringLength = 1;
    kolonne("Ajourført", "Af", "ajourfoertInitialer", tyString, 40);
    kolonne("-", "Dato", "ajourfoertDato", tyDate, 80);

    // Asked per cell, because the right to edit depends on the level, which can change while the
    // columns stay the same.
    grKontokobOversigt->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) { Tilladt = MaaRedigere(Egenskab); });
    grKontokobOversigt->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // The same test as for editing, so a cell with the normal background is one the user
            // can change.
            if (!MaaRedigere(Egenskab))
                Baggrund = IkkeRedigerbar;
            if (SatPaaNiveau(Obj, Egenskab, FKriterier->NiveauBogstav()))
                Tekst = SatPaaNiveauFarve;
        });
    OpdaterVedRaekkeskift(this, grKontokobOversigt, [this] { OpdaterKontroller(); });
    grKontokobOversigt->Loaded();
    grKontokobOversigt->BrugSkaermensSkrift();
    grKontokobOversigt->SetKOVLookupObjectController(pocKontokobOversigt);
    grKontokobOversigt->SetKOVAutoCommit(true);
    grKontokobOversigt->SetKOVMaintainEmptyLine(false);
    grKontokobOversigt->SetKOVEditable(true);
    grKontokobOversigt->SetPopupMenu(pmKontokobOversigt);
}

// Both dates must be given, as they are read for the label. Nothing is fetched here; the flag
// passed is true, in line with the button checked in the constructor.
void TfmKontokobOversigt::Opsaet(const TKOVDate *FraDato, const TKOVDate *TilDato)
{
    FKriterier->InitOversigt(FraDato, TilDato, true);
    lbPeriodeTxt->setText(FraDato->AsPresentation() + QStringLiteral("  -  ") + TilDato->AsPresentation());
}

bool TfmKontokobOversigt::HarOpdateringsret() const
{
    return KontoKoblingNiveau::HarOpdateringsret(FKriterier->AktueltNiveau());
}

bool TfmKontokobOversigt::MaaRedigere(const QString &Egenskab) const
{
    return Egenskab.compare(kAktivKode, Qt::CaseInsensitive) == 0 && HarOpdateringsret();
}

// Null when there is no current row or when it holds an object of another class; callers test for
// it before using the link.
TKontokoblingStateCO *TfmKontokobOversigt::AktuelKobling() const
{
    return dynamic_cast<TKontokoblingStateCO *>(pocKontokobOversigt->CurrentObject());
}

void TfmKontokobOversigt::VaelgNiveau(QChar Niveau)
{
    const bool ret = HarOpdateringsret();
    for (QAction *punkt : {mniRedigerKontokobling, mniNyKontokobling, mniSletKontokobling})
        punkt->setEnabled(ret);
    const int niveau = KontoKoblingNiveau::AfBogstav(Niveau);
    // Indexed by level number, so the order must stay Land 0, Kreds 1, Ejendom 2: "K" gives 1 and
    // thus rbKreds. An unknown code gives -1 and has to return before the array is used.
    TQ27RadioButton *knapper[] = {rbLand, rbKreds, rbEjendom};
    if (niveau < 0)
        return;
    knapper[niveau]->setChecked(true);
    // Fills in the level's district and system number and, through the callback, runs
    // HentKoblinger.
    FKriterier->SetAktueltNiveau(niveau);
}

void TfmKontokobOversigt::HentKoblinger()
{
    const TKontokobOversigtSelectionController &k = *FKriterier;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        // The call only reads, so it can be repeated without changing data, unlike a save or a
        // delete.
        liste = MedGenforsoeg([&] {
            return SystemKlasse()->kontokoblingerFacade()->listKoblinger(k.FraDato(), quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer(), k.TilDato());
        });
    }
    // Releases the list when the method ends, also if showing it raises. Later code must take the
    // rows from the grid's GetObjectList, not from this pointer.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grKontokobOversigt->ShowList(liste);
    // Set again at each fetch, since the update right belongs to the level and the level may just
    // have changed.
    grKontokobOversigt->SetKOVEditable(HarOpdateringsret());
    OpdaterKontroller();
}

void TfmKontokobOversigt::RedigerKontokobling()
{
    TKontokoblingStateCO *kobling = AktuelKobling();
    if (!kobling)
        return;
    // An extra reference keeps the link alive until the end of the method, even when FjernSlettet
    // takes it out of the session and the grid.
    kobling->IncRefCount();
    const auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
    // The returned reference is released at once; the work below goes on with the link held above.
    TKOVForretningsKlasse::Free(VisKoblingDetail(this, kobling, FKriterier->AktueltNiveau()));
    // The link may have been deleted in the editor; if not, this does nothing.
    FjernSlettet(kobling);
    grKontokobOversigt->RedrawList();
    OpdaterKontroller();
}

void TfmKontokobOversigt::NyKontokobling()
{
    // Null as the link asks for a new one. A null result means that there is none to insert, and
    // only the controls are updated.
    TKontokoblingStateCO *ny = VisKoblingDetail(this, nullptr, FKriterier->AktueltNiveau());
    if (ny) {
        const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
        // Ascending by account; a new link after those of the same account.
        const TKOVObjectList *linier = grKontokobOversigt->GetObjectList();
        const int konto = ny->kontonummer()->AsInteger();
        // Counts past the rows whose account is not higher. With rows 1000, 2000, 2000 and 3000, a
        // new link on 2000 gets index 3 and one on 500 gets index 0; an empty list also gives 0.
        // This relies on the rows standing in ascending order.
        int index = 0;
        while (index < linier->Count()
            && static_cast<TKontokoblingStateCO *>(linier->Items(index))->kontonummer()->AsInteger() <= konto)
            ++index;
        grKontokobOversigt->InsertObject(ny, index, false, true);
    }
    OpdaterKontroller();
    grKontokobOversigt->setFocus();
}

void TfmKontokobOversigt::SletKontokobling()
{
    TKontokoblingStateCO *kobling = AktuelKobling();
    if (!kobling)
        return;
    // Held for the whole method, since the link is still examined after the server call and may
    // lose its row on the way.
    kobling->IncRefCount();
    const auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
    const TKontokobOversigtSelectionController &k = *FKriterier;
    const auto slet = [&] {
        const TTimeglas timeglas;
        SystemKlasse()->kontokoblingerFacade()->deleteKobling(kobling, quint8(k.AktueltNiveau()),
            SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
    };
    const auto opdater = [this](const EKOVSaveException &) { OpdaterKontroller(); };
    // EReconnected ends here and the delete is not sent again. The steps below run in either case,
    // and FjernSlettet drops the row only if the link is marked as deleted.
    try {
        TfrmQ27::KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .KastUdenFejl = false, .Derefter = opdater});
    } catch (const EReconnected &) { }
    FjernSlettet(kobling);
    grKontokobOversigt->RedrawList();
    OpdaterKontroller();
    grKontokobOversigt->setFocus();
}

void TfmKontokobOversigt::FjernSlettet(TKontokoblingStateCO *Kobling)
{
    // This mark alone decides, so callers can call this after any edit or delete, whatever the
    // outcome. They must hold their own reference to the link, as the removals below may give up
    // others.
    if (!Kobling->IsDeleting())
        return;
    esKontokobOversigt->RemoveObject(Kobling);
    // The row may already be gone from the grid's list once the session has let go of the link, so
    // its presence is checked first.
    if (grKontokobOversigt->GetObjectList()->IndexOf(Kobling) >= 0)
        grKontokobOversigt->RemoveObject(Kobling);
}

void TfmKontokobOversigt::VisOvenliggende()
{
    // The method is public and can be called without the menu, so the rule set in
    // OpdaterKontroller is checked here too.
    if (mniVisOvenliggende->isEnabled())
        ovKontokobOversigt->VisHint();
}

void TfmKontokobOversigt::OpdaterKontroller()
{
    TKontokoblingStateCO *kobling = AktuelKobling();
    const bool ret = HarOpdateringsret();
    const bool fejl = fmErrorPanel->HarFejl();
    const QChar niveau = FKriterier->NiveauBogstav();
    // Only a link owned by the level shown can be deleted: at district level a link with code "K"
    // can, one with code "L" cannot.
    mniSletKontokobling->setEnabled(kobling && ret && kobling->koblingNiv() == niveau && !fejl);
    mniNyKontokobling->setEnabled(ret && !fejl);
    // Opening the editor requires a row and no pending error, but no update right.
    mniRedigerKontokobling->setEnabled(kobling && !fejl);
    // The nation has no level above it; its overlying code is "L" again, so a lookup would stay at
    // the same level.
    mniVisOvenliggende->setEnabled(kobling && niveau != QLatin1Char('L'));
    tbRediger->setEnabled(mniRedigerKontokobling->isEnabled());
    tbNy->setEnabled(mniNyKontokobling->isEnabled());
    tbSlet->setEnabled(mniSletKontokobling->isEnabled());
    // A change of level fetches a new list into the grid, so it is blocked while a row has unsaved
    // changes or a refused save is still shown.
    const bool skift = !fejl && !esKontokobOversigt->HasChanges();
    const TSystemKlasse *system = SystemKlasse();
    // The property level needs a chosen member and the district level a district number other than
    // -1, the same conditions InitOversigt uses to pick the starting level.
    rbEjendom->setEnabled(skift && system->aktueltMedlem() != nullptr);
    rbKreds->setEnabled(skift && system->aktuelKredsnr() != -1);
    rbLand->setEnabled(skift);
}
