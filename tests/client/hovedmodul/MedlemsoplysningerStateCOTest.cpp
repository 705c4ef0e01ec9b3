// The current member: values as the server sends them, the owner name's stars, Assign and the
// identity map.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"

namespace MedlemsoplysningerStateCOTest {

using namespace statecotests;
using hovedmodul::TMedlemsoplysningerState;

// Every member set, the integer null among them: this class converts no empty value.
const std::string kMedlem = R"({"id":"M1","systemNummer":-2147483647,"kredsNummer":4,"ejendomsNummer":10001,)"
                            R"("kontoplanNummer":1,"medlemSupAdresse":"Bag laden","medlemNavn":"Jens*Hansen",)"
                            R"("erIS":true,"seNrSted0":12345678,"adgangTilFakturering":true,)"
                            R"("adgangTilBogholderi":false,"adgangtilRegnskab":true,"adgangtilOkonomi":false})";

// Builds a new value on each call, with the id and name given and the rest from kMedlem, so a test
// may change its value without touching another's. Navn is the stored form, stars included.
std::shared_ptr<TMedlemsoplysningerState> Medlem(const QString &Id, const QString &Navn)
{
    auto value = FromJson<TMedlemsoplysningerState>(kMedlem);
    value->setId(Id);
    value->setMedlemNavn(Navn);
    return value;
}

TEST(MedlemsoplysningerStateCO, KeepsEveryMemberAsTheServerSentIt)
{
    auto medlem = Loaded<TMedlemsoplysningerStateCO>(FromJson<TMedlemsoplysningerState>(kMedlem));
    EXPECT_EQ(medlem->ObjectID(), QStringLiteral("M1"));
    // The null integer comes through as it is; callers have to compare with NullInt and not with
    // 0.
    EXPECT_EQ(medlem->systemNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(medlem->ejendomsNummer(), 10001);
    EXPECT_EQ(medlem->kredsNummer(), 4);
    EXPECT_TRUE(medlem->erIS());
    EXPECT_TRUE(medlem->adgangtilRegnskab());
    EXPECT_FALSE(medlem->adgangtilOkonomi());
    // Back to a value the name keeps its stars, and nothing else changes either.
    EXPECT_EQ(Saved<TMedlemsoplysningerState>(medlem.get()), Json(FromJson<TMedlemsoplysningerState>(kMedlem)));
}

TEST(MedlemsoplysningerStateCO, PublishesThePropertiesByTheirExactNames)
{
    // Asks the class, not an object, for its names. The spelling is mixed, adgangTil in two names
    // and adgangtil in the other two, and the comparison is case sensitive, so evening them out
    // would fail. Further names in the list do no harm.
    const QStringList names = TKOVForretningsKlasse::GetPropertyNames(TMedlemsoplysningerStateCO::StaticClass());
    for (const char *name :
        {"systemNummer", "ejendomsNummer", "kredsNummer", "kontoplanNummer", "erIS", "medlemNavn", "medlemSupAdresse",
            "seNrSted0", "adgangTilFakturering", "adgangTilBogholderi", "adgangtilRegnskab", "adgangtilOkonomi"})
        EXPECT_TRUE(names.contains(QLatin1String(name), Qt::CaseSensitive)) << name;
}

TEST(MedlemsoplysningerStateCO, NameReadsEveryStarAsABlank)
{
    // Pairs the name as the state holds it with the name as the getter shows it.
    struct Case
    {
        const char *stored;
        const char *shown;
    };
    // Each star becomes one blank, with no trimming or merging: "*Jens**Hansen*" has 14 characters
    // and so has " Jens  Hansen ". A name without stars stays as it is.
    for (const Case &c : {Case{"Jens*Hansen", "Jens Hansen"}, Case{"***", "   "}, Case{"", ""},
             Case{"*Jens**Hansen*", " Jens  Hansen "}, Case{"Jens Hansen", "Jens Hansen"}}) {
        auto medlem = Loaded<TMedlemsoplysningerStateCO>(Medlem(QStringLiteral("M1"), QString::fromUtf8(c.stored)));
        EXPECT_EQ(medlem->medlemNavn(), QString::fromUtf8(c.shown)) << c.stored;
        // Access by property name has to give the same blanks as the getter.
        EXPECT_EQ(medlem->GetPropertyByName(QStringLiteral("medlemNavn")).toString(), QString::fromUtf8(c.shown));
        // Saved after the name has been read twice, so reading must not write the blanks back into
        // the stored value.
        const auto saved = FromJson<TMedlemsoplysningerState>(Saved<TMedlemsoplysningerState>(medlem.get()));
        EXPECT_EQ(saved->medlemNavn(), QString::fromUtf8(c.stored)) << "the stored name keeps its stars";
    }
}

TEST(MedlemsoplysningerStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    auto medlem = Loaded<TMedlemsoplysningerStateCO>(Medlem(QStringLiteral("M1"), QStringLiteral("Jens*Hansen")));
    const std::string before = Saved<TMedlemsoplysningerState>(medlem.get());

    auto tom = std::make_shared<TMedlemsoplysningerState>();
    // 99 differs from the 10001 already held, so the comparison below would show if a value with
    // an empty id were taken over.
    tom->setEjendomsNummer(99);
    Load(medlem.get(), tom);

    EXPECT_TRUE(medlem->ObjectID().isEmpty());
    // The id is the one thing the load changed; with it restored, the whole saved text can be
    // compared with the earlier one.
    medlem->SetObjectID(QStringLiteral("M1"));
    EXPECT_EQ(Saved<TMedlemsoplysningerState>(medlem.get()), before);
}

TEST(MedlemsoplysningerStateCO, AssignCopiesThroughTheGetters)
{
    auto kilde = Loaded<TMedlemsoplysningerStateCO>(Medlem(QStringLiteral("M1"), QStringLiteral("Jens*Hansen")));
    auto kopi = MakeNew<TMedlemsoplysningerStateCO>();
    kopi->Assign(kilde.get());

    const auto saved = FromJson<TMedlemsoplysningerState>(Saved<TMedlemsoplysningerState>(kopi.get()));
    // Assign takes the name as the getter shows it, so unlike a load and save it loses the stars
    // for good.
    EXPECT_EQ(saved->medlemNavn(), QStringLiteral("Jens Hansen")) << "the copy holds blanks";
    // Everything else is the source's.
    saved->setMedlemNavn(QStringLiteral("Jens*Hansen"));
    // The copy has its own id. With name and id set to the source's, one comparison covers the
    // remaining members.
    saved->setId(QStringLiteral("M1"));
    EXPECT_EQ(Json(saved), Json(FromJson<TMedlemsoplysningerState>(kMedlem)));
}

TEST(MedlemsoplysningerStateCO, AssignFromAnotherClassChangesNothing)
{
    auto medlem = Loaded<TMedlemsoplysningerStateCO>(Medlem(QStringLiteral("M1"), QStringLiteral("Jens*Hansen")));
    const std::string before = Saved<TMedlemsoplysningerState>(medlem.get());
    auto andet = MakeLoose<TStamdataCprNumreStateCO>();
    // The saved text holds the id as well, so the comparison shows that neither the id nor a
    // member moved.
    medlem->Assign(andet.get());
    EXPECT_EQ(Saved<TMedlemsoplysningerState>(medlem.get()), before);
}

TEST(MedlemsoplysningerStateCO, OneIdIsOneObjectRefreshedWithTheNewestValue)
{
    // Registration comes before the lookup, which finds the class by its server name.
    RegisterHovedmodulClasses();
    const TKOVClass *cls
        = TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.hovedmodul.server.MedlemsoplysningerState"));
    // Stops the test on a mismatch, because the code below calls through cls and casts the objects
    // it lists to this class.
    ASSERT_EQ(cls, TMedlemsoplysningerStateCO::StaticClass());

    // Lists one value with the id M7 and returns the object for it. Each call leaves the caller
    // with one reference that must be given up with Free.
    auto list = [cls](const QString &Navn) {
        std::unique_ptr<TKOVHint> hint(cls->CreateHint());
        auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
        corbaHint->SetRefresh(true);
        corbaHint->SetState(Medlem(QStringLiteral("M7"), Navn));
        std::unique_ptr<TKOVObjectList> found(cls->List(hint.get()));
        // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a lambda
        // that returns one.
        EXPECT_EQ(found->Count(), 1);
        auto *medlem = static_cast<TMedlemsoplysningerStateCO *>(found->Objects(0));
        // Empties the list before it is destroyed, so the object's reference passes to the caller;
        // the count of 2 below bears this out.
        found->Clear();
        return medlem;
    };
    TMedlemsoplysningerStateCO *first = list(QStringLiteral("Gammel"));
    TMedlemsoplysningerStateCO *second = list(QStringLiteral("Ny*Navn"));
    EXPECT_EQ(first, second);
    // The second value went into the object that was already there, so the pointer from the first
    // call shows the new name too.
    EXPECT_EQ(first->medlemNavn(), QStringLiteral("Ny Navn"));
    EXPECT_EQ(TaskBroker()->GetRefCount(first), 2);
    // One Free for each call of list. The second gives up the last reference and takes M7 out of
    // the identity map, so it does not linger for other tests.
    first->Free();
    second->Free();
    EXPECT_EQ(TKOVCorbaObject::Find(cls, QStringLiteral("M7")), nullptr) << "freed with its last reference";
}

TEST(MedlemsoplysningerStateCO, GettersCompleteAPartialLoadOfAnotherProperty)
{
    auto medlem = Loaded<TMedlemsoplysningerStateCO>(Medlem(QStringLiteral("M1"), QStringLiteral("Jens*Hansen")));
    // Marks systemNummer as the only loaded property, though the object has been filled with all
    // of them.
    medlem->SetLoadedProperties(std::make_unique<QStringList>(QStringList{QStringLiteral("systemNummer")}));
    EXPECT_EQ(medlem->systemNummer(), TQ27CorbaObject::NullInt);
    // Reading a property that counts as loaded does not complete the object; reading medlemNavn,
    // which does not, ends the partial state.
    EXPECT_TRUE(medlem->IsPartiallyLoaded());
    EXPECT_EQ(medlem->medlemNavn(), QStringLiteral("Jens Hansen"));
    EXPECT_FALSE(medlem->IsPartiallyLoaded());
}

} // namespace MedlemsoplysningerStateCOTest
