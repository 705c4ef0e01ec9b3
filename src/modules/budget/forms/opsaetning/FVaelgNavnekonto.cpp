/*
 * Shows the name accounts of one account in a read-only grid and hands the chosen row's number
 * back. Either the constructor or the non-static Vaelg() loads the list through Indlaes(), which
 * sorts it and moves to the default account. The choice is not stored separately: kontoNr() reads
 * the grid's current row, and FValgt tells whether that row was really chosen. The static Vaelg()
 * wraps making, running and freeing the dialog.
 */
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"

#include <memory>

#include <QSplitter>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKonteringKontonummerStateCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// "Privat" names no property, so its text comes from the value handler set in OpsaetGrid().
const TQ27Kolonne kNavnekontoKolonner[] = {
    {"Navnekonto", "Nummer", "tmpKontoNummer", tyEmbedded, 64, 7},
    {"-", "Tekst", "kontoTekst", tyString, 285, 30},
    {"-", "Privat", "", tyString, 50, 6},
};

// The default name account is written in blue.
const QColor kNavnekontoStandard(0x00, 0x00, 0xFF);

// Null for a null object or one of another class, so callers test the result.
TBudgetKonteringKontonummerStateCO *Navnekonto(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetKonteringKontonummerStateCO *>(Obj);
}

} // namespace

TfrmVaelgNavnekonto::TfrmVaelgNavnekonto(QWidget *Owner, int KontoGrund, int KontoSpec, const QString &)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgNavnekonto"));
    setWindowTitle(QString::fromUtf8("Vælg navnekonto"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    grMain = new TQ27BudgetGrid(this);
    grMain->setObjectName(QStringLiteral("grMain"));
    frameErrorPanel = new TfmErrorPanel(this);
    frameErrorPanel->setObjectName(QStringLiteral("frameErrorPanel"));
    // Has to come before Build(), which places the splitter made here.
    const TBudgetGridRedigering redigering = OpretBudgetGridRedigering(
        this, QStringLiteral("TBudgetKonteringKontonummerStateCO"), grMain, frameErrorPanel);
    esMain = redigering.Session;
    pocMain = redigering.Controller;
    splitter = redigering.Splitter;

    Build(this,
        Column({
            Widget(splitter).MinimumSize(460, 300).Stretch(1),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnVaelg).Caption("&Vælg").Default(), Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }));
    frameErrorPanel->SkjulPanel();
    connect(btnVaelg, &QPushButton::clicked, this, [this] { btnVaelgClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });

    OpsaetGrid();
    // Without an account the grid stays empty until the non-static Vaelg() loads it.
    if (KontoGrund > 0)
        Indlaes(KontoGrund, KontoSpec);
    btnVaelg->setEnabled(KanVaelge());
    // Queued, so that it runs from the event loop exec() starts and not while the dialog is still
    // being built and hidden.
    QMetaObject::invokeMethod(
        this, [this] { reqFocusGrid(); }, Qt::QueuedConnection);
}

TfrmVaelgNavnekonto::~TfrmVaelgNavnekonto()
{
    // The grid and the controller are let go of the rows while both still exist; the child widgets
    // are destroyed only after this body has run.
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

bool TfrmVaelgNavnekonto::Vaelg(
    QWidget *Owner, int KontoGrund, int KontoSpec, const QString &KodeVirkprivat, int &KontoNr)
{
    const std::unique_ptr<TfrmVaelgNavnekonto> dialog(TfrmQ27Dialog::Create<TfrmVaelgNavnekonto>(
        Owner ? Owner : ApplicationMainForm(), KontoGrund, KontoSpec, KodeVirkprivat));
    dialog->exec();
    // The dialog outlives exec(), so its current row can still be read. KontoNr keeps the caller's
    // value when nothing was chosen.
    if (dialog->valgt())
        KontoNr = dialog->kontoNr();
    return dialog->valgt();
}

int TfrmVaelgNavnekonto::Vaelg(int KontoGrund, int KontoSpec, const QString &)
{
    Indlaes(KontoGrund, KontoSpec);
    exec();
    return valgt() ? kontoNr() : -1;
}

void TfrmVaelgNavnekonto::OpsaetGrid()
{
    TilfoejKolonner(grMain, kNavnekontoKolonner);
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVEditable(false);
    grMain->SetKOVMaintainEmptyLine(false);
    // The text takes what the number and "Privat" leave, so all three show at any width.
    grMain->SetFyldKolonne(QStringLiteral("kontoTekst"));
    // Code '2' gives "Privat"; another code, or a row that is no name account, gives an empty
    // cell.
    grMain->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        const TBudgetKonteringKontonummerStateCO *konto = Navnekonto(Obj);
        Value = konto && konto->kodeVirkprivat() == QLatin1Char('2') ? QStringLiteral("Privat") : QString();
    });
    // The whole grid has the background of cells that can't be edited; only the text colour sets
    // the default account apart.
    grMain->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &Tekst) {
        Baggrund = kIkkeRedigerbar;
        if (const TBudgetKonteringKontonummerStateCO *konto = Navnekonto(Obj); konto && konto->erDefaultNavnekonto())
            Tekst = kNavnekontoStandard;
    });
    // An error shown for one row is removed when the controller reports a change.
    pocMain->SetOnKOVChange([this](QObject *) { frameErrorPanel->RydFejl(); });
}

void TfrmVaelgNavnekonto::Indlaes(int KontoGrund, int KontoSpec)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    TKOVObjectList *konti = nullptr;
    {
        const TTimeglas timeglas;
        konti = MedGenforsoeg([&] {
            return system->BudgetFacade()->listKonteringIntervaller(
                system->aktueltMedlemSystemNummer(), KontoGrund, KontoSpec, system->aktuelBudgetVersionNr());
        });
    }
    // Owns the fetched list until the method ends, also on the early return below.
    const TEjetObjektListe liste(konti);
    grMain->ShowList(liste.get());
    TKOVObjectList *viste = grMain->GetObjectList();
    if (!viste)
        return;
    // Old sort keys are removed first, so that kontoNummer is the only one, and it is removed
    // again afterwards, so that the list keeps no sort key. The grid was filled before the sort
    // and must be redrawn.
    viste->ClearSortProperties();
    viste->AddSortProperty(QStringLiteral("kontoNummer"), false);
    viste->Sort();
    viste->ClearSortProperties();
    grMain->RedrawList();
    // The search comes after the sort, as an index found earlier could point at another account. A
    // list index becomes a grid row by adding the title rows: with two of them, index 3 is row 5.
    // The first default account found is made current and scrolled to the top; without one, the
    // position is left alone.
    for (int i = 0; i < viste->Count(); ++i) {
        if (const TBudgetKonteringKontonummerStateCO *konto = Navnekonto(viste->Objects(i));
            konto && konto->erDefaultNavnekonto()) {
            grMain->GotoCell(0, grMain->FixedRows() + i);
            grMain->SetTopRow(grMain->FixedRows() + i);
            break;
        }
    }
}

void TfrmVaelgNavnekonto::reqFocusGrid()
{
    grMain->setFocus();
}

int TfrmVaelgNavnekonto::kontoNr() const
{
    // By the base * 100 + specification rule, base 2310 with specification 5 gives 231005.
    const TBudgetKonteringKontonummerStateCO *konto = Navnekonto(grMain->GetCurrentObject());
    return konto ? konto->tmpKontoNummer()->AsInteger() : -1;
}

bool TfrmVaelgNavnekonto::KanVaelge() const
{
    return grMain->GetCurrentObject() != nullptr && HarOpdateringsAdgang(QLatin1Char('E'), false);
}

void TfrmVaelgNavnekonto::btnVaelgClick()
{
    // The button's state is only as fresh as the last UpdateControlStates(), and this method is
    // public, so the condition is tested again.
    if (!KanVaelge())
        return;
    // Both this button and the close button end with mrOk, so the modal result can't tell them
    // apart; this flag does.
    FValgt = true;
    done(Q27ModalResult::mrOk);
}

bool TfrmVaelgNavnekonto::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

void TfrmVaelgNavnekonto::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    btnVaelg->setEnabled(KanVaelge());
    TSplitterController::OpdaterFejlpanelOgGrid(grMain, nullptr, frameErrorPanel);
}
