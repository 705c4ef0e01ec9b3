// The one save step after a lost answer: the read-back settles the save, or it goes once more, or, where the server
// holds two rows like it stored since the save began, it fails with the text that the change may have been kept and
// is not sent again.

#include <stdexcept>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerKald.h"
#include "modules/main/TabtSvar.h"

namespace ServerKaldTest {

enum class TTilbage { Gemt, IkkeGemt, ToEns, Ulaeselig };

TEST(ServerKaldTest, ALostSaveIsSettledByItsReadBackOrSentOnceMore)
{
    RegisterCorbaTestClasses();
    const struct
    {
        const char *Navn;
        TTilbage Tilbage;
        int Sendt;
        bool MuligvisGemt;
        bool TabtFejl;
    } cases[] = {
        {"the one row alike stored since the save began", TTilbage::Gemt, 1, false, false},
        {"none stored", TTilbage::IkkeGemt, 2, false, false},
        {"two alike stored since the save began", TTilbage::ToEns, 1, true, false},
        {"the server cannot be read", TTilbage::Ulaeselig, 1, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto *obj = CreateNew<TTestVareStateCO>();
        int sendt = 0;
        const auto gem = [&] {
            if (++sendt > 1)
                return;
            obj->SetError(TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost));
            throw EKOVSaveException(obj);
        };
        const auto gemt = [&] {
            switch (c.Tilbage) {
            case TTilbage::Gemt:
                return true;
            case TTilbage::IkkeGemt:
                return false;
            case TTilbage::ToEns:
                throw TabtSvar::EFlereGemte();
            case TTilbage::Ulaeselig:
                break;
            }
            throw std::runtime_error("no server");
        };
        bool muligvisGemt = false;
        bool tabtFejl = false;
        try {
            GemEnGang(gem, gemt);
        } catch (const EKOVSaveException &E) {
            EXPECT_EQ(E.Object(), obj);
            muligvisGemt = TabtSvar::ErMuligvisGemt(obj->Error());
            tabtFejl = obj->Error() && obj->Error()->Code() == TQ27CorbaFacade::ErrConnectionLost && !muligvisGemt;
        }
        EXPECT_EQ(sendt, c.Sendt);
        EXPECT_EQ(muligvisGemt, c.MuligvisGemt);
        EXPECT_EQ(tabtFejl, c.TabtFejl);
        obj->Free();
    }
}

} // namespace ServerKaldTest
