#pragma once

// What the facades of both remarks versions do alike: the copy orders by running number, a new order found
// after a lost answer, the count message of a copy run, and the save of an overview line with its copy source.

#include <exception>
#include <memory>

#include <QString>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"

namespace BemerkningerFacadeFaelles {

// The code of the count message of a copy run.
constexpr int kAntalKopieretKode = 9;

inline TKOVObjectList *EfterLbnr(TKOVObjectList *List)
{
    if (List->Count() > 0) {
        List->AddSortProperty(QStringLiteral("lbnr"), false);
        List->Sort();
    }
    return List;
}

// Whether the new copy order Kopi, whose save lost its answer, is among Gemte (the server's orders): one not
// carried out yet holding every field sent (source, remark date, target, copy date), which Kopi then takes. The
// server stores an order beside another alike; the screen shows every order not carried out, so one it holds is
// older. The running number, the marks of change and of carrying out are the server's.
template<class TCO, class TStates>
bool KopiordreGemt(TCO *Kopi, const TStates &Gemte)
{
    const auto sendt = Kopi->GetState();
    return FacadeCalls::TagGemt(
        Kopi, Gemte, [&](const auto &Gemt) { return Gemt.flytDato() == 0 && FacadeCalls::HolderSendte(Gemt, *sendt); });
}

// Whether the new overview line Linie, whose save lost its answer, is among Gemte (the lines of its printout at
// its level): the one holding every member sent that is none of Kendte (the lines the screen had read), which
// Linie then takes. The server takes a line twice on one placement once the overlap is accepted.
template<class TCO, class TStates>
bool OversigtGemt(TCO *Linie, const TStates &Gemte, const TKOVObjectList *Kendte)
{
    const auto sendt = Linie->GetState();
    return FacadeCalls::TagGemt(Linie, Gemte, [&](const auto &Gemt) {
        return FacadeCalls::HolderSendte(Gemt, *sendt) && !FacadeCalls::ErKendt(Kendte, Gemt.id());
    });
}

// A copy run: Errors is a new list, the server's errors if any, then the count message unless the
// server sent one of its code. A failure is mapped as a read's.
template<class TCall>
void Kopier(TMultiError *&Errors, TCall Call)
{
    Errors = new TMultiError;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] {
        generel::InvalidStateStates fejl;
        const int antal = Call(fejl);
        if (!fejl.isEmpty()) {
            delete Errors;
            Errors = TMultiError::CreateFromStates(fejl, false);
        }
        Errors->AddError(TKOVError::CreateCode(
            QString(), kAntalKopieretKode, QStringLiteral("Antal kopieret ") + QString::number(antal)));
    });
}

// Saves Linie with its copy source KopiFra (null: a new line's defaults under a "[NEW]" id): Call sends
// the two values and answers the saved lines. The line takes element 0; KopiFra the further element
// whose oldId is its id. A failure is mapped as an object save's on Linie.
template<class TCO, class TCall>
TKOVObjectList *GemOversigt(TCO *Linie, TCO *KopiFra, TCall Call)
{
    decltype(Linie->GetState()) kopiFraVaerdi;
    QList<decltype(Linie->GetState())> svar;
    try {
        Linie->SaveObject();
        const auto vaerdi = Linie->GetState();
        if (KopiFra) {
            kopiFraVaerdi = KopiFra->GetState();
        } else {
            TCO *ny = ::CreateNew<TCO>();
            kopiFraVaerdi = ny->GetState();
            TKOVForretningsKlasse::Free(ny);
        }
        svar = Call(vaerdi, kopiFraVaerdi);
    } catch (const std::exception &E) {
        TQ27CorbaFacade::HandleObjectSaveError(E, Linie);
    }
    // The two objects take their answers before the listing, so that it finds them under their new ids
    // and lists them, rather than registering second objects of the same ids beside them. A remark the
    // server answers without id was deleted by the save (a confirmed deletion warning).
    if (!svar.isEmpty()) {
        const QString kildeId = KopiFra ? KopiFra->ObjectID() : QString();
        FacadeCalls::TakeRemainingAnswer(Linie, svar.first());
        for (qsizetype i = 1; KopiFra && i < svar.size(); ++i) {
            if (svar[i] && svar[i]->oldId() == kildeId)
                FacadeCalls::TakeRemainingAnswer(KopiFra, svar[i]);
        }
    }
    return FacadeCalls::ListFromStates(TCO::StaticClass(), FacadeCalls::ToStates(svar));
}

} // namespace BemerkningerFacadeFaelles
