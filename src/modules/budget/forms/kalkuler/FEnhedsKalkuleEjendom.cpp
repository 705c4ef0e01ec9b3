/*
 * Reads a property's unit calculation, opens and colours its line cells, and sends each correction
 * to the server as soon as it is made. Both reads, hentKalkule and indlaesMedKriterier, and the
 * save in gemLinie end in VisSvar, which swaps in the head, the lines and the comment baseline.
 * KanRette combines access with the locks and is the gate behind both the edit rule and the cell
 * colours. Corrections are logged in the session esLinier: a successful save clears the log, a
 * refused save or an undo rolls it back. The comment goes its own way through gemKalkule, which
 * must succeed before the form closes by its button or prints.
 */
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleEjendom.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetEjendomskalkule.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Grey marks a cell that is closed for correction, the other tint an account cell that may be
// changed.
const QColor kEjendomGraa(0xEA, 0xEA, 0xEA);
const QColor kEjendomKonto(0xD2, 0xE1, 0xF6);

// The five figures of a line that the user may correct.
bool ErTal(const QString &Egenskab)
{
    return Egenskab == QLatin1String("maengde1") || Egenskab == QLatin1String("maengde2")
        || Egenskab == QLatin1String("pris1") || Egenskab == QLatin1String("pris2")
        || Egenskab == QLatin1String("beloebIAlt");
}

// Picks the colour code that belongs to the figure itself; a property that is not one of the five
// figures falls through to the account's code.
budget::FarveKode FarveKodeAf(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
{
    if (Egenskab == QLatin1String("maengde1"))
        return Linie->maengde1Farve();
    if (Egenskab == QLatin1String("maengde2"))
        return Linie->maengde2Farve();
    if (Egenskab == QLatin1String("pris1"))
        return Linie->pris1Farve();
    if (Egenskab == QLatin1String("pris2"))
        return Linie->pris2Farve();
    if (Egenskab == QLatin1String("beloebIAlt"))
        return Linie->beloebIAltFarveKode();
    return Linie->kontoFarve();
}

// Blue for BLAA, green for GROEN, black for every other code.
QColor farveForKode(budget::FarveKode Kode)
{
    if (Kode == budget::FarveKode::BLAA)
        return QColor(0, 0, 0xFF);
    if (Kode == budget::FarveKode::GROEN)
        return QColor(0, 0x80, 0);
    return Qt::black;
}

} // namespace

TfrmEnhedsKalkuleEjendom::TfrmEnhedsKalkuleEjendom(QWidget *Owner)
    : TfrmEnhedsKalkuleSuper(
        {"Ejendomskalkule", "Enhedskalkule - Ejendom", "Kalkuleperiode", "TEnhedsKalkuleEjendomStateCO", HelpContext,
            930, false, false, "Forrige", "Næste", "Vis alle/ Vis anvendte"},
        Owner)
{
    setObjectName(QStringLiteral("frmEnhedsKalkuleEjendom"));
    // The session has to exist before the controller is given it, since esLinier is null until
    // this line.
    Q27_SESSION(esLinier).Owner(this);
    pocLinier->SetKOVEditSession(esLinier);
    OpretMenuer();
    OpretCelleRegler();
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
}

TfrmEnhedsKalkuleEjendom::~TfrmEnhedsKalkuleEjendom()
{
    // The menu is a child of the form and is deleted only after this body has run, so the grid
    // lets go of it while it still exists.
    grLinier->SetPopupMenu(nullptr);
}

void TfrmEnhedsKalkuleEjendom::OpretMenuer()
{
    // Punkt is a reference to the member pointer, so the new action is stored in the member named
    // at the call. The form is its parent and deletes it.
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = new QAction(Caption, this);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
        if (Menu)
            Menu->addAction(Punkt);
    };
    punkt(FRedigerMenu, mniSletUdvKorrektioner, "mniSletUdvKorrektioner", QStringLiteral("Slet udvalgte korrektioner"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Adding the action to the form as well as to the menu ties its shortcut to the form's window,
    // so Ctrl+Delete does not depend on the menu being open. The same goes for mniFortryd below.
    addAction(mniSletUdvKorrektioner);
    FRedigerMenu->addSeparator();
    punkt(
        FRedigerMenu, mniFortryd, "mniFortryd", QStringLiteral("Fortryd rettelse"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    addAction(mniFortryd);
    FRedigerMenu->addSeparator();
    FRedigerMenu->addAction(mniForrige);
    FRedigerMenu->addAction(mniNste);
    punkt(FVisMenu, Visinitdato1, "Visinitdato1", QStringLiteral("Vis i&nit/dato"));

    pmLinier = new QMenu(this);
    pmLinier->setObjectName(QStringLiteral("pmLinier"));
    punkt(pmLinier, pmiSletUdvKorrektioner, "pmiSletUdvKorrektioner", QStringLiteral("Slet udvalgte korrektioner"));
    punkt(pmLinier, pmiVisdetaljer, "pmiVisdetaljer", QStringLiteral("Vis detaljer"));
    punkt(pmLinier, pniVisalleVisanvendte, "pniVisalleVisanvendte", QStringLiteral("Vis alle/ Vis anvendte"));
    punkt(pmLinier, pmiForrige, "pmiForrige", QStringLiteral("Forrige"));
    punkt(pmLinier, pmiNaste, "pmiNaste", QString::fromUtf8("Næste"));
    punkt(pmLinier, pmiFortryd, "pmiFortryd", QStringLiteral("&Fortryd rettelse"));
    punkt(pmLinier, mniVisAjourfrt, "mniVisAjourfrt", QStringLiteral("Vis i&nit/dato"));
    grLinier->SetPopupMenu(pmLinier);

    for (QAction *a : {mniSletUdvKorrektioner, pmiSletUdvKorrektioner})
        connect(a, &QAction::triggered, this, [this] { mniSletUdvKorrektionerClick(); });
    for (QAction *a : {mniFortryd, pmiFortryd})
        connect(a, &QAction::triggered, this, [this] { mniFortrydClick(); });
    for (QAction *a : {Visinitdato1, mniVisAjourfrt})
        connect(a, &QAction::triggered, this, [this] { mniVisAjourfrtClick(); });
    // The caption is copied after the click handler has run, so the popup item reads the same as
    // mniDetaljer does at that moment.
    connect(pmiVisdetaljer, &QAction::triggered, this, [this] {
        btnDetaljerVisClick();
        pmiVisdetaljer->setText(mniDetaljer->text());
    });
    // The popup items below trigger the main menu's actions instead of calling the handlers.
    // Triggering a disabled action does nothing, so they cannot get past a step that the main menu
    // has closed.
    connect(pniVisalleVisanvendte, &QAction::triggered, mniVisalleVisanvendte, &QAction::trigger);
    connect(pmiForrige, &QAction::triggered, mniForrige, &QAction::trigger);
    connect(pmiNaste, &QAction::triggered, mniNste, &QAction::trigger);
}

void TfrmEnhedsKalkuleEjendom::OpretCelleRegler()
{
    grLinier->SetKOVEditable(true);
    // The cells the rules below may open; which of them a line opens is the server's to say.
    for (const char *egenskab :
        {"tekst", "konto", "maengde2", "pris2", "maengde1", "pris1", "beloebIAlt", "internOms"}) {
        // A column the grid does not have is skipped. Opening the column is only the first
        // condition; the callback below decides for the single cell.
        if (TObjectColumn *kolonne = grLinier->FindColumn(QString::fromLatin1(egenskab))) {
            kolonne->Editable = true;
            kolonne->ReadOnly = false;
        }
    }
    grLinier->SetOnKOVFieldEditAllowed([this](TObject *Obj, const QString &Egenskab, bool &Tilladt) {
        // An object of another type becomes null in the cast, and MaaRedigere answers false for
        // null.
        Tilladt = MaaRedigere(dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj), Egenskab);
    });
    grLinier->SetOnKOVCellColors([this](TObject *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        // Without a line or the right to correct, the whole row turns grey and the text colour is
        // left as it came. This test must come first, because the branches below use linie without
        // checking it.
        if (!linie || !KanRette()) {
            Baggrund = kEjendomGraa;
            return;
        }
        // A figure shows two things at once: the text colour follows its colour code, while the
        // background turns grey only when the field is write-protected. An open figure keeps the
        // background it came with.
        if (ErTal(Egenskab)) {
            Tekst = farveForKode(FarveKodeAf(linie, Egenskab));
            if (Skrivebeskyttet(linie, Egenskab))
                Baggrund = kEjendomGraa;
        } else if (Egenskab == QLatin1String("konto")) {
            Tekst = farveForKode(linie->kontoFarve());
            Baggrund = linie->kontoSkrivebeskyttet() ? kEjendomGraa : kEjendomKonto;
        } else if (!MaaRedigere(linie, Egenskab)) {
            // The remaining columns use the same test as the edit rule, so grey and closed agree
            // for them.
            Baggrund = kEjendomGraa;
        }
    });
    // A corrected cell is saved at once.
    grLinier->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) {
        // The position is noted before the save because the answer replaces the grid's lines and
        // may hold fewer of them.
        const int raekke = grLinier->Row();
        const int top = grLinier->TopRow();
        const int kolonne = grLinier->Col();
        {
            const TTimeglas timeglas;
            gemLinie();
        }
        // Restored only if the row still exists. With row 7 selected, an answer giving a RowCount
        // of 8 selects row 7 again, while a RowCount of 6 leaves the selection where the new list
        // put it.
        if (raekke < grLinier->RowCount()) {
            grLinier->SetRow(raekke);
            grLinier->SetTopRow(top);
        }
        if (kolonne < grLinier->ColCount())
            grLinier->SetCol(kolonne);
    });
}

TEnhedsKalkuleEjendomStateCO *TfrmEnhedsKalkuleEjendom::Kalkule() const
{
    // Gives null when the controller holds nothing or an object of another type, so callers test
    // the result before using it.
    return dynamic_cast<TEnhedsKalkuleEjendomStateCO *>(pocEnhedsKalkule->CurrentObject());
}

std::optional<TfrmEnhedsKalkuleSuper::THoved> TfrmEnhedsKalkuleEjendom::Hoved() const
{
    const TEnhedsKalkuleEjendomStateCO *kalkule = Kalkule();
    if (!kalkule)
        return std::nullopt;
    return THoved{kalkule->navn(), kalkule->kalkuleperiodeFra(), kalkule->kalkuleperiodeTil()};
}

bool TfrmEnhedsKalkuleEjendom::KanRette() const
{
    // A calculation that failed to load counts as closed, since a null kalkule gives false.
    const TEnhedsKalkuleEjendomStateCO *kalkule = Kalkule();
    return HarEjendomsAdgang() && kalkule && !kalkule->laast() && !FOpgaveLaast;
}

bool TfrmEnhedsKalkuleEjendom::MaaRedigere(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab) const
{
    // Settles the cases common to the whole line first, then the single column. Every property not
    // named below is closed, so a new editable column needs a rule here as well as an entry in
    // OpretCelleRegler.
    if (!Linie || !KanRette())
        return false;
    if (ErTal(Egenskab))
        return !Skrivebeskyttet(Linie, Egenskab);
    if (Egenskab == QLatin1String("konto"))
        return !Linie->kontoSkrivebeskyttet();
    // The text opens only on an optional line, and only while the grid has no fixed columns.
    if (Egenskab == QLatin1String("tekst"))
        return Linie->valgfri() && grLinier->FixedCols() == 0;
    // Needs a kontoGrund above zero: a line with 0 keeps this cell closed even when its figures
    // are open.
    if (Egenskab == QLatin1String("internOms"))
        return Linie->kontoGrund() > 0;
    return false;
}

bool TfrmEnhedsKalkuleEjendom::KanSkifteDetaljer() const
{
    // The detail view cannot be switched while the error panel still shows an error.
    return !fmErrorPanel->HarFejl();
}

void TfrmEnhedsKalkuleEjendom::visEjendomskalkule(QWidget *Owner, int Produktionsgren, int AlternativNr, int StedNr,
    const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast)
{
    // Aabn must run before exec, as it hands over the branch, the period and the lock that the
    // reads and the edit rules use. The form is deleted when this method returns.
    const std::unique_ptr<TfrmEnhedsKalkuleEjendom> form(TfrmQ27Dialog::Create<TfrmEnhedsKalkuleEjendom>(Owner));
    form->Aabn(Produktionsgren, AlternativNr, StedNr, BudgetPeriodeFra, BudgetPeriodeTil, OpgaveLaast);
    form->exec();
}

TKOVObjectList *TfrmEnhedsKalkuleEjendom::hentNavigering()
{
    return SystemKlasse()->BudgetFacade()->listEjdProduktionsgreneMedEjendomskalkule(
        SystemNummer(), FBudgetPeriodeFra, FBudgetPeriodeTil);
}

void TfrmEnhedsKalkuleEjendom::VisSvar(TEnhedsKalkuleEjendomStateCO *Kalkule, TKOVObjectList *Linier)
{
    // The controller gets the object before the caller's reference is released. After that the
    // object is read back through this->Kalkule(), which needs the prefix because the parameter
    // hides the method of the same name.
    pocEnhedsKalkule->SetObject(Kalkule);
    TKOVForretningsKlasse::Free(Kalkule);
    FKalkuleNavn = this->Kalkule() ? this->Kalkule()->navn() : QString();
    // Sets the baseline that gemKalkule compares with, so a comment counts as changed only against
    // the latest answer. Without a calculation both texts become empty.
    FGemtKommentar = this->Kalkule() ? this->Kalkule()->kommentar() : QString();
    VisLinier(Linier);
}

void TfrmEnhedsKalkuleEjendom::hentKalkule()
{
    // Runs once, or a second time when the lines in use turn out to be none. The repeat ends
    // because checking rbVisAlle unchecks rbVisAnvendte, which the condition requires; both stay
    // in step as alternatives.
    for (;;) {
        grLinier->ClearList();
        TKOVObjectList *linier = nullptr;
        TEnhedsKalkuleEjendomStateCO *kalkule = SystemKlasse()->BudgetFacade()->listEnhedsKalkuleEjendom(SystemNummer(),
            FAlternativNr, FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, linier, rbVisAlle->isChecked());
        // Without lines in use the form shows all lines.
        if (rbVisAnvendte->isChecked() && (!linier || linier->Count() == 0)) {
            // The first answer is dropped here and never reaches VisSvar, so both the calculation
            // and its list have to be released before the next round.
            TKOVForretningsKlasse::Free(kalkule);
            FreeAndNilObjectList(linier);
            rbVisAlle->setChecked(true);
            continue;
        }
        VisSvar(kalkule, linier);
        return;
    }
}

void TfrmEnhedsKalkuleEjendom::indlaesMedKriterier()
{
    // Reads again with the present choice of lines. Unlike hentKalkule it does not switch to all
    // lines when none are in use, so the user's choice stands and the grid may end up empty.
    const bool indlaest = KaldOgVisFejl(fmErrorPanel,
        [this] {
            MedGenforsoeg([this] {
                // Clearing the grid and declaring linier inside the retried part lets each attempt
                // start from an empty grid and a null list.
                grLinier->ClearList();
                TKOVObjectList *linier = nullptr;
                TEnhedsKalkuleEjendomStateCO *kalkule
                    = SystemKlasse()->BudgetFacade()->listEnhedsKalkuleEjendom(SystemNummer(), FAlternativNr,
                        FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, linier, rbVisAlle->isChecked());
                VisSvar(kalkule, linier);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!indlaest)
        VisIkkeDefineret();
    // Runs after success and failure alike, because the menu items and the comment field depend on
    // whether a calculation is present now.
    opdaterNavigering();
}

void TfrmEnhedsKalkuleEjendom::opdaterNavigering()
{
    // The base class goes first, since the popup items below copy the state of mniForrige and
    // mniNste.
    TfrmEnhedsKalkuleSuper::opdaterNavigering();
    pmiForrige->setEnabled(mniForrige->isEnabled());
    pmiNaste->setEnabled(mniNste->isEnabled());
    const TEnhedsKalkuleEjendomStateCO *kalkule = Kalkule();
    // A missing calculation, a locked calculation or a locked task closes the delete items and the
    // comment together.
    const bool aaben = kalkule && !kalkule->laast() && !FOpgaveLaast;
    mniSletUdvKorrektioner->setEnabled(aaben);
    pmiSletUdvKorrektioner->setEnabled(aaben);
    // Without update access the comment is grey and closed.
    const bool memo = aaben && HarEjendomsAdgang();
    obmMemo->setEnabled(memo);
    QPalette p = obmMemo->palette();
    // Given without a colour group, the colour applies to the disabled state too, which is the
    // state in which the grey has to show.
    p.setColor(QPalette::Base, memo ? QColor(Qt::white) : kEjendomGraa);
    obmMemo->setPalette(p);
}

void TfrmEnhedsKalkuleEjendom::gemLinie()
{
    fmErrorPanel->RydFejl();
    auto *linie = dynamic_cast<TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    if (!Kalkule() || !linie)
        return;
    // Runs before the check, so that Validate and the call to the server work on the same values.
    pocLinier->UpdateObject();
    // An invalid line is not sent and the session log is left alone, so the user can correct the
    // cell or undo it with mniFortryd.
    if (!linie->Validate()) {
        VisFejl(fmErrorPanel, nullptr, linie);
        UpdateControlStates();
        return;
    }
    // The answer replaces the grid's lines; the line sent stays alive until the call is done.
    linie->IncRefCount();
    // The guard releases the extra reference on every way out, an exception included. It is
    // declared before the call, so linie is still alive when the error handling below uses it.
    const auto slip = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    TSystemKlasse *system = SystemKlasse();
    // The rollback goes before the error is shown.
    KaldOgVisFejl(nullptr,
        [&] {
            MedGenforsoeg([&] {
                TKOVObjectList *linier = nullptr;
                // The line goes out and a full set of lines comes back. The state of rbVisAlle is
                // sent along so that the answer covers the same selection as the grid shows.
                TEnhedsKalkuleEjendomStateCO *kalkule = system->BudgetFacade()->saveEnhedsKalkuleEjendom(SystemNummer(),
                    system->aktuelBudgetVersionNr(), FAlternativNr, FStedNr, FProduktionsgren, FBudgetPeriodeFra,
                    FBudgetPeriodeTil, linie, linier, rbVisAlle->isChecked());
                // The answer refreshed the edited objects in place: a rollback would put the old values back.
                esLinier->ClearLog();
                VisSvar(kalkule, linier);
            });
        },
        {.KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
             // The grid goes back to what the server last sent.
             esLinier->Rollback();
             VisFejl(fmErrorPanel, KaldetsFejl(E), linie);
             UpdateControlStates();
             // Repaints after the rollback, as the cells would otherwise go on showing the refused
             // value.
             grLinier->RefreshList();
         }});
}

bool TfrmEnhedsKalkuleEjendom::sletKorrektioner()
{
    fmErrorPanel->RydFejl();
    auto *linie = dynamic_cast<TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    if (!Kalkule() || !linie)
        return false;
    pocLinier->UpdateObject();
    if (!linie->Validate()) {
        VisFejl(fmErrorPanel, nullptr, linie);
        UpdateControlStates();
        return false;
    }
    const std::optional<bool> slettet = KaldOgVisFejl(fmErrorPanel,
        [&] {
            // The first call asks without confirmation. No warnings means the corrections are
            // deleted. If two warnings come back and the user accepts both, the call is repeated
            // with bekraeftet true; if one is declined, there is no second call and the result is
            // false. Warnings that remain after the confirmed call also give false.
            for (bool bekraeftet : {false, true}) {
                TMultiError *advarsler = nullptr;
                MedGenforsoeg([&] {
                    SystemKlasse()->BudgetFacade()->deleteUdvalgteKorrektioner(SystemNummer(), FAlternativNr,
                        FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, linie, bekraeftet, advarsler);
                });
                // Takes over the warnings, so they are released on each of the returns below and
                // before a second round.
                const std::unique_ptr<TMultiError> spurgt(advarsler);
                if (!spurgt || spurgt->Count() == 0)
                    return true;
                if (bekraeftet || !BekraeftHverAdvarsel(spurgt.get()))
                    return false;
            }
            return false;
        },
        {.Ryd = true, .Obj = linie, .KastUdenFejl = false});
    // Tests whether the call went through, not its answer: a declined warning gives a value of
    // false and returns here, while a failed call gives no value and goes on to reset the cell
    // editor.
    if (slettet)
        return *slettet;
    UpdateControlStates();
    grLinier->CancelCellEdit();
    return false;
}

void TfrmEnhedsKalkuleEjendom::mniSletUdvKorrektionerClick()
{
    // The method is public and can be called without the menu, so the lock is tested here too.
    if (!mniSletUdvKorrektioner->isEnabled())
        return;
    const int raekke = grLinier->Row();
    const int top = grLinier->TopRow();
    {
        const TTimeglas timeglas;
        // The delete call returns no lines, so they are read again, but only when something was
        // deleted.
        if (sletKorrektioner())
            indlaesMedKriterier();
    }
    // As after a cell save, the position is restored only when the row is still there.
    if (raekke < grLinier->RowCount()) {
        grLinier->SetRow(raekke);
        grLinier->SetTopRow(top);
    }
}

void TfrmEnhedsKalkuleEjendom::mniFortrydClick()
{
    // The open cell editor is cancelled before the rollback, so its text cannot land on top of the
    // restored values. Saved corrections are out of reach, because a successful save empties the
    // log.
    fmErrorPanel->RydFejl();
    grLinier->CancelCellEdit();
    esLinier->Rollback();
    grLinier->RefreshList();
}

void TfrmEnhedsKalkuleEjendom::mniVisAjourfrtClick()
{
    const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    if (!linie)
        return;
    // A line without a date shows the initials alone after the heading.
    const QString tekst
        = QStringLiteral("Ajourført af:\r\n%1 %2")
              .arg(linie->ajourIni(), linie->ajourDato() ? linie->ajourDato()->FormatDate(false) : QString());
    // The hint is placed 30 above the current cell: a cell whose top is at 120 gives 90.
    const QRect celle = grLinier->CellRect(grLinier->Col(), grLinier->Row());
    VisHint(grLinier, 800, QString(tekst).replace(QLatin1String("\r\n"), QLatin1String("\n")), celle.top() - 30);
}

bool TfrmEnhedsKalkuleEjendom::gemKalkule()
{
    // True means that the caller may go on, and this includes having no calculation to save.
    TEnhedsKalkuleEjendomStateCO *kalkule = Kalkule();
    if (!kalkule)
        return true;
    // Must come before the comparison below, which would otherwise see the comment as it was
    // before the user typed.
    pocEnhedsKalkule->UpdateObject();
    if (!kalkule->Validate()) {
        VisFejl(fmErrorPanel, nullptr, kalkule);
        UpdateControlStates();
        return false;
    }
    // A closed comment field is never sent, so a user without update access can still close and
    // print.
    if (kalkule->kommentar() == FGemtKommentar || !obmMemo->isEnabled())
        return true;
    fmErrorPanel->RydFejl();
    if (!KaldOgVisFejl(fmErrorPanel,
            [kalkule] {
                SystemKlasse()->BudgetFacade()->saveEjendomKalkuleKommentar(kalkule->ObjectID(), kalkule->kommentar());
            },
            {.Ryd = true, .Obj = kalkule, .KastUdenFejl = false})) {
        UpdateControlStates();
        return false;
    }
    // Moved forward only after the server has accepted the comment; a refused one still counts as
    // changed and is sent again next time.
    FGemtKommentar = kalkule->kommentar();
    return true;
}

void TfrmEnhedsKalkuleEjendom::pbLukClick()
{
    if (gemKalkule())
        done(Q27ModalResult::mrOk);
}

void TfrmEnhedsKalkuleEjendom::Udskriv(bool Preview)
{
    // The comment is saved first, and a refusal, already shown to the user, stops the printing.
    if (!gemKalkule())
        return;
    TKOVObjectList hoveder;
    if (TEnhedsKalkuleEjendomStateCO *kalkule = Kalkule())
        hoveder.Add(kalkule);
    TUdskrivBudgetEjendomskalkule udskrift(
        &hoveder, {grLinier->GetObjectList()}, DetaljerVist(), nullptr, FBudgetPeriodeFra, FBudgetPeriodeTil);
    // The list only feeds the constructor and is emptied before the report runs, so nothing after
    // this point may count on its contents.
    hoveder.Clear();
    if (Preview)
        udskrift.visUdskrift(this);
    else
        udskrift.udskriv();
}
