/*
 * Keeps each of a rule's seven accounts in two forms, an integer field and an account number
 * object, and moves values between them at fixed points. After a load the integers fill the
 * account numbers; before sending, the account numbers overwrite the integers, so a change made
 * only to an integer in between is lost. The filling runs under an untracked guard so that a load
 * does not count as an edit, because saving derives the level marks from the tracked changes.
 */
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

namespace {

// Navn is the same property name that the getter passes to Loaded and that SaveObject lists, so
// the three places must agree.
std::unique_ptr<TQ27KontoNr> NytKontoNr(TKonteringStateCO *Owner, const char *Navn)
{
    auto nummer = std::make_unique<TQ27KontoNr>(Owner, QLatin1String(Navn));
    nummer->SetvaliderKontonummer(false);
    nummer->SetautoFill(false);
    return nummer;
}

} // namespace

TKonteringStateCO::TKonteringStateCO()
    : FKontoNr(NytKontoNr(this, "kontoTQ27KontoNr"))
    , FKonto1Nr(NytKontoNr(this, "konto1TQ27KontoNr"))
    , FKonto2Nr(NytKontoNr(this, "konto2TQ27KontoNr"))
    , FFraGrundlag1Nr(NytKontoNr(this, "fraGrundlag1TQ27KontoNr"))
    , FTilGrundlag1Nr(NytKontoNr(this, "tilGrundlag1TQ27KontoNr"))
    , FFraGrundlag2Nr(NytKontoNr(this, "fraGrundlag2TQ27KontoNr"))
    , FTilGrundlag2Nr(NytKontoNr(this, "tilGrundlag2TQ27KontoNr"))
{ }

// Defined here because the header only forward declares TQ27KontoNr, and unique_ptr needs the
// whole type to delete it.
TKonteringStateCO::~TKonteringStateCO() = default;

void TKonteringStateCO::CreateNew()
{
    inherited::CreateNew();
    SaetNyLiniesGyldighed(this);
    const QChar blank(u' ');
    SetdanType(blank);
    SetiBrug(blank);
    SetvisKode(blank);
    // konteringNiv is not in this list, so it has to be set after CreateNew.
    for (void (TKonteringStateCO::*setter)(QChar) :
        {&TKonteringStateCO::SetdanTypeNiv, &TKonteringStateCO::SetfraDatoNiv, &TKonteringStateCO::SetfraGrundlag1Niv,
            &TKonteringStateCO::SetfraGrundlag2Niv, &TKonteringStateCO::SetiBrugNiv, &TKonteringStateCO::SetvisKodeNiv,
            &TKonteringStateCO::Setkonto1Niv, &TKonteringStateCO::Setkonto2Niv,
            &TKonteringStateCO::SetprisgruppeNummerNiv, &TKonteringStateCO::SettilDatoNiv,
            &TKonteringStateCO::SettilGrundlag1Niv, &TKonteringStateCO::SettilGrundlag2Niv})
        (this->*setter)(blank);
    SetkontoTekst(QString());
    SetprisgruppeTekst(QString());
}

// The getter goes through Loaded and returns a pointer the caller does not own. The setter copies
// into the existing number with Assign, so Value stays the caller's and the object behind the
// getter's pointer is not exchanged.
#define Q27_KONTERING_KONTONR(Navn, Felt)                                                                              \
    TQ27KontoNr *TKonteringStateCO::Navn() const                                                                       \
    {                                                                                                                  \
        return Loaded(QStringLiteral(#Navn), Felt).get();                                                              \
    }                                                                                                                  \
    void TKonteringStateCO::Set##Navn(TQ27KontoNr *Value)                                                              \
    {                                                                                                                  \
        Felt->Assign(Value);                                                                                           \
    }

Q27_KONTERING_KONTONR(kontoTQ27KontoNr, FKontoNr)
Q27_KONTERING_KONTONR(konto1TQ27KontoNr, FKonto1Nr)
Q27_KONTERING_KONTONR(konto2TQ27KontoNr, FKonto2Nr)
Q27_KONTERING_KONTONR(fraGrundlag1TQ27KontoNr, FFraGrundlag1Nr)
Q27_KONTERING_KONTONR(tilGrundlag1TQ27KontoNr, FTilGrundlag1Nr)
Q27_KONTERING_KONTONR(fraGrundlag2TQ27KontoNr, FFraGrundlag2Nr)
Q27_KONTERING_KONTONR(tilGrundlag2TQ27KontoNr, FTilGrundlag2Nr)

#undef Q27_KONTERING_KONTONR

void TKonteringStateCO::AccountNumbersFromFields()
{
    const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
    // Example: 0 with a blank mark becomes NullValue, the empty account, while 0 with a mark set
    // stays account 0, and 4711 stays 4711 whatever its mark.
    const auto fra = [](TQ27KontoNr &Nummer, int Konto, QChar Niv) {
        Nummer.SetAsInteger(Konto == 0 && ErTomtNiveau(Niv) ? TQ27KontoNr::NullValue : Konto);
    };
    fra(*FKonto1Nr, FKonto1, FKonto1Niv);
    fra(*FKonto2Nr, FKonto2, FKonto2Niv);
    fra(*FFraGrundlag1Nr, FFraGrundlag1, FFraGrundlag1Niv);
    fra(*FTilGrundlag1Nr, FTilGrundlag1, FTilGrundlag1Niv);
    fra(*FFraGrundlag2Nr, FFraGrundlag2, FFraGrundlag2Niv);
    fra(*FTilGrundlag2Nr, FTilGrundlag2, FTilGrundlag2Niv);
}

void TKonteringStateCO::SaveObject()
{
    // Must come before the inherited save, so that the marks are on the object when it is saved.
    // Each pair names the integer property and the account number whose change counts for it.
    MarkChangedLevels(this,
        {{"konto", "kontoTQ27KontoNr"}, {"konto1", "konto1TQ27KontoNr"}, {"konto2", "konto2TQ27KontoNr"},
            {"fraGrundlag1", "fraGrundlag1TQ27KontoNr"}, {"tilGrundlag1", "tilGrundlag1TQ27KontoNr"},
            {"fraGrundlag2", "fraGrundlag2TQ27KontoNr"}, {"tilGrundlag2", "tilGrundlag2TQ27KontoNr"}});
    inherited::SaveObject();
}

// The account numbers are what the grid edits: the integers follow them before a value is built.
void TKonteringStateCO::BeforeSend()
{
    FKonto = FKontoNr->AsInteger();
    FKonto1 = FKonto1Nr->AsInteger();
    FKonto2 = FKonto2Nr->AsInteger();
    FFraGrundlag1 = FFraGrundlag1Nr->AsInteger();
    FTilGrundlag1 = FTilGrundlag1Nr->AsInteger();
    FFraGrundlag2 = FFraGrundlag2Nr->AsInteger();
    FTilGrundlag2 = FTilGrundlag2Nr->AsInteger();
}

// The computed account is taken as it came, without a level test.
void TKonteringStateCO::AfterLoad()
{
    {
        // The inner block ends this guard before AccountNumbersFromFields takes its own. An FKonto
        // of 0 is passed on as 0, not as NullValue.
        const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
        FKontoNr->SetAsInteger(FKonto);
    }
    AccountNumbersFromFields();
}
