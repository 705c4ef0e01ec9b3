#pragma once

// Declares TAbstraktOpgoerelsesBilledeFunktioner, the line functions that every account-based statement
// picture owns (its commands on the current statement line and the dialogs it opens for the picture), and
// TAbstraktLinievisFunktionskalder, the object a picture calls for a changed amount field of a line. The
// picture is only named here: the line functions live below the screens and reach it through its own
// operations.

#include <functional>

#include <QString>

class TForeslagEfterposteringStateCO;
class TForeslagStatusposteringStateCO;
class TKOVError;
class TOpgoerelseStateCO;
class TPosteringStateCO;
class TfrmOpgorelseBillede;
class TAbstraktLinievisFunktionskalder;

// Fills an adjusting-posting proposal from the line; Modkonto comes in as -1 (none) and may receive the
// counter-account. Felt names the amount field that was changed.
using TEfterposteringSetterKlasse
    = void (*)(TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt);

// The base of the adjusting-posting setters: each derived setter declares its own static Saet with the
// signature above, and SetterKlasse<T>() is what GenererEfterpostering is given.
class TEfterposteringSetter
{
public:
    TEfterposteringSetter() = delete;

    // Sets nothing: the proposal goes as the line made it.
    static void Saet(
        TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt)
    {
        (void)Forslag;
        (void)Linie;
        (void)Modkonto;
        (void)Felt;
    }
};

template<class TSetter>
constexpr TEfterposteringSetterKlasse SetterKlasse()
{
    return &TSetter::Saet;
}
// Lets the caller that asked for a hidden status posting add to its proposal before it is sent.
using TStatusposteringUdfyld = std::function<void(
    TAbstraktLinievisFunktionskalder *Ejer, TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie)>;

class TAbstraktOpgoerelsesBilledeFunktioner
{
public:
    // A variant is made for its picture through its TOpgoerelsesBilledeFunktionerKlasse.
    TAbstraktOpgoerelsesBilledeFunktioner() = default;
    virtual ~TAbstraktOpgoerelsesBilledeFunktioner() = default;
    TAbstraktOpgoerelsesBilledeFunktioner(const TAbstraktOpgoerelsesBilledeFunktioner &) = delete;
    TAbstraktOpgoerelsesBilledeFunktioner &operator=(const TAbstraktOpgoerelsesBilledeFunktioner &) = delete;

    // An operation is running.
    virtual bool ErOptaget() = 0;
    virtual TfrmOpgorelseBillede *Billedform() = 0;
    // Account-card mode: the account card drives one operation for one of its postings.
    virtual bool KontokortTilstand() = 0;
    virtual void SaetKontokortTilstand(bool Value) = 0;
    virtual QString KontokortBilledKode() = 0;
    virtual void SaetKontokortBilledKode(const QString &Value) = 0;
    // The picture code chosen in the control overview.
    virtual QString ValgtBilledKode() = 0;
    virtual void SaetValgtBilledKode(const QString &Value) = 0;
    virtual void KonteringAfPrisgrupper() = 0;
    virtual void KontrollerOversigt() = 0;
    virtual void SupplerendeOplysningerDialog() = 0;
    virtual void RetPrimo() = 0;
    virtual void PrisgrupperDialog() = 0;
    virtual void PrisgruppeFraLinie(TOpgoerelseStateCO *Linie, bool GangMedAntal) = 0;
    virtual bool DanSkjultStatuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl,
        const TStatusposteringUdfyld &Udfyld, TAbstraktLinievisFunktionskalder *Ejer)
        = 0;
    // Art: 0 finish posting, 1 proposal, 2 internal-turnover proposal.
    virtual bool ForeslaaEfterposteringer(int Art, bool Streng, bool &Gemt, TPosteringStateCO *Postering) = 0;
    virtual void IndtastEfterposteringer(TOpgoerelseStateCO *Linie, TPosteringStateCO *Postering) = 0;
    virtual bool GenererEfterpostering(
        TOpgoerelseStateCO *Linie, const QString &Felt, TKOVError *&Fejl, TEfterposteringSetterKlasse Setter)
        = 0;
    virtual bool GemKvantum1Statuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl) = 0;
};

// The class of a picture's line functions: makes them for the picture. A picture without one has no
// line functions.
using TOpgoerelsesBilledeFunktionerKlasse
    = TAbstraktOpgoerelsesBilledeFunktioner *(*)(TfrmOpgorelseBillede *Billedform);

// What a picture calls when a registered amount field of a committed line differs from its computed value.
class TAbstraktLinievisFunktionskalder
{
public:
    TAbstraktLinievisFunktionskalder() = default;
    virtual ~TAbstraktLinievisFunktionskalder() = default;
    TAbstraktLinievisFunktionskalder(const TAbstraktLinievisFunktionskalder &) = delete;
    TAbstraktLinievisFunktionskalder &operator=(const TAbstraktLinievisFunktionskalder &) = delete;

    // Runs one operation of the line functions for the line; a refusal leaves its error in Fejl (the
    // picture uses the error, not the result).
    virtual bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
        = 0;
    // Whether the operation posts the caller's own field alone, not the other figures of its posting group.
    virtual bool PosterKunEgetFelt() const { return false; }
};
