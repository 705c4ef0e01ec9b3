#pragma once

// The statement facade as the task selection calls it: each operation goes to the system object's
// statement facade with the task selection's objects taken as the statement module's own.

#include "modules/main/OpgavevalgInterface.h"

class TOpgavevalgFacade final : public IOpgavevalgFacade
{
public:
    IOpgavevalg *NytOpgavevalg() override;
    IOpgavevalg *hentOpgave(TMultiError *&Fejl, int SystemNummer) override;
    IOpgavevalg *gemOpgave(TMultiError *&Fejl, IOpgavevalg *Opgave) override;
    void retOpgave(IOpgavevalg *Gammel, TMultiError *&Fejl, IOpgavevalg *Opgave) override;
    bool erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer) override;
    IOpgavevalg *hentStamoplOgOpgaveTilstand(
        int &TilstandDrift, int &TilstandLikv, int &TilstandMoms, IOpgavevalg *Opgave, int &TilstandSkat) override;
    void stamdataAendretUdfald(
        bool Drift, bool Likviditet, bool Moms, IOpgavevalg *Opgave, bool RettetIkke, bool Skat) override;
    bool findesStatusSeddel(int FraDato, TMultiError *&Meddelelser, int SystemNummer, int TilDato) override;
    TKOVObjectList *listOpfriskBerortEksterneData(int SystemNummer) override;
    QString startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau) override;
    TKOVObjectList *listOpgoerelsesopgaver(int SystemNummer) override;
    void skiftOpgoerelsesopgave(IOpgoerelsesopgave *Opgave, int SystemNummer) override;
    TKOVForretningsKlasse *hentSupplerendeOpgoerelseTilvalg(
        int SystemNummer, bool &Fastlaast, TMultiError *&Advarsler) override;
    QString startSupplerendeOpgorelse() override;
};
