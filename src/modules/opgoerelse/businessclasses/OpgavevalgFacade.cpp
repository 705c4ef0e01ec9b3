/*
 * Passes the task selection's calls on to the statement facade and returns its answers unchanged.
 * The facade is looked up through SystemKlasse for each call and not kept here, so the class has
 * no state of its own. Interface pointers are cast to the statement module's classes on the way
 * in. Creating a new task choice is the one operation that does not involve the facade.
 */
#include "modules/opgoerelse/businessclasses/OpgavevalgFacade.h"

#include "kovtools/KOVForretningsKlasse.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

namespace {

// The system object must already have its statement facade when a forwarded operation is called.
TOpgoerelseFacadeCO *Facade()
{
    return SystemKlasse()->opgoerelseFacade();
}

// The task selection's choices are the statement module's own objects.
TOpgavevalgStateCO *Valg(IOpgavevalg *Opgave)
{
    // The cast has no runtime check, so passing another implementation of IOpgavevalg is undefined
    // behaviour; null stays null. It needs the full class definition, because IOpgavevalg is the
    // second base and the pointer may have to be adjusted.
    return static_cast<TOpgavevalgStateCO *>(Opgave);
}

} // namespace

IOpgavevalg *TOpgavevalgFacade::NytOpgavevalg()
{
    return CreateNew<TOpgavevalgStateCO>();
}

IOpgavevalg *TOpgavevalgFacade::hentOpgave(TMultiError *&Fejl, int SystemNummer)
{
    // Fejl is a reference to the caller's own pointer, so whatever the facade stores there reaches
    // the caller directly.
    return Facade()->hentOpgave(Fejl, SystemNummer);
}

IOpgavevalg *TOpgavevalgFacade::gemOpgave(TMultiError *&Fejl, IOpgavevalg *Opgave)
{
    return Facade()->gemOpgave(Fejl, Valg(Opgave));
}

void TOpgavevalgFacade::retOpgave(IOpgavevalg *Gammel, TMultiError *&Fejl, IOpgavevalg *Opgave)
{
    Facade()->retOpgave(Valg(Gammel), Fejl, Valg(Opgave));
}

bool TOpgavevalgFacade::erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer)
{
    // Four neighbouring bool references: swapping two of them would still compile and would report
    // a change for the wrong area.
    return Facade()->erStamdataAendret(Drift, Likviditet, Moms, Skat, SystemNummer);
}

IOpgavevalg *TOpgavevalgFacade::hentStamoplOgOpgaveTilstand(
    int &TilstandDrift, int &TilstandLikv, int &TilstandMoms, IOpgavevalg *Opgave, int &TilstandSkat)
{
    // The tax state comes after the task object, apart from the other three states; keep that
    // order when changing the signature.
    return Facade()->hentStamoplOgOpgaveTilstand(TilstandDrift, TilstandLikv, TilstandMoms, Valg(Opgave), TilstandSkat);
}

void TOpgavevalgFacade::stamdataAendretUdfald(
    bool Drift, bool Likviditet, bool Moms, IOpgavevalg *Opgave, bool RettetIkke, bool Skat)
{
    Facade()->stamdataAendretUdfald(Drift, Likviditet, Moms, Valg(Opgave), RettetIkke, Skat);
}

bool TOpgavevalgFacade::findesStatusSeddel(int FraDato, TMultiError *&Meddelelser, int SystemNummer, int TilDato)
{
    return Facade()->findesStatusSeddel(FraDato, Meddelelser, SystemNummer, TilDato);
}

TKOVObjectList *TOpgavevalgFacade::listOpfriskBerortEksterneData(int SystemNummer)
{
    return Facade()->listOpfriskBerortEksterneData(SystemNummer);
}

QString TOpgavevalgFacade::startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau)
{
    return Facade()->startOpgorelse(SletStatus, Fejl, BekraeftNiveau);
}

TKOVObjectList *TOpgavevalgFacade::listOpgoerelsesopgaver(int SystemNummer)
{
    return Facade()->listOpgoerelsesopgaver(SystemNummer);
}

void TOpgavevalgFacade::skiftOpgoerelsesopgave(IOpgoerelsesopgave *Opgave, int SystemNummer)
{
    // Unchecked like Valg: the task must be a TOpgoerelsesopgaveStateCO.
    Facade()->skiftOpgoerelsesopgave(static_cast<TOpgoerelsesopgaveStateCO *>(Opgave), SystemNummer);
}

TKOVForretningsKlasse *TOpgavevalgFacade::hentSupplerendeOpgoerelseTilvalg(
    int SystemNummer, bool &Fastlaast, TMultiError *&Advarsler)
{
    return Facade()->hentSupplerendeOpgoerelseTilvalg(SystemNummer, Fastlaast, Advarsler);
}

QString TOpgavevalgFacade::startSupplerendeOpgorelse()
{
    return Facade()->startSupplerendeOpgorelse();
}
