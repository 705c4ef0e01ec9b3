#include "modules/opgoerelse/businessclasses/OpgoerelseStart.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

namespace {

// What an accepted question adds to the level; any other question sets the level to 1.
const struct
{
    int Code;
    int Niveau;
} kNiveauer[] = {{1701003, 4}, {1701004, 1}, {1701006, 2}};

} // namespace

int BekraeftNiveau(const TMultiError &Spoergsmaal, const TSpoergFunc &Spoerg)
{
    int niveau = 0;
    for (int i = 0; i < Spoergsmaal.Count(); ++i) {
        const TKOVError *spoergsmaal = Spoergsmaal.GetError(i);
        if (!Spoerg(*spoergsmaal))
            return 0;
        const auto *kendt = std::find_if(
            std::begin(kNiveauer), std::end(kNiveauer), [&](const auto &N) { return N.Code == spoergsmaal->Code(); });
        niveau = kendt == std::end(kNiveauer) ? 1 : niveau + kendt->Niveau;
    }
    return niveau;
}

namespace {

// Calls Kald with level 0, then with the level of the accepted questions, until the server asks
// nothing more (its answer) or the user declines (empty).
QString SpoergIndtilSvar(const std::function<QString(TMultiError *&, int)> &Kald, const TSpoergFunc &Spoerg)
{
    int niveau = 0;
    for (;;) {
        TMultiError *fejl = nullptr;
        const QString billedKode = Kald(fejl, niveau);
        const std::unique_ptr<TMultiError> spoergsmaal(fejl);
        if (!spoergsmaal)
            return billedKode;
        niveau = BekraeftNiveau(*spoergsmaal, Spoerg);
        if (niveau == 0)
            return QString();
    }
}

} // namespace

// The facade is asked for at each call: a reconnect in between releases the facade objects.
QString StartOpgoerelse(const TSpoergFunc &Spoerg)
{
    return SpoergIndtilSvar(
        [](TMultiError *&Fejl, int Niveau) {
            return FacadeCalls::System().opgoerelseFacade()->startOpgorelse(false, Fejl, Niveau);
        },
        Spoerg);
}

QString NaesteBillede(const TSpoergFunc &Spoerg)
{
    return SpoergIndtilSvar(
        [](TMultiError *&Fejl, int Niveau) { return FacadeCalls::System().opgoerelseFacade()->naeste(Fejl, Niveau); },
        Spoerg);
}
