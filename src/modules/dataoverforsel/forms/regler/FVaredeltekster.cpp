/*
 * Searches part texts through the data transfer facade, shows them in a grid and sends edits back
 * row by row. Soeg replaces the grid's list with that of a fresh FTilstand, and Ny copies its
 * starting values from that same object. Leaving a row commits esVaredeltekster, whose post-commit
 * handler GemEfterCommit calls the server. A save refused there is thrown on through the commit to
 * GemAabenRaekke, which then answers false, so OK and Esc leave the dialog open. Deleting and
 * undoing end in Opfrisk, so the grid afterwards shows what a new search answers.
 */
#include "modules/dataoverforsel/forms/regler/FVaredeltekster.h"

#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The one property the grid lets anyone edit; it must match the property name in the third row of
// the column table.
const QString kVDDeltekst = QStringLiteral("varedeltekst");
// Zero-based place of the part text in the column table, where Ny puts the cursor. A column
// inserted before it moves this number.
constexpr int kVDDeltekstKolonne = 2;

// The order matters beyond the layout: VDSorteringsnoegle picks its key by the position in this
// table, and kVDDeltekstKolonne counts in it too.
const TQ27Kolonne kVaredeltekstKolonner[] = {
    {"Varetekst", "", "varetekst", tyString, 355, 40},
    {"KS", "", "koebSalgTekst", tyString, 31, 1, 0, 0, taCenter},
    {"Varedeltekst", "", "varedeltekst", tyString, 259, 35, 0, 0, taLeftJustify, true},
    {"Sidst anvendt", "", "sidstanvendt", tyDate, 72, 10, 0, 0, taRightJustify},
    {"Ajourført", "Af", "ajourini", tyString, 61, 10, 0, 0, taCenter},
    {"-", "Dato", "ajourDato", tyDate, 75, 10, 0, 0, taRightJustify},
};

// The sort key of a title: either title row of the first four columns, the second of the last two.
QString VDSorteringsnoegle(int Kolonne, bool AndenTitelraekke)
{
    // The two text columns and KS sort on properties other than the ones they show. An empty
    // answer means no sorting, which SorterEfter takes as nothing to do.
    switch (Kolonne) {
    case 0:
        return QStringLiteral("varetekstUpcase");
    case 1:
        return QStringLiteral("koebSalgSortering");
    case 2:
        return QStringLiteral("varedeltekstUpcase");
    case 3:
        return QStringLiteral("sidstanvendt");
    case 4:
        return AndenTitelraekke ? QStringLiteral("ajourini") : QString();
    case 5:
        return AndenTitelraekke ? QStringLiteral("ajourDato") : QString();
    default:
        return QString();
    }
}

} // namespace

TfrmVaredeltekster::TfrmVaredeltekster(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaredeltekster"));
    setWindowTitle(QStringLiteral("Varedeltekster"));

    // The actions are made before the controls, which works because their handlers use the members
    // only when they run.
    actSog = Handling(this, "actSog")
                 .Dialog()
                 .Caption(QString::fromUtf8("Søg"))
                 .Genvej(QKeySequence(Qt::Key_F5))
                 .Kald([this] { Soeg(); });
    actNy
        = Handling(this, "actNy").Caption(QStringLiteral("Ny")).Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y)).Kald([this] {
              Ny();
          });
    actSlet = Handling(this, "actSlet")
                  .Caption(QStringLiteral("Slet"))
                  .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Kald([this] { Slet(); });
    actFortryd = Handling(this, "actFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Kald([this] { Fortryd(); });

    const auto knap = &ReglDialoger::TitelKnap;
    // Fills the control members as well as pocVaredeltekster and esVaredeltekster, which are null
    // until now, so all code below that touches them must stay after this call.
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption("Varedeltekster"), Stretch(), knap(Q27_CONTROL(btnSoeg), "Søg", "F5"),
                knap(Q27_CONTROL(btnNy), "Ny", "Ctrl+Y"), knap(Q27_CONTROL(btnSlet), "Slet", "Ctrl+Del"),
                knap(Q27_CONTROL(btnFortryd), "Fortryd", "Ctrl+Z")}),
            Group(Q27_CONTROL(gbSoegning).Help(SoegHelpContext), QString::fromUtf8("&Søgning"),
                Row({Field("Varetekst:", Q27_CONTROL(eVaretekst).MinimumWidth(280)),
                    Field("KS:", Q27_CONTROL(cbKS).MinimumWidth(60)),
                    Field("Varedeltekst:", Q27_CONTROL(eVaredeltekst).MinimumWidth(240)), Stretch()})),
            Q27_CONTROL(grVaredeltekster).MinimumSize(878, 420).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("&OK").Default()}),
        }),
        {Q27_CONTROLLER(pocVaredeltekster).Class<TVaredeltekstStateCO>().Session(Q27_SESSION(esVaredeltekster))});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    fmErrorPanel->SkjulPanel();
    eVaretekst->setMaxLength(40);
    eVaredeltekst->setMaxLength(35);
    cbKS->SetUseValues(true);
    // Texts and values are paired by position, so both lists must keep the same length and order.
    // Only "Alle" has a value that differs from its text.
    cbKS->SetItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("' '"), QStringLiteral("Alle")});
    cbKS->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("' '"), QString()});
    // A click on these buttons leaves the focus in the grid, so the row being typed in is not left
    // merely because the button was pressed.
    for (QPushButton *b : {btnNy, btnSlet, btnFortryd})
        b->setFocusPolicy(Qt::NoFocus);
    // Buttons go through the actions, so a click and the shortcut run the same code and obey the
    // same enabled state.
    connect(btnSoeg, &QPushButton::clicked, actSog, &QAction::trigger);
    connect(btnNy, &QPushButton::clicked, actNy, &QAction::trigger);
    connect(btnSlet, &QPushButton::clicked, actSlet, &QAction::trigger);
    connect(btnFortryd, &QPushButton::clicked, actFortryd, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });

    esVaredeltekster->SetOnKOVPostCommit([this](QObject *) { GemEfterCommit(); });
    // An error given directly goes before the object's own; when there is neither, VisFejlOgPanel
    // does nothing. The error counts as handled in every case.
    esVaredeltekster->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejlOgPanel(Fejl ? Fejl : (Obj ? Obj->Error() : nullptr), 52);
        Handled = true;
    });
    OpretKolonner();
    SetFirstControl(grVaredeltekster);
    SaetGenindlaesning([this] { Soeg(); });
    // The columns are the list's widths: the dialog opens wide enough for most of them.
    resize(1240, 640);
}

TfrmVaredeltekster::~TfrmVaredeltekster()
{
    // The controller and the grid let go of their objects before FTilstand is freed, because the
    // grid's list came from it.
    pocVaredeltekster->SetObject(nullptr);
    grVaredeltekster->SetKOVLookupObjectController(nullptr);
    grVaredeltekster->ClearList();
    TKOVForretningsKlasse::Free(FTilstand);
}

void TfrmVaredeltekster::OpretKolonner()
{
    TQ27Grid *grid = grVaredeltekster;
    TilfoejKolonner(grid, kVaredeltekstKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("varetekst"));
    grid->SetKOVLookupObjectController(pocVaredeltekster);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    // The grid offers no empty line of its own; a new row comes in through Ny, which checks KanNy
    // first.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    // Asked per cell: both the column and the user type must fit, so for other users the whole
    // grid is read-only.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == kVDDeltekst && ErNational();
    });
    grid->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (Kolonne)
            SorterEfter(VDSorteringsnoegle(Kolonne->DesignIndex, true));
    });
}

bool TfrmVaredeltekster::ErNational() const
{
    // Without a system object the user counts as not national, which blocks changes.
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktuelBrugertype() == NationalBrugertype;
}

void TfrmVaredeltekster::Vis(QWidget *Owner, const QString &Varetekst, const QString &Varedeltekst, const QString &KS)
{
    // The dialog lives only for this call. The result of exec is not used, since rows are stored
    // while the dialog is open.
    const std::unique_ptr<TfrmVaredeltekster> dialog(TfrmQ27Dialog::Create<TfrmVaredeltekster>(Owner));
    dialog->Forbered(Varetekst, Varedeltekst, KS);
    dialog->exec();
}

void TfrmVaredeltekster::Forbered(const QString &Varetekst, const QString &Varedeltekst, const QString &KS)
{
    // Only one text is filled in, and the goods text wins: with "ABC" and "DEF" the search is on
    // "ABC" alone. A text of nothing but blanks counts as missing, so "  " and "DEF" searches on
    // "DEF".
    if (!Varetekst.trimmed().isEmpty())
        eVaretekst->setText(Varetekst);
    else if (!Varedeltekst.trimmed().isEmpty())
        eVaredeltekst->setText(Varedeltekst);
    cbKS->SetValue(KS);
    Opfrisk();
}

void TfrmVaredeltekster::Opfrisk()
{
    fmErrorPanel->RydFejl();
    grVaredeltekster->RedrawList();
    Soeg();
}

void TfrmVaredeltekster::VisFejlOgPanel(const TKOVError *Fejl, int Hoejde)
{
    // Callers may pass on an object's error without checking that there is one.
    if (!Fejl)
        return;
    fmErrorPanel->setMinimumHeight(Hoejde);
    TfrmQ27::VisFejl(fmErrorPanel, Fejl, nullptr, true);
}

void TfrmVaredeltekster::Soeg()
{
    // A new search throws away what is typed, as "Fortryd" does.
    grVaredeltekster->CancelCellEdit();
    if (esVaredeltekster->HasChanges())
        esVaredeltekster->Rollback();
    const QString varetekst = eVaretekst->text();
    const QString ks = cbKS->Value();
    const QString deltekst = eVaredeltekst->text();
    // Emptied before the call, so the grid no longer shows rows of the old FTilstand when that is
    // freed below.
    grVaredeltekster->ClearList();
    fmErrorPanel->setMinimumHeight(60);
    const auto tilstand = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg(
                [&] { return SystemKlasse()->DataoverforselFacade()->listVaredeltekster(varetekst, ks, deltekst); });
        },
        {.Ryd = true});
    if (!tilstand)
        return;
    // Reached only when the call went through. The old object is freed here and the new one is
    // owned by the dialog until the next search or the destructor. It may be null, hence the
    // checks that follow.
    TKOVForretningsKlasse::Free(FTilstand);
    FTilstand = *tilstand;
    if (FTilstand && FTilstand->varedeltekstObjectList())
        grVaredeltekster->GenindlaesListe(FTilstand->varedeltekstObjectList());
    // The error needs all of this: a typed goods text, an answer without an id for it, and no
    // rows. A search on the part text alone that finds nothing just leaves an empty grid and a
    // hidden panel.
    const bool ingen = grVaredeltekster->GetObjectList()->Count() == 0;
    if (FTilstand && FTilstand->varetekstId().isEmpty() && !varetekst.isEmpty() && ingen) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), FejlVaretekstFindesIkke, QString()));
        VisFejlOgPanel(fejl.get(), 60);
    } else {
        fmErrorPanel->SkjulPanel();
    }
}

TVaredeltekstStateCO *TfrmVaredeltekster::AktuelDeltekst() const
{
    // Null when no row is current, which the callers use as their test for having something to
    // work on.
    return dynamic_cast<TVaredeltekstStateCO *>(pocVaredeltekster->CurrentObject());
}

void TfrmVaredeltekster::GemEfterCommit()
{
    TVaredeltekstStateCO *deltekst = AktuelDeltekst();
    if (!deltekst)
        return;
    fmErrorPanel->RydFejl();
    // A text that fails its own validation is shown in the panel and never sent to the server.
    if (!deltekst->Validate()) {
        VisFejlOgPanel(deltekst->Error(), 60);
        return;
    }
    fmErrorPanel->setMinimumHeight(60);
    // A refused save fails the commit, so the row stays current with what was typed.
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->gemVaredeltekster(deltekst); });
        },
        {.Ryd = true, .Obj = deltekst, .Bip = true, .Derefter = [](const EKOVSaveException &E) { throw E; }});
}

bool TfrmVaredeltekster::GemAabenRaekke()
{
    // With no current row there is nothing to store, so closing may go on.
    if (!AktuelDeltekst())
        return true;
    try {
        return grVaredeltekster->UpdateCurrentRow();
    } catch (const EKOVSaveException &) {
        // Shown where the save failed.
        return false;
    }
}

void TfrmVaredeltekster::Ny()
{
    // KanNy also guarantees that FTilstand is set and has an id, which the lines below rely on.
    if (!KanNy() || !GemAabenRaekke())
        return;
    TVaredeltekstStateCO *ny = nullptr;
    {
        // The object is created and filled inside the grid's edit session, the one Slet and
        // Fortryd roll back.
        const TKOVSessionScope scope(esVaredeltekster);
        ny = CreateNew<TVaredeltekstStateCO>();
        // The grid's hook is called by hand because the object is made here. It runs first, so the
        // values set below are the ones that stand.
        if (const auto &oprettet = grVaredeltekster->OnKOVNewObjectCreated())
            oprettet(ny);
        ny->Setvaretekst(FTilstand->varetekst());
        // The whole goods text is where a part text starts.
        ny->Setvaredeltekst(FTilstand->varetekst());
        // Id and side come from the last answer, not from the search fields, which may have been
        // changed since that search.
        ny->SetvaretekstId(FTilstand->varetekstId());
        ny->SetkoebSalgKode(FTilstand->koebSalgKode());
    }
    // Gives up this method's own hold on the object on every way out, also if a grid call throws.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    // KanNy requires an empty list, so the count is 0 and the new row becomes the first.
    grVaredeltekster->InsertObject(ny, grVaredeltekster->GetObjectList()->Count(), true, true);
    grVaredeltekster->GotoCell(kVDDeltekstKolonne, grVaredeltekster->RowOfObject(ny));
    grVaredeltekster->setFocus();
}

void TfrmVaredeltekster::Slet()
{
    TVaredeltekstStateCO *deltekst = AktuelDeltekst();
    if (!deltekst || !ErNational())
        return;
    grVaredeltekster->CancelCellEdit();
    // The id decides the way: a row the server has never seen is only taken out of the grid, while
    // a stored one is deleted by a server call.
    if (TKOVCorbaObject::IsNewID(deltekst)) {
        // Never stored: nothing to send.
        if (esVaredeltekster->HasChanges())
            esVaredeltekster->Rollback();
        grVaredeltekster->RemoveObject(deltekst);
    } else {
        const TTimeglas timeglas;
        SystemKlasse()->DataoverforselFacade()->sletVaredeltekster(deltekst);
    }
    Opfrisk();
}

void TfrmVaredeltekster::Fortryd()
{
    TVaredeltekstStateCO *deltekst = AktuelDeltekst();
    if (!deltekst || !ErNational())
        return;
    grVaredeltekster->CancelCellEdit();
    if (esVaredeltekster->HasChanges())
        esVaredeltekster->Rollback();
    // The current row is asked for again after the rollback instead of trusting the earlier
    // pointer. If it was never stored it is removed altogether.
    if ((deltekst = AktuelDeltekst()) && TKOVCorbaObject::IsNewID(deltekst))
        grVaredeltekster->RemoveObject(deltekst);
    Opfrisk();
}

void TfrmVaredeltekster::Ok()
{
    // OK is the default button and can be pressed by Enter from another control; moving the focus
    // takes it out of the cell before the row is stored.
    btnOk->setFocus();
    if (GemAabenRaekke())
        done(Q27ModalResult::mrOk);
}

void TfrmVaredeltekster::SorterEfter(const QString &Noegle)
{
    if (Noegle.isEmpty())
        return;
    TSortCollection *noegler = grVaredeltekster->KOVSortCollection();
    // The new key turns ascending only when the first key is descending now.
    const bool faldende = !(noegler->Count() > 0 && noegler->GetItem(0)->SortOrder == soDescending);
    // The old key is replaced, so the list is sorted by one key at a time.
    noegler->Clear();
    noegler->AddSort(Noegle, faldende ? soDescending : soAscending);
    grVaredeltekster->SortList();
    grVaredeltekster->RedrawList();
}

bool TfrmVaredeltekster::KanNy() const
{
    // One part text may be added to a found goods text that has none yet.
    return ErNational() && FTilstand && !FTilstand->varetekstId().isEmpty()
        && grVaredeltekster->GetObjectList()->Count() == 0 && !AktuelDeltekst() && !grVaredeltekster->IsRowModified();
}

void TfrmVaredeltekster::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool national = ErNational();
    const bool aktuel = AktuelDeltekst() != nullptr;
    // The buttons copy the state of their actions, so a rule changed here holds for the click and
    // the shortcut alike.
    actNy->setEnabled(KanNy());
    actSlet->setEnabled(aktuel && national);
    actFortryd->setEnabled(aktuel && national);
    btnNy->setEnabled(actNy->isEnabled());
    btnSlet->setEnabled(actSlet->isEnabled());
    btnFortryd->setEnabled(actFortryd->isEnabled());
}

void TfrmVaredeltekster::reject()
{
    // Closing by Esc stores the open row just as OK does; only the result differs. A refused save
    // leaves the dialog open with its error shown.
    if (GemAabenRaekke())
        done(Q27ModalResult::mrCancel);
}

bool TfrmVaredeltekster::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The Esc test comes first, so the base class sees only the keys it did not take.
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
