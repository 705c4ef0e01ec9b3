/*
 * Copies calculations into a new period from a grid of two rows, index 0 the source and index 1
 * the target. Loading fetches both rows from the server for the given method and definition id and
 * puts the cursor on the target. Pressing the copy button finishes the current row, asks for
 * confirmation and passes both rows to KopierKalkuler, which makes the server call and settles a
 * lost answer. The outcome, count or error, is shown in the error panel.
 */
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The closing true stands on fraDato and tilDato, the same two properties MaaRedigere can open for
// editing.
const TQ27Kolonne kKkKolonner[] = {
    {"", "", "kopierFraTil", tyString, 90, 20},
    {"Periode", "Fra", "fraDato", tyDate, 100, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "tilDato", tyDate, 92, 10, 0, 0, taLeftJustify, true},
    {"Produktionsgreninterval", "Fra", "fraProduktionsgren", tyInteger, 126, 5, 5, 0, taRightJustify},
    {"-", "Til", "tilProduktionsgren", tyInteger, 126, 5, 5, 0, taRightJustify},
    {"Kalkule", "", "kopiMetode", tyString, 102, 40},
    {"Linie", "Fra", "fraLinieNr", tyInteger, 78, 10, 10, 0, taRightJustify},
    {"-", "Til", "tilLinieNr", tyInteger, 78, 10, 10, 0, taRightJustify},
    {"Ajourført", "Af", "ajourIni", tyString, 66, 6},
    {"-", "Dato", "ajourDato", tyDate, 72},
};

// MaaRedigere recognises the target row by this text, so it must equal the server's kopierFraTil
// exactly; with any other spelling no cell could be edited.
const QString kKkKopierTil = QStringLiteral("Kopier til");

} // namespace

TfrmKalkuleKopi::TfrmKalkuleKopi(QWidget *Owner)
    : TfrmKalkuleKopiSuper(Owner)
{
    setObjectName(QStringLiteral("frmKalkuleKopi"));
    setWindowTitle(QStringLiteral("Kalkulekopi"));
    Opbyg(lbOverskrift, "lbOverskrift", "Kopiering af periode og kalkuler", grKopiKalkule, "grKopiKalkule",
        QSize(960, 110), kKkKolonner, true);
    // A changed cell clears the panel, so that a message about the old dates does not stay beside
    // the new ones.
    grKopiKalkule->SetOnKOVNewValue(
        [this](TKOVForretningsKlasse *, const QString &, TKOVError *&) { fmErrorPanel->RydFejl(); });
    connect(btnKopier, &QPushButton::clicked, this, [this] { Kopier(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    resize(1000, 260);
}

int KopierKalkuler(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Udvalgte, TKalkuleKopiStateCO *Til)
{
    // Copies whose answer was lost are looked for before the copy goes again: a repeat would copy the definitions
    // once more.
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Read before the first attempt: once a copy may have gone through, the state to compare with
    // can no longer be fetched.
    const TabtSvar::TFoerGemning foer = MedGenforsoeg([&] { return facade->kalkulerFoerKopi(Til); });
    int antal = 0;
    GemEnGang(
        [&] { antal = Udvalgte ? facade->kopierUdvalgteKalkuler(Udvalgte, Til) : facade->kopierKalkuler(Fra, Til); },
        [&] { return facade->kalkulerKopieret(Fra, Udvalgte, Til, foer, antal); });
    return antal;
}

bool TfrmKalkuleKopi::VisKalkuleKopi(QWidget *Owner, const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId)
{
    const std::unique_ptr<TfrmKalkuleKopi> dialog(TfrmQ27Dialog::Create<TfrmKalkuleKopi>(Owner));
    dialog->IndlaesKopiLinier(Udvalgte, Metode, KildeId);
    dialog->exec();
    return dialog->Resultat();
}

void TfrmKalkuleKopi::IndlaesKopiLinier(const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId)
{
    // The pointer is kept for method 2 alone and must stay valid until the copy is done. A list
    // passed with method 1 is dropped.
    FUdvalgte = Metode == UdvalgteDefinitioner ? Udvalgte : nullptr;
    FMetode = Metode;
    FKildeId = KildeId;
    FResultat = false;
    TKOVObjectList *raekker = nullptr;
    // The guard holds the pointer by reference because it is assigned later, inside the read. It
    // frees the fetched list on every way out, also by an exception.
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    LaesOgVisFejl(fmErrorPanel, [this, &raekker] {
        const TTimeglas timeglas;
        raekker = SystemKlasse()->BudgetFacade()->listKalkuleKopiState(FKildeId, FMetode);
    });
    grKopiKalkule->GenindlaesListe(raekker);
    // The cursor starts on the target's start date.
    if (Raekke(1)) {
        // FixedRows() is the grid row of the source, so the target is one further down: with two
        // heading rows, numbered 0 and 1, the source is row 2 and the target row 3.
        grKopiKalkule->GotoCell(grKopiKalkule->Col(), grKopiKalkule->FixedRows() + 1);
        grKopiKalkule->GaaTilKolonne(QStringLiteral("fraDato"));
    }
    // The zero timer waits for the event loop, which VisKalkuleKopi enters with exec, so the focus
    // is set after this loading is over.
    QTimer::singleShot(0, grKopiKalkule, [this] { grKopiKalkule->setFocus(); });
}

// Null without a list, past its end or for an object of another class. Index is checked upwards
// only and must not be negative.
TKalkuleKopiStateCO *TfrmKalkuleKopi::Raekke(int Index) const
{
    const TKOVObjectList *liste = grKopiKalkule->GetObjectList();
    return liste && Index < liste->Count() ? dynamic_cast<TKalkuleKopiStateCO *>(liste->Objects(Index)) : nullptr;
}

QString TfrmKalkuleKopi::AntalTekst(int Antal)
{
    if (Antal == 0)
        return QStringLiteral("Ingen kalkuler");
    if (Antal == 1)
        return QStringLiteral("1 kalkule");
    return QStringLiteral("%1 kalkuler").arg(Antal);
}

// Three conditions must hold: the target row, one of the two period dates, and update access. On
// the source row fraDato therefore stays locked, as does ajourDato on the target. The base class
// also greys the cells by this answer.
bool TfrmKalkuleKopi::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    const auto *raekke = dynamic_cast<const TKalkuleKopiStateCO *>(Obj);
    return raekke && raekke->kopierFraTil() == kKkKopierTil
        && (Egenskab == QLatin1String("fraDato") || Egenskab == QLatin1String("tilDato"))
        && HarOpdateringsAdgang(QLatin1Char('E'), false);
}

void TfrmKalkuleKopi::Kopier()
{
    // Kopier is public and can be called without the button, so the button's state is tested here
    // too; after a successful copy it stops a second one.
    if (!btnKopier->isEnabled())
        return;
    // Set before the steps that can stop the copy, so a declined question still gives True.
    FResultat = true;
    // The row being edited is finished before its dates are used; if that fails, the question is
    // not asked.
    if (!grKopiKalkule->UpdateCurrentRow())
        return;
    if (!Bekraeft(StartSpoergsmaal))
        return;
    fmErrorPanel->RydFejl();
    TKalkuleKopiStateCO *fra = Raekke(0);
    TKalkuleKopiStateCO *til = Raekke(1);
    if (!fra || !til)
        return;
    const bool kopieret = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            const int antal = KopierKalkuler(fra, FMetode == UdvalgteDefinitioner ? FUdvalgte : nullptr, til);
            // The panel shows the success message as well, with 3 copied giving "3 kalkuler".
            VisFejl(fmErrorPanel, KalkulerKopieret, {AntalTekst(antal)});
            // Reached only when the copy did not throw. After an error the button stays enabled,
            // and the period can be corrected and tried again.
            btnKopier->setEnabled(false);
        },
        {.Ryd = true, .Obj = til, .KastUdenFejl = false});
    if (!kopieret) {
        // After a failed copy the cursor goes to the target's end date, ready for a correction.
        grKopiKalkule->GotoCell(grKopiKalkule->Col(), grKopiKalkule->FixedRows() + 1);
        grKopiKalkule->GaaTilKolonne(QStringLiteral("tilDato"));
    }
}
