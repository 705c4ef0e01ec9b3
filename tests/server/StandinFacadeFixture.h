#pragma once

// What the facade tests against the stand-in share: the objects and lists a test receives are held
// until the test ends, and a save's refusal is read as the code of the error it leaves.

#include <exception>
#include <functional>

#include <QList>

#include "StandinFixture.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"

namespace StandinTest {

// The code of the error a save or delete leaves on its object; 0 when it went through, -1 for a failure
// without a code.
inline int Fejlkode(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EKOVSaveException &e) {
        const TKOVError *error = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        return error ? error->Code() : -1;
    } catch (const std::exception &) {
        return -1;
    }
    return 0;
}

class FacadeStandinTest : public StandinTest
{
protected:
    void TearDown() override
    {
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(obj);
        for (TKOVObjectList *list : std::as_const(FLists)) {
            TKOVObjectList *owned = list;
            FreeAndNilObjectList(owned);
        }
        StandinTest::TearDown();
    }

    template<class T>
    T *Held(T *Obj)
    {
        if (Obj)
            FHeld.append(Obj);
        return Obj;
    }

    TKOVObjectList *Held(TKOVObjectList *List)
    {
        FLists.append(List);
        return List;
    }

    QList<TKOVForretningsKlasse *> FHeld;
    QList<TKOVObjectList *> FLists;
};

} // namespace StandinTest
