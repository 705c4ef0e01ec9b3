// "Betalingsbetingelse" and "Indbetalingsmåde" against the stand-in as DEMO on Østergård (10001): ticking
// "Aktiv" on a row moves the member's setting to it, unticking leaves none; the country's terms take only
// "Aktiv" and cannot be deleted; "Ov&erfør" hands a saved row to the caller; a method's account number
// follows its type; a row that does not save keeps the dialog open.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FBetalingsBetingelserTest {

class FBetalingsBetingelserTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    template<class F>
    F *Aabn(bool TilladOverfoer = true)
    {
        auto *form = new F(nullptr, TilladOverfoer);
        FForm.reset(form);
        form->show();
        QApplication::setActiveWindow(form);
        EXPECT_TRUE(QTest::qWaitFor(
            [form] { return form->grid->GetObjectList() && form->grid->GetObjectList()->Count() > 0; }));
        return form;
    }

    int Raekke(int Nr) const
    {
        const TKOVObjectList *raekker = FForm->grid->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i)
            if (raekker->Objects(i)->GetPropertyByName(QStringLiteral("nr")).toInt() == Nr)
                return i;
        ADD_FAILURE() << "no row " << Nr;
        return 0;
    }

    // The current cell on row Nr's column Egenskab, the grid focused.
    void Celle(int Nr, const char *Egenskab)
    {
        TQ27Grid *grid = FForm->grid;
        int kolonne = -1;
        ASSERT_NE(grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne), nullptr);
        grid->setFocus();
        grid->GotoCell(kolonne, grid->FixedRows() + Raekke(Nr));
        QTRY_COMPARE(grid->Col(), kolonne);
    }

    // Leaves the current row for the next and back, which saves it.
    void ForladRaekke()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
    }

    QString Aktiv(const QString &Noegle) const
    {
        return Count("SELECT COUNT(*) FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = '"
                   + Noegle.toStdString() + "'")
            ? QStringLiteral("sat")
            : QString();
    }

    bool ErAktiv(int Nr, const QString &Noegle) const
    {
        const QString id = FForm->grid->GetObjectList()->Objects(Raekke(Nr))->ObjectID();
        return Count("SELECT COUNT(*) FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = '"
                       + Noegle.toStdString() + "' AND vaerdi = ?1",
                   id)
            == 1;
    }

    bool VistAktiv(int Nr) const
    {
        return FForm->grid->GetObjectList()->Objects(Raekke(Nr))->GetPropertyByName(QStringLiteral("aktiv")).toBool();
    }

    std::unique_ptr<TfrmAktivListe> FForm;
};

TEST_F(FBetalingsBetingelserTest, TickingAktivMovesTheSettingAndUntickingLeavesNone)
{
    const QString noegle = QStringLiteral("AKT_BETALBETING");
    Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    QTRY_VERIFY(ErAktiv(1, noegle));
    EXPECT_TRUE(VistAktiv(1));

    Celle(91, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    QTRY_VERIFY(ErAktiv(91, noegle));
    EXPECT_TRUE(VistAktiv(91));
    EXPECT_FALSE(VistAktiv(1)) << "the mark moved";
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());

    Celle(91, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    QTRY_VERIFY(Aktiv(noegle).isEmpty());
    EXPECT_FALSE(VistAktiv(91));

    // The marks are read from the setting when the dialog opens again.
    Execute("INSERT INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) VALUES (5001, 'AKT_BETALBETING', ?1)",
        FForm->grid->GetObjectList()->Objects(Raekke(93))->ObjectID());
    Aabn<TfrmBetalingsBetingelser>();
    EXPECT_TRUE(VistAktiv(93));
    EXPECT_FALSE(VistAktiv(1));
}

TEST_F(FBetalingsBetingelserTest, TheCountrysTermsTakeOnlyAktivAndStay)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(92, "navn");
    QTRY_VERIFY(!form->mniSlet->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "Ny tekst");
    ForladRaekke();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 92 AND navn LIKE 'Ny tekst%'"), 0);
    form->mniSlet->trigger();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 92"), 1);

    Celle(1, "navn");
    QTRY_VERIFY(form->mniSlet->isEnabled());
    QTRY_VERIFY(form->btnOverfoer->isEnabled());
}

TEST_F(FBetalingsBetingelserTest, ANewRowIsThePropertysAndIsSavedWhenLeft)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "nr");
    QTRY_VERIFY(form->mniNy->isEnabled());
    form->mniNy->trigger();
    // One new row at a time.
    QTRY_VERIFY(!form->mniNy->isEnabled());
    EXPECT_FALSE(form->btnOverfoer->isEnabled()) << "an unsaved row cannot be taken";
    auto *ny = dynamic_cast<TBetalBetingStateCO *>(form->AktuelRaekke());
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->niveau(), fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "Netto 30");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTRY_COMPARE(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE system_nummer = 5001 AND nr = 7 "
                       "AND navn = 'Netto 30'"),
        1);
}

TEST_F(FBetalingsBetingelserTest, ARowThatDoesNotSaveKeepsTheDialogOpenUntilUndone)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "navn");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::mouseClick(form->btnLuk, Qt::LeftButton);
    QTRY_VERIFY(form->fmErrorPanel->HarFejl());
    EXPECT_TRUE(form->isVisible()) << "a term without a name is refused";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 1 AND navn = 'Netto 21 dage'"), 1);

    Celle(1, "navn");
    form->mniFortryd->trigger();
    QTest::mouseClick(form->btnLuk, Qt::LeftButton);
    QTRY_VERIFY(!form->isVisible());
}

TEST_F(FBetalingsBetingelserTest, OverfoerHandsTheSavedRowToTheCallerOnlyWhereAllowed)
{
    TBetalBetingStateCO *valgt = nullptr;
    VedDialog<TfrmBetalingsBetingelser>(nullptr, [](TfrmBetalingsBetingelser *Dialog) {
        EXPECT_FALSE(Dialog->btnOverfoer->isEnabled());
        Dialog->btnLuk->click();
    });
    EXPECT_FALSE(TfrmBetalingsBetingelser::Vaelg(nullptr, valgt, false));
    EXPECT_EQ(valgt, nullptr);

    VedDialog<TfrmBetalingsBetingelser>(nullptr, [](TfrmBetalingsBetingelser *Dialog) {
        QTRY_VERIFY(Dialog->btnOverfoer->isEnabled());
        Dialog->btnOverfoer->click();
    });
    ASSERT_TRUE(TfrmBetalingsBetingelser::Vaelg(nullptr, valgt, true));
    ASSERT_NE(valgt, nullptr);
    EXPECT_EQ(valgt->nr(), 1) << "the first row by number";
    valgt->Free();
}

TEST_F(FBetalingsBetingelserTest, AMethodsAccountNumberFollowsItsType)
{
    auto *form = Aabn<TfrmIndbetalMaade>();
    const struct
    {
        int Nr;
        const char *Egenskab;
        bool Redigerbar;
    } regler[] = {
        {1, "regNr", true},
        {2, "regNr", false},
        {3, "kontoNr", false},
        {2, "kontoNr", true},
        {1, "kontoNr", true},
    };
    for (const auto &r : regler) {
        SCOPED_TRACE(std::to_string(r.Nr) + r.Egenskab);
        Celle(r.Nr, r.Egenskab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const bool redigeres = qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
        EXPECT_EQ(redigeres, r.Redigerbar);
        // Escape outside an editor would close the dialog.
        if (redigeres)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // A giro account takes eight characters, a bank account ten.
    Celle(2, "kontoNr");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1234567890");
    ForladRaekke();
    QTRY_COMPARE(Count("SELECT COUNT(*) FROM faktura_indbetalmaade WHERE nr = 2 AND konto_nr = '12345678'"), 1);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
}

TEST_F(FBetalingsBetingelserTest, TheChooserWithExplanationShowsItAndStillCloses)
{
    TIndbetalMaadeStateCO *valgt = nullptr;
    QString forklaring;
    VedDialog<TfrmIndbetalMaade>(nullptr, [&forklaring](TfrmIndbetalMaade *Dialog) {
        QTRY_VERIFY(Dialog->fmErrorPanel->HarLinier());
        forklaring
            = Dialog->fmErrorPanel->HarFejlkode(TfrmIndbetalMaade::Forklaring) ? QStringLiteral("1637036") : QString();
        Dialog->btnLuk->click();
    });
    EXPECT_FALSE(TfrmIndbetalMaade::VaelgMedForklaring(nullptr, valgt, true));
    EXPECT_EQ(forklaring, QStringLiteral("1637036"));
}

} // namespace FBetalingsBetingelserTest
} // namespace StandinTest
