// "Resultat produktionsgrene" against the stand-in on Østergård (property 10001), whose demo postings
// carry 23 production branches: pages of 10, 10 and 3 branches with 1131020 at the end and the way back,
// the heading line of branch numbers, lines without a figure left out, and two decimals for poultry.

#include <memory>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/analyse/FProdgreneResultat.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FProdgreneResultatTest {

class FProdgreneResultatTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.LoggetPaa = false}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
        FDialog = std::make_unique<TfrmProdgreneResultat>();
        FDialog->show();
        FDialog->Initialiser();
    }

    void TearDown() override
    {
        FDialog.reset();
        StandinTest::TearDown();
    }

    TQ27Grid *Grid() const { return FDialog->grProdgreneResultat; }

    // The branch names heading the page's columns, up to the first empty one.
    QStringList Overskrifter() const
    {
        QStringList navne;
        for (int k = 1; k <= 10; ++k) {
            const QString navn = Grid()->KOVColumns()->GetItem(k)->ColName;
            if (navn.isEmpty())
                break;
            navne.append(navn);
        }
        return navne;
    }

    QStringList Tekster() const
    {
        QStringList tekster;
        for (int r = Grid()->FixedRows(); r < Grid()->RowCount(); ++r)
            tekster.append(Grid()->Cells(0, r));
        return tekster;
    }

    QString PanelTekst() const
    {
        return FDialog->fmErrorPanel->HarLinier() ? FDialog->fmErrorPanel->LinjeTekst(0) : QString();
    }

    std::unique_ptr<TfrmProdgreneResultat> FDialog;
};

TEST_F(FProdgreneResultatTest, TheBranchesArePagedTenTenAndThreeWithTheEndSaidAndTheWayBack)
{
    const struct
    {
        QPushButton *Knap; // null: the first page as opened
        int Grene;
        bool Foregaaende;
        bool Naeste;
    } sider[] = {
        {nullptr, 10, false, true},
        {FDialog->btnNaeste, 10, true, true},
        {FDialog->btnNaeste, 3, true, false},
    };
    QStringList side2;
    for (const auto &s : sider) {
        SCOPED_TRACE(s.Grene);
        if (s.Knap)
            QTest::mouseClick(s.Knap, Qt::LeftButton);
        EXPECT_EQ(Overskrifter().size(), s.Grene) << Overskrifter().join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(FDialog->btnForegaaende->isEnabled(), s.Foregaaende);
        EXPECT_EQ(FDialog->btnNaeste->isEnabled(), s.Naeste);
        EXPECT_EQ(Grid()->KOVColumns()->GetItem(1)->SubCaption, QStringLiteral("Pr. enhed"));
        if (s.Naeste)
            EXPECT_EQ(PanelTekst(), QString());
        else
            EXPECT_EQ(PanelTekst(), QString::fromUtf8("Der er ikke flere produktionsgrene at vise."));
        if (side2.isEmpty() && s.Foregaaende)
            side2 = Overskrifter();
    }
    QTest::mouseClick(FDialog->btnForegaaende, Qt::LeftButton);
    EXPECT_EQ(Overskrifter(), side2);
    EXPECT_TRUE(FDialog->btnNaeste->isEnabled());
    EXPECT_EQ(PanelTekst(), QString());
}

TEST_F(FProdgreneResultatTest, TheHeadingLineShowsTheBranchNumbersAndLinesWithoutAFigureAreLeftOut)
{
    // No posting of the capacity costs carries a branch: that line is not shown, the result is, set off
    // from the margin by the blank row that follows a sum line.
    EXPECT_EQ(Tekster(),
        (QStringList{QStringLiteral("Produktionsgren"), QStringLiteral("Salg og tilskud"),
            QStringLiteral("Stykomkostninger"), QString::fromUtf8("Dækningsbidrag"), QString(),
            QStringLiteral("Resultat")}));
    const int foerste = Grid()->FixedRows();
    EXPECT_EQ(Grid()->Cells(1, foerste), QStringLiteral("1"));
    EXPECT_FALSE(Grid()->Cells(1, foerste + 1).contains(QLatin1Char(',')));

    // Poultry, chosen by keyboard, shows two decimals on every line but the heading.
    FDialog->cmbOmraede->setFocus();
    FDialog->cmbOmraede->setCurrentIndex(4);
    QTest::keyClick(FDialog->cmbOmraede, Qt::Key_Return);
    EXPECT_EQ(Grid()->Cells(1, foerste), QStringLiteral("1"));
    EXPECT_TRUE(Grid()->Cells(1, foerste + 1).contains(QLatin1Char(',')))
        << Grid()->Cells(1, foerste + 1).toStdString();
    EXPECT_EQ(Overskrifter().size(), 10) << "a new area starts from the first branch";
}

} // namespace FProdgreneResultatTest
} // namespace StandinTest
