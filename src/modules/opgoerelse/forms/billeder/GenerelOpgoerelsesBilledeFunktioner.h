#pragma once

// Declares TGenerelOpgoerelsesBilledeFunktioner, the line functions of an account-based statement picture
// (the postings made for a changed line, the dialogs the picture opens on behalf of a line, the busy state
// that blocks the picture meanwhile), and its two variants TSkabelon9OpgoerelsesBilledeFunktioner (a
// status posting of the entered quantities on the tax and the operating basis) and
// TSkabelon10OpgoerelsesBilledeFunktioner (whose class enables the depreciation family's price-group
// callers). GUI thread only.

#include <functional>
#include <memory>

#include <QString>

#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"

class EKOVSaveException;
class TKOVError;
class TKOVRequestHandler;
class TKontoNummer14CifretStateCO;
class TMultiError;
class TPrisGruppeStartVaerdier;

class TGenerelOpgoerelsesBilledeFunktioner : public TAbstraktOpgoerelsesBilledeFunktioner
{
public:
    // The busy kinds: the operation that runs.
    enum TOptaget {
        OptagetIngen = 0,
        OptagetIndtastEfterposteringer = 1,
        OptagetForslag = 2,
        OptagetStatuspostering = 3,
        OptagetEfterpostering = 4,
        OptagetKvantum1Statuspostering = 5,
        OptagetPrisgrupperDialog = 6,
        OptagetRetPrimo = 7,
        OptagetKontrolOversigt = 8,
        OptagetKonteringAfPrisgrupper = 9,
        OptagetAfskrivningSpecifikation = 10,
        OptagetPrisgruppe = 11,
        OptagetSkabelon = 12,
        OptagetSupplerendeOplysninger = 13
    };

    // The line has edits that are not stored: the start message of the dialogs.
    static constexpr int MeddelIkkeGemt = 1703005;
    // A proposed amount of a thousand million or more.
    static constexpr int FejlForStortBeloeb = 1702105;
    static constexpr double StoersteBeloeb = 1e9;
    // A price-group operation on a line that does not use a unit price.
    static constexpr int FejlIngenEnhedspris = 1127100;
    // A refused save that carries no error.
    static constexpr int FejlUkendtGemning = 1001012;
    // Dropped from the errors of a quantity-1 status posting.
    static constexpr int MeddelKunKvantum = 1703004;
    static constexpr int AcceptNiveau = 64;

    explicit TGenerelOpgoerelsesBilledeFunktioner(TfrmOpgorelseBillede *Billedform);
    ~TGenerelOpgoerelsesBilledeFunktioner() override;

    // The class a picture returns from FunktionerKlasse for these line functions.
    static TOpgoerelsesBilledeFunktionerKlasse Klasse();

    bool ErOptaget() override { return FOptaget != OptagetIngen; }
    TfrmOpgorelseBillede *Billedform() override { return FBilledform; }
    bool KontokortTilstand() override { return FKontokortTilstand; }
    void SaetKontokortTilstand(bool Value) override { FKontokortTilstand = Value; }
    QString KontokortBilledKode() override { return FKontokortBilledKode; }
    void SaetKontokortBilledKode(const QString &Value) override { FKontokortBilledKode = Value; }
    QString ValgtBilledKode() override { return FValgtBilledKode; }
    void SaetValgtBilledKode(const QString &Value) override { FValgtBilledKode = Value; }

    void KonteringAfPrisgrupper() override;
    void KontrollerOversigt() override;
    void SupplerendeOplysningerDialog() override;
    void RetPrimo() override;
    void PrisgrupperDialog() override;
    void PrisgruppeFraLinie(TOpgoerelseStateCO *Linie, bool GangMedAntal) override;
    bool DanSkjultStatuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl, const TStatusposteringUdfyld &Udfyld,
        TAbstraktLinievisFunktionskalder *Ejer) override;
    bool ForeslaaEfterposteringer(int Art, bool Streng, bool &Gemt, TPosteringStateCO *Postering) override;
    void IndtastEfterposteringer(TOpgoerelseStateCO *Linie, TPosteringStateCO *Postering) override;
    bool GenererEfterpostering(
        TOpgoerelseStateCO *Linie, const QString &Felt, TKOVError *&Fejl, TEfterposteringSetterKlasse Setter) override;
    bool GemKvantum1Statuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl) override;

    // The desired value of one field of a group handed to the posting dialogs: 0 without a change, else
    // entered minus computed, the change still missing, in every group.
    virtual double GruppefeltVaerdi(int Gruppe, int Kvantitet, TOpgoerelseStateCO *Linie);

    // Starts (Art > 0) or ends (0) an operation. False when it could not start: a supplementary row that
    // must be stored first was refused.
    bool SaetOptaget(int Art);
    int Optaget() const { return FOptaget; }
    // The start message kept for the dialogs of the running operation; null when none.
    const TKOVError *StartBesked() const { return FStartBesked.get(); }
    bool IntetGemt() const { return FIntetGemt; }

    void AfskrivningSpecifikation();
    void AfskrivningSummer();
    // The caller keeps the start values.
    void PrisgruppeMedStartvaerdier(TOpgoerelseStateCO *Linie, const TPrisGruppeStartVaerdier *StartVaerdier);

protected:
    // One try at the server's own adjusting posting; the four lists as GenererEfterpostering treats them:
    // dropped, questions, not shown, the line's errors.
    virtual void SendEfterpostering(TForeslagEfterposteringStateCO *Forslag, int Niveau, TMultiError *&Droppes,
        TMultiError *&Spoergsmaal, TMultiError *&IkkeVist, TMultiError *&Fejl);

    // Runs Handling as the operation of the busy kind; false when it could not start.
    template<class THandling>
    bool KoerOptaget(int Art, THandling Handling)
    {
        if (!SaetOptaget(Art))
            return false;
        try {
            Handling();
        } catch (...) {
            AfslutEfterFejl();
            throw;
        }
        SaetOptaget(OptagetIngen);
        return true;
    }

    TOpgoerelseStateCO *AktuelLinie() const;
    // The picture code the posting dialogs get: the account card's in account-card mode.
    QString DialogBilledKode() const;
    // The error of a refused save: its object's, else its own, else a new 1001012; the caller owns it.
    static TKOVError *GemningsFejl(const EKOVSaveException &E);
    // One server call of a hidden status posting at the weight given, with its two error lists and its
    // questions as the facade hands them out.
    using TStatusposteringKald
        = std::function<void(TMultiError *&Fejl1, int Bekraeftelse, TMultiError *&Fejl2, TMultiError *&Spoergsmaal)>;
    // The save loop of a hidden status posting: errors end it in Fejl, questions are asked and a Yes
    // repeats the call at the acceptance weight; true when the posting was made.
    static bool GemStatuspostering(TKOVError *&Fejl, const TStatusposteringKald &Kald);

private:
    bool DialogTrin(TOpgoerelseStateCO *Linie, int Gruppe, bool &Gemt, bool BrugAendringer, int Art,
        const TPosteringsGruppeFunktioner::TAendringer &Aendringer, TPosteringStateCO *Postering);
    bool GemSupplerendeRaekker();
    void HuskAktuelLinie();
    void Afslut();
    void AfslutEfterFejl();
    void FrigivHusketLinie();

    TfrmOpgorelseBillede *FBilledform;
    std::unique_ptr<TKOVRequestHandler> FGenberegning;
    int FOptaget = OptagetIngen;
    bool FKunGenindlaes = false;
    TKontoNummer14CifretStateCO *FHusketNoegle = nullptr;
    QChar FHusketRegnskabstype;
    int FHusketKolonne = -1;
    bool FGridHavdeFokus = false;
    // The operation ran within the main Enter's store of the line: back on the line, the cursor moves on.
    bool FEnterFlytter = false;
    bool FKontokortTilstand = false;
    QString FKontokortBilledKode;
    std::unique_ptr<TKOVError> FStartBesked;
    bool FIntetGemt = false;
    QString FValgtBilledKode;
};

class TSkabelon9OpgoerelsesBilledeFunktioner : public TGenerelOpgoerelsesBilledeFunktioner
{
public:
    using TGenerelOpgoerelsesBilledeFunktioner::TGenerelOpgoerelsesBilledeFunktioner;

    static TOpgoerelsesBilledeFunktionerKlasse Klasse();

    // The entered closing quantities of the line as one status posting on both bases.
    virtual bool GenererStatusposteringSkatOgDrift(TOpgoerelseStateCO *Linie, TKOVError *&Fejl);
};

class TSkabelon10OpgoerelsesBilledeFunktioner : public TGenerelOpgoerelsesBilledeFunktioner
{
public:
    using TGenerelOpgoerelsesBilledeFunktioner::TGenerelOpgoerelsesBilledeFunktioner;

    static TOpgoerelsesBilledeFunktionerKlasse Klasse();
};
