#pragma once

// The fixture of the task selection's dialogs: a logged-on system object with property 5001 current, a
// transport that answers each operation from its own queue (the area error texts from a table), and the
// message boxes answered and recorded.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "common/ProcessState.h"
#include "common/VedDialog.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/MainModule.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

class TOperationExchange : public TJson_Controller
{
public:
    // Answers per operation, in order; an operation without one gets "{}".
    std::map<std::string, std::deque<std::string>> Answers;
    // Raised instead of answering the operation.
    std::map<std::string, std::function<void()>> Failures;
    // The error texts of area 501 by error number.
    std::map<int, std::string> Texts;
    // The operations called, with their "args" as JSON text.
    std::vector<std::pair<std::string, std::string>> Calls;

    // The "args" of the last call of Operation; empty when it was not called.
    std::string ArgsOf(const std::string &Operation) const
    {
        for (auto it = Calls.rbegin(); it != Calls.rend(); ++it) {
            if (it->first == Operation)
                return it->second;
        }
        return std::string();
    }
    // The "args" of every call of Operation, in order.
    std::vector<std::string> AllArgsOf(const std::string &Operation) const
    {
        std::vector<std::string> args;
        for (const auto &call : Calls) {
            if (call.first == Operation)
                args.push_back(call.second);
        }
        return args;
    }
    int CountOf(const std::string &Operation) const { return int(AllArgsOf(Operation).size()); }

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const boost::json::value request = boost::json::parse(RequestText.toStdString());
        const std::string operation(request.at("methodName").as_string().c_str());
        Calls.emplace_back(operation, boost::json::serialize(request.at("args")));
        if (const auto failure = Failures.find(operation); failure != Failures.end() && failure->second)
            failure->second();
        std::string answer = "{}";
        if (operation == "listFejltekster") {
            std::string items;
            for (const auto &[nummer, tekst] : Texts)
                items += std::string(items.empty() ? "" : ",") + R"({"id":"f)" + std::to_string(nummer)
                    + R"(","fejlNummer":)" + std::to_string(nummer) + R"(,"tekst":")" + tekst
                    + R"(","linieNummer":1,"delopgaveNummer":501})";
            answer = R"({"returnValue":[0,[)" + items + "]]}";
        } else if (auto queue = Answers.find(operation); queue != Answers.end() && !queue->second.empty()) {
            answer = queue->second.front();
            queue->second.pop_front();
        }
        boost::system::error_code error;
        return Wire::ParseJson(answer, error);
    }
};

class ShellDialogTest : public ::testing::Test
{
protected:
    ~ShellDialogTest() override { FProcessState.Restore(); }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        RegisterMainModule();
        RegisterUserassistanceClasses();
        FProcessState.Record();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetReconnectHandler([this](TSystemKlasse *) {
            ++FReconnects;
            return true;
        });
        FSystem->SetLoggetPaa(true);
        // A user who may change the data of the property.
        FSystem->SetaktuelBrugertype(20);
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4,"ejendomsNummer":10001})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
        TJson_Controller::SetCurrent(&FExchange);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Caption + QStringLiteral(": ") + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // Recorded once the modules are registered, restored when everything else of the test is gone.
    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
    TOperationExchange FExchange;
    int FReconnects = 0;
    QStringList FBeskeder;
    // The button the message boxes answer with.
    int FSvar = KOVMessageBox::IDYES;
};
