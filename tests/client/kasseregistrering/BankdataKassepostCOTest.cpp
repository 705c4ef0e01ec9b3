// The bank line and the link of a bank file to the cash book: a new line's values, each setter's notice,
// the copy of the file's fields only, the rules a line owns, and the link's one reference to its filter.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "platform/Variants.h"

namespace BankdataKassepostCOTest {

using statecotests::MakeNew;

// Exercises the bank line and the link as plain objects, with no grid or server. A recording view
// attached to an object collects the property names it announces, and reference counts read from
// the task broker show who holds a rule or a filter. Those counts are exact, so each test has to
// account for its own references as well: one from creating the object and one more for each taken
// by hand.
TEST(BankdataKassepostCO, ANewLineHasNoAccountTheNullNumbersAndIsToBeTransferred)
{
    RegisterKasseregistreringClasses();
    for (const char *navn : {"TBankdataImportLinieCO", "TBankdataKassepostCO", "TTilknytSammenhaengCO"})
        EXPECT_NE(GetClass(QString::fromLatin1(navn)), nullptr) << navn;

    auto post = MakeNew<TBankdataKassepostCO>();
    // An empty value differs by field: -1 for the account, 0 for eksternKonto and the date,
    // -2147483647 for whole numbers and -1e125 for amounts and quantities.
    EXPECT_EQ(post->konto()->AsInteger(), -1);
    EXPECT_EQ(post->eksternKonto(), 0);
    EXPECT_EQ(post->bilag(), -2147483647);
    EXPECT_EQ(post->refNr(), -2147483647);
    EXPECT_EQ(post->belob(), -1e125);
    EXPECT_EQ(post->kvantum1(), -1e125);
    EXPECT_TRUE(post->overfoeres());
    EXPECT_EQ(post->antalMatches(), 0);
    EXPECT_EQ(post->sortering(), -1);
    EXPECT_EQ(post->matchListe()->Count(), 0);
    EXPECT_EQ(post->dato()->AsInteger(), 0);
}

// Of the properties set here, konto, sortering and antalMatches stay behind in a copy; the others
// follow.
TEST(BankdataKassepostCO, EverySetterAnnouncesItsPropertyAndACopyTakesTheFileFieldsOnly)
{
    auto kilde = MakeNew<TBankdataKassepostCO>();
    statecotests::TChangedProperties view;
    kilde->AttachView(&view);
    // dato and konto are declared ahead of the table and live through the loop, because two of its
    // values are made from their addresses.
    TKOVDate dato;
    dato.SetAsInteger(20240102);
    TQ27KontoNr konto;
    konto.SetAsInteger(280000);
    const struct
    {
        const char *Navn;
        QVariant Vaerdi;
    } felter[] = {
        {"belob", -4500.0},
        {"bilag", 7},
        {"dato", VarFromObject(&dato)},
        {"eksternKonto", qint64(123456789012)},
        {"eksternKontoTekst", QStringLiteral("Bank")},
        {"kvantum1", 1.5},
        {"kvantum2", 2.5},
        {"momsBelob", 25.0},
        {"momsKode", QStringLiteral("I")},
        {"nettoBelob", 100.0},
        {"overfoeres", false},
        {"refId", QStringLiteral("FA")},
        {"refNr", 12},
        {"tekst", QStringLiteral("Husleje")},
        {"url", QStringLiteral("https://bilag")},
        {"konto", VarFromObject(&konto)},
        {"sortering", 3},
        {"antalMatches", 2},
    };
    for (const auto &felt : felter) {
        // Emptied for each property, so the comparison demands exactly one notice with the right
        // name. A second notice, or one for another property, fails.
        view.Names.clear();
        kilde->SetPropertyByName(QString::fromLatin1(felt.Navn), felt.Vaerdi);
        EXPECT_EQ(view.Names, QStringList{QString::fromLatin1(felt.Navn)});
    }
    // The view is a local declared after kilde and is destroyed before it, so it must be detached
    // first.
    kilde->DetachView(&view);

    auto kopi = MakeNew<TBankdataKassepostCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->belob(), -4500.0);
    EXPECT_EQ(kopi->bilag(), 7);
    EXPECT_EQ(kopi->dato()->AsInteger(), 20240102);
    EXPECT_EQ(kopi->eksternKonto(), 123456789012);
    EXPECT_EQ(kopi->eksternKontoTekst(), QStringLiteral("Bank"));
    EXPECT_EQ(kopi->kvantum1(), 1.5);
    EXPECT_EQ(kopi->kvantum2(), 2.5);
    EXPECT_EQ(kopi->momsBelob(), 25.0);
    EXPECT_EQ(kopi->momsKode(), QStringLiteral("I"));
    EXPECT_EQ(kopi->nettoBelob(), 100.0);
    // A new line has true here, so false can only have come from the copy.
    EXPECT_FALSE(kopi->overfoeres());
    EXPECT_EQ(kopi->refId(), QStringLiteral("FA"));
    EXPECT_EQ(kopi->refNr(), 12);
    EXPECT_EQ(kopi->tekst(), QStringLiteral("Husleje"));
    EXPECT_EQ(kopi->url(), QStringLiteral("https://bilag"));
    // These three still have the values of a new line, although the source had 280000, 3 and 2.
    EXPECT_EQ(kopi->konto()->AsInteger(), -1);
    EXPECT_EQ(kopi->sortering(), -1);
    EXPECT_EQ(kopi->antalMatches(), 0);
}

TEST(BankdataKassepostCO, TheMatchingRulesAreReleasedWithTheLine)
{
    // Made with CreateNew because the test itself ends the line's life with Free further down.
    auto *post = CreateNew<TBankdataKassepostCO>();
    auto regel = MakeNew<TBankdataImportLinieCO>();
    regel->IncRefCount();
    post->matchListe()->Add(regel.get());
    // One reference belongs to regel and one was taken by hand for the list; Add itself takes
    // none. Freeing the line gives back the list's, which leaves 1.
    EXPECT_EQ(TaskBroker()->GetRefCount(regel.get()), 2);
    post->Free();
    EXPECT_EQ(TaskBroker()->GetRefCount(regel.get()), 1);
}

// Follows the counts of two filters while the link changes between them; each filter starts at 1,
// held by its local variable.
TEST(TilknytSammenhaengCO, HoldsOneReferenceToItsFilterAndCopiesThePaymentType)
{
    auto *link = CreateNew<TTilknytSammenhaengCO>();
    auto foerste = MakeNew<TImportFilterStateCO>();
    auto anden = MakeNew<TImportFilterStateCO>();
    const auto referencer = [](const TImportFilterStateCO *Filter) { return TaskBroker()->GetRefCount(Filter); };

    link->Setfilter(foerste.get());
    EXPECT_EQ(referencer(foerste.get()), 2);
    link->Setfilter(foerste.get());
    EXPECT_EQ(referencer(foerste.get()), 2) << "the same filter again takes no second reference";
    link->Setfilter(anden.get());
    EXPECT_EQ(referencer(foerste.get()), 1) << "another filter releases the old one";
    EXPECT_EQ(referencer(anden.get()), 2);

    statecotests::TChangedProperties view;
    link->AttachView(&view);
    link->Setbetalingsart(QStringLiteral("O"));
    // The account is changed through its own object, not through a setter on the link, and the
    // link must still announce kontonummer.
    link->kontonummer()->SetAsInteger(582000);
    EXPECT_EQ(view.Names, QStringList({QStringLiteral("betalingsart"), QStringLiteral("kontonummer")}));
    link->DetachView(&view);

    auto kopi = MakeNew<TTilknytSammenhaengCO>();
    kopi->Assign(link);
    EXPECT_EQ(kopi->betalingsart(), QStringLiteral("O"));
    // The copy has no filter and so takes no reference. Otherwise the count of anden would still
    // be 2 after the link is freed below.
    EXPECT_EQ(kopi->filter(), nullptr);

    link->Free();
    EXPECT_EQ(referencer(anden.get()), 1) << "the link releases its filter when it goes";
}

} // namespace BankdataKassepostCOTest
