// "Update job history table" against the stand-in, opened from the main window's menu by DEMO (user
// type 10): it searches once at opening for the runs of the last four days, each row coloured by its
// status; the filter narrows the list and "C&lear" proposes the four days again; "&Complete" answered
// "&No" changes nothing, answered "&Yes" makes the run complete and green; "&Find" asks before it drops
// unsaved changes.

#include <QDate>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Label.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/kreds/FUpdateJobHistoryTable.h"
#include "platform/Kalender.h"
#include "server/hovedmodul/forms/KassebogJobHistorikFixture.h"

namespace StandinTest {
namespace FUpdateJobHistoryTableTest {

int Dag(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

QStringList Idx(const TfrmUpdateJobHistoryTable *Form)
{
    QStringList idx;
    const TKOVObjectList *liste = Form->grJobHistoryList->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        idx.append(static_cast<TJobHistoryStateCO *>(liste->Objects(i))->idx());
    return idx;
}

// The grid row of a run; -1 when it is not listed.
int Raekke(const TfrmUpdateJobHistoryTable *Form, const QString &Nummer)
{
    const int index = int(Idx(Form).indexOf(Nummer));
    return index < 0 ? -1 : Form->grJobHistoryList->FixedRows() + index;
}

TJobHistoryStateCO *Koersel(const TfrmUpdateJobHistoryTable *Form, const QString &Nummer)
{
    const int index = int(Idx(Form).indexOf(Nummer));
    return index < 0 ? nullptr
                     : static_cast<TJobHistoryStateCO *>(Form->grJobHistoryList->GetObjectList()->Objects(index));
}

// The background that the grid's colour function gives a run's row.
QColor Baggrund(TfrmUpdateJobHistoryTable *Form, const QString &Nummer)
{
    TQ27Grid *grid = Form->grJobHistoryList;
    QColor baggrund = grid->Color();
    QColor tekst;
    QFont skrift;
    grid->CellColors(1, Raekke(Form, Nummer), grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
    return baggrund;
}

class UpdateJobHistoryTableTest : public HovedmodulSkaermTest<TfrmShowMessage>
{
protected:
    TfrmUpdateJobHistoryTable *Skaerm() const
    {
        return qobject_cast<TfrmUpdateJobHistoryTable *>(FHovedvindue->AktueltModul());
    }

    // "Update &JobHistory" of the main window; waits for the first search's runs.
    TfrmUpdateJobHistoryTable *Aabn()
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniJobHistory"));
        EXPECT_TRUE(punkt && punkt->isEnabled());
        if (!punkt)
            return nullptr;
        punkt->trigger();
        EXPECT_TRUE(VentPaa([this] { return Skaerm() && !Idx(Skaerm()).isEmpty(); }, 10000));
        Vent();
        return Skaerm();
    }

    // The next confirmation is answered with the button captioned Knap; its question lands in FSpoergsmaal.
    void Svar(const QString &Knap)
    {
        FVenter.Ved([this, Knap](TfrmShowMessage *Dialog) {
            FSpoergsmaal = Dialog->lblErrorTekst->text();
            QTest::mouseClick(Dialog->btnKnap1->text() == Knap ? Dialog->btnKnap1 : Dialog->btnKnap2, Qt::LeftButton);
        });
    }

    void Find(TfrmUpdateJobHistoryTable *Form)
    {
        const int foer = Kald("listJobsHistory");
        QTest::mouseClick(Form->btnFind, Qt::LeftButton);
        FServer->WaitForLog([foer](const QString &Log) { return Log.count(QStringLiteral("listJobsHistory")) > foer; });
        Vent();
    }

    QString FSpoergsmaal;
};

TEST_F(UpdateJobHistoryTableTest, OpensSearchingTheLastFourDaysWithEachRowColouredByItsStatus)
{
    TfrmUpdateJobHistoryTable *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Update job history table"));
    EXPECT_EQ(form->gbFind->title(),
        QStringLiteral("Find (Enter your search information in the fields below and use Find - F5)"));
    EXPECT_EQ(form->btnFind->text(), QStringLiteral("&Find"));
    EXPECT_EQ(form->osbComplete->text(), QStringLiteral("&Complete"));
    EXPECT_EQ(form->osbClear->text(), QStringLiteral("C&lear"));
    EXPECT_EQ(form->cbSuppressIfLateStatus->text(), QStringLiteral("Suppress If Late status"));
    EXPECT_EQ(form->grJobHistoryList->KOVColumns()->GetItem(10)->ColName, QStringLiteral("Dependenses status"));

    const QDate idag = Kalender::IDag();
    EXPECT_EQ(form->Filter()->startDate()->AsInteger(), Dag(idag.addDays(-4)));
    EXPECT_EQ(form->Filter()->endDate()->AsInteger(), Dag(idag));
    EXPECT_EQ(FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral("listJobsHistory")); })
                  .count(QStringLiteral("listJobsHistory")),
        1);
    // Oldest first; the run of ten days ago lies outside the four days.
    EXPECT_EQ(Idx(form),
        (QStringList{QStringLiteral("2001003"), QStringLiteral("2001002"), QStringLiteral("2001001"),
            QStringLiteral("2001006"), QStringLiteral("2001004"), QStringLiteral("2001005")}));

    struct TFarve
    {
        const char *Idx;
        const char *Status;
        QColor Farve;
    };
    const TFarve farver[] = {
        {"2001001", "Complete", QColor(0x90, 0xEE, 0x90)},
        {"2001002", "Error", QColor(0xFC, 0xC7, 0xC2)},
        {"2001003", "Information", QColor(0xBC, 0xE2, 0xFC)},
        {"2001004", "Running", QColor(0xFB, 0xDB, 0xFB)},
        {"2001005", "Waiting", QColor(0xFF, 0xFF, 0x00)},
    };
    TQ27Grid *grid = form->grJobHistoryList;
    for (const TFarve &f : farver) {
        SCOPED_TRACE(f.Idx);
        const QString idx = QString::fromLatin1(f.Idx);
        EXPECT_EQ(grid->Cells(2, Raekke(form, idx)), QString::fromLatin1(f.Status));
        EXPECT_EQ(Baggrund(form, idx), f.Farve);
    }
}

TEST_F(UpdateJobHistoryTableTest, TheFilterNarrowsTheRunsAndClearProposesTheLastFourDaysAgain)
{
    TfrmUpdateJobHistoryTable *form = Aabn();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->cbErrorStatus, Qt::LeftButton, {}, QPoint(6, form->cbErrorStatus->height() / 2));
    Find(form);
    EXPECT_EQ(Idx(form), (QStringList{QStringLiteral("2001002"), QStringLiteral("2001006")}));

    form->edJobName->setFocus();
    QTest::keyClicks(form->edJobName, QStringLiteral("backup"));
    QTest::mouseClick(form->cbCompleteStatus, Qt::LeftButton, {}, QPoint(6, form->cbCompleteStatus->height() / 2));
    Find(form);
    EXPECT_EQ(Idx(form), QStringList{QStringLiteral("2001001")});
    EXPECT_TRUE(form->Filter()->checkForCompleteStatus());

    QTest::mouseClick(form->osbClear, Qt::LeftButton);
    EXPECT_TRUE(form->edJobName->text().isEmpty());
    EXPECT_FALSE(form->cbErrorStatus->isChecked());
    EXPECT_FALSE(form->Filter()->checkForErrorStatus());
    EXPECT_EQ(form->Filter()->startDate()->AsInteger(), Dag(Kalender::IDag().addDays(-4)));
    Find(form);
    EXPECT_EQ(Idx(form).size(), 6);
}

TEST_F(UpdateJobHistoryTableTest, CompleteAnsweredNoChangesNothingAndYesMakesTheRunCompleteAndGreen)
{
    TfrmUpdateJobHistoryTable *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString idx = QStringLiteral("2001002");
    TQ27Grid *grid = form->grJobHistoryList;
    grid->GotoCell(1, Raekke(form, idx));
    ASSERT_EQ(form->AktuelKoersel(), Koersel(form, idx));

    Svar(QStringLiteral("&No"));
    QTest::mouseClick(form->osbComplete, Qt::LeftButton);
    EXPECT_EQ(FSpoergsmaal,
        QStringLiteral("You are about to change status to 'C' for idx=2001002. Do you want to continue?"));
    EXPECT_EQ(Koersel(form, idx)->status(), QLatin1Char('E'));
    EXPECT_EQ(Kald("saveJobHistory"), 0);

    Svar(QStringLiteral("&Yes"));
    QTest::mouseClick(form->osbComplete, Qt::LeftButton);
    FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral("saveJobHistory")); });
    TJobHistoryStateCO *koersel = Koersel(form, idx);
    ASSERT_NE(koersel, nullptr);
    EXPECT_EQ(koersel->status(), QLatin1Char('C'));
    const QString beskrivelse
        = QStringLiteral("Old status = 'E', Changed %1 ").arg(Kalender::IDag().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(koersel->shortDescription().startsWith(beskrivelse)) << koersel->shortDescription().toStdString();
    EXPECT_EQ(koersel->ajourInit(), QStringLiteral("DEMO"));
    EXPECT_EQ(grid->Cells(2, Raekke(form, idx)), QStringLiteral("Complete"));
    EXPECT_EQ(Baggrund(form, idx), QColor(0x90, 0xEE, 0x90));
    EXPECT_EQ(Count("SELECT count(*) FROM job_historik WHERE idx = '2001002' AND status = 'C' AND ajour_init = 'DEMO' "
                    "AND kort_beskrivelse = ?1",
                  koersel->shortDescription()),
        1);
    // The commit saves the run, and the command saves it once more.
    EXPECT_EQ(FServer->WaitForLog([](const QString &Log) { return Log.count(QStringLiteral("saveJobHistory")) >= 2; })
                  .count(QStringLiteral("saveJobHistory")),
        2);
}

TEST_F(UpdateJobHistoryTableTest, FindAsksBeforeItDropsUnsavedChanges)
{
    TfrmUpdateJobHistoryTable *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString idx = QStringLiteral("2001004");
    const auto ret = [&](const QString &Tekst) {
        form->grJobHistoryList->GotoCell(1, Raekke(form, idx));
        const TKOVSessionScope session(form->esMain);
        form->AktuelKoersel()->SetshortDescription(Tekst);
    };

    ret(QStringLiteral("Rettet uden at gemme"));
    Svar(QStringLiteral("&No"));
    Find(form);
    EXPECT_EQ(FSpoergsmaal, QStringLiteral("There are unsaved changes. Do you want to save them?"));
    EXPECT_EQ(Koersel(form, idx)->shortDescription(), QStringLiteral("Indlæsning af kontoudtog"));
    EXPECT_FALSE(form->esMain->HasChanges());
    EXPECT_EQ(Kald("saveJobHistory"), 0);

    ret(QStringLiteral("Rettet og gemt"));
    Svar(QStringLiteral("&Yes"));
    Find(form);
    EXPECT_EQ(Kald("saveJobHistory"), 1);
    EXPECT_EQ(Koersel(form, idx)->shortDescription(), QStringLiteral("Rettet og gemt"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM job_historik WHERE idx = '2001004' AND kort_beskrivelse = 'Rettet og gemt'"), 1);
}

} // namespace FUpdateJobHistoryTableTest
} // namespace StandinTest
