// The district's printout order, the export of professional information and the design packages against
// the stand-in: the previous year proposed, a period longer than a year or turned round kept in the dialog with
// its error, the order recorded by the server, and told, not sent again, when its answer is lost; the export
// written in the encoding its XML declares, without a byte-order mark, and nothing written for a blank answer or
// a wrong period; every package sent with the bytes of its file and the chosen one put into service, and nothing
// sent while a chosen file is gone.

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/forms/FDialogueKonfiguration.h"
#include "modules/udskrifter/forms/FUdlaesDataOpl.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FKredsBestilling.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FUdskrifterTest {

const int kSidsteAar = Kalender::IDag().year() - 1;

int Dato(int Aar, int MaanedDag)
{
    return Aar * 10000 + MaanedDag;
}

void SaetDato(TQ27DateEdit *Edit, int Dato)
{
    Edit->GetDate()->SetAsInteger(Dato);
    Edit->ShowValue();
}

class FUdskrifterTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 0}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FFiler.isValid());
        TfrmUdlaesDataOpl::SetFilVaelger([this](QWidget *, const QString &Forslag) {
            FForslag = Forslag;
            ++FSpurgt;
            return FFiler.filePath(QStringLiteral("ud"));
        });
    }

    void TearDown() override
    {
        TfrmUdlaesDataOpl::SetFilVaelger(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    QTemporaryDir FFiler;
    QString FForslag;
    int FSpurgt = 0;
};

TEST_F(FUdskrifterTest, TheDistrictOrderTakesAPeriodOfAtMostAYear)
{
    TfrmKredsBestilling form;
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.edFraDato->GetDate()->AsInteger(), Dato(kSidsteAar, 101));
    EXPECT_EQ(form.edTilDato->GetDate()->AsInteger(), Dato(kSidsteAar, 1231));

    const struct
    {
        const char *Hvad;
        int Fra;
        int Til;
        int Fejl;
    } afviste[] = {
        {"1 January to 1 January", Dato(kSidsteAar, 101), Dato(kSidsteAar + 1, 101),
            TfrmKredsBestilling::PeriodeForLang},
        {"to before from", Dato(kSidsteAar, 601), Dato(kSidsteAar, 531), 1501054},
    };
    for (const auto &c : afviste) {
        SCOPED_TRACE(c.Hvad);
        SaetDato(form.edFraDato, c.Fra);
        SaetDato(form.edTilDato, c.Til);
        QTest::mouseClick(form.btnUdskriv, Qt::LeftButton);
        EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(c.Fejl));
        EXPECT_NE(form.result(), Q27ModalResult::mrOk);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_udskrift"), 0);

    SaetDato(form.edFraDato, Dato(kSidsteAar, 101));
    SaetDato(form.edTilDato, Dato(kSidsteAar, 1231));
    QTest::mouseClick(form.btnUdskriv, Qt::LeftButton);
    EXPECT_EQ(form.result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_udskrift WHERE kreds_nr = 4 AND fra_dato = "
                  + std::to_string(Dato(kSidsteAar, 101)) + " AND til_dato = " + std::to_string(Dato(kSidsteAar, 1231))
                  + " AND bestilt_af = 'DEMO'"),
        1);
}

// The stand-in records the district's order and leaves the call unanswered.
class FKredsBestillingTabtSvarTest : public FUdskrifterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FUdskrifterTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("udskrivKredsUdskrift:1");
    }

    qint64 Bestillinger() { return Count("SELECT COUNT(*) FROM kreds_udskrift"); }
};

// The server lists no orders, so an order whose answer was lost is not looked for: the user is told it may be
// placed, the dialog stays open to be cancelled, and nothing is sent again without a key.
TEST_F(FKredsBestillingTabtSvarTest, AnOrderWhoseAnswerIsLostIsToldAndNotSentAgain)
{
    // "Etabler forbindelse": the session is opened anew.
    FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    const auto glem = qScopeGuard([this] { FSystem->SetReconnectHandler({}); });
    TfrmKredsBestilling form;
    form.show();
    QCoreApplication::processEvents();
    // The failure leaves the dialog for the program's own display of errors.
    bool muligvisGemt = false;
    try {
        form.btnUdskrivClick();
    } catch (const EKOVSaveException &E) {
        muligvisGemt = TabtSvar::ErMuligvisGemt(E.Error());
    }
    EXPECT_TRUE(muligvisGemt);
    EXPECT_NE(form.result(), Q27ModalResult::mrOk);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Bestillinger(), 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("udskrivKredsUdskrift")), 1) << "sent once, not again by itself";
    QTest::mouseClick(form.btnAnnuller, Qt::LeftButton);
    EXPECT_EQ(form.result(), Q27ModalResult::mrCancel);
    EXPECT_EQ(Bestillinger(), 1);
}

TEST_F(FUdskrifterTest, TheExportKeepsItsCharactersAndWritesNothingWithoutAnAnswer)
{
    Execute("UPDATE ejendom SET navn = 'Æblegård æøå' WHERE system_nummer = 5001");
    TfrmUdlaesDataOpl form;
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.eEjendomFra->GetValueAsInt64(), 1);
    EXPECT_EQ(form.eEjendomTil->GetValueAsInt64(), 9999);

    // Turned round, then a range without properties: nothing is asked and nothing written.
    SaetDato(form.edFraDato, Dato(kSidsteAar, 601));
    SaetDato(form.edTilDato, Dato(kSidsteAar, 531));
    QTest::mouseClick(form.btnUdlaesTilPC, Qt::LeftButton);
    EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(1501054));
    SaetDato(form.edFraDato, Dato(kSidsteAar, 101));
    SaetDato(form.edTilDato, Dato(kSidsteAar, 1231));
    form.eEjendomFra->setText(QStringLiteral("90000"));
    form.eEjendomTil->setText(QStringLiteral("90001"));
    QTest::mouseClick(form.btnUdlaesTilPC, Qt::LeftButton);
    EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(TfrmUdlaesDataOpl::IngenData));
    EXPECT_EQ(FSpurgt, 0);
    EXPECT_NE(form.result(), Q27ModalResult::mrOk);
    EXPECT_FALSE(QFile::exists(FFiler.filePath(QStringLiteral("ud.xml"))));

    form.eEjendomFra->setText(QStringLiteral("1"));
    form.eEjendomTil->setText(QStringLiteral("99999"));
    QTest::mouseClick(form.btnUdlaesTilPC, Qt::LeftButton);
    EXPECT_EQ(form.result(), Q27ModalResult::mrOk);
    EXPECT_EQ(FForslag,
        Kalender::IDag().toString(QStringLiteral("yyyyMMdd"))
            + QString::fromUtf8(" Fagoplysninger til Kontorløsning, kreds 4"));
    QFile fil(FFiler.filePath(QStringLiteral("ud.xml")));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray bytes = fil.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml")) << "no byte-order mark";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("Æblegård æøå").toUtf8()));
}

TEST(FUdskrifterEncoding, TheFileTakesTheEncodingTheDeclarationNames)
{
    const QString utf8 = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><fag>æøå</fag>");
    const QString latin1 = QString::fromUtf8("<?xml version='1.0' encoding='ISO-8859-1'?><fag>æøå</fag>");
    const QString uden = QString::fromUtf8("<fag>æøå</fag>");
    EXPECT_EQ(TfrmUdlaesDataOpl::Indkodet(utf8), utf8.toUtf8() + "\r\n");
    EXPECT_EQ(TfrmUdlaesDataOpl::Indkodet(latin1), latin1.toLatin1() + "\r\n");
    EXPECT_EQ(TfrmUdlaesDataOpl::Indkodet(uden), uden.toUtf8() + "\r\n");
    // A character the named encoding cannot hold is not replaced behind the user's back.
    EXPECT_TRUE(TfrmUdlaesDataOpl::Indkodet(QStringLiteral("<?xml encoding=\"ISO-8859-1\"?><a>Ω</a>")).isEmpty());
}

TEST_F(FUdskrifterTest, ThePackagesGoWithTheirFilesAndAChosenMissingFileStopsTheDeploy)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FSystem->SetaktuelBrugertype(12);
    const QString a = FFiler.filePath(QStringLiteral("a.pub"));
    const QString b = FFiler.filePath(QStringLiteral("b.pub"));
    for (const auto &[sti, indhold] : {std::pair{a, QByteArray("PUB-a\0", 6)}, std::pair{b, QByteArray("PUB-b")}}) {
        QFile fil(sti);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(indhold);
    }
    udskrifter::TUdskrifterFacadeStub stub;
    udskrifter::DialogueDeployStateArray linier;
    for (const QString &sti : {a, b}) {
        linier.append(std::make_shared<udskrifter::TDialogueDeployState>());
        linier.last()->setFilename(sti);
    }
    stub.saveDialogueDeploy(linier);
    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDYES; });

    TfrmDialogueKonfiguration form;
    form.show();
    QCoreApplication::processEvents();
    const TKOVObjectList *liste = form.grDialogueKonfiguration->GetObjectList();
    ASSERT_TRUE(liste && liste->Count() >= 2);
    static_cast<TDialogueDeployStateCO *>(liste->Items(0))->SetudVaelg(true);
    QTest::mouseClick(form.btnDeploy, Qt::LeftButton);
    EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(TfrmDialogueKonfiguration::Gennemfoert));
    const std::string iDag = Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy WHERE filename = ?1 AND indhold = x'5055422d6100' "
                    "AND deploy_dato = "
                      + iDag,
                  a),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy WHERE filename = ?1 AND indhold = CAST('PUB-b' AS BLOB) "
                    "AND deploy_dato = 0",
                  b),
        1);

    // The chosen file removed: refused by its name, and the other line's new content is not sent either.
    ASSERT_TRUE(QFile::remove(a));
    {
        QFile fil(b);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write("PUB-b2");
    }
    liste = form.grDialogueKonfiguration->GetObjectList();
    ASSERT_TRUE(liste && liste->Count() >= 2);
    static_cast<TDialogueDeployStateCO *>(liste->Items(0))->SetudVaelg(true);
    QTest::mouseClick(form.btnDeploy, Qt::LeftButton);
    ASSERT_TRUE(form.fmErrorPanel->HarLinier());
    EXPECT_TRUE(form.fmErrorPanel->LinjeTekst(0).contains(a));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_deploy WHERE indhold = CAST('PUB-b' AS BLOB)"), 1);
    SetMessageBoxHook(nullptr);
}

} // namespace FUdskrifterTest
} // namespace StandinTest
