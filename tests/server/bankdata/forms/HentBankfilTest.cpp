// The import files' open dialog against the stand-in on Østergård (10001): its title and buttons per
// kind, the folder it starts in with nothing remembered, the last file of every kind but bank files
// remembered for the property and offered next time, and a cancel that gives no file and stores nothing.

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/VaelgFil.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/import/HentBankfil.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace HentBankfilTest {

class HentBankfilTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        KasseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FMapper.isValid());
        FGemtTemp = qgetenv("TEMP");
        FTemp = Mappe(QStringLiteral("temp"));
        qputenv("TEMP", QFile::encodeName(FTemp));
        // The user's documents folder, as the desktop's user-dirs file names it.
        FDokumenter = Mappe(QStringLiteral("Dokumenter"));
        QFile userDirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(FDokumenter) + "\"\n");
    }

    void TearDown() override
    {
        FVenter.Stop();
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
        if (FGemtTemp.isNull())
            qunsetenv("TEMP");
        else
            qputenv("TEMP", FGemtTemp);
        KasseDialogTest::TearDown();
    }

    QString Mappe(const QString &Navn) const
    {
        const QString sti = FMapper.filePath(Navn);
        QDir().mkpath(sti);
        return sti;
    }

    static QString Fil(const QString &Mappe, const QString &Navn)
    {
        const QString sti = Mappe + QLatin1Char('/') + Navn;
        QFile fil(sti);
        fil.open(QIODevice::WriteOnly);
        fil.write("Dato;Tekst;Beløb\n");
        return sti;
    }

    QString Husket(int Art) const
    {
        QString vaerdi;
        FSystem->stamoplysningerFacade()->readStringConfig(
            FSystem->aktueltMedlemSystemNummer(), THentBankfil::Noegle(Art), vaerdi);
        return vaerdi;
    }

    struct TVist
    {
        QString Titel;
        QString Mappe;
        QStringList Knapper;
    };

    // Runs the dialog for the kind; Svar picks a file (empty: cancels). Answers the file the dialog gave.
    QString Hent(int Art, const QString &Start, const QString &Svar, TVist &Vist)
    {
        bool vist = false;
        FVenter.Ved([&](QFileDialog *Dialog) {
            vist = true;
            Vist.Titel = Dialog->windowTitle();
            Vist.Mappe = Dialog->directory().absolutePath();
            Vist.Knapper.clear();
            for (const QPushButton *knap : Dialog->findChildren<QPushButton *>())
                if (knap->isVisible())
                    Vist.Knapper.append(knap->text());
            if (Svar.isEmpty()) {
                Dialog->reject();
                return;
            }
            VaelgFil(Dialog, Svar);
        });
        QString fil;
        THentBankfil::HentFil(Art, Start, fil);
        FVenter.Stop();
        EXPECT_TRUE(vist) << "kind " << Art;
        return fil;
    }

    QTemporaryDir FMapper;
    QByteArray FGemtTemp;
    QString FTemp;
    QString FDokumenter;
    TModalDialogVenter<QFileDialog> FVenter;
};

TEST_F(HentBankfilTest, EveryKindButBankFilesRemembersItsLastFileForTheProperty)
{
    const QString fakturering = Mappe(QStringLiteral("Dokumenter/FENU Fakturering"));
    const QString bankmappe = Mappe(QStringLiteral("bank"));
    const struct
    {
        int Art;
        const char *Titel;
        QString Standard; // where it starts with nothing remembered
    } arter[] = {
        {0, "Hent bankfil", bankmappe},
        {1, "Hent kasse", FTemp},
        {2, "Hent kontoplan", FTemp},
        {3, "Hent budgetdata", FTemp},
        {4, "Hent vare", fakturering},
        {5, "Hent kunde", fakturering},
    };
    for (const auto &art : arter) {
        SCOPED_TRACE(art.Art);
        const QString mappe = Mappe(QStringLiteral("art%1").arg(art.Art));
        const QString valgt = Fil(mappe, QStringLiteral("udtraek.csv"));

        TVist vist;
        EXPECT_EQ(Hent(art.Art, bankmappe, valgt, vist), valgt);
        EXPECT_EQ(vist.Titel, QString::fromUtf8(art.Titel));
        EXPECT_EQ(vist.Mappe, art.Standard);
        EXPECT_TRUE(vist.Knapper.contains(QStringLiteral("Å&ben"))) << vist.Knapper.join(u',').toStdString();
        EXPECT_TRUE(vist.Knapper.contains(QStringLiteral("Ann&uller")));
        EXPECT_EQ(Husket(art.Art), art.Art == 0 ? QString() : valgt);

        // Next time it starts at the file remembered (a bank file in the set-up's folder); a cancel gives
        // no file and leaves the remembered one.
        EXPECT_EQ(Hent(art.Art, bankmappe, QString(), vist), QString());
        EXPECT_EQ(vist.Mappe, art.Art == 0 ? bankmappe : mappe);
        EXPECT_EQ(Husket(art.Art), art.Art == 0 ? QString() : valgt);
    }
}

TEST_F(HentBankfilTest, ItemsStartInTheTempFolderWithoutAnInvoicingFolderAndNothingIsRememberedWithoutAProperty)
{
    TVist vist;
    Hent(4, QString(), QString(), vist);
    EXPECT_EQ(vist.Mappe, FTemp);

    FSystem->OpenMember(4, -1, false);
    ASSERT_EQ(FSystem->aktueltMedlem(), nullptr);
    const QString valgt = Fil(Mappe(QStringLiteral("kasse")), QStringLiteral("kasse.csv"));
    EXPECT_EQ(Hent(1, QString(), valgt, vist), valgt);
    FSystem->OpenMember(4, 10001, false);
    EXPECT_EQ(Husket(1), QString());
}

} // namespace HentBankfilTest

} // namespace StandinTest
