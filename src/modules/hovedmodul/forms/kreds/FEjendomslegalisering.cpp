/*
 * Lets the user search, add, change and delete the legalisations that give users access to
 * properties. The search values are copied to FFag, and FHentning fetches by them into
 * grLegaliseringer, whose current row pocLegaliseringer follows. Edits run in the session
 * esLegaliseringer; its commit calls GemLegalisering, which stores the current row on the server,
 * and its errors go through VisEfterAlvor to fmErrorPanel. Laeseadgang decides the rights, both
 * for the cells and, in UpdateControlStates, for menus, toolbar and pop-up.
 */
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Versaler.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/LegaliseringEjendommeGridController.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"

using namespace Q27Layout;

namespace {

// The red of a stored legalisation of a user who no longer exists.
const QColor kUkendtBruger(0xFF, 0x00, 0x00);

// The edit rule and the lookup in OpretGrid compare with this name, so it must stay equal to the
// property name of the "Type" column below.
const QString kBrugerType = QStringLiteral("brugerType");

const TQ27Kolonne kEjendomslegaliseringKolonner[] = {
    {"Ejd. nr.", "", "ejendomsNummer", tyInteger, 60, 5, 5, 0, taRightJustify, true},
    {"Kunde", "", "ejendomNavn", tyString, 200, 50},
    {"Bruger ID", "Kreds", "brugerKredsID", tyString, 60, 5, 0, 0, taLeftJustify, true},
    {"-", "Person", "brugerID", tyString, 70, 6, 0, 0, taLeftJustify, true},
    {"Brugerkreds", "", "brugerKredsNavn", tyString, 160, 50},
    {"Brugernavn", "", "brugerNavn", tyString, 160, 50},
    {"Type", "", "brugerType", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 56, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 80},
};

} // namespace

TfrmEjendomslegalisering::TfrmEjendomslegalisering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FFag(std::make_unique<TLegaliseringEjendommeGridController>())
{
    setObjectName(QStringLiteral("frmEjendomslegalisering"));
    setWindowTitle(QStringLiteral("Adgang til ejendom"));
    setProperty("HelpContext", HelpContext);

    const auto legaliseringer
        = Q27_CONTROLLER(pocLegaliseringer).Class<TBrugerLegaliseringStateCO>().Session(Q27_SESSION(esLegaliseringer));
    // The menu bar and the toolbar are placed by the layout below, so they have to exist before
    // Build runs.
    OpretMenuer();

    Build(this,
        Column({
                   Widget(tbEjendomslegalisering),
                   Group(Q27_CONTROL(gbFind),
                       QString::fromUtf8("Find (Indtast dine søgeoplysninger i felterne herunder og brug Find - F5) "),
                       Row({Field("Ejd. &nr.", Q27_CONTROL(edEjendomsnummer).MinimumWidth(60)), Spacing(12),
                           Field("&Person", Q27_CONTROL(edPerson).MinimumWidth(70)), Spacing(12),
                           Field("&Kreds", Q27_CONTROL(edKreds).MinimumWidth(70)), Stretch()})),
                   Q27_CONTROL(grLegaliseringer).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbOk).Caption("&OK").Default()}),
               })
            .MenuBar(mmEjendomslegalisering),
        {legaliseringer});
    fmErrorPanel->SkjulPanel();
    edEjendomsnummer->SetKOVCifre(5);
    for (TQ27Edit *felt : {edPerson, edKreds}) {
        felt->setMaxLength(6);
        SaetVersaler(felt);
    }
    // The grid is set up after Build, which creates it and its controller; it also needs the
    // pop-up menu made by OpretMenuer.
    OpretGrid();

    // This is the link from editing to storing: when the session has committed a row's changes,
    // the row is sent to the server.
    esLegaliseringer->SetOnKOVPostCommit([this](QObject *) { GemLegalisering(); });
    // The error is shown here and marked as handled; VisEfterAlvor also copes with a null error by
    // using the one the object carries.
    esLegaliseringer->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisEfterAlvor(Obj, Fejl);
        Handled = true;
    });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    // A reload uses the filter last put in FFag. Text typed in the search fields since then has no
    // effect until Find copies it.
    SaetGenindlaesning([this] {
        KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
        UpdateControlStates();
    });
    SetFirstControl(grLegaliseringer);

    // Level 22 sees the legalisations but changes none.
    const bool laeseadgang = Laeseadgang();
    grLegaliseringer->SetKOVEditable(!laeseadgang);
    grLegaliseringer->SetKOVMaintainEmptyLine(!laeseadgang);
    edKreds->setEnabled(!laeseadgang);
    UpdateControlStates();
}

TfrmEjendomslegalisering::~TfrmEjendomslegalisering()
{
    // FHentning was built on the grid and on a raw pointer to FFag, so it goes first, while both
    // still exist. Then controller and grid drop the rows, before the child widgets are destroyed.
    FHentning.reset();
    pocLegaliseringer->SetObject(nullptr);
    grLegaliseringer->SetKOVLookupObjectController(nullptr);
    grLegaliseringer->ClearList();
}

void TfrmEjendomslegalisering::OpretMenuer()
{
    mmEjendomslegalisering = new QMenuBar(this);
    mmEjendomslegalisering->setObjectName(QStringLiteral("mmEjendomslegalisering"));
    const auto menu = [this](QAction *&Punkt, const char *Navn, const QString &Caption) {
        return TilfoejMenu(mmEjendomslegalisering, Punkt, Navn, Caption);
    };
    // Creates an action, puts it in Menu and hands it back through Punkt, so that the member can
    // be connected and enabled later. Without a Genvej the action gets an empty key sequence.
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = Handling(this, Navn).Caption(Caption).Shortcut(Genvej).Menu(Menu);
        // The short-cuts work anywhere in the dialog; F1 is the dialog's own help action already.
        if (Genvej != QKeySequence(Qt::Key_F1))
            addAction(Punkt);
    };
    // This menu is given no items here and is shown disabled.
    menu(mniMenu, "mniMenu", QStringLiteral("&Menu"))->menuAction()->setEnabled(false);
    QMenu *rediger = menu(mniRediger, "mniRediger", QString::fromUtf8("&Redigér"));
    punkt(rediger, mniNyLegalisering, "mniNyLegalisering", QStringLiteral("Ny legalisering"), Qt::CTRL | Qt::Key_Y);
    punkt(rediger, mniSletLegalisering, "mniSletLegalisering", QStringLiteral("Slet legalisering"),
        Qt::CTRL | Qt::Key_Delete);
    punkt(rediger, mniFortryd, "mniFortryd", QStringLiteral("Fortryd"), Qt::CTRL | Qt::Key_Z);
    QMenu *vis = menu(mniVis, "mniVis", QStringLiteral("&Vis"));
    punkt(vis, mniVaerktoejslinie, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"));
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menu(mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    punkt(funktioner, mniFind, "mniFind", QStringLiteral("F&ind"), Qt::Key_F5);
    punkt(funktioner, mniOphaevFind, "mniOphaevFind", QString::fromUtf8("Ophæv find"), Qt::CTRL | Qt::Key_F5);
    punkt(funktioner, mniBrugertyper, "mniBrugertyper", QStringLiteral("&Brugertyper..."));
    QMenu *hjaelp = menu(mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    punkt(hjaelp, mniContextHelp, "mniContextHelp", QString::fromUtf8("&Hjælp til aktuelt område"), Qt::Key_F1);
    punkt(hjaelp, mniFormHjaelp, "mniFormHjaelp", QString::fromUtf8("H&jælp til Ejendomslegalisering"));
    punkt(hjaelp, mniOm, "mniOm", QStringLiteral("&Om Q27..."));

    // The pop-up repeats the edit items; its short-cuts are the menu's.
    pmLegaliseringer = new QMenu(this);
    pmLegaliseringer->setObjectName(QStringLiteral("pmLegaliseringer"));
    pmiNyLegalisering = Handling(this, "pmiNyLegalisering")
                            .Caption(QStringLiteral("Ny legalisering"))
                            .Shortcut(Qt::CTRL | Qt::Key_Y)
                            .Menu(pmLegaliseringer);
    pmiSletLegalisering = Handling(this, "pmiSletLegalisering")
                              .Caption(QStringLiteral("Slet legalisering"))
                              .Shortcut(Qt::CTRL | Qt::Key_Delete)
                              .Menu(pmLegaliseringer);
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(QStringLiteral("&Fortryd rettelser"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmLegaliseringer);

    tbEjendomslegalisering = new QToolBar(this);
    tbEjendomslegalisering->setObjectName(QStringLiteral("tbEjendomslegalisering"));
    tbEjendomslegalisering->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The toolbar shares the menu's own actions, so enabling or disabling an action in
    // UpdateControlStates covers both places. The pop-up has actions of its own and needs its
    // state copied.
    for (QAction *a : {mniNyLegalisering, mniFortryd, mniSletLegalisering, mniFind, mniOphaevFind})
        tbEjendomslegalisering->addAction(a);

    connect(mniNyLegalisering, &QAction::triggered, this, [this] { NyLegalisering(); });
    connect(mniSletLegalisering, &QAction::triggered, this, [this] { Slet(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    // The pop-up items trigger the menu's actions instead of calling the methods, so both ways run
    // the same code.
    connect(pmiNyLegalisering, &QAction::triggered, mniNyLegalisering, &QAction::trigger);
    connect(pmiSletLegalisering, &QAction::triggered, mniSletLegalisering, &QAction::trigger);
    connect(pmiFortryd, &QAction::triggered, mniFortryd, &QAction::trigger);
    connect(mniVaerktoejslinie, &QAction::toggled, tbEjendomslegalisering, &QWidget::setVisible);
    connect(mniFind, &QAction::triggered, this, [this] { Find(); });
    connect(mniOphaevFind, &QAction::triggered, this, [this] { OphaevFind(); });
    connect(mniBrugertyper, &QAction::triggered, this, [this] { VaelgBrugertype(); });
    connect(mniContextHelp, &QAction::triggered, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    connect(mniFormHjaelp, &QAction::triggered, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(mniOm, &QAction::triggered, this, [] { TfrmOm::VisOm(); });
}

void TfrmEjendomslegalisering::OpretGrid()
{
    TQ27Grid *grid = grLegaliseringer;
    TilfoejKolonner(grid, kEjendomslegaliseringKolonner);
    SaetVersalKolonner(grid, {QStringLiteral("brugerKredsID"), QStringLiteral("brugerID")});
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !Laeseadgang(); });
    // A new legalisation may be edited in all its cells, a stored one only in its user type. For a
    // stored row brugerID is thus refused and brugerType allowed; with read access both are
    // refused.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj) || (Egenskab == kBrugerType && !Laeseadgang());
    });
    // A new row keeps its normal colour whatever brugerFindes answers; the red is for stored rows.
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        const auto *legalisering = dynamic_cast<const TBrugerLegaliseringStateCO *>(Obj);
        if (legalisering && !TKOVCorbaObject::IsNewID(legalisering) && !legalisering->brugerFindes())
            Tekst = kUkendtBruger;
    });
    // The handler compares the row being entered with the grid's current one, so moving within a
    // row costs nothing. The update waits for the event loop, because the delete item depends on
    // the current object, which must be that of the new row by then.
    grid->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != grLegaliseringer->Row())
            QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    grid->RegistrerVisMulighed(kBrugerType, [this](TVisMulighederController *) { VaelgBrugertype(); });
    DimensionLinier::OpsaetGrid(grid, pocLegaliseringer, pmLegaliseringer, 240);
    // All the columns are wider than a screen: the grid scrolls them, so the dialog and its OK stay on it.
    grid->setMinimumWidth(0);
    // The fetch controller gets a raw pointer to FFag. FFag keeps the ownership and must live at
    // least as long; the destructor sees to that.
    FHentning = std::make_unique<TSimpleFetchGridController>(grid, FFag.get());
}

bool TfrmEjendomslegalisering::VisLegaliseringer(
    const QString &KredsID, const QString &PersonID, TKOVObjectList *Liste, int EjendomsNummer)
{
    const std::unique_ptr<TfrmEjendomslegalisering> dialog(
        TfrmQ27Dialog::Create<TfrmEjendomslegalisering>(SystemKlasse()->Hovedvindue()));
    // The filter must be set before the list is shown: with a null Liste, VisListe fetches at once
    // by the values in FFag.
    dialog->SaetFilter(KredsID, PersonID, EjendomsNummer);
    dialog->VisListe(Liste);
    dialog->exec();
    // The answer is true however the dialog was closed, so a caller cannot tell OK from a cancel
    // by it.
    return true;
}

void TfrmEjendomslegalisering::SaetFilter(const QString &KredsID, const QString &PersonID, int EjendomsNummer)
{
    // NullInt stands for no property number. It is passed on to FFag as it is, but the field is
    // cleared so that the user does not see it as a number.
    const bool medEjendom = EjendomsNummer != TQ27CorbaObject::NullInt;
    FFag->KredsID = KredsID;
    FFag->PersonID = PersonID;
    FFag->Ejendomsnummer = EjendomsNummer;
    edKreds->setText(KredsID);
    edPerson->setText(PersonID);
    if (medEjendom)
        edEjendomsnummer->SetKOVValue(EjendomsNummer);
    else
        edEjendomsnummer->clear();
}

void TfrmEjendomslegalisering::VisListe(TKOVObjectList *Liste)
{
    // A given list is shown without a server call, even when it is empty; only null makes the
    // dialog fetch. The filter still matters for a given list, since a later reload fetches by it.
    if (Liste)
        grLegaliseringer->ShowList(Liste);
    else
        KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    UpdateControlStates();
}

TBrugerLegaliseringStateCO *TfrmEjendomslegalisering::AktuelLegalisering() const
{
    // Gives null both when there is no current row and when the current object is of another
    // class, so callers need just one test.
    return dynamic_cast<TBrugerLegaliseringStateCO *>(pocLegaliseringer->CurrentObject());
}

bool TfrmEjendomslegalisering::Laeseadgang()
{
    // Brugertype 22 is the one with read access. The type is asked for anew at each call instead
    // of being stored in the dialog.
    return SystemKlasse()->aktuelBrugertype() == 22;
}

bool TfrmEjendomslegalisering::MaaRedigere(const TKOVForretningsKlasse *Obj) const
{
    if (Laeseadgang())
        return false;
    const auto *legalisering = dynamic_cast<const TBrugerLegaliseringStateCO *>(Obj);
    // An object that is not a legalisation, null included, counts as editable. Of the
    // legalisations only those with a new ID do: once stored, the property and the user are fixed,
    // and OpretGrid lets just the type through.
    return !legalisering || TKOVCorbaObject::IsNewID(legalisering);
}

void TfrmEjendomslegalisering::NyLegalisering()
{
    // The update that follows a row change is deferred, so the enabled state may lag behind. It is
    // brought up to date before it is used to decide whether the command may run.
    UpdateControlStates();
    if (!mniNyLegalisering->isEnabled())
        return;
    FHentning->nyLinie();
    grLegaliseringer->setFocus();
    UpdateControlStates();
}

void TfrmEjendomslegalisering::Slet()
{
    UpdateControlStates();
    if (!mniSletLegalisering->isEnabled())
        return;
    // An open cell editor is dropped first, so that a half-typed value does not get in the way of
    // the delete.
    grLegaliseringer->CancelCellEdit();
    // The current object is noted before the call, because the error handler needs the row that
    // was current when the delete began.
    TBrugerLegaliseringStateCO *legalisering = AktuelLegalisering();
    fmErrorPanel->RydFejl();
    // No panel is passed: a failure goes to VisEfterAlvor instead, which can list several errors
    // and redraws the row for a single one.
    KaldOgVisFejl(nullptr, [this] { FHentning->sletMarkeredeLinier(); },
        {.KastUdenFejl = false,
            .Derefter = [&](const EKOVSaveException &E) { VisEfterAlvor(legalisering, KaldetsFejl(E)); }});
    grLegaliseringer->setFocus();
    UpdateControlStates();
}

void TfrmEjendomslegalisering::Fortryd()
{
    UpdateControlStates();
    if (!mniFortryd->isEnabled())
        return;
    // Undo drops the cell edit in progress and redraws the row; it does not read the row from the
    // server again.
    grLegaliseringer->CancelCellEdit();
    TegnAktuelRaekke();
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmEjendomslegalisering::Find()
{
    // A person is searched for within a district. With a person given and the district empty or
    // just blanks, the user's own district is filled in, visibly, before the search; with no
    // person the district may stay empty.
    if (!edPerson->text().isEmpty() && edKreds->text().trimmed().isEmpty())
        edKreds->setText(SystemKlasse()->aktuelKredsIDLandmand());
    FFag->KredsID = edKreds->text();
    FFag->PersonID = edPerson->text();
    // An empty field becomes NullInt, not 0, so that it means no property number, the same as in
    // SaetFilter.
    FFag->Ejendomsnummer = edEjendomsnummer->FilteredText().isEmpty() ? TQ27CorbaObject::NullInt
                                                                      : int(edEjendomsnummer->GetValueAsInt64());
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    UpdateControlStates();
}

void TfrmEjendomslegalisering::OphaevFind()
{
    fmErrorPanel->RydFejl();
    edEjendomsnummer->clear();
    // With read access the district field is disabled, so the user could not type the district
    // back; its text therefore stays and still limits the search.
    if (!Laeseadgang())
        edKreds->clear();
    edPerson->clear();
    // The person is empty by now, so Find does not fill in a district, and the fetch runs without
    // person and property number.
    Find();
}

void TfrmEjendomslegalisering::VaelgBrugertype()
{
    UpdateControlStates();
    TBrugerLegaliseringStateCO *legalisering = AktuelLegalisering();
    if (!mniBrugertyper->isEnabled() || !legalisering)
        return;
    // Zero or a negative answer means that no type was chosen, and the row is left untouched.
    const int type = VaelgLandmandsBrugertype();
    if (type <= 0)
        return;
    {
        // The change is made inside the edit session, and the braces end that scope before the row
        // is redrawn.
        const TKOVSessionScope session(esLegaliseringer);
        legalisering->SetbrugerType(type);
    }
    TegnAktuelRaekke();
    // The type was set on the object directly and not through a cell editor, so the grid has to be
    // told that the row has changed.
    grLegaliseringer->SetRowModified();
}

void TfrmEjendomslegalisering::GemLegalisering()
{
    if (TBrugerLegaliseringStateCO *legalisering = AktuelLegalisering()) {
        const TTimeglas timeglas;
        // The first callback stores the legalisation, the second asks the server whether it is
        // stored. Both must concern the same object, which is why they capture the same pointer.
        GemEnGang([legalisering] { SystemKlasse()->sikkerhedFacade()->gemLegalisering(legalisering); },
            [legalisering] { return SystemKlasse()->sikkerhedFacade()->legaliseringGemt(legalisering); });
        // Reached only when the save did not throw, so after a failed save the earlier messages
        // remain in the panel.
        fmErrorPanel->RydAlt();
        TegnAktuelRaekke();
    }
    // Deferred until the commit that called this method has returned, and done even when there was
    // no current row to store.
    QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
}

void TfrmEjendomslegalisering::VisEfterAlvor(TKOVForretningsKlasse *Obj, const TKOVError *Fejl)
{
    // The error passed in goes before the one the object carries. If neither exists, just the beep
    // and the update of the controls remain.
    const TKOVError *fejl = Fejl ? Fejl : (Obj ? Obj->Error() : nullptr);
    // A collection of errors is listed one by one as fixed warnings, and the panel is opened once
    // after the last.
    if (const auto *liste = dynamic_cast<const TMultiError *>(fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            fmErrorPanel->SaetFasteFejl(liste->GetError(i), TfmErrorPanel::tyAdvarsel, false);
        fmErrorPanel->VisPanel();
    } else if (fejl) {
        // The severity is clamped to the range 0 to 2: 5 becomes 2 and -1 becomes 0.
        fmErrorPanel->VisFejlOgPanel(fejl, qBound(0, fejl->Severity(), 2), true);
        if (const int index = grLegaliseringer->GetObjectList()->IndexOf(Obj); Obj && index >= 0)
            grLegaliseringer->RedrawRow(index);
    }
    QApplication::beep();
    UpdateControlStates();
}

void TfrmEjendomslegalisering::TegnAktuelRaekke()
{
    const TKOVObjectList *liste = grLegaliseringer->GetObjectList();
    // The index is -1 when the grid has no list, and nothing is drawn then; the same holds for an
    // object that the list does not contain.
    if (const int index = liste ? liste->IndexOf(AktuelLegalisering()) : -1; index >= 0)
        grLegaliseringer->RedrawRow(index);
}

void TfrmEjendomslegalisering::pbOkClick()
{
    // The current row must be accepted before the dialog closes. If it is refused, the dialog
    // stays open with the row still there to be corrected.
    if (grLegaliseringer->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmEjendomslegalisering::reject()
{
    // Esc in a QDialog ends here too. Leaving this way does not discard a changed row: it goes
    // through the same update as with OK, and a refusal keeps the dialog open.
    if (grLegaliseringer->UpdateCurrentRow())
        TfrmQ27Dialog::reject();
}

void TfrmEjendomslegalisering::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Guards against a call before Build has created the grid. The actions used below are made by
    // OpretMenuer, ahead of Build, so they exist once the grid does.
    if (!grLegaliseringer)
        return;
    const bool ret = !Laeseadgang();
    // Deleting needs a current legalisation as well as the right; the other commands depend on the
    // right alone.
    mniSletLegalisering->setEnabled(ret && AktuelLegalisering());
    mniNyLegalisering->setEnabled(ret);
    mniFortryd->setEnabled(ret);
    mniBrugertyper->setEnabled(ret);
    edKreds->setEnabled(ret);
    // The pop-up's actions are separate objects, so they take over the state just set on the
    // menu's. These lines must therefore come after the ones above.
    pmiNyLegalisering->setEnabled(mniNyLegalisering->isEnabled());
    pmiSletLegalisering->setEnabled(mniSletLegalisering->isEnabled());
    pmiFortryd->setEnabled(mniFortryd->isEnabled());
}

bool TfrmEjendomslegalisering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
