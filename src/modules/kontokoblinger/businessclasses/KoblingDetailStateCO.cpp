/*
 * Keeps a detail line's account in two forms: kontonummer, which the client works with, and the
 * two number parts, which travel. AfterLoad joins the parts into kontonummer and BeforeSend splits
 * it again, so a change to one must be matched in the other. The code setters normalise their
 * value before SetField sees it. SaveObject sets the level markers through the helper shared with
 * the account link.
 */
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

TKoblingDetailStateCO::TKoblingDetailStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKoblingDetailStateCO::~TKoblingDetailStateCO() = default;

void TKoblingDetailStateCO::CreateNew()
{
    inherited::CreateNew();
    // No account until one is typed: the field is empty, not "000000".
    FKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
    const QChar blank(u' ');
    SetaktivKode(QChar(u'A'));
    SetaktivKodeNiv(QChar(u'*'));
    SetberegnBelobANiv(blank);
    SetberegnBelobBNiv(blank);
    SetberegnBelobCNiv(blank);
    SetberegnKvantum1ANiv(blank);
    SetberegnKvantum1BNiv(blank);
    SetberegnKvantum1CNiv(blank);
    SetberegnKvantum2ANiv(blank);
    SetberegnKvantum2BNiv(blank);
    SetberegnKvantum2CNiv(blank);
    SetkoblingNiv(blank);
    SetoprindelsesKode(blank);
    SettypeKodeNiv(blank);
}

TQ27KontoNr *TKoblingDetailStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKoblingDetailStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

// Shifts by character code: "b" is 98, and 98 - 97 + 65 = 66 is "B". A text such as "b1æ" becomes
// "B1æ".
QString TKoblingDetailStateCO::UpCaseAscii(const QString &Text)
{
    QString result = Text;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

void TKoblingDetailStateCO::SetaktivKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("aktivKode"), FAktivKode, Value);
}

void TKoblingDetailStateCO::SetoprindelsesKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("oprindelsesKode"), FOprindelsesKode, Value);
}

void TKoblingDetailStateCO::SetberegnBelobA(const QString &Value)
{
    SetField(QStringLiteral("beregnBelobA"), FBeregnBelobA, Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SetberegnKvantum1A(const QString &Value)
{
    SetField(QStringLiteral("beregnKvantum1A"), FBeregnKvantum1A,
        Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SetberegnKvantum2A(const QString &Value)
{
    SetField(QStringLiteral("beregnKvantum2A"), FBeregnKvantum2A,
        Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SettypeKode(const QString &Value)
{
    // Unlike the three bases, an empty text stays empty here and is not turned into a space.
    SetField(QStringLiteral("typeKode"), FTypeKode, UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SaveObject()
{
    // The markers are set first, so that the inherited save finds them together with the values
    // they belong to.
    MarkChangedLevels(this);
    inherited::SaveObject();
}

// Towards the server the account parts are taken from kontonummer, split as numbers (-1, no account,
// goes as 0 and -1), and a null value or divisor becomes 0, in the line too.
void TKoblingDetailStateCO::BeforeSend()
{
    // Account 123456 goes as 1234 and 56. C++ division truncates towards zero, so -1 gives 0 and
    // -1, which AfterLoad joins to 0 * 100 - 1 = -1, again no account.
    const int nummer = FKontonummer->AsInteger();
    FKontoGrundkonto = nummer / 100;
    FKontoSpecifikation = nummer % 100;
    // The loop runs over addresses so that the fields themselves change, not copies. It writes
    // them directly, without SetField.
    for (double *tal :
        {&FBeregnBelobB, &FBeregnBelobC, &FBeregnKvantum1B, &FBeregnKvantum1C, &FBeregnKvantum2B, &FBeregnKvantum2C})
        *tal = FloatFromNull(*tal);
}

void TKoblingDetailStateCO::AfterLoad()
{
    LoadKontonummer(this, *FKontonummer, FKontoGrundkonto, FKontoSpecifikation);
}
