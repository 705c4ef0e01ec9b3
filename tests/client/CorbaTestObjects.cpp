/*
 * Moves a test object's fields to and from its server value, and registers the test classes. A
 * load goes through CopyState(false), which reads the value already set as the object's state; a
 * save goes through GetState, which has CopyState(true) build a new value and then hands it over.
 * RegisterCorbaTestClasses has to run before a test looks these classes up by class name or server
 * name.
 */
#include "CorbaTestObjects.h"

#include "interfaces/runtime/WireTypes.h"
#include "kovtools/KOVClassBuilder.h"

const TWireStruct &TTestVareState::WireStruct() const
{
    static const TWireStruct wireStruct{"VareState", nullptr, 0, nullptr, nullptr, nullptr, false};
    return wireStruct;
}

KOV_BEGIN_CLASS(TTestVareStateCO, TQ27CorbaObject)
    .Property("nr", &TTestVareStateCO::nr, &TTestVareStateCO::Setnr)
    .Property("navn", &TTestVareStateCO::navn, &TTestVareStateCO::Setnavn)
    .Property("beloeb", &TTestVareStateCO::beloeb, &TTestVareStateCO::Setbeloeb)
    .Property("aktiv", &TTestVareStateCO::aktiv, &TTestVareStateCO::Setaktiv)
    .Property("kode", &TTestVareStateCO::kode, &TTestVareStateCO::Setkode)
    .Property("loebenr", &TTestVareStateCO::loebenr, &TTestVareStateCO::Setloebenr);
KOV_END_CLASS

KOV_BEGIN_CLASS(TTestFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

void TTestVareStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<TTestVareState>();
        value->id = ObjectID();
        value->nr = IntToNull(FNr);
        value->navn = FNavn;
        value->beloeb = FloatToNull(FBeloeb);
        value->aktiv = FAktiv;
        value->kode = FKode;
        SetState(value);
        return;
    }
    const TestVareState value = StateAs<TTestVareState>();
    if (!value)
        return;
    ++CopiesFromServer;
    SetObjectID(value->id);
    // A value without an id ends the copy here: the object has taken the empty id and the copy is
    // counted, but its other fields keep what they held.
    if (value->id.isEmpty())
        return;
    FNr = IntFromNull(value->nr);
    FNavn = value->navn;
    FBeloeb = FloatFromNull(value->beloeb);
    FAktiv = value->aktiv;
    FKode = value->kode;
    // A first load stays silent; only a reload of a registered object sends the Changed notice.
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

TestVareState TTestVareStateCO::GetState()
{
    RunCopyState(true);
    TestVareState value = StateAs<TTestVareState>();
    SetState(nullptr);
    return value;
}

void RegisterCorbaTestClasses()
{
    static const bool registered = [] {
        RegisterClass(TTestVareStateCO::StaticClass());
        RegisterClass(TTestFacadeCO::StaticClass());
        TKOVCorbaObject::RegisterServerClass(TTestVareStateCO::StaticClass(), TTestVareStateCO::ServerName);
        return true;
    }();
    (void)registered;
}
