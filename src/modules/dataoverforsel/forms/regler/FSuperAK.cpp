/*
 * Gives the rule screens a common frame: title, menus, filter and main panels, buttons and error
 * panel, plus the handling of rules that failed to save. A committed row goes through
 * GemRegelEfterCommit to GemObjekt, and GemUdfald shows the server's answer and puts the rule on
 * FIkkeGemte or takes it off. Closing by button, Escape or window frame ends in Luk, which uses
 * GemAabneRaekker to commit open rows and retry what is still unsaved. FIRunde and FForsoegt tie
 * these together, so that one closing round does not send the same failed rule twice.
 */
#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/AdvarselFremviser.h"
#include "controls/FOm.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SystemInterface.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/IncBase.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// A null list and an empty one both count as nothing to report.
bool SuperAKHarIndhold(const TMultiError *Liste)
{
    return Liste && Liste->Count() > 0;
}

} // namespace

// Texts and values are paired by index, so the two lists must keep the same order and length: the
// blank text gives 2, K gives 0 and S gives 1.
const QStringList TfrmSuperAK::KSTekster = {QStringLiteral(" "), QStringLiteral("K"), QStringLiteral("S")};
const QStringList TfrmSuperAK::KSVaerdier = {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")};
const QStringList TfrmSuperAK::TypeTekster = {QStringLiteral("Varetekst"), QStringLiteral("Delvaretekst")};
const QStringList TfrmSuperAK::TypeVaerdier = {QStringLiteral("V"), QStringLiteral("D")};

void TfrmSuperAK::FyldCombo(TQ27ComboBox *Combo, const QStringList &Tekster, const QStringList &Vaerdier)
{
    Combo->SetUseValues(true);
    Combo->SetItems(Tekster);
    Combo->SetValues(Vaerdier);
}

void TfrmSuperAK::SaetKolonneListe(TQ27Grid *Grid, int Kolonne, const QStringList &Tekster, const QStringList &Vaerdier)
{
    TObjectColumn *kolonne = Grid->GetColumnByGridCol(Kolonne);
    kolonne->ColButtonStyle = cbsCombo;
    kolonne->ComboItems = Tekster;
    kolonne->ComboValues = Vaerdier;
}

TfrmSuperAK::TfrmSuperAK(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setSizeGripEnabled(true);
    resize(890, 640);
    setAutoFillBackground(true);
    QPalette baggrund = palette();
    baggrund.setColor(QPalette::Window, QColor(0xD4, 0xE0, 0xE0));
    setPalette(baggrund);

    // The menus come before Build, which is handed mmMenuAK as the menu bar.
    OpretMenu();
    Build(this,
        Column({
                   Q27_CONTROL(panTitel).PanelNumber(1).Layout(
                       Row({Q27_CONTROL(lbFormTitel).Caption("Title"), Stretch()}).Margins(20, 6, 20, 6)),
                   Q27_CONTROL(panFilter).PanelNumber(1),
                   Q27_CONTROL(panMain).Stretch(1),
                   Q27_CONTROL(panButton).PanelNumber(5).Layout(
                       Row({Stretch(), Q27_CONTROL(btnFortryd).Caption("Fortryd").NoAutoDefault(),
                           Q27_CONTROL(btnLuk).Caption("Luk").NoAutoDefault()})),
                   Q27_CONTROL(fmErrorPanel).Help(FejlpanelHelpContext),
               })
            .Margins(0)
            .Spacing(0)
            .MenuBar(mmMenuAK));

    panTitel->setAutoFillBackground(true);
    QPalette titel = panTitel->palette();
    titel.setColor(QPalette::Window, QColor(0x07, 0x64, 0x71));
    panTitel->setPalette(titel);
    panTitel->setMinimumHeight(50);
    QFont skrift(QStringLiteral("Verdana"));
    skrift.setPixelSize(32);
    skrift.setBold(true);
    lbFormTitel->setFont(skrift);
    QPalette hvid = lbFormTitel->palette();
    hvid.setColor(QPalette::WindowText, Qt::white);
    lbFormTitel->setPalette(hvid);
    fmErrorPanel->setMinimumHeight(68);

    // The button triggers the menu action instead of calling the handler, so button and menu take
    // the same path.
    connect(btnFortryd, &QPushButton::clicked, this, [this] { mniFortryd->trigger(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
}

// Rules still unsaved are not sent here; only the references held on them are given back.
TfrmSuperAK::~TfrmSuperAK()
{
    GlemAlleIkkeGemte();
    delete FFacadeController;
    FFacadeController = nullptr;
}

void TfrmSuperAK::OpretMenu()
{
    mmMenuAK = new QMenuBar(this);
    mmMenuAK->setObjectName(QStringLiteral("mmMenuAK"));
    mniRediger = TilfoejGruppeMenu(mmMenuAK, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mmMenuAK, "mniVis", QStringLiteral("&Vis"), 2);
    // The group starts both disabled and hidden, so a screen that puts items in it has to turn
    // both back on.
    mniVis->menuAction()->setEnabled(false);
    mniVis->menuAction()->setVisible(false);
    mniFunktioner = TilfoejGruppeMenu(mmMenuAK, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniHjaelp = TilfoejGruppeMenu(mmMenuAK, "mniHjaelp", QString::fromUtf8("&Hjælp"), 3);

    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .IFormen()
                     .Kald([this] { mniFortrydClick(); });
    mniContextHelp = Handling(this, "mniContextHelp")
                         .Caption(QString::fromUtf8("Hjælp til aktuelt område"))
                         .Shortcut(QKeySequence(Qt::Key_F1))
                         .Menu(mniHjaelp)
                         .IFormen()
                         .Kald([this] { mniContextHelpClick(); });
    mniHjaelp->addSeparator();
    mniAKHjaelp = Handling(this, "mniAKHjaelp")
                      .Caption(QString::fromUtf8("H&jælp til Autokontering"))
                      .Menu(mniHjaelp)
                      .Kald([this] { mniAKHjaelpClick(); });
    mniAKHjaelp->setEnabled(false);
    mniHjaelp->addSeparator();
    mniOm = Handling(this, "mniOm").Caption(QStringLiteral("Om Q27")).Menu(mniHjaelp).Kald([this] { mniOmClick(); });
}

// Created at the first call and kept until the destructor deletes it; callers must not delete it.
TFacadeControllerAK *TfrmSuperAK::FacadeController()
{
    if (!FFacadeController)
        FFacadeController = new TFacadeControllerAK;
    return FFacadeController;
}

// A lower user type number means wider rights: with a limit of 2, types 0, 1 and 2 may write and
// type 3 may not. Without a system object, or when it reports read access, the answer is no
// whatever the limit.
bool TfrmSuperAK::HarSkriveAdgang() const
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system || system->readAdgang())
        return false;
    return GetSkriveAdgang() >= system->aktuelBrugertype();
}

void TfrmSuperAK::SaetHjaelpMenuTekst(const QString &Caption)
{
    mniContextHelp->setText(Caption);
    mniContextHelp->setEnabled(true);
}

void TfrmSuperAK::SaetTitel(const QString &Titel)
{
    setWindowTitle(Titel);
    lbFormTitel->setText(Titel);
}

void TfrmSuperAK::IndsaetObjektIGrid(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Obj)
{
    if (!Grid || !Obj)
        return;
    const TKOVObjectController *controller = Grid->KOVLookupObjectController();
    // Only an object of the class the grid is set up for, or one derived from it, is let in.
    if (!controller || !controller->ObjectClass() || !Obj->ClassType()->InheritsFrom(controller->ObjectClass()))
        return;
    const TKOVObjectList *liste = Grid->GetObjectList();
    if (!liste)
        return;
    int position = 0;
    if (!liste->IsEmpty()) {
        const int indeks = Grid->Row() - Grid->FixedRows();
        // The empty new-object line, entered, holds the grid's new object until something is typed.
        if (Grid->KOVMaintainEmptyLine() && Grid->NewRowPending() && indeks == liste->Count() - 1)
            return;
        // The new object goes below the current row, but above it when that row is the last. With
        // five objects, current index 2 gives position 3, while index 4 gives 4 and pushes the
        // last row down.
        position = indeks == liste->Count() - 1 ? indeks : indeks + 1;
    }
    if (position < liste->Count())
        Grid->InsertObject(Obj, position, true, true);
}

void TfrmSuperAK::RydFejl()
{
    fmErrorPanel->RydFejl();
}

void TfrmSuperAK::RydOgSkjulFejl()
{
    fmErrorPanel->RydOgSkjul();
}

void TfrmSuperAK::VisEllerRydFejl(const TKOVError *Fejl)
{
    // VisFejl answers whether it had anything to show; if not, an earlier message is cleared so
    // that it does not outlive its cause.
    if (!VisFejl(fmErrorPanel, Fejl))
        fmErrorPanel->RydFejl();
}

bool TfrmSuperAK::BekraeftAdvarsler(const TMultiError *Advarsler)
{
    return TAdvarselFremviser::VisAdvarsler(Advarsler, 0, QString::fromUtf8("Bekræft"));
}

// Answers true only for an explicit yes; without a system object nothing is asked and the answer
// is no.
bool TfrmSuperAK::SpoergJaNej(int Kode, const QStringList &Parametre)
{
    TKOVSystemKlasse *system = SystemObject();
    if (!system)
        return false;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    system->GetErrorText(spoergsmaal.get());
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
    return system->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

void TfrmSuperAK::VisInfoTilfoej(const TKOVError *Fejl)
{
    VisFejl(fmErrorPanel, Fejl, {.Som = TfmErrorPanel::tyInformation});
}

void TfrmSuperAK::VisIngenSkriveadgang()
{
    TfrmQ27::VisFejl(fmErrorPanel, FejlIngenSkriveadgang);
}

// Takes ownership of the error and both lists, so the caller must not use or free them afterwards.
// The rule counts as stored only if Svar is true and there is neither error, error list nor
// warning: Svar true with one warning still answers false and marks the rule unsaved. With a null
// Regel the messages are shown but nothing is tracked.
bool TfrmSuperAK::GemUdfald(
    TKOVForretningsKlasse *Regel, bool Svar, TKOVError *Fejl, TMultiError *Fejlliste, TMultiError *Advarsler)
{
    const std::unique_ptr<TKOVError> fejl(Fejl);
    const std::unique_ptr<TMultiError> fejlliste(Fejlliste);
    const std::unique_ptr<TMultiError> advarsler(Advarsler);
    // Noted whatever the outcome, so that GemAabneRaekker can tell a rule tried in this round from
    // one that failed earlier.
    if (FIRunde && Regel)
        FForsoegt.append(Regel);
    VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
    if (SuperAKHarIndhold(fejlliste.get()))
        VisInfoTilfoej(fejlliste.get());
    // The server answers warnings only for a rule it did not store: the rule keeps its error and stays to be
    // saved; the warning is shown, not asked, as no answer would store it.
    if (SuperAKHarIndhold(advarsler.get())) {
        if (Regel)
            Regel->SetErrorCode(advarsler.get());
        VisFejl(fmErrorPanel, advarsler.get(), nullptr, false);
    }
    const bool gemt = Svar && !fejl && !SuperAKHarIndhold(fejlliste.get()) && !SuperAKHarIndhold(advarsler.get());
    if (!Regel)
        return gemt;
    if (gemt)
        GlemIkkeGemt(Regel);
    else
        MarkerIkkeGemt(Regel);
    return gemt;
}

// Answers true without taking the rule off FIkkeGemte, so with this version a rule marked there
// still keeps GemAabneRaekker from succeeding.
bool TfrmSuperAK::GemObjekt(TKOVForretningsKlasse *)
{
    return true;
}

// A rule whose save was refused must be sent again even if it no longer counts as changed, hence
// the second test.
bool TfrmSuperAK::SkalGemmes(const TKOVForretningsKlasse *Regel) const
{
    return Regel && (Regel->IsChanged() || IkkeGemt(Regel));
}

bool TfrmSuperAK::IkkeGemt(const TKOVForretningsKlasse *Regel) const
{
    return Regel && FIkkeGemte.contains(const_cast<TKOVForretningsKlasse *>(Regel));
}

// Holds one reference per rule however often it fails; the early return keeps a second failure
// from adding another that GlemIkkeGemt would never give back.
void TfrmSuperAK::MarkerIkkeGemt(TKOVForretningsKlasse *Regel)
{
    if (FIkkeGemte.contains(Regel))
        return;
    Regel->IncRefCount();
    FIkkeGemte.append(Regel);
}

// Gives back the reference taken by MarkerIkkeGemt, and does nothing for a rule that is not on the
// list. A caller that goes on using the rule needs it kept alive by someone else.
void TfrmSuperAK::GlemIkkeGemt(const TKOVForretningsKlasse *Regel)
{
    const qsizetype i = FIkkeGemte.indexOf(const_cast<TKOVForretningsKlasse *>(Regel));
    if (i < 0)
        return;
    TKOVForretningsKlasse *regel = FIkkeGemte.takeAt(i);
    TKOVForretningsKlasse::Free(regel);
}

// Runs Slet against the server and answers whether the rule was deleted. Slet may hand back
// warnings through its argument; they count as a refusal even when the call itself went through,
// and are then set on Regel, which must not be null.
bool TfrmSuperAK::SletRegel(TKOVForretningsKlasse *Regel, const std::function<void(TMultiError *&)> &Slet)
{
    TKOVError *fejl = nullptr;
    TMultiError *advarsler = nullptr;
    // The hourglass lives only in the inner block, so it is gone before any message is shown.
    bool slettet = false;
    {
        const TTimeglas timeglas;
        slettet = TFacadeControllerAK::MedFejl(fejl, false, [&] {
            Slet(advarsler);
            return true;
        });
    }
    const std::unique_ptr<TKOVError> vis(fejl);
    const std::unique_ptr<TMultiError> indsigelser(advarsler);
    VisFejl(fmErrorPanel, fejl, nullptr, false);
    if (SuperAKHarIndhold(advarsler)) {
        Regel->SetErrorCode(advarsler);
        VisFejl(fmErrorPanel, advarsler, nullptr, false);
        return false;
    }
    return slettet;
}

// For a rule already deleted on the server. It leaves the unsaved list first, or closing would try
// to save it again; the open cell and the session's changes are dropped before the row is removed.
void TfrmSuperAK::FjernRaekke(TKOVObjectListCtrl *Grid, TKOVEditSession *Session, TKOVForretningsKlasse *Regel)
{
    GlemIkkeGemt(Regel);
    Grid->CancelCellEdit();
    Session->Rollback();
    Grid->RemoveObject(Regel);
    Grid->RedrawList();
}

void TfrmSuperAK::FortrydRaekke(TKOVObjectListCtrl *Grid, TKOVEditSession *Session)
{
    Session->Rollback();
    Grid->CancelCellEdit();
    Grid->RedrawCurrentRow();
}

// RydFejl comes before GemObjekt so that messages from this save stay on show. The answer is not
// needed here, as GemUdfald records a failure on FIkkeGemte; the row is redrawn either way.
void TfrmSuperAK::GemRegelEfterCommit(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Regel)
{
    if (!SkalGemmes(Regel))
        return;
    RydFejl();
    GemObjekt(Regel);
    Grid->RedrawCurrentRow();
}

void TfrmSuperAK::IndsaetNyRegel(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Ny)
{
    // The caller's reference on Ny is taken over and released on every way out, also when
    // IndsaetObjektIGrid declines the object.
    const auto frigiv = qScopeGuard([Ny] { TKOVForretningsKlasse::Free(Ny); });
    IndsaetObjektIGrid(Grid, Ny);
    Grid->setFocus();
}

// Takes ownership of both arguments. Unlike GemUdfald it only shows the answer and tracks no rule.
void TfrmSuperAK::VisSvar(TKOVError *Fejl, TMultiError *Fejlliste)
{
    const std::unique_ptr<TKOVError> fejl(Fejl);
    const std::unique_ptr<TMultiError> fejlliste(Fejlliste);
    VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
    if (SuperAKHarIndhold(fejlliste.get()))
        VisInfoTilfoej(fejlliste.get());
}

// Appends to both lists without clearing them; name and id of a company get the same index. After
// an error, or without a list from the server, both stay as they were.
void TfrmSuperAK::HentAktiveVirksomheder(QStringList &Navne, QStringList &Ider)
{
    TKOVError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr),
            [this] { return FacadeController()->listAktiveVirksomheder(); });
    }
    const std::unique_ptr<TKOVError> vis(fejl);
    // The guard frees the list on every return. The pointers gathered in virksomheder are only
    // borrowed from it, so they must not leave this function.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (fejl) {
        VisFejl(fmErrorPanel, fejl, nullptr, false);
        return;
    }
    if (!liste)
        return;
    QList<TVirksomhedsTilladelseStateCO *> virksomheder;
    for (int i = 0; i < liste->Count(); ++i) {
        if (auto *v = dynamic_cast<TVirksomhedsTilladelseStateCO *>(liste->Objects(i)))
            virksomheder.append(v);
    }
    // A stable sort keeps companies with equal names in the order the server gave them.
    std::stable_sort(virksomheder.begin(), virksomheder.end(),
        [](const auto *A, const auto *B) { return A->virksomhedsnavn() < B->virksomhedsnavn(); });
    for (const TVirksomhedsTilladelseStateCO *v : std::as_const(virksomheder)) {
        Navne.append(v->virksomhedsnavn());
        Ider.append(v->ObjectID());
    }
}

// Grid and Session are captured as plain pointers and must live as long as the actions. The tuple
// is delete, search, popup menu, insert, popup delete and popup undo, an order that callers unpack
// by position.
std::tuple<QAction *, QAction *, QMenu *, QAction *, QAction *, QAction *> TfrmSuperAK::OpretRegelPunkter(
    TQ27Grid *Grid, TKOVEditSession *Session, const std::function<void()> &Soeg, const std::function<void()> &Indsaet,
    const std::function<void()> &Slet)
{
    QAction *slet = Handling(this, "mniSlet")
                        .Caption(QStringLiteral("Slet linie"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                        .Menu(mniRediger)
                        .Kald([Grid, Slet] {
                            // The shortcut works across the screen, so the focus test keeps
                            // Ctrl+Delete in a filter field from deleting a rule.
                            if (Grid->HarFokus())
                                Slet();
                        });
    QAction *soeg = Handling(this, "mniSoeg")
                        .Caption(QString::fromUtf8("Søg"))
                        .Shortcut(QKeySequence(Qt::Key_F5))
                        .Menu(mniFunktioner)
                        .Kald(Soeg);
    auto *pop = new QMenu(this);
    pop->setObjectName(QStringLiteral("pmGrid"));
    QAction *indsaet = Handling(this, "pmiIndsaetlinie")
                           .Caption(QStringLiteral("Indsæt linie"))
                           .Genvej(QKeySequence(Qt::CTRL | Qt::Key_I))
                           .Menu(pop)
                           .Kald(Indsaet);
    QAction *sletLinie
        = Handling(this, "pmiSletLinieMaster").Caption(QStringLiteral("Slet linie")).Menu(pop).Kald(Slet);
    QAction *fortryd
        = Handling(this, "pmiFortrydMaster").Caption(QStringLiteral("Fortryd")).Menu(pop).Kald([Grid, Session] {
              FortrydRaekke(Grid, Session);
          });
    return {slet, soeg, pop, indsaet, sletLinie, fortryd};
}

void TfrmSuperAK::GlemAlleIkkeGemte()
{
    while (!FIkkeGemte.isEmpty())
        TKOVForretningsKlasse::Free(FIkkeGemte.takeLast());
}

// Keeps ownership of the error while lending it out: the pointer is valid until the next call
// replaces it, and the caller must not free it.
TKOVError *TfrmSuperAK::BeholdFejl(TKOVError *Fejl)
{
    FBeholdtFejl.reset(Fejl);
    return Fejl;
}

// Answers true only when every grid has accepted its current row and no rule is left unsaved. It
// stops at the first refusal, with the focus in that grid if a row was the cause.
bool TfrmSuperAK::GemAabneRaekker()
{
    // Reset on every return, so saves outside a round are not noted in FForsoegt.
    const QScopedValueRollback<bool> runde(FIRunde, true);
    FForsoegt.clear();
    for (TKOVObjectListCtrl *grid : findChildren<TKOVObjectListCtrl *>()) {
        if (!grid->UpdateCurrentRow()) {
            grid->setFocus();
            return false;
        }
    }
    // A rule whose save this round already tried is not sent again: its failure is on show.
    const QList<TKOVForretningsKlasse *> ventende = FIkkeGemte;
    // The loop runs over a copy because GemObjekt may shorten FIkkeGemte through GemUdfald. A rule
    // that has left the list meanwhile is only compared by address, not touched, as its reference
    // has been given back.
    for (TKOVForretningsKlasse *regel : ventende) {
        if (!FIkkeGemte.contains(regel))
            continue;
        if (FForsoegt.contains(regel) || !GemObjekt(regel))
            return false;
    }
    return FIkkeGemte.isEmpty();
}

void TfrmSuperAK::mniFortrydClick()
{
    RydFejl();
}

void TfrmSuperAK::mniContextHelpClick()
{
    if (IQ27System *system = Q27System())
        system->ShowFormHelp(this);
}

void TfrmSuperAK::mniAKHjaelpClick()
{
    if (IQ27System *system = Q27System())
        system->ShowHelp(property("HelpContext").toInt());
}

void TfrmSuperAK::mniOmClick()
{
    TfrmOm::VisOm();
}

// Answers whether the screen is closed or closing. SkaermMaaLukkes decides and gets
// GemAabneRaekker as its way to save; if it declines, the screen stays open.
bool TfrmSuperAK::Luk(int Resultat)
{
    if (FLukker)
        return true;
    if (!SkaermMaaLukkes([this] { return GemAabneRaekker(); }))
        return false;
    // Set around done, so that a close event arriving meanwhile is accepted at once and does not
    // start a second round of saving.
    const QScopedValueRollback<bool> lukker(FLukker, true);
    done(Resultat);
    return true;
}

void TfrmSuperAK::btnLukClick()
{
    Luk(Q27ModalResult::mrOk);
}

// Cancelling also goes through Luk, so open rows get the same treatment as with the close button;
// only the result code differs.
void TfrmSuperAK::reject()
{
    Luk(Q27ModalResult::mrCancel);
}

// True only for a plain Escape from a control in the form's own window; with Shift held, or from a
// control in another window, it is left alone.
bool TfrmSuperAK::EscapeLukker(const QWidget *Form, const QWidget *Sender, const QKeyEvent *Event)
{
    // An open drop-down list keeps the focus in its field: Escape closes the list there, not the screen.
    const auto *liste = qobject_cast<const TCustomIncCombo *>(Sender);
    return Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && Sender && Sender->window() == Form
        && !(liste && liste->DroppedDown());
}

bool TfrmSuperAK::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (EscapeLukker(this, Sender, Event)) {
        // Queued, so the screen closes after this key event has been handled and not while the
        // sender is still in the middle of it.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmSuperAK::closeEvent(QCloseEvent *Event)
{
    // A screen already closing or not visible has nothing more to ask, so the event is accepted
    // without calling Luk.
    if (FLukker || !isVisible()) {
        Event->accept();
        return;
    }
    if (Luk(Q27ModalResult::mrOk))
        Event->accept();
    else
        Event->ignore();
}

void TfrmSuperAK::UpdateControlStates() { }

bool TfrmSuperAK::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
