/*
 * Keeps one account-card line in two shapes: the value the server sends, and members where an
 * empty cell is a null. CopyState converts between them: a load fills the members, turns 0 and -1
 * into nulls and packs the counter-account's two parts into one number, while a save does the
 * reverse on a fresh value. The symbol getters work on the loaded members, so they rely on the
 * nulls already being in place.
 */
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

const QString kModKontonummer = QStringLiteral("modkontonummer");

} // namespace

TKontokortPosteringStateCO::TKontokortPosteringStateCO() = default;

TKontokortPosteringStateCO::~TKontokortPosteringStateCO() = default;

TQ27KontoNr *TKontokortPosteringStateCO::modKontonummer() const
{
    CheckLoaded(kModKontonummer);
    return FModKontonummer.Get(this, kModKontonummer);
}

void TKontokortPosteringStateCO::SetmodKontonummer(TQ27KontoNr *Value)
{
    FModKontonummer.Get(this, kModKontonummer)->Assign(Value);
}

void TKontokortPosteringStateCO::SetsumMarkering(bool Value)
{
    SetField(QStringLiteral("sumMarkering"), FSumMarkering, Value);
}

bool TKontokortPosteringStateCO::HarBilagslink() const
{
    // A null character (0) or a tab (9) sorts below the blank (32) and gives no link; 'A' (65)
    // gives one.
    return urlOprindelse() > QChar(u' ');
}

QString TKontokortPosteringStateCO::bilagSymbol() const
{
    return HarBilagslink() ? QStringLiteral("i") : QString();
}

QString TKontokortPosteringStateCO::kommentarSymbol() const
{
    if (arkivKommentar().trimmed().isEmpty() && eFakturaNote().trimmed().isEmpty())
        return QString();
    // The null voucher is below 0.
    const bool medBilag = bilagPostering() > 0;
    // A link with voucher 1234 makes both sides true and gives "3"; a link with a null voucher
    // makes them differ and gives the empty string.
    return HarBilagslink() == medBilag ? QStringLiteral("3") : QString();
}

void TKontokortPosteringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKontokortPosteringStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetmodKontonummer(source->modKontonummer());
    AssignMembers(*source);
}

void TKontokortPosteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TKontokortPosteringState>();
        MembersToValue(*value);
        // MembersToValue has just written the line's nulls into the value. They are replaced there
        // and not in the members, so the grid keeps its empty cells.
        value->setBilagPostering(IntFromNull(FBilagPostering));
        value->setIdfelt2(IntFromNull(FIdfelt2));
        value->setKvantum1(FloatFromNull(FKvantum1));
        value->setKvantum2(FloatFromNull(FKvantum2));
        // Only a null code is overwritten with -1; a code of 0 goes out as 0.
        for (const auto &[felt, saet] : {std::pair{FKodeMoms, &posteringer::TKontokortPosteringState::setKodeMoms},
                 std::pair{FKodeSted, &posteringer::TKontokortPosteringState::setKodeSted},
                 std::pair{FKodeProduktionsgren, &posteringer::TKontokortPosteringState::setKodeProduktionsgren}})
            if (felt == NullInt)
                ((*value).*saet)(-1);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TKontokortPosteringStateCO::MembersFromValue, [&](const posteringer::TKontokortPosteringState &) {
            FBilagPostering = IntToNull(FBilagPostering);
            FIdfelt2 = IntToNull(FIdfelt2);
            FKvantum1 = FloatToNull(FKvantum1);
            FKvantum2 = FloatToNull(FKvantum2);
            FKodeMoms = IntToNullWhen(FKodeMoms, -1);
            FKodeSted = IntToNullWhen(FKodeSted, -1);
            FKodeProduktionsgren = IntToNullWhen(FKodeProduktionsgren, -1);
            // A counter-account the number cannot hold is shown as none rather than refusing the whole line.
            const qint64 mod = qint64(FModKontoGrund) * 100 + FModKontoSpec;
            // Parts 1234 and 5 give 123405, and 9999 with 99 gives the largest number allowed,
            // 999999. Parts -1 and -1 give -101 and count as none. The 64-bit sum cannot overflow
            // on large parts.
            const bool ingen = mod <= 0 || mod > 999999 || FModKontoGrund == NullInt || FModKontoSpec == NullInt;
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FModKontonummer.SetAsInteger(this, kModKontonummer, ingen ? TQ27KontoNr::NullValue : int(mod));
        });
}
