/*
 * Shows the accounts linked to one main account in an editable grid, and saves, deletes and
 * transfers such links through the budget facade. Vis() sets the main account, column and error
 * panel and calls Indlaes(), which sends them with the radio buttons' state and fills the grid and
 * heading, or locks the frame when the main account is itself linked. A commit in esDetail runs
 * GemKobling(). Genvis() refreshes the surrounding screen and then this grid. The permission
 * methods and OpdaterKontroller() derive what is allowed from the lock, the user's access and the
 * chosen view.
 */
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetKtoKoblParamStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const QString kKoblBekraeft = QString::fromUtf8("Bekræft");
const QColor kKoblBlaa(0x00, 0x00, 0xFF);
const QColor kKoblGaeldende(0xB2, 0xB4, 0xBF);
const QColor kKoblKonto(0xD2, 0xE1, 0xF6);
// Two title rows: the first of a column whose title is "-" continues the one before it.
constexpr int kKoblTitelRaekker = 2;

// Null for a null object or one of another class; the callers rely on this instead of testing the
// class themselves.
TBudgetDetailKtoKoblStateCO *KoblingAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetDetailKtoKoblStateCO *>(Obj);
}

} // namespace

TfmBudgetKtoKoblDetail::TfmBudgetKtoKoblDetail(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmBudgetKtoKoblDetail"));

    Build(this,
        Column({
            Row({
                Q27_CONTROL(panTopLeft)
                    .Layout(Row(
                        {Q27_CONTROL(lbHovedKonto).MinimumWidth(60), Q27_CONTROL(lbHovedKontoTekst).MinimumWidth(220),
                            Spacing(12), Q27_CONTROL(lbBeregnFra).MinimumWidth(90), Spacing(12),
                            Q27_CONTROL(lbForvalgMoms).MinimumWidth(20),
                            Q27_CONTROL(lbForvalgVirkPriv).MinimumWidth(30)})
                                .Margins(0)),
                Stretch(),
                Q27_CONTROL(panTopRight)
                    .Layout(Row({Column({Q27_CONTROL(rbVisGaeldende).Caption(QString::fromUtf8("Vis &gældende")),
                                     Q27_CONTROL(rbVisAlle).Caption(QStringLiteral("Vis &alle"))}),
                                    Column({Q27_CONTROL(rbVisEjendom).Caption(QStringLiteral("Vis &ejendom")),
                                        Q27_CONTROL(rbVisLand).Caption(QStringLiteral("Vis &land"))}),
                                    Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("&Overfør"))})
                                .Margins(0)),
            }),
            Q27_CONTROL(grDetail).Stretch(1),
        }),
        {Q27_CONTROLLER(pocDetail).Class<TBudgetDetailKtoKoblStateCO>().Session(Q27_SESSION(esDetail))});
    // The four buttons are two separate choices, period and level. Radio buttons with the same
    // parent are one exclusive set in Qt unless grouped, so without the groups "Vis land" could
    // uncheck "Vis gældende".
    auto *periode = new QButtonGroup(this);
    periode->addButton(rbVisGaeldende);
    periode->addButton(rbVisAlle);
    auto *niveau = new QButtonGroup(this);
    niveau->addButton(rbVisEjendom);
    niveau->addButton(rbVisLand);
    rbVisGaeldende->setChecked(true);
    rbVisEjendom->setChecked(true);
    // clicked() is not sent by setChecked(), so the defaults above start no load before Vis() has
    // given an account.
    for (QRadioButton *rb : {rbVisGaeldende, rbVisAlle, rbVisEjendom, rbVisLand})
        connect(rb, &QRadioButton::clicked, this, [this] { VisningClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });

    pmDetail = new QMenu(this);
    pmDetail->setObjectName(QStringLiteral("pmDetail"));
    mniNyKobling = pmDetail->addAction(QStringLiteral("N&y tilkoblet konto"));
    mniNyKobling->setObjectName(QStringLiteral("mniNyKobling"));
    mniNyKobling->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSletKobling = pmDetail->addAction(QStringLiteral("Sl&et tilkoblet konto"));
    mniSletKobling->setObjectName(QStringLiteral("mniSletKobling"));
    mniSletKobling->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = pmDetail->addAction(QStringLiteral("&Fortryd rettelse"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    mniFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The shortcuts work only while the focus is in this frame or one of its children, which keeps
    // them from clashing with the same keys elsewhere on the screen. For that the actions must
    // also be added to the frame itself, not just to the menu.
    for (QAction *a : {mniNyKobling, mniSletKobling, mniFortryd})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions({mniNyKobling, mniSletKobling, mniFortryd});
    connect(mniNyKobling, &QAction::triggered, this, [this] { NyKoblingClick(); });
    connect(mniSletKobling, &QAction::triggered, this, [this] { SletKoblingClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydClick(); });
    // Brings the menu items up to date just before they are seen.
    connect(pmDetail, &QMenu::aboutToShow, this, [this] { OpdaterKontroller(); });
    grDetail->SetPopupMenu(pmDetail);

    OpretKolonner();
    // This is the way a row reaches the server: GemKobling() runs once the session has committed
    // it.
    esDetail->SetOnKOVPostCommit([this](QObject *) { GemKobling(); });
    TfrmQ27::VisRaekkefejl(esDetail, FFejlpanel);
    pocDetail->SetOnKOVChange([this](QObject *) { RydFejl(); });
}

TfmBudgetKtoKoblDetail::~TfmBudgetKtoKoblDetail()
{
    // The grid is detached and emptied while its controller still exists. Freeing FKolonne gives
    // back the reference taken in Vis().
    grDetail->SetKOVLookupObjectController(nullptr);
    grDetail->ClearList();
    TKOVForretningsKlasse::Free(FKolonne);
}

// Kendte goes only to the check for an already stored link; GemKobling() passes the rows the grid
// holds.
void GemBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Kobling, int Version, const TKOVObjectList *Kendte)
{
    // A new link whose answer was lost is looked for among the property's before it goes again: its repeat would
    // store it twice.
    GemEnGang([&] { SystemKlasse()->BudgetFacade()->saveBudgetDetailKtoKobl(Param, Kobling, Version); },
        [&] { return SystemKlasse()->BudgetFacade()->budgetDetailKtoKoblGemt(Param, Kobling, Kendte); });
}

// Looked up at first use and then kept, since the frame need not be on its screen yet when it is
// constructed. It throws rather than return null, so callers use the result untested.
TfrmBudgetSuper *TfmBudgetKtoKoblDetail::Ejer() const
{
    if (!FEjer)
        FEjer = TfrmBudgetSuper::EjerAf(this);
    if (!FEjer)
        throw EKOVFrameworkError(QStringLiteral("TfmBudgetKtoKoblDetail: the frame is not placed on a budget screen"));
    return FEjer;
}

TBudgetDetailKtoKoblStateCO *TfmBudgetKtoKoblDetail::AktuelKobling() const
{
    return KoblingAf(pocDetail->CurrentObject());
}

void TfmBudgetKtoKoblDetail::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Tilkoblet konto", " ", "tmpTilkobletKonto", tyEmbedded, 80, 7, 0, 0, taLeftJustify, true},
        {"-", " ", "tilkobletKontoTekst", tyString, 170, 40},
        {"Beregner", " ", "beregner", tyString, 90, 1, 0, 0, taLeftJustify, true},
        {"Beregning kvantum", " ", "beregnKvantum", tyString, 100, 1, 0, 0, taLeftJustify, true},
        {"-", " ", "satsKvantum", tyDouble, 90, 17, 9, 6, taRightJustify, true},
        {"Beregn beløb", " ", "beregnBelob", tyString, 100, 1, 0, 0, taLeftJustify, true},
        {"-", " ", "satsBelob", tyDouble, 90, 17, 9, 6, taRightJustify, true},
        {"Gyldig fra", " ", "gyldigFra", tyDate, 80, 10, 0, 0, taLeftJustify, true},
        {"Gyldig til", " ", "gyldigTil", tyDate, 80, 10, 0, 0, taLeftJustify, true},
        {"Forvalg", " ", "forvalgMoms", tyString, 50, 1},
        {"-", " ", "forvalgVirkPriv", tyString, 50, 2},
        {"Ajourført", " ", "ajourIni", tyString, 50, 6},
        {"-", " ", "ajourDato", tyDate, 80, 10},
    };
    TilfoejKolonner(grDetail, kolonner);
    // The texts pair by position with the values set below: "Beløb * X%" is third in the list and
    // is stored as "2". A new entry must go in at the same place in both lists.
    const QStringList beregninger = {QStringLiteral("Ingen"), QStringLiteral("Kvantum1 * X"),
        QString::fromUtf8("Beløb * X%"), QString::fromUtf8("Fast værdi")};
    for (int i = 0; i < grDetail->KOVColumns()->Count(); ++i) {
        TObjectColumn *k = grDetail->KOVColumns()->GetItem(i);
        if (k->PropertyName == QLatin1String("beregner")) {
            k->ColButtonStyle = cbsCombo;
            // The only choice, value 0, matches the beregnFra of 0 that NyeParametre() sends and
            // the label text Indlaes() shows for 0.
            k->ComboItems = {QStringLiteral("Ekstern oms.")};
            k->ComboValues = {QStringLiteral("0")};
        } else if (k->PropertyName == QLatin1String("beregnKvantum")
            || k->PropertyName == QLatin1String("beregnBelob")) {
            k->ColButtonStyle = cbsCombo;
            k->ComboItems = beregninger;
            k->ComboValues = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        }
    }
    grDetail->Loaded();
    grDetail->SetKOVLookupObjectController(pocDetail);
    grDetail->SetKOVAutoCommit(true);
    grDetail->SetKOVEditable(true);
    grDetail->SetKOVMaintainEmptyLine(true);
    grDetail->SetKOVTitleSort(true);
    // Lets eventFilter() see F4 before the grid does.
    grDetail->installEventFilter(this);

    // The answer is worked out at each question and not stored, as the lock, the column's lock and
    // the radio buttons can change while the grid is shown.
    grDetail->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) { Tilladt = MaaRedigere(Egenskab); });
    grDetail->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = KanRedigere(); });
    grDetail->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // Blue text marks the land level. When all land links are shown, those in force get
            // one colour across the whole row, and the early return keeps the column colours below
            // from replacing it. Otherwise the account column has its own colour even when it
            // can't be edited, and the other columns show whether they can.
            Tekst = rbVisLand->isChecked() ? kKoblBlaa : QColor(Qt::black);
            const TBudgetDetailKtoKoblStateCO *k = KoblingAf(Obj);
            if (rbVisLand->isChecked() && rbVisAlle->isChecked() && k && k->gaeldende()) {
                Baggrund = kKoblGaeldende;
                return;
            }
            if (Egenskab == QLatin1String("tmpTilkobletKonto"))
                Baggrund = kKoblKonto;
            else if (!MaaRedigere(Egenskab))
                Baggrund = kIkkeRedigerbar;
        });
    grDetail->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) { NyKoblingOprettet(KoblingAf(Obj)); });
}

// Gives a new link the budget period of the column, except when "Vis land" and "Vis alle" are both
// checked. That is the one view where MaaRedigere() lets the user type the dates; in the others
// they could not be filled in by hand. Both the grid's own new rows and NyKoblingClick() come
// through here.
void TfmBudgetKtoKoblDetail::NyKoblingOprettet(TBudgetDetailKtoKoblStateCO *Kobling)
{
    if (!Kobling || !FKolonne || (!rbVisEjendom->isChecked() && !rbVisGaeldende->isChecked()))
        return;
    Kobling->SetgyldigFra(FKolonne->budgetPeriodeFra());
    Kobling->SetgyldigTil(FKolonne->budgetPeriodeTil());
}

// Common condition for all editing. The frame's lock is tested first, and Ejer(), which may throw,
// last. Land links, which are not the property's own, also require one of two user types.
bool TfmBudgetKtoKoblDetail::KanRedigere() const
{
    if (FLaast || !HarOpdateringsAdgang(QLatin1Char('E'), false) || Ejer()->IsKolonneLaast(0))
        return false;
    if (rbVisLand->isChecked()) {
        const int type = SystemKlasse()->aktuelBrugertype();
        return type == 10 || type == 12;
    }
    return true;
}

bool TfmBudgetKtoKoblDetail::MaaRedigere(const QString &Egenskab) const
{
    if (!KanRedigere())
        return false;
    // The same five columns are the ones without the closing true in OpretKolonner(); keep the two
    // places in step.
    static const QStringList aldrig = {QStringLiteral("tilkobletKontoTekst"), QStringLiteral("forvalgMoms"),
        QStringLiteral("forvalgVirkPriv"), QStringLiteral("ajourIni"), QStringLiteral("ajourDato")};
    if (aldrig.contains(Egenskab))
        return false;
    // Elsewhere the dates come from the column's period, see NyKoblingOprettet().
    if (Egenskab == QLatin1String("gyldigFra") || Egenskab == QLatin1String("gyldigTil"))
        return rbVisLand->isChecked() && rbVisAlle->isChecked();
    return true;
}

// Makes a new object from the frame's present state for each server call; the caller must free it.
// Without a column the alternative, place and dates are not set, and a missing date in the column
// is sent as 0.
TBudgetKtoKoblParamStateCO *TfmBudgetKtoKoblDetail::NyeParametre() const
{
    auto *p = CreateNew<TBudgetKtoKoblParamStateCO>();
    TSystemKlasse *system = SystemKlasse();
    p->SetsystemNr(system->aktueltMedlemSystemNummer());
    p->SethovedKonto(FHovedKonto);
    p->SetberegnFra(0);
    if (FKolonne) {
        p->SetalternativNr(FKolonne->alternativNr());
        p->SetstedNr(FKolonne->stedNr());
        p->SetfraDato(FKolonne->budgetPeriodeFra() ? FKolonne->budgetPeriodeFra()->AsInteger() : 0);
        p->SettilDato(FKolonne->budgetPeriodeTil() ? FKolonne->budgetPeriodeTil()->AsInteger() : 0);
    }
    p->SetvisAlle(rbVisAlle->isChecked());
    p->SetvisLand(rbVisLand->isChecked());
    // Warnings are asked for at first; btnOverfoerClick() turns this on once the user has accepted
    // them.
    p->SetignorerAdvarsler(false);
    return p;
}

void TfmBudgetKtoKoblDetail::RydFejl()
{
    // There is no panel until Vis() has given one.
    if (FFejlpanel)
        FFejlpanel->RydFejl();
}

// Throws away an unfinished edit, so a caller that wants to keep it calls GemRaekke() first.
void TfmBudgetKtoKoblDetail::Vis(int HovedKonto, TKolonneOpstillingStateCO *Kolonne, TfmErrorPanel *Fejlpanel)
{
    // A lock belongs to the previous main account, and OpdaterKontroller() does nothing while it
    // is set.
    FLaast = false;
    // Must come before FHovedKonto changes: a row committed later would be saved by GemKobling()
    // with the new main account in its parameters.
    grDetail->CancelCellEdit();
    esDetail->Rollback();
    FHovedKonto = HovedKonto;
    // The frame holds its own reference to the column, taken before the old one is released. The
    // same column given again leaves the count unchanged.
    if (Kolonne != FKolonne) {
        if (Kolonne)
            Kolonne->IncRefCount();
        TKOVForretningsKlasse::Free(FKolonne);
        FKolonne = Kolonne;
    }
    FFejlpanel = Fejlpanel;
    Indlaes();
}

// Empties and disables the frame until the next Vis(); OpdaterKontroller() returns early while
// FLaast is set and so can't enable anything again.
void TfmBudgetKtoKoblDetail::Laas()
{
    FLaast = true;
    grDetail->ClearList();
    grDetail->setEnabled(false);
    for (QAction *a : {mniNyKobling, mniSletKobling, mniFortryd})
        a->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(rbVisGaeldende), static_cast<QWidget *>(rbVisAlle),
             static_cast<QWidget *>(rbVisEjendom), static_cast<QWidget *>(rbVisLand),
             static_cast<QWidget *>(btnOverfoer)})
        w->setEnabled(false);
    RydFejl();
}

bool TfmBudgetKtoKoblDetail::GemRaekke()
{
    // A locked frame has no rows and counts as saved. False means that the current row could not
    // be committed, and callers then stop, so that the typed data is not lost in a reload.
    return FLaast || grDetail->UpdateCurrentRow();
}

void TfmBudgetKtoKoblDetail::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    const std::unique_ptr<TBudgetKtoKoblParamStateCO, void (*)(TKOVForretningsKlasse *)> param(
        NyeParametre(), &TKOVForretningsKlasse::Free);
    TBudgetMasterKtoKoblStateCO *master = nullptr;
    std::unique_ptr<TMultiError> advarsler;
    TKOVObjectList *liste = nullptr;
    // Takes liste by reference, so it frees the list assigned further down, not the null it holds
    // here.
    const auto frigivListe = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            // The lambda can run more than once, so a heading object from an earlier attempt is
            // released before the call fills the pointer again.
            TKOVForretningsKlasse::Free(master);
            master = nullptr;
            TMultiError *fejl = nullptr;
            // Hands the warnings to their owner also when the call throws; reset() deletes those
            // of an earlier attempt.
            const auto gem = qScopeGuard([&] { advarsler.reset(fejl); });
            return system->BudgetFacade()->listBudgetDetailKtoKobl(param.get(), master, fejl);
        });
    }
    const auto frigiv = qScopeGuard([&master] { TKOVForretningsKlasse::Free(master); });
    if (liste)
        grDetail->ShowList(liste);
    else
        grDetail->ClearList();
    // Without a heading object each label is emptied, so that nothing from the previous account is
    // left standing.
    lbHovedKonto->setText(master && master->tmpHovedKonto() ? master->tmpHovedKonto()->AsPresentation() : QString());
    lbHovedKontoTekst->setText(master ? master->hovedKontoTekst() : QString());
    lbBeregnFra->setText(master && master->beregnFra() == 0 ? QStringLiteral("Ekstern oms.") : QString());
    lbForvalgMoms->setText(master ? QString(master->forvalgMoms()).trimmed() : QString());
    lbForvalgVirkPriv->setText(master ? master->forvalgVirkPriv() : QString());
    if (master && master->hovedKontoErTilkoblet()) {
        // Laas() clears the error panel, so the warnings can only be shown after it.
        Laas();
        if (advarsler && advarsler->Count() > 0 && FFejlpanel) {
            for (int i = 0; i < advarsler->Count(); ++i)
                FFejlpanel->VisFejlOgPanel(advarsler->GetError(i), TfmErrorPanel::tyAdvarsel, false);
        }
        return;
    }
    OpdaterKontroller();
}

// Sets what can be used from the present state; it has to run after each load and before the menu
// opens.
void TfmBudgetKtoKoblDetail::OpdaterKontroller()
{
    if (FLaast)
        return;
    QWidget *visninger[] = {rbVisGaeldende, rbVisAlle, rbVisEjendom, rbVisLand};
    // With unsaved changes the view must not be switched, as that would load another list. The
    // other controls keep their state.
    if (esDetail->HasChanges() || grDetail->IsRowModified()) {
        for (QWidget *w : visninger)
            w->setEnabled(false);
        return;
    }
    const bool kan = KanRedigere();
    // Refused while a current row exists and a new row is already pending, so that only one
    // unfinished link is open at a time.
    mniNyKobling->setEnabled(kan && (!AktuelKobling() || !grDetail->NewRowPending()));
    mniFortryd->setEnabled(kan);
    mniSletKobling->setEnabled(kan);
    // Undoes the disabling by Laas() when an unlocked account is shown.
    grDetail->setEnabled(true);
    rbVisGaeldende->setEnabled(true);
    rbVisLand->setEnabled(true);
    // "Vis ejendom" and "Vis alle" block each other, so the two are never combined by clicking.
    // From the default view the user picks "Vis land" first, which frees "Vis alle"; with that
    // checked, "Vis ejendom" is disabled until "Vis gældende" is chosen.
    rbVisAlle->setEnabled(!rbVisEjendom->isChecked());
    rbVisEjendom->setEnabled(!rbVisAlle->isChecked());
    const TKOVObjectList *linier = grDetail->GetObjectList();
    // Counts only rows with an account, so the empty line the grid maintains does not enable the
    // transfer.
    int antal = 0;
    for (int i = 0; linier && i < linier->Count(); ++i) {
        if (const TBudgetDetailKtoKoblStateCO *k = KoblingAf(linier->Objects(i)); k && k->tilkobletKonto() > 0)
            ++antal;
    }
    btnOverfoer->setEnabled(rbVisLand->isChecked() && HarOpdateringsAdgang(QLatin1Char('E'), false) && antal > 0
        && !Ejer()->IsKolonneLaast(0));
}

void TfmBudgetKtoKoblDetail::NyKoblingClick()
{
    // The current row is committed first; if that fails, the user stays on it and no new row is
    // made.
    if (!KanRedigere() || !grDetail->UpdateCurrentRow())
        return;
    auto *ny = CreateNew<TBudgetDetailKtoKoblStateCO>();
    NyKoblingOprettet(ny);
    const TKOVObjectList *linier = grDetail->GetObjectList();
    const int antal = linier ? linier->Count() : 0;
    TBudgetDetailKtoKoblStateCO *aktuel = AktuelKobling();
    const int aktuelIndeks = aktuel && linier ? linier->IndexOf(aktuel) : -1;
    // The new link goes after the current row, but before it when that is the last one, and at the
    // end when no row is current. With four rows, current index 1 gives 2, current index 3 gives
    // 3, and no current row gives 4.
    const int indeks = aktuelIndeks < 0 ? antal : (aktuelIndeks == antal - 1 ? aktuelIndeks : aktuelIndeks + 1);
    {
        // The insert is made under esDetail, so that it belongs to the same session as the edits
        // that follow.
        const TKOVSessionScope session(esDetail);
        grDetail->InsertObject(ny, indeks, true, true);
    }
    // Gives back the reference from CreateNew(); the row now lives in the grid's list.
    TKOVForretningsKlasse::Free(ny);
    grDetail->GotoCell(0, grDetail->FixedRows() + indeks);
    // Counts the row as changed though nothing has been typed, which also makes
    // OpdaterKontroller() keep the view buttons disabled.
    grDetail->SetRowModified();
}

// Runs inside the session's commit. Nothing is caught here, so a failed save goes back to the
// session as an exception and the refresh below is not reached.
void TfmBudgetKtoKoblDetail::GemKobling()
{
    TBudgetDetailKtoKoblStateCO *kobling = AktuelKobling();
    if (!kobling)
        return;
    RydFejl();
    TSystemKlasse *system = SystemKlasse();
    const std::unique_ptr<TBudgetKtoKoblParamStateCO, void (*)(TKOVForretningsKlasse *)> param(
        NyeParametre(), &TKOVForretningsKlasse::Free);
    {
        const TTimeglas timeglas;
        GemBudgetDetailKtoKobl(param.get(), kobling, system->aktuelBudgetVersionNr(), grDetail->GetObjectList());
    }
    // Queued because the session is still committing: Genvis() rolls the session back and replaces
    // the rows, which must wait until the commit has returned.
    if (rbVisEjendom->isChecked())
        QMetaObject::invokeMethod(
            this, [this] { Genvis(); }, Qt::QueuedConnection);
}

void TfmBudgetKtoKoblDetail::SletKoblingClick()
{
    TBudgetDetailKtoKoblStateCO *kobling = AktuelKobling();
    if (!kobling || !KanRedigere())
        return;
    // The question is wrapped as a one-entry warning list to use the common warning dialog;
    // anything but a confirmation leaves the link alone.
    const std::unique_ptr<TKOVError> spm(TKOVError::CreateCode(QString(), SpmSletKobling, QString()));
    const std::unique_ptr<TMultiError> liste(TMultiError::CreateFromError(spm.get()));
    if (!TAdvarselFremviser::VisAdvarsler(liste.get(), 256, kKoblBekraeft))
        return;
    const std::unique_ptr<TBudgetKtoKoblParamStateCO, void (*)(TKOVForretningsKlasse *)> param(
        NyeParametre(), &TKOVForretningsKlasse::Free);
    // After a failed call the method stops here, before RydFejl() could remove the error just
    // shown.
    if (!TfrmQ27::KaldOgVisFejl(FFejlpanel,
            [&] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->deleteBudgetDetailKtoKobl(param.get(), kobling);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    RydFejl();
    if (rbVisEjendom->isChecked())
        Genvis();
}

void TfmBudgetKtoKoblDetail::btnOverfoerClick()
{
    // A row still being edited must be saved first, or the transfer would miss it.
    if (!GemRaekke())
        return;
    RydFejl();
    TSystemKlasse *system = SystemKlasse();
    const std::unique_ptr<TBudgetKtoKoblParamStateCO, void (*)(TKOVForretningsKlasse *)> param(
        NyeParametre(), &TKOVForretningsKlasse::Free);
    const std::optional<bool> overfoert = TfrmQ27::KaldOgVisFejl(FFejlpanel,
        [&] {
            // Each round asks the server and shows its warnings. If the first round returns two,
            // the user confirms them, ignorerAdvarsler becomes true and the call is repeated; a
            // round with no warnings ends the loop with true. A refusal ends it with false and
            // nothing more is sent.
            for (;;) {
                // Starts as null in each round, and the owner below deletes that round's warnings
                // before the next call.
                TMultiError *modtaget = nullptr;
                {
                    const TTimeglas timeglas;
                    system->BudgetFacade()->overfoerBudgetDetailKtoKobl(
                        param.get(), modtaget, system->aktuelBudgetVersionNr());
                }
                const std::unique_ptr<TMultiError> advarsler(modtaget);
                if (!advarsler || advarsler->Count() == 0)
                    break;
                if (!TAdvarselFremviser::VisAdvarsler(advarsler.get(), 0, kKoblBekraeft))
                    return false;
                param->SetignorerAdvarsler(true);
            }
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    // Empty after a failed call and false after a refusal; both end here without a refresh or a
    // message.
    if (!overfoert.value_or(false))
        return;
    Genvis();
    // Shown after Genvis(), since the reload can clear the panel through the controller's change
    // handler.
    if (FFejlpanel) {
        const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), MeddOverfoert, QString()));
        FFejlpanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyAdvarsel, true);
    }
}

// Refreshes the active page and this grid, then puts the cursor back if the grid had the focus.
void TfmBudgetKtoKoblDetail::Genvis()
{
    const bool fokus = grDetail->hasFocus();
    TBudgetDetailKtoKoblStateCO *aktuel = AktuelKobling();
    // The id is kept instead of the pointer, because the reload replaces the row objects.
    const QString aktuelId = aktuel ? aktuel->ObjectID() : QString();
    const int raekke = grDetail->Row();
    const int kolonne = grDetail->Col();
    const int top = grDetail->TopRow();
    auto *resultat = Ejer()->findChild<TQ27BudgetGrid *>(QStringLiteral("gridResultat"));
    const int forsinkelse = resultat ? resultat->GetchangeDelay() : 0;
    // With the delay at 0 the result grid reacts to a row change during the refresh and not some
    // time after it. The guard restores the old delay also when the refresh throws.
    if (resultat)
        resultat->SetchangeDelay(0);
    {
        const auto tilbage = qScopeGuard([resultat, forsinkelse] {
            if (resultat)
                resultat->SetchangeDelay(forsinkelse);
        });
        esDetail->Rollback();
        Ejer()->OpdaterAktivSide(this);
    }
    // The fields are read after the page refresh. A locked frame, or one without an account or a
    // column, has nothing to load.
    if (!FLaast && FHovedKonto > 0 && FKolonne)
        Indlaes();
    // The old row number is the fallback when the link is gone or had no id. When it is found, the
    // title rows are added to its index: index 3 gives row 5.
    int nyRaekke = raekke;
    const TKOVObjectList *linier = grDetail->GetObjectList();
    for (int i = 0; !aktuelId.isEmpty() && linier && i < linier->Count(); ++i) {
        if (linier->Objects(i)->ObjectID() == aktuelId)
            nyRaekke = i + kKoblTitelRaekker;
    }
    if (fokus) {
        grDetail->setEnabled(true);
        grDetail->RedrawList();
        // The list may have become shorter, for instance after a deletion; the row is then left
        // where the reload put it.
        if (nyRaekke < grDetail->RowCount())
            grDetail->SetRow(nyRaekke);
        grDetail->SetCol(kolonne);
        grDetail->SetTopRow(top);
        grDetail->setFocus();
    }
}

void TfmBudgetKtoKoblDetail::VisningClick()
{
    // Loading the other view replaces the list, so the current row must be committed first.
    if (!GemRaekke())
        return;
    Indlaes();
}

void TfmBudgetKtoKoblDetail::FortrydClick()
{
    // The cell edit is dropped before the redraw, so that the row shows its own value again.
    grDetail->CancelCellEdit();
    grDetail->RedrawCurrentRow();
    RydFejl();
}

void TfmBudgetKtoKoblDetail::VisKontoOpslag()
{
    RydFejl();
    TBudgetDetailKtoKoblStateCO *kobling = AktuelKobling();
    const std::unique_ptr<TQ27KontoNr> valgt(TfrmKontoplanDialog::VaelgKontonummer(
        kobling && kobling->tmpTilkobletKonto() ? kobling->tmpTilkobletKonto()->AsString() : QString(),
        kobling != nullptr));
    // Null when no account was picked; without a current link there is no row to put the account
    // in.
    if (!valgt || !kobling)
        return;
    {
        const TKOVSessionScope session(esDetail);
        kobling->SettmpTilkobletKonto(valgt.get());
    }
    // The account was set on the object and not typed in the grid, so the grid has to be told that
    // the row is changed and must be drawn again.
    grDetail->SetRowModified();
    grDetail->RedrawCurrentRow();
    grDetail->SetCol(0);
}

bool TfmBudgetKtoKoblDetail::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type is tested before the cast, which is valid only for key events. F4 opens the account
    // lookup in the linked account column alone; true keeps the grid from handling that key as
    // well, and everything else goes on to the base class.
    if (Watched == grDetail && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F4) {
        const TObjectColumn *k = grDetail->GetColumnByGridCol(grDetail->Col());
        if (k && k->PropertyName == QLatin1String("tmpTilkobletKonto")) {
            VisKontoOpslag();
            return true;
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}
