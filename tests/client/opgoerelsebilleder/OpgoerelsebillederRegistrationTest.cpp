// The statement pictures' client classes are found by their server class names and their class names.

#include <gtest/gtest.h>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVClass.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace OpgoerelsebillederRegistrationTest {

// Each class is looked up in two ways, by its full server name and by its own class name, and both
// must lead to the same class object. A name that is not registered must give null.
TEST(OpgoerelsebillederRegistration, TheStatementPicturesClassesAreFoundByTheirServerAndClassNames)
{
    // The lookups below read what this call enters, so it has to come first.
    RegisterOpgoerelsebillederClasses();
    const struct
    {
        // Holds only the last part of the server name; the loop puts the package in front of it.
        const char *ServerName;
        // The address of the class object is compared, not its name, so a row also fails when two
        // classes have been registered under each other's names.
        const TKOVClass *Class;
    } cases[] = {
        {"OpgoerelseState", TOpgoerelseStateCO::StaticClass()},
        {"BevUltimoAfskState", TBevUltimoAfskStateCO::StaticClass()},
        {"BbrVurderingState", TBbrVurderingStateCO::StaticClass()},
        {"ForskelsBeloebState", TForskelsBeloebStateCO::StaticClass()},
        {"AnalyseNrDataState", TAnalyseNrDataStateCO::StaticClass()},
        {"AnalyseKolonneOverskriftState", TAnalyseKolonneOverskriftStateCO::StaticClass()},
        {"AnalyseIntervalState", TAnalyseIntervalStateCO::StaticClass()},
        {"AnalyseLinieState", TAnalyseLinieStateCO::StaticClass()},
        {"ProdgreneResultatProdgrenState", TProdgreneResultatProdgrenStateCO::StaticClass()},
        {"ProdgreneResultatLinieState", TProdgreneResultatLinieStateCO::StaticClass()},
        {"ProdgreneResultatValueState", TProdgreneResultatValueStateCO::StaticClass()},
        {"AnalyseFordelingState", TAnalyseFordelingStateCO::StaticClass()},
        {"AnalyseEnhedsTypeState", TAnalyseEnhedsTypeStateCO::StaticClass()},
        {"IndkomstDisponeringArbejdsblokFastState", TIndkomstDisponeringArbejdsblokFastStateCO::StaticClass()},
        {"IndkomstDisponeringVisModeState", TIndkomstDisponeringVisModeStateCO::StaticClass()},
        {"IndkomstDisponeringInparamState", TIndkomstDisponeringInparamStateCO::StaticClass()},
        {"IndkomstDisponeringLinieState", TIndkomstDisponeringLinieStateCO::StaticClass()},
        {"IndkomstDisponeringArbejdsblokFaneState", TIndkomstDisponeringArbejdsblokFaneStateCO::StaticClass()},
        {"IndkomstDisponeringOutState", TIndkomstDisponeringOutStateCO::StaticClass()},
        {"IndkomstDisponeringSkalaState", TIndkomstDisponeringSkalaStateCO::StaticClass()},
        {"OpgoerelseMomsInState", TOpgoerelseMomsInStateCO::StaticClass()},
        {"OpgoerelseMomsOutState", TOpgoerelseMomsOutStateCO::StaticClass()},
        {"PreviewInState", TPreviewInStateCO::StaticClass()},
        {"PreviewOutState", TPreviewOutStateCO::StaticClass()},
        {"PreviewLinieState", TPreviewLinieStateCO::StaticClass()},
        {"PreviewBemerkningState", TPreviewBemerkningStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // The first row gives dk.kov.q27.opgoerelsebilleder.server.OpgoerelseState. QLatin1String
        // is enough for the last part because the names in the table are plain ASCII.
        const QString serverName
            = QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.") + QLatin1String(c.ServerName);
        // A failed EXPECT lets the loop go on to the remaining rows, and the printed server name
        // tells which row it was.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(serverName), c.Class) << c.ServerName;
        // A class entered under its server name alone would pass the check above and fail here, as
        // this lookup goes by the name the class gives itself.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
    }
    // An unknown name in the right package gives null instead of throwing. The name tested after
    // it differs from a registered one by a capital P alone, InParam for Inparam, so the lookup
    // has to heed case.
    EXPECT_EQ(
        TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.Ukendt")), nullptr);
    // The server spells the income disposition's request so, not as its structure.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.IndkomstDisponeringInParamState")),
        nullptr);
}

} // namespace OpgoerelsebillederRegistrationTest
