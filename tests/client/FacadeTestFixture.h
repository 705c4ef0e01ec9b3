#pragma once

// The fixture of the facade-object tests: a global system object that counts its reconnects, the canned
// transport made current, the facade made with CreateNew, objects and lists held until the test ends,
// and readers of the requests sent.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include <QList>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/StateCOTestUtil.h"
#include "common/ProcessState.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"

namespace facadetest {

// How a call ended: the code of the error a raised EKOVSaveException carries (or its object's; 0 for
// none), -1 for no exception and -2 for any other.
inline int SaveErrorCode(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EKOVSaveException &e) {
        const TKOVError *error = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        return error ? error->Code() : 0;
    } catch (...) {
        return -2;
    }
    return -1;
}

} // namespace facadetest

template<class TFacade>
class TFacadeTest : public ::testing::Test
{
protected:
    ~TFacadeTest() override { FProcessState.Restore(); }

    // The module's class registrations.
    virtual void RegisterClasses() = 0;
    // What the module's tests want of the system object before the facade is made.
    virtual void PrepareSystem() { }

    void SetUp() override
    {
        RegisterClasses();
        FProcessState.Record();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetReconnectHandler([this](TSystemKlasse *) {
            ++FReconnects;
            return true;
        });
        PrepareSystem();
        TJson_Controller::SetCurrent(&FExchange);
        FFacade = CreateNew<TFacade>();
    }

    void TearDown() override
    {
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        for (TKOVObjectList *list : std::as_const(FLists)) {
            TKOVObjectList *owned = list;
            FreeAndNilObjectList(owned);
        }
        FFacade->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    template<class T>
    T *Held(T *Obj)
    {
        if (Obj)
            FHeld.append(Obj);
        return Obj;
    }

    TKOVObjectList *HeldList(TKOVObjectList *List)
    {
        FLists.append(List);
        return List;
    }

    template<class T>
    T *New()
    {
        return Held(CreateNew<T>());
    }

    // A stored object of class T, loaded from the value Json of class V.
    template<class T, class V>
    T *Stored(const std::string &Json)
    {
        const auto value = statecotests::FromJson<V>(Json);
        return Held(TQ27CorbaFacade::GetObjectFromState<T>(value->id(), value));
    }

    void Fail(const std::function<void()> &Raise) { FExchange.Failure = Raise; }

    // A save or delete whose failure ends as an error on Obj.
    struct TObjectCall
    {
        const char *Navn;
        TKOVForretningsKlasse *Obj;
        std::function<void()> Call;
    };
    // Each call, failing with the server's refusal (Refuse raises one of code RefusalCode), a lost
    // connection or any other failure, raises EKOVSaveException and leaves that error on its object.
    void ExpectErrorsOnObjects(std::span<const TObjectCall> Calls, const std::function<void()> &Refuse, int RefusalCode)
    {
        const struct
        {
            std::function<void()> Raise;
            int Code;
        } failures[] = {
            {Refuse, RefusalCode},
            {[] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost},
            {[] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError},
        };
        for (const TObjectCall &c : Calls) {
            for (const auto &f : failures) {
                SCOPED_TRACE(std::string(c.Navn) + " " + std::to_string(f.Code));
                Fail(f.Raise);
                EXPECT_EQ(facadetest::SaveErrorCode(c.Call), f.Code);
                ASSERT_NE(c.Obj->Error(), nullptr);
                EXPECT_EQ(c.Obj->Error()->Code(), f.Code);
            }
        }
    }

    // The operation and the "args" text of request Index (the last by default).
    std::string Operation(int Index = -1) const { return Member(Index, "methodName"); }
    std::string Args(int Index = -1) const { return Member(Index, "args"); }

    // Argument Position of the last request as JSON text.
    std::string Arg(std::size_t Position) const { return boost::json::serialize(LastArgs().at(Position)); }

    // The first Count arguments of the last request, as a JSON array.
    std::string LeadingArgs(std::size_t Count) const
    {
        const boost::json::array args = LastArgs();
        const boost::json::array leading(args.begin(), args.begin() + std::ptrdiff_t(std::min(Count, args.size())));
        return boost::json::serialize(leading);
    }

    // Member Key of request Index (the last when negative): a string as it is, anything else as JSON
    // text, empty when there is no such request or member.
    std::string Member(int Index, const char *Key) const
    {
        if (FExchange.Requests.empty())
            return std::string();
        const std::string &text = Index < 0 ? FExchange.Requests.back() : FExchange.Requests.at(std::size_t(Index));
        const boost::json::value request = boost::json::parse(text);
        const boost::json::value *member = request.as_object().if_contains(Key);
        if (!member)
            return std::string();
        return member->is_string() ? std::string(member->as_string().c_str()) : boost::json::serialize(*member);
    }

    // Recorded once the classes are registered, restored when everything else of the test is gone.
    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
    TFacade *FFacade = nullptr;
    TCannedExchange FExchange;
    QList<TKOVForretningsKlasse *> FHeld;
    QList<TKOVObjectList *> FLists;
    int FReconnects = 0;

private:
    boost::json::array LastArgs() const { return boost::json::parse(FExchange.Requests.back()).at("args").as_array(); }
};
