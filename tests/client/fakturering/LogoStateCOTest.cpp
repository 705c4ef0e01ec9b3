// A logo place: its members as they travel, and what the logo screen shows of it with and without a
// picture.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

namespace LogoStateCOTest {

using namespace statecotests;
using fakturering::TLogoState;

// Compared as text with what Json writes, so the order of the members and the missing blanks are
// part of what is expected.
const std::string kLogo = R"({"id":"4-0-1","kredsNummer":4,"systemNummer":0,"nr":1,"navn":"Demo",)"
                          R"("logo":"Qk0=","sidstAnvendtDato":20240102,"ajourDato":20250103,"ajourIni":"ØB",)"
                          R"("aendret":false,"fileExt":"BMP"})";

TEST(LogoStateCO, KeepsTheLogoAndCopiesIt)
{
    auto logo = Loaded<TLogoStateCO>(FromJson<TLogoState>(kLogo));
    EXPECT_EQ(logo->ObjectID(), QStringLiteral("4-0-1"));
    // The picture travels as Base64 and is held as bytes: "Qk0=" becomes the two bytes BM.
    EXPECT_EQ(logo->logo(), QByteArray("BM"));
    EXPECT_EQ(Json(logo->GetState()), kLogo);
    ExpectEmptyIdChangesOnlyTheId<TLogoStateCO, TLogoState>(kLogo);

    // The file name stays on the client.
    logo->Setfilnavn(QStringLiteral("/tmp/logo.bmp"));
    auto kopi = MakeNew<TLogoStateCO>();
    kopi->Assign(logo.get());
    EXPECT_TRUE(kopi->filnavn().isEmpty());
    auto sent = kopi->GetState();
    // Assign leaves the copy's own id in place, so the id is put into the state by hand before the
    // whole text can match.
    sent->setId(QStringLiteral("4-0-1"));
    EXPECT_EQ(Json(sent), kLogo);
}

TEST(LogoStateCO, WhatTheScreenShowsFollowsThePicture)
{
    auto logo = Loaded<TLogoStateCO>(FromJson<TLogoState>(kLogo));
    EXPECT_TRUE(logo->indlaest());
    // Checked for being shown at all, not for its layout; the initials are compared as they stand.
    EXPECT_FALSE(logo->ajourDatoBeregnet().isEmpty());
    EXPECT_EQ(logo->ajourIniBeregnet(), QStringLiteral("ØB"));

    // Without a picture the date and initials of the last change are not shown, whatever they are.
    logo->Setlogo(QByteArray());
    EXPECT_FALSE(logo->indlaest());
    EXPECT_TRUE(logo->ajourDatoBeregnet().isEmpty());
    EXPECT_TRUE(logo->ajourIniBeregnet().isEmpty());
    // The flag read by property name has to agree with the getter, with false as 0.
    EXPECT_EQ(logo->GetPropertyByName(QStringLiteral("indlaest")).toInt(), 0);
}

TEST(FaktureringRegistration, TheStateClassesAreKnownByTheirServerNamesAndTheFacadeByItsClassName)
{
    // Called twice because the fixtures of one process register again as well: the second call
    // must neither raise nor change what a name leads to.
    RegisterFaktureringClasses();
    RegisterFaktureringClasses();
    const struct
    {
        const char *Navn;
        const TKOVClass *Klasse;
    } klasser[] = {
        {"LogoState", TLogoStateCO::StaticClass()},
        {"KundeState", TKundeStateCO::StaticClass()},
        {"KundeSoegeParamState", TKundeSoegeParamStateCO::StaticClass()},
        {"VareState", TVareStateCO::StaticClass()},
    };
    // The state classes are found by the server's full name, package included, while the facade
    // below is found by its bare class name. Comparing the class pointers shows that a name leads
    // to that very class and not to an ancestor of it.
    for (const auto &k : klasser)
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                      QStringLiteral("dk.kov.q27.fakturering.server.") + QString::fromLatin1(k.Navn)),
            k.Klasse)
            << k.Navn;
    EXPECT_EQ(GetClass(TFaktureringFacadeCO::StaticClass()->ClassName()), TFaktureringFacadeCO::StaticClass());
}

} // namespace LogoStateCOTest
