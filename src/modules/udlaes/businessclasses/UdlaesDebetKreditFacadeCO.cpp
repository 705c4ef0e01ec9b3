/*
 * Carries the debit/credit export's calls from client objects to the server stub and brings the
 * answers back. The remote calls are passed as lambdas to shared helpers, which run them and deal
 * with errors. A save takes the server's answer into the interval that was sent; if that answer is
 * lost, udlaesIntervalGemt reads the list again and looks for the interval by its values. The two
 * export runs collect the server's invalid states beside their result and turn them into Fejl once
 * the call is over.
 */
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"

#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_c.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TUdlaesDebetKreditFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TUdlaesDebetKreditFacadeCO::TUdlaesDebetKreditFacadeCO() = default;

TUdlaesDebetKreditFacadeCO::~TUdlaesDebetKreditFacadeCO() = default;

void TUdlaesDebetKreditFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<udlaesdebetkredit::TUdlaesDebetKreditFacadeStub>();
}

void TUdlaesDebetKreditFacadeCO::Assign(TObject *Source)
{
    // A null Source, or one of another class, fails the cast and is passed over without an error.
    if (dynamic_cast<TUdlaesDebetKreditFacadeCO *>(Source))
        inherited::Assign(Source);
}

udlaesdebetkredit::TUdlaesDebetKreditFacadeStub &TUdlaesDebetKreditFacadeCO::Stub()
{
    // Serves a facade on which CreateNew has not run; once made, the stub is shared by all later
    // calls.
    if (!FStub)
        FStub = std::make_unique<udlaesdebetkredit::TUdlaesDebetKreditFacadeStub>();
    return *FStub;
}

TKOVObjectList *TUdlaesDebetKreditFacadeCO::listIntervaller(udlaesdebetkredit::UdlaesIntervalType IntervalType)
{
    return ReadList<TUdlaesIntervalStateCO>([&] { return Stub().listIntervaller(IntervalType); });
}

void TUdlaesDebetKreditFacadeCO::saveUdlaesInterval(
    udlaesdebetkredit::UdlaesIntervalType IntervalType, TUdlaesIntervalStateCO *Interval)
{
    // The answer is taken inside the guarded lambda, so an exception raised while taking it
    // reaches the same handler as one from the call itself.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Interval,
        [&] { TakeRemainingAnswer(Interval, Stub().saveUdlaesInterval(IntervalType, Interval->GetState())); });
}

bool TUdlaesDebetKreditFacadeCO::udlaesIntervalGemt(
    udlaesdebetkredit::UdlaesIntervalType IntervalType, TUdlaesIntervalStateCO *Interval)
{
    udlaesdebetkredit::UdlaesIntervalStateArray gemte;
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { gemte = Stub().listIntervaller(IntervalType); });
    // A new interval is known by its accounts and sign among those of its kind.
    return TagGemt(Interval, gemte, [Interval](const udlaesdebetkredit::TUdlaesIntervalState &Gemt) {
        // All four values must agree: a stored interval with the same accounts that differs only
        // in vendFortegn is not taken for the one sent.
        return Gemt.fraInterval() == Interval->fraInterval() && Gemt.tilInterval() == Interval->tilInterval()
            && Gemt.tilKontonummer() == Interval->tilKontonummer() && Gemt.vendFortegn() == Interval->vendFortegn();
    });
}

void TUdlaesDebetKreditFacadeCO::deleteUdlaesInterval(TUdlaesIntervalStateCO *Interval)
{
    // A new interval's "[NEW]" id means nothing to the server, which may refuse it and keep the row.
    DeleteOne(Interval, false, [&] { Stub().deleteUdlaesInterval(Interval->ObjectID()); });
}

TKOVObjectList *TUdlaesDebetKreditFacadeCO::udlaesDebetKreditTilPC(udlaesdebetkredit::UdlaesType UdlaesType,
    int SystemNummer, bool UdenInterne, const TKOVDate *FraDato, const TKOVDate *TilDato, TMultiError *&Fejl)
{
    // Declared outside the lambda because the stub fills it during the call and it is read after
    // ReadList has returned.
    generel::InvalidStateStates fejl;
    TKOVObjectList *liste = ReadList<TUdtraekDebetKreditStateCO>([&] {
        return Stub().udlaesDebetKreditTilPC(
            UdlaesType, SystemNummer, UdenInterne, DatoTal(FraDato), DatoTal(TilDato), fejl);
    });
    Fejl = TMultiError::CreateFromStates(fejl, false);
    return liste;
}

QString TUdlaesDebetKreditFacadeCO::udlaesDebetKreditViaMail(udlaesdebetkredit::UdlaesType UdlaesType, int SystemNummer,
    bool UdenInterne, const TKOVDate *FraDato, const TKOVDate *TilDato, QStringList &FilNavne, TMultiError *&Fejl)
{
    // Emptied before the call, so that names from an earlier run are gone even if this one ends in
    // an exception.
    FilNavne.clear();
    generel::InvalidStateStates fejl;
    udlaesdebetkredit::FileNames navne;
    const QString tekst
        = TQ27CorbaFacade::Guarded([](const std::exception &E) { TQ27CorbaFacade::HandleCallError(E, true); },
            [&] {
                return Stub().udlaesDebetKreditViaMail(
                    UdlaesType, SystemNummer, UdenInterne, DatoTal(FraDato), DatoTal(TilDato), navne, fejl);
            });
    // Must follow the call: converted any earlier, the states would still be empty and the
    // server's errors would be lost.
    Fejl = TMultiError::CreateFromStates(fejl, false);
    FilNavne.append(navne);
    return tekst;
}
