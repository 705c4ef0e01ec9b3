#pragma once

// The client's one way to the printouts server facade: the overview of what the server produced, the
// print lines of a printout, the invoicing print templates, the composition tool's documents and design
// packages, the print log and the printouts ordered from it. A list is a new TKOVObjectList the caller
// owns; a single object comes with one reference for the caller (null when the answer holds none).
//
// A read's failure goes on as the call mapping gives it (EReconnected unchanged, for the caller to repeat
// the call). A save or delete that fails raises EKOVSaveException with the error on the object, also
// while the program closes: it never returns as done.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace udskrifter {
class TUdskrifterFacadeStub;
}

class TDialogueDeployStateCO;
class TDialogueUdskriftStateCO;
class TDLFExportStateCO;
class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TOversigtStateCO;
class TUdskriftSkabelonSoegeParamCO;
class TUdskriftSkabelonStateCO;

class TUdskrifterFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TUdskrifterFacadeCO, TQ27CorbaFacade)

public:
    TUdskrifterFacadeCO();

    void CreateNew() override;
    // The facade keeps nothing of a session: every call goes through the system object's one transport.
    void CreateNewOnSession(TKOVCorbaSession *Session) override;
    // From another printouts facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The overview of the district and property (-1: none): a list of TOversigtStateCO.
    TKOVObjectList *listOversigt(int Kredsnr, int SystemNummer, bool KunBudget);
    // The three saves of a row take the stored row into it; an answer with an empty id deletes it.
    void saveOversigt(TOversigtStateCO *Oversigt);
    void anfPDFPrint(TOversigtStateCO *Oversigt);
    // Sent for the current district and member (-1 without one).
    void sendPDFTilArkiv(TOversigtStateCO *Oversigt);
    // Sends the row's own system number; the caller deletes the row from the identity map afterwards.
    void deleteOversigt(TOversigtStateCO *Oversigt);
    // The parts of a printout made of print lines: a list of TUdskriftStateCO.
    TKOVObjectList *listUdskrift(int UdskriftID);

    TDialogueUdskriftStateCO *hentDialogueUdskrift(
        const QString &OversigtId, const QString &FilNavn, bool MedIndhold, int &Nummer);
    // The answer's document is not taken; the server's objections come as questions in Fejl, which is
    // left as it was when there are none.
    void saveDialogueUdskrift(TDialogueUdskriftStateCO *Udskrift, const QString &Tekst, TMultiError *&Fejl);
    void saveDlfExport(TDLFExportStateCO *Export);
    void sletDLFUdskrifter(int SystemNummer, int BestillingsNummer);
    // A list of TUdskLogStateCO; the two dates receive the period the log covers.
    TKOVObjectList *listUdskriftslogningerForBM(int SystemNummer, TKOVDate *PeriodeStart, TKOVDate *PeriodeSlut);
    TDialogueUdskriftStateCO *udskrivSamtykker(int SystemNummer);
    // The order always goes for the system object's current district, whatever Kredsnr says.
    bool udskrivKredsUdskrift(int Kredsnr, int FraDato, int TilDato);
    TDialogueUdskriftStateCO *udskrivMomsUdskrift(int SystemNummer, const QString &Tekst);
    TDialogueUdskriftStateCO *udskrivMomsUdskriftSum(int SystemNummer, const QString &Tekst);
    TDialogueUdskriftStateCO *udskrivStatusseddel(const QString &Tekst);

    // A list of TDialogueDeployStateCO; the save sends every package given, in its order.
    TKOVObjectList *listDialogueDeploy();
    void saveDialogueDeploy(const QList<TDialogueDeployStateCO *> &Pakker);

    // A list of TUdskriftSkabelonStateCO.
    TKOVObjectList *listUdskriftSkabelon(TUdskriftSkabelonSoegeParamCO *SoegeParam);
    // A new template is re-keyed to the server's id and returned. A stored one that comes back under
    // another id stays as it was: the object of that id is returned, with one reference for the caller.
    // An answer with an empty id fails the save (error 1003) and leaves the template as it was.
    TUdskriftSkabelonStateCO *saveUdskriftSkabelon(TUdskriftSkabelonStateCO *Skabelon);
    // One call with the ids of all templates of the list (of TUdskriftSkabelonStateCO); only once it has
    // succeeded are they deleted on the client, in list order.
    void deleteUdskriftSkabelon(const TKOVObjectList *Skabeloner);

protected:
    ~TUdskrifterFacadeCO() override;

private:
    udskrifter::TUdskrifterFacadeStub &Stub();

    std::unique_ptr<udskrifter::TUdskrifterFacadeStub> FStub;
};

// The shared printouts facade, made on first use.
TUdskrifterFacadeCO *UdskrifterFacade();
