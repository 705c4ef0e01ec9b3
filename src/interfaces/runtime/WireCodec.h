#pragma once

// The shared encode/decode routines of the wire: values of every IDL type between their C++ storage
// and Boost.JSON, driven by the type descriptors; the "args" of a request and the "returnValue" and
// "returnOutparameters" of an answer, driven by the operation descriptors; and the masked copies of a
// request and an answer for the debug log and the failure report.

#include <exception>
#include <memory>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

// A value in an answer (or request) that cannot be read as its declared type. The reader of an answer
// raises it again with the place of the value before the message: "OpgoerelseBillederFacade.beregnOpgoerelse
// primaerKonti[0].kontoGrund: JSON null cannot be read as long".
class EWireError : public Exception
{
    Q27_EXCEPTION_CLASS(EWireError)
public:
    using Exception::Exception;

    // While the failure unwinds: the member (".key"), item ("[i]"), parameter or result that held the
    // value, from the innermost out.
    void Within(const QString &Step);
    // Raises the failure again as its own class, the operation and the place in its answer named first.
    [[noreturn]] void RaiseLocated(const TWireOperation &Op) const;

protected:
    // The same failure as its own class with another message.
    virtual std::exception_ptr WithMessage(QString Message) const;

private:
    QString FPlace;
};

// A value of the wrong JSON kind, JSON null, or text that is no number.
class EWireConvertError : public EWireError
{
    Q27_EXCEPTION_CLASS(EWireConvertError)
public:
    using EWireError::EWireError;

protected:
    std::exception_ptr WithMessage(QString Message) const override;
};

// An array element that is not there: a sequence result without its item array, a missing element of
// "returnOutparameters". The message is "List index out of bounds (<index>)".
class EWireIndexError : public EWireError
{
    Q27_EXCEPTION_CLASS(EWireIndexError)
public:
    explicit EWireIndexError(long long Index);

protected:
    std::exception_ptr WithMessage(QString Message) const override;

private:
    struct TLocated
    { };
    EWireIndexError(TLocated, QString Message);
};

namespace Wire {

class TJsonDocument;

// The JSON form of a value: a plain array for a sequence (its form as an argument or member).
void Encode(const TWireType &Type, const void *Value, boost::json::value &Out);

// Reads a value in its plain form (as an argument or member). Json is null for an absent member.
void Decode(const TWireType &Type, const boost::json::value *Json, void *Value, unsigned Policy);

// Reads a value in its form as a result or out parameter: a sequence as a two-element array whose
// element [1] holds the items.
void DecodeResult(const TWireType &Type, const boost::json::value *Json, void *Value, unsigned Policy);
// The result form of a value (the stand-in server's answers): a sequence as [null, items].
void EncodeResult(const TWireType &Type, const void *Value, boost::json::value &Out);
// An out or in-out parameter in an answer: in its result form, but a 64-bit number as a two-element array
// whose element [1] holds it ([null, n] when written).
void DecodeOutParameter(const TWireType &Type, const boost::json::value &Json, void *Value, unsigned Policy);
void EncodeOutParameter(const TWireType &Type, const void *Value, boost::json::value &Out);

// Client side. Args holds one pointer per parameter, to the caller's variable. WriteArgs appends
// "args" to the request (nothing for an operation without parameters). ReadAnswer reads the out and
// in-out parameters in order, then the result into Result (null when the operation has none).
// Marker, when given, is advanced before each parameter and each value read.
void WriteArgs(boost::json::object &Request, const TWireOperation &Op, void *const *Args, int *Marker = nullptr);
void ReadAnswer(const boost::json::object &Answer, const TWireOperation &Op, void *const *Args, void *Result,
    int *Marker = nullptr);
// The same from the answer's text, decoded from the parser's events without building the document.
// Answers false, leaving Args, Result and Marker as they were, for any text that it cannot read so: one
// that is no JSON or no answer, that repeats a member read, or whose values fail. ReadAnswer of the parsed
// text then raises the failure.
bool ReadAnswerText(
    std::string_view Text, const TWireOperation &Op, void *const *Args, void *Result, int *Marker = nullptr);
// An answer document: the values its check read when it was read as Op's answer (ScanAnswer), else read
// from its text while its values are not built, else from its root object.
void ReadAnswer(
    const TJsonDocument &Answer, const TWireOperation &Op, void *const *Args, void *Result, int *Marker = nullptr);

// Server side: the parameters of a request, and the answer of an operation. Out parameters need no
// value in Args for ReadArgs; every parameter needs one for WriteAnswer.
void ReadArgs(const boost::json::object &Request, const TWireOperation &Op, void *const *Args);
void WriteAnswer(boost::json::object &Answer, const TWireOperation &Op, void *const *Args, const void *Result);

// Server exceptions. An answer's "exception" member names the exception in "cName" and carries the
// members of its record; the reads are lenient as the members of every facade's exceptions are: null
// reads as empty and an absent enumeration as ordinal 0, but a number outside its type's range fails.
//
// The exception object of an answer; null for a normal answer: no "exception" member, JSON null, an
// empty object or an empty "cName". Raises EWireConvertError for a member that is no object or an
// object without a "cName" text.
const boost::json::object *AnswerException(const boost::json::object &Answer);
// The "cName" of an exception object that AnswerException found.
std::string_view ExceptionName(const boost::json::object &Exception);
// The record of an exception object's members, as the exception's record type.
std::shared_ptr<const TValueState> ReadException(const boost::json::object &Exception, const TWireException &Type);
// The "errorText" of an exception object, for an exception the reader has no record of.
QString ReadExceptionErrorText(const boost::json::object &Exception);
// The "exception" member of an answer: "cName" with the exception's name, then the record's members
// (a member keyed "cName" is that name); a null record writes every member empty.
void WriteException(boost::json::object &Answer, const TWireException &Type, const TValueState *Record);

// Copies for the debug log and the failure report with every secret parameter and member replaced by
// an empty text. The request sent and the answer read stay unchanged.
boost::json::object MaskedRequest(const boost::json::object &Request, const TWireOperation &Op);
boost::json::object MaskedAnswer(const boost::json::object &Answer, const TWireOperation &Op);

} // namespace Wire
