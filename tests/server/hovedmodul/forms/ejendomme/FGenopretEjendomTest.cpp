// "Nedlagte ejendomme" against the stand-in, whose demo district 4 holds the closed property Nørremark
// (3009): without a property the dialog opens on the user's district; a ticked property is restored and
// opens again; a tick taken off again restores nothing; another district's list needs the rights for it.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FGenopretEjendomTest {

constexpr int kKreds = 4;
constexpr int kGenopret = 2;

class FGenopretEjendomTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(1);
        FSystem->SetAktuelKredsnr(kKreds);
    }

    std::unique_ptr<TfrmGenopretEjendom> Aabn()
    {
        auto dialog = std::make_unique<TfrmGenopretEjendom>(nullptr);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }

    static int Antal(const TfrmGenopretEjendom *Dialog) { return Dialog->grMain->GetObjectList()->Count(); }

    // Clicks the "Genopret" cell of the first row, as the user ticks or unticks it.
    static void KlikGenopret(TfrmGenopretEjendom *Dialog)
    {
        TQ27Grid *grid = Dialog->grMain;
        int kolonne = 0;
        while (kolonne < grid->ColCount() && grid->GetColumnByGridCol(kolonne)->DesignIndex != kGenopret)
            ++kolonne;
        grid->setFocus();
        grid->FocusCell(kolonne, grid->FixedRows(), true);
        ASSERT_NE(grid->Editor(), nullptr);
        QTest::keyClick(grid->Editor(), Qt::Key_Space);
        grid->UpdateCurrentCell();
    }

    static TNedlagtEjendomStateCO *Foerste(TfrmGenopretEjendom *Dialog)
    {
        return static_cast<TNedlagtEjendomStateCO *>(Dialog->grMain->GetObjectList()->Objects(0));
    }

    // What the "Genopret" cell of the first row shows.
    static QVariant Genopret(TfrmGenopretEjendom *Dialog)
    {
        return Dialog->grMain->GetUnboundValue(Foerste(Dialog), kGenopret);
    }

    // Types a district number over the one shown and leaves the field.
    static void TypeKreds(TfrmGenopretEjendom *Dialog, const QString &Nummer)
    {
        Dialog->oeKredsNr->setFocus();
        QTest::keyClick(Dialog->oeKredsNr, Qt::Key_End);
        for (qsizetype i = Dialog->oeKredsNr->text().size(); i > 0; --i)
            QTest::keyClick(Dialog->oeKredsNr, Qt::Key_Backspace);
        QTest::keyClicks(Dialog->oeKredsNr, Nummer);
        QTest::keyClick(Dialog->oeKredsNr, Qt::Key_Tab);
    }

    qint64 Lukket() const { return Count("SELECT count(*) FROM ejendom_nedlagt WHERE system_nummer = 5009"); }

    // Whether Nørremark opens: the server answers its master data, as for a property that is not closed.
    bool Aabner() const
    {
        try {
            FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, 3009, false));
        } catch (const EKOVSaveException &) {
            return false;
        }
        return FSystem->aktueltMedlem() != nullptr;
    }
};

TEST_F(FGenopretEjendomTest, ATickedPropertyIsRestoredAndOpensAgain)
{
    auto dialog = Aabn();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nedlagte ejendomme"));
    EXPECT_EQ(dialog->KredsNr(), kKreds);
    EXPECT_EQ(dialog->oeKredsNr->text(), QStringLiteral("4"));
    ASSERT_EQ(Antal(dialog.get()), 1);
    EXPECT_EQ(Foerste(dialog.get())->ejendomsNummer(), 3009);
    EXPECT_GT(Foerste(dialog.get())->datoSlet()->AsInteger(), 0);
    EXPECT_FALSE(Genopret(dialog.get()).toBool());
    EXPECT_FALSE(Aabner()) << "a closed property does not open";

    KlikGenopret(dialog.get());
    EXPECT_TRUE(Genopret(dialog.get()).toBool());
    dialog->btnOpret->click();
    EXPECT_EQ(Lukket(), 0);
    EXPECT_EQ(Antal(dialog.get()), 0) << "the restored property leaves the list";
    EXPECT_TRUE(Aabner());
}

TEST_F(FGenopretEjendomTest, ATickTakenOffAgainRestoresNothing)
{
    auto dialog = Aabn();
    ASSERT_EQ(Antal(dialog.get()), 1);
    KlikGenopret(dialog.get());
    KlikGenopret(dialog.get());
    EXPECT_FALSE(Genopret(dialog.get()).toBool());

    // A row whose property carries an error is written in red.
    TQ27Grid *grid = dialog->grMain;
    Foerste(dialog.get())->SetErrorText(QString(), 1101010, QStringLiteral("Fejl"));
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont skrift;
    grid->CellColors(0, grid->FixedRows(), grid->GetColumnByGridCol(0), baggrund, tekst, skrift);
    EXPECT_EQ(tekst, QColor(0xFF, 0x00, 0x00));
    dialog->btnOpret->click();
    EXPECT_EQ(Lukket(), 1);
    EXPECT_EQ(Antal(dialog.get()), 1);
}

// The mouse as the keyboard: a click on the box ticks it, the next click takes the tick off again.
TEST_F(FGenopretEjendomTest, AClickOnTheBoxTicksItAndTheNextTakesItOff)
{
    auto dialog = Aabn();
    ASSERT_EQ(Antal(dialog.get()), 1);
    TQ27Grid *grid = dialog->grMain;
    int kolonne = 0;
    while (kolonne < grid->ColCount() && grid->GetColumnByGridCol(kolonne)->DesignIndex != kGenopret)
        ++kolonne;
    const QPoint midt = grid->CellRect(kolonne, grid->FixedRows()).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, midt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Genopret(dialog.get()).toBool());
    // The box now lies over the cell: the second click is the box's own.
    const QPoint globalt = grid->viewport()->mapToGlobal(midt);
    QWidget *boks = grid->Editor();
    QWidget *maal
        = boks && boks->isVisible() && boks->rect().contains(boks->mapFromGlobal(globalt)) ? boks : grid->viewport();
    QTest::mouseClick(maal, Qt::LeftButton, {}, maal->mapFromGlobal(globalt));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Genopret(dialog.get()).toBool());
}

TEST_F(FGenopretEjendomTest, AnotherDistrictIsListedWhenTypedAndRefusedWithoutItsRights)
{
    auto dialog = Aabn();
    const int foer = int(FServer->Log().count(QStringLiteral("listKredsNedlagteEjendomme")));
    TypeKreds(dialog.get(), QStringLiteral("4"));
    EXPECT_EQ(int(FServer->Log().count(QStringLiteral("listKredsNedlagteEjendomme"))), foer)
        << "the same district is not read again";
    TypeKreds(dialog.get(), QStringLiteral("7"));
    EXPECT_EQ(dialog->KredsNr(), 7);
    EXPECT_EQ(Antal(dialog.get()), 0);
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << "a district without closed properties";

    // A consultant sees only his own district's.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FSystem->SetAktuelKredsnr(9);
    auto fremmed = Aabn();
    EXPECT_EQ(Antal(fremmed.get()), 0);
    ASSERT_TRUE(fremmed->fmErrorPanel->HarLinier());
    EXPECT_EQ(fremmed->fmErrorPanel->LinjeFejl(0)->Code(), 1101011);
}

} // namespace FGenopretEjendomTest
} // namespace StandinTest
