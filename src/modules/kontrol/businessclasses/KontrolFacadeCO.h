#pragma once

// Declares TKontrolFacadeCO, the client's way to the controls server facade: the outcomes of the account
// controls of a statement picture and their acceptance, and the control limits, texts, definitions and
// copy orders of the administration screens. Screens ask the system object for it (kontrolFacade).
//
// Shared rules of the methods:
// - Lists belong to the caller; client objects are released (Free). Lists reload live objects from the
//   answer.
// - A read failure raises EKOVSaveException for a server refusal; other failures are raised unchanged
//   (hentKontroltekst: treated as a lost connection). While the program closes reads give an empty list or
//   null, and saves return quietly.
// - A save or delete failure sets the error on its object and raises EKOVSaveException.
// - The acceptance methods send the current member's system number, the control-information methods the
//   task period (opgaveValgFradato, opgaveValgTildato); the outcome reads take the system number given.

#include <memory>

#include <QString>
#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"

namespace kontrol {
class TKontrolFacadeStub;
}

class TKOVError;
class TKOVObjectList;
class TKontrolDefinitionStateCO;
class TKontrolKopiStateCO;
class TKontrolKopierFormelledStateCO;
class TKontrolOplysningStateCO;
class TKontrolTekstStateCO;
class TKontrolUdfaldStateCO;
class TPeriodeStateCO;

class TKontrolFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKontrolFacadeCO, TQ27CorbaFacade)

public:
    // The definition tables the table type chooses.
    static constexpr int TabelKontrolDefinitioner = 0;
    static constexpr int TabelKontoopsamlinger = 1;

    TKontrolFacadeCO();

    void CreateNew() override;
    // From another controls facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Outcomes (lists of TKontrolUdfaldStateCO). The relevant outcomes of a picture come from the combined
    // call's usable answer when it was made for this property and picture and fetched its outcomes; a
    // failure empties that cache.
    TKOVObjectList *hentKontrolUdfaldRelevante(const QString &BilledKode, int SystemNummer);
    TKOVObjectList *hentKontrolUdfaldStamdata(int SystemNummer);
    TKOVObjectList *hentKontrolUdfaldAlleMedUdslag(int SystemNummer);
    TKOVObjectList *hentKontrolUdfaldAlle(int SystemNummer);
    // Saves the outcome's remark and marks; the outcome is not reloaded.
    void gemKontrolUdfald(TKontrolUdfaldStateCO *Udfald);
    // Runs the picture's controls, unless the combined call's usable answer for this property and picture
    // ran them already; a failure empties that cache.
    void udforKontroller(const QString &BilledKode, int Kredsnr, int SystemNummer);

    // Acceptance. Fejl is set to null, then to the server's questions (severity 1). The outcome reloads
    // from the answer, which must hold it under its id. Svar is 0 on a first call and 64 once the user
    // answered yes to the question.
    void accepterKontroludfald(TKontrolUdfaldStateCO *Udfald, TKOVError *&Fejl, bool &Accepteret);
    void ophaevAcceptAfKontroludfald(TKontrolUdfaldStateCO *Udfald, TKOVError *&Fejl, int Svar);
    // Flyttet receives the live outcome the acceptance moved to, reloaded, with one reference for the
    // caller; null when no outcome under that id is live.
    void flytAcceptAfKontroludfald(TKontrolUdfaldStateCO *Udfald, TKontrolUdfaldStateCO *&Flyttet);
    void sletAccepteretKontroludfald(TKontrolUdfaldStateCO *Udfald);
    void clearCacheKontroludfald();

    // Control information (lists of TKontrolOplysningStateCO) at a district, -1 the national level.
    TKOVObjectList *listKontrolOplysninger(int Kredsnr);
    void gemKontrolOplysning(TKontrolOplysningStateCO *Oplysning, int Kredsnr);
    // The version is deleted on the server; the object stays (the screen lists again).
    void sletKontrolOplysning(TKontrolOplysningStateCO *Oplysning, int Kredsnr);
    // Every version of the control; the object is deleted on the client.
    void sletAltKontrolOplysning(TKontrolOplysningStateCO *Oplysning);
    void stopKontrolOplysning(TKontrolOplysningStateCO *Oplysning);
    // The texts of a control for the period; null without id and after a failure the mapping swallows.
    TKontrolTekstStateCO *hentKontroltekst(int KontrolNr, TPeriodeStateCO *Periode);

    // Definitions: Linier is a list of TKontrolDefinitionLinieStateCO, sent in list order.
    // The definition is marked saved before the call.
    void gemKontrolDefinition(int TabelType, TKOVObjectList *Linier, TKontrolDefinitionStateCO *Definition);
    // Retning 1: the number or the next one, 0: the number or the one before, -1: the number. Linier
    // receives a new list of the lines; Definition is released and receives the definition found (one
    // reference for the caller), null when there is none, also after a failure the mapping swallows.
    void hentKontrolDefinition(
        int TabelType, int Retning, TKOVObjectList *&Linier, TKontrolDefinitionStateCO *&Definition, int Nummer);
    // The definition stays on the client.
    void sletKontrolDefinition(TKontrolDefinitionStateCO *Definition);
    // Resultat is emptied, then receives the server's text of a test run.
    void testUdforKontrolDefinition(int TabelType, TKOVObjectList *Linier, TKontrolDefinitionStateCO *Definition,
        TPeriodeStateCO *Periode, int Kredsnr, int SystemNummer, QString &Resultat);
    void startUdskriftKontrolDef(const QStringList &BestillingsLinier);
    // A list of TKontrolDefinitionOversigtStateCO for the date (yyyymmdd).
    TKOVObjectList *listKontrolDefinitionOversigt(int TabelType, int Dato);

    // Copy orders (lists of TKontrolKopiStateCO) and the target of a formula-element copy.
    TKOVObjectList *hentKontrolKopiList(int TabelType);
    void gemKontrolKopi(int TabelType, TKontrolKopiStateCO *Kopi);
    // After a lost answer: whether the server holds the new order Kopi, which then takes it.
    bool kontrolKopiGemt(int TabelType, TKontrolKopiStateCO *Kopi);
    // The order is deleted on the client.
    void sletKontrolKopi(TKontrolKopiStateCO *Kopi);
    // Raises the server's refusal of the target.
    void validerKontrolKopierFormelled(TKontrolKopierFormelledStateCO *Maal);

protected:
    ~TKontrolFacadeCO() override;

private:
    kontrol::TKontrolFacadeStub &Stub();

    std::unique_ptr<kontrol::TKontrolFacadeStub> FStub;
};
