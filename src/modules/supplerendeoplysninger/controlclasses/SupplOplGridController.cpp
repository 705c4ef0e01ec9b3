/*
 * Connects a grid to the facade. A read fetches the flat item list, shows its errors in the panel
 * and has the batch strategy cut the list into line objects. Saving and deleting go to the line
 * itself, with the same parameters as the read, so the parameter object and the panel must outlive
 * the controller.
 */
#include "modules/supplerendeoplysninger/controlclasses/SupplOplGridController.h"

#include <QScopeGuard>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"

TSupplOplGridController::TSupplOplGridController(
    TSupplerendeOplysningerParamStateCO *Param, TfmErrorPanel *Fejlpanel, std::unique_ptr<TSOBatchStrategy> Strategi)
    : FParam(Param)
    , FFejlpanel(Fejlpanel)
    , FStrategi(std::move(Strategi))
{ }

TSupplOplGridController::~TSupplOplGridController() = default;

// Key, direction and count are ignored: each call reads the whole set.
TKOVObjectList *TSupplOplGridController::laesFraServer(int, bool, int)
{
    TMultiError *modtaget = nullptr;
    TKOVObjectList *oplysninger = MedGenforsoeg(
        [&] { return SystemKlasse()->supplerendeOplysningerFacade()->listSupplerendeOplysninger(FParam, modtaget); });
    // Takes over the received errors, so they are freed with or without a panel.
    const std::unique_ptr<TMultiError> fejl(modtaget);
    if (FFejlpanel) {
        // Cleared on every read, so that warnings from an earlier one do not stay beside new
        // lines.
        FFejlpanel->RydFejl();
        if (fejl && fejl->Count() > 0)
            FFejlpanel->VisFejl(fejl.get(), TfmErrorPanel::tyAdvarsel, true);
    }
    return LavLinier(oplysninger);
}

TKOVObjectList *TSupplOplGridController::bygBatches(const TKOVObjectList *Oplysninger) const
{
    auto *linier = new TKOVObjectList;
    // The strategy would answer an empty list with a line of new items; returning here gives a
    // grid without lines instead.
    if (!Oplysninger || Oplysninger->Count() == 0)
        return linier;
    // Ends when the strategy sets the index to -1. A strategy that never did so would keep this
    // loop running.
    for (int indeks = 0; indeks != -1;) {
        const QList<TSupplerendeOplysningStateCO *> batch = FStrategi->naesteBatch(Oplysninger, indeks);
        linier->Add(TSupplerendeOplysningBatchCO::CreateFraListe(batch));
        // Gives back the references that naesteBatch took for its caller; those of the list itself
        // stay.
        for (TSupplerendeOplysningStateCO *opl : batch)
            opl->Free();
    }
    return linier;
}

TKOVObjectList *TSupplOplGridController::LavLinier(TKOVObjectList *Oplysninger) const
{
    // The guard releases the list and its references also when building the lines throws.
    auto frigiv = qScopeGuard([&] { FreeAndNilObjectList(Oplysninger); });
    return bygBatches(Oplysninger);
}

void TSupplOplGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    gemPaaServer(Obj, nullptr);
}

void TSupplOplGridController::gemPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand)
{
    auto *linie = static_cast<TSupplerendeOplysningBatchCO *>(Obj);
    // A line without items has nothing to send and is passed over silently; the delete below makes
    // no such test.
    if (linie->antalOplysninger() > 0)
        linie->commitTilServer(FParam, Tilstand);
}

void TSupplOplGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    sletPaaServer(Obj, nullptr);
}

void TSupplOplGridController::sletPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand)
{
    static_cast<TSupplerendeOplysningBatchCO *>(Obj)->sletOgCommit(FParam, Tilstand);
}

TKOVForretningsKlasse *TSupplOplGridController::nytObjekt()
{
    // Takes the strategy's width, so a new line has as many items as the lines read.
    TSupplerendeOplysningBatchCO *linie = TSupplerendeOplysningBatchCO::CreateTom(FStrategi->antal());
    linie->SetfjernesNaarTom(true);
    return linie;
}

std::unique_ptr<TGridKeyItem> TSupplOplGridController::noegle(TKOVForretningsKlasse *Obj)
{
    static const QStringList layouts[] = {
        {QStringLiteral("produktionsGren"), QStringLiteral("sorteringsGruppe"), QStringLiteral("referenceNummer"),
            QStringLiteral("sted")},
        {QStringLiteral("sorteringsGruppe"), QStringLiteral("referenceNummer"), QStringLiteral("produktionsGren"),
            QStringLiteral("sted")},
        {QStringLiteral("billedKode"), QStringLiteral("sorteringsGruppe"), QStringLiteral("referenceNummer"),
            QStringLiteral("produktionsGren")},
    };
    // Any number outside 0 to 2 falls back to the first layout, which keeps the array index in
    // range.
    const int layout = FNoegleLayout >= 0 && FNoegleLayout <= 2 ? FNoegleLayout : 0;
    return std::make_unique<TPropertyListGKItem>(Obj, layouts[layout]);
}
