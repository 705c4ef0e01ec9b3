// The dialog "Forskelsbeløb" against the stand-in on Østergård (property 10001), whose demo data hold the
// difference amounts of this year's, last year's and the year before last's statements: browsing, the one
// record that may be changed (last year's, the comparison date), a save by keyboard and a refused one,
// a failed read, the opening record of a property without any, and the check of the picture on closing.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/supplerende/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FOpgorelseForskelsbelobTest {

// A date as the dialog's date fields show it.
QString Vist(int Dato)
{
    return QStringLiteral("%1-%2-%3")
        .arg(Dato % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
}

class FOpgorelseForskelsbelobTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.LoggetPaa = false}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // The dialog at the record of the date, as Vis sets it up for the task of this year.
    std::unique_ptr<TfrmForskelsBelob> Dialog(int Dato)
    {
        auto dialog = std::make_unique<TfrmForskelsBelob>();
        dialog->SetSammenligningsdato(DemoDato(1, 1231));
        dialog->Hent(Dato);
        dialog->show();
        dialog->UpdateControlStates();
        return dialog;
    }

    static void Tryk(QPushButton *Knap)
    {
        ASSERT_TRUE(Knap->isEnabled()) << Knap->text().toStdString();
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
    }

    // Types Tekst over the field's value and leaves it with Enter.
    static void Skriv(TQ27ObjectNumEdit *Felt, const char *Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, QString::fromUtf8(Tekst));
        QTest::keyClick(Felt, Qt::Key_Return);
    }

    // The states of "Vis foregående", "Vis næste" and "Ny" and whether the numbers can be typed in, as
    // "1" and "0".
    static std::string Tilstand(TfrmForskelsBelob &Dialog)
    {
        Dialog.UpdateControlStates();
        std::string s;
        for (const QWidget *w : {static_cast<QWidget *>(Dialog.btnForrige), static_cast<QWidget *>(Dialog.btnNaeste),
                 static_cast<QWidget *>(Dialog.btnNy), static_cast<QWidget *>(Dialog.edTal[1][2])})
            s += w->isEnabled() ? '1' : '0';
        return s;
    }

    qint64 Kald(const char *Operation) const { return FServer->Log().count(QLatin1String(Operation)); }

    QStringList FBokse;
};

TEST_F(FOpgorelseForskelsbelobTest, TheRecordsAreBrowsedAndOnlyTheComparisonDateCanBeChanged)
{
    auto dialog = Dialog(DemoDato(0, 1231));
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(0, 1231)));
    EXPECT_EQ(dialog->edOpgoerelsesdatoForrige->text(), Vist(DemoDato(1, 1231)));
    EXPECT_EQ(dialog->edTal[1][1]->text(), QStringLiteral("63.500"));
    EXPECT_EQ(Tilstand(*dialog), "1000") << "this year's record only reads";

    Tryk(dialog->btnForrige);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    EXPECT_EQ(dialog->edTal[1][1]->text(), QStringLiteral("61.000"));
    EXPECT_EQ(Tilstand(*dialog), "1101");
    EXPECT_FALSE(dialog->edDato[1]->isEnabled());
    EXPECT_FALSE(dialog->edInitialer[0]->isEnabled());
    EXPECT_FALSE(dialog->edOpgoerelsesdato->isEnabled());
    EXPECT_EQ(dialog->edInitialer[1]->text(), QStringLiteral("DEMO"));
    EXPECT_TRUE(dialog->edTal[2][0]->text().isEmpty()) << "no sheep: the group shows empty";

    Tryk(dialog->btnForrige);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(2, 1231)));
    EXPECT_EQ(Tilstand(*dialog), "0100");
    Tryk(dialog->btnNaeste);
    Tryk(dialog->btnNaeste);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(0, 1231)));

    // A user who only reads changes nothing, not even on the comparison date.
    FSystem->SetreadAdgang(true);
    Tryk(dialog->btnForrige);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    EXPECT_EQ(Tilstand(*dialog), "1100");
}

// Without a later record "Vis næste" of the comparison date asks for the end of the task, which the server
// answers with the newest record before it.
TEST_F(FOpgorelseForskelsbelobTest, NextOfTheComparisonDateAsksForTheEndOfTheTask)
{
    Execute("DELETE FROM forskelsbeloeb WHERE opgoerelsesdato = " + std::to_string(DemoDato(0, 1231)));
    auto dialog = Dialog(DemoDato(1, 1231));
    EXPECT_EQ(Tilstand(*dialog), "1101");
    const qint64 foer = Kald("hentForskelsBeloeb");
    Tryk(dialog->btnNaeste);
    EXPECT_EQ(Kald("hentForskelsBeloeb"), foer + 1);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    EXPECT_EQ(Tilstand(*dialog), "1101");
}

TEST_F(FOpgorelseForskelsbelobTest, AChangedNumberIsSavedByEnterAndARefusedOneKeepsTheDialog)
{
    auto dialog = Dialog(DemoDato(1, 1231));
    Skriv(dialog->edTal[1][2], "905");
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(Count("SELECT count(*) FROM forskelsbeloeb WHERE system_nummer = 5001 AND opgoerelsesdato = "
                  + std::to_string(DemoDato(1, 1231)) + " AND medlemmer LIKE '%\"svinAntalDetteAar\":905%'"),
        1);
    const QDate idag = Kalender::IDag();
    EXPECT_EQ(dialog->edDato[1]->text(), Vist(idag.year() * 10000 + idag.month() * 100 + idag.day()));

    // A negative number of animals: refused, shown, and neither "Vis foregående" nor OK leaves the record.
    Skriv(dialog->edTal[0][2], "-5");
    ASSERT_EQ(dialog->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(dialog->fmErrorPanel->LinjeTekst(0), QString::fromUtf8("Et antal dyr kan ikke være negativt."));
    Tryk(dialog->btnForrige);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    Tryk(dialog->btnOK);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->edTal[0][2]->text(), QStringLiteral("-5"));
    EXPECT_EQ(Count("SELECT count(*) FROM forskelsbeloeb WHERE medlemmer LIKE '%-5%'"), 0);

    // "Fortryd" puts the stored value back; OK then closes without a save.
    dialog->Fortryd1->trigger();
    EXPECT_EQ(dialog->edTal[0][2]->text(), QStringLiteral("118"));
    Tryk(dialog->btnOK);
    EXPECT_FALSE(dialog->isVisible());
}

// A failed read leaves no record: only "Ny" is there. On Vestergård, which has no records, "Ny" makes the
// record of the comparison date, which can then be typed in.
TEST_F(FOpgorelseForskelsbelobTest, AFailedReadLeavesOnlyNewWhichMakesTheComparisonRecord)
{
    FSystem->aktueltMedlem()->SetsystemNummer(4711);
    auto dialog = Dialog(DemoDato(0, 1231));
    EXPECT_EQ(dialog->Forskel(), nullptr);
    EXPECT_EQ(dialog->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(Tilstand(*dialog), "0010");
    dialog.reset();

    FSystem->OpenMember(4, 10002, false);
    dialog = Dialog(DemoDato(0, 1231));
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(Tilstand(*dialog), "0010");
    Tryk(dialog->btnNy);
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    EXPECT_EQ(Tilstand(*dialog), "0101");
    EXPECT_EQ(Count("SELECT count(*) FROM forskelsbeloeb WHERE system_nummer = 5002"), 1);
}

// The server restarted under the dialog: the read meets the new session once and is repeated.
TEST_F(FOpgorelseForskelsbelobTest, AReadIsRepeatedOnceInTheNewSession)
{
    auto dialog = Dialog(DemoDato(0, 1231));
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Log().toStdString();
    Tryk(dialog->btnForrige);
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(dialog->edOpgoerelsesdato->text(), Vist(DemoDato(1, 1231)));
    // The first read, the one the new session refused, and its repeat.
    EXPECT_EQ(FServer->Log().count(QLatin1String("hentForskelsBeloeb")), 3);
}

// Every way out asks the server about the picture; the box comes only when the picture was calculated and
// the dialog's save touched it.
TEST_F(FOpgorelseForskelsbelobTest, ClosingAlwaysChecksThePictureAndTellsWhenItWasTouched)
{
    const qint64 foer = Kald("erBilledeBeroertTidlBeregnet");
    // The picture's pending error is shown in the dialog.
    const std::unique_ptr<TKOVError> ventende(
        TKOVError::CreateCode(QString(), 1790004, QString::fromUtf8("Tallene kan højst have 9 cifre.")));
    QString vist;
    VedDialog<TfrmForskelsBelob>(qApp, [&vist](TfrmForskelsBelob *Dialog) {
        vist = Dialog->fmErrorPanel->LinjeTekst(0);
        Tryk(Dialog->btnAnnuller);
    });
    TfrmForskelsBelob::Vis(nullptr, ventende.get(), QStringLiteral("BN"));
    EXPECT_EQ(vist, QString::fromUtf8("Tallene kan højst have 9 cifre."));
    VedDialog<TfrmForskelsBelob>(qApp, [](TfrmForskelsBelob *Dialog) { QTest::keyClick(Dialog, Qt::Key_Escape); });
    TfrmForskelsBelob::Vis(nullptr, nullptr, QStringLiteral("BN"));
    EXPECT_EQ(Kald("erBilledeBeroertTidlBeregnet"), foer + 2);
    EXPECT_TRUE(FBokse.isEmpty());

    Execute("INSERT INTO opgoerelsesbillede_beregning (system_nummer, billed_kode, dato_fra, dato_til, beroert) "
            "VALUES (5001, 'BN', "
        + std::to_string(DemoDato(0, 101)) + ", " + std::to_string(DemoDato(0, 1231)) + ", 0)");
    VedDialog<TfrmForskelsBelob>(qApp, [](TfrmForskelsBelob *Dialog) { Tryk(Dialog->btnOK); });
    TfrmForskelsBelob::Vis(nullptr, nullptr, QStringLiteral("BN"));
    EXPECT_TRUE(FBokse.isEmpty()) << "calculated and untouched";

    VedDialog<TfrmForskelsBelob>(qApp, [](TfrmForskelsBelob *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Forskelsbeløb"));
        Tryk(Dialog->btnForrige);
        Skriv(Dialog->edTal[1][5], "25");
        Tryk(Dialog->btnOK);
    });
    TfrmForskelsBelob::Vis(nullptr, nullptr, QStringLiteral("BN"));
    ASSERT_EQ(FBokse.size(), 1);
    EXPECT_TRUE(FBokse.first().startsWith(QString::fromUtf8("Billedet er beregnet før ændringen")))
        << FBokse.first().toStdString();
    EXPECT_EQ(Kald("erBilledeBeroertTidlBeregnet"), foer + 4);
}

} // namespace FOpgorelseForskelsbelobTest
} // namespace StandinTest
