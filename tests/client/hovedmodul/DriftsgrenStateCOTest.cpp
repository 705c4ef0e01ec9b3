// Standard properties and their account and production-branch links: values as the server sends them
// and back, the basis property as last read, the client-only choice flag, Assign, and a date the
// calendar does not know.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"

namespace DriftsgrenStateCOTest {

using namespace statecotests;
using hovedmodul::TDriftsgrenAnvendtKontoState;
using hovedmodul::TDriftsgrenAnvendtPgrenState;
using hovedmodul::TDriftsgrenState;

// Several tests compare with this as exact text, so the keys must stand in the order the value is
// written in, without spaces.
const std::string kDriftsgren = R"({"id":"D1","kontoplan":5,"loebenr":12,"driftsgrenTekst":"Maskinstation",)"
                                R"("basisEjendom":10001,"brancheKode":16100,"ajourfoertDato":20240301,)"
                                R"("ajourfoertInitialer":"ABC"})";

// Builds a new value at each call, equal to kDriftsgren but for the basis property. A test can
// therefore change what it gets without touching the value another call returned.
std::shared_ptr<TDriftsgrenState> Driftsgren(int BasisEjendom)
{
    auto value = FromJson<TDriftsgrenState>(kDriftsgren);
    value->setBasisEjendom(BasisEjendom);
    return value;
}

TEST(DriftsgrenStateCO, ReadsTheServerValueAndSendsItBackUnchanged)
{
    auto driftsgren = Loaded<TDriftsgrenStateCO>(FromJson<TDriftsgrenState>(kDriftsgren));
    EXPECT_EQ(driftsgren->ObjectID(), QStringLiteral("D1"));
    EXPECT_EQ(driftsgren->kontoplan(), 5);
    EXPECT_EQ(driftsgren->loebenr(), 12);
    EXPECT_EQ(driftsgren->driftsgrenTekst(), QStringLiteral("Maskinstation"));
    EXPECT_EQ(driftsgren->basisEjendom(), 10001);
    EXPECT_EQ(driftsgren->brancheKode(), 16100);
    EXPECT_EQ(driftsgren->ajourfoertDato()->AsInteger(), 20240301);
    EXPECT_EQ(driftsgren->ajourfoertInitialer(), QStringLiteral("ABC"));
    // Both ways out, Saved and GetState, must give the text that came in.
    EXPECT_EQ(Saved<TDriftsgrenState>(driftsgren.get()), kDriftsgren);
    EXPECT_EQ(Json(driftsgren->GetState()), kDriftsgren);
    EXPECT_EQ(driftsgren->State(), nullptr) << "GetState keeps no copy";
}

TEST(DriftsgrenStateCO, OldBasisEjendomIsTheBasisLastReadFromTheServer)
{
    auto driftsgren = Loaded<TDriftsgrenStateCO>(Driftsgren(10001));
    EXPECT_EQ(driftsgren->oldBasisEjendom(), 10001);

    // The setter moves basisEjendom alone. The old value follows what is read from the server, so
    // the two differ, 20002 against 10001, until the next read.
    driftsgren->SetbasisEjendom(20002);
    EXPECT_EQ(driftsgren->oldBasisEjendom(), 10001);
    EXPECT_EQ(FromJson<TDriftsgrenState>(Saved<TDriftsgrenState>(driftsgren.get()))->basisEjendom(), 20002);

    // Zero is a value like any other here: it replaces both numbers and does not mean "keep the
    // old one".
    Load(driftsgren.get(), Driftsgren(0));
    EXPECT_EQ(driftsgren->basisEjendom(), 0);
    EXPECT_EQ(driftsgren->oldBasisEjendom(), 0);
    EXPECT_TRUE(driftsgren->IsPropertyReadOnly(QStringLiteral("oldBasisEjendom")));
}

TEST(DriftsgrenStateCO, SelectedStaysOnTheClient)
{
    auto driftsgren = Loaded<TDriftsgrenStateCO>(Driftsgren(10001));
    driftsgren->Setselected(true);
    Load(driftsgren.get(), Driftsgren(30003));
    EXPECT_TRUE(driftsgren->selected()) << "reading a value leaves the tick as it was";
    // The tick is set at this point and yet the saved value equals one that never had it, so it is
    // not sent.
    EXPECT_EQ(Saved<TDriftsgrenState>(driftsgren.get()), Json(Driftsgren(30003)));

    auto kopi = MakeNew<TDriftsgrenStateCO>();
    kopi->Assign(driftsgren.get());
    EXPECT_FALSE(kopi->selected());
    EXPECT_EQ(kopi->oldBasisEjendom(), 0) << "Assign does not copy the basis as read";
    EXPECT_EQ(kopi->basisEjendom(), 30003);
    auto sent = FromJson<TDriftsgrenState>(Saved<TDriftsgrenState>(kopi.get()));
    // Assign leaves the copy with its own id, so the id is set by hand before everything else is
    // compared as one text.
    sent->setId(QStringLiteral("D1"));
    EXPECT_EQ(Json(sent), Json(Driftsgren(30003)));

    // The date is copied by value: the copy keeps its own.
    driftsgren->ajourfoertDato()->SetAsInteger(20250101);
    EXPECT_EQ(kopi->ajourfoertDato()->AsInteger(), 20240301);
}

TEST(DriftsgrenStateCO, ANewStandardPropertyHasNoDefaults)
{
    auto driftsgren = MakeNew<TDriftsgrenStateCO>();
    // An empty value with nothing but the object's id in it: a default set on a new object would
    // show as a difference in the text.
    auto empty = std::make_shared<TDriftsgrenState>();
    empty->setId(driftsgren->ObjectID());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(driftsgren.get()));
    EXPECT_EQ(Saved<TDriftsgrenState>(driftsgren.get()), Json(empty));
}

TEST(DriftsgrenStateCO, AnImpossibleDateFailsTheReadAndChangesNothing)
{
    auto driftsgren = Loaded<TDriftsgrenStateCO>(Driftsgren(10001));
    // Basis and text are valid and differ from what the object holds, so a read that stopped
    // halfway at the date would leave a trace.
    auto bad = Driftsgren(20002);
    bad->setDriftsgrenTekst(QStringLiteral("Ny"));
    // Month 13 and day 45 do not exist, so the number cannot become a date.
    bad->setAjourfoertDato(20241345);
    EXPECT_THROW(Load(driftsgren.get(), bad), EKOVInvalidValue);
    EXPECT_EQ(Saved<TDriftsgrenState>(driftsgren.get()), Json(Driftsgren(10001)));
    // Checked by itself, since the old basis is not part of the saved text compared above.
    EXPECT_EQ(driftsgren->oldBasisEjendom(), 10001);
}

TEST(DriftsgrenAnvendtStateCO, TheLinksReadTheirValuesAndWriteThemBack)
{
    const std::string konto = R"({"id":"K1","kontogrund":1010,"kontospec":2})";
    auto anvendtKonto = Loaded<TDriftsgrenAnvendtKontoStateCO>(FromJson<TDriftsgrenAnvendtKontoState>(konto));
    EXPECT_EQ(anvendtKonto->kontogrund(), 1010);
    EXPECT_EQ(anvendtKonto->kontospec(), 2);
    EXPECT_EQ(Saved<TDriftsgrenAnvendtKontoState>(anvendtKonto.get()), konto);

    const std::string pgren = R"({"id":"P1","pgren":310})";
    auto anvendtPgren = Loaded<TDriftsgrenAnvendtPgrenStateCO>(FromJson<TDriftsgrenAnvendtPgrenState>(pgren));
    EXPECT_EQ(anvendtPgren->pgren(), 310);
    EXPECT_EQ(Saved<TDriftsgrenAnvendtPgrenState>(anvendtPgren.get()), pgren);

    // The copies are checked member by member and not as text, as a new object has an id of its
    // own.
    auto kontoKopi = MakeNew<TDriftsgrenAnvendtKontoStateCO>();
    kontoKopi->Assign(anvendtKonto.get());
    EXPECT_EQ(kontoKopi->kontogrund(), 1010);
    EXPECT_EQ(kontoKopi->kontospec(), 2);
    auto pgrenKopi = MakeNew<TDriftsgrenAnvendtPgrenStateCO>();
    pgrenKopi->Assign(anvendtPgren.get());
    EXPECT_EQ(pgrenKopi->pgren(), 310);
}

} // namespace DriftsgrenStateCOTest
