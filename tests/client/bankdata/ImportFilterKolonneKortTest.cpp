// The import filter's column map: which entries each kind of file gets from the filter's columns, how a
// sorted map orders and drops them, and the field names of a result grid's column titles.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"

namespace ImportFilterKolonneKortTest {

using statecotests::MakeNew;

// Writes the entries in the map's own order as key=field, such as "2=bilag", so that one
// comparison covers order, keys and dropped entries.
QStringList Noegler(const TKolonneKort &Kort)
{
    QStringList noegler;
    for (int i = 0; i < Kort.Count(); ++i)
        noegler.append(Kort.Noegle(i) + u'=' + Kort.Felt(i).feltnavn);
    return noegler;
}

TEST(ImportFilterKolonneKort, EachKindTakesItsOwnFieldsFromTheFiltersColumns)
{
    // The columns of a new filter are the null integer, which must give no entry rather than one
    // with that number as its key.
    auto filter = MakeNew<TImportFilterStateCO>();
    for (int art = 0; art <= 6; ++art) {
        TKolonneKort kort;
        filter->hentKassefelter(kort, art);
        EXPECT_TRUE(kort.IsEmpty()) << "a new filter uses no column, kind " << art;
    }
    // Every column property a number of its own.
    const QStringList kolonner = TImportFilterStateCO::StaticClass()->PropertyNames().filter(QStringLiteral("feltNr"));
    // The fill below numbers the columns 1 to 48. As no two share a number, an entry keyed by the
    // wrong column cannot pass by chance.
    ASSERT_EQ(kolonner.size(), 48);
    for (int i = 0; i < kolonner.size(); ++i)
        filter->SetPropertyByName(kolonner.at(i), i + 1);

    // Count, first and last field are fixed for each kind, so the order in which the fields are
    // added matters too. Kinds 6 and -1 have no fields and must give an empty map, not an error.
    const struct
    {
        int Art;
        int Antal;
        const char *Foerste;
        const char *Sidste;
    } cases[] = {
        {0, 9, "belob", "url"},
        {1, 12, "belob", "Momsbelob"},
        {2, 2, "eksternKonto", "eksternKontoTekst"},
        {3, 12, "belob", "Momsbelob"},
        {4, 10, "varenr", "konto"},
        {5, 24, "kundenr", "levAdr1By"},
        {6, 0, nullptr, nullptr},
        {-1, 0, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Art);
        TKolonneKort kort;
        filter->hentKassefelter(kort, c.Art);
        // Stops the test on a wrong count, because the indexes used below, such as Antal - 1, rely
        // on it.
        ASSERT_EQ(kort.Count(), c.Antal);
        if (c.Antal == 0)
            continue;
        EXPECT_EQ(kort.Felt(0).feltnavn, QString::fromLatin1(c.Foerste));
        EXPECT_EQ(kort.Felt(c.Antal - 1).feltnavn, QString::fromLatin1(c.Sidste));
        for (int i = 0; i < kort.Count(); ++i) {
            // Each entry is keyed by the column of the property of its own name.
            const QString navn = kort.Felt(i).feltnavn;
            // The field name leads to the property that must hold its key. The outside account is
            // the special case: it comes from feltNrKontoplanKonto for kind 2 and from feltNrKonto
            // otherwise. The rest put feltNr before the name, so belob asks for feltNrbelob, which
            // works because case in property names does not matter.
            const QString egenskab = navn == u"eksternKonto" && c.Art == 2 ? QStringLiteral("feltNrKontoplanKonto")
                : navn == u"eksternKontoTekst"                             ? QStringLiteral("feltNrKontoplanTekst")
                : navn == u"eksternKonto"                                  ? QStringLiteral("feltNrKonto")
                                                                           : QStringLiteral("feltNr") + navn;
            EXPECT_EQ(kort.Noegle(i), filter->GetPropertyByName(egenskab).toString()) << navn.toStdString();
        }
    }
}

TEST(ImportFilterKolonneKort, TheKindDecidesWhatTheSameColumnGives)
{
    // Both columns are set for all the kinds, yet each map must hold one entry: kind 5 takes
    // postnr from column 5 and skips column 3, the others do the reverse.
    auto filter = MakeNew<TImportFilterStateCO>();
    filter->SetfeltNrKonto(3);
    filter->SetfeltNrPostnr(5);
    // Column 3 becomes konto or eksternKonto, and even konto differs in type and length between
    // kind 0 and kind 4.
    const struct
    {
        int Art;
        const char *Felt;
        int Type;
        int Laengde;
    } cases[] = {
        {0, "konto", 6, 0},
        {1, "eksternKonto", 1, 15},
        {4, "konto", 0, 6},
        {5, "postnr", 4, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Art);
        TKolonneKort kort;
        filter->hentKassefelter(kort, c.Art);
        ASSERT_EQ(kort.Count(), 1);
        EXPECT_EQ(kort.Felt(0).feltnavn, QString::fromLatin1(c.Felt));
        EXPECT_EQ(kort.Felt(0).felttype, c.Type);
        EXPECT_EQ(kort.Felt(0).laengde, c.Laengde);
        EXPECT_EQ(kort.Noegle(0), c.Art == 5 ? QStringLiteral("5") : QStringLiteral("3"));
    }
}

TEST(ImportFilterKolonneKort, APlainMapKeepsEveryEntryAndASortedOneOrdersItsKeysAsTextWithoutDuplicates)
{
    auto filter = MakeNew<TImportFilterStateCO>();
    // Two fields share column 2, and the date's column is negative, which counts as unused like
    // the null.
    filter->SetfeltNrBilag(2);
    filter->SetfeltNrRefNr(2);
    filter->SetfeltNrTekst(10);
    filter->SetfeltNrDato(-4);
    TKolonneKort plain;
    filter->hentKassefelter(plain, 0);
    EXPECT_EQ(Noegler(plain), QStringList({"2=bilag", "2=refNr", "10=tekst"}));
    // With two entries under the same key, Find gives the one added first.
    EXPECT_EQ(plain.Find(QStringLiteral("2"))->feltnavn, QStringLiteral("bilag"));
    TKolonneKort sorteret(true);
    filter->hentKassefelter(sorteret, 0);
    // Keys are ordered as text, so "10" comes before "2". Of the two entries for column 2 the
    // first added stays and refNr is dropped. A key that is not there gives a null pointer.
    EXPECT_EQ(Noegler(sorteret), QStringList({"10=tekst", "2=bilag"}));
    EXPECT_EQ(sorteret.Find(QStringLiteral("2"))->feltnavn, QStringLiteral("bilag"));
    EXPECT_EQ(sorteret.Find(QStringLiteral("3")), nullptr);
}

TEST(ImportFilterKolonneKort, TheFieldNamesOfAGridFollowItsColumnsWhoseTitlesAreCaptions)
{
    TQ27Grid grid;
    // The third title belongs to no field and must be left out of the result without an empty name
    // in its place.
    for (const char *titel : {"Navn", "Kunde nr", "Noget andet"})
        grid.KOVColumns()->Add()->ColName = QString::fromUtf8(titel);
    auto filter = MakeNew<TImportFilterStateCO>();
    // The titles alone are not enough: a field whose column is not set in the filter gives no
    // name.
    EXPECT_TRUE(hentFeltnavne(filter.get(), &grid, 5).isEmpty());
    filter->SetfeltNrNavn(1);
    filter->SetfeltNrKundenr(2);
    EXPECT_EQ(hentFeltnavne(filter.get(), &grid, 5), QStringList({"navn", "kundenr"}));
    // The same grid and filter give nothing for kind 0, which does not take navn or kundenr.
    EXPECT_TRUE(hentFeltnavne(filter.get(), &grid, 0).isEmpty());
}

} // namespace ImportFilterKolonneKortTest
