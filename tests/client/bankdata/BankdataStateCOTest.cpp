// The bank-data client objects: the own account sent from kontonummer and read from the pair, the outside
// account's null by property name, what new objects send, the link's hold on its filter, the copy between
// objects, and the import filter's columns between the null integer and 0.

#include <limits>
#include <string>

#include <QVariant>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/bankdata/BankdataSamples.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"

namespace BankdataStateCOTest {

using namespace statecotests;
using namespace bankdata;
using namespace bankdatasamples;

// Reads the count that the task broker keeps for the object. The handle a test holds counts as
// one, so an object that is also held by a link reads 2.
int Referencer(const TKOVForretningsKlasse *Obj)
{
    return TaskBroker()->GetRefCount(Obj);
}

TEST(BankdataStateCO, TheOwnAccountIsReadFromItsPairAndSentFromTheNumber)
{
    // Each object builds its number from the pair as kontoGrund * 100 + kontoSpec: 1234 and 5 give
    // 123405, 6010 and 0 give 601000. The second part takes two digits, so 5 becomes 05.
    auto relation = Loaded<TKontorelationStateCO>(FromJson<TKontorelationState>(kRelation));
    auto sammenhaeng = Loaded<TBankdataSammenhaengStateCO>(FromJson<TBankdataSammenhaengState>(kSammenhaeng));
    auto regel = Loaded<TBankdataTekstTilKontoStateCO>(FromJson<TBankdataTekstTilKontoState>(kRegel));
    EXPECT_EQ(relation->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(sammenhaeng->kontonummer()->AsInteger(), 601000);
    EXPECT_EQ(regel->kontonummer()->AsInteger(), 311005);
    // Compared as text, so an object that was loaded and not touched must send the same keys in
    // the same order with the same values.
    EXPECT_EQ(Json(relation->GetState()), kRelation);
    EXPECT_EQ(Json(sammenhaeng->GetState()), kSammenhaeng);
    EXPECT_EQ(Json(regel->GetState()), kRegel);

    // From here the number leads and the pair follows: 471120 is sent as 4711 and 20, 581001 as
    // 5810 and 1, 220007 as 2200 and 7. The small second parts show that the leading zero is
    // dropped in the split.
    relation->kontonummer()->SetAsInteger(471120);
    sammenhaeng->kontonummer()->SetAsInteger(581001);
    regel->kontonummer()->SetAsInteger(220007);
    // The states are taken before the objects' own pair properties are read below, so those checks
    // see the objects as they are after sending.
    const auto r = relation->GetState();
    const auto s = sammenhaeng->GetState();
    const auto t = regel->GetState();
    EXPECT_EQ(std::pair(r->kontoGrund(), r->kontoSpec()), std::pair(4711, 20));
    EXPECT_EQ(std::pair(s->kontoGrund(), s->kontoSpec()), std::pair(5810, 1));
    EXPECT_EQ(std::pair(t->kontoGrund(), t->kontoSpec()), std::pair(2200, 7));
    // The relation and the link take the pair into their own properties; the rule keeps what it read.
    EXPECT_EQ(std::pair(relation->kontoGrund(), relation->kontoSpec()), std::pair(4711, 20));
    EXPECT_EQ(std::pair(sammenhaeng->kontoGrund(), sammenhaeng->kontoSpec()), std::pair(5810, 1));
    // The rule's state now carries 2200 and 7 while its properties still read 3110 and 5. After a
    // change, kontonummer is the one to ask for the rule's account.
    EXPECT_EQ(std::pair(regel->kontoGrund(), regel->kontoSpec()), std::pair(3110, 5));

    // No account goes as -1 and -1 and comes back as no account.
    regel->kontonummer()->SetAsInteger(TQ27KontoNr::NullValue);
    sammenhaeng->kontonummer()->SetAsInteger(TQ27KontoNr::NullValue);
    EXPECT_EQ(std::pair(regel->GetState()->kontoGrund(), regel->GetState()->kontoSpec()), std::pair(-1, -1));
    // The sent state goes into a fresh object, which shows that the load takes -1 and -1 as the
    // empty account and does not refuse them as a pair out of range.
    auto igen = Loaded<TBankdataSammenhaengStateCO>(sammenhaeng->GetState());
    EXPECT_TRUE(igen->kontonummer()->IsEmpty());
}

TEST(BankdataStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TKontorelationStateCO, TKontorelationState>(kRelation);
    ExpectEmptyIdChangesOnlyTheId<TBankdataSammenhaengStateCO, TBankdataSammenhaengState>(kSammenhaeng);
    ExpectEmptyIdChangesOnlyTheId<TBankdataTekstTilKontoStateCO, TBankdataTekstTilKontoState>(kRegel);
}

// A pair that makes no account number fails the load and leaves the object as it was.
TEST(BankdataStateCO, APairOutOfRangeFailsTheLoadAndChangesNothing)
{
    auto relation = Loaded<TKontorelationStateCO>(FromJson<TKontorelationState>(kRelation));
    auto value = FromJson<TKontorelationState>(kRelation);
    // With kontoSpec still 5, a kontoGrund of 10000 would need seven digits, one more than the six
    // of 123405. The text is changed as well, though nothing is wrong with it: if it still reads
    // Korn afterwards, the failed load has not taken over part of the value.
    value->setKontoGrund(10000);
    value->setKontoTekst(QStringLiteral("Ny"));
    EXPECT_ANY_THROW(Load(relation.get(), value));
    EXPECT_EQ(relation->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(relation->kontoTekst(), QStringLiteral("Korn"));
}

TEST(BankdataStateCO, TheOutsideAccountsNullIsTheFloatingPointNullByName)
{
    // The smallest qint64 is the null that the object stores and sends. By property name the same
    // null is the double -1e125, so a caller by name and a caller of the typed getter see
    // different values for it.
    constexpr qint64 null64 = std::numeric_limits<qint64>::min();
    const struct
    {
        const char *Navn;
        QVariant Skrevet;
        qint64 Gemt;
        QVariant Laest;
    } cases[] = {
        {"the floating-point null", QVariant(-1e125), null64, QVariant(-1e125)},
        {"0", QVariant(qint64(0)), 0, QVariant(qint64(0))},
        {"a number", QVariant(qint64(4711)), 4711, QVariant(qint64(4711))},
    };
    auto relation = Loaded<TKontorelationStateCO>(FromJson<TKontorelationState>(kRelation));
    // One relation serves all the cases in turn, so 0 and 4711 must also replace the null left by
    // the first case. 0 is an ordinary value here and must not come back as the null.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        relation->SetPropertyByName(QStringLiteral("eksternKonto"), c.Skrevet);
        EXPECT_EQ(relation->eksternKonto(), c.Gemt);
        EXPECT_EQ(relation->GetPropertyByName(QStringLiteral("eksternKonto")), c.Laest);
    }
    // Any case of the name, and no other property.
    relation->SeteksternKonto(null64);
    // The typed setter takes the 64-bit null as it is and the state sends it unchanged; the change
    // to -1e125 happens on reading by name.
    EXPECT_EQ(relation->GetPropertyByName(QStringLiteral("EKSTERNKONTO")).toDouble(), -1e125);
    EXPECT_EQ(relation->GetState()->eksternKonto(), null64);
    // The same smallest number in sekvens comes back by name as a plain integer. The translation
    // hangs on the property's name, not on the value, so another property that needs it does not
    // get it by itself.
    relation->Setsekvens(null64);
    EXPECT_EQ(relation->GetPropertyByName(QStringLiteral("sekvens")).toLongLong(), null64);
}

TEST(BankdataStateCO, NewObjectsSendTheirDefaults)
{
    auto opsaetning = MakeNew<TOpsaetIndlaesDataStateCO>();
    const auto o = opsaetning->GetState();
    // The payment kind starts as the null integer, but the outside budget account below starts as
    // 0, so the two cannot share one test for "not set". A level that is not chosen is a blank
    // character.
    EXPECT_EQ(o->hovedBetalingsart(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(o->filterNiveauData(), u' ');
    EXPECT_EQ(o->filterNiveauKonto(), u' ');
    EXPECT_TRUE(o->filterNavnData().isEmpty());
    EXPECT_EQ(o->eksternKontoBudget(), 0);
    // Just the prefix is checked, as what follows it in the id is not fixed by this test.
    EXPECT_TRUE(o->id().startsWith(QLatin1String("[NEW]")));
    opsaetning->SethovedBetalingsart(3);
    opsaetning->SetfilterNiveauData(u'K');
    // The state is asked for again, because o was taken before the two setters ran.
    EXPECT_EQ(opsaetning->GetState()->hovedBetalingsart(), 3);
    EXPECT_EQ(opsaetning->GetState()->filterNiveauData(), u'K');

    auto sammenhaeng = MakeNew<TBankdataSammenhaengStateCO>();
    EXPECT_EQ(sammenhaeng->GetState()->ejerNiveau(), u' ');
    auto relation = MakeNew<TKontorelationStateCO>();
    const auto r = relation->GetState();
    // A new relation sends 0 and 0, which is not the -1 and -1 of an account that was set to the
    // null value.
    EXPECT_EQ(std::pair(r->kontoGrund(), r->kontoSpec()), std::pair(0, 0));
    EXPECT_EQ(r->eksternKonto(), 0);
}

TEST(BankdataStateCO, TheLinkHoldsOneReferenceToItsFilter)
{
    auto a = MakeNew<TImportFilterStateCO>();
    auto b = MakeNew<TImportFilterStateCO>();
    auto sammenhaeng = MakeNew<TBankdataSammenhaengStateCO>();
    // The count of 2 is the test's own handle and the link. Setting b must both take a reference
    // to b and give back the one to a, which drops a to 1.
    sammenhaeng->Setfilter(a.get());
    EXPECT_EQ(sammenhaeng->filter(), a.get());
    EXPECT_EQ(Referencer(a.get()), 2);
    sammenhaeng->Setfilter(b.get());
    EXPECT_EQ(Referencer(a.get()), 1);
    EXPECT_EQ(Referencer(b.get()), 2);
    // Setting the same filter again must leave the count at 2: one more would keep the filter
    // alive after the link, one less would free it while the link still points to it.
    sammenhaeng->Setfilter(b.get());
    EXPECT_EQ(Referencer(b.get()), 2);
    // By name, as a binding sets it.
    sammenhaeng->SetPropertyByName(QStringLiteral("filter"), QVariant());
    EXPECT_EQ(sammenhaeng->filter(), nullptr);
    EXPECT_EQ(Referencer(b.get()), 1);

    // Not sent, and the link's end lets it go.
    sammenhaeng->Setfilter(a.get());
    // The text is parsed so that the key is matched whole; a search in the text would also hit
    // filterNavn.
    EXPECT_EQ(boost::json::parse(Json(sammenhaeng->GetState())).as_object().count("filter"), 0u);
    // Destroying the link must give back its reference, so a falls from 2 to 1, the test's handle.
    sammenhaeng.reset();
    EXPECT_EQ(Referencer(a.get()), 1);
}

TEST(BankdataStateCO, AssignCopiesTheAccountOfLinkAndRuleButNotOfTheRelation)
{
    auto relation = Loaded<TKontorelationStateCO>(FromJson<TKontorelationState>(kRelation));
    auto sammenhaeng = Loaded<TBankdataSammenhaengStateCO>(FromJson<TBankdataSammenhaengState>(kSammenhaeng));
    auto regel = Loaded<TBankdataTekstTilKontoStateCO>(FromJson<TBankdataTekstTilKontoState>(kRegel));
    auto filter = MakeNew<TImportFilterStateCO>();
    // The source gets a filter so that the null filter of its copy, checked below, shows that
    // Assign leaves the reference out.
    sammenhaeng->Setfilter(filter.get());

    auto relationKopi = MakeNew<TKontorelationStateCO>();
    auto sammenhaengKopi = MakeNew<TBankdataSammenhaengStateCO>();
    auto regelKopi = MakeNew<TBankdataTekstTilKontoStateCO>();
    relationKopi->Assign(relation.get());
    sammenhaengKopi->Assign(sammenhaeng.get());
    regelKopi->Assign(regel.get());
    // The relation's copy has the pair 1234 and 5 in its properties while its kontonummer stays at
    // 0. Link and rule carry the number across: 601000 and 311005.
    EXPECT_EQ(relationKopi->kontonummer()->AsInteger(), 0);
    EXPECT_EQ(std::pair(relationKopi->kontoGrund(), relationKopi->kontoSpec()), std::pair(1234, 5));
    EXPECT_EQ(relationKopi->eksternKonto(), 123456789012345);
    EXPECT_EQ(sammenhaengKopi->kontonummer()->AsInteger(), 601000);
    EXPECT_EQ(sammenhaengKopi->sti(), QStringLiteral("/home/bonde/bank"));
    EXPECT_EQ(sammenhaengKopi->filter(), nullptr);
    EXPECT_EQ(regelKopi->kontonummer()->AsInteger(), 311005);
    EXPECT_EQ(regelKopi->tekst(), QStringLiteral("Q8"));

    // Another class is ignored.
    regelKopi->Assign(relation.get());
    EXPECT_EQ(regelKopi->kontonummer()->AsInteger(), 311005);
    // Locals are destroyed in reverse order, so the filter's handle goes before the link's. The
    // link lets go of the filter first, so it holds no reference when that handle ends.
    sammenhaeng->Setfilter(nullptr);
}

TEST(ImportFilterStateCO, ColumnsAreTheNullIntegerOnTheClientAndZeroOnTheWire)
{
    // A new filter: every column 0, and the reading defaults.
    auto ny = MakeNew<TImportFilterStateCO>();
    EXPECT_EQ(ny->feltNrPostnr(), TQ27CorbaObject::NullInt);
    // Kept as an object of its own, since the parsed value is a temporary that ends with this
    // statement.
    const boost::json::object sendt = boost::json::parse(Json(ny->GetState())).as_object();
    int kolonner = 0;
    for (const auto &member : sendt) {
        if (member.key().starts_with("feltNr")) {
            ++kolonner;
            EXPECT_EQ(member.value().as_int64(), 0) << std::string(member.key());
        }
    }
    // The count shows that the loop above really met the columns; if the keys were renamed it
    // would check nothing and still pass.
    EXPECT_EQ(kolonner, 48);
    EXPECT_EQ(sendt.at("begyndRaekke").as_int64(), 1);
    EXPECT_EQ(sendt.at("slutRaekke").as_int64(), 1);
    EXPECT_EQ(sendt.at("feltSeparator").as_string(), ";");
    EXPECT_EQ(sendt.at("decimalSeparator").as_string(), ",");
    EXPECT_EQ(sendt.at("tusindtalSeparator").as_string(), ".");
    EXPECT_EQ(sendt.at("citationstegn").as_string(), " ");
    EXPECT_EQ(sendt.at("ejerNiveau").as_string(), " ");
    EXPECT_EQ(sendt.at("vendFortegn").as_bool(), false);

    // From the server 0 is the null integer, the others stay, and they go back as they came; the two keys
    // with capitals reach their properties.
    auto value = std::make_shared<TImportFilterState>();
    // Three kinds of column are set: 0, which must become the null integer, 7, which must stay,
    // and 5 and 9, whose state setters are spelled PostNr and KostPrisIncl while the object says
    // Postnr and KostprisIncl.
    value->setId(QStringLiteral("F1"));
    value->setFeltNrDato(0);
    value->setFeltNrBelob(7);
    value->setFeltNrPostNr(5);
    value->setFeltNrKostPrisIncl(9);
    auto filter = Loaded<TImportFilterStateCO>(value);
    EXPECT_EQ(filter->feltNrDato(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(filter->feltNrBelob(), 7);
    EXPECT_EQ(filter->feltNrPostnr(), 5);
    EXPECT_EQ(filter->feltNrKostprisIncl(), 9);
    // Sending turns the null integer back into 0, so the server never gets the client's null for a
    // column it sent as 0.
    const auto tilbage = filter->GetState();
    EXPECT_EQ(tilbage->feltNrDato(), 0);
    EXPECT_EQ(tilbage->feltNrBelob(), 7);
    EXPECT_EQ(tilbage->feltNrPostNr(), 5);
    EXPECT_EQ(tilbage->feltNrKostPrisIncl(), 9);
}

} // namespace BankdataStateCOTest
