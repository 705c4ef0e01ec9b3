#pragma once

// Shared parts of the golden request/answer tests of the generated stubs: values made from and written
// as their JSON text, the trip of each structure over the wire, one case per operation call, and a
// fixture that answers from canned texts and keeps the debug log and the failure reports.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include "CannedExchange.h"
#include "StateCOTestUtil.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"

namespace stubtest {

inline std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

// A value made from its JSON text, as an argument.
template<class TPtr>
TPtr Make(const std::string &Json)
{
    return statecotests::FromJson<typename TPtr::element_type>(Json);
}

// The JSON text of a value or of a sequence of values, in its plain form.
template<class T>
std::string Text(const std::shared_ptr<T> &Value)
{
    return statecotests::Json(Value);
}

template<class T>
std::string Text(const QList<std::shared_ptr<T>> &Values)
{
    boost::json::value out;
    Wire::Encode(T::WireArrayType, &Values, out);
    return Wire::CompactText(out);
}

// One structure's value as JSON text, and its trip over the wire: read into the structure, then written.
struct TStructureCase
{
    const char *Name;
    std::string (*Trip)(const std::string &);
    std::string Json;
};

template<class TPtr>
std::string Trip(const std::string &Json)
{
    return Text(Make<TPtr>(Json));
}

// Every value comes back as it went: a key the structure lacks, or one out of order, does not come back;
// a number read as text comes back quoted, a fraction or a 64-bit number read as long fails. Written with
// "Ω" for "ø", 8-bit text comes back with "?", as the code page lacks it; wide text keeps it, so a value
// writes its wide members with "Ω" from the start.
inline void ExpectStructuresSurviveTheWire(const std::vector<TStructureCase> &Cases)
{
    for (const TStructureCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Trip(c.Json), c.Json);
        EXPECT_EQ(c.Trip(Replaced(c.Json, "ø", "Ω")), Replaced(c.Json, "ø", "?"));
    }
}

// One call of an operation: its slot, the expected "args" (none: the request has no "args"), the
// answer, and the call with its checks of what was read.
template<class TStub>
struct TOperationCase
{
    int Slot;
    const char *Operation;
    std::optional<std::string> Args;
    std::string Answer;
    std::function<void(TStub &)> Call;
};

// An answer and what the stub makes of it: a value, or the failure of the call.
template<class TStub>
struct TReadCase
{
    const char *Name;
    std::string Answer;
    std::function<void(TStub &)> Call;
};

// A test whose calls go through Exchange, with the debug log on and the failure reports kept.
class TLoggedCallTest : public ::testing::Test
{
protected:
    // Exchange may be a member of the derived fixture: only its address is kept here.
    explicit TLoggedCallTest(TJson_Controller &Exchange)
        : FCurrent(Exchange)
    { }

    void SetUp() override
    {
        ASSERT_TRUE(FLogDir.isValid());
        TJson_Controller::SetCurrent(&FCurrent);
        TJson_Controller::SetDebugLogPath(FLogDir.filePath(QStringLiteral("mylog.txt")));
        TJson_Controller::SetErrorReportSender([this](const QString &Report) { FReports.push_back(Report); });
        qputenv("Q27LOGENABLED", "YES");
    }
    void TearDown() override
    {
        qunsetenv("Q27LOGENABLED");
        TJson_Controller::SetErrorReportSender(nullptr);
        TJson_Controller::SetDebugLogPath(QString());
        TJson_Controller::SetCurrent(nullptr);
    }

    // The debug log so far (UTF-16 code units).
    QString LogText() const
    {
        TJson_Controller::FlushDebugLog();
        QFile file(FLogDir.filePath(QStringLiteral("mylog.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    }

    QTemporaryDir FLogDir;
    std::vector<QString> FReports;

private:
    TJson_Controller &FCurrent;
};

// The stub of one facade against a canned exchange, with the debug log on.
template<class TStub>
class TStubTest : public TLoggedCallTest
{
protected:
    TStubTest()
        : TLoggedCallTest(FExchange)
    { }

    static std::string Request(const std::string &Operation, const std::optional<std::string> &Args)
    {
        const TWireInterface &iface = TStub::WireInterface;
        return R"({"facadeClassName":")" + std::string(iface.Name) + R"(","methodName":")" + Operation + "\""
            + (Args ? ",\"args\":" + *Args : std::string()) + "}";
    }

    // Runs each case alone: its operation is in its slot, it sends exactly the request expected, and
    // nothing is reported.
    void Run(const std::vector<TOperationCase<TStub>> &Cases)
    {
        const TWireInterface &iface = TStub::WireInterface;
        for (const TOperationCase<TStub> &c : Cases) {
            SCOPED_TRACE(std::to_string(c.Slot) + " " + c.Operation);
            ASSERT_LT(std::size_t(c.Slot), iface.OperationCount);
            EXPECT_EQ(iface.Operations[c.Slot].Name, c.Operation);
            FExchange.Requests.clear();
            FExchange.Answers = {c.Answer};
            c.Call(FStub);
            ASSERT_EQ(FExchange.Requests.size(), 1u);
            EXPECT_EQ(FExchange.Requests[0], Request(c.Operation, c.Args));
        }
        EXPECT_TRUE(FReports.empty());
    }

    // Each case's call reads its answer, and nothing is reported.
    void RunReads(std::span<const TReadCase<TStub>> Cases)
    {
        for (const TReadCase<TStub> &c : Cases) {
            SCOPED_TRACE(c.Name);
            Answer(c.Answer);
            c.Call(FStub);
        }
        EXPECT_TRUE(FReports.empty());
    }

    // Each case's answer fails its call, which is reported once, naming the operation and carrying none
    // of the answer.
    void RunFailures(std::span<const TReadCase<TStub>> Cases)
    {
        for (const TReadCase<TStub> &c : Cases) {
            SCOPED_TRACE(c.Name);
            FReports.clear();
            Answer(c.Answer);
            c.Call(FStub);
            ASSERT_EQ(FReports.size(), 1u);
            EXPECT_TRUE(FReports[0].contains(QLatin1String("\"methodName\":\"")));
            EXPECT_FALSE(FReports[0].contains(QLatin1String("Response: "))) << FReports[0].toStdString();
        }
    }

    // Answers the next call with Answer.
    void Answer(const std::string &Answer) { FExchange.Answers = {Answer}; }

    TCannedExchange FExchange;
    TStub FStub;
};

// Every slot of an interface has at least one case.
template<class TStub>
void ExpectEverySlotCovered(const std::vector<std::vector<TOperationCase<TStub>>> &CaseLists)
{
    const std::size_t count = TStub::WireInterface.OperationCount;
    std::vector<bool> covered(count, false);
    for (const auto &cases : CaseLists)
        for (const TOperationCase<TStub> &c : cases)
            if (std::size_t(c.Slot) < count)
                covered[std::size_t(c.Slot)] = true;
    for (std::size_t slot = 0; slot < count; ++slot)
        EXPECT_TRUE(covered[slot]) << "no case for slot " << slot << " "
                                   << std::string(TStub::WireInterface.Operations[slot].Name);
}

} // namespace stubtest
