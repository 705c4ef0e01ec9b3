/*
 * Keeps one value as an integer and translates it to and from the text on the screen. The content
 * kind and the decimal code choose the reading, and indholdOversat and SetindholdOversat test them
 * in the same order: yes/no, date, scaled number, plain number. A typed text that does not convert
 * leaves the old content in place, is remembered in FFejl and FFejlramt and raises an exception.
 * CopyState moves the object to and from the server's value and translates the open end date on
 * the way.
 */
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"

#include <cmath>

#include <QDate>

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVUtils.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

constexpr int kLandIndholdJaNej = 2;
constexpr int kLandIndholdDato = 3;
constexpr int kLandIndholdMedTusinder = 1;

// A two-digit year below 50 is this century's.
QDate LandDatoAf(int Dag, int Maaned, int Aar)
{
    // Year 49 becomes 2049 and year 50 becomes 1950. An impossible day or month gives an invalid
    // QDate, which the callers test for.
    return QDate((Aar < 50 ? 2000 : 1900) + Aar, Maaned, Dag);
}

} // namespace

TLandSupplerendeOplysningStateCO::TLandSupplerendeOplysningStateCO()
    : FFejl(std::make_unique<TKOVError>())
{
    // The screens may set an open end, which the server takes as -1.
    FGyldighedTilDato->SetAllowInfinite(true);
}

TLandSupplerendeOplysningStateCO::~TLandSupplerendeOplysningStateCO() = default;

void TLandSupplerendeOplysningStateCO::CreateNew()
{
    inherited::CreateNew();
    FFejlramt = false;
}

void TLandSupplerendeOplysningStateCO::Assign(TObject *Source)
{
    auto *kilde = ClientMemberCopy::Assign(*this, Source, &TLandSupplerendeOplysningStateCO::AssignMembers);
    if (!kilde)
        return;
    // The date and the error are copied into this object's own instances, so later changes to the
    // source do not show here.
    FGyldighedTilDato->Assign(kilde->FGyldighedTilDato.get());
    FFejlramt = kilde->FFejlramt;
    FFejl->Assign(kilde->FFejl.get());
}

TKOVDate *TLandSupplerendeOplysningStateCO::gyldighedTilDato() const
{
    return Loaded(QStringLiteral("gyldighedTilDato"), FGyldighedTilDato).get();
}

void TLandSupplerendeOplysningStateCO::SetgyldighedTilDato(TKOVDate *Value)
{
    FGyldighedTilDato->Assign(Value);
}

void TLandSupplerendeOplysningStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<supplerendeoplysninger::TLandSupplerendeOplysningState>();
        MembersToValue(*value);
        const int til = FGyldighedTilDato->AsInteger();
        // The integer 99999999 goes out as -1; a date such as 20241231 goes out unchanged.
        value->setGyldighedTilDato(til == AabenSlutdato ? -1 : til);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TLandSupplerendeOplysningStateCO::MembersFromValue,
        [&](const supplerendeoplysninger::TLandSupplerendeOplysningState &Value) {
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            const int til = Value.gyldighedTilDato();
            // Coming in, 99999999 is stored as the integer 0 and other values as they are.
            FGyldighedTilDato->SetAsInteger(til == AabenSlutdato ? 0 : til);
        },
        [](const supplerendeoplysninger::TLandSupplerendeOplysningState &) {});
}

QString TLandSupplerendeOplysningStateCO::DatoTekst() const
{
    // Padding brings back the leading zero an integer cannot hold: 50324 becomes 050324 and is
    // split into day 05, month 03 and year 24. A number of more than six digits is refused below.
    const QString cifre = QStringLiteral("%1").arg(indhold(), 6, 10, QLatin1Char('0'));
    const int dag = cifre.left(2).toInt();
    const int maaned = cifre.mid(2, 2).toInt();
    const int aar = cifre.mid(4, 2).toInt();
    if (cifre.size() != 6 || !LandDatoAf(dag, maaned, aar).isValid()) {
        // The method is const but has to leave its error on the object, hence the cast.
        const_cast<TLandSupplerendeOplysningStateCO *>(this)->SetErrorText(
            QStringLiteral("indholdOversat"), ErrUgyldigDato, QString::number(indhold()));
        return QString();
    }
    return QStringLiteral("%1-%2-%3").arg(dag).arg(maaned).arg(aar);
}

QString TLandSupplerendeOplysningStateCO::indholdOversat() const
{
    const int kode = indholdAflusningsKode();
    if (kode == kLandIndholdJaNej)
        return indhold() == 1 ? QStringLiteral("Ja") : indhold() == -1 ? QStringLiteral("Nej") : QString();
    if (kode == kLandIndholdDato)
        return DatoTekst();
    const int decimalKode = indholdDecimalKode();
    if (decimalKode > 0) {
        // With 12345 stored, code 1 shows 1234.5 and code 2 shows 123.45, written with the user's
        // separators. A higher code does not scale but still shows two decimals.
        const double divisor = decimalKode == 1 ? 10.0 : decimalKode == 2 ? 100.0 : 1.0;
        const int decimaler = decimalKode == 1 ? 1 : 2;
        return TKOVNumEdit::NumberText(double(indhold()) / divisor, decimaler, true);
    }
    if (kode == kLandIndholdMedTusinder)
        return TKOVNumEdit::NumberText(double(indhold()), 2, true);
    return QString::number(indhold());
}

bool TLandSupplerendeOplysningStateCO::SaetDato(const QString &Text)
{
    QString dag, maaned, aar;
    // Eight characters are day, month and year with one character between them, which is skipped
    // unread; six characters are the digits alone. So 05-03-24 and 050324 mean the same, and
    // another length is refused.
    if (Text.size() == 8) {
        dag = Text.mid(0, 2);
        maaned = Text.mid(3, 2);
        aar = Text.mid(6, 2);
    } else if (Text.size() == 6) {
        dag = Text.mid(0, 2);
        maaned = Text.mid(2, 2);
        aar = Text.mid(4, 2);
    } else {
        return false;
    }
    bool okDag = false, okMaaned = false, okAar = false;
    const int d = dag.toInt(&okDag), m = maaned.toInt(&okMaaned), y = aar.toInt(&okAar);
    if (!okDag || !okMaaned || !okAar || !LandDatoAf(d, m, y).isValid())
        return false;
    // 5 March 24 is stored as 5 * 10000 + 3 * 100 + 24 = 50324, the form DatoTekst takes apart.
    Setindhold(qint64(d) * 10000 + m * 100 + y);
    return true;
}

void TLandSupplerendeOplysningStateCO::SetindholdOversat(const QString &Value)
{
    // Cleared first, so that an error found at the end comes from this call and not from an
    // earlier text.
    FFejlramt = false;
    SetError(nullptr);
    const QString tekst = Value.trimmed();
    const int kode = indholdAflusningsKode();
    const int decimalKode = indholdDecimalKode();
    if (kode == kLandIndholdJaNej) {
        // Only the first letter counts, in either case. An empty text gives a null character,
        // which matches neither letter and becomes an error.
        const QChar foerste = tekst.isEmpty() ? QChar() : tekst[0].toUpper();
        if (foerste == u'J')
            Setindhold(1);
        else if (foerste == u'N')
            Setindhold(-1);
        else
            SetErrorText(QStringLiteral("indholdOversat"), ErrUgyldigtJaNej, tekst);
    } else if (kode == kLandIndholdDato) {
        if (!SaetDato(tekst))
            SetErrorText(QStringLiteral("indholdOversat"), ErrUgyldigDato, tekst);
    } else if (decimalKode > 0) {
        // The text shown carries thousands separators: it must read back as the same number.
        QString tal = tekst;
        // Thousands separators go first: where they are points, doing it after the decimal
        // separator has become a point would remove that too. With code 2, 1.234,50 becomes
        // 1234.50 and is stored as 123450.
        tal.remove(FormatSettings().ThousandSeparator);
        tal.replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
        bool ok = false;
        const double vaerdi = tal.toDouble(&ok);
        const double faktor = decimalKode == 1 ? 10.0 : decimalKode == 2 ? 100.0 : 1.0;
        // Rounding is needed because 0.29 * 100 comes out just below 29 in a double, and cutting
        // it off would store 28.
        if (ok)
            Setindhold(std::llround(vaerdi * faktor));
        else
            SetErrorText(QStringLiteral("indholdOversat"), ErrUgyldigtTal, QString());
    } else {
        QString tal = tekst;
        // Points are taken as thousands separators, so 1.500 is stored as 1500; a text with a
        // comma is refused.
        tal.remove(QLatin1Char('.'));
        bool ok = false;
        const qint64 vaerdi = tal.toLongLong(&ok);
        if (ok)
            Setindhold(vaerdi);
        else
            SetErrorText(QStringLiteral("indholdOversat"), ErrUgyldigtTal, QString());
    }
    TKOVError *fejl = Error();
    if (!fejl || fejl->Code() == 0)
        return;
    FFejlramt = true;
    // The error is copied before the throw, so fejl() can still give it after the exception has
    // been handled.
    FFejl->Assign(fejl);
    throw EKOVInvalidValue(fejl->Text(), fejl->Code());
}

bool TLandSupplerendeOplysningStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    // Catches a yes/no content that was never filled in, such as 0, which SetindholdOversat never
    // sees.
    if (Name == u"indholdOversat" && indholdAflusningsKode() == kLandIndholdJaNej && indhold() != 1 && indhold() != -1)
        return SetErrorText(Name, ErrUgyldigtJaNej, indholdOversat());
    return true;
}
