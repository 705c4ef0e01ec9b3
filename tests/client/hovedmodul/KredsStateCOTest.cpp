// District master data: the district record, its departments and their contacts as they travel, the
// SE and CVR numbers without their checks, the contact's department id and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVSENumber.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"

namespace KredsStateCOTest {

using namespace statecotests;
using hovedmodul::TKredsAfdKontaktState;
using hovedmodul::TKredsAfdState;
using hovedmodul::TKredsState;

// The integer null among the values: no class of the district converts an empty value.
const std::string kKreds = R"({"id":"K4","kredsNr":4,"navn":"Demo Landboforening","adresse1":"Vejen 1",)"
                           R"("adresse2":"","adresse3":"8000 Aarhus","adresse4":"","cvrNr":1234,)"
                           R"("tlfNr":-2147483647,"faxNr":0,"mailAdresse":"post@demo.dk",)"
                           R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB"})";
// The update date 0 stands for an empty date, and afdNr 0 is an ordinary number that has to come
// back as 0.
const std::string kAfd = R"({"id":"A1","kredsNr":4,"afdNr":0,"navn":"Hovedkontor","seNr":12345678,)"
                         R"("tastselvId":"MI1","tastselvAdgang":"hemmelig","ajourfoertDato":0,)"
                         R"("ajourfoertInitialer":"","kredsId":"K4","arkivMail":"arkiv@demo.dk"})";
// The district number 4 and the department number 2 differ, so an exchange of the two would show.
const std::string kKontakt = R"({"id":"C1","kredsNr":4,"navn":"Jens Hansen","funktion":"Konsulent",)"
                             R"("noter":"Træffes mandag","tlfNr":12345678,"mailAdresse":"jh@demo.dk",)"
                             R"("ajourfoertDato":20240101,"ajourfoertInitialer":"JH","afdNr":2,"kredsAfdId":""})";

// The expected side also runs through FromJson and Json, so the layout of the texts above does not
// matter, only their values. Each class is also checked with an empty id.
TEST(KredsStateCO, EveryClassSendsBackWhatItRead)
{
    auto kreds = Loaded<TKredsStateCO>(FromJson<TKredsState>(kKreds));
    // The null integer, -2147483647, is kept as a number and not turned into 0.
    EXPECT_EQ(kreds->tlfNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kreds->cvrNr()->AsInteger(), 1234);
    EXPECT_EQ(kreds->ajourfoertDato()->AsInteger(), 20240305);
    EXPECT_EQ(Json(kreds->GetState()), Json(FromJson<TKredsState>(kKreds)));
    ExpectEmptyIdChangesOnlyTheId<TKredsStateCO, TKredsState>(kKreds);

    auto afd = Loaded<TKredsAfdStateCO>(FromJson<TKredsAfdState>(kAfd));
    EXPECT_EQ(afd->kredsId(), QStringLiteral("K4"));
    // Zero from the server is read as an empty date, not refused as an invalid one.
    EXPECT_TRUE(afd->ajourfoertDato()->IsEmpty());
    EXPECT_EQ(Json(afd->GetState()), Json(FromJson<TKredsAfdState>(kAfd)));
    ExpectEmptyIdChangesOnlyTheId<TKredsAfdStateCO, TKredsAfdState>(kAfd);

    auto kontakt = Loaded<TKredsAfdKontaktStateCO>(FromJson<TKredsAfdKontaktState>(kKontakt));
    EXPECT_EQ(kontakt->afdNr(), 2);
    EXPECT_EQ(Json(kontakt->GetState()), Json(FromJson<TKredsAfdKontaktState>(kKontakt)));
    ExpectEmptyIdChangesOnlyTheId<TKredsAfdKontaktStateCO, TKredsAfdKontaktState>(kKontakt);
}

TEST(KredsStateCO, AContactCarriesNoDepartmentIdOfItsOwn)
{
    auto fraServer = FromJson<TKredsAfdKontaktState>(kKontakt);
    // A filled id comes in from the server, yet the contact sends an empty one. Code that needs
    // the department's id cannot get it from the contact's state.
    fraServer->setKredsAfdId(QStringLiteral("A1"));
    auto kontakt = Loaded<TKredsAfdKontaktStateCO>(fraServer);
    EXPECT_EQ(kontakt->GetState()->kredsAfdId(), QString());
}

TEST(KredsStateCO, SeAndCvrNumbersTakeAnyNumberOfDigits)
{
    auto afd = MakeNew<TKredsAfdStateCO>();
    auto kreds = MakeNew<TKredsStateCO>();
    // Both getters hand out the number object inside its owner, so the loop writes straight into
    // afd and kreds and has nothing to free.
    for (TKOVSENumber *nummer : {afd->seNr(), kreds->cvrNr()}) {
        nummer->SetAsInteger(1234);
        EXPECT_EQ(nummer->AsInteger(), 1234) << "four digits, no modulus-11 match";
        nummer->SetAsString(QStringLiteral("123456789"));
        EXPECT_EQ(nummer->AsInteger(), 123456789);
        try {
            nummer->SetAsString(QStringLiteral("12a4"));
            // ADD_FAILURE records the error without leaving the test, so the remaining checks and
            // the other number still run.
            ADD_FAILURE() << "letters accepted";
        } catch (const EKOVInvalidValue &E) {
            EXPECT_EQ(E.Code, KOVInvalidValueCode::SENumber);
        }
        // The valid digits at the start of "12a4" must not leave 12 behind; the value from before
        // the refused text stays.
        EXPECT_EQ(nummer->AsInteger(), 123456789) << "a refused text changes nothing";
    }
    // Shows that what was written through the pointers in the loop reached the owners and is sent.
    EXPECT_EQ(afd->GetState()->seNr(), 123456789);
    EXPECT_EQ(kreds->GetState()->cvrNr(), 123456789);

    auto fraServer = FromJson<TKredsAfdState>(kAfd);
    fraServer->setSeNr(1234);
    // Loading accepts the short number just as the setters do. The temporary object lives until
    // the expression ends, so the number is read at once and its pointer is not kept.
    EXPECT_EQ(Loaded<TKredsAfdStateCO>(fraServer)->seNr()->AsInteger(), 1234);
}

TEST(KredsStateCO, AssignCopiesTheTypedValuesByValue)
{
    auto kreds = Loaded<TKredsStateCO>(FromJson<TKredsState>(kKreds));
    auto kredsKopi = MakeNew<TKredsStateCO>();
    kredsKopi->Assign(kreds.get());
    // Compares addresses: each object keeps its own number object, and only the value moves
    // across.
    EXPECT_NE(kredsKopi->cvrNr(), kreds->cvrNr());
    auto sentKreds = kredsKopi->GetState();
    // Assign leaves the copy with its own id, so the source's id is put in before the whole states
    // are compared.
    sentKreds->setId(QStringLiteral("K4"));
    EXPECT_EQ(Json(sentKreds), Json(FromJson<TKredsState>(kKreds)));

    auto afd = Loaded<TKredsAfdStateCO>(FromJson<TKredsAfdState>(kAfd));
    auto afdKopi = MakeNew<TKredsAfdStateCO>();
    // A date is set first, because a copy that skipped empty values would leave 20200101 standing
    // and otherwise go unnoticed.
    afdKopi->ajourfoertDato()->SetAsInteger(20200101);
    afdKopi->Assign(afd.get());
    auto sentAfd = afdKopi->GetState();
    sentAfd->setId(QStringLiteral("A1"));
    EXPECT_EQ(Json(sentAfd), Json(FromJson<TKredsAfdState>(kAfd))) << "the empty date is copied too";

    auto kontakt = Loaded<TKredsAfdKontaktStateCO>(FromJson<TKredsAfdKontaktState>(kKontakt));
    auto kontaktKopi = MakeNew<TKredsAfdKontaktStateCO>();
    kontaktKopi->Assign(kontakt.get());
    auto sentKontakt = kontaktKopi->GetState();
    sentKontakt->setId(QStringLiteral("C1"));
    EXPECT_EQ(Json(sentKontakt), Json(FromJson<TKredsAfdKontaktState>(kKontakt)));

    // A source of another class changes nothing.
    kontaktKopi->Assign(afd.get());
    // The department also has a navn, "Hovedkontor", so a copy across the classes would show here.
    EXPECT_EQ(kontaktKopi->navn(), QStringLiteral("Jens Hansen"));
}

TEST(KredsStateCO, ADateTheCalendarDoesNotKnowIsAClearError)
{
    auto bad = FromJson<TKredsAfdKontaktState>(kKontakt);
    bad->setAjourfoertDato(20241399);
    // 20241399 has month 13 and day 99. The error comes while the value is loaded, not later when
    // the date is read.
    EXPECT_THROW(Loaded<TKredsAfdKontaktStateCO>(bad), EKOVInvalidValue);
}

} // namespace KredsStateCOTest
