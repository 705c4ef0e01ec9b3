// The print-template controller: the fourteen data sets read from the printouts' print-data objects or
// their samples, the template kinds' data sets and data checks, the templates loaded, and the output of a
// small template to PDF, a print queue, the preview and the mail program (fakes of the last three).

#include <functional>
#include <memory>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "common/FakePrintKoe.h"
#include "common/VedDialog.h"
#include "interfaces/udskrifter/co/UdskBetalingsbetingelserStateCO.h"
#include "interfaces/udskrifter/co/UdskDebitorlinieStateCO.h"
#include "interfaces/udskrifter/co/UdskDebitorlisteStateCO.h"
#include "interfaces/udskrifter/co/UdskFakturaStateCO.h"
#include "interfaces/udskrifter/co/UdskFakturalinieStateCO.h"
#include "interfaces/udskrifter/co/UdskIndbetalingsmaadeStateCO.h"
#include "interfaces/udskrifter/co/UdskKontolinieStateCO.h"
#include "interfaces/udskrifter/co/UdskKontoudtogStateCO.h"
#include "interfaces/udskrifter/co/UdskKundeStateCO.h"
#include "interfaces/udskrifter/co/UdskLeveringsoplysningerStateCO.h"
#include "interfaces/udskrifter/co/UdskVareStateCO.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportEngine.h"
#include "platform/Rtf.h"
#include "platform/Udskrivning.h"

namespace OpsaetningUdskrifterControllerTest {

using statecotests::MakeNew;
using statecotests::TNew;

// The result of GetClass is used straight away, so Klasse must be registered; the field test
// asserts that before it calls.
TNew<TKOVForretningsKlasse> NyAfKlasse(const QString &Klasse)
{
    return TNew<TKOVForretningsKlasse>(GetClass(Klasse)->CreateNew());
}

// A template of the kind with the design that Byg makes.
TNew<TUdskriftSkabelonStateCO> Skabelon(const QString &Type, const std::function<void(TReportDesign &)> &Byg = {})
{
    // Without Byg the template has no design text at all, which the loading test uses. With Byg
    // the design is stored as the text of its XML, the form DesignText is later compared with.
    TNew<TUdskriftSkabelonStateCO> skabelon = MakeNew<TUdskriftSkabelonStateCO>();
    skabelon->Setskabelontype(Type);
    skabelon->Setnavn(QStringLiteral("Test faktura"));
    if (Byg) {
        TReportDesign design;
        Byg(design);
        skabelon->Setskabelon(QString::fromUtf8(design.SaveToXml()));
    }
    return skabelon;
}

// The name is numbered after the memo has been added, so a band's first memo is Memo1. The numbers
// start again in the next band, so a test that looks up a memo gives it a name of its own, as with
// Nr and FraFil.
TDesignMemo *Memo(TDesignBand *Band, const QString &Tekst, double Top = 0)
{
    TDesignMemo *memo = Band->Add<TDesignMemo>();
    memo->Name = QStringLiteral("Memo%1").arg(Band->Objects().size());
    memo->Text = Tekst;
    memo->Bounds = QRectF(0, Top, 500, 20);
    return memo;
}

// The band is named by the page's count after it has been added, starting at Band1. DataSet stays
// empty for a band that does not repeat over records, such as a title. The height of 24 has room
// for one memo of 20.
TDesignBand *Band(TDesignPage *Side, TBandKind Art, const QString &DataSet = {})
{
    TDesignBand *band = Side->AddBand(Art);
    band->Name = QStringLiteral("Band%1").arg(Side->Bands().size());
    band->DataSet = DataSet;
    band->Height = 24;
    return band;
}

// A design of one memo named "FraFil" showing Tekst.
QByteArray DesignBytesOf(const QString &Tekst)
{
    TReportDesign design;
    TDesignBand *titel = Band(design.AddPage(), TBandKind::ReportTitle);
    Memo(titel, Tekst)->Name = QStringLiteral("FraFil");
    return design.SaveToXml();
}

// Every text of the laid-out pages, in page order.
QStringList Tekster(const TReport &Rapport)
{
    QStringList tekster;
    for (int i = 0; i < Rapport.PageCount(); ++i) {
        for (const auto &objekt : Rapport.Page(i).Objects()) {
            if (objekt->Kind() == TReportObjectKind::Text)
                tekster << static_cast<const TReportText &>(*objekt).Text;
        }
    }
    return tekster;
}

// Runs the controller against a folder of its own. The message box hook, the print dialog, the
// logo source, the print queue and the environment variables belong to the whole process, so what
// a test sets there has to be undone in TearDown.
class UdskriftControllerTest : public ::testing::Test
{
public:
    QString Sti(const char *Navn) const { return FMappe.filePath(QLatin1String(Navn)); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        RegisterUdskrifterClasses();
        // Exported files are expected below TMPDIR, so it is turned to the test's folder before
        // the controller is made; the old value is kept to be put back.
        FGemtTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FMappe.path()));
        FController = std::make_unique<TOpsaetningUdskrifterController>();
        // Boxes are answered with OK at once, so no test waits for a user, and their texts are
        // gathered for the tests to compare.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse << Request.Text;
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        // The controller goes first, while the hooks and the folder it worked with are still in
        // place.
        FController.reset();
        SetMessageBoxHook({});
        // These are static and would last into the next test, where they would run lambdas holding
        // references to locals of a test that has ended.
        TOpsaetningUdskrifterController::SetPrintDialog({});
        TOpsaetningUdskrifterController::SetLogoHenter({});
        TUdskrivning::SetPrintKoe(nullptr);
        for (const char *navn : {"Q27_CONFIG", "Q27_FAKE_MAIL_EXIT"})
            qunsetenv(navn);
        qputenv("TMPDIR", FGemtTmp);
    }

    TReportDataSet &Saet(const char *Navn) const
    {
        TReportDataSet *saet = FController->FindDataSet(QString::fromUtf8(Navn));
        EXPECT_TRUE(saet) << Navn;
        return *saet;
    }

    // Post counts the records from 0, as the data set's Value does.
    QVariant Vaerdi(const char *Saetnavn, const char *Felt, int Post = 0) const
    {
        return Saet(Saetnavn).Value(QString::fromUtf8(Felt), Post);
    }

    // A filled invoice: one customer, the property, two lines, the payment method and terms.
    void FyldFaktura()
    {
        FEjendom = MakeNew<TUdskEjendomStateCO>();
        FEjendom->Setnavn(QString::fromUtf8("Østergård"));
        FEjendom->Setcvrnr(QStringLiteral("10001000"));
        FKunde = MakeNew<TUdskKundeStateCO>();
        FKunde->Setnavn(QStringLiteral("Kunde A/S"));
        FKunde->Setpostnr(QStringLiteral("8000"));
        FKunde->Setbynavn(QString::fromUtf8("Århus C"));
        FKunde->SetudenlandskMomsnr(QStringLiteral("DE123"));
        FKunde->Setrabatprocent(2.5);
        FFaktura = MakeNew<TUdskFakturaStateCO>();
        FFaktura->Setfakturanr(QStringLiteral("4711"));
        // The date object takes year, month and day as one number: 20261230 is read back as 30
        // December 2026.
        FFaktura->dato()->SetAsInteger(20261230);
        FFaktura->SetiAlt(1250.5);
        FFaktura->SetmomsFravalgtxt(QStringLiteral("Uden moms"));
        // One plain text and one in RTF, so that both ways of a line's text are covered. The RTF
        // one is read back as "Rich linie", a line break and "anden".
        for (const char *tekst : {"Gødning", "{\\rtf1\\ansi Rich {\\b linie}\\par anden}"}) {
            auto linie = MakeNew<TUdskFakturalinieStateCO>();
            linie->Settekst(QString::fromUtf8(tekst));
            linie->Setantal(3);
            // This is the server's value for an amount that is not set; the field shows nothing
            // for it, not a huge negative number.
            linie->Setbeloeb(-1e125);
            FLinier.push_back(std::move(linie));
        }
        FLevering = MakeNew<TUdskLeveringsoplysningerStateCO>();
        FIndbetaling = MakeNew<TUdskIndbetalingsmaadeStateCO>();
        // Type 2 is shown as "Betaling via Giro" by the Type field.
        FIndbetaling->Setbetalingsmaadetype(2);
        FBetingelser = MakeNew<TUdskBetalingsbetingelserStateCO>();
        // The lists are given plain pointers while the fixture owns the objects. The values test
        // lets some of them go afterwards to show that the lists hold them too.
        FController->SetEjendom({FEjendom.get()});
        FController->SetKunder({FKunde.get()});
        FController->SetFakturaer({FFaktura.get()});
        FController->SetFakturalinier({FLinier[0].get(), FLinier[1].get()});
        FController->SetLeveringsoplysninger({FLevering.get()});
        FController->SetIndbetalingsmaader({FIndbetaling.get()});
        FController->SetBetalingsbetingelser({FBetingelser.get()});
    }

    // An invoice template: the customer's name and the invoice number, and a band per line with its text.
    void IndlaesFakturaSkabelon()
    {
        // The template is kept in the fixture because the controller goes on working with this
        // very object: CurrentTemplate returns the same pointer.
        FSkabelon = Skabelon(QStringLiteral("UDSKTYPE_FAKTURA"), [](TReportDesign &D) {
            TDesignPage *side = D.AddPage();
            TDesignBand *hoved = Band(side, TBandKind::ReportTitle);
            // The engine fills in what stands in square brackets: the data set's name, a dot and
            // the field's name in quotes. Both must be spelled exactly as the data set has them; a
            // field name it does not know gives "<?>".
            Memo(hoved, QStringLiteral("Kunde: [Kunde.\"Navn\"]"));
            Memo(hoved, QStringLiteral("Faktura nr. [Faktura.\"Fakturanr.\"]"), 20)->Name = QStringLiteral("Nr");
            // The second memo starts at 20 and ends at 40, past the 24 that Band gives.
            hoved->Height = 48;
            // Bound to Fakturalinie, the band is laid out once for each line, so FyldFaktura's two
            // lines give two texts.
            TDesignBand *linier = Band(side, TBandKind::MasterData, QStringLiteral("Fakturalinie"));
            Memo(linier, QStringLiteral("Linie: [Fakturalinie.\"Tekst\"]"));
        });
        FController->LoadTemplate(FSkabelon.get());
    }

    // Reads the finished file with the pdftotext program, which writes to its standard output
    // because of the last "-". The program has to be installed; if it cannot be started, the wait
    // fails and is reported.
    QString PdfTekst(const QString &Fil) const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Fil, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    // Puts a small shell script in place of the mail program and names it in a settings file that
    // Q27_CONFIG points to. The script's exit code comes from the environment, so calling this
    // again with another Svar changes the answer within one test.
    void MailProgram(int Svar)
    {
        QFile program(Sti("fake-email"));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nexit \"${Q27_FAKE_MAIL_EXIT:-0}\"\n");
        program.close();
        // Without the owner's right to execute it the script could not be started.
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings ini(Sti("q27.conf"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("mail/program"), Sti("fake-email"));
        // Writes the settings to disk now, so that they are there when the file is read through
        // Q27_CONFIG.
        ini.sync();
        qputenv("Q27_CONFIG", QFile::encodeName(Sti("q27.conf")));
        qputenv("Q27_FAKE_MAIL_EXIT", QByteArray::number(Svar));
    }

    QTemporaryDir FMappe;
    QByteArray FGemtTmp;
    std::unique_ptr<TOpsaetningUdskrifterController> FController;
    QStringList FBokse;
    // Has to outlive its use as the controller's current template.
    TNew<TUdskriftSkabelonStateCO> FSkabelon;
    TNew<TUdskEjendomStateCO> FEjendom;
    TNew<TUdskKundeStateCO> FKunde;
    TNew<TUdskFakturaStateCO> FFaktura;
    // Held one by one, since a test lets the lines go while the controller's list still uses them.
    std::vector<TNew<TUdskFakturalinieStateCO>> FLinier;
    TNew<TUdskLeveringsoplysningerStateCO> FLevering;
    TNew<TUdskIndbetalingsmaadeStateCO> FIndbetaling;
    TNew<TUdskBetalingsbetingelserStateCO> FBetingelser;
};

TEST_F(UdskriftControllerTest, TheFourteenDataSetsAndTheirSamples)
{
    // The order of the table is the order DataSets() must have. Felter is the number of fields and
    // Proever the number of sample records a set shows while no data list has been set.
    const struct
    {
        const char *Navn;
        int Felter;
        int Proever;
    } saet[] = {{"Ejendom", 14, 1}, {"Kunde", 22, 80}, {"Leveringsoplysninger", 4, 1}, {"Indbetalingsmåde", 7, 1},
        {"Betalingsbetingelser", 5, 1}, {"Faktura", 19, 1}, {"Fakturalinie", 17, 10}, {"Tilbud", 7, 1},
        {"Tilbudlinie", 16, 30}, {"Vare", 9, 80}, {"Kontoudtog", 5, 1}, {"Kontoudtoglinie", 11, 5},
        {"Debitorliste", 7, 1}, {"Debitorlinie", 6, 30}};
    const std::vector<TReportDataSet *> alle = FController->DataSets();
    // Asserted, because the loop below uses the position in one list as the position in the other
    // and would run past the table if there were more sets.
    ASSERT_EQ(alle.size(), std::size(saet));
    for (size_t i = 0; i < alle.size(); ++i) {
        SCOPED_TRACE(saet[i].Navn);
        EXPECT_EQ(alle[i]->UserName(), QString::fromUtf8(saet[i].Navn));
        EXPECT_EQ(alle[i]->Fields().size(), saet[i].Felter);
        EXPECT_EQ(alle[i]->RecordCount(), saet[i].Proever);
    }

    // Samples as the designer previews them: the second line's text is the fourth sample text, the sixth
    // line's the plain text of the rich sample, and the statement's balance adds up its lines.
    EXPECT_EQ(Vaerdi("Faktura", "I alt"), QVariant(151120.0));
    EXPECT_EQ(Vaerdi("Faktura", "Dato"), QVariant(QDate(2007, 12, 31)));
    // Records 3 and 4 lie on either side of a group border: the fourth line still belongs to group
    // 1 and the fifth begins group 2.
    EXPECT_EQ(Vaerdi("Fakturalinie", "Gruppeid", 3), QVariant(1));
    EXPECT_EQ(Vaerdi("Fakturalinie", "Gruppeid", 4), QVariant(2));
    EXPECT_EQ(Vaerdi("Fakturalinie", "Tekst", 2).toString(),
        QStringLiteral("En tekst der indeholder bogstaver, tegn og en ny linie.\r\nHer starter den nye linie."));
    const QString rig = Vaerdi("Fakturalinie", "Tekst", 3).toString();
    // A text field gives a rich text without its markup, so no control word of the RTF may be left
    // in it.
    EXPECT_FALSE(rig.contains(QLatin1String("rtf1"))) << rig.toStdString();
    EXPECT_TRUE(rig.endsWith(QLatin1String("Sidste linie!"))) << rig.toStdString();
    EXPECT_EQ(Vaerdi("Kunde", "Webadresse", 79), QVariant(QStringLiteral(" webadresse")));
    EXPECT_EQ(Vaerdi("Kunde", "Saldo", 79), QVariant(160.0));
    EXPECT_EQ(Vaerdi("Ejendom", "Postnr. og by"), QVariant(QStringLiteral("9999 bynavn")));
    EXPECT_EQ(Vaerdi("Indbetalingsmåde", "Type"), QVariant(QString::fromUtf8("Bankoverførsel")));
    // The expected balance is added up from the samples themselves: the opening balance and the
    // amounts of the five lines. The sum is of doubles, so it is compared with a tolerance for
    // rounding.
    double tilGode = Vaerdi("Kontoudtog", "Primo saldo").toDouble();
    for (int k = 0; k < 5; ++k)
        tilGode += Vaerdi("Kontoudtoglinie", "Beløb", k).toDouble();
    EXPECT_DOUBLE_EQ(Vaerdi("Kontoudtog", "Os til gode").toDouble(), tilGode);
    // Record 29 is the last of the 30 quote lines: it has no date but still has an amount.
    EXPECT_TRUE(Vaerdi("Tilbudlinie", "Dato", 29).toDate().isNull());
    EXPECT_EQ(Vaerdi("Tilbudlinie", "Beløb (Valuta)", 29), QVariant(35.0));
}

TEST_F(UdskriftControllerTest, EveryFieldReadsItsPropertyOfThePrintDataClass)
{
    // One object of each set's class in its data list: a field that names no property of it would show
    // the failure text.
    const struct
    {
        const char *Saet;
        const char *Klasse;
        void (TOpsaetningUdskrifterController::*Saetter)(const TUdskObjekter &);
    } saet[] = {{"Ejendom", "TUdskEjendomStateCO", &TOpsaetningUdskrifterController::SetEjendom},
        {"Kunde", "TUdskKundeStateCO", &TOpsaetningUdskrifterController::SetKunder},
        {"Leveringsoplysninger", "TUdskLeveringsoplysningerStateCO",
            &TOpsaetningUdskrifterController::SetLeveringsoplysninger},
        {"Indbetalingsmåde", "TUdskIndbetalingsmaadeStateCO", &TOpsaetningUdskrifterController::SetIndbetalingsmaader},
        {"Betalingsbetingelser", "TUdskBetalingsbetingelserStateCO",
            &TOpsaetningUdskrifterController::SetBetalingsbetingelser},
        {"Faktura", "TUdskFakturaStateCO", &TOpsaetningUdskrifterController::SetFakturaer},
        {"Tilbud", "TUdskFakturaStateCO", &TOpsaetningUdskrifterController::SetFakturaer},
        {"Fakturalinie", "TUdskFakturalinieStateCO", &TOpsaetningUdskrifterController::SetFakturalinier},
        {"Tilbudlinie", "TUdskFakturalinieStateCO", &TOpsaetningUdskrifterController::SetFakturalinier},
        {"Vare", "TUdskVareStateCO", &TOpsaetningUdskrifterController::SetVarer},
        {"Kontoudtog", "TUdskKontoudtogStateCO", &TOpsaetningUdskrifterController::SetKontoudtog},
        {"Kontoudtoglinie", "TUdskKontolinieStateCO", &TOpsaetningUdskrifterController::SetKontolinier},
        {"Debitorliste", "TUdskDebitorlisteStateCO", &TOpsaetningUdskrifterController::SetDebitorliste},
        {"Debitorlinie", "TUdskDebitorlinieStateCO", &TOpsaetningUdskrifterController::SetDebitorlinier}};
    for (const auto &s : saet) {
        SCOPED_TRACE(s.Saet);
        ASSERT_TRUE(GetClass(QString::fromLatin1(s.Klasse)));
        const TNew<TKOVForretningsKlasse> objekt = NyAfKlasse(QString::fromLatin1(s.Klasse));
        (FController.get()->*s.Saetter)({objekt.get()});
        TReportDataSet &datasaet = Saet(s.Saet);
        // One record is what the list holds. For a set with more samples, such as Kunde with 80,
        // it also shows that the samples have been left.
        EXPECT_EQ(datasaet.RecordCount(), 1);
        for (const QString &felt : datasaet.Fields()) {
            const QString vaerdi = datasaet.Value(felt, 0).toString();
            // The failure texts begin with "<", such as "<?>" for an unknown field; a newly made
            // object has no value that does.
            EXPECT_FALSE(vaerdi.startsWith(QLatin1String("<"))) << felt.toStdString() << ": " << vaerdi.toStdString();
        }
        // Clears the lists so that a row is tested on its own setter: Tilbud could otherwise pass
        // on the invoice head left by Faktura.
        FController->ClearData();
    }
}

TEST_F(UdskriftControllerTest, ValuesOfTheDataLists)
{
    FyldFaktura();
    // A row is the set, the field, the record and the value expected. The rows cover joined
    // fields, names that do not match, record numbers past the end, and dates and amounts that are
    // not set.
    const struct
    {
        const char *Saet;
        const char *Felt;
        int Post;
        QVariant Vaerdi;
    } tilfaelde[] = {
        {"Kunde", "Navn", 0, QStringLiteral("Kunde A/S")},
        {"Kunde", "Postnr. og by", 0, QString::fromUtf8("8000 Århus C")},
        {"Kunde", "Udenlands momsnr.", 0, QStringLiteral("DE123")},
        {"Kunde", "Rabatprocent", 0, 2.5},
        // Another case or spacing than the field's is no field.
        {"Kunde", "Postnr og by", 0, QStringLiteral("<?>")},
        {"Kunde", "navn", 0, QStringLiteral("<?>")},
        // One past the last record reads the first, as the engine ends a band; further on fails.
        {"Kunde", "Navn", 1, QStringLiteral("Kunde A/S")},
        {"Kunde", "Navn", 2, QStringLiteral("<err: recNo 2 not valid>")},
        {"Faktura", "Fakturanr.", 0, QStringLiteral("4711")},
        {"Faktura", "Dato", 0, QDate(2026, 12, 30)},
        {"Faktura", "Betales senest", 0, QDate()},
        {"Faktura", "I alt", 0, 1250.5},
        {"Faktura", "Fravælg Moms", 0, QStringLiteral("Uden moms")},
        // A quote reads the invoice heads and lines once they are set.
        {"Tilbud", "I alt", 0, 1250.5},
        {"Tilbudlinie", "Tekst", 0, QString::fromUtf8("Gødning")},
        {"Fakturalinie", "Antal", 1, 3.0},
        {"Fakturalinie", "Tekst", 1, QStringLiteral("Rich linie\r\nanden")},
        // The server's "not set" prints as nothing.
        {"Fakturalinie", "Beløb", 0, QString()},
        {"Indbetalingsmåde", "Type", 0, QStringLiteral("Betaling via Giro")},
        {"Ejendom", "Navn", 0, QString::fromUtf8("Østergård")},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Saet) + "." + t.Felt);
        EXPECT_EQ(Vaerdi(t.Saet, t.Felt, t.Post), t.Vaerdi) << Vaerdi(t.Saet, t.Felt, t.Post).toString().toStdString();
    }
    // The two lines of the list, where the samples would give 30.
    EXPECT_EQ(Saet("Tilbudlinie").RecordCount(), 2);

    // A list holds its objects: the caller may let its own go once its output is done.
    FKunde.reset();
    FLinier.clear();
    EXPECT_EQ(Vaerdi("Kunde", "Navn"), QVariant(QStringLiteral("Kunde A/S")));
    EXPECT_EQ(Vaerdi("Tilbudlinie", "Tekst"), QVariant(QString::fromUtf8("Gødning")));

    // An empty list: every field fails; no list: the samples again, the statement's too.
    FController->SetKunder();
    EXPECT_EQ(Vaerdi("Kunde", "Navn"), QVariant(QStringLiteral("<err: recNo 0 not valid>")));
    // The record number is tried before the field name, so an unknown field in an empty list gives
    // the record's failure text and not "<?>".
    EXPECT_EQ(Vaerdi("Kunde", "Felt der ikke findes"), QVariant(QStringLiteral("<err: recNo 0 not valid>")));
    // An empty line list is set first, so that the five records after ClearData can only be the
    // samples.
    FController->SetKontolinier({});
    FController->ClearData();
    EXPECT_EQ(Vaerdi("Kunde", "Navn"), QVariant(QStringLiteral("navn")));
    EXPECT_EQ(Saet("Kontoudtoglinie").RecordCount(), 5);
    EXPECT_EQ(Saet("Tilbud").RecordCount(), 1);
    EXPECT_EQ(Saet("Tilbudlinie").RecordCount(), 30);
}

TEST_F(UdskriftControllerTest, TheKindEnablesItsDataSetsAndChecksItsData)
{
    // The quote has the invoice's seven sets with Tilbud and Tilbudlinie in place of the last two,
    // the lists need far fewer, and an unknown kind enables none.
    const struct
    {
        const char *Type;
        QStringList Saet;
    } arter[] = {
        {"UDSKTYPE_GIRO",
            {"Ejendom", "Kunde", "Leveringsoplysninger", QString::fromUtf8("Indbetalingsmåde"), "Betalingsbetingelser",
                "Faktura", "Fakturalinie"}},
        {"UDSKTYPE_TILBUD",
            {"Ejendom", "Kunde", "Leveringsoplysninger", QString::fromUtf8("Indbetalingsmåde"), "Betalingsbetingelser",
                "Tilbud", "Tilbudlinie"}},
        {"UDSKTYPE_KONTOUDTOG",
            {"Ejendom", "Kunde", QString::fromUtf8("Indbetalingsmåde"), "Kontoudtog", "Kontoudtoglinie"}},
        {"UDSKTYPE_VARELISTE", {"Ejendom", "Vare"}},
        {"UDSKTYPE_DEBITORLISTE", {"Ejendom", "Debitorliste", "Debitorlinie"}},
        {"UDSKTYPE_UKENDT", {}},
    };
    for (const auto &a : arter) {
        SCOPED_TRACE(a.Type);
        // The controller is the same for all the rows, so the sets of the kind before have to be
        // switched off again as well.
        FController->NewTemplate(QString::fromLatin1(a.Type));
        EXPECT_EQ(FController->GetSkabelontype(), QString::fromLatin1(a.Type));
        EXPECT_EQ(FController->CurrentTemplate()->GetPropertyByName(QStringLiteral("niveau")).toString(),
            QStringLiteral("L"));
        QStringList aktive;
        for (TReportDataSet *saet : FController->EnabledDataSets())
            aktive << saet->UserName();
        // Compared with their order, which is that of DataSets().
        EXPECT_EQ(aktive, a.Saet);
        // The sets registered must be just the enabled ones, in the same order.
        EXPECT_EQ(FController->RegisteredDataSets(), FController->EnabledDataSets());
    }

    // The first missing (or empty where one object is needed) list of the kind raises its text.
    TNew<TUdskKundeStateCO> kunde = MakeNew<TUdskKundeStateCO>();
    // Fills the invoice's lists except the lines, using a customer even where another class
    // belongs. That is enough because CheckData asks whether a list is there, and for some whether
    // it is empty, but does not read the objects.
    const std::function<void(TOpsaetningUdskrifterController &)> udenLinier = [&](TOpsaetningUdskrifterController &C) {
        for (auto saet : {&TOpsaetningUdskrifterController::SetEjendom, &TOpsaetningUdskrifterController::SetFakturaer,
                 &TOpsaetningUdskrifterController::SetKunder, &TOpsaetningUdskrifterController::SetLeveringsoplysninger,
                 &TOpsaetningUdskrifterController::SetIndbetalingsmaader,
                 &TOpsaetningUdskrifterController::SetBetalingsbetingelser})
            (C.*saet)({kunde.get()});
    };
    // Adds a line list without lines, which counts as set: an invoice may have no lines, but the
    // list must have been given.
    const std::function<void(TOpsaetningUdskrifterController &)> alleFaktura = [&](TOpsaetningUdskrifterController &C) {
        udenLinier(C);
        C.SetFakturalinier();
    };
    // Fejl is the text expected from CheckData, or nullptr where the check must pass.
    const struct
    {
        const char *Navn;
        const char *Type;
        std::function<void(TOpsaetningUdskrifterController &)> Data;
        const char *Fejl;
    } tjek[] = {
        {"no template kind", "", {}, "Controller er ikke korrekt initialiseret."},
        {"invoice, nothing set", "UDSKTYPE_FAKTURA", {}, "Mangler ejendomsdata"},
        {"invoice, empty lines are enough", "UDSKTYPE_FAKTURA", alleFaktura, nullptr},
        {"invoice, empty customers", "UDSKTYPE_ORDRE",
            [&](TOpsaetningUdskrifterController &C) {
                // The later call replaces the customer that alleFaktura has set. An empty customer
                // list counts as missing, unlike an empty line list.
                alleFaktura(C);
                C.SetKunder();
            },
            "Mangler kundedata"},
        {"invoice, lines absent", "UDSKTYPE_GIRO", udenLinier, "Mangler fakturaliniedata"},
        {"quote needs neither delivery nor lines", "UDSKTYPE_TILBUD",
            [&](TOpsaetningUdskrifterController &C) {
                // Neither delivery details nor lines are set here, and the quote passes, where an
                // invoice would be refused for the lines.
                for (auto saet : {&TOpsaetningUdskrifterController::SetEjendom,
                         &TOpsaetningUdskrifterController::SetKunder, &TOpsaetningUdskrifterController::SetFakturaer,
                         &TOpsaetningUdskrifterController::SetIndbetalingsmaader,
                         &TOpsaetningUdskrifterController::SetBetalingsbetingelser})
                    (C.*saet)({kunde.get()});
            },
            nullptr},
        {"statement without its head", "UDSKTYPE_KONTOUDTOG", {}, "Mangler kontoudtogdata"},
        {"statement without lines", "UDSKTYPE_KONTOUDTOG",
            [&](TOpsaetningUdskrifterController &C) {
                // The statement's own head is asked for first: the case above sets nothing and
                // gets the head's text, where an invoice with nothing set gets the property's.
                // With head, property and customer in place, the lines are what is left to miss.
                C.SetKontoudtog({kunde.get()});
                C.SetEjendom({kunde.get()});
                C.SetKunder({kunde.get()});
            },
            "Mangler kontoliniedata"},
        {"item list with an empty item list", "UDSKTYPE_VARELISTE",
            [&](TOpsaetningUdskrifterController &C) {
                C.SetEjendom({kunde.get()});
                C.SetVarer();
            },
            nullptr},
        {"debtor list without its head", "UDSKTYPE_DEBITORLISTE",
            [&](TOpsaetningUdskrifterController &C) { C.SetEjendom({kunde.get()}); }, "Mangler debitorlistedata"},
        {"customer list", "UDSKTYPE_KUNDELISTE",
            [&](TOpsaetningUdskrifterController &C) { C.SetEjendom({kunde.get()}); }, "Mangler kundedata"},
        {"another kind checks nothing", "UDSKTYPE_UKENDT", {}, nullptr},
    };
    for (const auto &t : tjek) {
        SCOPED_TRACE(t.Navn);
        // A new template also has to drop the data lists: "invoice, lines absent" would otherwise
        // pass on the empty line list of an earlier case, and the customer list would find the
        // statement's customer.
        FController->NewTemplate(QString::fromLatin1(t.Type));
        if (t.Data)
            t.Data(*FController);
        try {
            FController->CheckData();
            EXPECT_EQ(t.Fejl, nullptr) << "passed";
        } catch (const Exception &E) {
            // An exception in a case that should pass ends the test here and shows its text.
            ASSERT_NE(t.Fejl, nullptr) << E.Message().toStdString();
            EXPECT_EQ(E.Message(), QString::fromUtf8(t.Fejl));
        }
    }
    // Nothing printed and no dialog when the data are missing.
    FController->NewTemplate(QStringLiteral("UDSKTYPE_FAKTURA"));
    // Print is asked to show its dialog, but the data are checked before that, so no answer to a
    // dialog has been prepared here.
    EXPECT_THROW(FController->Print(true), Exception);
    EXPECT_THROW(FController->Preview(), Exception);
    EXPECT_FALSE(FController->Printed());
}

TEST_F(UdskriftControllerTest, LoadingTemplates)
{
    IndlaesFakturaSkabelon();
    EXPECT_EQ(FController->GetSkabelontype(), QStringLiteral("UDSKTYPE_FAKTURA"));
    ASSERT_EQ(FController->Design().Pages().size(), 1u);
    EXPECT_TRUE(FController->Design().FindObject(QStringLiteral("Nr")));
    // Loading a design and writing it out again gives the stored text back unchanged.
    EXPECT_EQ(FController->DesignText(), FSkabelon->skabelon());

    // A text that is no design raises and leaves the current template and design alone, so nothing
    // overwrites the stored text with another design.
    auto odelagt = Skabelon(QStringLiteral("UDSKTYPE_KUNDELISTE"));
    odelagt->Setskabelon(QStringLiteral("FRX-binary\x01\x02"));
    // The failure has its own exception class here, while a missing file below is expected as the
    // general one.
    EXPECT_THROW(FController->LoadTemplate(odelagt.get()), EReportDesign);
    EXPECT_EQ(FController->CurrentTemplate(), FSkabelon.get());
    EXPECT_TRUE(FController->Design().FindObject(QStringLiteral("Nr")));

    // From a file the design becomes the template's text; a missing file raises.
    QFile fil(Sti("skabelon.xml"));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(DesignBytesOf(QStringLiteral("Fra fil")));
    fil.close();
    auto fraFil = Skabelon(QStringLiteral("UDSKTYPE_VARELISTE"));
    fraFil->Setfilename(Sti("skabelon.xml"));
    FController->LoadTemplate(fraFil.get());
    EXPECT_EQ(FController->CurrentTemplate(), fraFil.get());
    // The template had no text before; the file's XML has been put into it, so storing the
    // template now would store the design.
    EXPECT_TRUE(fraFil->skabelon().contains(QStringLiteral("Fra fil")));
    EXPECT_TRUE(FController->Design().FindObject(QStringLiteral("FraFil")));
    // The template has a text by now, but a file name that leads nowhere raises all the same and
    // the text is not used in its place.
    fraFil->Setfilename(Sti("findes-ikke.xml"));
    EXPECT_THROW(FController->LoadTemplate(fraFil.get()), Exception);

    // A template without a design prints nothing of the one before it.
    auto tom = Skabelon(QStringLiteral("UDSKTYPE_KUNDELISTE"));
    FController->LoadTemplate(tom.get());
    EXPECT_TRUE(FController->Design().Pages().empty());
    FController->ReleaseTemplate();
    // Without a template the kind is empty, not that of the last one.
    EXPECT_TRUE(FController->GetSkabelontype().isEmpty());
}

TEST_F(UdskriftControllerTest, APdfFileHoldsTheFilledFieldsAndIsRemembered)
{
    FyldFaktura();
    IndlaesFakturaSkabelon();
    ASSERT_TRUE(FController->ExportPdf(QStringLiteral("fak4711.pdf")));
    // The export makes its own folder, fakturering, below TMPDIR, which SetUp has turned to the
    // test's folder.
    const QString fil = FMappe.filePath(QStringLiteral("fakturering/fak4711.pdf"));
    ASSERT_TRUE(QFile::exists(fil));
    EXPECT_EQ(FController->PdfFiles(), QStringList({fil}));
    const QString tekst = PdfTekst(fil);
    // The last text shows that a memo prints the RTF line as plain text.
    for (const char *felt : {"Kunde: Kunde A/S", "Faktura nr. 4711", "Linie: Gødning", "Linie: Rich linie"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(felt))) << felt << " in " << tekst.toStdString();

    // The same name twice is listed twice; a name with a folder is refused before anything is written. The
    // designer's preview keeps showing Report(), laid out anew in place.
    const TReport *sider = &FController->Report();
    ASSERT_TRUE(FController->ExportPdf(QStringLiteral("fak4711.pdf")));
    // The addresses are compared: the pages must be laid out again in the same report object, or a
    // preview holding it would be left with a report that is gone.
    EXPECT_EQ(&FController->Report(), sider);
    EXPECT_EQ(FController->PdfFiles(), QStringList({fil, fil}));
    for (const char *navn : {"../fak.pdf", "a/fak.pdf", "", ".."})
        EXPECT_THROW(FController->ExportPdf(QString::fromLatin1(navn)), Exception) << navn;
    // Seen from the folder fakturering, "../fak.pdf" would have landed here.
    EXPECT_FALSE(QFile::exists(FMappe.filePath(QStringLiteral("fak.pdf"))));
    EXPECT_EQ(FController->PdfFiles().size(), 2);

    // Missing data: the fields show the failure text.
    FController->SetKunder();
    ASSERT_TRUE(FController->ExportPdf(QStringLiteral("tom.pdf")));
    EXPECT_TRUE(PdfTekst(FMappe.filePath(QStringLiteral("fakturering/tom.pdf")))
                    .contains(QStringLiteral("<err: recNo 0 not valid>")));
}

TEST_F(UdskriftControllerTest, FilesHandedToAMailStayWhenTheOthersAreCleared)
{
    FyldFaktura();
    IndlaesFakturaSkabelon();
    const QString mailet = FMappe.filePath(QStringLiteral("fakturering/fak4711.pdf"));
    const QString andet = FMappe.filePath(QStringLiteral("fakturering/fak4712.pdf"));

    // Not handed over: false with the reason, the files kept for another try.
    MailProgram(3);
    ASSERT_TRUE(FController->ExportPdf(QStringLiteral("fak4711.pdf")));
    EXPECT_FALSE(FController->SendPdfMail(QStringLiteral("Faktura"), QStringLiteral("Hermed"), QString(), QString(),
        QString(), QStringLiteral("kunde@example.dk")));
    EXPECT_TRUE(FController->LastOutputError().startsWith(QStringLiteral("3: Der er ikke noget mailprogram")))
        << FController->LastOutputError().toStdString();
    // The failure is shown to the user in one message box, besides being returned and kept in
    // LastOutputError.
    EXPECT_EQ(FBokse.size(), 1);
    EXPECT_EQ(FController->PdfFiles(), QStringList({mailet}));

    MailProgram(0);
    // Sends the file still listed from the failed try; nothing is exported again in between.
    EXPECT_TRUE(FController->SendPdfMail(QStringLiteral("Faktura"), QStringLiteral("Hermed"), QString(), QString(),
        QString(), QStringLiteral("kunde@example.dk")));
    EXPECT_TRUE(FController->LastOutputError().isEmpty());
    EXPECT_TRUE(FController->PdfFiles().isEmpty());
    // The mail program reads the attachment when it sends the mail, later than the hand-over.
    EXPECT_TRUE(QFile::exists(mailet));

    // A second file beside the mailed one shows what is cleared: the listed file is deleted, and
    // the one handed over, no longer in the list, stays.
    ASSERT_TRUE(FController->ExportPdf(QStringLiteral("fak4712.pdf")));
    FController->ClearPdfFiles();
    EXPECT_TRUE(FController->PdfFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(andet));
    EXPECT_TRUE(QFile::exists(mailet));

    // A later run's controller clears what this one mailed.
    TOpsaetningUdskrifterController senere;
    senere.ClearPdfFiles();
    EXPECT_FALSE(QFile::exists(mailet));
}

TEST_F(UdskriftControllerTest, PrintingSendsThePagesToTheChosenQueue)
{
    // The state is shared with the fake queue, so the jobs it has taken can be read here after
    // each print.
    const std::shared_ptr<TFakePrintKoeTilstand> koe = TFakePrintKoe::Installer();
    FyldFaktura();
    IndlaesFakturaSkabelon();
    int dialoger = 0;
    TPrintValg valgt{QStringLiteral("Lager"), 2};
    bool annuller = false;
    // The lambda refers to valgt and annuller, so the answer can be changed between the prints
    // without setting the dialog again.
    TOpsaetningUdskrifterController::SetPrintDialog([&](QWidget *, TPrintValg &Valg) {
        ++dialoger;
        if (annuller)
            return false;
        Valg = valgt;
        return true;
    });

    // Without a dialog the run's current printer takes one copy.
    EXPECT_TRUE(FController->Print(false));
    EXPECT_TRUE(FController->Printed());
    ASSERT_EQ(koe->Udskrifter.size(), 1u);
    EXPECT_EQ(koe->Udskrifter[0].Printer, QStringLiteral("Kontor"));
    EXPECT_EQ(koe->Udskrifter[0].Titel, QStringLiteral("Test faktura"));
    EXPECT_TRUE(koe->Udskrifter[0].Indhold.startsWith("%PDF"));
    // The queue was given a temporary file, which is gone when Print returns; the fake has kept
    // its content.
    EXPECT_FALSE(QFile::exists(koe->Udskrifter[0].Fil));

    // The dialog's printer and copies; a batch keeps them without asking again.
    EXPECT_TRUE(FController->Print(true));
    EXPECT_EQ(dialoger, 1);
    // One job from before and two new ones: the two copies arrive at the queue as two jobs.
    ASSERT_EQ(koe->Udskrifter.size(), 3u);
    EXPECT_EQ(koe->Udskrifter[2].Printer, QStringLiteral("Lager"));
    FController->ReusePrintOptions = true;
    // The dialog's answer is changed so that asking again would show: it would give one job for
    // Kontor, four in all, and not two more for Lager, which makes five.
    valgt = {QStringLiteral("Kontor"), 1};
    EXPECT_TRUE(FController->Print(true));
    EXPECT_EQ(dialoger, 1);
    ASSERT_EQ(koe->Udskrifter.size(), 5u);
    EXPECT_EQ(koe->Udskrifter[4].Printer, QStringLiteral("Lager"));
    // Switched off again, or the cancelled dialog below would not be asked for at all.
    FController->ReusePrintOptions = false;

    // A cancelled dialog prints nothing and keeps the saved choice.
    annuller = true;
    EXPECT_FALSE(FController->Print(true));
    // Printed() tells of the last call, so it is false again although earlier prints went through.
    EXPECT_FALSE(FController->Printed());
    EXPECT_EQ(koe->Udskrifter.size(), 5u);
    ASSERT_TRUE(FController->SavedPrintOptions());
    EXPECT_EQ(FController->SavedPrintOptions()->Printer, QStringLiteral("Lager"));

    // A refused job reaches the caller with the queue's reason, and nothing counts as printed.
    koe->Afviser[QStringLiteral("Lager")] = QStringLiteral("Printeren Lager er stoppet");
    try {
        FController->Print(false);
        FAIL() << "the refusal was not raised";
    } catch (const EUdskrivningAfvist &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Printeren Lager er stoppet"));
    }
    EXPECT_FALSE(FController->Printed());
    EXPECT_EQ(koe->Udskrifter.size(), 5u);
}

TEST_F(UdskriftControllerTest, PrintingFromThePreviewClosesItAndCounts)
{
    const std::shared_ptr<TFakePrintKoeTilstand> koe = TFakePrintKoe::Installer();
    FyldFaktura();
    IndlaesFakturaSkabelon();
    // Accepts without touching the choice, so the job goes to the printer already proposed,
    // Kontor.
    TOpsaetningUdskrifterController::SetPrintDialog([](QWidget *, TPrintValg &) { return true; });
    bool vist = false;
    // The handler is set up before Preview, which does not return until its window is closed. The
    // click on btnUdskriv both prints and closes the window, so nothing else has to end the call.
    VedDialog<QDialog>(qApp, [&](QDialog *Vindue) {
        vist = Vindue->findChild<TQ27frxPreview *>(QStringLiteral("frxPreview")) != nullptr;
        Vindue->findChild<QPushButton *>(QStringLiteral("btnUdskriv"))->click();
    });
    EXPECT_TRUE(FController->Preview());
    EXPECT_TRUE(vist);
    EXPECT_EQ(koe->Udskrifter.size(), 1u);

    // Closed without printing: false. A refused job shows its reason and keeps the preview open.
    koe->Afviser[QStringLiteral("Kontor")] = QStringLiteral("Printeren Kontor er stoppet");
    VedDialog<QDialog>(qApp, [](QDialog *Vindue) {
        // The queue refuses this job, so the window stays open and the handler has to press btnLuk
        // itself; otherwise Preview would not return.
        Vindue->findChild<QPushButton *>(QStringLiteral("btnUdskriv"))->click();
        EXPECT_TRUE(Vindue->isVisible());
        Vindue->findChild<QPushButton *>(QStringLiteral("btnLuk"))->click();
    });
    EXPECT_FALSE(FController->Preview());
    // The print that went through showed no box; the refusal is the only one.
    EXPECT_EQ(FBokse, QStringList({QStringLiteral("Printeren Kontor er stoppet")}));
}

TEST_F(UdskriftControllerTest, RichLineTextsAndLogosDuringOutputOnly)
{
    FyldFaktura();
    QByteArray logo;
    {
        QImage billede(4, 4, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled; the red is what the logo is
        // recognised by later.
        billede.fill(Qt::red);
        QBuffer ud(&logo);
        ud.open(QIODevice::WriteOnly);
        billede.save(&ud, "PNG");
    }
    QList<int> spurgt;
    // Notes the numbers asked for and has a picture for number 3 alone, so a wrong number would
    // show both in spurgt and as a missing logo.
    TOpsaetningUdskrifterController::SetLogoHenter([&](int Nummer) {
        spurgt << Nummer;
        return Nummer == 3 ? logo : QByteArray();
    });
    FSkabelon = Skabelon(QStringLiteral("UDSKTYPE_FAKTURA"), [](TReportDesign &D) {
        TDesignPage *side = D.AddPage();
        TDesignBand *titel = Band(side, TBandKind::ReportTitle);
        auto *billede = titel->Add<TDesignPicture>();
        billede->Name = QStringLiteral("Logo");
        // The tag makes this picture a place for a logo: the 3 after "logo" is the number the logo
        // source is asked for.
        billede->TagStr = QStringLiteral("logo3");
        billede->Bounds = QRectF(0, 0, 40, 20);
        TDesignBand *linier = Band(side, TBandKind::MasterData, QStringLiteral("Fakturalinie"));
        auto *rig = linier->Add<TDesignRichText>();
        rig->Name = QStringLiteral("LinieTekst");
        // The tag marks the view as one that takes the text of the line being printed in place of
        // its designed text.
        rig->TagStr = QStringLiteral("RTF");
        rig->Bounds = QRectF(0, 0, 400, 20);
        QTextDocument designet;
        designet.setPlainText(QStringLiteral("Linietekst"));
        QTextCursor alt(&designet);
        // The whole text is selected first, so that the format is merged into all of its
        // characters. This format is what a plain line text must come out in.
        alt.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Courier New")});
        format.setFontPointSize(14);
        format.setFontItalic(true);
        format.setForeground(QColor(Qt::blue));
        alt.mergeCharFormat(format);
        rig->Rtf = Rtf::Skriv(designet);
    });
    FController->LoadTemplate(FSkabelon.get());
    // Copied before the output so that it can be compared with the design afterwards.
    const QString designetRtf
        = static_cast<TDesignRichText *>(FController->Design().FindObject(QStringLiteral("LinieTekst")))->Rtf;
    FController->PrepareReport();

    // The logo is fetched once, although the band below repeats for two lines.
    EXPECT_EQ(spurgt, QList<int>({3}));
    std::vector<const TReportRichText *> tekster;
    const TReportPicture *vistLogo = nullptr;
    for (const auto &objekt : FController->Report().Page(0).Objects()) {
        // The cast is unchecked, so the kind is asked for first.
        if (objekt->Kind() == TReportObjectKind::RichText)
            tekster.push_back(static_cast<const TReportRichText *>(objekt.get()));
        if (objekt->Kind() == TReportObjectKind::Picture)
            vistLogo = static_cast<const TReportPicture *>(objekt.get());
    }
    ASSERT_TRUE(vistLogo);
    EXPECT_EQ(vistLogo->Picture.pixelColor(1, 1), QColor(Qt::red));
    // One rich text for each invoice line, in the order of the lines.
    ASSERT_EQ(tekster.size(), 2u);
    // A plain line text takes the view's designed font; a rich one keeps its own.
    QTextDocument foerste;
    Rtf::Laes(tekster[0]->Rtf, foerste);
    EXPECT_EQ(foerste.toPlainText(), QString::fromUtf8("Gødning"));
    QTextCursor start(&foerste);
    // charFormat() describes the character before the cursor, so the cursor is moved past the
    // first one.
    start.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(start.charFormat().font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(qRound(start.charFormat().font().pointSizeF()), 14);
    EXPECT_TRUE(start.charFormat().font().italic());
    EXPECT_EQ(start.charFormat().foreground().color(), QColor(Qt::blue));
    // The rich text arrives as the very string the line holds, not read and written anew.
    EXPECT_EQ(tekster[1]->Rtf, FLinier[1]->tekst());
    // The designed font is kept under the view's name; at() throws if the view was not recorded,
    // which fails the test.
    const TRTFAttributes &kept = FController->RtfAttributes().at(QStringLiteral("LinieTekst"));
    EXPECT_EQ(kept.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(kept.Size, 14);

    // The template keeps neither the logo nor a line's text.
    const auto *designLogo = static_cast<TDesignPicture *>(FController->Design().FindObject(QStringLiteral("Logo")));
    EXPECT_TRUE(designLogo->Picture.isNull());
    EXPECT_EQ(static_cast<TDesignRichText *>(FController->Design().FindObject(QStringLiteral("LinieTekst")))->Rtf,
        designetRtf);
    // Compares the whole design, so a change the output left in any other object would be found as
    // well.
    EXPECT_EQ(FController->DesignText(), FSkabelon->skabelon());
}

TEST_F(UdskriftControllerTest, TheCurrentTemplatesDesignIsChecked)
{
    // No template: nothing to check.
    EXPECT_NO_THROW(FController->ValidateTemplate());

    // Gives the exception's text, or an empty one when the check passes, so both outcomes can be
    // compared in the same way.
    const auto fejl = [this] {
        try {
            FController->ValidateTemplate();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    };
    // The invoice template's line band lacks the line fields; checked by its kind.
    IndlaesFakturaSkabelon();
    // The exception's text is just the code in digits; the explanation is found in LastErrorText.
    EXPECT_EQ(fejl(), QStringLiteral("1632004"));
    EXPECT_EQ(FController->LastErrorCode(), 1632004);
    EXPECT_FALSE(FController->LastErrorText().isEmpty());

    // A customer list is checked for its stored size only: just over 512 KiB of text.
    auto stor = Skabelon(QStringLiteral("UDSKTYPE_KUNDELISTE"), [](TReportDesign &D) {
        // The memo alone has 524288 characters, which is 512 KiB, and the XML around it takes the
        // text past the limit.
        Memo(Band(D.AddPage(), TBandKind::ReportTitle), QString(512 * 1024, QLatin1Char('x')));
    });
    FController->LoadTemplate(stor.get());
    EXPECT_EQ(fejl(), QStringLiteral("1632006"));
    // For the size check the text holds the limit itself, in KiB.
    EXPECT_EQ(FController->LastErrorText(), QStringLiteral("512"));
    // The design in the controller is made small while the template object keeps its long text.
    // The check then passes, so the size is taken from the current design. The memo is the
    // design's only object, which makes front() and the cast right.
    FController->Design().AllObjects().front()->Name = QStringLiteral("M");
    static_cast<TDesignMemo *>(FController->Design().AllObjects().front())->Text = QStringLiteral("[Kunde.\"Navn\"]");
    EXPECT_EQ(fejl(), QString());
    // The last error stays until the next one.
    EXPECT_EQ(FController->LastErrorCode(), 1632006);
}

} // namespace OpsaetningUdskrifterControllerTest
