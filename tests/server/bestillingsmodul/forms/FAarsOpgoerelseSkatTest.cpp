// The dialog "Årsopgørelse fra SKAT" against the stand-in: Østergård's statement as a tree of headings
// and lines with this system's amount, the tax authority's and the difference, narrowed to the lines
// that differ and back, rows folded from the menu, an empty statement, and a fetch the server refuses.

#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QTest>

#include "controls/Q27Button.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FAarsOpgoerelseSkatTest {

const int kAar = Kalender::IDag().year();

class AarsOpgoerelseSkatTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterBestillingsmodulModule();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetAktuelKredsnr(4);
        // Amounts as a Danish desktop shows them.
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    }

    void TearDown() override
    {
        FForm.reset();
        QLocale::setDefault(FLocale);
        StandinTest::TearDown();
    }

    // The dialog for the year on screen; with a property number, that property is the current one.
    void Aaben(int EjendomsNummer, int Aar = kAar)
    {
        if (EjendomsNummer != 0)
            FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, EjendomsNummer, false));
        FForm = std::make_unique<TfrmAarsOpgoerelseSkat>(Aar * 10000 + 101, Aar * 10000 + 1231);
        FForm->show();
    }

    TQ27TreeGrid *Grid() const { return FForm->grdLinier; }

    // The rows shown, each as "text|Q27|SKAT|Forskel" with the text trimmed.
    QStringList Raekker() const
    {
        QStringList raekker;
        for (int i = 0; i < Grid()->listeViste()->Count(); ++i) {
            const int r = Grid()->FixedRows() + i;
            raekker.append(QStringList{
                Grid()->Cells(0, r).trimmed(), Grid()->Cells(1, r), Grid()->Cells(2, r), Grid()->Cells(3, r)}
                               .join(QLatin1Char('|')));
        }
        return raekker;
    }

    // The grid row of the line with the text.
    int RaekkeAf(const QString &Tekst) const
    {
        for (int i = 0; i < Grid()->listeViste()->Count(); ++i) {
            const auto *linie = static_cast<TAarsopgoerelseSkatStateCO *>(Grid()->listeViste()->Objects(i));
            if (linie->linieTekst() == Tekst)
                return Grid()->FixedRows() + i;
        }
        return -1;
    }

    QLocale FLocale;
    std::unique_ptr<TfrmAarsOpgoerelseSkat> FForm;
};

const QStringList kAlle = {
    QStringLiteral("Årsopgørelse|||"),
    QStringLiteral("Personlig indkomst|||"),
    QStringLiteral("Overskud af virksomhed|412.350,00|412.350,00|0,00"),
    QStringLiteral("Lønindkomst|86.400,00|86.400,00|0,00"),
    QStringLiteral("Arbejdsmarkedsbidrag|-6.912,00|-6.912,00|0,00"),
    QStringLiteral("Kapitalindkomst|||"),
    QStringLiteral("Renteindtægter|1.245,50|1.245,50|0,00"),
    QStringLiteral("Renteudgifter, realkredit|-38.760,00|-39.120,00|360,00"),
    QStringLiteral("Renteudgifter, bank|-4.210,00|-4.210,00|0,00"),
    QStringLiteral("Ligningsmæssige fradrag|||"),
    QStringLiteral("Befordringsfradrag|7.412,00|6.980,00|432,00"),
    QStringLiteral("Fagforening og a-kasse|6.000,00|5.700,00|300,00"),
    QStringLiteral("Fagforeningskontingent|3.000,00|3.000,00|0,00"),
    QStringLiteral("A-kassebidrag|3.000,00|2.700,00|300,00"),
};

const QStringList kForskelle = {
    QStringLiteral("Årsopgørelse|||"),
    QStringLiteral("Personlig indkomst|||"),
    QStringLiteral("Kapitalindkomst|||"),
    QStringLiteral("Renteudgifter, realkredit|-38.760,00|-39.120,00|360,00"),
    QStringLiteral("Ligningsmæssige fradrag|||"),
    QStringLiteral("Befordringsfradrag|7.412,00|6.980,00|432,00"),
    QStringLiteral("Fagforening og a-kasse|6.000,00|5.700,00|300,00"),
    QStringLiteral("A-kassebidrag|3.000,00|2.700,00|300,00"),
};

TEST_F(AarsOpgoerelseSkatTest, TheTreeShowsEveryLineWithItsThreeAmounts)
{
    Aaben(10001);
    EXPECT_EQ(Raekker(), kAlle);
    EXPECT_TRUE(FForm->rbVisAlle->isChecked());
    EXPECT_FALSE(FForm->frameErrorPanel->HarFejl());

    // Three blanks per level inside the tree grid's own indentation of four per level (at least one).
    const std::vector<std::pair<QString, int>> indrykning
        = {{QStringLiteral("Årsopgørelse"), 4}, {QStringLiteral("Personlig indkomst"), 4 + 3},
            {QStringLiteral("Lønindkomst"), 8 + 6}, {QStringLiteral("A-kassebidrag"), 12 + 9}};
    for (const auto &[tekst, blanke] : indrykning)
        EXPECT_EQ(Grid()->Cells(0, RaekkeAf(tekst)), QString(blanke, QLatin1Char(' ')) + tekst) << tekst.toStdString();

    // Headings are grey in every column and bold in the text; other lines are grey in the text only.
    const QColor graa(0xEA, 0xEA, 0xEA);
    const struct
    {
        const char *Tekst;
        int Kolonne;
        bool Graa;
        bool Fed;
    } celler[] = {{"Kapitalindkomst", 0, true, true}, {"Kapitalindkomst", 2, true, false},
        {"Renteindtægter", 0, true, false}, {"Renteindtægter", 3, false, false}};
    for (const auto &c : celler) {
        SCOPED_TRACE(std::string(c.Tekst) + " " + std::to_string(c.Kolonne));
        QColor baggrund(Qt::white);
        QColor forgrund(Qt::black);
        QFont skrift = Grid()->font();
        Grid()->CellColors(c.Kolonne, RaekkeAf(QString::fromUtf8(c.Tekst)), Grid()->KOVColumns()->GetItem(c.Kolonne),
            baggrund, forgrund, skrift);
        EXPECT_EQ(baggrund == graa, c.Graa);
        EXPECT_EQ(skrift.bold(), c.Fed);
    }

    QTest::mouseClick(FForm->pbLuk, Qt::LeftButton);
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
}

TEST_F(AarsOpgoerelseSkatTest, OnlyDifferencesHidesTheEqualLinesAndF9SwapsBack)
{
    Aaben(10001);
    QTest::mouseClick(FForm->rbVisForskelle, Qt::LeftButton);
    EXPECT_TRUE(FForm->rbVisForskelle->isChecked());
    EXPECT_EQ(Raekker(), kForskelle);

    FForm->miVisAlleForskelle->trigger();
    EXPECT_TRUE(FForm->rbVisAlle->isChecked());
    EXPECT_EQ(Raekker(), kAlle);
    FForm->miVisAlleForskelle->trigger();
    EXPECT_EQ(Raekker(), kForskelle);
}

TEST_F(AarsOpgoerelseSkatTest, CtrlF9FoldsAndUnfoldsTheCurrentLine)
{
    Aaben(10001);
    Grid()->SetCurrentRow(RaekkeAf(QStringLiteral("Kapitalindkomst")));
    FForm->miUdfoldLinie->trigger();
    EXPECT_EQ(RaekkeAf(QStringLiteral("Renteindtægter")), -1);
    EXPECT_EQ(Raekker().size(), kAlle.size() - 3);
    FForm->miUdfoldLinie->trigger();
    EXPECT_EQ(Raekker(), kAlle);
}

TEST_F(AarsOpgoerelseSkatTest, AnEmptyStatementShowsAnEmptyTree)
{
    Aaben(10002);
    EXPECT_TRUE(Raekker().isEmpty());
    EXPECT_FALSE(FForm->frameErrorPanel->HarFejl());
    QTest::mouseClick(FForm->rbVisForskelle, Qt::LeftButton);
    EXPECT_TRUE(FForm->rbVisForskelle->isChecked());
    EXPECT_TRUE(Raekker().isEmpty());
    FForm->miUdfoldLinie->trigger();
    FForm->miUdfoldAlle->trigger();
    EXPECT_TRUE(Raekker().isEmpty());
}

TEST_F(AarsOpgoerelseSkatTest, ARefusedFetchShowsTheErrorAndLocksTheChoice)
{
    // Without a current property the server knows no property to look up.
    Aaben(0);
    EXPECT_TRUE(Raekker().isEmpty());
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejl());
    EXPECT_TRUE(FForm->frameErrorPanel->isVisibleTo(FForm.get()));
    EXPECT_TRUE(FForm->rbVisAlle->isChecked());
    EXPECT_FALSE(FForm->rbVisForskelle->isEnabled());
    EXPECT_FALSE(FForm->miVisAlleForskelle->isEnabled());

    // A choice whose lines cannot be had is taken back, once, without fetching for the button put back.
    FForm->rbVisForskelle->setChecked(true);
    EXPECT_TRUE(FForm->rbVisAlle->isChecked());
    EXPECT_EQ(FForm->frameErrorPanel->LinjeAntal(), 1);
    const auto hentninger = [](const QString &Log) { return Log.count(QStringLiteral("listAarsOpgoerelseLinier")); };
    EXPECT_EQ(hentninger(FServer->WaitForLog([&](const QString &Log) { return hentninger(Log) >= 2; })), 2);
}

} // namespace FAarsOpgoerelseSkatTest
} // namespace StandinTest
