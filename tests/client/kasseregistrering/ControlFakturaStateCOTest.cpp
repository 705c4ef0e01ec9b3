// A received e-invoice: its line objects rebuilt from detailListe at each read (a live line reloaded,
// not made twice), an empty id that rebuilds nothing, and the account composed and split.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"

namespace ControlFakturaStateCOTest {

using namespace statecotests;
using kasseregistrering::TControlFakturaDetailState;
using kasseregistrering::TControlFakturaState;

// Makes one invoice line as the server would send it. Only the id and the amount vary between
// calls, the date being fixed, so a difference a test sees in a line comes from its arguments.
std::shared_ptr<TControlFakturaDetailState> Linie(const char *Id, double Belob)
{
    auto value = std::make_shared<TControlFakturaDetailState>();
    value->setId(QString::fromLatin1(Id));
    value->setPosteringsDato(20240105);
    value->setBelobPostering(Belob);
    return value;
}

// The id is F1 on every call, so a second load into the same object is a reload of the same
// invoice with other lines. The account parts compose as 2000 * 100 + 10 = 200010, which the first
// test expects.
std::shared_ptr<TControlFakturaState> Faktura(kasseregistrering::ControlFakturaDetailStateArray Linier)
{
    auto value = std::make_shared<TControlFakturaState>();
    value->setId(QStringLiteral("F1"));
    value->setPosteringsDato(20240105);
    value->setKontoGrundkonto(2000);
    value->setKontoSpecifikation(10);
    value->setBilagPostering(0);
    value->setEFakturaNote(QStringLiteral("Note"));
    value->setDetailListe(std::move(Linier));
    return value;
}

// The cast is unchecked: the list must hold detail lines and the index must lie below Count, so
// check the count before calling this.
TControlFakturaDetailStateCO *Linje(TKOVObjectList *List, int Index)
{
    return static_cast<TControlFakturaDetailStateCO *>(List->Objects(Index));
}

TEST(ControlFakturaStateCO, EachReadRebuildsTheLineListAndReloadsLiveLines)
{
    auto faktura = Loaded<TControlFakturaStateCO>(Faktura({Linie("L1", 100)}));
    TKOVObjectList *foer = faktura->GetDetailLinier();
    ASSERT_EQ(foer->Count(), 1);
    // Keeps the bare pointer of the first read as the identity to compare with after the reload.
    TControlFakturaDetailStateCO *l1 = Linje(foer, 0);
    EXPECT_EQ(faktura->kontonummer()->AsInteger(), 200010);
    EXPECT_EQ(faktura->kommentarSymbol(), QStringLiteral("3"));

    // L1 comes again with a new amount beside two unknown ids, so one load covers both reloading a
    // live line and making new ones.
    Load(faktura.get(), Faktura({Linie("L1", 150), Linie("L2", 20), Linie("L3", 30)}));
    TKOVObjectList *efter = faktura->GetDetailLinier();
    ASSERT_EQ(efter->Count(), 3);
    // Both checks are needed: the same pointer with amount 100 would mean a stale line, and 150 on
    // another pointer a line made twice.
    EXPECT_EQ(Linje(efter, 0), l1) << "the live line is reloaded, not made again";
    EXPECT_EQ(l1->belobPostering(), 150);
    EXPECT_EQ(Linje(efter, 2)->ObjectID(), QStringLiteral("L3"));

    // An empty id reads nothing more: the lines stay.
    Load(faktura.get(), std::make_shared<TControlFakturaState>());
    // The load does take effect, since the id is now empty; only the rebuilding of the three lines
    // is left out.
    EXPECT_TRUE(faktura->ObjectID().isEmpty());
    EXPECT_EQ(faktura->GetDetailLinier()->Count(), 3);
}

TEST(ControlFakturaStateCO, TheAccountIsSplitTowardsTheServerAndTheLinesGoAsTheyCame)
{
    auto faktura = Loaded<TControlFakturaStateCO>(Faktura({Linie("L1", 100)}));
    faktura->kontonummer()->SetAsInteger(300005);
    // True copies from the object into the state, false the other way. The state is fetched before
    // SetState(nullptr) lets go of it, and the shared pointer keeps it alive for the checks below,
    // where 300005 has become 3000 and 5.
    faktura->RunCopyState(true);
    const auto sent = faktura->StateAs<TControlFakturaState>();
    faktura->SetState(nullptr);
    EXPECT_EQ(sent->kontoGrundkonto(), 3000);
    EXPECT_EQ(sent->kontoSpecifikation(), 5);
    ASSERT_EQ(sent->detailListe().size(), 1);
    EXPECT_EQ(sent->detailListe().at(0)->belobPostering(), 100);

    auto kopi = MakeNew<TControlFakturaStateCO>();
    kopi->Assign(faktura.get());
    EXPECT_EQ(kopi->GetDetailLinier()->Count(), 1) << "Assign rebuilds the lines";
    // Both invoices hold the very same line object, not equal copies, so a change made to the line
    // through one of them shows in the other.
    EXPECT_EQ(Linje(kopi->GetDetailLinier(), 0), Linje(faktura->GetDetailLinier(), 0));
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 0) << "the account number is not copied";
}

} // namespace ControlFakturaStateCOTest
