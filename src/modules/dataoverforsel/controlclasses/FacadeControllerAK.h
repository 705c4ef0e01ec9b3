#pragma once

// The automatic-posting rule screens' one road to the data-transfer facade. Every call runs once more
// after the session was opened anew (EReconnected), on the facade fetched anew; a save of a new rule
// whose first call was stored and only its answer lost takes the stored rule, so the rule is not stored
// twice. The ...MedFejl twins hand a failure back as an error instead of raising it, and the
// FindesDublet checks say whether another rule holds a rule's key (a failed lookup counts as one).

#include <QString>

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

class TKOVObjectList;
class TBilagskonteringRegelStateCO;
class TKundesegmentStateCO;
class TLandsVaretekstIndividuelStateCO;
class TLeverandoerStateCO;
class TMachinelearningKontoStateCO;
class TMellemregningKontoStateCO;
class TVaretekstDropStateCO;
class TVaretekstIndividuelStateCO;
class TVaretekstKontokoblingStateCO;
class TVaretekstMomsStateCO;

class TFacadeControllerAK : public TObject
{
public:
    TFacadeControllerAK();
    ~TFacadeControllerAK() override;

    // The system object's facade; never kept, as a reconnect replaces it.
    static TDataoverforselFacadeCO *GetFacade();

    // Runs Kald(facade), once more on the new facade after EReconnected, by the shared rule: a change whose
    // answer was lost goes again only where its repeat stores nothing twice. The second call's failure, a second
    // EReconnected too, reaches the caller.
    template<class F>
    static auto Gentaget(F &&Kald)
    {
        return MedGenforsoeg([&] { return Kald(GetFacade()); });
    }

    // A save through the shared lost-answer step: after a lost answer Gemt(facade) says whether the server holds the
    // new rule, which Regel then takes; else the save goes once more.
    template<class T, class F, class G>
    static T *GemRegel(T *Regel, F &&Gemt, G &&Gem)
    {
        T *gemt = nullptr;
        GemEnGang([&] { gemt = Gem(GetFacade()); },
            [&] {
                if (!Gemt(GetFacade()))
                    return false;
                gemt = Regel;
                return true;
            });
        return gemt;
    }

    // The error of a failure, the caller's: a save exception's error, the connection error after a lost
    // connection, else 1003.
    static TKOVError *FejlAf(const std::exception_ptr &Undtagelse);

    // Runs Kald() and answers its result; a failure answers Fejlet with its error in Fejl.
    template<class R, class F>
    static R MedFejl(TKOVError *&Fejl, R Fejlet, F &&Kald)
    {
        Fejl = nullptr;
        try {
            return Kald();
        } catch (...) {
            Fejl = FejlAf(std::current_exception());
        }
        return Fejlet;
    }

    // Whether another rule than Regel holds its key: the id FindId(facade, errors) answers is neither
    // empty nor Regel's own. A failed lookup answers true, with its error in Fejl.
    template<class F>
    static bool FindesDublet(const TKOVForretningsKlasse *Regel, TKOVError *&Fejl, F &&FindId)
    {
        return MedFejl(Fejl, true, [&] {
            const QString id = Gentaget(FindId);
            return !id.isEmpty() && id != Regel->ObjectID();
        });
    }

    void deleteLeverandoer(TLeverandoerStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteMellemregningKonto(TMellemregningKontoStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteBilagskonteringRegel(TBilagskonteringRegelStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteVaretekstDrop(TVaretekstDropStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteVaretekstIndividuel(TVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteVaretekstIndividuelLand(TLandsVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteVaretekstKontokobling(TVaretekstKontokoblingStateCO *Obj, TMultiError *&Spoergsmaal);
    void deleteVaretekstMoms(TVaretekstMomsStateCO *Obj, TMultiError *&Spoergsmaal);
    // The two lists are set to null: the facade fills neither.
    void deleteKundesegment(TKundesegmentStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);

    TMachinelearningKontoStateCO *findMachineLearningKontoOnPredId(const QString &PredictionId, TMultiError *&Fejl);
    void findLeverandoer(int Bilagsnr, int Cvr, TMultiError *&Fejl, QString &Id);
    void findVaretekstMoms(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoMomsLand,
        const QString &TekstType, const QString &VirkId, int Leverandorcvr, TMultiError *&Fejl, QString &Id);
    void findVaretekstIndividuel(int SystemNummer, const QString &VareTekst, dataoverforsel::KSKode Kode,
        const QString &TekstType, const QString &VirkId, TMultiError *&Fejl, QString &Id);
    void findVaretekstIndividuelLand(const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType,
        const QString &VirkId, TMultiError *&Fejl, QString &Id);
    void findVaretekstKontokobling(const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType,
        const QString &VirkId, TMultiError *&Fejl, QString &Id);
    void findVaretekstDrop(
        const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &VirkId, TMultiError *&Fejl, QString &Id);
    void findBilagskonteringRegel(
        int SystemNummer, const QString &Tekst, const QString &VirkId, int CvrNummer, TMultiError *&Fejl, QString &Id);
    TVaretekstIndividuelStateCO *findVaretekstIndividuelOnId(TVaretekstIndividuelStateCO *Regel, TMultiError *&Fejl);

    TKOVObjectList *listLeverandoer(const QString &Navn, int Bilagsnr, int Cvr, TMultiError *&Fejl);
    TKOVObjectList *listMellemregningKonto(
        int KredsNr, int SystemNummer, int Bilagsnr, int Cvr, int Udvalg, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstMoms(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoMomsLand,
        const QString &TekstType, const QString &VirkId, const QString &Leverandorcvr, bool FraHovedmenu,
        TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuel(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoGrund,
        int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
        TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuelPeriode(const QString &VareTekst, dataoverforsel::KSKode Kode,
        int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId,
        int SystemNummer, int DatoFra, int DatoTil, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuelLand(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoGrund,
        int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstKontokobling(const QString &VareTekst, dataoverforsel::KSKode Kode,
        const QString &TekstType, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstDrop(
        const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listBilagskonteringRegler(int SystemNummer, const QString &Tekst, const QString &VirkId,
        int CvrNummer, int KontoGrund, int KontoSpec, int Sted, int Prodgren);
    TKOVObjectList *listAktiveVirksomheder();

    TLeverandoerStateCO *saveLeverandoer(TLeverandoerStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TMellemregningKontoStateCO *saveMellemregningKonto(
        TMellemregningKontoStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstMomsStateCO *saveVaretekstMoms(TVaretekstMomsStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TLandsVaretekstIndividuelStateCO *saveVaretekstIndividuelLand(
        TLandsVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstKontokoblingStateCO *saveVaretekstKontokobling(
        TVaretekstKontokoblingStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstDropStateCO *saveVaretekstDrop(TVaretekstDropStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstIndividuelStateCO *saveVaretekstIndividuelUdenMoms(
        TVaretekstIndividuelStateCO *Obj, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstIndividuelStateCO *saveVaretekstIndividuelMedMoms(
        TVaretekstIndividuelStateCO *Obj, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TBilagskonteringRegelStateCO *saveBilagskonteringRegel(
        TBilagskonteringRegelStateCO *Obj, TMultiError *&Spoergsmaal);

    // The supplier's clearing accounts: its reference and CVR numbers, the rules of every level (1).
    TKOVObjectList *listMellemregningKontoMedFejl(
        int SystemNummer, int KredsNr, TLeverandoerStateCO *Leverandoer, TKOVError *&Fejl, TMultiError *&Fejlliste);
    // The clearing account takes the supplier's CVR and reference numbers first.
    TMellemregningKontoStateCO *saveMellemregningKontoMedFejl(TLeverandoerStateCO *Leverandoer,
        TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal, TMultiError *&Fejlliste, TKOVError *&Fejl);

    bool FindesDubletLeverandoer(TLeverandoerStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletVaretekstMoms(TVaretekstMomsStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletVaretekstIndividuel(TVaretekstIndividuelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletVaretekstIndividuelLand(
        TLandsVaretekstIndividuelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletVaretekstKontokobling(
        TVaretekstKontokoblingStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletVaretekstDrop(TVaretekstDropStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
    bool FindesDubletBilagskonteringRegel(
        TBilagskonteringRegelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste);
};
