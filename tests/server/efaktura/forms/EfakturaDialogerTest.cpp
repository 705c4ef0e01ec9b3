// The e-invoice administration dialogs against the stand-in, opened from the main window's menu by DEMO.
// The demo holds three failed invoices, three received ones and three receipts, all received today; one
// received invoice's address is a local file and one receipt reports an error. The lists come without
// "Find"; a chosen invoice's XML document is saved over an existing file; only web addresses are opened.

#include <functional>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "common/VaelgFil.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/efaktura/forms/FEfakturaOversigt.h"
#include "modules/efaktura/forms/FFejllogEfaktura.h"
#include "modules/efaktura/forms/FKvitteringEfaktura.h"
#include "platform/Kalender.h"
#include "server/hovedmodul/forms/KassebogJobHistorikFixture.h"

namespace StandinTest {
namespace EfakturaDialogerTest {

// A missing list counts as 0, so Vis can poll this from the moment the dialog opens.
int Antal(const TfrmEfakturaSoeg *Dialog)
{
    const TKOVObjectList *liste = Dialog->grMain->GetObjectList();
    return liste ? liste->Count() : 0;
}

// Gives a yyyyMMdd number counted from Kalender::IDag: with that at 3 January 2024, Dag(-5) is
// 20231229.
int Dag(int Dage)
{
    return Kalender::IDag().addDays(Dage).toString(QStringLiteral("yyyyMMdd")).toInt();
}

// Chooses the row whose object has Id; false when none has.
bool Vaelg(TfrmEfakturaSoeg *Dialog, const QString &Id)
{
    TQ27Grid *grid = Dialog->grMain;
    const TKOVObjectList *liste = grid->GetObjectList();
    // The test of liste in the loop condition makes a grid without a list end in false instead of
    // a null access.
    for (int i = 0; liste && i < liste->Count(); ++i) {
        if (liste->Objects(i)->ObjectID() == Id) {
            // The list counts from 0 while the grid has its fixed rows first, so object i is in
            // row FixedRows() + i.
            grid->GotoCell(grid->Col(), grid->FixedRows() + i);
            // Lets events queued by the change of row be handled before the caller looks at the
            // buttons or the error panel.
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

// One fixture for the three dialogs, which differ only in TDialog, the menu item and the expected
// number of rows. Vis opens the dialog and runs the test's action in it, and addresses the dialog
// would open end up in FAabnet instead. Members of the base class need this-> because the base
// depends on TDialog.
template<class TDialog>
class EfakturaTest : public HovedmodulSkaermTest<TDialog>
{
protected:
    void SetUp() override
    {
        HovedmodulSkaermTest<TDialog>::SetUp();
        this->FVentedeDialoger << QStringLiteral("QFileDialog");
        // Returning true reports the address as opened. The text is kept fully encoded, so that a
        // test can compare the escapes themselves.
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            FAabnet << Url.toString(QUrl::FullyEncoded);
            return true;
        });
    }

    void TearDown() override
    {
        // The hook holds this, so it has to go before the fixture does; left in place, it would
        // write to a destroyed object when a later caller opens an address.
        Q27WebbrowserController::SetOpenUrlHook({});
        HovedmodulSkaermTest<TDialog>::TearDown();
    }

    // Opens the dialog through its menu item; Action runs once the first list is shown.
    void Vis(const char *Menupunkt, int Raekker, const std::function<void(TDialog *)> &Action)
    {
        // Set before the menu item is triggered, since the action has to run while the dialog is
        // open. Action and Raekker are copied into the lambda.
        this->FVenter.Ved([Action, Raekker](TDialog *Dialog) {
            EXPECT_TRUE(VentPaa([Dialog, Raekker] { return Antal(Dialog) == Raekker; }, 10000));
            Action(Dialog);
            // Also reached when an ASSERT has ended the action early, so the dialog does not stay
            // open and hold up the test.
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        QAction *punkt = this->FHovedvindue->template findChild<QAction *>(QString::fromLatin1(Menupunkt));
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        this->FVenter.Stop();
    }

    // Clicks Knap and, in the save dialog it opens, picks Fil.
    static void GemSom(QPushButton *Knap, const QString &Fil)
    {
        // Queued before the click, because the click does not return until the save dialog has
        // closed. The lambda runs from the event loop and waits until the active modal window is a
        // QFileDialog; the invoice dialog itself does not match the cast.
        QTimer::singleShot(0, [Fil] {
            ASSERT_TRUE(VentPaa([&] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }));
            VaelgFil(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()), Fil);
        });
        Knap->click();
    }

    // Addresses in the order they were opened. Every test has its own fixture object, so the list
    // starts empty.
    QStringList FAabnet;
};

using FejllogEfakturaTest = EfakturaTest<TfrmFejllogEfaktura>;
using EfakturaOversigtTest = EfakturaTest<TfrmEfakturaOversigt>;
using KvitteringEfakturaTest = EfakturaTest<TfrmKvitteringEfaktura>;

TEST_F(FejllogEfakturaTest, ListsWithoutFindAndSavesTheChosenInvoicesBytesOverAnExistingFile)
{
    Vis("mniFejllogEfaktura", 3, [this](TfrmFejllogEfaktura *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Fejllog Efaktura"));
        EXPECT_EQ(Dialog->deFraDato->GetDate()->AsInteger(), Dag(0));
        EXPECT_EQ(Dialog->deTilDato->GetDate()->AsInteger(), Dag(3));
        EXPECT_TRUE(Dialog->edAfsenderCvrNr->text().isEmpty());
        // The empty sender field reaches the search as this number, not as 0.
        EXPECT_EQ(Dialog->SoegeParam()->afsenderCvrNr(), -2147483647);
        // The one call was made by opening the dialog, as nothing has been clicked yet.
        EXPECT_EQ(Kald("listFejledeEfakturaer"), 1);

        ASSERT_TRUE(Vaelg(Dialog, QStringLiteral("F-1002")));
        ASSERT_TRUE(Dialog->pbGemPaaPC->isEnabled());
        QTemporaryDir mappe;
        const QString fil = mappe.filePath(QStringLiteral("faktura.xml"));
        {
            // The inner braces close the old file, so its content is on disk before the dialog
            // saves over it.
            QFile gammel(fil);
            ASSERT_TRUE(gammel.open(QIODevice::WriteOnly));
            // The old content is long and easy to recognise: a save that wrote only over the
            // beginning would leave a run of x behind.
            gammel.write(QByteArray(4096, 'x'));
        }
        GemSom(Dialog->pbGemPaaPC, fil);
        QFile gemt(fil);
        ASSERT_TRUE(gemt.open(QIODevice::ReadOnly));
        const QByteArray bytes = gemt.readAll();
        EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(60).toStdString();
        EXPECT_TRUE(bytes.contains("<ID>77-120</ID>"));
        // The pattern is eleven x in a row, one plus ten.
        EXPECT_FALSE(bytes.contains('x' + QByteArray(10, 'x')));
        EXPECT_EQ(Kald("listFejletEfaktura"), 1);

        // A sender narrows the list; "Find" is F5.
        Dialog->edAfsenderCvrNr->setText(QStringLiteral("87654321"));
        // The key has to arrive with the dialog active and the focus in the field, as when a user
        // presses F5 after typing.
        QApplication::setActiveWindow(Dialog);
        Dialog->edAfsenderCvrNr->setFocus();
        QTest::keyClick(Dialog->edAfsenderCvrNr, Qt::Key_F5);
        EXPECT_TRUE(VentPaa([Dialog] { return Antal(Dialog) == 1; }, 5000));
        EXPECT_EQ(Dialog->SoegeParam()->afsenderCvrNr(), 87654321);
    });
}

TEST_F(FejllogEfakturaTest, ShowsTheInvoiceOnTheRejectedPageWithItsIdFormEncoded)
{
    Vis("mniFejllogEfaktura", 3, [this](TfrmFejllogEfaktura *Dialog) {
        // The id holds a space, a slash and a letter outside ASCII. They become +, %2F and %C3%A6,
        // the last being the two UTF-8 bytes of æ.
        ASSERT_TRUE(Vaelg(Dialog, QString::fromUtf8("F 1003/æ")));
        Dialog->pbVisFaktura->click();
        // Guards the index below, and shows that one click opens one address.
        ASSERT_EQ(FAabnet.size(), 1);
        EXPECT_EQ(FAabnet[0].toStdString(),
            (FServer->BaseUrl() + QStringLiteral("/efaktura/afviste?id=F+1003%2F%C3%A6")).toStdString());
        EXPECT_FALSE(Dialog->frameErrorPanel->HarFejl());
    });
}

TEST_F(FejllogEfakturaTest, WithoutTheRejectedPageSettingNothingOpens)
{
    // Changed before the dialog is opened, so the dialog never works with the earlier value.
    Execute("UPDATE indstilling SET vaerdi = '' WHERE noegle = 'q27.efaktura.web.afvistfaktura.URL'");
    Vis("mniFejllogEfaktura", 3, [this](TfrmFejllogEfaktura *Dialog) {
        ASSERT_TRUE(Vaelg(Dialog, QStringLiteral("F-1001")));
        Dialog->pbVisFaktura->click();
        EXPECT_TRUE(FAabnet.isEmpty());
    });
}

TEST_F(EfakturaOversigtTest, OpensOnlyWebAddresses)
{
    Vis("mniEfakturaOversigt", 3, [this](TfrmEfakturaOversigt *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Efaktura oversigt"));
        // All three buttons are clicked but two addresses are expected: the click for M-2003 must
        // not reach the hook. The comparison also fixes the order.
        for (const char *id : {"M-2001", "M-2002", "M-2003"}) {
            ASSERT_TRUE(Vaelg(Dialog, QString::fromLatin1(id)));
            Dialog->pbVisFaktura->click();
        }
        EXPECT_EQ(FAabnet,
            QStringList({FServer->BaseUrl() + QStringLiteral("/efaktura?faktura=M-2001"),
                QStringLiteral("http://www.efaktura.example/faktura/M-2002")}));

        Dialog->edCvrNr->setText(QStringLiteral("99887766"));
        Dialog->pbFind->click();
        EXPECT_TRUE(VentPaa([Dialog] { return Antal(Dialog) == 1; }, 5000));
    });
}

TEST_F(KvitteringEfakturaTest, ShowsAReceiptsErrorAndListsOnlyTheFailedOnesWhenAsked)
{
    Vis("mniKvitteringEfaktura", 3, [this](TfrmKvitteringEfaktura *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Kvittering Efaktura"));
        // The period looks back, from five days ago to today, whereas the error log starts with
        // today and runs three days ahead.
        EXPECT_EQ(Dialog->deFraDato->GetDate()->AsInteger(), Dag(-5));
        EXPECT_EQ(Dialog->deTilDato->GetDate()->AsInteger(), Dag(0));

        // The receipt without an error is chosen first, so the panel is seen empty before K-3003
        // fills it.
        ASSERT_TRUE(Vaelg(Dialog, QStringLiteral("K-3002")));
        EXPECT_FALSE(Dialog->frameErrorPanel->HarFejl());
        EXPECT_FALSE(Dialog->pbVisFaktura->isEnabled()) << "the receipt has no address";
        ASSERT_TRUE(Vaelg(Dialog, QStringLiteral("K-3003")));
        ASSERT_TRUE(Dialog->frameErrorPanel->HarFejl());
        EXPECT_EQ(Dialog->frameErrorPanel->LinjeTekst(0),
            QString::fromUtf8("Betalingen er afvist: beløbet overstiger maksimum"));
        // An error on the receipt does not keep its invoice from being shown.
        ASSERT_TRUE(Dialog->pbVisFaktura->isEnabled());
        Dialog->pbVisFaktura->click();
        EXPECT_EQ(FAabnet, QStringList{FServer->BaseUrl() + QStringLiteral("/efaktura?faktura=M-2003")});

        // The tick alone fetches the list again, from three receipts down to one; "Find" is not
        // clicked.
        Dialog->cbKunFejl->click();
        EXPECT_TRUE(VentPaa([Dialog] { return Antal(Dialog) == 1; }, 5000));
    });
}

} // namespace EfakturaDialogerTest
} // namespace StandinTest
