// The controllers behind the invoicing lists: the CSV file a list is exported to (its proposed name, its
// bytes, a cancelled choice) and the set of chosen rows with its notices and references.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/controlclasses/ExportController.h"
#include "modules/fakturering/controlclasses/SelectionListController.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "platform/Kalender.h"

namespace ListeControllereTest {

class ListeControllereTest : public TFacadeTest<TFaktureringFacadeCO>
{
protected:
    // Both modules are needed: Medlem makes an object of hovedmodul's and Kunde a row of
    // fakturering's.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringClasses();
    }

    // Makes the property the active member, which is where the proposed file name gets its number.
    // The id is m1 in each call, so a second call has to bring the new number through, as when the
    // naming test goes from 7 to 10001.
    void Medlem(int Ejendom)
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            QStringLiteral(R"({"id":"m1","systemNummer":5001,"kredsNummer":4,"ejendomsNummer":%1})")
                .arg(Ejendom)
                .toStdString());
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // The row comes back with one reference already counted, which the reference tests build on.
    // Navn goes into the JSON as it is, so a quote or backslash in it would break the text.
    TKundeListStateCO *Kunde(const char *Id, int KundeNr, const char *Navn)
    {
        return Stored<TKundeListStateCO, fakturering::TKundeListState>(
            QStringLiteral(R"({"id":"%1","kundeNr":%2,"kontoGrund":2201,"kontoSpec":0,"navn":"%3",)"
                           R"("adresse":"Vej 1","postNummer":"5700","byNavn":"Svendborg","notat":""})")
                .arg(QLatin1String(Id))
                .arg(KundeNr)
                .arg(QString::fromUtf8(Navn))
                .toStdString());
    }

    // Removed with its contents when the fixture goes, so each test starts with an empty folder.
    QTemporaryDir FMappe;
};

TEST_F(ListeControllereTest, TheProposedNameHasTheFourDigitPropertyAndADashedDate)
{
    // The expected names spell out 30-12-2026, so on another date the test is skipped instead of
    // failing.
    if (Kalender::IDag() != QDate(2026, 12, 30))
        GTEST_SKIP() << "runs on the tests' date";
    // Four digits is a minimum width: 7 is padded to 0007, while 10001 is kept whole.
    const struct
    {
        int Ejendom;
        const char *Navn;
    } tilfaelde[] = {
        {7, "kundeliste_0007_30-12-2026.csv"},
        {10001, "kundeliste_10001_30-12-2026.csv"},
    };
    for (const auto &t : tilfaelde) {
        Medlem(t.Ejendom);
        EXPECT_EQ(TExportController::StandardFilnavn(QStringLiteral("kundeliste")), QLatin1String(t.Navn));
    }
}

TEST_F(ListeControllereTest, TheDialogProposesTheNameAndAnswersThePathChosenOrNothing)
{
    Medlem(7);
    QString foreslaaet;
    QString titel;
    // The handler has to be in place before VaelgCsvFil is called, since that call returns first
    // when its dialog has been answered.
    VedDialog<QFileDialog>(nullptr, [&](QFileDialog *dialog) {
        titel = dialog->windowTitle();
        // fileNameEdit is the name Qt's own dialog gives its input field. The proposal is read
        // before VaelgFil answers the dialog with another name.
        if (auto *navn = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            foreslaaet = navn->text();
        VaelgFil(dialog, FMappe.filePath(QStringLiteral("ud.csv")));
    });
    EXPECT_EQ(TExportController::VaelgCsvFil(FMappe.path(), QStringLiteral("vareliste")),
        FMappe.filePath(QStringLiteral("ud.csv")));
    EXPECT_EQ(titel, QStringLiteral("Eksport af data til Excel"));
    EXPECT_EQ(foreslaaet, TExportController::StandardFilnavn(QStringLiteral("vareliste")));
    EXPECT_FALSE(foreslaaet.contains(u'/'));

    VedDialog<QFileDialog>(nullptr, [](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_TRUE(TExportController::VaelgCsvFil(FMappe.path(), QStringLiteral("vareliste")).isEmpty());
    EXPECT_TRUE(QDir(FMappe.path()).entryList(QDir::Files).isEmpty()) << "nothing is written";
}

TEST_F(ListeControllereTest, TheFileIsTheHeaderAndEveryLineInTheCodePageWithCrLf)
{
    const QString sti = FMappe.filePath(QStringLiteral("kunder.csv"));
    QFile gammel(sti);
    ASSERT_TRUE(gammel.open(QIODevice::WriteOnly));
    // 500 bytes is longer than the new content, so writing without truncating the file would leave
    // x's at its end.
    gammel.write(QByteArray(500, 'x'));
    gammel.close();

    TKOVObjectList *liste = HeldList(new TKOVObjectList);
    liste->Add(Kunde("K1", 17, "Søndergård"));
    liste->Add(Kunde("K2", 18, "Hansen; Søn"));
    liste->IncRefAll();
    TExportController::EksporterListe(liste, sti);

    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    // In the code page ø is the byte f8 and å is e5. The last field has its semicolon too, so an
    // empty Notat ends the line with two, and a value holding a semicolon is quoted. A hex escape
    // runs on for as long as hex digits follow; here n and r end it.
    const QByteArray forventet = QByteArray("Kundenr.;Konto;Navn;Adresse;Postnr.;By;Notat;\r\n")
        + "17;220100;S\xf8nderg\xe5rd;Vej 1;5700;Svendborg;;\r\n"
        + "18;220100;\"Hansen; S\xf8n\";Vej 1;5700;Svendborg;;\r\n";
    EXPECT_EQ(fil.readAll(), forventet) << "the old file is replaced";
}

TEST_F(ListeControllereTest, AnEmptyListWritesAnEmptyFileAndAMissingFolderRaises)
{
    const QString sti = FMappe.filePath(QStringLiteral("tom.csv"));
    TKOVObjectList tom;
    TExportController::EksporterListe(&tom, sti);
    EXPECT_TRUE(QFile::exists(sti));
    // No rows means no header line either.
    EXPECT_EQ(QFile(sti).size(), 0);
    EXPECT_ANY_THROW(TExportController::EksporterListe(&tom, FMappe.filePath(QStringLiteral("mangler/ud.csv"))));
}

TEST_F(ListeControllereTest, TheSetHoldsEachRowOnceAndReportsEveryCall)
{
    TKundeListStateCO *a = Kunde("K1", 1, "A");
    TKundeListStateCO *b = Kunde("K2", 2, "B");
    TKundeListStateCO *c = Kunde("K3", 3, "C");
    QStringList meldt;
    {
        // The inner block ends the set's life before the last counts are read, which is how its
        // letting go of the references is seen.
        TSelectionListController valg;
        valg.OnListAction = [&](TKOVForretningsKlasse *Obj, const QString &Msg, const QString &Action) {
            // Clear reports no object, shown as "-", and trimmed() drops the blank left by an
            // empty Action.
            meldt << QStringLiteral("%1 %2 %3").arg(Obj ? Obj->ObjectID() : QStringLiteral("-"), Msg, Action).trimmed();
        };
        valg.Clear();
        valg.Add(a);
        valg.Add(b);
        valg.Add(a);
        // One reference from Kunde and one from the set: the second Add(a) is reported but adds
        // neither a reference nor a row.
        EXPECT_EQ(TaskBroker()->GetRefCount(a), 2) << "one reference of the set, however often added";
        // c is not in the set yet, but its removal is reported all the same: a notice tells of the
        // call, not of a change.
        valg.SetSelected(c, false);
        valg.SetSelected(c, true);
        valg.Execute(QStringLiteral("getvalgte"));
        valg.Remove(b);
        EXPECT_EQ(TaskBroker()->GetRefCount(b), 1);
        ASSERT_EQ(valg.Count(), 2);
        EXPECT_EQ(valg.List()->Objects(0), a);
        EXPECT_EQ(valg.List()->Objects(1), c);
    }
    EXPECT_EQ(meldt,
        QStringList({QStringLiteral("- clear"), QStringLiteral("K1 add"), QStringLiteral("K2 add"),
            QStringLiteral("K1 add"), QStringLiteral("K3 remove"), QStringLiteral("K3 add"),
            QStringLiteral("K1 execute getvalgte"), QStringLiteral("K2 execute getvalgte"),
            QStringLiteral("K3 execute getvalgte"), QStringLiteral("K2 remove")}));
    EXPECT_EQ(TaskBroker()->GetRefCount(a), 1) << "the set's references go with it";
    EXPECT_EQ(TaskBroker()->GetRefCount(c), 1);
}

TEST_F(ListeControllereTest, AHandlerThatEmptiesTheSetDuringExecuteIsToldOfEveryRow)
{
    TSelectionListController valg;
    valg.Add(Kunde("K1", 1, "A"));
    valg.Add(Kunde("K2", 2, "B"));
    int udfoert = 0;
    // Taking K1 out during its own notice moves K2 to position 0. A walk by index over the live
    // list would then miss K2 and count 1, so Execute must not depend on positions in it.
    valg.OnListAction = [&](TKOVForretningsKlasse *Obj, const QString &Msg, const QString &) {
        if (Msg == u"execute") {
            ++udfoert;
            // Remove calls this handler again with "remove"; the test on Msg keeps that nested
            // call from being counted.
            valg.Remove(Obj);
        }
    };
    valg.Execute(QStringLiteral("overfoer"));
    EXPECT_EQ(udfoert, 2);
    EXPECT_EQ(valg.Count(), 0);
}

} // namespace ListeControllereTest
