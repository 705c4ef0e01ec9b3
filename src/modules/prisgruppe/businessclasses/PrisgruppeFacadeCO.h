#pragma once

// The client's one way to the price-groups server facade: price groups and their posting rules per level,
// listed a page at a time, saved, stopped and deleted, their column headings and the formulas an account
// may use. A district number of -1 means national level, a system number of -1 a level above the property.
// Results: a list is a new TKOVObjectList the caller owns; a heading carries one reference for the caller.
// The list methods run on the grids' list threads too: a caller there holds the facade through the
// system object's shared getter for the length of its call.

#include <memory>

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_i.h"
#include "modules/main/Q27CorbaFacade.h"

namespace prisgruppe {
class TPrisgruppeFacadeStub;
}

class TKOVDate;
class TKOVObjectList;
class TKonteringOverskriftStateCO;
class TKonteringStateCO;
class TPrisgruppeOverskriftStateCO;
class TPrisgruppeStateCO;

class TPrisgruppeFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TPrisgruppeFacadeCO, TQ27CorbaFacade)

public:
    TPrisgruppeFacadeCO();

    void CreateNew() override;
    // From another price-groups facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Single reads: a server refusal raises EKOVSaveException, any other failure passes unchanged.
    // Whether the rule's basic account has further posting rules.
    bool findesFlereKonteringerKontogrund(TKonteringStateCO *Kontering);
    // The headings of the posting-rule columns for the formula and the whole account number; null for none.
    TKonteringOverskriftStateCO *hentKonteringOverskrift(int Formel, int Konto);
    // The headings of the price-group columns (Formel 0 when none); null for none.
    TPrisgruppeOverskriftStateCO *hentPrisgruppeOverskrift(int Formel, int PrisgruppeNummer);

    // Pages after an exclusive bound (the pair StartKonto, StartFormel; the number StartNummer), as they apply
    // at Dato; live objects are reloaded from the answer.
    TKOVObjectList *listKonteringer(int Antal, int StartFormel, int StartKonto, bool Fremad, int KredsNummer,
        int SystemNummer, const TKOVDate *Dato, bool VisAlle);
    TKOVObjectList *listPrisgrupper(
        int Antal, int StartNummer, bool Fremad, int KredsNummer, int SystemNummer, const TKOVDate *Dato);
    // The formulas that may be used on the account (all of them with AlleFormler, the account then 0, 0),
    // each with the guidance of the kind asked for.
    TKOVObjectList *visMuligeFormler(
        int Dato, int Grundkonto, int Specifikation, prisgruppe::Vejledning Vejledning, bool AlleFormler);

    // Saves at the level given: the object becomes the saved version (re-keyed under a new id). The server's
    // objections become the object's TMultiError of questions; with objections and no stored version the
    // object keeps what was sent. A failure ends as the object's error and EKOVSaveException.
    void saveKontering(TKonteringStateCO *Kontering, int KredsNummer, int SystemNummer, const TKOVDate *Dato);
    void savePrisgruppe(int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer, const TKOVDate *Dato);

    // National deletes: the client object is deleted after the call.
    void sletKontering(
        int Formel, TKonteringStateCO *Kontering, int Grundkonto, int FraSpecifikation, int TilSpecifikation);
    void sletKonteringGrundkonto(TKonteringStateCO *Kontering);
    void sletPrisgruppe(TPrisgruppeStateCO *Prisgruppe);
    // The version in force at the end of the chosen task period at the level is deleted; the object becomes
    // the version in force above it, or is deleted when there is none.
    void sletKonteringVersion(TKonteringStateCO *Kontering, int KredsNummer, int SystemNummer);
    void sletPrisgruppeVersion(int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer);
    // Stops the rule on the sub-accounts FraSpecifikation to TilSpecifikation of the basic account, for the
    // version from FraDato, as of Dato; the rule is left as it is (the screen reads its page again).
    void stopKontering(int Formel, int FraDato, TKonteringStateCO *Kontering, int Grundkonto, int FraSpecifikation,
        int TilSpecifikation, int Dato);
    // Stops the price group as of the end of the chosen task period; the object becomes the stopped version.
    void stopPrisgruppe(TPrisgruppeStateCO *Prisgruppe);

protected:
    ~TPrisgruppeFacadeCO() override;

private:
    prisgruppe::TPrisgruppeFacadeStub &Stub();

    std::unique_ptr<prisgruppe::TPrisgruppeFacadeStub> FStub;
};
