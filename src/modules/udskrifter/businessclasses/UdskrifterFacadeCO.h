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
#include <QStringList>

#include "interfaces/udskrifter/co/UdskBetalingsbetingelserStateCO.h"
#include "interfaces/udskrifter/co/UdskFakturaStateCO.h"
#include "interfaces/udskrifter/co/UdskIndbetalingsmaadeStateCO.h"
#include "interfaces/udskrifter/co/UdskKontoudtogStateCO.h"
#include "interfaces/udskrifter/co/UdskKundeStateCO.h"
#include "interfaces/udskrifter/co/UdskLeveringsoplysningerStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"

namespace udskrifter {
class TUdskrifterFacadeStub;
}

class TDialogueDeployStateCO;
class TDialogueUdskriftStateCO;
class TDLFExportStateCO;
class TKOVDate;
class TKOVObjectList;
class TKundeOpfoelgningSoegeParamStateCO;
class TKundeOpfoelgningStateCO;
class TKundeSoegeParamStateCO;
class TMultiError;
class TOversigtStateCO;
class TUdskriftSkabelonSoegeParamCO;
class TUdskriftSkabelonStateCO;

// One reference to an object or list of print data, given back when the holder goes.
struct TUdskFrigiv
{
    void operator()(TKOVForretningsKlasse *Obj) const { Obj->Free(); }
    void operator()(TKOVObjectList *List) const { FreeAndNilObjectList(List); }
};
template<class T>
using TUdskRef = std::unique_ptr<T, TUdskFrigiv>;

// The print data of the invoicing printouts, as one answer of the server gives them. An object the answer
// holds no value of (an empty id) is null. A list holds one row per value of the answer, in its order: a
// row is a new object under an id of its own, so that no line drops out or merges with another of its id.
struct TUdskFakturaData
{
    TUdskRef<TUdskEjendomStateCO> Ejendom;
    TUdskRef<TUdskKundeStateCO> Kunde;
    TUdskRef<TUdskLeveringsoplysningerStateCO> Levering;
    TUdskRef<TUdskFakturaStateCO> Faktura;
    // TUdskFakturalinieStateCO.
    TUdskRef<TKOVObjectList> Linier;
    TUdskRef<TUdskIndbetalingsmaadeStateCO> Indbetalingsmaade;
    TUdskRef<TUdskBetalingsbetingelserStateCO> Betalingsbetingelser;
};

struct TUdskKundelisteData
{
    TUdskRef<TUdskEjendomStateCO> Ejendom;
    // TUdskKundeStateCO.
    TUdskRef<TKOVObjectList> Kunder;
};

struct TUdskKontoudtogData
{
    TUdskRef<TUdskEjendomStateCO> Ejendom;
    TUdskRef<TUdskIndbetalingsmaadeStateCO> Indbetalingsmaade;
    TUdskRef<TUdskKontoudtogStateCO> Kontoudtog;
    // TUdskKontolinieStateCO.
    TUdskRef<TKOVObjectList> Linier;
    TUdskRef<TUdskKundeStateCO> Kunde;
};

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
    // After a lost answer: whether the server holds the new template Skabelon, one of its owner, kind, name and
    // design that is none of Kendte (the templates the screen read before), which Skabelon then takes.
    bool udskriftSkabelonGemt(TUdskriftSkabelonStateCO *Skabelon, const TKOVObjectList *Kendte);
    // One call with the ids of all templates of the list (of TUdskriftSkabelonStateCO); only once it has
    // succeeded are they deleted on the client, in list order.
    void deleteUdskriftSkabelon(const TKOVObjectList *Skabeloner);

    // The print data of one invoicing form (draft, quote, order, invoice, credit note) of the property.
    // A failure goes on as the call mapping gives it; while the program closes the record holds no
    // objects and empty lists.
    TUdskFakturaData hentUdskFaktura(int SystemNummer, const QString &FakturaId);
    // The customer list of the customers of KundeIds (in its order), found with the list's search.
    TUdskKundelisteData hentUdskKundeliste(
        int SystemNummer, const QStringList &KundeIds, TKundeSoegeParamStateCO *Soeg);
    // The account statement of the customer of the follow-up row, for the period and account range of the
    // follow-up's search.
    TUdskKontoudtogData hentUdskKontoudtog(
        int SystemNummer, TKundeOpfoelgningStateCO *Raekke, TKundeOpfoelgningSoegeParamStateCO *Soeg);

protected:
    ~TUdskrifterFacadeCO() override;

private:
    udskrifter::TUdskrifterFacadeStub &Stub();

    std::unique_ptr<udskrifter::TUdskrifterFacadeStub> FStub;
};

// The shared printouts facade, made on first use.
TUdskrifterFacadeCO *UdskrifterFacade();
