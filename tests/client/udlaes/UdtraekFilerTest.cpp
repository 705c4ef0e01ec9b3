// The writing of an export run's files: the lines in Windows-1252 ended by CR LF without a byte-order mark
// (the debit/credit lines narrowed the same way), extracts without lines passed over, a second extract of a
// name replacing the first, a name that would leave the folder or that the file system refuses written
// nowhere while the others are, and a failed write leaving the older file of that name whole.

#include <csignal>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_i.h"
#include "kovtools/KOVList.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdtraekFiler.h"

namespace UdtraekFilerTest {

using UdtraekFiler::GemUdtraekIMappe;
using UdtraekFiler::TUdtraekFil;

QByteArray Indhold(const QString &Sti)
{
    QFile fil(Sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray("<ingen fil>");
}

template<class V>
std::shared_ptr<TValueState> Vaerdi(const std::string &Json)
{
    return statecotests::FromJson<V>(Json);
}

// The files of a folder and its subfolders, by path below it.
QStringList Filer(const QString &Mappe)
{
    QStringList filer;
    QDir dir(Mappe);
    for (const QString &navn : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        filer.append(navn);
        if (QFileInfo(dir.filePath(navn)).isDir())
            for (const QString &under : Filer(dir.filePath(navn)))
                filer.append(navn + u'/' + under);
    }
    return filer;
}

class UdtraekFilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRod.isValid());
        ASSERT_TRUE(QDir(FRod.path()).mkpath(QStringLiteral("valgt")));
        FMappe = FRod.filePath(QStringLiteral("valgt"));
    }

    QTemporaryDir FRod;
    QString FMappe;
};

TEST_F(UdtraekFilerTest, LinesGoInTheCodePageEndedByCrLf)
{
    RegisterUdlaesClasses();
    const auto udtraek = statecotests::Loaded<TUdtraekStateCO>(Vaerdi<udlaes::TUdtraekState>(
        R"({"id":"U1","filNavn":"kasse.txt","records":["2026-01-05;Mælk;1.250,00","æ"]})"));
    const auto debetKredit
        = statecotests::Loaded<TUdtraekDebetKreditStateCO>(Vaerdi<udlaesdebetkredit::TUdtraekDebetKreditState>(
            R"({"id":"U2","filNavn":"debet.txt","records":["Østergård Ω"]})"));
    const auto tomt = statecotests::Loaded<TUdtraekStateCO>(
        Vaerdi<udlaes::TUdtraekState>(R"({"id":"U3","filNavn":"tom.txt","records":[]})"));
    TKOVObjectList liste;
    liste.Add(udtraek.get());
    liste.Add(tomt.get());
    liste.Add(debetKredit.get());
    const QList<TUdtraekFil> filer = UdtraekFiler::FilerAf(&liste);
    liste.Clear();
    ASSERT_EQ(filer.size(), 3);
    EXPECT_TRUE(UdtraekFiler::HarData(filer));
    EXPECT_FALSE(UdtraekFiler::HarData({filer[1]}));

    const UdtraekFiler::TSkrivResultat resultat = GemUdtraekIMappe(FMappe, filer);
    EXPECT_TRUE(resultat.Fejl.isEmpty());
    const QDir mappe(FMappe);
    EXPECT_EQ(resultat.Skrevet,
        QStringList({mappe.absoluteFilePath(QStringLiteral("kasse.txt")),
            mappe.absoluteFilePath(QStringLiteral("debet.txt"))}));
    // "æ" and "ø" as one byte each, no byte-order mark, and "Ω" as the code page's "?".
    EXPECT_EQ(
        Indhold(mappe.filePath(QStringLiteral("kasse.txt"))), QByteArray("2026-01-05;M\xe6lk;1.250,00\r\n\xe6\r\n"));
    EXPECT_EQ(Indhold(mappe.filePath(QStringLiteral("debet.txt"))), QByteArray("\xd8sterg\xe5rd ?\r\n"));
    EXPECT_FALSE(QFile::exists(mappe.filePath(QStringLiteral("tom.txt"))));
    // A cancelled choice of folder writes nothing.
    EXPECT_TRUE(GemUdtraekIMappe(QString(), filer).Skrevet.isEmpty());
}

TEST_F(UdtraekFilerTest, ANameThatLeavesTheFolderOrTheFileSystemRefusesIsNotWritten)
{
    const QStringList afviste = {QStringLiteral("../x"), QStringLiteral("..\\x"), QStringLiteral("sub/x.txt"),
        QStringLiteral("/tmp/x.txt"), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("C:x.txt"),
        QStringLiteral("C:\\x.txt"), QStringLiteral("x?.txt"), QStringLiteral("x*.txt"), QStringLiteral("x|y"),
        QStringLiteral("a<b>"), QStringLiteral("x\".txt"), QStringLiteral("x\ty"), QString(), QStringLiteral(" ")};
    QList<TUdtraekFil> filer;
    for (const QString &navn : afviste)
        filer.append({navn, {QStringLiteral("linie")}});
    filer.append({QStringLiteral("godkendt..txt"), {QStringLiteral("linie")}});
    const UdtraekFiler::TSkrivResultat resultat = GemUdtraekIMappe(FMappe, filer);
    ASSERT_EQ(resultat.Fejl.size(), afviste.size());
    for (int i = 0; i < afviste.size(); ++i) {
        SCOPED_TRACE(afviste[i].toStdString());
        EXPECT_EQ(resultat.Fejl[i].FilNavn, afviste[i]);
        if (!afviste[i].trimmed().isEmpty()) {
            EXPECT_TRUE(resultat.Fejl[i].Tekst.contains(afviste[i])) << resultat.Fejl[i].Tekst.toStdString();
        }
    }
    EXPECT_EQ(resultat.Skrevet, QStringList({QDir(FMappe).absoluteFilePath(QStringLiteral("godkendt..txt"))}));
    // Nothing outside the chosen folder, and nothing but the accepted file in it.
    EXPECT_EQ(Filer(FRod.path()), QStringList({QStringLiteral("valgt"), QStringLiteral("valgt/godkendt..txt")}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/x.txt")) && Indhold(QStringLiteral("/tmp/x.txt")) == "linie\r\n");
}

TEST_F(UdtraekFilerTest, ASecondExtractOfANameReplacesTheFirst)
{
    const UdtraekFiler::TSkrivResultat resultat = GemUdtraekIMappe(FMappe,
        {{QStringLiteral("samme.txt"), {QStringLiteral("foerste"), QStringLiteral("foerste 2")}},
            {QStringLiteral("samme.txt"), {QStringLiteral("anden")}}});
    const QString sti = QDir(FMappe).absoluteFilePath(QStringLiteral("samme.txt"));
    EXPECT_EQ(resultat.Skrevet, QStringList({sti, sti}));
    EXPECT_EQ(Indhold(sti), QByteArray("anden\r\n"));
}

TEST_F(UdtraekFilerTest, AFailedWriteLeavesTheOlderFileWhole)
{
    const QString sti = QDir(FMappe).absoluteFilePath(QStringLiteral("kasse.txt"));
    ASSERT_TRUE(GemUdtraekIMappe(FMappe, {{QStringLiteral("kasse.txt"), {QStringLiteral("gammel")}}}).Fejl.isEmpty());
    // Writes beyond 64 bytes fail (even for root, whom folder rights do not stop).
    rlimit foer{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &foer), 0);
    const auto tidligere = std::signal(SIGXFSZ, SIG_IGN);
    rlimit graense = foer;
    graense.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &graense), 0);
    const UdtraekFiler::TSkrivResultat resultat = GemUdtraekIMappe(FMappe,
        {{QStringLiteral("kasse.txt"), QStringList(50, QStringLiteral("ny linie"))},
            {QStringLiteral("lille.txt"), {QStringLiteral("kort")}}});
    setrlimit(RLIMIT_FSIZE, &foer);
    std::signal(SIGXFSZ, tidligere);
    ASSERT_EQ(resultat.Fejl.size(), 1);
    EXPECT_EQ(resultat.Fejl[0].FilNavn, QStringLiteral("kasse.txt"));
    EXPECT_TRUE(resultat.Fejl[0].Tekst.contains(QStringLiteral("kasse.txt")));
    EXPECT_EQ(Indhold(sti), QByteArray("gammel\r\n"));
    EXPECT_EQ(resultat.Skrevet, QStringList({QDir(FMappe).absoluteFilePath(QStringLiteral("lille.txt"))}));
    EXPECT_EQ(Filer(FMappe), QStringList({QStringLiteral("kasse.txt"), QStringLiteral("lille.txt")}));
}

} // namespace UdtraekFilerTest
