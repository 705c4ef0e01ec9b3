// The client's reading of an answer's "exception" member: what the stand-in's writer sends comes back as
// the same values, every generated row raises its class, and an exception that cannot be read or holds
// a number outside its type's range fails the call instead of passing or wrapping around.

#include <span>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "common/ExceptionText.h"
#include "interfaces/generel/dk_kov_q27_generel_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/ServerExceptions.h"

namespace ServerExceptionsTest {

// Tests RaiseServerException from two sides. Records filled in here go through Written, which has
// Wire::WriteException build the answer, and must come back as exceptions with the same values;
// hand-written JSON goes through RaiseFromText to reach forms the writer would not send. Where the
// members matter, a test catches the exception class itself, with ADD_FAILURE behind the call in
// case nothing is raised. Where class and message are enough, ClassAndMessageOf gives both as one
// text, "class: message".
void RaiseFromText(const std::string &Answer)
{
    RaiseServerException(boost::json::parse(Answer).as_object());
}

// The answer {"exception": ...} that the stand-in writes for a record.
template<class TRecord>
boost::json::object Written(const TRecord &Members)
{
    boost::json::object answer;
    // The record type brings its own wire description, so this one template serves every record
    // used below.
    Wire::WriteException(answer, TRecord::WireException, &Members);
    return answer;
}

TEST(ServerExceptions, WhatTheWriterSendsIsReadBack)
{
    generel::TInvalidStateException invalid;
    // The record's cName is no part of the answer: "cName" names the exception there.
    invalid.setCName(QStringLiteral("dk.kov.q27.ukendt.XState"));
    invalid.setObjectID(QStringLiteral("17"));
    invalid.setPropertyName(QStringLiteral("navn"));
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int.
    invalid.setErrorCode(-2147483647 - 1);
    // The %s must come through untouched: the text is data here, not a format to be filled in.
    invalid.setErrorText(QStringLiteral("Fejl i %s og %s"));
    // The null string may come back as null or as empty, since QString compares the two as equal.
    invalid.setAdditionalText({QStringLiteral("æ"), QString()});
    invalid.setErrorOfType(generel::ErrorType(4));
    try {
        RaiseServerException(Written(invalid));
        // Reached only when nothing was raised. An exception of another class passes the catch
        // below and fails the test through the framework.
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        // The message is the class name, not the error text, which has to be read from
        // errorText().
        EXPECT_EQ(E.Message(), QStringLiteral("EInvalidStateException"));
        EXPECT_EQ(E.cName(), QStringLiteral("InvalidStateException"));
        EXPECT_EQ(E.objectID(), invalid.objectID());
        EXPECT_EQ(E.propertyName(), invalid.propertyName());
        EXPECT_EQ(E.errorCode(), invalid.errorCode());
        EXPECT_EQ(E.errorText(), invalid.errorText());
        EXPECT_EQ(E.additionalText(), invalid.additionalText());
        EXPECT_EQ(E.errorOfType(), invalid.errorOfType());
    }

    // A record inside the exception: its text, number and character members must survive the trip
    // as well, with the largest int among them.
    auto konto = std::make_shared<posteringer::TKontoNummer14CifretState>();
    konto->setId(QStringLiteral("k1"));
    konto->setKontoGrundkonto(1010);
    konto->setKodePerson(QLatin1Char('P'));
    konto->setKodeProduktionsgren(2147483647);
    posteringer::TPosteringInvalidStateException postering;
    postering.setErrorCode(77);
    postering.setAdditionalText({QStringLiteral("1010")});
    postering.setKontoNr14CifretState(konto);
    try {
        RaiseServerException(Written(postering));
        ADD_FAILURE() << "no exception";
    } catch (const EPosteringInvalidStateException &E) {
        EXPECT_EQ(E.cName(), QStringLiteral("PosteringInvalidStateException"));
        EXPECT_EQ(E.errorCode(), 77);
        EXPECT_EQ(E.additionalText(), postering.additionalText());
        // Stops the test here if the inner record is missing, before the lines below follow the
        // pointer.
        ASSERT_TRUE(E.kontoNr14CifretState());
        EXPECT_EQ(E.kontoNr14CifretState()->id(), QStringLiteral("k1"));
        EXPECT_EQ(E.kontoNr14CifretState()->kontoGrundkonto(), 1010);
        EXPECT_EQ(E.kontoNr14CifretState()->kodePerson(), QLatin1Char('P'));
        EXPECT_EQ(E.kontoNr14CifretState()->kodeProduktionsgren(), 2147483647);
    }

    auto first = std::make_shared<generel::TInvalidStateException>();
    first->setCName(QStringLiteral("A"));
    first->setErrorCode(10);
    first->setAdditionalText({QStringLiteral("x")});
    first->setErrorOfType(generel::ErrorType(2));
    auto second = std::make_shared<generel::TInvalidStateException>();
    second->setCName(QStringLiteral("B"));
    // The remaining members stay unset, so the list holds one well-filled entry and one sparse
    // one.
    second->setObjectID(QStringLiteral("2"));
    generel::TInvalidStateExceptionListState list;
    list.setInvalidStateExceptions({first, second});
    try {
        RaiseServerException(Written(list));
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateExceptionListState &E) {
        // An ASSERT, because the lines below index both entries.
        ASSERT_EQ(E.invalidStateExceptions().size(), 2);
        // The entries keep their own cName, the class of the object in error.
        const generel::TInvalidStateState &a = *E.invalidStateExceptions()[0];
        EXPECT_EQ(a.cName(), QStringLiteral("A"));
        EXPECT_EQ(a.errorCode(), 10);
        EXPECT_EQ(a.additionalText(), QStringList{QStringLiteral("x")});
        EXPECT_EQ(int(a.errorOfType()), 2);
        EXPECT_EQ(E.invalidStateExceptions()[1]->cName(), QStringLiteral("B"));
        EXPECT_EQ(E.invalidStateExceptions()[1]->objectID(), QStringLiteral("2"));
    }

    generel::TApplicationExceptionState application;
    application.setErrorText(QStringLiteral("Serverfejl"));
    // "Serverfejl" is not in the message, so the answer is raised once more below to read the
    // member. That second try needs no ADD_FAILURE, as this check already fails when nothing is
    // raised.
    EXPECT_EQ(ClassAndMessageOf([&] { RaiseServerException(Written(application)); }),
        QStringLiteral("EApplicationExceptionState: EApplicationExceptionState"));
    try {
        RaiseServerException(Written(application));
    } catch (const EApplicationExceptionState &E) {
        EXPECT_EQ(E.errorText(), QStringLiteral("Serverfejl"));
    }
}

TEST(ServerExceptions, EveryGeneratedRowRaisesItsClass)
{
    // Pairs each table with its own count. A new interface with server exceptions needs a row here
    // to be covered.
    const std::span<const TServerExceptionClass> tables[] = {
        {generel::ServerExceptionClasses, generel::ServerExceptionClassCount},
        {posteringer::ServerExceptionClasses, posteringer::ServerExceptionClassCount},
    };
    int rows = 0;
    for (const auto &table : tables) {
        for (const TServerExceptionClass &row : table) {
            ++rows;
            const std::string name(row.Exception->Name);
            const QString expected = QStringLiteral("E") + QString::fromStdString(name);
            // The answer holds nothing but cName, so members that are left out must not hinder the
            // raise. For "InvalidStateException" the expected text is "EInvalidStateException:
            // EInvalidStateException".
            EXPECT_EQ(ClassAndMessageOf([&] { RaiseFromText(R"({"exception":{"cName":")" + name + R"("}})"); }),
                expected + QStringLiteral(": ") + expected);
        }
    }
    // Without this an empty table would pass, as the loop would check nothing. The number changes
    // when an exception is added to or taken from either table.
    EXPECT_EQ(rows, 6);
}

TEST(ServerExceptions, NullMembersReadAsEmpty)
{
    try {
        // Every member but cName is null. Numbers and the error type then read as 0, texts and the
        // list as empty, and the exception is still raised as its own class.
        RaiseFromText(R"({"exception":{"cName":"InvalidStateException","objectID":null,"propertyName":null,)"
                      R"("errorCode":null,"errorText":null,"additionalText":null,"errorOfType":null}})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        EXPECT_EQ(E.objectID(), QString());
        EXPECT_EQ(E.errorCode(), 0);
        EXPECT_EQ(E.errorText(), QString());
        EXPECT_TRUE(E.additionalText().isEmpty());
        EXPECT_EQ(int(E.errorOfType()), 0);
    }
}

TEST(ServerExceptions, AnExceptionThatCannotBeReadFailsTheCall)
{
    // The first four cases fail on the kind of the exception itself, the others on its cName.
    // Where "boom" is sent along, the error text does not rescue the answer: without a usable
    // cName no class can be chosen.
    const struct
    {
        const char *Exception;
        const char *Message;
    } cases[] = {
        {"[]", "The answer's exception is JSON array, not an object"},
        {"5", "The answer's exception is JSON number, not an object"},
        {R"("InvalidStateException")", "The answer's exception is JSON string, not an object"},
        {"true", "The answer's exception is JSON boolean, not an object"},
        {R"({"errorText":"boom"})", "The answer's exception has no cName"},
        {R"({"cName":7,"errorText":"boom"})", "The cName of the answer's exception is JSON number, not a text"},
        {R"({"cName":null})", "The cName of the answer's exception is JSON null, not a text"},
        {R"({"cName":["InvalidStateException"]})", "The cName of the answer's exception is JSON array, not a text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Exception);
        // The case is put into the answer as raw JSON. Comparing the class as well shows that the
        // call fails with EWireConvertError and not with one of the server's exceptions.
        EXPECT_EQ(ClassAndMessageOf([&] { RaiseFromText(std::string(R"({"exception":)") + c.Exception + "}"); }),
            QStringLiteral("EWireConvertError: ") + QString::fromUtf8(c.Message));
    }
}

TEST(ServerExceptions, NumbersOutsideTheirRangeFailTheCall)
{
    // Cut down to 32 bits, several of these would look like ordinary values: 4294967297 becomes 1,
    // -2147483649 becomes 2147483647, 18446744073709551615 becomes -1 and 4294967296 becomes 0.
    // For 1e300, C++ does not define the conversion to int at all. The number in quotes is held to
    // the same range, and the last two cases show that the check reaches into an inner record and
    // into the entries of a list.
    const char *cases[] = {
        R"({"cName":"InvalidStateException","errorCode":1e300})",
        R"({"cName":"InvalidStateException","errorCode":-1e300})",
        R"({"cName":"InvalidStateException","errorCode":4294967297})",
        R"({"cName":"InvalidStateException","errorCode":-2147483649})",
        R"({"cName":"InvalidStateException","errorCode":18446744073709551615})",
        R"({"cName":"InvalidStateException","errorCode":"4294967297"})",
        R"({"cName":"InvalidStateException","errorOfType":{"value":1e300}})",
        R"({"cName":"InvalidStateException","errorOfType":{"value":4294967296}})",
        R"({"cName":"PosteringInvalidStateException","kontoNr14CifretState":{"kodeSted":1e300}})",
        R"({"cName":"InvalidStateExceptionListState","invalidStateExceptions":[{"cName":"A","errorCode":2147483648}]})",
    };
    for (const char *exception : cases) {
        SCOPED_TRACE(exception);
        const QString message
            = ClassAndMessageOf([&] { RaiseFromText(std::string(R"({"exception":)") + exception + "}"); });
        EXPECT_TRUE(message.startsWith(QLatin1String("EWireConvertError: "))) << message.toStdString();
        // Only this part of the message is fixed; the rest may differ from case to case.
        EXPECT_TRUE(message.contains(QLatin1String("out of range"))) << message.toStdString();
    }
    // The ends of the range read as they are.
    try {
        // Written with a decimal point, so it is parsed as a floating-point number; a whole value
        // within the range is still accepted.
        RaiseFromText(R"({"exception":{"cName":"InvalidStateException","errorCode":-2147483648.0}})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        EXPECT_EQ(E.errorCode(), -2147483647 - 1);
    }
    try {
        // The largest int, sent as text: the counterpart to the quoted number refused above.
        RaiseFromText(R"({"exception":{"cName":"InvalidStateException","errorCode":"2147483647"}})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        EXPECT_EQ(E.errorCode(), 2147483647);
    }
}

} // namespace ServerExceptionsTest
