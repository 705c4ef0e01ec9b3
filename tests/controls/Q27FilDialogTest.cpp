#include <functional>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "common/VedDialog.h"
#include "controls/Q27FilDialog.h"

namespace Q27FilDialogTest {

// Each choice of a file or a folder: an Alt with a letter that no mnemonic takes types nothing into the name
// field, while the letters typed are kept and Return answers the name typed.
TEST(Q27FilDialog, AnAltKeyNoMnemonicTakesIsNotTypedIntoTheName)
{
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    ASSERT_TRUE(QDir(mappe.path()).mkdir(QStringLiteral("bilag")));
    QFile fil(mappe.filePath(QStringLiteral("bank.csv")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.close();

    struct TCase
    {
        const char *Navn;
        std::function<QString()> Vaelg;
        QString Skrevet;
    };
    const QString start = mappe.path();
    const TCase cases[] = {
        {"a file to open",
            [&] { return TQ27FilDialog::AabenFil(nullptr, QStringLiteral("Hent"), start, QStringLiteral("(*.csv)")); },
            mappe.filePath(QStringLiteral("bank.csv"))},
        {"a file to save under",
            [&] { return TQ27FilDialog::GemFil(nullptr, QStringLiteral("Gem"), start, QStringLiteral("(*.csv)")); },
            mappe.filePath(QStringLiteral("ny.csv"))},
        {"a folder", [&] { return TQ27FilDialog::VaelgMappe(nullptr, QStringLiteral("Mappe"), start); },
            mappe.filePath(QStringLiteral("bilag"))},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        QString efterAlt = QStringLiteral("ikke vist");
        QString efterBogstaver;
        QObject kontekst;
        VedDialog<QFileDialog>(&kontekst, [&](QFileDialog *D) {
            auto *navn = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!navn) {
                D->reject();
                return;
            }
            navn->clear();
            navn->setFocus();
            QTest::keyClick(navn, Qt::Key_E, Qt::AltModifier);
            QTest::keyClick(navn, Qt::Key_Q, Qt::AltModifier);
            efterAlt = navn->text();
            QTest::keyClicks(navn, c.Skrevet);
            efterBogstaver = navn->text();
            // A name with a stray letter would be refused in a message box of its own.
            if (efterBogstaver == c.Skrevet)
                QTest::keyClick(navn, Qt::Key_Return);
            if (D->isVisible())
                D->reject();
        });
        const QString valgt = c.Vaelg();
        EXPECT_EQ(efterAlt.toStdString(), "");
        EXPECT_EQ(efterBogstaver.toStdString(), c.Skrevet.toStdString());
        EXPECT_EQ(QDir::cleanPath(valgt).toStdString(), QDir::cleanPath(c.Skrevet).toStdString());
    }
}

} // namespace Q27FilDialogTest
