/*
 * Builds user errors in factory functions that hand the caller a new object, and gives exceptions
 * their own copy of such an error. The factories with parameters start from CreateCode, so the
 * parameter list exists before they fill it. Copying goes through Clone, which makes an object of
 * the same run-time class and then calls the virtual Assign. EKOVException clones whenever it
 * takes or copies an error, so two exceptions do not share one.
 */
#include "kovtools/KOVForretningsKlasseError.h"

#include "kovtools/KOVClassBuilder.h"
#include "platform/Win1252.h"

KOV_BEGIN_ROOT_CLASS(TKOVError)
    .Property("ErrObjectID", &TKOVError::ErrObjectID, &TKOVError::SetErrObjectID)
    .Property("PropertyName", &TKOVError::PropertyName, &TKOVError::SetPropertyName)
    .Property("Severity", &TKOVError::Severity, &TKOVError::SetSeverity)
    .Property("Code", &TKOVError::Code, &TKOVError::SetCode)
    .Property("Style", &TKOVError::Style, &TKOVError::SetStyle)
    .Property("Title", &TKOVError::Title, &TKOVError::SetTitle)
    .Property("Text", &TKOVError::Text, &TKOVError::SetText);
KOV_END_CLASS

TKOVError *TKOVError::CreateCode(const QString &PropertyName, int Code, const QString &Text)
{
    auto *error = new TKOVError;
    error->FPropertyName = PropertyName;
    error->FCode = Code;
    error->FText = Text;
    error->FShow = true;
    error->FAdditionalText = std::make_unique<QStringList>();
    return error;
}

TKOVError *TKOVError::CreateFmt(const QString &PropertyName, int Code, const QString &Text, const QStringList &Params)
{
    TKOVError *error = CreateCode(PropertyName, Code, Text);
    *error->FAdditionalText = Params;
    return error;
}

TKOVError *TKOVError::CreateFmtAnsi(
    const QString &PropertyName, int Code, const QString &Text, const QList<QByteArray> &Params)
{
    TKOVError *error = CreateCode(PropertyName, Code, Text);
    for (const QByteArray &param : Params)
        error->FAdditionalText->append(Win1252::ToUnicode(param));
    return error;
}

void TKOVError::Assign(const TKOVError *Source)
{
    if (!Source)
        return;
    // The class pointer is shared with the source, not copied.
    FErrClass = Source->FErrClass;
    FErrObjectID = Source->FErrObjectID;
    FPropertyName = Source->FPropertyName;
    FCode = Source->FCode;
    FSeverity = Source->FSeverity;
    FStyle = Source->FStyle;
    FTitle = Source->FTitle;
    FText = Source->FText;
    FShow = Source->FShow;
    // A source without parameter lines leaves the target's lines alone.
    if (Source->FAdditionalText)
        EnsureAdditionalText() = *Source->FAdditionalText;
}

TKOVError *TKOVError::Clone() const
{
    // Creating through ClassType keeps a subclass's type. A subclass with fields of its own must
    // override Assign, or the clone lacks them.
    auto *copy = static_cast<TKOVError *>(ClassType()->Create());
    copy->Assign(this);
    return copy;
}

QStringList &TKOVError::EnsureAdditionalText()
{
    if (!FAdditionalText)
        FAdditionalText = std::make_unique<QStringList>();
    return *FAdditionalText;
}

EKOVException::EKOVException(const QString &Msg)
    : Exception(Msg)
{ }

EKOVException::EKOVException(const QString &Msg, const TKOVError *Error)
    : Exception(Msg)
{
    SetError(Error);
}

EKOVException::EKOVException(const EKOVException &Other)
    : Exception(Other)
{
    SetError(Other.FError.get());
}

EKOVException &EKOVException::operator=(const EKOVException &Other)
{
    if (this != &Other) {
        Exception::operator=(Other);
        SetError(Other.FError.get());
    }
    return *this;
}

EKOVException::~EKOVException() = default;

void EKOVException::SetError(const TKOVError *Error)
{
    // The clone is made before reset deletes the old error, so passing the error already held here
    // works. Null removes the error.
    FError.reset(Error ? Error->Clone() : nullptr);
}
