// The one save step after a lost answer: the read-back settles the save, or it goes once more, or, where the server
// holds two rows like it stored since the save began, it fails with the text that the change may have been kept and
// is not sent again; and what the save knows of the rows that stood as it began.

#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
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

// A save knows the objects the program held as it began: one the screen let go since is still known, and one the
// program came to hold since (its list read again on the reconnect) is not, so that the row the save stored may be
// taken though a screen shows it by then. Outside a save what the program holds now counts.
TEST(ServerKaldTest, ASaveKnowsTheObjectsHeldAsItBegan)
{
    RegisterCorbaTestClasses();
    const auto hent = [](const char *Id) {
        return TQ27CorbaFacade::GetObjectFromState(TTestVareStateCO::StaticClass(), QString::fromLatin1(Id),
            MakeVare(QString::fromLatin1(Id), 1, QStringLiteral("a")));
    };
    const TKOVClass *klasse = TTestVareStateCO::StaticClass();
    TKOVForretningsKlasse *vist = hent("11");
    TKOVForretningsKlasse *sluppet = hent("12");
    TKOVForretningsKlasse *laestIgen = nullptr;
    bool kendt[3] = {};
    GemEnGang(
        [&] {
            TKOVForretningsKlasse::Free(std::exchange(sluppet, nullptr));
            laestIgen = hent("20");
            throw EReconnected(QString());
        },
        [&] {
            kendt[0] = TabtSvar::KendtFoerGemningen(klasse, QStringLiteral("11"));
            kendt[1] = TabtSvar::KendtFoerGemningen(klasse, QStringLiteral("12"));
            kendt[2] = TabtSvar::KendtFoerGemningen(klasse, QStringLiteral("20"));
            return true;
        });
    EXPECT_TRUE(kendt[0]) << "held as the save began";
    EXPECT_TRUE(kendt[1]) << "held as the save began, let go since";
    EXPECT_FALSE(kendt[2]) << "held only since the save began";
    EXPECT_TRUE(TabtSvar::KendtFoerGemningen(klasse, QStringLiteral("20"))) << "held now, no save under way";
    EXPECT_FALSE(TabtSvar::KendtFoerGemningen(klasse, QStringLiteral("12"))) << "let go, no save under way";
    TKOVForretningsKlasse::Free(vist);
    TKOVForretningsKlasse::Free(laestIgen);
}

} // namespace ServerKaldTest
