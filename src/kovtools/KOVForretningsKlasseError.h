#pragma once

// Declares TKOVError, EKOVException, EKOVMultiuserException, EKOVPartialLoadException and EKOVSaveException.
//
// Errors meant for the user (TKOVError) and the framework's exceptions.

#include <memory>
#include <optional>

#include <QStringList>

#include "kovtools/KOVClass.h"
#include "platform/Exception.h"

class TKOVForretningsKlasse;

class TKOVError : public TObject
{
    KOV_ROOT_CLASS(TKOVError)

public:
    // Severity values of the multi-error and the error panel.
    enum { sevError = 0, sevWarning = 1, sevInformation = 2 };
    // Message-box style of a Yes/No question.
    static constexpr int QuestionStyle = 36;

    // Everything empty, Show flag off, no AdditionalText list.
    TKOVError() = default;
    // The usual way to make an error: Show flag on, empty AdditionalText list.
    static TKOVError *CreateCode(const QString &PropertyName, int Code, const QString &Text);
    static TKOVError *CreateFmt(const QString &PropertyName, int Code, const QString &Text, const QStringList &Params);
    // As CreateFmt with 8-bit (Windows-1252) parameters.
    static TKOVError *CreateFmtAnsi(
        const QString &PropertyName, int Code, const QString &Text, const QList<QByteArray> &Params);

    virtual void Assign(const TKOVError *Source);
    // A new error of the same class with every field copied.
    virtual TKOVError *Clone() const;

    bool Show() const { return FShow; }
    void SetShow(bool Value) { FShow = Value; }
    const TKOVClass *ErrClass() const { return FErrClass; }
    void SetErrClass(const TKOVClass *Cls) { FErrClass = Cls; }
    QString ErrObjectID() const { return FErrObjectID; }
    void SetErrObjectID(const QString &V) { FErrObjectID = V; }
    QString PropertyName() const { return FPropertyName; }
    void SetPropertyName(const QString &V) { FPropertyName = V; }
    int Severity() const { return FSeverity; }
    void SetSeverity(int V) { FSeverity = V; }
    int Code() const { return FCode; }
    void SetCode(int V) { FCode = V; }
    int Style() const { return FStyle; }
    void SetStyle(int V) { FStyle = V; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString &V) { FTitle = V; }
    QString Text() const { return FText; }
    void SetText(const QString &V) { FText = V; }
    // The text's parameters, one per line; null for an error made by the plain constructor.
    QStringList *AdditionalText() const { return FAdditionalText.get(); }
    // The AdditionalText list, made when missing.
    QStringList &EnsureAdditionalText();

private:
    bool FShow = false;
    const TKOVClass *FErrClass = nullptr;
    QString FErrObjectID;
    QString FPropertyName;
    int FSeverity = 0;
    int FCode = 0;
    int FStyle = 0;
    QString FTitle;
    QString FText;
    std::unique_ptr<QStringList> FAdditionalText;
};

// An exception that may carry a copy of an error.
class EKOVException : public Exception
{
    Q27_EXCEPTION_CLASS(EKOVException)
public:
    explicit EKOVException(const QString &Msg = QString());
    // Keeps a clone of Error (none for null); the caller keeps its own error.
    EKOVException(const QString &Msg, const TKOVError *Error);
    EKOVException(const EKOVException &Other);
    EKOVException &operator=(const EKOVException &Other);
    ~EKOVException() override;

    TKOVError *Error() const { return FError.get(); }
    void SetError(const TKOVError *Error);

private:
    std::unique_ptr<TKOVError> FError;
};

// Another user changed or deleted what this client works on.
class EKOVMultiuserException : public EKOVException
{
    Q27_EXCEPTION_CLASS(EKOVMultiuserException)
public:
    using EKOVException::EKOVException;
};

// Completing a partially loaded object failed.
class EKOVPartialLoadException : public EKOVMultiuserException
{
    Q27_EXCEPTION_CLASS(EKOVPartialLoadException)
public:
    using EKOVMultiuserException::EKOVMultiuserException;
};

// Saving an object failed; the object's current error holds the reason. The message is empty.
class EKOVSaveException : public EKOVException
{
    Q27_EXCEPTION_CLASS(EKOVSaveException)
public:
    explicit EKOVSaveException(TKOVForretningsKlasse *Obj)
        : FObject(Obj)
    { }
    TKOVForretningsKlasse *Object() const { return FObject; }

private:
    TKOVForretningsKlasse *FObject;
};
