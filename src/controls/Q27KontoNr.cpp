/*
 * Holds an account number as one integer and converts it to and from typed, stored and shown text.
 * SetAsString brings a text to six digits, ValidateText checks its form, and SetAsInteger checks
 * the range and stores; SetKonto and SetAsVariant end there too, while Assign writes the value
 * directly. The switches for suspended validation and for the hidden account are shared by the
 * whole program, so changing one affects account numbers on other forms as well.
 */
#include "controls/Q27KontoNr.h"

#include <QPointer>
#include <QWidget>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

KOV_BEGIN_CLASS(TQ27KontoNr, TKOVEmbeddedClass)
    .Property("validerKontonummer", &TQ27KontoNr::validerKontonummer, &TQ27KontoNr::SetvaliderKontonummer)
    .Property("autoFill", &TQ27KontoNr::autoFill, &TQ27KontoNr::SetautoFill);
KOV_END_CLASS

namespace {

// Registers the class during static initialisation; the variable exists for that side effect
// alone.
[[maybe_unused]] const bool registered = (RegisterClass(TQ27KontoNr::StaticClass()), true);

constexpr int HiddenAccount = 799965;

bool GIgnorerValidering = false;
// A QPointer turns null when the dialog is deleted, so a later widget at the same address is not
// taken for it.
QPointer<QWidget> GExemptDialog;
bool GVisKonto799965 = false;

// The form of an owner chain: the nearest framework form or window.
QWidget *OwningFormOf(QObject *Object)
{
    for (QObject *o = Object; o; o = o->parent()) {
        if (qobject_cast<TKOVForm *>(o))
            return static_cast<QWidget *>(o);
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            return static_cast<QWidget *>(o);
    }
    return nullptr;
}

[[noreturn]] void RaiseInvalid(const char *Text)
{
    throw EKOVInvalidValue(KOVTranslateText(QString::fromUtf8(Text)), TQ27KontoNr::ErrorCode);
}

} // namespace

TQ27KontoNr::TQ27KontoNr() = default;

TQ27KontoNr::TQ27KontoNr(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : TKOVEmbeddedClass(Owner, PropertyName)
{ }

TQ27KontoNr::TQ27KontoNr(QObject *Owner)
    : TKOVEmbeddedClass(Owner)
{ }

void TQ27KontoNr::SetIgnorerValidering(bool Value, QWidget *ExemptDialog)
{
    // Both are replaced together: a call without a dialog also ends the previous exemption.
    GIgnorerValidering = Value;
    GExemptDialog = ExemptDialog;
}

bool TQ27KontoNr::GetIgnorerValidering()
{
    return GIgnorerValidering;
}

void TQ27KontoNr::SetVisKonto799965(bool Value)
{
    GVisKonto799965 = Value;
}

bool TQ27KontoNr::ValidationSuspended() const
{
    if (!GIgnorerValidering)
        return false;
    QWidget *form = OwningFormOf(OwnerComponent());
    if (!form)
        return true;
    if (form == GExemptDialog.data() || qstrcmp(form->metaObject()->className(), "TfrmKontokort") == 0)
        return false;
    return true;
}

void TQ27KontoNr::Assign(const TObject *Source)
{
    AssignFra<TQ27KontoNr>(Source, [this](const TQ27KontoNr &Kilde) { FValue = Kilde.AsInteger(); });
}

void TQ27KontoNr::SetAsInteger(int Value)
{
    // The range check stands between the two notices and throws before FValue is written.
    NotifyOwner(NotifyChanging);
    if (!ValidationSuspended() && (Value < NullValue || Value > 999999))
        RaiseInvalid("Ugyldigt kontonummer");
    FValue = Value;
    NotifyOwner(NotifyChanged);
}

// Grundkonto 100 and Specifikation 5 give 10005; without the special case, -1 and -1 would give
// -101 and be refused.
void TQ27KontoNr::SetKonto(int Grundkonto, int Specifikation)
{
    // No account travels as the pair -1, -1.
    SetAsInteger(Grundkonto == NullValue && Specifikation == NullValue ? NullValue : Grundkonto * 100 + Specifikation);
}

void TQ27KontoNr::SetAsVariant(const QVariant &Value)
{
    SetAsInteger(VarIsNull(Value) ? NullValue : VarToInt(Value));
}

void TQ27KontoNr::SetAsString(const QString &Value)
{
    // While validation is suspended the typed text is not stored at all and the value stays.
    if (ValidationSuspended())
        return;
    if (Value.trimmed().isEmpty()) {
        SetAsInteger(NullValue);
        return;
    }
    QString text = Value;
    // The shown form "0100 05".
    if (text.size() == 7 && text.at(4) == u' ')
        text.remove(4, 1);
    // With autoFill "0100" becomes "010000", and so does "0100" followed by two blanks.
    if (FAutoFill && (text.mid(4, 2) == QLatin1String("  ") || text.size() == 4))
        text = text.left(4) + QStringLiteral("00") + text.mid(6);
    ValidateText(text);
    // -2 lies below NullValue, so a text that is no number fails the range check in SetAsInteger.
    int value = -2;
    try {
        value = StrToInt(text);
    } catch (const EConvertError &) {
        value = -2;
    }
    SetAsInteger(value);
}

void TQ27KontoNr::ValidateText(const QString &Value) const
{
    if (!FValiderKontonummer || ValidationSuspended() || Value.trimmed().isEmpty())
        return;
    if (Value.size() != 6)
        RaiseInvalid("Ugyldigt kontonummer");
    if (!IsNumericText(Value))
        RaiseInvalid("Ulovligt kontonummer");
}

int TQ27KontoNr::GetGrundkonto() const
{
    const int value = AsInteger();
    // Without the test -1 / 100 would be 0, and no account would read as basic account 0.
    return value == NullValue ? NullValue : value / 100;
}

int TQ27KontoNr::GetSpecifikation() const
{
    const int value = AsInteger();
    return value == NullValue ? NullValue : value % 100;
}

bool TQ27KontoNr::IsEmpty() const
{
    return AsInteger() < 1;
}

bool TQ27KontoNr::IsHidden() const
{
    return FValue == NullValue || (FValue == HiddenAccount && !GVisKonto799965);
}

int TQ27KontoNr::DoGetAsInteger() const
{
    return FValue;
}

QString TQ27KontoNr::DoGetAsString() const
{
    if (IsHidden())
        return QString();
    return FAutoFill ? QStringLiteral("%1").arg(FValue, 6, 10, QLatin1Char('0')) : QString::number(FValue);
}

QString TQ27KontoNr::DoGetAsPresentation() const
{
    if (IsHidden())
        return QString();
    // 10005 shows as "0100 05" with autoFill and "100 05" without; 5 shows as "0000 05" or just
    // "5".
    const int grundkonto = FValue / 100;
    const QString specifikation = QStringLiteral("%1").arg(FValue % 100, 2, 10, QLatin1Char('0'));
    if (FAutoFill)
        return QStringLiteral("%1 ").arg(grundkonto, 4, 10, QLatin1Char('0')) + specifikation;
    if (grundkonto < 1)
        return QString::number(FValue % 100);
    return QString::number(grundkonto) + u' ' + specifikation;
}

QVariant TQ27KontoNr::DoGetAsVariant() const
{
    return QVariant(DoGetAsInteger());
}
