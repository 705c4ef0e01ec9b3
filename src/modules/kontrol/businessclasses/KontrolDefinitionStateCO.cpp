/*
 * Sets the defaults of a new control definition and checks its numbers, variable texts and formula
 * element. Validate runs the base class's check first, then stops at the first field it refuses
 * and sets that property and code as the error. The helpers only judge a value and change nothing;
 * an empty value passes in each field checked here.
 */
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"

#include <limits>

#include "interfaces/kontrol/dk_kov_q27_kontrol_decl.h"

TKontrolDefinitionStateCO::TKontrolDefinitionStateCO() = default;

TKontrolDefinitionStateCO::~TKontrolDefinitionStateCO() = default;

void TKontrolDefinitionStateCO::CreateNew()
{
    inherited::CreateNew();
    FOverordnetGennemlobsKriterier = static_cast<int>(kontrol::OverordnetGennemlobsKriterierKode::INGEN);
    // The defaults of the two procedures and of udfaldstekstnr lie within the ranges Validate
    // accepts.
    FHvisProcedure = 0;
    FSaaProcedure = 1;
    FUdfaldstekstnr = 1;
    FInsatGrund = NullInt;
    FInsatPKode = NullInt;
    FInsatVKode = NullInt;
    FInsatSpec = -1;
    FInsatSted = -1;
    FInsatProd = -1;
    FInsatFormelled.clear();
}

namespace {

bool EmptyOrWithin(int Value, int Highest)
{
    // With Highest 99 the values 0 to 99 pass, and so does null.
    return Value == TQ27CorbaObject::NullInt || (Value >= 0 && Value <= Highest);
}

// The text-to-integer conversion the users know from the other number fields: leading blanks, an
// optional sign, then decimal digits, or hexadecimal ones after '$' or "0x" (up to 32 bits).
bool IsWholeNumber(const QString &Text)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text.at(i) == QLatin1Char('+') || Text.at(i) == QLatin1Char('-'))) {
        // The sign matters only for the decimal limit below.
        negative = Text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < Text.size() && Text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text.at(i) == QLatin1Char('0')
        && (Text.at(i + 1) == QLatin1Char('x') || Text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Blanks, a sign or a prefix alone, such as "-", "$" or "0x", are no number; neither is an
    // empty text.
    if (i == Text.size())
        return false;
    // Decimal -2147483648 passes but 2147483648 does not; hexadecimal goes up to $FFFFFFFF with
    // either sign.
    const qint64 highest = base == 16 ? qint64(std::numeric_limits<quint32>::max())
                                      : qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // Blanks are skipped only at the front, so "12 " is refused, as are "1.5" and "1F" without
        // a prefix.
        if (digit < 0)
            return false;
        value = value * base + digit;
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > highest)
            return false;
    }
    return true;
}

bool IsFormelled(const QString &Text)
{
    if (Text.size() != 2)
        return false;
    const char16_t formel = Text.at(0).unicode();
    const char16_t led = Text.at(1).unicode();
    // "Sa" and "Hz" pass; "SA" and "sa" do not.
    return (formel == u'S' || formel == u'H') && led >= u'a' && led <= u'z';
}

} // namespace

bool TKontrolDefinitionStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    if (!EmptyOrWithin(FUdfaldstekstnr, 99))
        return SetErrorText(QStringLiteral("udfaldstekstnr"), ErrUdfaldstekstnr, QString());
    if (!EmptyOrWithin(FSaaProcedure, 999))
        return SetErrorText(QStringLiteral("saaProcedure"), ErrSaaProcedure, QString());
    if (!EmptyOrWithin(FHvisProcedure, 999))
        return SetErrorText(QStringLiteral("hvisProcedure"), ErrHvisProcedure, QString());
    const struct
    {
        const char *Name;
        // Refers to the object's own field, so no text is copied.
        const QString &Text;
    } variableTekster[] = {
        {"variableTekstS1", FVariableTekstS1},
        {"variableTekstS2", FVariableTekstS2},
        {"variableTekstS3", FVariableTekstS3},
        {"variableTekstS4", FVariableTekstS4},
    };
    for (const auto &v : variableTekster) {
        // The empty text must be let through here, because IsWholeNumber refuses it.
        if (!v.Text.isEmpty() && !IsWholeNumber(v.Text))
            return SetErrorText(QLatin1String(v.Name), ErrVariableTekst, QString());
    }
    if (!FInsatFormelled.isEmpty() && !IsFormelled(FInsatFormelled))
        return SetErrorText(QStringLiteral("insatFormelled"), ErrInsatFormelled, QString());
    return true;
}
