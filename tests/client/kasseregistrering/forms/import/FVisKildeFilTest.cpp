// "Ret kildefil": the file shown in its own encoding and written back in it with its byte-order mark; a
// write the encoding cannot hold or the disk refuses leaves the file whole, shows why in the dialog's
// panel and keeps the dialog open; "Fortryd" reads the file again; a file that could not be read is
// never written over.

#include <csignal>
#include <functional>

#include <sys/resource.h>

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "client/kasseregistrering/BankdataTestFil.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "common/VedDialog.h"
#include "controls/Q27Memo.h"
#include "controls/frameErrorPanel.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"

namespace FVisKildeFilTest {

const QByteArray kBom("\xEF\xBB\xBF");

class FVisKildeFilTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
    }

    // Opens the dialog on the file and runs Action on it while it is shown; answers whether the file was
    // saved. Action closes the dialog, or it is cancelled afterwards.
    bool Ret(const QString &Sti, int Linie, const std::function<void(TfrmVisKildeFil *)> &Action)
    {
        bool vist = false;
        VedDialog<TfrmVisKildeFil>(&FKontekst, [&](TfrmVisKildeFil *Dialog) {
            vist = true;
            QCoreApplication::processEvents();
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->btnAnnuller->click();
        });
        const bool gemt = TfrmVisKildeFil::RetKildefil(nullptr, Sti, Linie);
        EXPECT_TRUE(vist);
        return gemt;
    }

    static void SkrivSidst(TfrmVisKildeFil *Dialog, const QString &Tekst)
    {
        Dialog->memoKildeFil->moveCursor(QTextCursor::End);
        Dialog->memoKildeFil->insertPlainText(Tekst);
    }

    QStringList FilerIMappe() const
    {
        return QDir(QFileInfo(FMappe.Sti(QStringLiteral("x"))).path()).entryList(QDir::Files);
    }

    QObject FKontekst;
    bankdatatests::TTestMappe FMappe;
};

TEST_F(FVisKildeFilTest, AUtf8FileWithByteOrderMarkIsSavedBackInUtf8WithItsMark)
{
    const QString sti = FMappe.Fil(QStringLiteral("kasse.csv"), kBom + QByteArray("Dato;Tekst\r\n05-01-2024;æøå€\r\n"));
    const bool gemt = Ret(sti, 1, [](TfrmVisKildeFil *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Ret kildefil ") + Dialog->Sti());
        EXPECT_EQ(Dialog->findChild<QMenu *>(QStringLiteral("mniRediger"))->title(), QString::fromUtf8("Redigér"));
        EXPECT_EQ(Dialog->memoKildeFil->toPlainText(), QString::fromUtf8("Dato;Tekst\n05-01-2024;æøå€"));
        // The caret starts on the line asked for.
        EXPECT_EQ(Dialog->memoKildeFil->textCursor().blockNumber(), 1);
        SkrivSidst(Dialog, QString::fromUtf8(" ÆØÅ"));
        Dialog->btnOk->click();
    });
    EXPECT_TRUE(gemt);
    EXPECT_EQ(bankdatatests::TTestMappe::Indhold(sti), kBom + QByteArray("Dato;Tekst\r\n05-01-2024;æøå€ ÆØÅ\r\n"));
}

TEST_F(FVisKildeFilTest, AWriteThatCannotBeMadeLeavesTheFileWholeAndTheDialogOpen)
{
    const QByteArray ansi("Dato;Tekst\r\n05-01-2024;M\xE6lk \x80\r\n");
    const QString sti = FMappe.Fil(QStringLiteral("bank.csv"), ansi);
    const struct
    {
        const char *Navn;
        QString Tekst;
        std::function<void()> Foer, Efter;
    } tilfaelde[] = {
        // A character that Windows-1252 cannot hold.
        {"character", QStringLiteral(" Ω"), nullptr, nullptr},
        // The disk refuses the new file: no file may grow beyond a few bytes.
        {"disk", QStringLiteral(" x"),
            [] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit graense{16, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &graense);
            },
            [] {
                const rlimit ingen{RLIM_INFINITY, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &ingen);
                std::signal(SIGXFSZ, SIG_DFL);
            }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        const bool gemt = Ret(sti, 0, [&t](TfrmVisKildeFil *Dialog) {
            SkrivSidst(Dialog, t.Tekst);
            if (t.Foer)
                t.Foer();
            Dialog->btnOk->click();
            if (t.Efter)
                t.Efter();
            EXPECT_TRUE(Dialog->isVisible());
            EXPECT_FALSE(Dialog->Gemt());
            ASSERT_TRUE(Dialog->fmErrorPanel->HarFejl());
            EXPECT_TRUE(Dialog->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("bank.csv")))
                << Dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        });
        EXPECT_FALSE(gemt);
        EXPECT_EQ(bankdatatests::TTestMappe::Indhold(sti), ansi);
        EXPECT_EQ(FilerIMappe(), QStringList{QStringLiteral("bank.csv")});
    }
}

TEST_F(FVisKildeFilTest, FortrydReadsTheFileAgainAndAFileNotReadIsNeverWrittenOver)
{
    const QString sti = FMappe.Fil(QStringLiteral("kasse.csv"), "Dato;Tekst\r\n05-01-2024;Foder\r\n");
    Ret(sti, 0, [](TfrmVisKildeFil *Dialog) {
        SkrivSidst(Dialog, QStringLiteral(" rettet"));
        Dialog->memoKildeFil->setFocus();
        QTest::keyClick(Dialog->memoKildeFil, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Dialog->memoKildeFil->toPlainText(), QStringLiteral("Dato;Tekst\n05-01-2024;Foder"));
        EXPECT_EQ(Dialog->memoKildeFil->textCursor().blockNumber(), 1);
    });

    // Bytes that UTF-8 does not allow behind its byte-order mark.
    const QByteArray ugyldig = kBom + QByteArray("Dato;\xFF\r\n");
    const QString ulaeselig = FMappe.Fil(QStringLiteral("ugyldig.csv"), ugyldig);
    const bool gemt = Ret(ulaeselig, 0, [](TfrmVisKildeFil *Dialog) {
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejl());
        EXPECT_FALSE(Dialog->btnOk->isEnabled());
        Dialog->Gem();
        EXPECT_TRUE(Dialog->isVisible());
    });
    EXPECT_FALSE(gemt);
    EXPECT_EQ(bankdatatests::TTestMappe::Indhold(ulaeselig), ugyldig);
}

} // namespace FVisKildeFilTest
