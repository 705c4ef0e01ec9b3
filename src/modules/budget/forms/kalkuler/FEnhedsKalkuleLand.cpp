/*
 * Shows the national unit calculation read-only, recalculates it from the criteria chosen in
 * grUdvalg, and can transfer it to the property's own calculation. hentKalkule reads the
 * calculation with its criteria and also looks up whether the property's calculation is locked;
 * indlaesMedKriterier sends the criteria back and shows the new lines. opdaterNavigering turns
 * that lock, the task's lock and the access into the state of pbOverfoer. A transferred
 * calculation waits in FOverfoertKalkule until visLandskalkule takes it out and hands it to its
 * caller.
 */
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleLand.h"

#include <iterator>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/i/MuligeUdvaelgelsesKriterierState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetlandskalkule.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// What each of the first five feed plans means.
const char *const kFoderplanTekster[] = {
    "Sommer: Afgræsning. Vinter: 50 % Græsensilage, 50 % Majshelsæd",
    "Sommer: Afgræsning. Vinter: 25 % Græsensilage, 75 % Majshelsæd",
    "Sommer: Afgræsning. Vinter: Græsensilage, Majshelsæd, Kolbemajs",
    "Staldfodring hele året: 1/3 Græsensilage, 2/3 Majshelsæd",
    "Norfor, staldfodring hele året: 1/3 Græsensilage, 2/3 Majshelsæd",
};

// The lighter grey is the ordinary background, the darker one marks a write-protected field, and
// the third tint an account that is not write-protected.
const QColor kLandGraa(0xEA, 0xEA, 0xEA);
const QColor kLandSkrivebeskyttet(0xB2, 0xB4, 0xBF);
const QColor kLandKonto(0xD2, 0xE1, 0xF6);

} // namespace

TfrmEnhedsKalkuleLand::TfrmEnhedsKalkuleLand(QWidget *Owner)
    : TfrmEnhedsKalkuleSuper(
        {"Landskalkule", "Enhedskalkule - Land", "Gyldighedsperiode", "TEnhedsKalkuleLandStateCO", HelpContext, 847,
            true, true, "Forrige landskalkule", "Næste landskalkule", "Vis alle / Vis anvendte"},
        Owner)
{
    setObjectName(QStringLiteral("frmEnhedsKalkuleLand"));
    FRedigerMenu->addAction(mniForrige);
    FRedigerMenu->addAction(mniNste);

    OpretUdvalg(150, QStringLiteral("Vis &indhold"), [this] { return HarEjendomsAdgang(); });
    pbOverfoer = new QPushButton(QStringLiteral("Ov&erfør"), this);
    pbOverfoer->setObjectName(QStringLiteral("pbOverfoer"));
    pbOverfoer->setAutoDefault(false);
    FKnapper->insertWidget(1, pbOverfoer);
    obmMemo->setReadOnly(true);

    grLinier->SetKOVEditable(false);
    // Refuses each cell as well, so a column that is marked editable still opens nothing.
    grLinier->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });
    grLinier->SetOnKOVCellColors([this](TObject *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        // Access is tested before protection, so without it all cells get the same light grey. The
        // tints only inform, as no cell can be edited here.
        if (!linie || !HarEjendomsAdgang())
            Baggrund = kLandGraa;
        else if (Skrivebeskyttet(linie, Egenskab))
            Baggrund = kLandSkrivebeskyttet;
        else
            Baggrund = Egenskab == QLatin1String("konto") ? kLandKonto : kLandGraa;
    });

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
}

TfrmEnhedsKalkuleLand::~TfrmEnhedsKalkuleLand()
{
    // Releases a transferred calculation that nobody fetched. After TagOverfoertKalkule the field
    // is null, so the caller's object is not touched.
    TKOVForretningsKlasse::Free(FOverfoertKalkule);
}

TEnhedsKalkuleEjendomStateCO *TfrmEnhedsKalkuleLand::visLandskalkule(int Produktionsgren, int AlternativNr, int StedNr,
    const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast)
{
    std::unique_ptr<TfrmEnhedsKalkuleLand> form(
        TfrmQ27Dialog::Create<TfrmEnhedsKalkuleLand>(QApplication::activeWindow()));
    form->Aabn(Produktionsgren, AlternativNr, StedNr, BudgetPeriodeFra, BudgetPeriodeTil, OpgaveLaast);
    form->exec();
    // Has to be fetched before the form is deleted on return, because the destructor would release
    // it. Ownership passes to the caller.
    return form->TagOverfoertKalkule();
}

TEnhedsKalkuleLandStateCO *TfrmEnhedsKalkuleLand::Kalkule() const
{
    return dynamic_cast<TEnhedsKalkuleLandStateCO *>(pocEnhedsKalkule->CurrentObject());
}

TEnhedsKalkuleEjendomStateCO *TfrmEnhedsKalkuleLand::TagOverfoertKalkule()
{
    // Empties the field in the same step, so the calculation has one owner and a second call
    // returns null.
    return std::exchange(FOverfoertKalkule, nullptr);
}

std::optional<TfrmEnhedsKalkuleSuper::THoved> TfrmEnhedsKalkuleLand::Hoved() const
{
    const TEnhedsKalkuleLandStateCO *kalkule = Kalkule();
    if (!kalkule)
        return std::nullopt;
    return THoved{kalkule->navn(), kalkule->kalkuleperiodeFra(), kalkule->kalkuleperiodeTil()};
}

TKOVObjectList *TfrmEnhedsKalkuleLand::hentNavigering()
{
    return SystemKlasse()->BudgetFacade()->listEjdAnvendteProduktionsgreneMedEjendomskalkule(
        SystemNummer(), FBudgetPeriodeFra, FBudgetPeriodeTil);
}

void TfrmEnhedsKalkuleLand::hentKalkule()
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    for (;;) {
        grLinier->ClearList();
        TKOVObjectList *linier = nullptr;
        TKOVObjectList *kriterier = nullptr;
        TEnhedsKalkuleLandStateCO *kalkule = facade->listEnhedsKalkuleLand(SystemNummer(), FProduktionsgren,
            FBudgetPeriodeFra, FBudgetPeriodeTil, linier, kriterier, rbVisAlle->isChecked(), FAlternativNr);
        pocEnhedsKalkule->SetObject(kalkule);
        TKOVForretningsKlasse::Free(kalkule);
        // Reset before each lookup, so that a lock found for the previous branch does not linger
        // when this branch has no property calculation.
        FEjendomskalkuleLaast = false;
        // Only the lock is wanted from this second read, so its lines are released at once. A
        // property without a calculation is reported as an exception with the code
        // IngenEjendomskalkule; that is a normal case here and leaves the lock false.
        try {
            TKOVObjectList *ejendomsLinier = nullptr;
            TEnhedsKalkuleEjendomStateCO *ejendom = facade->listEnhedsKalkuleEjendom(SystemNummer(), FAlternativNr,
                FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, ejendomsLinier, false);
            FreeAndNilObjectList(ejendomsLinier);
            FEjendomskalkuleLaast = ejendom && ejendom->laast();
            TKOVForretningsKlasse::Free(ejendom);
        } catch (const EKOVSaveException &E) {
            const TKOVError *fejl = KaldetsFejl(E);
            if (!fejl || fejl->Code() != IngenEjendomskalkule) {
                // Any other error is passed on, and the two lists already received must be
                // released first because nothing else holds them yet.
                FreeAndNilObjectList(linier);
                FreeAndNilObjectList(kriterier);
                throw;
            }
        }
        // The local pointer was released above and is only tested for null; the name itself is
        // read through the controller.
        FKalkuleNavn = kalkule ? Kalkule()->navn() : QString();
        // Without lines in use the form shows all lines.
        if (rbVisAnvendte->isChecked() && (!linier || linier->Count() == 0)) {
            // Both lists of the discarded answer are released before the repeat. Checking
            // rbVisAlle has to uncheck rbVisAnvendte, or the loop would not end.
            FreeAndNilObjectList(linier);
            FreeAndNilObjectList(kriterier);
            rbVisAlle->setChecked(true);
            continue;
        }
        // When the server sends no criteria, the grid keeps the ones it has.
        if (kriterier)
            grUdvalg->ShowList(kriterier);
        FreeAndNilObjectList(kriterier);
        VisLinier(linier);
        return;
    }
}

void TfrmEnhedsKalkuleLand::indlaesMedKriterier()
{
    // Sends the criteria as they stand in the grid. The answer brings no criteria back, so the
    // user's choices stay in place while the head and the lines are replaced.
    const bool indlaest = KaldOgVisFejl(fmErrorPanel,
        [this] {
            MedGenforsoeg([this] {
                // The facade keeps line objects still held: released first, they come back as the server has them.
                grLinier->ClearList();
                TKOVObjectList *linier = nullptr;
                TEnhedsKalkuleLandStateCO *kalkule = SystemKlasse()->BudgetFacade()->listEnhedsKalkuleLandMedKriterier(
                    SystemNummer(), FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, linier,
                    grUdvalg->GetObjectList(), rbVisAlle->isChecked(), FAlternativNr);
                pocEnhedsKalkule->SetObject(kalkule);
                TKOVForretningsKlasse::Free(kalkule);
                FKalkuleNavn = kalkule ? Kalkule()->navn() : QString();
                VisLinier(linier);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!indlaest)
        VisIkkeDefineret();
}

void TfrmEnhedsKalkuleLand::opdaterNavigering()
{
    TfrmEnhedsKalkuleSuper::opdaterNavigering();
    // Transfer needs update access, an unlocked task, an unlocked property calculation and a
    // calculation to transfer. The lock is the one found by the latest hentKalkule.
    pbOverfoer->setEnabled(HarEjendomsAdgang() && !FOpgaveLaast && !FEjendomskalkuleLaast && Kalkule());
}

void TfrmEnhedsKalkuleLand::mniVisMulighederClick()
{
    const auto *kriterie = dynamic_cast<const TUdvaelgelsesKriterieStateCO *>(grUdvalg->GetCurrentObject());
    if (!kriterie)
        return;
    // The comparison ignores case, so "Foderplan" matches as well.
    const bool foderplan = kriterie->tekst().toUpper() == QLatin1String("FODERPLAN");
    QStringList tekster;
    const auto muligheder = kriterie->muligeKriterier();
    for (qsizetype i = 0; i < muligheder.size(); ++i) {
        QString tekst = muligheder.at(i)->kriterieTekst();
        // Texts are matched by position: option 0 gets the first explanation and option 4 the
        // last, while option 5 and later show the server's text alone. The order of the array must
        // therefore follow the order of the options.
        if (foderplan && i < qsizetype(std::size(kFoderplanTekster)))
            tekst += QStringLiteral(" - ") + QString::fromUtf8(kFoderplanTekster[i]);
        tekster.append(tekst);
    }
    // Just right of the criterion column, above the current row.
    const QRect celle = grUdvalg->CellRect(1, grUdvalg->Row());
    // Lifts the hint by 16 for one line and 13 for each further one: five options give 13 * 4 + 16
    // = 68.
    const int forskydning = 13 * (int(tekster.size()) - 1) + 16;
    VisHint(grUdvalg, celle.right() + 1, tekster.join(QLatin1Char('\n')), celle.top() - forskydning);
}

void TfrmEnhedsKalkuleLand::pbOverfoerClick()
{
    fmErrorPanel->RydFejl();
    TEnhedsKalkuleLandStateCO *kalkule = Kalkule();
    if (!kalkule || !pbOverfoer->isEnabled())
        return;
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Kept as a lambda because the same transfer may be sent twice, first unconfirmed and then
    // with the user's consent.
    const auto overfoer = [&](bool Bekraeftet) {
        TKOVForretningsKlasse::Free(FOverfoertKalkule);
        FOverfoertKalkule = facade->overfoerEnhedsKalkuleLandTilEjendom(SystemNummer(), FAlternativNr, FStedNr,
            FBudgetPeriodeFra, FBudgetPeriodeTil, kalkule, grUdvalg->GetObjectList(), Bekraeftet);
    };
    try {
        overfoer(false);
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = KaldetsFejl(E);
        // An existing property calculation is the one refusal that becomes a question. Any other
        // error is shown, and the form stays open.
        if (!fejl || fejl->Code() != EjendomskalkuleFindes) {
            visFejlmeddelelse(const_cast<TKOVError *>(fejl), nullptr);
            return;
        }
        const std::unique_ptr<TKOVError> spoergsmaal(
            TKOVError::CreateCode(QString(), EjendomskalkuleFindes, QString()));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
        // Every answer but 6 returns with the form open and without the confirmed transfer being
        // sent.
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 6)
            return;
        try {
            overfoer(true);
        } catch (const EKOVSaveException &Igen) {
            visFejlmeddelelse(const_cast<TKOVError *>(KaldetsFejl(Igen)), nullptr);
            return;
        }
    }
    // Reached only when one of the two transfers went through, so the form closes with the result
    // ready for visLandskalkule.
    done(Q27ModalResult::mrOk);
}

void TfrmEnhedsKalkuleLand::Udskriv(bool Preview)
{
    TKOVObjectList hoveder;
    if (TEnhedsKalkuleLandStateCO *kalkule = Kalkule())
        hoveder.Add(kalkule);
    // Lines and criteria are taken from the grids, so the print matches what is on the screen,
    // including the choice between all lines and lines in use.
    TUdskrivBudgetlandskalkule udskrift(&hoveder, {grLinier->GetObjectList()}, {grUdvalg->GetObjectList()},
        DetaljerVist(), nullptr, FBudgetPeriodeFra, FBudgetPeriodeTil);
    hoveder.Clear();
    if (Preview)
        udskrift.visUdskrift(this);
    else
        udskrift.udskriv();
}
