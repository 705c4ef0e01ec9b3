/*
 * Shows farmers' user types as a read-only grid and returns the number of the one the user
 * transfers. LaesListe fills the grid and FLinier with the same line objects, so the edit and
 * delete handlers work on what was last read. A type may span several lines: the grid prints its
 * number once per run, editing gathers all lines of the type, and deletion goes by type number.
 * After a completed edit or deletion the list is read from the server again, which also resets the
 * choice to 0.
 */
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyperVedligehold.h"

using namespace Q27Layout;

namespace {

// Style of the delete question. It has to offer a Yes button, because mniSletBrugertypeClick
// deletes on no other answer.
constexpr int kSpoergsmaalStil = 36;

} // namespace

TfrmLandmandsBrugertyper::TfrmLandmandsBrugertyper(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmLandmandsBrugertyper"));
    setWindowTitle(QStringLiteral("Brugertyper"));
    setProperty("HelpContext", HelpContext);

    // Build comes first because it fills the control members, which are null until then and are
    // used by all the set-up below.
    Build(this,
        Column({
            Q27_CONTROL(lblOverskrift).Caption("Brugertyper"),
            Q27_CONTROL(grBrugertyper).MinimumSize(640, 260).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør"), Q27_CONTROL(btnOK).Caption("OK"),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp")}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(ocBrugertyper).Class<TLandmandsbrugertypeStateCO>()});
    QFont fed = lblOverskrift->font();
    fed.setBold(true);
    lblOverskrift->setFont(fed);

    TObjectColumn *type = grBrugertyper->KOVColumns()->Add();
    type->ColName = QStringLiteral("Brugertype");
    type->ColType = tyNumeric;
    type->ColWidth = 80;
    type->Editable = false;
    TObjectColumn *tekst = grBrugertyper->KOVColumns()->Add();
    tekst->ColName = QStringLiteral("Beskrivelse");
    tekst->PropertyName = QStringLiteral("tekst");
    tekst->ColType = tyString;
    tekst->ColWidth = 520;
    tekst->Editable = false;
    // The user-type column has no property: its cell depends on the line above.
    grBrugertyper->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        Value = BrugertypeCelle(dynamic_cast<TLandmandsbrugertypeStateCO *>(Obj));
    });
    grBrugertyper->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &EditAllowed) { EditAllowed = false; });
    grBrugertyper->Loaded();
    grBrugertyper->SetKOVLookupObjectController(ocBrugertyper);
    grBrugertyper->SetKOVEditable(false);

    pmBrugertyper = new QMenu(this);
    pmBrugertyper->setObjectName(QStringLiteral("pmBrugertyper"));
    const auto punkt = [this](const char *Navn, const QString &Caption) {
        auto *p = pmBrugertyper->addAction(Caption);
        p->setObjectName(QString::fromLatin1(Navn));
        return p;
    };
    mniNyBrugertype = punkt("mniNyBrugertype", QStringLiteral("&Ny brugertype"));
    mniRetBrugertype = punkt("mniRetBrugertype", QStringLiteral("&Ret brugertypoe"));
    mniSletBrugertype = punkt("mniSletBrugertype", QStringLiteral("&Slet brugertype"));
    connect(mniNyBrugertype, &QAction::triggered, this, [this] { mniNyBrugertypeClick(); });
    connect(mniRetBrugertype, &QAction::triggered, this, [this] { mniRetBrugertypeClick(); });
    connect(mniSletBrugertype, &QAction::triggered, this, [this] { mniSletBrugertypeClick(); });

    // With no current line the choice stays 0, so the dialog still ends with mrOk but the caller
    // gets the same 0 as for a cancelled one.
    connect(btnOverfoer, &QPushButton::clicked, this, [this] {
        if (const TLandmandsbrugertypeStateCO *linie = AktuelLinie())
            FValgtBrugertype = linie->brugerType();
        done(Q27ModalResult::mrOk);
    });
    // "OK" closes the list without a choice.
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    SetFirstControl(grBrugertyper);

    LaesListe();
    // A reload through this callback shows its failure in the error panel, whereas a failure of
    // the first read above leaves the constructor.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { LaesListe(); }); });
}

// The grid and the controller are child objects that live on until the base class destructor,
// while FLinier is destroyed right after this body. Both must therefore let go of the lines here,
// or they would outlast the list that owns them.
TfrmLandmandsBrugertyper::~TfrmLandmandsBrugertyper()
{
    ocBrugertyper->SetObject(nullptr);
    grBrugertyper->ClearList();
}

TLandmandsbrugertypeStateCO *TfrmLandmandsBrugertyper::AktuelLinie() const
{
    return dynamic_cast<TLandmandsbrugertypeStateCO *>(ocBrugertyper->CurrentObject());
}

// Compares the line with the one displayed directly above it, so lines of types 3, 3, 5 give the
// cells 3, empty, 5. When there is no line above, the cast gives null and the number is shown.
QVariant TfrmLandmandsBrugertyper::BrugertypeCelle(TLandmandsbrugertypeStateCO *Linie) const
{
    if (!Linie)
        return QVariant();
    const int row = grBrugertyper->RowOfObject(Linie);
    const auto *forrige = dynamic_cast<TLandmandsbrugertypeStateCO *>(grBrugertyper->ObjectOfRow(row - 1));
    if (forrige && forrige->brugerType() == Linie->brugerType())
        return QVariant();
    return Linie->brugerType();
}

void TfrmLandmandsBrugertyper::LaesListe()
{
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *linier = nullptr;
    // The answer goes into a local list first, so a failed call leaves the grid, FLinier and the
    // earlier choice as they were.
    MedGenforsoeg([&] { linier = system->sikkerhedFacade()->listLandmandsbrugertyper(); });
    TEjetObjektListe nye(linier);
    // The grid switches to the new lines before the assignment below releases the old list; in the
    // other order it would briefly show lines that FLinier had already given up.
    grBrugertyper->ShowList(nye.get());
    FLinier = std::move(nye);
    // Both conditions must hold. Otherwise the grid gets no popup menu, which is the way to the
    // new, edit and delete actions.
    const bool vedligehold = system->aktuelBrugertype() == 10 && system->systemAdministrator();
    grBrugertyper->SetPopupMenu(vedligehold ? pmBrugertyper : nullptr);
    FValgtBrugertype = 0;
}

void TfrmLandmandsBrugertyper::mniNyBrugertypeClick()
{
    if (VedligeholdBrugertype(nullptr))
        LaesListe();
}

// Collects the lines of the current type from FLinier, not just the selected one, and hands them
// to the maintenance form in line-number order. With types 4, 4, 7 loaded and a 4 selected, the
// form gets two lines. Lines with equal numbers keep their loaded order, as the sort is stable.
void TfrmLandmandsBrugertyper::mniRetBrugertypeClick()
{
    const TLandmandsbrugertypeStateCO *aktuel = AktuelLinie();
    if (!aktuel)
        return;
    // The type's lines as loaded, in line order.
    QList<TLandmandsbrugertypeStateCO *> egne;
    for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
        auto *linie = static_cast<TLandmandsbrugertypeStateCO *>(FLinier->Items(i));
        if (linie->brugerType() == aktuel->brugerType())
            egne.append(linie);
    }
    std::stable_sort(
        egne.begin(), egne.end(), [](const TLandmandsbrugertypeStateCO *A, const TLandmandsbrugertypeStateCO *B) {
            return A->linieNummer() < B->linieNummer();
        });
    const TEjetObjektListe linier(new TKOVObjectList);
    for (TLandmandsbrugertypeStateCO *linie : egne) {
        // The same objects stay in FLinier, so each takes a further reference before it joins a
        // second owning list.
        linie->IncRefCount();
        linier->Add(linie);
    }
    if (VedligeholdBrugertype(linier.get()))
        LaesListe();
}

void TfrmLandmandsBrugertyper::mniSletBrugertypeClick()
{
    const TLandmandsbrugertypeStateCO *aktuel = AktuelLinie();
    if (!aktuel)
        return;
    TSystemKlasse *system = SystemKlasse();
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergSletBrugertype, QString()));
    spoergsmaal->SetStyle(kSpoergsmaalStil);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    QApplication::beep();
    if (system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    // The call takes the type number, so it concerns the whole type and not just the selected
    // line. The number is read before LaesListe replaces the lines, after which aktuel must not be
    // used.
    system->sikkerhedFacade()->sletLandmandsbrugertype(aktuel->brugerType());
    LaesListe();
}

bool TfrmLandmandsBrugertyper::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Every result but mrOk gives 0. The choice is read while the unique_ptr still holds the dialog,
// which is destroyed on return.
int VaelgLandmandsBrugertype()
{
    const std::unique_ptr<TfrmLandmandsBrugertyper> dialog(
        TfrmQ27Dialog::Create<TfrmLandmandsBrugertyper>(ApplicationMainForm()));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return 0;
    return dialog->ValgtBrugertype();
}
