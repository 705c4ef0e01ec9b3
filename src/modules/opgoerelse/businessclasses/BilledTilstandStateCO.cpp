/*
 * Keeps four date-and-time pairs in step between the client object and the server value
 * opgoerelse::TBilledTilstandState. The pairs are created once in the constructor; after that the
 * setters, Assign and the load only change their contents, so a pointer handed out by a getter
 * stays valid while the object lives. CopyState builds a fresh value when saving and fills the
 * pairs when loading, and each loaded pair then passes through SafeKlok, which empties the time
 * when the date is 0. The other members travel through AssignMembers, MembersToValue and
 * MembersFromValue.
 */
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"
#include "modules/main/ClientMemberCopy.h"

// Each typed value is given this object and its property name, the same name its getter later
// passes to Loaded. The braces fill TOmraade in declaration order, date before time.
TBilledTilstandStateCO::TBilledTilstandStateCO()
    : FMoms{std::make_unique<TKOVDate>(this, QStringLiteral("momsDato")),
        std::make_unique<TKOVTime>(this, QStringLiteral("momsKlok"))}
    , FSkat{std::make_unique<TKOVDate>(this, QStringLiteral("skatDato")),
          std::make_unique<TKOVTime>(this, QStringLiteral("skatKlok"))}
    , FDrift{std::make_unique<TKOVDate>(this, QStringLiteral("driftDato")),
          std::make_unique<TKOVTime>(this, QStringLiteral("driftKlok"))}
    , FLikv{std::make_unique<TKOVDate>(this, QStringLiteral("likvDato")),
          std::make_unique<TKOVTime>(this, QStringLiteral("likvKlok"))}
{ }

// Defined here because the header only forward-declares TKOVDate and TKOVTime, and unique_ptr
// needs the complete types to delete them.
TBilledTilstandStateCO::~TBilledTilstandStateCO() = default;

TKOVDate *TBilledTilstandStateCO::momsDato() const
{
    // The caller gets a plain pointer to an object that FMoms still owns, and must not delete it.
    return Loaded(QStringLiteral("momsDato"), FMoms.Dato).get();
}

void TBilledTilstandStateCO::SetmomsDato(TKOVDate *Value)
{
    // Copies the contents into the owned date; ownership of Value does not pass to this object.
    FMoms.Dato->Assign(Value);
}

TKOVTime *TBilledTilstandStateCO::momsKlok() const
{
    return Loaded(QStringLiteral("momsKlok"), FMoms.Klok).get();
}

void TBilledTilstandStateCO::SetmomsKlok(TKOVTime *Value)
{
    FMoms.Klok->Assign(Value);
}

TKOVDate *TBilledTilstandStateCO::skatDato() const
{
    return Loaded(QStringLiteral("skatDato"), FSkat.Dato).get();
}

void TBilledTilstandStateCO::SetskatDato(TKOVDate *Value)
{
    FSkat.Dato->Assign(Value);
}

TKOVTime *TBilledTilstandStateCO::skatKlok() const
{
    return Loaded(QStringLiteral("skatKlok"), FSkat.Klok).get();
}

void TBilledTilstandStateCO::SetskatKlok(TKOVTime *Value)
{
    FSkat.Klok->Assign(Value);
}

TKOVDate *TBilledTilstandStateCO::driftDato() const
{
    return Loaded(QStringLiteral("driftDato"), FDrift.Dato).get();
}

void TBilledTilstandStateCO::SetdriftDato(TKOVDate *Value)
{
    FDrift.Dato->Assign(Value);
}

TKOVTime *TBilledTilstandStateCO::driftKlok() const
{
    return Loaded(QStringLiteral("driftKlok"), FDrift.Klok).get();
}

void TBilledTilstandStateCO::SetdriftKlok(TKOVTime *Value)
{
    FDrift.Klok->Assign(Value);
}

TKOVDate *TBilledTilstandStateCO::likvDato() const
{
    return Loaded(QStringLiteral("likvDato"), FLikv.Dato).get();
}

void TBilledTilstandStateCO::SetlikvDato(TKOVDate *Value)
{
    FLikv.Dato->Assign(Value);
}

TKOVTime *TBilledTilstandStateCO::likvKlok() const
{
    return Loaded(QStringLiteral("likvKlok"), FLikv.Klok).get();
}

void TBilledTilstandStateCO::SetlikvKlok(TKOVTime *Value)
{
    FLikv.Klok->Assign(Value);
}

// The const reference protects the two unique_ptrs but not what they point to, which is why the
// const safe getters can still change the stored time.
TKOVTime *TBilledTilstandStateCO::SafeKlok(const TOmraade &Omraade)
{
    // With date 0 and a time of 5, the 5 is overwritten by InitialValue; with any other date the
    // time is returned as it stands.
    if (Omraade.Dato->AsInteger() == 0)
        Omraade.Klok->SetAsInteger(TKOVTime::InitialValue());
    return Omraade.Klok.get();
}

TKOVTime *TBilledTilstandStateCO::safeMomsKlok() const
{
    // Works on FMoms directly, without the Loaded call that momsKlok makes.
    return SafeKlok(FMoms);
}

TKOVTime *TBilledTilstandStateCO::safeSkatKlok() const
{
    return SafeKlok(FSkat);
}

TKOVTime *TBilledTilstandStateCO::safeDriftKlok() const
{
    return SafeKlok(FDrift);
}

TKOVTime *TBilledTilstandStateCO::safeLikvKlok() const
{
    return SafeKlok(FLikv);
}

void TBilledTilstandStateCO::Assign(TObject *Source)
{
    // A null result ends the copy, so source is dereferenced below only when there is an object to
    // copy from.
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBilledTilstandStateCO::AssignMembers);
    if (!source)
        return;
    // The pairs are copied one by one because they are held by unique_ptr. A time is taken over as
    // it is; SafeKlok does not run here.
    SetmomsDato(source->momsDato());
    SetmomsKlok(source->momsKlok());
    SetskatDato(source->skatDato());
    SetskatKlok(source->skatKlok());
    SetdriftDato(source->driftDato());
    SetdriftKlok(source->driftKlok());
    SetlikvDato(source->likvDato());
    SetlikvKlok(source->likvKlok());
}

void TBilledTilstandStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TBilledTilstandState>();
        MembersToValue(*value);
        value->setMomsDato(FMoms.Dato->AsInteger());
        // Times are converted by TimeToServer on the way out, while dates go as their plain
        // integer.
        value->setMomsKlok(TimeToServer(FMoms.Klok.get()));
        value->setSkatDato(FSkat.Dato->AsInteger());
        value->setSkatKlok(TimeToServer(FSkat.Klok.get()));
        value->setDriftDato(FDrift.Dato->AsInteger());
        value->setDriftKlok(TimeToServer(FDrift.Klok.get()));
        value->setLikvDato(FLikv.Dato->AsInteger());
        value->setLikvKlok(TimeToServer(FLikv.Klok.get()));
        // Handed over only when every field has been filled in.
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TBilledTilstandStateCO::MembersFromValue, [&](const opgoerelse::TBilledTilstandState &Value) {
            // Dates and times are loaded, not edited: their changes stay out of the edit log.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            // The rows refer to the areas instead of copying them, since a TOmraade with its
            // unique_ptrs cannot be copied.
            const struct
            {
                const TOmraade &Omraade;
                int Dato;
                int Klok;
            } omraader[] = {
                {FMoms, Value.momsDato(), Value.momsKlok()},
                {FSkat, Value.skatDato(), Value.skatKlok()},
                {FDrift, Value.driftDato(), Value.driftKlok()},
                {FLikv, Value.likvDato(), Value.likvKlok()},
            };
            // The untracked guard lives until the lambda ends, so it also covers a time that
            // SafeKlok empties.
            for (const auto &o : omraader) {
                o.Omraade.Dato->SetAsInteger(o.Dato);
                o.Omraade.Klok->SetAsInteger(o.Klok);
                // Must follow the date assignment: run earlier, it would judge the time by the
                // date from before the load.
                SafeKlok(o.Omraade);
            }
        });
}
