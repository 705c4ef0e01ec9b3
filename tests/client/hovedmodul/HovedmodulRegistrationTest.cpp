// The module's start-up step: every client class found by its name and by its server class name.

#include <gtest/gtest.h>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"
#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"

namespace HovedmodulRegistrationTest {

// Checks the class registry that the start-up step fills, using a hand-written table that pairs
// each server class name with the descriptor of its client class. Registration must run first,
// because the lookups read what it entered. Each row is then looked up in both directions by
// server name, and once by client class name. The facade is checked apart from the table because
// it has no server name to pair with. A class added to the module is covered here only once it has
// a row of its own.
TEST(HovedmodulRegistration, FindsEveryClassByItsNameAndItsServerName)
{
    // Two calls in a row are intended: registering again must neither fail nor disturb the
    // entries, so the lookups below have to give the same answers as after one call.
    RegisterHovedmodulClasses();
    RegisterHovedmodulClasses();
    // The table is the test's own statement of the pairs and is not derived from the registration
    // code, so a pair entered wrongly there shows up as a difference here.
    const struct
    {
        // Full name with its package, compared exactly, including upper and lower case. It follows
        // the client class's spelling: TFejlTekstStateCO belongs to "FejlTekstState", although the
        // generated value type is spelled TFejltekstState.
        const char *ServerName;
        // The one descriptor that StaticClass returns for the class. The checks compare its
        // address, so a lookup must return this very descriptor and not another with the same
        // name.
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.hovedmodul.server.BeskatningsformState", TBeskatningsformStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.MedlemsoplysningerState", TMedlemsoplysningerStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataCprNumreState", TStamdataCprNumreStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataEjendomsoplysningerState",
            TStamdataEjendomsoplysningerStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataFasteDelState", TStamdataFasteDelStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataKontorAftalerState", TStamdataKontorAftalerStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataOpsaetninge_fakturaState",
            TStamdataOpsaetninge_fakturaStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.StamdataTekstState", TStamdataTekstStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.DriftsgrenState", TDriftsgrenStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.DriftsgrenAnvendtKontoState", TDriftsgrenAnvendtKontoStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.DriftsgrenAnvendtPgrenState", TDriftsgrenAnvendtPgrenStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.FlytNedlaegEjendomState", TFlytNedlaegEjendomStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.FlytningKopiEjendomState", TFlytningKopiEjendomStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.FlytEjendomOgEjendomSletningArkivState",
            TFlytEjendomOgEjendomSletningArkivStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.ISOplState", TISOplStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.ISSammensaetningState", TISSammensaetningStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.JobHistoryState", TJobHistoryStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.JobsHistoryFilterParamState", TJobsHistoryFilterParamStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.ListModtagetKassebogParamState",
            TListModtagetKassebogParamStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.ModtagetKasseStatusState", TModtagetKasseStatusStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.FejltekstDelopgaveState", TFejltekstDelopgaveStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.FejlTekstState", TFejlTekstStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.NedlagtEjendomState", TNedlagtEjendomStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.KredsState", TKredsStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.KredsAfdState", TKredsAfdStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.KredsAfdKontaktState", TKredsAfdKontaktStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.HjaelpeOmraadeState", THjaelpeOmraadeStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.HjaelpesammenhaengState", THjaelpesammenhaengStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.ClientLoggingState", TClientLoggingStateCO::StaticClass()},
        {"dk.kov.q27.hovedmodul.server.EnvironmentInfoState", TEnvironmentInfoStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // Adds the server name to the message of a failing check. The checks are EXPECT and not
        // ASSERT, so the loop goes on and one run reports every row that is wrong.
        SCOPED_TRACE(c.ServerName);
        // From server name to client class. If two classes were registered under one server name,
        // the lookup could return just one of them, and the row of the other would fail.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        // The opposite direction. It is checked separately because a correct answer from name to
        // class does not prove that the class also knows its server name.
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QString::fromLatin1(c.ServerName));
        // The name searched for comes from the descriptor itself, so the table needs no column for
        // it. What is tested is that the class was entered under the name it reports.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade object is found by its class name only; it has no server value.
    EXPECT_EQ(GetClass(TStamoplysningerFacadeCO::StaticClass()->ClassName()), TStamoplysningerFacadeCO::StaticClass());
}

} // namespace HovedmodulRegistrationTest
