// "Stamdata faktura" against the stand-in as DEMO on Østergård (10001): the master data as the server keeps
// them, saved by OK only when changed and never by "Ann&uller"; the date proposal kept on its own; and a
// template chosen with F4 in the chooser of its kind.

#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/StamdataFaktureringStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/FStamdataFakturering.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FStamdataFaktureringTest {

// Opens the master data form as often as a test needs and looks past it into the database. Many
// checks rest on a change made there while the form is open: it survives OK when the form saved
// nothing and is lost when the form wrote its own copy back.
class FStamdataFaktureringTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        // The modules' classes are registered before the base SetUp starts the session, so that
        // they are in place when the session and the forms ask for them.
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The form is closed while the session it works on still exists.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // FForm owns the form, and a new call replaces it, so a pointer from an earlier call must not
    // be used afterwards. The new form is built before the old one is destroyed.
    TfrmStamdataFakturering *Aabn()
    {
        FForm = std::make_unique<TfrmStamdataFakturering>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        return FForm.get();
    }

    // Whether the stored master data hold Tekst, as the server keeps them.
    bool Gemt(const std::string &Tekst) const
    {
        // instr finds the text wherever it stands in the JSON, with upper and lower case kept
        // apart. The text is put straight into the statement, so it must not hold an apostrophe.
        return Count("SELECT count(*) FROM faktura_stamdata WHERE system_nummer = 5001 AND instr(vaerdi, '" + Tekst
                   + "') > 0")
            == 1;
    }

    std::unique_ptr<TfrmStamdataFakturering> FForm;
};

TEST_F(FStamdataFaktureringTest, OkSavesWhatChangedAndCancelSavesNothing)
{
    auto *form = Aabn();
    EXPECT_EQ(form->edWebadresse->text(), QStringLiteral("www.oestergaard.dk"));
    // The address can be read at once, but the field may be enabled a little later; the test goes
    // on when it can be edited.
    ASSERT_TRUE(VentPaa([&] { return form->edWebadresse->isEnabled(); }));
    EXPECT_TRUE(form->edFaktura->isReadOnly());
    EXPECT_FALSE(form->edOrdre->isReadOnly());
    EXPECT_EQ(form->rgForslagTilFakturadato->ItemIndex(), 0);

    // Unchanged, OK saves nothing: what an administrator stored meanwhile stays.
    Execute("UPDATE faktura_stamdata SET vaerdi = json_set(vaerdi, '$.webAdresse', 'udefra.dk') WHERE "
            "system_nummer = 5001");
    form->btnLuk->click();
    EXPECT_EQ(form->result(), Q27ModalResult::mrOk);
    EXPECT_TRUE(Gemt("udefra.dk"));

    // A changed address goes with OK, not with "Ann&uller".
    form = Aabn();
    EXPECT_EQ(form->edWebadresse->text(), QStringLiteral("udefra.dk"));
    form->edWebadresse->setFocus();
    form->edWebadresse->selectAll();
    QTest::keyClicks(form->edWebadresse, QStringLiteral("www.ny.dk"));
    // The new address has been typed but not stored, so the database must still hold the one from
    // before.
    form->pbAnnuller->click();
    EXPECT_TRUE(Gemt("udefra.dk"));

    form = Aabn();
    form->edWebadresse->setFocus();
    form->edWebadresse->selectAll();
    QTest::keyClicks(form->edWebadresse, QStringLiteral("www.ny.dk"));
    form->btnLuk->click();
    EXPECT_EQ(form->result(), Q27ModalResult::mrOk);
    EXPECT_TRUE(Gemt("www.ny.dk"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
}

TEST_F(FStamdataFaktureringTest, TheDateProposalAloneIsKeptAsTheSettingWithoutSavingTheMasterData)
{
    auto *form = Aabn();
    ASSERT_TRUE(VentPaa([&] { return form->rgForslagTilFakturadato->isEnabled(); }));
    // Changes the address behind the open form as a marker: if OK saved the master data along with
    // the date proposal, the form's older address would overwrite it.
    Execute("UPDATE faktura_stamdata SET vaerdi = json_set(vaerdi, '$.webAdresse', 'udefra.dk') WHERE "
            "system_nummer = 5001");
    form->rgForslagTilFakturadato->Button(1)->click();
    form->btnLuk->click();
    // Reads the setting's own value, not a number of rows: 1 is the index of the button that was
    // clicked.
    EXPECT_EQ(Count("SELECT vaerdi FROM ejendom_tal_konfiguration WHERE system_nummer = 5001 AND noegle = "
                    "'FAKTURA_NY_FAKTURA_DATO'"),
        1);
    EXPECT_TRUE(Gemt("udefra.dk"));
    // A new form has to read the choice back from the setting, since the first one's state is gone
    // with it.
    form = Aabn();
    EXPECT_EQ(form->rgForslagTilFakturadato->ItemIndex(), 1);
}

TEST_F(FStamdataFaktureringTest, F4ChoosesATemplateOfTheFieldsKind)
{
    Execute("INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
            "ajour_dato, ajour_ini) VALUES (1, 4, 5001, 'UDSKTYPE_KONTOUDTOG', 'Eget kontoudtog', '<design/>', "
            "20261201, 'DEMO')");
    // The database gives the new template its id, so the highest one is read right after the
    // insert and compared at the end with the id the form stored.
    const qint64 id = Count("SELECT max(id) FROM udskrift_skabelon");
    auto *form = Aabn();
    ASSERT_TRUE(VentPaa([&] { return form->edWebadresse->isEnabled(); }));

    // F4 in a field without a chooser opens nothing.
    bool aabnet = false;
    {
        // The handler belongs to this object, which goes at the end of the block, so that it
        // cannot answer the chooser opened further down in place of the second handler.
        QObject ingen;
        VedDialog<TfrmAabnSkabelon>(&ingen, [&](TfrmAabnSkabelon *Dialog) {
            aabnet = true;
            Dialog->btnAnnuller->click();
        });
        form->edWebadresse->setFocus();
        QTest::keyClick(form->edWebadresse, Qt::Key_F4);
        EXPECT_FALSE(aabnet);
    }
    QObject vent;

    QStringList typer;
    QString knap;
    // What the test wants to know of the chooser is copied out while it is open, because the
    // dialog may be gone once its button is clicked.
    VedDialog<TfrmAabnSkabelon>(&vent, [&](TfrmAabnSkabelon *Dialog) {
        knap = Dialog->btnOverfoer->text();
        // The enabled buttons are the kinds that can be chosen. F4 in the account statement field
        // must leave just that one.
        for (QRadioButton *type : Dialog->findChildren<QRadioButton *>())
            if (type->isEnabled())
                typer << type->text();
        TQ27Grid *grid = Dialog->grSkabelon;
        const TKOVObjectList *raekker = grid->GetObjectList();
        // Moves the cursor to the template inserted above. If it is not listed the cursor stays
        // where it was, and the check of the field's text fails.
        for (int i = 0; raekker && i < raekker->Count(); ++i)
            if (static_cast<TUdskriftSkabelonStateCO *>(raekker->Objects(i))->navn()
                == QStringLiteral("Eget kontoudtog"))
                grid->GotoCell(2, grid->FixedRows() + i);
        Dialog->btnOverfoer->click();
    });
    form->edKontoudtog->setFocus();
    QTest::keyClick(form->edKontoudtog, Qt::Key_F4);
    EXPECT_EQ(typer, QStringList{QStringLiteral("Kontoudtog")});
    EXPECT_EQ(knap, QString::fromUtf8("Ov&erfør"));
    // The field's text ends in a space that the template's own name does not have.
    EXPECT_EQ(form->edKontoudtog->text(), QStringLiteral("Eget kontoudtog "));
    form->btnLuk->click();
    EXPECT_EQ(form->result(), Q27ModalResult::mrOk);
    EXPECT_TRUE(Gemt("Eget kontoudtog"));
    // SQLite does not take a number from JSON as equal to a quoted text, so this also requires the
    // id to be stored as a string.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_stamdata WHERE system_nummer = 5001 AND "
                    "json_extract(vaerdi, '$.kontoudtogUdskLayoutIdx') = '"
                  + std::to_string(id) + "'"),
        1)
        << "the template's id goes with its name";
}

} // namespace FStamdataFaktureringTest
} // namespace StandinTest
