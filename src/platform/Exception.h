#pragma once

#include <exception>
#include <string>

#include <QString>

// Base of every exception the client raises: a class name and a message, both of which the debug log
// prints. Subclasses name themselves with Q27_EXCEPTION_CLASS so that the class name survives a catch
// by base reference.
class Exception : public std::exception
{
public:
    explicit Exception(QString Message = QString());
    ~Exception() override;

    const QString &Message() const { return FMessage; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char *what() const noexcept override;

private:
    QString FMessage;
    std::string FUtf8;
};

#define Q27_EXCEPTION_CLASS(Cls)                                                                                       \
public:                                                                                                                \
    QString ClassName() const override                                                                                 \
    {                                                                                                                  \
        return QStringLiteral(#Cls);                                                                                   \
    }

// A plain run-time failure of the framework whose text begins with the class and method name.
class EKOVFrameworkError : public Exception
{
    Q27_EXCEPTION_CLASS(EKOVFrameworkError)
public:
    using Exception::Exception;
};

// A value outside its range: an index, a level or a choice the code cannot have been given.
class ERangeError : public Exception
{
    Q27_EXCEPTION_CLASS(ERangeError)
public:
    using Exception::Exception;
};
