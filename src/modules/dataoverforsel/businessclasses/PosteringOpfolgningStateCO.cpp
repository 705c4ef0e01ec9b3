/*
 * Holds three accounts as objects beside their number pairs. AfterLoad joins the pairs into the
 * accounts, and BeforeSend splits the accounts back into the pairs. An account number is the basic
 * number times 100 plus the sub-account, so the sub-account takes the last two digits.
 */
#include "modules/dataoverforsel/businessclasses/PosteringOpfolgningStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"
#include "modules/main/ClientMemberCopy.h"

TPosteringOpfolgningStateCO::TPosteringOpfolgningStateCO()
    : FBMLKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bMLKontonummer")))
    , FBSegmentKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bSegmentKontonummer")))
    , FBPosteringKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bPosteringKontonummer")))
{ }

TPosteringOpfolgningStateCO::~TPosteringOpfolgningStateCO() = default;

TQ27KontoNr *TPosteringOpfolgningStateCO::bMLKontonummer() const
{
    return Loaded(QStringLiteral("bMLKontonummer"), FBMLKontonummer).get();
}

void TPosteringOpfolgningStateCO::SetbMLKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bMLKontonummer");
    OnPreSetProperty(name);
    FBMLKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

TQ27KontoNr *TPosteringOpfolgningStateCO::bSegmentKontonummer() const
{
    return Loaded(QStringLiteral("bSegmentKontonummer"), FBSegmentKontonummer).get();
}

TQ27KontoNr *TPosteringOpfolgningStateCO::bPosteringKontonummer() const
{
    return Loaded(QStringLiteral("bPosteringKontonummer"), FBPosteringKontonummer).get();
}

void TPosteringOpfolgningStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TPosteringOpfolgningStateCO::AssignMembers);
    if (!source)
        return;
    // The accounts are separate objects, so they are rebuilt here from this object's pairs, which
    // is why AssignMembers has to run first.
    FBMLKontonummer->SetAsInteger(FMlKontoGrund * 100 + FMlKontoSpec);
    FBSegmentKontonummer->SetAsInteger(FSegmentKontoGrund * 100 + FSegmentKontoSpec);
    FBPosteringKontonummer->SetAsInteger(FPosteringsKontoGrund * 100 + FPosteringsKontoSpec);
}

namespace {

// The pair sent for an account: 0 and 0 for an account below 1 (the empty one included).
void SplitKonto(const TQ27KontoNr &Konto, int &Grund, int &Underkonto)
{
    // 123456 splits into 1234 and 56. Without the test an account of -1 would give 0 and -1, since
    // the remainder keeps the sign.
    const int value = Konto.AsInteger();
    Grund = value < 1 ? 0 : value / 100;
    Underkonto = value < 1 ? 0 : value % 100;
}

// The account of a pair; 0 and 0 is the empty account.
void JoinKonto(TQ27KontoNr &Konto, int Grund, int Underkonto)
{
    // 1234 and 56 join to 123456. A basic number of 0 does not by itself make the account empty: 0
    // and 50 give account 50.
    const int value = Grund * 100 + Underkonto;
    Konto.SetAsInteger(value == 0 ? TQ27KontoNr::NullValue : value);
}

} // namespace

void TPosteringOpfolgningStateCO::BeforeSend()
{
    // The pairs are overwritten from the accounts, so a change made to a pair field alone since
    // the load is lost here.
    SplitKonto(*FBMLKontonummer, FMlKontoGrund, FMlKontoSpec);
    SplitKonto(*FBSegmentKontonummer, FSegmentKontoGrund, FSegmentKontoSpec);
    SplitKonto(*FBPosteringKontonummer, FPosteringsKontoGrund, FPosteringsKontoSpec);
}

void TPosteringOpfolgningStateCO::AfterLoad()
{
    // The pairs are read from this object's own fields, so they have to be filled before this
    // runs.
    JoinKonto(*FBMLKontonummer, FMlKontoGrund, FMlKontoSpec);
    JoinKonto(*FBSegmentKontonummer, FSegmentKontoGrund, FSegmentKontoSpec);
    JoinKonto(*FBPosteringKontonummer, FPosteringsKontoGrund, FPosteringsKontoSpec);
}
