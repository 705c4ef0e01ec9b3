/*
 * Reads item rows from the server page by page and numbers them, so that the handle beside a
 * page's edge leads to the item number the next read starts from. TagSoegning freezes the caller's
 * search in a copy and empties the handle tables; laesFraServer pages through that copy and has
 * Nummerer number the rows before the callback and the caller get the list. KeyValue finds a row's
 * handle again by its address. FLaas guards the tables, counters and current copy, but is not held
 * during the server call.
 */
#include "modules/fakturering/controlclasses/VareGridController.h"

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The handles start in the middle of the positive integers: pages before the first one count down.
constexpr int kVareHandleStart = 1 << 30;

TVareSoegeParamStateCO *KopiAfVareSoegning(TVareSoegeParamStateCO *Kilde)
{
    auto *kopi = CreateNew<TVareSoegeParamStateCO>();
    kopi->Assign(Kilde);
    kopi->SetkontonummerFra(Kilde->kontonummerFra());
    kopi->SetkontonummerTil(Kilde->kontonummerTil());
    return kopi;
}

} // namespace

// First above last means that no row is numbered yet. TagSoegning must run here, as the other
// methods use FSoegning without a null test.
TVareGridController::TVareGridController(TQ27Grid *Grid, TVareSoegeParamStateCO *SoegeParam, TfmErrorPanel *Panel)
    : FGrid(Grid)
    , FSoegeParam(SoegeParam)
    , FPanel(Panel)
    , FFoersteHandle(kVareHandleStart)
    , FSidsteHandle(kVareHandleStart - 1)
{
    TagSoegning();
}

TVareGridController::~TVareGridController()
{
    for (TVareSoegeParamStateCO *soeg : FTidligere)
        TKOVForretningsKlasse::Free(soeg);
    TKOVForretningsKlasse::Free(FSoegning);
}

void TVareGridController::TagSoegning()
{
    TVareSoegeParamStateCO *kopi = KopiAfVareSoegning(FSoegeParam);
    const std::lock_guard laas(FLaas);
    // A read under way may still use the one before: it goes with the controller.
    if (FSoegning)
        FTidligere.push_back(FSoegning);
    FSoegning = kopi;
    // Handles given before this no longer lead to an item number, and the numbering starts over at
    // 1073741824.
    FHandles.clear();
    FVareNumre.clear();
    FFoersteHandle = kVareHandleStart;
    FSidsteHandle = kVareHandleStart - 1;
}

TVareSoegeParamStateCO *TVareGridController::Soegning()
{
    const std::lock_guard laas(FLaas);
    return FSoegning;
}

// The count, direction and offset are left out: laesFraServer writes them into the copy while
// paging, so they say nothing about the criteria.
bool TVareGridController::SoegningAendret(TVareSoegeParamStateCO *Soeg)
{
    const std::lock_guard laas(FLaas);
    return Soeg->vareNr() != FSoegning->vareNr() || Soeg->vareNrSpecifik() != FSoegning->vareNrSpecifik()
        || Soeg->vareBetegnelse() != FSoegning->vareBetegnelse() || Soeg->salgsPris() != FSoegning->salgsPris()
        || Soeg->kontonummerFra()->AsInteger() != FSoegning->kontonummerFra()->AsInteger()
        || Soeg->kontonummerTil()->AsInteger() != FSoegning->kontonummerTil()->AsInteger();
}

// Noegle is -1 for the first page, otherwise the handle just outside the rows already read. After
// handles 1073741824 to 1073741873, Noegle 1073741874 going forward looks up the item number of
// 1073741873.
TKOVObjectList *TVareGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    if (Noegle < -1) {
        auto *tom = new TKOVObjectList();
        if (FOnPostLaesFraServer)
            FOnPostLaesFraServer(tom);
        return tom;
    }
    // Only the fetch thread reads pages, one at a time: the copy is its own.
    TVareSoegeParamStateCO *soeg = Soegning();
    soeg->Setantal(Antal);
    if (Noegle >= 0) {
        soeg->Setfremad(Frem);
        const std::lock_guard laas(FLaas);
        soeg->Setoffset(FVareNumre.value(Frem ? Noegle - 1 : Noegle + 1));
    }
    TKOVObjectList *liste = nullptr;
    try {
        liste = MedGenforsoeg([&] { return SystemKlasse()->faktureringFacade()->listVarer(soeg); });
    } catch (const EKOVSaveException &E) {
        TfrmQ27::VisFejlFraTraad(FPanel, TfrmQ27::KaldetsFejl(E));
    } catch (const std::exception &) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), FejlUventet, QString(),
            {QStringLiteral("Uventet fejl i forbindelse med listVarer i VareGridController")}));
        TfrmQ27::VisFejlFraTraad(FPanel, fejl.get());
    }
    // A failed read has shown its error by now and goes on as an empty list, so the callback still
    // runs.
    if (!liste)
        liste = new TKOVObjectList();
    Nummerer(liste, Noegle < 0 || Frem);
    if (FOnPostLaesFraServer)
        FOnPostLaesFraServer(liste);
    return liste;
}

// Going back from 1073741824 with three rows, the last gets 1073741823 and the first 1073741821.
void TVareGridController::Nummerer(TKOVObjectList *Liste, bool Frem)
{
    const std::lock_guard laas(FLaas);
    const int antal = Liste->Count();
    for (int n = 0; n < antal; ++n) {
        // A page before the first counts down from its last row, so that the handles rise down the grid.
        auto *vare = static_cast<TVareStateCO *>(Liste->Objects(Frem ? n : antal - 1 - n));
        const int handle = Frem ? ++FSidsteHandle : --FFoersteHandle;
        FHandles.insert(vare, handle);
        FVareNumre.insert(handle, vare->vareNr());
    }
}

int TVareGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    auto *vare = dynamic_cast<TVareStateCO *>(Obj);
    if (!vare)
        return -1;
    const std::lock_guard laas(FLaas);
    const auto fundet = FHandles.constFind(vare);
    // An object at the address of one read before is another row.
    if (fundet != FHandles.cend() && FVareNumre.value(*fundet) == vare->vareNr())
        return *fundet;
    // A row not met before goes after the last handle. If its address was known, the old handle
    // keeps its item number and can still start a page.
    const int handle = ++FSidsteHandle;
    FHandles.insert(vare, handle);
    FVareNumre.insert(handle, vare->vareNr());
    return handle;
}
