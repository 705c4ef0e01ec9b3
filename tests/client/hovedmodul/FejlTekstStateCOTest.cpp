// Error texts: areas and text lines as they travel, the empty error number, and one error's text
// made of its lines.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"

namespace FejlTekstStateCOTest {

using namespace statecotests;
using hovedmodul::TFejltekstDelopgaveState;
using hovedmodul::TFejltekstState;

// Checks how an area and a text line carry their members between the server's value objects and
// the client objects, with Loaded for the way in and GetState for the way out. The null integer is
// handled differently by direction: reading keeps it, while GetState puts 0 in the value it makes
// and leaves the object alone. The last test fills a list by hand and asks the static TextOfError
// for one error's text, so it also has to destroy the objects it made.
const std::string kDelopgave = R"({"id":"D1","delopgaveNummer":201,"navn":"Kasseregistrering"})";
const std::string kLinie
    = R"({"id":"L1","fejlNummer":33,"tekst":"Konto %s findes ikke – ret den","linieNummer":2,"delopgaveNummer":201})";

TEST(FejltekstDelopgaveStateCO, TravelsAsItIs)
{
    auto delopgave = Loaded<TFejltekstDelopgaveStateCO>(FromJson<TFejltekstDelopgaveState>(kDelopgave));
    EXPECT_EQ(delopgave->delopgaveNummer(), 201);
    EXPECT_EQ(delopgave->navn(), QStringLiteral("Kasseregistrering"));
    // Both sides pass through Json, so the spelling and layout of the literal do not affect the
    // comparison.
    EXPECT_EQ(Json(delopgave->GetState()), Json(FromJson<TFejltekstDelopgaveState>(kDelopgave)));
    ExpectEmptyIdChangesOnlyTheId<TFejltekstDelopgaveStateCO, TFejltekstDelopgaveState>(kDelopgave);

    auto kopi = MakeNew<TFejltekstDelopgaveStateCO>();
    kopi->Assign(delopgave.get());
    EXPECT_EQ(kopi->delopgaveNummer(), 201);
    EXPECT_EQ(kopi->navn(), QStringLiteral("Kasseregistrering"));
}

TEST(FejlTekstStateCO, TravelsAsItIsAndTheNullNumberIsReadAsItComes)
{
    auto linie = Loaded<TFejlTekstStateCO>(FromJson<TFejltekstState>(kLinie));
    EXPECT_EQ(linie->tekst(), QStringLiteral("Konto %s findes ikke – ret den"));
    EXPECT_EQ(Json(linie->GetState()), Json(FromJson<TFejltekstState>(kLinie)));
    ExpectEmptyIdChangesOnlyTheId<TFejlTekstStateCO, TFejltekstState>(kLinie);

    auto tom = FromJson<TFejltekstState>(kLinie);
    tom->setFejlNummer(TQ27CorbaObject::NullInt);
    EXPECT_EQ(Loaded<TFejlTekstStateCO>(tom)->fejlNummer(), TQ27CorbaObject::NullInt);
}

TEST(FejlTekstStateCO, AnEmptyErrorNumberGoesToTheServerAsZero)
{
    // FejlNummer is both the number set and the number the object must still hold afterwards. With
    // Set false the setter is skipped, and 0 is what a new object holds. The row with -1 shows
    // that only the null integer is replaced, not negative numbers in general.
    const struct
    {
        const char *Case;
        bool Set;
        int FejlNummer;
        int Sent;
    } cases[] = {
        {"never set", false, 0, 0},
        {"emptied", true, TQ27CorbaObject::NullInt, 0},
        {"a number", true, 999, 999},
        {"a negative number", true, -1, -1},
    };
    for (const auto &c : cases) {
        auto linie = MakeNew<TFejlTekstStateCO>();
        if (c.Set)
            linie->SetfejlNummer(c.FejlNummer);
        EXPECT_EQ(linie->GetState()->fejlNummer(), c.Sent) << c.Case;
        EXPECT_EQ(linie->fejlNummer(), c.FejlNummer) << c.Case << ": the object keeps its value";
    }
}

TEST(FejlTekstStateCO, AnErrorsTextIsItsLinesInListOrder)
{
    TKOVObjectList linier;
    auto add = [&linier](int FejlNummer, const char *Tekst) {
        auto value = FromJson<TFejltekstState>(kLinie);
        // Count is read before Add, so the four lines get the ids L0 to L3 instead of sharing L1
        // from the literal.
        value->setId(QStringLiteral("L%1").arg(linier.Count()));
        value->setFejlNummer(FejlNummer);
        value->setTekst(QString::fromUtf8(Tekst));
        auto *linie = MakeLoose<TFejlTekstStateCO>().release();
        Load(linie, value);
        linier.Add(linie);
    };
    add(5, "Første linie");
    add(6, "Anden fejl");
    add(5, "anden linie");
    add(TQ27CorbaObject::NullInt, "Uden nummer");

    EXPECT_EQ(TFejlTekstStateCO::TextOfError(linier, 5), QStringLiteral("Første linie\randen linie"));
    EXPECT_EQ(TFejlTekstStateCO::TextOfError(linier, 6), QStringLiteral("Anden fejl"));
    EXPECT_EQ(TFejlTekstStateCO::TextOfError(linier, 7), QString());
    EXPECT_EQ(TFejlTekstStateCO::TextOfError(TKOVObjectList(), 5), QString());

    // release() took the lines out of their smart pointers, so they are destroyed by hand here.
    // Clear comes afterwards because the list still holds the old pointers.
    for (TObject *item : linier)
        static_cast<TFejlTekstStateCO *>(item)->DestroyUnregistered();
    linier.Clear();
}

} // namespace FejlTekstStateCOTest
