/*
 * Converts one supplementary item between its stored value, the text shown, the text edited and
 * the state exchanged with the server. The item's kind, oplysningsType, picks the path in both
 * directions: yes/no, date, or a number with zero to two decimals; other kinds give an empty text
 * and ignore a typed one. Setdisplay parses a typed text and stores the value, or on failure
 * leaves the value and sets FFejlramt with a copy of the error. The date is an object of its own,
 * so Assign and CopyState carry it separately from the other members, in the state as the integer
 * yyyymmdd.
 */
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

#include <QDate>

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVUtils.h"
#include "modules/main/ClientMemberCopy.h"

using supplerendeoplysninger::SupplOplNiveau;
using supplerendeoplysninger::SupplOplType;

namespace {

// The number of decimals a numeric kind shows, and whether with thousand separators; -1 for the kinds
// that hold no number.
struct TTalFormat
{
    int Decimaler;
    bool Tusinder;
};

// The kind decides the grouping as well as the decimals: an amount and a plain number with two
// decimals both give 2, but the amount alone gets thousand separators.
TTalFormat VisningsFormatForOplysning(SupplOplType Type)
{
    switch (Type) {
    case SupplOplType::SO_TYPE_BELOEB_HELTAL:
        return {0, true};
    case SupplOplType::SO_TYPE_MODULUS11:
    case SupplOplType::SO_HELTAL:
        return {0, false};
    case SupplOplType::SO_TYPE_BELOEB_1_DECIMAL:
        return {1, true};
    case SupplOplType::SO_TYPE_BELOEB_2_DECIMALER:
        return {2, true};
    case SupplOplType::SO_TYPE_TAL_1_DECIMAL:
        return {1, false};
    case SupplOplType::SO_TYPE_TAL_2_DECIMALER:
        return {2, false};
    default:
        return {-1, false};
    }
}

// The edit text of a numeric kind: the plain number with the decimals of its kind.
int RedigeringsDecimalerForOplysning(SupplOplType Type)
{
    switch (Type) {
    case SupplOplType::SO_TYPE_BELOEB_HELTAL:
    case SupplOplType::SO_TYPE_MODULUS11:
    case SupplOplType::SO_HELTAL:
        return 0;
    case SupplOplType::SO_TYPE_BELOEB_1_DECIMAL:
    case SupplOplType::SO_TYPE_TAL_1_DECIMAL:
        return 1;
    case SupplOplType::SO_TYPE_BELOEB_2_DECIMALER:
    case SupplOplType::SO_TYPE_TAL_2_DECIMALER:
        return 2;
    default:
        return -1;
    }
}

bool ErJaOrd(const QString &Ord)
{
    // The match is on the whole word in lower case, so the caller has to trim and lower the text
    // first.
    return Ord == u"j" || Ord == u"ja" || Ord == u"yep" || Ord == u"1";
}

bool ErNejOrd(const QString &Ord)
{
    return Ord == u"n" || Ord == u"nej" || Ord == u"nix" || Ord == u"næh" || Ord == u"niks" || Ord == u"0";
}

} // namespace

TSupplerendeOplysningStateCO::TSupplerendeOplysningStateCO()
    : FFejl(std::make_unique<TKOVError>())
{ }

// TKOVError is only forward-declared in the header, and unique_ptr needs the full type to delete
// it, so the destructor is defined here.
TSupplerendeOplysningStateCO::~TSupplerendeOplysningStateCO() = default;

void TSupplerendeOplysningStateCO::CreateNew()
{
    inherited::CreateNew();
    SetoplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
    SettekstNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
    SetisOplTilgaengelig(false);
    FFejlramt = false;
}

void TSupplerendeOplysningStateCO::Assign(TObject *Source)
{
    auto *kilde = ClientMemberCopy::Assign(*this, Source, &TSupplerendeOplysningStateCO::AssignMembers);
    if (!kilde)
        return;
    // The date and the error are objects behind pointers, so their contents are copied and the two
    // items keep separate objects.
    FDatoOplysning->Assign(kilde->FDatoOplysning.get());
    FFejlramt = kilde->FFejlramt;
    FFejl->Assign(kilde->FFejl.get());
}

TKOVDate *TSupplerendeOplysningStateCO::datoOplysning() const
{
    return Loaded(QStringLiteral("datoOplysning"), FDatoOplysning).get();
}

void TSupplerendeOplysningStateCO::SetdatoOplysning(TKOVDate *Value)
{
    FDatoOplysning->Assign(Value);
}

void TSupplerendeOplysningStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<supplerendeoplysninger::TSupplerendeOplysningState>();
        MembersToValue(*value);
        value->setDatoOplysning(FDatoOplysning->AsInteger());
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TSupplerendeOplysningStateCO::MembersFromValue,
        [&](const supplerendeoplysninger::TSupplerendeOplysningState &Value) {
            // The guard must be a named local: it then lasts to the end of the lambda and covers
            // the setting of the date, while a temporary would be gone before it.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FDatoOplysning->SetAsInteger(int(Value.datoOplysning()));
        },
        [](const supplerendeoplysninger::TSupplerendeOplysningState &) {});
}

QString TSupplerendeOplysningStateCO::display() const
{
    // An unavailable item gives an empty text, so that it is not mistaken for a 0 or a "Nej".
    if (!isOplTilgaengelig())
        return QString();
    const SupplOplType type = oplysningsType();
    if (type == SupplOplType::SO_TYPE_BOOLSK)
        return boolskOplysning() ? QStringLiteral("Ja") : QStringLiteral("Nej");
    if (type == SupplOplType::SO_TYPE_DATO)
        return datoOplysning()->FormatDate(false);
    const TTalFormat format = VisningsFormatForOplysning(type);
    if (format.Decimaler < 0)
        return QString();
    return TKOVNumEdit::NumberText(numeriskOplysning(), format.Decimaler, format.Tusinder);
}

QString TSupplerendeOplysningStateCO::editString() const
{
    if (!isOplTilgaengelig())
        return QString();
    const SupplOplType type = oplysningsType();
    if (type == SupplOplType::SO_TYPE_BOOLSK)
        return boolskOplysning() ? QStringLiteral("J") : QStringLiteral("N");
    if (type == SupplOplType::SO_TYPE_DATO) {
        // The digits are split off from the right and padded to two: 20240315 gives day 15, month
        // 03 and year 24, so "150324", the form SetTypedDate reads.
        const int dato = datoOplysning()->AsInteger();
        return QStringLiteral("%1%2%3")
            .arg(dato % 100, 2, 10, QLatin1Char('0'))
            .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(dato / 10000 % 100, 2, 10, QLatin1Char('0'));
    }
    const int decimaler = RedigeringsDecimalerForOplysning(type);
    if (decimaler < 0)
        return QString();
    return TKOVNumEdit::NumberText(numeriskOplysning(), decimaler, false);
}

void TSupplerendeOplysningStateCO::Setdisplay(const QString &Value)
{
    // The earlier error is cleared first, because the test at the end reads Error() and would
    // otherwise count it against this text.
    FFejlramt = false;
    SetError(nullptr);
    const QString tekst = Value.trimmed();
    const SupplOplType type = oplysningsType();
    if (type == SupplOplType::SO_TYPE_BOOLSK) {
        const QString ord = tekst.toLower();
        if (ErJaOrd(ord))
            SetboolskOplysning(true);
        else if (ErNejOrd(ord))
            SetboolskOplysning(false);
        else
            SetErrorText(QStringLiteral("display"), ErrUgyldigtJaNej, QString());
    } else if (type == SupplOplType::SO_TYPE_DATO) {
        SetTypedDate(tekst);
    } else if (RedigeringsDecimalerForOplysning(type) >= 0) {
        QString tal = tekst;
        tal.remove(QLatin1Char('.'));
        tal.replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
        bool ok = false;
        const double vaerdi = tal.toDouble(&ok);
        if (ok)
            SetnumeriskOplysning(vaerdi);
        else
            SetErrorText(QStringLiteral("display"), ErrUgyldigtTal, QString());
    }
    // SetTypedDate reports failure only through the object's error, so the outcome is read back
    // here for every kind.
    TKOVError *fejl = Error();
    FFejlramt = fejl && fejl->Code() != 0;
    if (FFejlramt)
        FFejl->Assign(fejl);
}

// ddmmyy only; a year below 50 is this century's.
void TSupplerendeOplysningStateCO::SetTypedDate(const QString &Text)
{
    if (Text.size() != 6) {
        SetErrorText(QStringLiteral("display"), ErrUgyldigDato, QString());
        return;
    }
    // The fifth character is the tens digit of the year: "150324" becomes 20240315, and "010150"
    // becomes 19500101.
    const QString aarhundrede = Text[4] < QLatin1Char('5') ? QStringLiteral("20") : QStringLiteral("19");
    const QString iso = aarhundrede + Text.mid(4, 2) + Text.mid(2, 2) + Text.left(2);
    bool ok = false;
    const int dato = iso.toInt(&ok);
    // toInt refuses letters, and QDate refuses days that do not exist: "310224" becomes 20240231
    // and is rejected with the value untouched.
    if (!ok || !QDate(dato / 10000, dato / 100 % 100, dato % 100).isValid()) {
        SetErrorText(QStringLiteral("datoOplysning"), ErrUgyldigDato, QString());
        return;
    }
    FDatoOplysning->SetAsInteger(dato);
}
