// The raw and converted views of an import file: one raw column per field of the first data line, as
// wide as its widest text; converted columns in the text order of their file columns, with the objects
// in error in red and the first error in the panel; nothing shown for a filter that maps no column.

#include <memory>

#include <QFontMetrics>
#include <QVBoxLayout>
#include <QWidget>

#include "client/kasseregistrering/BankdataTestFil.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/forms/import/BankfilVisning.h"

namespace BankfilVisningTest {

using bankdatatests::EksempelFilter;

class BankfilVisningTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterBankdataClasses();
        RegisterFaktureringClasses();
    }

    void SetUp() override
    {
        TKasseregistreringTest::SetUp();
        FSkaerm = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FSkaerm.get());
        FRaa = new TQ27Grid(FSkaerm.get());
        FResultat = new TQ27Grid(FSkaerm.get());
        FPanel = new TfmErrorPanel(FSkaerm.get());
        for (QWidget *w : std::initializer_list<QWidget *>{FRaa, FResultat, FPanel})
            layout->addWidget(w);
        for (TQ27Grid *grid : {FRaa, FResultat}) {
            grid->Loaded();
            grid->SetKOVEditable(false);
        }
        FSkaerm->resize(900, 700);
        FSkaerm->show();
    }

    void TearDown() override
    {
        FSkaerm.reset();
        TKasseregistreringTest::TearDown();
    }

    int Bredde(const QString &Tekst) const { return QFontMetrics(FRaa->font()).horizontalAdvance(Tekst); }

    QStringList Titler(const TQ27Grid *Grid) const
    {
        QStringList titler;
        for (int col = 0; col < Grid->ColCount(); ++col)
            if (const TObjectColumn *kolonne = Grid->GetColumnByGridCol(col))
                titler.append(kolonne->ColName);
        return titler;
    }

    QColor TekstFarve(TQ27Grid *Grid, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        QFont font;
        Grid->CellColors(0, Grid->FixedRows() + Raekke, Grid->GetColumnByGridCol(0), baggrund, tekst, font);
        return tekst;
    }

    bankdatatests::TTestMappe FMappe;
    std::unique_ptr<QWidget> FSkaerm;
    TQ27Grid *FRaa = nullptr;
    TQ27Grid *FResultat = nullptr;
    TfmErrorPanel *FPanel = nullptr;
};

TEST_F(BankfilVisningTest, TheRawViewHasAColumnPerFieldOfTheFirstDataLineAsWideAsItsWidestText)
{
    // The second data line has two fields more than the first; the heading line is no data line.
    const QString fil = FMappe.Fil(QStringLiteral("bank.csv"),
        QByteArray("##FENU;Kontoudtog\n02-01-2024;A;-4.500,00\n03-01-2024;B;1.250,5;mere;endnu mere\n"));
    auto filter = EksempelFilter();
    const struct
    {
        bool Synlig;
        int Gange; // in halves: a hidden grid measures half as wide again
    } tilfaelde[] = {{true, 2}, {false, 3}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Synlig);
        FRaa->setVisible(t.Synlig);
        TBankfilVisning visning(FRaa);
        visning.VisFil(fil, filter.get());
        EXPECT_TRUE(visning.MarkoerFundet());
        EXPECT_EQ(
            Titler(FRaa), (QStringList{QStringLiteral("Felt 1"), QStringLiteral("Felt 2"), QStringLiteral("Felt 3")}));
        EXPECT_EQ(FRaa->GetColumnByGridCol(0)->TitleAlignment, taCenter);
        const auto bredde = [&t](int Tekst) { return Tekst * t.Gange / 2; };
        EXPECT_EQ(FRaa->ColWidths(0),
            bredde(std::max(Bredde(QStringLiteral("02-01-2024")), Bredde(QStringLiteral("03-01-2024")))) + 10);
        // A field of one letter takes the least width.
        EXPECT_EQ(FRaa->ColWidths(1), 40);
        EXPECT_EQ(FRaa->ColWidths(2), bredde(Bredde(QStringLiteral("-4.500,00"))) + 10);
        ASSERT_EQ(FRaa->GetObjectList()->Count(), 2);
        EXPECT_EQ(FRaa->Cells(1, FRaa->FixedRows()), QStringLiteral("A"));
        EXPECT_EQ(FRaa->Cells(2, FRaa->FixedRows() + 1), QStringLiteral("1.250,5"));
    }
}

TEST_F(BankfilVisningTest, AFileWithoutDataLinesKeepsTheColumnsAndRydRemovesThem)
{
    auto filter = EksempelFilter();
    TBankfilVisning visning(FRaa);
    visning.VisFil(FMappe.Fil(QStringLiteral("bank.csv"), "Dato;Tekst;Beløb\n02-01-2024;A;1,00\n"), filter.get());
    ASSERT_EQ(FRaa->ColCount(), 3);
    visning.VisFil(FMappe.Fil(QStringLiteral("tom.csv"), "Dato;Tekst;Beløb\n"), filter.get());
    EXPECT_EQ(Titler(FRaa).size(), 3);
    EXPECT_EQ(FRaa->GetObjectList()->Count(), 0);
    visning.Ryd();
    EXPECT_EQ(FRaa->KOVColumns()->Count(), 0);
}

TEST_F(BankfilVisningTest, ConvertedColumnsFollowTheTextOrderOfTheirFileColumnsAndLinesInErrorAreRed)
{
    // Text in column 10, date in column 2 and amount in column 3; the second line's amount is no number.
    QByteArray indhold("Overskrift\n");
    indhold += "x;02-01-2024;-4.500,00;4;5;6;7;8;9;Husleje\n";
    indhold += "x;03-01-2024;tusind;4;5;6;7;8;9;M\xE6lk\n";
    auto filter = EksempelFilter();
    filter->SetfeltNrDato(2);
    filter->SetfeltNrBelob(3);
    filter->SetfeltNrTekst(10);
    TBankfilVisning raa(FRaa);
    raa.VisFil(FMappe.Fil(QStringLiteral("bank.csv"), indhold), filter.get());
    TBankfilKonverteretVisning konverteret(FRaa, FResultat);
    // The panel reads the error texts of the code's area in the user's session.
    FSystem->SetLoggetPaa(true);
    FExchange.Answers.push_back(cannedexchange::List(""));
    konverteret.VisKonverteret(raa.Linier(), filter.get(), 0, FPanel);

    EXPECT_EQ(
        Titler(FResultat), (QStringList{QStringLiteral("Tekst"), QStringLiteral("Dato"), QString::fromUtf8("Beløb")}));
    EXPECT_EQ(FResultat->GetColumnByGridCol(0)->TitleAlignment, taLeftJustify);
    EXPECT_EQ(FResultat->GetColumnByGridCol(2)->TitleAlignment, taCenter);
    // At least as wide as the raw column of its file column and 60; a date column at least 72.
    EXPECT_EQ(FResultat->ColWidths(0), std::max(FRaa->ColWidths(9), 60));
    EXPECT_GE(FResultat->ColWidths(1), 72);
    EXPECT_GE(FResultat->ColWidths(2), std::max(FRaa->ColWidths(2), 60));

    const TKOVObjectList *poster = konverteret.Resultat();
    ASSERT_EQ(poster->Count(), 2);
    EXPECT_EQ(static_cast<TBankdataKassepostCO *>(poster->Objects(0))->tekst(), QStringLiteral("Husleje"));
    EXPECT_EQ(FResultat->Cells(0, FResultat->FixedRows() + 1), QString::fromUtf8("Mælk"));
    EXPECT_NE(TekstFarve(FResultat, 0), QColor(255, 0, 0));
    EXPECT_EQ(TekstFarve(FResultat, 1), QColor(255, 0, 0));
    ASSERT_TRUE(FPanel->HarFejl());
    ASSERT_NE(FPanel->LinjeFejl(0), nullptr);
    EXPECT_EQ(FPanel->LinjeFejl(0)->Code(), 1613006);
}

TEST_F(BankfilVisningTest, AFilterThatMapsNoColumnShowsNothingAndItemsBecomeItemLines)
{
    const QString fil = FMappe.Fil(QStringLiteral("varer.csv"), "Varenr;Navn\nV1;Foder\n");
    auto filter = EksempelFilter();
    TBankfilVisning raa(FRaa);
    raa.VisFil(fil, filter.get());
    TBankfilKonverteretVisning konverteret(FRaa, FResultat);

    // The example filter maps no item column.
    konverteret.VisKonverteret(raa.Linier(), filter.get(), 4, FPanel);
    EXPECT_EQ(FResultat->KOVColumns()->Count(), 0);
    EXPECT_EQ(FResultat->GetObjectList()->Count(), 0);

    filter->SetfeltNrVarenr(1);
    filter->SetfeltNrVareBet(2);
    konverteret.VisKonverteret(raa.Linier(), filter.get(), 4, FPanel);
    ASSERT_EQ(konverteret.Resultat()->Count(), 1);
    const auto *vare = dynamic_cast<TFakturaVareCO *>(konverteret.Resultat()->Objects(0));
    ASSERT_NE(vare, nullptr);
    EXPECT_EQ(vare->varenr(), QStringLiteral("V1"));
    EXPECT_EQ(Titler(FResultat), (QStringList{QStringLiteral("Vare nr"), QStringLiteral("Varebetegnelse")}));
    EXPECT_FALSE(FPanel->HarFejl());
}

} // namespace BankfilVisningTest
