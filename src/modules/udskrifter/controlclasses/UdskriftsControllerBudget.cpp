// The budget printout runs of TUdskriftsController: the order with its chosen lines printed by the budget
// facade behind the progress dialog, as a PDF or as CSV.

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/controlclasses/UdskriftsControllerKoersel.h"
#include "platform/Exception.h"

// The run's arguments: the order and its lines are held with a reference of the run's own, so the worker
// reads them whatever the dialog does meanwhile.
class TProgressFuncBudgetUdskriftParameters : public TProgressFuncParameters
{
    KOV_CLASS(TProgressFuncBudgetUdskriftParameters, TProgressFuncParameters)

public:
    int BestillingsNummer = 0;
    TKOVForretningsKlasse *Bestilling = nullptr;
    TKOVObjectList Valg;
    QString UdskriftsType;
    bool BeregnIndenUdskrift = false;

    // Meant for one call on a new object: a second call would overwrite Bestilling without giving
    // its reference back. The list is copied, so lines the caller adds or removes later do not
    // reach the run, but the line objects themselves are shared.
    void Hold(TKOVForretningsKlasse *Order, const TKOVObjectList *Linier)
    {
        Bestilling = Order;
        if (Bestilling)
            Bestilling->IncRefCount();
        // The test of Linier stands in the loop condition, so a null list simply leaves Valg
        // empty.
        for (int i = 0; Linier && i < Linier->Count(); ++i)
            Valg.Add(Linier->Objects(i));
        // After the loop, so that the lines just added are the ones counted.
        Valg.IncRefAll();
    }

protected:
    // Counterpart of Hold, run when UdfoerKoersel releases the parameter object.
    ~TProgressFuncBudgetUdskriftParameters() override
    {
        Valg.ClearItems();
        TKOVForretningsKlasse::Free(Bestilling);
    }
};

KOV_BEGIN_CLASS(TProgressFuncBudgetUdskriftParameters, TProgressFuncParameters);
KOV_END_CLASS

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivBudget(QWidget *Owner, int BestillingsNummer,
    const QString &Caption, const QString &UdskriftsType, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg,
    bool BeregnIndenUdskrift, int &Resultat)
{
    // UdfoerKoersel releases this object before it returns, so p must not be touched after that
    // call.
    auto *p = CreateNew<TProgressFuncBudgetUdskriftParameters>();
    p->BestillingsNummer = BestillingsNummer;
    p->UdskriftsType = UdskriftsType;
    p->BeregnIndenUdskrift = BeregnIndenUdskrift;
    p->Hold(Bestilling, Valg);
    const TSystemKlasse *system = SystemKlasse();
    // Read once before the run and captured by value: a repeated attempt prints for the same
    // version and member as the first.
    const int versionNr = system->aktuelBudgetVersionNr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    return UdfoerKoersel(
        Owner, Caption, p,
        [p, versionNr, systemNummer]() -> TKoerselsKald {
            const TBudgetUdskriftKald::TFunktion &kald = Tjeneste<TBudgetUdskriftKald>();
            // A missing service is not raised here, since that would leave UdfoerKoersel before it
            // releases p. The call returned instead throws in the worker, where KoerKald turns the
            // exception into Resultat 1001012.
            if (!kald)
                return []() -> TDialogueUdskriftStateCO * {
                    throw Exception(QStringLiteral("Budgetudskrifter er ikke tilgængelige"));
                };
            // Capturing kald by value copies the function, not the reference, so the worker holds
            // its own.
            return [p, kald, versionNr, systemNummer] {
                return kald(versionNr, systemNummer, p->BestillingsNummer, p->UdskriftsType, p->BeregnIndenUdskrift,
                    p->Bestilling, &p->Valg);
            };
        },
        Resultat);
}

TDialogueUdskriftStateCO *TUdskriftsController::UdlaesBudget(QWidget *Owner, int /*BestillingsNummer*/,
    const QString &Caption, const QString &UdskriftsType, TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg,
    bool BeregnIndenUdskrift, int &Resultat)
{
    // The number passed in is ignored and the order's "bstNr" property is used: an order with
    // bstNr 12 is printed as 12 even though UdskrivBudgetValg passes 0. Without an order the
    // number is 0.
    return UdskrivBudget(Owner, Bestilling ? Bestilling->GetPropertyByName(QStringLiteral("bstNr")).toInt() : 0,
        Caption, UdskriftsType, Bestilling, Valg, BeregnIndenUdskrift, Resultat);
}

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivBudgetValg(QWidget *Owner, TKOVForretningsKlasse *Bestilling,
    const TKOVObjectList *Valg, const QString &UdskriftsType, bool BeregnIndenUdskrift, int &Resultat)
{
    // Upper and lower case count as equal, so "csv" also gives "Udlæser..."; the type itself goes
    // on to the server call as it was given.
    const QString caption = UdskriftsType.compare(QLatin1String("CSV"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("Udlæser...")
        : QStringLiteral("Udskriver...");
    return UdlaesBudget(Owner, 0, caption, UdskriftsType, Bestilling, Valg, BeregnIndenUdskrift, Resultat);
}
