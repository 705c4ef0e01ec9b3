#pragma once

// Declares EKOVInvalidValue and TKOVEmbeddedClass.
//
// Base of the typed values (dates, times, CPR and SE numbers, account numbers). A typed value is a
// small object owned either by a business object, in one of its published properties, or by an edit
// control. Every change is reported to the owner as a change of the owner's property, so edit logs,
// notices and views treat typed values like plain properties.

#include <QPointer>
#include <QString>
#include <QVariant>

#include "kovtools/KOVClass.h"
#include "platform/Exception.h"

class QObject;
class TKOVForretningsKlasse;

// A text or number that is no valid typed value. Code is the error code a control turns into a TKOVError.
class EKOVInvalidValue : public Exception
{
    Q27_EXCEPTION_CLASS(EKOVInvalidValue)
public:
    EKOVInvalidValue(const QString &Message, int Code)
        : Exception(Message)
        , Code(Code)
    { }

    int Code = 0;
};

// Error codes of the typed values.
namespace KOVInvalidValueCode {
constexpr int Date = 1;
constexpr int Time = 4;
constexpr int CprNr = 5;
constexpr int CprDate = 6;
constexpr int SENumber = 9;
// A figure with a fraction in a field of whole numbers.
constexpr int HeleTal = 10;
} // namespace KOVInvalidValueCode

class TKOVEmbeddedClass : public TObject
{
    KOV_ROOT_CLASS(TKOVEmbeddedClass)

public:
    // Owner notices given to NotifyOwner.
    static constexpr int NotifyChanging = 4;
    static constexpr int NotifyChanged = 5;

    TKOVEmbeddedClass();
    // A value held by a business object in its published property PropertyName.
    TKOVEmbeddedClass(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    // A value held by an edit control.
    explicit TKOVEmbeddedClass(QObject *Owner);
    ~TKOVEmbeddedClass() override;

    // Sets the owner after default construction (the virtual constructor Create(Owner, PropertyName)).
    // A business-object owner must publish PropertyName, else EKOVFrameworkError; any other TObject
    // as owner is a type error. OwnerComponent is used when OwnerObject is null.
    virtual void Init(TObject *OwnerObject, QObject *OwnerComponent, const QString &PropertyName);

    // Makes a value of class cls (TKOVEmbeddedClass or a descendant) and initialises it with the owner.
    // The caller owns the result. Raises EKOVFrameworkError for a class that is no typed value.
    static TKOVEmbeddedClass *CreateEmbedded(
        const TKOVClass *Cls, TObject *OwnerObject, QObject *OwnerComponent, const QString &PropertyName);

    const QString &PropertyName() const { return FPropertyName; }
    TKOVForretningsKlasse *OwnerObject() const { return FOwnerObject; }
    QObject *OwnerComponent() const { return FOwnerComponent.data(); }

    // Copies the value of another typed value of the same kind, notifying the owner. The base raises
    // EKOVFrameworkError: no kinds of value are compatible here.
    virtual void Assign(const TObject *Source);

    // Readers: the owner may load the property first (OnPreGetProperty).
    int AsInteger() const;
    QString AsPresentation() const;
    QString AsString() const;
    QVariant AsVariant() const;

    virtual void SetAsInteger(int Value);
    virtual void SetAsString(const QString &Value);
    virtual void SetAsVariant(const QVariant &Value);

    // Kind 4: about to change; kind 5: changed.
    virtual void NotifyOwner(int Kind);
    virtual bool IsEmpty() const;
    // The shape of the widest presentation, a 9 for each digit position; empty when the kind has
    // no fixed shape.
    virtual QString PresentationPattern() const { return QString(); }

protected:
    virtual int DoGetAsInteger() const;
    virtual QString DoGetAsPresentation() const;
    virtual QString DoGetAsString() const;
    virtual QVariant DoGetAsVariant() const;

    // The owner's read hook for this value's property.
    void PreGet() const;
    // What Assign does with a Source of the value's own class T: Kopier takes its value between the owner's
    // notices of the change. Any other source goes to TKOVEmbeddedClass::Assign.
    template<class T, class TKopier>
    void AssignFra(const TObject *Source, TKopier Kopier)
    {
        const auto *source = dynamic_cast<const T *>(Source);
        if (!source) {
            TKOVEmbeddedClass::Assign(Source);
            return;
        }
        NotifyOwner(NotifyChanging);
        Kopier(*source);
        NotifyOwner(NotifyChanged);
    }
    [[noreturn]] void AssignError(const TObject *Source) const;

private:
    // A business-object owner, which must publish PropertyName.
    void SetOwnerObject(TKOVForretningsKlasse *Owner, const QString &PropertyName);

    QString FPropertyName;
    TKOVForretningsKlasse *FOwnerObject = nullptr;
    QPointer<QObject> FOwnerComponent;
};

// The system object's text hook for user texts of the typed values (the text itself without one).
QString KOVTranslateText(const QString &Text);
