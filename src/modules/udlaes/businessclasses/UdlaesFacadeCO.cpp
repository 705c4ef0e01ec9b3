/*
 * Carries the data export's calls between client objects and the server stub. Filters take the
 * longest path, because their types travel inside the filter's state: a save gathers them into it,
 * the answer is spread back by position, and a listing builds a type list for each filter. For a
 * new filter or template, the ids at its level are read before the save; if the answer is lost,
 * they go to the matching Gemt method, which looks for a stored object that is not among them. The
 * export runs return files or mail text, with the server's invalid states beside them.
 */
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"

#include <algorithm>

#include "interfaces/udlaes/dk_kov_q27_udlaes_c.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"

using namespace FacadeCalls;

namespace {

// The filter and each of its types, by position, take the stored filter Gemt.
void UdlaesTagFilter(TExportFilterStateCO *Filter, const udlaes::ExportFilterState &Gemt)
{
    TakeAnswer(Filter, Gemt);
    // The answer's types in the order they were sent.
    const TKOVObjectList *typer = Filter->exportFilterTyper();
    const udlaes::ExportFilterTypeStateArray &gemte = Gemt->exportFilterTyper();
    // Stops at the end of the shorter list: with nine types on the client and seven in the answer,
    // the last two keep what they had. The client's objects are filled in place, so the filter's
    // list and pointers to its types stay valid.
    for (int i = 0; i < gemte.size() && i < typer->Count(); ++i)
        TakeAnswer(static_cast<TExportFilterTypeStateCO *>(typer->Objects(i)), gemte[i]);
}

} // namespace

namespace {

// The current property's system number; 0 without one.
int UdlaesSystemNummer()
{
    // Both steps are checked, so a missing system object and a missing current property give the
    // same 0, which deleteExportFilter sends on as it is.
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    return medlem ? medlem->systemNummer() : 0;
}

} // namespace

KOV_BEGIN_CLASS(TUdlaesFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TUdlaesFacadeCO::TUdlaesFacadeCO() = default;

TUdlaesFacadeCO::~TUdlaesFacadeCO() = default;

void TUdlaesFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<udlaes::TUdlaesFacadeStub>();
}

void TUdlaesFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TUdlaesFacadeCO *>(Source))
        inherited::Assign(Source);
}

udlaes::TUdlaesFacadeStub &TUdlaesFacadeCO::Stub()
{
    // Serves a facade on which CreateNew has not run; the stub is then kept as long as the facade
    // lives.
    if (!FStub)
        FStub = std::make_unique<udlaes::TUdlaesFacadeStub>();
    return *FStub;
}

TExportFilterStateCO *TUdlaesFacadeCO::saveExportFilter(int KredsNr, int SystemNummer, TExportFilterStateCO *Filter)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Filter, [&] {
        const udlaes::ExportFilterState value = Filter->GetState();
        // The types live in the filter's own client list, so they are put into the state here
        // before it is sent. Their order in this array is the order by which UdlaesTagFilter hands
        // out the answer.
        value->setExportFilterTyper(StatesOf<TExportFilterTypeStateCO>(Filter->exportFilterTyper()));
        const udlaes::ExportFilterState saved = Stub().saveExportFilter(KredsNr, SystemNummer, value);
        // An empty id says that nothing stands: the filter goes, and its types with it.
        if (saved->id().isEmpty()) {
            // The return after this skips UdlaesTagFilter, which must not reach for types that
            // have gone with the filter.
            TakeRemainingAnswer(Filter, saved);
            return;
        }
        UdlaesTagFilter(Filter, saved);
    });
    return Filter;
}

// The ids are a snapshot and must be read before the save is sent. If filters A and B are listed
// now, only a filter with another id can later pass for the new one; read after the save, the set
// would hold the new id too and exportFilterGemt would pass it over.
QSet<QString> TUdlaesFacadeCO::exportFiltreFoer(int KredsNr, int SystemNummer)
{
    udlaes::ExportFilterStateArray gemte;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true,
        [&] { gemte = Stub().listExportFiltre(KredsNr, SystemNummer, QString()); });
    return IdsOf(gemte);
}

bool TUdlaesFacadeCO::exportFilterGemt(
    int KredsNr, int SystemNummer, TExportFilterStateCO *Filter, const QSet<QString> &Foer)
{
    // Only a filter that still has its new id is searched for; one with a server id ends here,
    // without a call to the server.
    if (!TKOVCorbaObject::IsNewID(Filter))
        return false;
    udlaes::ExportFilterStateArray gemte;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true,
        [&] { gemte = Stub().listExportFiltre(KredsNr, SystemNummer, QString()); });
    // The server stores a filter of a name beside another of that name: only one it did not list before the save
    // is the one sent, with its name at its level and each of its types as typed (the server fills in the types
    // not sent and gives each an id of its own).
    const TKOVObjectList *typer = Filter->exportFilterTyper();
    // Runs from the types sent to the types stored, so extra stored ones do no harm: if only types
    // 0 and 3 were sent, a stored filter with 0 to 8 is compared on those two. Pairs are found by
    // filterType, not by position, and null entries are passed over.
    const auto typerHolder = [typer](const udlaes::ExportFilterTypeStateArray &Gemte) {
        for (int i = 0; typer && i < typer->Count(); ++i) {
            const udlaes::ExportFilterTypeState sendt
                = static_cast<TExportFilterTypeStateCO *>(typer->Objects(i))->GetState();
            const auto gemt = std::find_if(Gemte.begin(), Gemte.end(),
                [&](const udlaes::ExportFilterTypeState &T) { return T && T->filterType() == sendt->filterType(); });
            // The test for end must come first, since there is no element to compare when the data
            // set is missing.
            if (gemt == Gemte.end() || !HolderSendte(**gemt, *sendt))
                return false;
        }
        return true;
    };
    const udlaes::ExportFilterState gemt = TabtSvar::EnesteGemte(
        gemte, [](const udlaes::ExportFilterState &F) { return F ? F->id() : QString(); },
        [&](const udlaes::ExportFilterState &F) {
            // The id test rules out a filter listed before the save even when all else agrees.
            // Names are trimmed on both sides, so "Standard " as typed matches a stored
            // "Standard"; the types, the costliest comparison, come last.
            return !Foer.contains(F->id()) && F->ejerNiveau() == Filter->ejerNiveau()
                && F->filterNavn().trimmed() == Filter->filterNavn().trimmed() && typerHolder(F->exportFilterTyper());
        });
    if (!gemt)
        return false;
    UdlaesTagFilter(Filter, gemt);
    // Reached only when a stored filter was found and taken; on the returns above, the filter
    // keeps any error it has.
    TQ27CorbaObject::ClearError(Filter);
    return true;
}

void TUdlaesFacadeCO::deleteExportFilter(TExportFilterStateCO *Filter)
{
    DeleteOne(Filter, false,
        [&] { Stub().deleteExportFilter(Filter->ObjectID(), Filter->ejerNiveau(), UdlaesSystemNummer()); });
}

TKOVObjectList *TUdlaesFacadeCO::listExportFiltre(int KredsNr, int SystemNummer, const QString &FilterId)
{
    udlaes::ExportFilterStateArray filtre;
    // The states are also kept outside the lambda, because the loop below reads each filter's
    // types from them.
    TKOVObjectList *liste = ReadList<TExportFilterStateCO>([&] {
        filtre = Stub().listExportFiltre(KredsNr, SystemNummer, FilterId);
        return filtre;
    });
    // Relies on ReadList keeping the order, so that filter i in the list was made from state i.
    for (int i = 0; i < filtre.size() && i < liste->Count(); ++i) {
        TKOVObjectList *typer
            = ListFromStates(TExportFilterTypeStateCO::StaticClass(), ToStates(filtre[i]->exportFilterTyper()));
        // Must come before the temporary list is freed: the filter takes its own reference to each
        // type, and that reference keeps the types alive afterwards.
        static_cast<TExportFilterStateCO *>(liste->Objects(i))->SetexportFilterTyper(typer);
        FreeAndNilObjectList(typer);
    }
    return liste;
}

TUdlaesSkabelonStateCO *TUdlaesFacadeCO::saveUdlaesSkabelon(
    int KredsNr, int SystemNummer, TUdlaesSkabelonStateCO *Skabelon)
{
    // A template has no nested objects to fill, so the whole answer is taken in one step, without
    // the branch on an empty id that saveExportFilter needs.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Skabelon,
        [&] { TakeRemainingAnswer(Skabelon, Stub().saveUdlaesSkabelon(KredsNr, SystemNummer, Skabelon->GetState())); });
    return Skabelon;
}

// The template's counterpart of exportFiltreFoer, with the same rule of order: once the save has
// been sent, the new template's own id could be in the set and udlaesSkabelonGemt would not find
// it.
QSet<QString> TUdlaesFacadeCO::udlaesSkabelonerFoer(int KredsNr, int SystemNummer)
{
    udlaes::UdlaesSkabelonStateArray gemte;
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { gemte = Stub().listUdlaesSkabeloner(KredsNr, SystemNummer); });
    return IdsOf(gemte);
}

bool TUdlaesFacadeCO::udlaesSkabelonGemt(
    int KredsNr, int SystemNummer, TUdlaesSkabelonStateCO *Skabelon, const QSet<QString> &Foer)
{
    udlaes::UdlaesSkabelonStateArray gemte;
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { gemte = Stub().listUdlaesSkabeloner(KredsNr, SystemNummer); });
    // The server stores a template of a name beside another of that name: only one it did not list before the save
    // is the one sent.
    const udlaes::UdlaesSkabelonState sendt = Skabelon->GetState();
    return TagGemt(
        Skabelon, gemte, Foer, [&](const udlaes::TUdlaesSkabelonState &Gemt) { return ErSendtSkabelon(Gemt, *sendt); });
}

// The name is compared by itself and then excluded from HolderSendte by its property name. Left
// in, a name typed with a trailing space could fail against the trimmed one in store. The string
// must therefore follow the property if that is renamed.
bool TUdlaesFacadeCO::ErSendtSkabelon(
    const udlaes::TUdlaesSkabelonState &Gemt, const udlaes::TUdlaesSkabelonState &Sendt)
{
    // Every choice made on it, the name stored trimmed.
    return Gemt.skabelonNavn().trimmed() == Sendt.skabelonNavn().trimmed()
        && HolderSendte(Gemt, Sendt, {"skabelonNavn"});
}

void TUdlaesFacadeCO::deleteUdlaesSkabelon(TUdlaesSkabelonStateCO *Skabelon)
{
    DeleteOne(Skabelon, false, [&] { Stub().deleteUdlaesSkabelon(Skabelon->ObjectID(), Skabelon->ejerNiveau()); });
}

TKOVObjectList *TUdlaesFacadeCO::listUdlaesSkabeloner(int KredsNr, int SystemNummer)
{
    return ReadList<TUdlaesSkabelonStateCO>([&] { return Stub().listUdlaesSkabeloner(KredsNr, SystemNummer); });
}

TKOVObjectList *TUdlaesFacadeCO::udlaesTilPC(
    int SystemNummer, const QString &UdlaesDataId, const TKOVDate *FraDato, const TKOVDate *TilDato, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    TKOVObjectList *liste = ReadList<TUdtraekStateCO>(
        [&] { return Stub().udlaesTilPC(SystemNummer, UdlaesDataId, DatoTal(FraDato), DatoTal(TilDato), fejl); });
    // The stub fills fejl during the call, so the conversion has to wait until ReadList has
    // returned.
    Fejl = TMultiError::CreateFromStates(fejl, false);
    return liste;
}

QString TUdlaesFacadeCO::udlaesViaMail(int SystemNummer, const QString &UdlaesDataId, const TKOVDate *FraDato,
    const TKOVDate *TilDato, QStringList &FilNavne, TMultiError *&Fejl)
{
    // Emptied first, so that a call ending in an exception leaves no names from an earlier run.
    FilNavne.clear();
    generel::InvalidStateStates fejl;
    udlaes::FileNames navne;
    const QString tekst = TQ27CorbaFacade::Guarded(
        [](const std::exception &E) { TQ27CorbaFacade::HandleCallError(E, true); },
        [&] {
            return Stub().udlaesViaMail(SystemNummer, UdlaesDataId, DatoTal(FraDato), DatoTal(TilDato), navne, fejl);
        });
    Fejl = TMultiError::CreateFromStates(fejl, false);
    FilNavne.append(navne);
    return tekst;
}

TUdlaesDataStateCO *TUdlaesFacadeCO::saveUdlaesData(int SystemNummer, TUdlaesDataStateCO *Data)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Data,
        [&] { TakeRemainingAnswer(Data, Stub().saveUdlaesData(SystemNummer, Data->GetState())); });
    return Data;
}

TUdlaesDataStateCO *TUdlaesFacadeCO::hentUdlaesData(int SystemNummer)
{
    return ReadOne<TUdlaesDataStateCO>([&] { return Stub().hentUdlaesData(SystemNummer); });
}
