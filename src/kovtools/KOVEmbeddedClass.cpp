/*
 * Implements the owner side of typed values: binding a value to a published property or to a
 * component, reading it and reporting its changes. The public readers run the owner's read hook
 * and then a virtual DoGet method, so descendants supply the conversion. In the other direction a
 * descendant calls NotifyOwner before and after it changes its value. The base itself holds no
 * value: its conversions answer empty or zero, or raise.
 */
#include "kovtools/KOVEmbeddedClass.h"

#include <iterator>
#include <memory>

#include <QObject>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/KOVMessages.h"

// The names are bound to the public readers, so a read by name runs the owner's read hook too.
KOV_BEGIN_ROOT_CLASS(TKOVEmbeddedClass)
    .ReadOnly("OwnerObject", &TKOVEmbeddedClass::OwnerObject)
    .Property("AsInteger", &TKOVEmbeddedClass::AsInteger, &TKOVEmbeddedClass::SetAsInteger)
    .ReadOnly("AsPresentation", &TKOVEmbeddedClass::AsPresentation)
    .Property("AsString", &TKOVEmbeddedClass::AsString, &TKOVEmbeddedClass::SetAsString)
    .Property("AsVariant", &TKOVEmbeddedClass::AsVariant, &TKOVEmbeddedClass::SetAsVariant);
KOV_END_CLASS

TKOVEmbeddedClass::TKOVEmbeddedClass() = default;

TKOVEmbeddedClass::TKOVEmbeddedClass(TKOVForretningsKlasse *Owner, const QString &PropertyName)
{
    if (Owner)
        SetOwnerObject(Owner, PropertyName);
    else
        TKOVEmbeddedClass::Init(nullptr, nullptr, PropertyName);
}

TKOVEmbeddedClass::TKOVEmbeddedClass(QObject *Owner)
{
    // Named with its class because a constructor cannot reach a descendant's override of Init.
    TKOVEmbeddedClass::Init(nullptr, Owner, QString());
}

TKOVEmbeddedClass::~TKOVEmbeddedClass() = default;

void TKOVEmbeddedClass::Init(TObject *OwnerObject, QObject *OwnerComponent, const QString &PropertyName)
{
    FPropertyName = PropertyName;
    // Both owners are cleared first, so a second Init leaves no old owner behind, also when it
    // raises.
    FOwnerObject = nullptr;
    FOwnerComponent = nullptr;
    if (OwnerObject) {
        auto *owner = dynamic_cast<TKOVForretningsKlasse *>(OwnerObject);
        if (!owner)
            throw EKOVFrameworkError(
                QStringLiteral("TKOVEmbeddedClass.Create: Invalid owner [%1]").arg(ClassNameOf(OwnerObject)));
        SetOwnerObject(owner, PropertyName);
    } else {
        FOwnerComponent = OwnerComponent;
    }
}

void TKOVEmbeddedClass::SetOwnerObject(TKOVForretningsKlasse *Owner, const QString &PropertyName)
{
    // Every object of a class asks for the same few properties: the answer of the class record is kept
    // per thread, so that a list of thousands of objects looks each property up once.
    struct TKnown
    {
        const TKOVClass *Class = nullptr;
        QString Name;
    };
    thread_local TKnown known[16];
    const TKOVClass *cls = Owner->ClassType();
    // The slot depends on the class address, the length of the name and its first letter. "Dato"
    // adds 4 + 68 = 72, which lies 8 slots further on modulo 16; "Data" lands in the same slot.
    // Such a clash costs only a new lookup, since class and name are compared in full.
    TKnown &slot = known[(reinterpret_cast<quintptr>(cls) / alignof(TKOVClass) + quintptr(PropertyName.size())
                             + (PropertyName.isEmpty() ? 0 : PropertyName.front().unicode()))
        % std::size(known)];
    if (!cls || slot.Class != cls || slot.Name != PropertyName) {
        // Only a successful lookup is stored, so an unknown property raises at each attempt.
        if (!cls || !cls->FindProperty(PropertyName))
            throw EKOVFrameworkError(QStringLiteral("TKOVEmbeddedClass.Create: Property [%1] unknown to class [%2]")
                                         .arg(PropertyName, ClassNameOf(Owner)));
        slot.Class = cls;
        slot.Name = PropertyName;
    }
    FPropertyName = PropertyName;
    FOwnerObject = Owner;
}

TKOVEmbeddedClass *TKOVEmbeddedClass::CreateEmbedded(
    const TKOVClass *Cls, TObject *OwnerObject, QObject *OwnerComponent, const QString &PropertyName)
{
    // Checked before construction: objects of other classes (business objects) must not be made here.
    std::unique_ptr<TObject> obj(Cls && Cls->InheritsFrom(StaticClass()) ? Cls->Create() : nullptr);
    // A null or foreign class leaves obj empty, so both end in the raise below.
    auto *value = dynamic_cast<TKOVEmbeddedClass *>(obj.get());
    if (!value)
        throw EKOVFrameworkError(QStringLiteral("TKOVEmbeddedClass.CreateEmbedded: [%1] is no typed value class")
                                     .arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    // obj keeps ownership until Init has returned: if Init refuses the owner, the new value is
    // freed.
    value->Init(OwnerObject, OwnerComponent, PropertyName);
    obj.release();
    return value;
}

void TKOVEmbeddedClass::AssignError(const TObject *Source) const
{
    const QString source = Source ? ClassNameOf(Source) : QStringLiteral("nil");
    throw EKOVFrameworkError(QStringLiteral("Cannot assign a %1 to a %2").arg(source, ClassNameOf(this)));
}

void TKOVEmbeddedClass::Assign(const TObject *Source)
{
    // AssignFra comes here when Source is null or of another class.
    AssignError(Source);
}

void TKOVEmbeddedClass::PreGet() const
{
    // A value without a business object, such as one in an edit control, has no hook to run.
    if (FOwnerObject && !FPropertyName.isEmpty())
        FOwnerObject->OnPreGetProperty(FPropertyName);
}

int TKOVEmbeddedClass::AsInteger() const
{
    PreGet();
    return DoGetAsInteger();
}

QString TKOVEmbeddedClass::AsPresentation() const
{
    PreGet();
    return DoGetAsPresentation();
}

QString TKOVEmbeddedClass::AsString() const
{
    PreGet();
    return DoGetAsString();
}

QVariant TKOVEmbeddedClass::AsVariant() const
{
    PreGet();
    return DoGetAsVariant();
}

// The base ignores numbers and texts without an error, while SetAsVariant raises.
void TKOVEmbeddedClass::SetAsInteger(int) { }

void TKOVEmbeddedClass::SetAsString(const QString &) { }

void TKOVEmbeddedClass::SetAsVariant(const QVariant &)
{
    throw EKOVFrameworkError(QStringLiteral("%1.SetAsVariant: abstract").arg(ClassNameOf(this)));
}

void TKOVEmbeddedClass::NotifyOwner(int Kind)
{
    // A business object hears both notices, a component only the finished change, as a message
    // carrying this value's address.
    if (FOwnerObject && !FPropertyName.isEmpty()) {
        if (Kind == NotifyChanging)
            FOwnerObject->OnPreSetProperty(FPropertyName);
        else if (Kind == NotifyChanged)
            FOwnerObject->OnPostSetProperty(FPropertyName);
    }
    if (FOwnerComponent && Kind == NotifyChanged)
        SendKOVMessage(FOwnerComponent.data(), KOVMsg::ValueChanged, 0, reinterpret_cast<qintptr>(this));
}

bool TKOVEmbeddedClass::IsEmpty() const
{
    // Goes through AsString, so the owner's read hook runs before the test.
    return AsString().isEmpty();
}

int TKOVEmbeddedClass::DoGetAsInteger() const
{
    return 0;
}

QString TKOVEmbeddedClass::DoGetAsPresentation() const
{
    return QString();
}

QString TKOVEmbeddedClass::DoGetAsString() const
{
    return QString();
}

QVariant TKOVEmbeddedClass::DoGetAsVariant() const
{
    throw EKOVFrameworkError(QStringLiteral("%1.DoGetAsVariant: abstract").arg(ClassNameOf(this)));
}

QString KOVTranslateText(const QString &Text)
{
    if (TKOVSystemKlasse *system = SystemObject())
        return system->TranslateText(Text);
    return Text;
}
