/*
 * Shows and edits the relations between the account numbers of an outside system and Q27 accounts,
 * one per grid row. LaesRelationer fetches the list from the server, and GemRelation sends a
 * single row back once its edit session esMain has committed; deleting goes straight to the
 * server. KontrollerRelationer runs after each of these steps and rebuilds the standing warnings
 * in the panel. Two edits above the grid search by outside or Q27 account and move the current
 * row. An error in the panel blocks adding and deleting until it is cleared.
 */
#include "modules/kasseregistrering/forms/import/FKontoRelation.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/import/FKopierKontorelationer.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The names must match the property names in the column table of OpretKolonner. The edit check and
// the cell colours both ask here, so a locked column is also the one drawn as not editable.
bool ErRelationLaast(const QString &Egenskab)
{
    return Egenskab == QLatin1String("kontoTekst") || Egenskab == QLatin1String("ajourIni")
        || Egenskab == QLatin1String("ajourDato");
}

// The cast is unchecked: the list must hold nothing but relations, and Index must lie from 0 to
// Count() - 1.
TKontorelationStateCO *Relation(const TKOVObjectList *Liste, int Index)
{
    return static_cast<TKontorelationStateCO *>(Liste->Items(Index));
}

} // namespace

TfrmKontoRelation::TfrmKontoRelation(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontoRelation"));
    setWindowTitle(QStringLiteral("Kontorelation"));
    setProperty("HelpContext", HelpContext);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TKontorelationStateCO>().Session(Q27_SESSION(esMain));

    // Must run before Build, which puts the menu bar and the toolbar created here into the layout.
    // OpretKolonner comes after Build instead, as it sets up the grid that is laid out there.
    OpretMenuer();
    Build(this,
        Column({
                   Widget(tbKontoRelation),
                   Row({Field("G&å til ekstern konto", Q27_CONTROL(edEksternKonto).MinimumWidth(150)),
                       Field("&Gå til Q27 konto", Q27_CONTROL(edQ27Konto).MinimumWidth(80)), Stretch()}),
                   Q27_CONTROL(grKontorelation).Help(HelpContext).MinimumSize(920, 300).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default()}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmKontoRelation),
        {controller});
    // Sixteen digits fit in a qint64, so a typed number cannot overflow in EksternKonto. The
    // validator allows digits only, which rules out a minus sign, but it accepts an empty text.
    edEksternKonto->setMaxLength(16);
    edEksternKonto->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edEksternKonto));
    // Six digits are a full account: four for the basic account and two for the sub-account, as
    // Q27Konto reads them.
    edQ27Konto->setMaxLength(6);
    edQ27Konto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edQ27Konto));
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    esMain->SetOnKOVPreCommit([this](QObject *) { fmErrorPanel->RydFejl(); });
    // The save to the server hangs on the commit of the session and takes the relation that is
    // current at that moment, not one remembered from the start of the edit.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemRelation(AktuelRelation()); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj, false);
        // Marks the error as dealt with, since the panel already shows it.
        Handled = true;
    });

    // These four are the widgets eventFilter sees: focus entering one of them clears the errors,
    // and the two edits also start their searches from there.
    for (QWidget *felt : {static_cast<QWidget *>(edEksternKonto), static_cast<QWidget *>(edQ27Konto),
             static_cast<QWidget *>(grKontorelation), static_cast<QWidget *>(tbKontoRelation)})
        felt->installEventFilter(this);
    // textEdited fires for typing only, not when the program sets the text.
    connect(edEksternKonto, &QLineEdit::textEdited, fmErrorPanel, &TfmErrorPanel::RydFejl);
    connect(edQ27Konto, &QLineEdit::textEdited, fmErrorPanel, &TfmErrorPanel::RydFejl);
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    SetFirstControl(grKontorelation);
    SaetGenindlaesning([this] { LaesRelationer(); });
}

TfrmKontoRelation::~TfrmKontoRelation()
{
    // The child widgets still exist here, because Qt deletes them in a base destructor after this
    // body. The links between controller, grid and list are therefore undone while all of them are
    // alive.
    pocMain->SetObject(nullptr);
    grKontorelation->SetKOVLookupObjectController(nullptr);
    grKontorelation->ClearList();
}

// Creates the menu actions first and then toolbar buttons that mirror them. The work is connected
// to the menu action alone, so a button, a shortcut and the menu item take the same path.
void TfrmKontoRelation::OpretMenuer()
{
    mmKontoRelation = new QMenuBar(this);
    mmKontoRelation->setObjectName(QStringLiteral("mmKontoRelation"));
    const auto menu = [this](const char *Navn, const char *Caption) {
        QMenu *m = mmKontoRelation->addMenu(QString::fromUtf8(Caption));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, const QKeySequence &Genvej = {}) {
        QAction *p = Handling(this, Navn).Caption(QString::fromUtf8(Caption)).Shortcut(Genvej).Menu(Menu);
        addAction(p);
        return p;
    };
    QMenu *rediger = menu("mniRediger", "&Redigér");
    mniNy = punkt(rediger, "mniNy", "N&y", QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSlet = punkt(rediger, "mniSlet", "Slet", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = punkt(rediger, "mniFortryd", "Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z));
    QMenu *funktioner = menu("mniFunktioner", "&Funktioner");
    mniKopiKontoplan = punkt(funktioner, "mniKopiKontoplan", "Kopi kontoplan &R...");
    mniKontoplan = punkt(funktioner, "mniKontoplan", "Kontoplan...", QKeySequence(Qt::CTRL | Qt::Key_K));
    QMenu *opsaetning = menu("mniOpsaetning", "&Opsætning");
    QMenu *hjaelp = menu("mniHjaelp", "&Hjælp");
    StandardMenuer(this, opsaetning, hjaelp,
        {.Generelt = {"mniGenerelt", QStringLiteral("Generelt ...")},
            .HjaelpOmraade = {"mniHjaelpAktueltOmraade", QString::fromUtf8("Hjælp til aktuelt område")},
            .HjaelpSkaerm = {"mniHjaelpKontorelation", QString::fromUtf8("Hjælp til kontorelation")},
            .HelpContext = HelpContext,
            .Om = {"mniOm", QStringLiteral("Om Q27 ...")},
            .IFormen = true});

    tbKontoRelation = new QToolBar(this);
    tbKontoRelation->setObjectName(QStringLiteral("tbKontoRelation"));
    // Knap is a reference so that the member, such as tbNy, receives the new action. The inner
    // handler captures the pointer by value and stays valid after this lambda has returned.
    const auto knap = [this](QAction *&Knap, const char *Navn, const char *Tekst, QAction *Punkt) {
        Knap = tbKontoRelation->addAction(QString::fromUtf8(Tekst));
        Knap->setObjectName(QString::fromLatin1(Navn));
        connect(Knap, &QAction::triggered, Punkt, &QAction::trigger);
        // Carries the enabled state from menu item to button, which is why UpdateControlStates
        // sets the menu items only.
        connect(Punkt, &QAction::changed, Knap, [Knap, Punkt] { Knap->setEnabled(Punkt->isEnabled()); });
    };
    knap(tbNy, "tbNy", "Ny", mniNy);
    knap(tbSlet, "tbSlet", "Slet", mniSlet);
    knap(tbFortryd, "tbFortryd", "Fortryd", mniFortryd);

    connect(mniNy, &QAction::triggered, this, [this] { NyRelation(); });
    connect(mniSlet, &QAction::triggered, this, [this] { SletRelation(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniKopiKontoplan, &QAction::triggered, this, [this] { KopierKontoplan(); });
    connect(mniKontoplan, &QAction::triggered, this, [this] { VaelgKonto(); });
}

void TfrmKontoRelation::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Ekstern data", "Kontonr", "eksternKonto", tyDouble, 130, 15, 15, 0, taLeftJustify, true},
        {"-", "Tekst", "eksternKontoTekst", tyString, 260, 45, 0, 0, taLeftJustify, true},
        {"Q27", "Kontonr", "kontonummer", tyEmbedded, 80, 7, 0, 0, taLeftJustify, true},
        {"-", "Tekst", "kontoTekst", tyString, 220, 45},
        {"Ajourført", "Af", "ajourIni", tyString, 60},
        {"-", "Dato", "ajourDato", tyDate, 84},
    };
    TilfoejKolonner(grKontorelation, kolonner);
    grKontorelation->Loaded();
    grKontorelation->BrugSkaermensSkrift();
    grKontorelation->SetKOVLookupObjectController(pocMain);
    // The methods here hold no explicit commit, so saving a finished row depends on this setting
    // together with the post-commit hook of esMain.
    grKontorelation->SetKOVAutoCommit(true);
    // Users with read access only get a locked grid. The other methods ask KOVEditable() rather
    // than the access right, so this line decides for them too.
    grKontorelation->SetKOVEditable(!SystemKlasse()->readAdgang());
    grKontorelation->SetKOVMultipleNewObjects(false);
    grKontorelation->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        if (ErRelationLaast(Egenskab))
            Tilladt = false;
    });
    grKontorelation->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (ErRelationLaast(Egenskab))
                Baggrund = kIkkeRedigerbar;
        });
    // Put off until the event loop runs again, so that the states are worked out from the row the
    // grid ends on and not in the middle of the selection.
    grKontorelation->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
}

void TfrmKontoRelation::VisKontoRelation(QWidget *Owner)
{
    // The dialog lives for this call only. The list is loaded before exec(), and the result of
    // exec() is not needed because rows are saved one by one while the dialog is open.
    const std::unique_ptr<TfrmKontoRelation> dialog(TfrmQ27Dialog::Create<TfrmKontoRelation>(Owner));
    dialog->LaesRelationer();
    dialog->exec();
}

// Gives -1 when no member is chosen. Reading, saving and the check for a lost answer all pass this
// value, so they address the same set of relations.
int TfrmKontoRelation::SystemNummer() const
{
    return SystemKlasse()->aktueltMedlem() ? SystemKlasse()->aktueltMedlemSystemNummer() : -1;
}

// Null when there is no current object or it is of another type; callers must test for it.
TKontorelationStateCO *TfrmKontoRelation::AktuelRelation() const
{
    return dynamic_cast<TKontorelationStateCO *>(pocMain->CurrentObject());
}

void TfrmKontoRelation::LaesRelationer()
{
    // Emptied before the call, so that a failed read leaves an empty grid with the error in the
    // panel and not the rows of an earlier read.
    grKontorelation->GenindlaesListe(nullptr);
    TKOVObjectList *liste = nullptr;
    // Captures the variable by reference, since the list is assigned later inside the call. It is
    // freed on every way out of the method.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(fmErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        TSystemKlasse *system = SystemKlasse();
        liste = MedGenforsoeg([&] {
            return system->bankdataFacade()->listKontorelationer(
                system->aktuelKontoplan(), system->aktuelKredsnr(), SystemNummer());
        });
    });
    grKontorelation->GenindlaesListe(liste);
    // The stored search position is a row index of the old list and means nothing in the new one.
    FNaesteRaekke = 0;
    FSidsteKonto = -1;
    KontrollerRelationer();
    UpdateControlStates();
}

void TfrmKontoRelation::GemRelation(TKontorelationStateCO *Relation)
{
    if (!Relation)
        return;
    std::unique_ptr<TKOVError> fejl;
    try {
        const TTimeglas timeglas;
        TSystemKlasse *system = SystemKlasse();
        // A new relation whose answer was lost is looked for before the save goes again: its repeat would be
        // refused, as the outside account has its relation.
        GemEnGang(
            [&] {
                system->bankdataFacade()->saveKontorelation(
                    system->aktuelKontoplan(), Relation, system->aktuelKredsnr(), SystemNummer());
            },
            [&] {
                return system->bankdataFacade()->KontorelationGemt(
                    system->aktuelKontoplan(), Relation, system->aktuelKredsnr(), SystemNummer());
            });
    } catch (const EKOVSaveException &E) {
        // The error is cloned because the exception it comes from is gone once the catch block
        // ends, while it is shown further down.
        if (const TKOVError *f = KaldetsFejl(E))
            fejl.reset(f->Clone());
    }
    // The relation may no longer be in the list; IndexOf then gives a negative index and there is
    // no row to redraw.
    const int index = grKontorelation->GetObjectList()->IndexOf(Relation);
    if (index >= 0)
        grKontorelation->RedrawRow(index);
    // The standing warnings are rebuilt first and the error of the save is shown after them.
    KontrollerRelationer();
    if (fejl)
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
}

// Looks for two faults, a relation without a Q27 account and one whose account does not exist, and
// warns once for each kind. With three relations lacking an account and two with an unknown one,
// the panel gets two lines, not five. The walk stops as soon as both kinds are found.
void TfrmKontoRelation::KontrollerRelationer()
{
    const TKOVObjectList *liste = grKontorelation->GetObjectList();
    std::unique_ptr<TKOVError> udenKonto;
    std::unique_ptr<TKOVError> ukendtKonto;
    for (int i = 0; i < liste->Count() && !(udenKonto && ukendtKonto); ++i) {
        const TKontorelationStateCO *r = Relation(liste, i);
        // The empty line being typed is no relation yet.
        if (TKOVCorbaObject::IsNewID(r) && r->eksternKonto() == TKontorelationStateCO::NullEksternKonto)
            continue;
        const bool harKonto = r->kontonummer()->AsInteger() > 0;
        if (!harKonto && !udenKonto)
            udenKonto.reset(TKOVError::CreateCode(QString(), FejlUdenKonto, QString()));
        else if (harKonto && !r->kontoFindes() && !ukendtKonto)
            ukendtKonto.reset(TKOVError::CreateCode(QString(), FejlKontoFindesIkke, QString()));
    }
    // Drops the warnings of the previous check; the loop below then adds to the empty set. Without
    // this a corrected relation would keep its warning.
    fmErrorPanel->SaetFasteFejl(nullptr, TfmErrorPanel::tyAdvarsel, true);
    for (const auto *fejl : {udenKonto.get(), ukendtKonto.get()}) {
        if (fejl)
            fmErrorPanel->SaetFasteFejl(fejl, TfmErrorPanel::tyAdvarsel, false);
    }
    if (fmErrorPanel->HarLinier())
        fmErrorPanel->VisPanel();
}

void TfrmKontoRelation::NyRelation()
{
    if (!grKontorelation->KOVEditable() || fmErrorPanel->HarFejl())
        return;
    // A new row that is still untouched is reused, so pressing Ctrl+Y repeatedly does not pile up
    // empty rows.
    TKontorelationStateCO *aktuel = AktuelRelation();
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grKontorelation->IsRowModified())
        return;
    TKontorelationStateCO *ny = CreateNew<TKontorelationStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int fast = grKontorelation->FixedRows();
    const int antal = grKontorelation->GetObjectList()->Count();
    int index = 0;
    // The new row goes below the current one. With one fixed row, 8 relations and 10 grid rows,
    // standing on row 3 gives raekke 2 and index 3. On the last row, 9, raekke is 8 and is used as
    // it is, which appends. The clamp keeps the index from 0 to antal; an empty list uses 0.
    if (antal > 0) {
        const int raekke = grKontorelation->Row() - fast;
        index = grKontorelation->Row() == grKontorelation->RowCount() - 1 ? raekke : raekke + 1;
        index = std::clamp(index, 0, antal);
    }
    grKontorelation->InsertObject(ny, index, true, true);
    grKontorelation->SetRow(index + fast);
    grKontorelation->setFocus();
    KontrollerRelationer();
    UpdateControlStates();
}

void TfrmKontoRelation::SletRelation()
{
    TKontorelationStateCO *relation = AktuelRelation();
    if (!relation || fmErrorPanel->HarFejl())
        return;
    // An extra reference keeps the relation alive through the rollback and its removal from the
    // grid, as the pointer is used after both. The guard gives it up again.
    relation->IncRefCount();
    const auto frigiv = qScopeGuard([relation] { TKOVForretningsKlasse::Free(relation); });
    // The open edit is dropped before the server call, so that values half typed in the row are
    // not committed while it is being deleted.
    grKontorelation->CancelCellEdit();
    esMain->Rollback();
    const bool slettet = KaldOgVisFejl(fmErrorPanel,
        [relation] {
            const TTimeglas timeglas;
            MedGenforsoeg([relation] { SystemKlasse()->bankdataFacade()->sletKontorelation(relation); });
        },
        {.Ryd = true});
    // The row leaves the grid only when the server call succeeded and the relation is still
    // listed; after a failure it stays, with the error in the panel.
    if (slettet && grKontorelation->GetObjectList()->IndexOf(relation) >= 0)
        grKontorelation->RemoveObject(relation);
    grKontorelation->setFocus();
    KontrollerRelationer();
    UpdateControlStates();
}

void TfrmKontoRelation::Fortryd()
{
    grKontorelation->CancelCellEdit();
    fmErrorPanel->RydFejl();
}

void TfrmKontoRelation::KopierKontoplan()
{
    if (TfrmKopierKontorelationer::KopierKontorelationer(this))
        LaesRelationer();
}

// Gives 0 for an empty or unreadable text, which the searches treat as not filled in.
qint64 TfrmKontoRelation::EksternKonto() const
{
    bool ok = false;
    const qint64 tal = edEksternKonto->text().trimmed().toLongLong(&ok);
    return ok ? tal : 0;
}

// Gives -1 for an empty text, zero or anything unreadable. The length of the text decides, not its
// value: "1010" becomes 101000 and "0012" becomes 1200, while "101005" and "001200" are taken as
// full numbers.
int TfrmKontoRelation::Q27Konto() const
{
    const QString tekst = edQ27Konto->text().trimmed();
    bool ok = false;
    const int tal = tekst.toInt(&ok);
    if (!ok || tal <= 0)
        return -1;
    // Four digits name a basic account, its sub-account 00.
    return tekst.size() <= 4 ? tal * 100 : tal;
}

void TfrmKontoRelation::VisSoegeFejl(int Kode)
{
    VisFejl(fmErrorPanel, Kode, {}, false);
    grKontorelation->RedrawCurrentRow();
}

void TfrmKontoRelation::Vaelg(TKontorelationStateCO *Relation)
{
    // A relation that carries an error is handed to the grid's own error focusing instead of a
    // plain row change.
    if (Relation->Error()) {
        grKontorelation->FocusErrorObject(Relation);
        return;
    }
    const int index = grKontorelation->GetObjectList()->IndexOf(Relation);
    // List indexes start at 0 below the fixed rows, so their number is added to get the grid row.
    if (index >= 0)
        grKontorelation->SetRow(index + grKontorelation->FixedRows());
}

void TfrmKontoRelation::SoegEksternKonto()
{
    fmErrorPanel->RydFejl();
    const qint64 nummer = EksternKonto();
    if (nummer <= 0)
        return;
    // Only one search field may be filled in, as it would otherwise be unclear which one to
    // follow.
    if (Q27Konto() > 0) {
        VisSoegeFejl(FejlBeggeSoegEkstern);
        return;
    }
    const TKOVObjectList *liste = grKontorelation->GetObjectList();
    TKontorelationStateCO *fundet = nullptr;
    for (int i = 0; i < liste->Count(); ++i) {
        TKontorelationStateCO *r = Relation(liste, i);
        const qint64 konto = r->eksternKonto();
        // An exact match ends the search and replaces a nearest one found earlier in the list.
        if (konto == nummer) {
            fundet = r;
            break;
        }
        // Otherwise the smallest number above the wanted one wins, without the list having to be
        // sorted. Searching 1500 among 1000, 3000, 2000 first takes 3000 and then 2000. Searching
        // 3500 finds nothing and gives the message.
        if (konto > nummer && (!fundet || konto < fundet->eksternKonto()))
            fundet = r;
    }
    if (fundet)
        Vaelg(fundet);
    else
        VisSoegeFejl(IngenEksternKonto);
}

// Enter repeated with the same number steps through the relations of that account; leaving the
// field searches from the top. With 101000, 101005, 101000 and the text "1010", the first Enter
// stops at index 0 and the second at index 2. The third finds no more and gives the message, and
// the fourth begins at index 0 again.
void TfrmKontoRelation::SoegQ27Konto(bool Enter)
{
    fmErrorPanel->RydFejl();
    const int konto = Q27Konto();
    if (EksternKonto() > 0 && konto > 0) {
        VisSoegeFejl(FejlBeggeSoegKonto);
        return;
    }
    if (konto <= 0)
        return;
    // A stored position counts only for another Enter on the same number.
    if (!Enter || konto != FSidsteKonto) {
        FNaesteRaekke = 0;
        FSidsteKonto = -1;
    }
    const TKOVObjectList *liste = grKontorelation->GetObjectList();
    int hit = -1;
    for (int i = FNaesteRaekke; i < liste->Count(); ++i) {
        if (Relation(liste, i)->kontonummer()->AsInteger() == konto) {
            hit = i;
            break;
        }
    }
    bool flere = false;
    if (hit >= 0) {
        // Looks further down for one more match, just to tell the user that Enter will lead on to
        // it.
        for (int i = hit + 1; i < liste->Count() && !flere; ++i)
            flere = Relation(liste, i)->kontonummer()->AsInteger() == konto;
    } else if (FNaesteRaekke == 0) {
        // The nearest higher account is offered only when the search began at the top. A continued
        // search that has run out must report that, not jump to an account that was not asked for.
        int naermest = -1;
        for (int i = 0; i < liste->Count(); ++i) {
            const int k = Relation(liste, i)->kontonummer()->AsInteger();
            if (k > konto && (naermest < 0 || k < Relation(liste, naermest)->kontonummer()->AsInteger()))
                naermest = i;
        }
        hit = naermest;
    }
    if (hit < 0) {
        // Forgetting the position lets the next Enter start from the top.
        FNaesteRaekke = 0;
        FSidsteKonto = -1;
        VisSoegeFejl(IngenMedKonto);
        return;
    }
    FNaesteRaekke = hit + 1;
    FSidsteKonto = konto;
    Vaelg(Relation(liste, hit));
    // Shown after Vaelg, since focus moving into the grid makes eventFilter clear the errors in
    // the panel.
    if (flere) {
        const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), FlereMedKonto, QString()));
        fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyAdvarsel, false);
    }
}

void TfrmKontoRelation::pbOkClick()
{
    // The dialog stays open when the grid cannot finish the current row, so the user can correct
    // it.
    if (grKontorelation->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmKontoRelation::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusIn)
        fmErrorPanel->RydFejl();
    if (Watched == edEksternKonto && (Event->type() == QEvent::FocusOut || ErEnter(Event))) {
        SoegEksternKonto();
        // Enter is consumed here; otherwise it would go on to the default button OK and close the
        // dialog. For a loss of focus this returns false, and the edit still handles the event
        // itself.
        return ErEnter(Event);
    }
    if (Watched == edQ27Konto && (Event->type() == QEvent::FocusOut || ErEnter(Event))) {
        SoegQ27Konto(ErEnter(Event));
        return ErEnter(Event);
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Depends on the current row, the errors in the panel and the grid being editable, so it must be
// called after each change of these. Copying the chart of accounts needs an editable grid only and
// stays available while an error shows.
void TfrmKontoRelation::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool redigerbar = grKontorelation->KOVEditable();
    const bool fejl = fmErrorPanel->HarFejl();
    mniNy->setEnabled(redigerbar && !fejl);
    mniSlet->setEnabled(redigerbar && AktuelRelation() != nullptr && !fejl);
    mniKopiKontoplan->setEnabled(redigerbar);
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
}

void TfrmKontoRelation::VaelgKonto()
{
    TKontorelationStateCO *relation = AktuelRelation();
    // The shortcut also works while a search field has the focus; the choice applies to the
    // current row only when the grid has it.
    if (!relation || !grKontorelation->HarFokus() || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const QString kolonne = QStringLiteral("kontonummer");
    // False for a locked grid, which tells the dialog that no account can be carried over.
    const bool overfoer = grKontorelation->KOVEditable() && !ErRelationLaast(kolonne);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grKontorelation->GetKolonneTekst(kolonne), overfoer));
    // Null means that nothing was chosen. The current relation is compared again because the row
    // may have changed while the dialog was open, and the account must not land in another
    // relation.
    if (konto && AktuelRelation() == relation)
        grKontorelation->SaetValgtVaerdi(esMain, kolonne, [&] { relation->kontonummer()->Assign(konto.get()); });
}

bool TfrmKontoRelation::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
