// "Opsætning udskrifter" against the stand-in as DEMO on Østergård (10001, system 5001, district 4): Ctrl+Y's
// new template, the check before storing (a narrow name field, a design over 512 KiB), a country template
// stored as the property's own, the user types' store and delete rights, a stored design's unknown parts kept,
// the designer's arrow keys and undo through the menu, a design file of an unknown kind refused, and deletion
// with its questions.

#include <memory>
#include <string>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/Q27SpeedButton.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"
#include "modules/fakturering/forms/udskrift/FOpsaetningUdskrifter.h"
#include "modules/fakturering/forms/udskrift/SkabelonDesigner.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/ReportDesign.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FOpsaetningUdskrifterTest {

// An invoice template that passes the check, with an attribute and an element no client of ours knows.
const char kFaktura[]
    = R"(<report><page Name="Page1"><band Kind="PageHeader" Name="PageHeader1" Height="200" Fremtid="ja">)"
      R"(<memo Name="Navn" Top="0" Width="100" Height="18">[Kunde."Navn"]</memo>)"
      R"(<memo Name="Adresse" Top="20" Width="100" Height="18">[Kunde."Adresse1"]</memo>)"
      R"(<memo Name="By" Top="40" Width="100" Height="18">[Kunde."Postnr. og by"]</memo>)"
      R"(<memo Name="Nr" Top="60" Width="100" Height="18">[Faktura."Fakturanr."]</memo>)"
      R"(<memo Name="Dato" Top="80" Width="100" Height="18">[Faktura."Dato"]</memo>)"
      R"(<memo Name="Ialt" Top="100" Width="100" Height="18">[Faktura."I alt"]</memo>)"
      R"(<memo Name="Moms" Top="120" Width="100" Height="18">[Faktura."Moms"]</memo>)"
      R"(<memo Name="Cvr" Top="140" Width="100" Height="18">[Ejendom."CVRnr."]</memo>)"
      R"(<vandmaerke Tekst="KOPI"/></band>)"
      R"(<band Kind="MasterData" Name="Linier" Height="20" DataSet="Fakturalinie">)"
      R"(<memo Name="Antal" Width="60" Height="18">[Fakturalinie."Antal"]</memo>)"
      R"(<memo Name="Enhed" Left="70" Width="60" Height="18">[Fakturalinie."Enhed"]</memo>)"
      R"(<memo Name="Pris" Left="140" Width="60" Height="18">[Fakturalinie."Pris"]</memo>)"
      R"(<memo Name="Beloeb" Left="210" Width="60" Height="18">[Fakturalinie."Beløb"]</memo>)"
      R"(<richtext Name="Tekst" TagStr="RTF" Left="280" Width="300" Height="18"/>)"
      R"(</band></page></report>)";

// Each test starts with three stored templates, one per level, and the screen shown as the active
// window. The screen and the tests work on the same controller, so a test can act through the form
// and read the result through Controller(), Aktuel() and Vis(), or act on the controller and save
// through the form. Questions never wait for a user: FSvar answers them and FSpurgt keeps their
// texts.
class FOpsaetningUdskrifterTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would go on without a working session.
        if (HasFatalFailure())
            return;
        // Templates already in the table would disturb the counts by name and type that the tests
        // make.
        Execute("DELETE FROM udskrift_skabelon");
        // The level lies in the two numbers: 0/0 is the country, 4/0 the district and 4/5001 the
        // property. All three rows hold the same design and start at version 1, so a test sees one
        // successful save as version 2.
        const struct
        {
            int Kreds;
            int System;
            const char *Navn;
        } skabeloner[] = {{0, 0, "Land faktura"}, {4, 0, "Kreds faktura"}, {4, 5001, "Egen faktura"}};
        for (const auto &s : skabeloner)
            Execute("INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, "
                    "skabelon, ajour_dato, ajour_ini) VALUES (1, "
                    + std::to_string(s.Kreds) + ", " + std::to_string(s.System) + ", 'UDSKTYPE_FAKTURA', '" + s.Navn
                    + "', ?1, 20261201, 'DEMO')",
                QString::fromUtf8(kFaktura));
        // The hook is in place before the screen is created, so that no message box can stop the
        // test. It reads FSvar when a question comes, so a test can change the answer between two
        // steps.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt << Request.Text;
            return FSvar;
        });
        FForm = std::make_unique<TfrmOpsaetningUdskrifter>();
        FForm->resize(1280, 760);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        // The menu gets its state while the event loop runs, not in show(). A test that started
        // earlier could send a shortcut to an action that is still disabled.
        ASSERT_TRUE(VentPaaLoekken([this] { return FForm->Designer() && FForm->mniNySkabelon->isEnabled(); }));
    }

    void TearDown() override
    {
        // The form goes while the hook is still set, so a question asked during its destruction is
        // still answered. The hook must go too, as it holds a pointer to this fixture. TearDown
        // also runs after a failed SetUp, where FForm may be empty, and reset() then does nothing.
        FForm.reset();
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    TOpsaetningUdskrifterController &Controller() const { return *FSystem->udskriftController(); }
    TUdskriftSkabelonStateCO *Aktuel() const
    {
        // The result is null when no template is current, which the tests use as the sign that
        // nothing is open.
        return dynamic_cast<TUdskriftSkabelonStateCO *>(Controller().CurrentTemplate());
    }

    // The chooser that "Å&bn skabelon" opens next takes the template of that name with "Ov&erfør".
    void VaelgIAabn(const char *Navn)
    {
        // This only prepares the choice, so it must be called before the step that opens the
        // chooser. The grid's rows start with the fixed ones: with one fixed row, object 0 is on
        // row 1. When no template has the name, the row stays where it was and that template is
        // taken instead, which is why Aabn() checks the name afterwards.
        VedDialog<TfrmAabnSkabelon>(FForm.get(), [Navn](TfrmAabnSkabelon *Dialog) {
            TQ27Grid *grid = Dialog->grSkabelon;
            for (int i = 0; i < grid->GetObjectList()->Count(); ++i)
                if (static_cast<TUdskriftSkabelonStateCO *>(grid->GetObjectList()->Objects(i))->navn()
                    == QString::fromUtf8(Navn))
                    grid->SetRow(grid->FixedRows() + i);
            Dialog->btnOverfoer->click();
        });
    }

    // Opens the stored template of that name through "Å&bn skabelon" and "Ov&erfør".
    void Aabn(const char *Navn)
    {
        VaelgIAabn(Navn);
        FForm->AabnSkabelon();
        // Keys reach the screen again once the chooser has gone.
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isActiveWindow(); }));
        ASSERT_TRUE(Aktuel());
        ASSERT_EQ(Aktuel()->navn(), QString::fromUtf8(Navn));
    }

    // The pointer belongs to the current design. The tests look the object up again for each use
    // instead of keeping it across an edit, an undo or the opening of another template.
    TDesignObject *Vis(const char *Navn) const { return Controller().Design().FindObject(QString::fromUtf8(Navn)); }

    std::unique_ptr<TfrmOpsaetningUdskrifter> FForm;
    // The texts come in the order asked. A test that counts questions clears the list just before
    // the step it looks at, so that questions from opening or preparing are not counted.
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FOpsaetningUdskrifterTest, CtrlYStartsANewTemplateOfTheKindChosen)
{
    bool faktura = false;
    // The dialog is answered from inside the key click below, so the handler has to be ready
    // first. The kind is not clicked, only read: the invoice must be the one chosen beforehand. As
    // faktura starts as false, the test also fails if the dialog never comes.
    VedDialog<TfrmNySkabelon>(nullptr, [&faktura](TfrmNySkabelon *Dialog) {
        faktura = Dialog->rbFaktura->isChecked() && Dialog->rbFaktura->text() == "Faktura, Kreditnota og Kladde";
        Dialog->btnOk->click();
    });
    QTest::keyClick(FForm.get(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return Aktuel() != nullptr; }));
    EXPECT_TRUE(faktura);
    EXPECT_EQ(Aktuel()->skabelontype(), QStringLiteral("UDSKTYPE_FAKTURA"));
    // The information line follows in the screen's idle step.
    EXPECT_TRUE(VentPaaLoekken([this] {
        return FForm->lblSkabelontype->text() == QStringLiteral("Skabelontype: Faktura, kreditnota og kladde")
            && FForm->lblNiveau->text() == QStringLiteral("Niveau: L");
    })) << FForm->lblSkabelontype->text().toStdString()
        << "|" << FForm->lblNiveau->text().toStdString();
    EXPECT_FALSE(Controller().Design().Pages().empty()) << "the designer starts the new design with a page";
}

TEST_F(FOpsaetningUdskrifterTest, GemOfANewTemplateAsksForItsNameAndLevel)
{
    // A quote has no required fields: the new, empty design passes the check.
    Controller().NewTemplate(QStringLiteral("UDSKTYPE_TILBUD"));
    QString navn;
    VedDialog<TfrmGemSkabelon>(FForm.get(), [&navn](TfrmGemSkabelon *Dialog) {
        navn = Dialog->windowTitle();
        Dialog->btnAnnuller->click();
    });
    // Even the plain save opens the dialog here, as a new template has no stored row to write to.
    // The title is caught in navn, which stays empty if no dialog appears.
    FForm->Gem(false);
    EXPECT_EQ(navn, QStringLiteral("Gem Skabelon"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE skabelontype = 'UDSKTYPE_TILBUD'"), 0);
    ASSERT_TRUE(Aktuel());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Aktuel())) << "cancelled: still the new template, not stored";
}

TEST_F(FOpsaetningUdskrifterTest, TheCheckRefusesToStoreANarrowNameOrALargeDesign)
{
    Aabn("Egen faktura");
    // The cases lie on both sides of the width limit: 18 is refused and 19 is stored. The long
    // text has 530 * 1024 = 542720 characters after the field, more than the 524288 bytes of 512
    // KiB. It still begins with the name field, so that field is not missing and the size is what
    // fails. A Kode of 0 means that the check passes.
    const struct
    {
        const char *Navn;
        const char *Egenskab;
        QString Vaerdi;
        int Kode;
        const char *Tekst;
    } tilfaelde[] = {
        {"18 wide", "Width", QStringLiteral("18"), 1632001, "[Kunde.\"Navn\"]"},
        {"over 512 KiB", "Text", QStringLiteral("[Kunde.\"Navn\"]") + QString(530 * 1024, QLatin1Char('x')), 1632006,
            "512"},
        {"19 wide", "Width", QStringLiteral("19"), 0, ""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FSpurgt.clear();
        FForm->Designer()->Vaelg(Vis("Navn"));
        ASSERT_TRUE(FForm->Designer()->SaetEgenskab(QString::fromLatin1(t.Egenskab), t.Vaerdi));
        // The version is read before each save, so the expectation is relative: a refused save
        // leaves it alone, and a stored one raises it by exactly one.
        const qint64 version = Count("SELECT version FROM udskrift_skabelon WHERE navn = 'Egen faktura'");
        FForm->Gem(false);
        // A passing check leaves the last error as it was.
        if (t.Kode) {
            EXPECT_EQ(Controller().LastErrorCode(), t.Kode);
            EXPECT_EQ(Controller().LastErrorText(), QString::fromUtf8(t.Tekst));
        }
        // A refusal gives one message and a passing save none.
        EXPECT_EQ(FSpurgt.size(), t.Kode ? 1 : 0);
        EXPECT_EQ(
            Count("SELECT version FROM udskrift_skabelon WHERE navn = 'Egen faktura'"), version + (t.Kode ? 0 : 1))
            << "stored only when the check passes";
        if (t.Kode == 1632001) {
            EXPECT_TRUE(FSpurgt.value(0).contains("[Kunde.\"Navn\"]")) << FSpurgt.value(0).toStdString();
        }
        // A refused save leaves the change in the open design. Without the undo, the width of 18
        // would still be there in the next case, and its error could hide the one about the size.
        FForm->Designer()->Fortryd();
    }
}

TEST_F(FOpsaetningUdskrifterTest, GemSomAtEjendomStoresTheCountryTemplateAsThePropertysOwn)
{
    Aabn("Land faktura");
    VedDialog<TfrmGemSkabelon>(nullptr, [](TfrmGemSkabelon *Dialog) {
        Dialog->rbEjendom->setChecked(true);
        Dialog->edNavn->setText(QStringLiteral("Østergårds faktura"));
        Dialog->btnOk->click();
    });
    // With true the save asks for name and level although the template is already stored. The
    // district and system numbers checked below do not come from the dialog's handler, which gives
    // only the level and the name.
    FForm->Gem(true);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE kreds_nummer = 4 AND system_nummer = 5001 AND "
                    "navn = 'Østergårds faktura' AND skabelontype = 'UDSKTYPE_FAKTURA' AND skabelon LIKE "
                    "'%<vandmaerke Tekst=\"KOPI\"/>%'"),
        1);
    // The country's row must still have version 1: saving as another level makes a new row and
    // leaves the source alone.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE kreds_nummer = 0 AND system_nummer = 0 AND "
                    "version = 1 AND navn = 'Land faktura'"),
        1);
    ASSERT_TRUE(Aktuel());
    EXPECT_EQ(Aktuel()->niveau(), u'E') << "the stored template is the current one";
    EXPECT_EQ(Aktuel()->navn(), QStringLiteral("Østergårds faktura"));
}

TEST_F(FOpsaetningUdskrifterTest, ADistrictUserStoresTheDistrictsTemplateButNotAPropertys)
{
    FSystem->SetaktuelBrugertype(21);
    // Gem is the right to write the template itself, and the delete action and the save button
    // must follow it. GemSom is the right to store a copy. The country's template shows the
    // difference for this user: it may be copied but not overwritten or deleted.
    const struct
    {
        const char *Navn;
        bool Gem;
        bool GemSom;
    } tilfaelde[] = {{"Kreds faktura", true, true}, {"Egen faktura", false, false}, {"Land faktura", false, true}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Aabn(t.Navn);
        EXPECT_TRUE(VentPaaLoekken([&] {
            return FForm->mniGem->isEnabled() == t.Gem && FForm->mniSletSkabelon->isEnabled() == t.Gem
                && FForm->mniGemSom->isEnabled() == t.GemSom && FForm->btnGemSkabelon->isEnabled() == t.Gem;
        }));
    }
    // The country's template is still open from the last case, where Gem was already disabled and
    // GemSom enabled. It is therefore GemSom that shows the effect of read access.
    FSystem->SetreadAdgang(true);
    EXPECT_TRUE(VentPaaLoekken([this] { return !FForm->mniGemSom->isEnabled() && !FForm->mniGem->isEnabled(); }));
    FSystem->SetreadAdgang(false);

    // The rule for every user type.
    const struct
    {
        int Type;
        bool Ejendom;
        QChar Niveau;
        bool Gem;
        bool GemSom;
    } regler[] = {
        {21, true, u'K', true, true},
        {21, true, u'E', false, false},
        {20, true, u'L', false, true},
        {20, true, u'E', true, true},
        {12, false, u'L', true, true},
        {12, false, u'K', false, true},
        {12, true, u'E', true, true},
        {10, true, u'L', false, true},
        {45, true, u'E', true, true},
    };
    for (const auto &r : regler) {
        const auto ret = TfrmOpsaetningUdskrifter::Rettigheder(r.Type, r.Ejendom, r.Niveau);
        EXPECT_EQ(ret.Gem, r.Gem) << r.Type << " " << QString(r.Niveau).toStdString();
        EXPECT_EQ(ret.GemSom, r.GemSom) << r.Type << " " << QString(r.Niveau).toStdString();
    }
}

TEST_F(FOpsaetningUdskrifterTest, ArrowKeysMoveAViewCtrlZTakesItBackAndUnknownPartsAreStoredAsRead)
{
    Aabn("Egen faktura");
    FForm->Designer()->Vaelg(Vis("Moms"));
    QWidget *flade = FForm->Designer()->Arbejdsflade();
    QTest::keyClick(flade, Qt::Key_Right);
    QTest::keyClick(flade, Qt::Key_Down);
    // The view has no Left in the template and a Top of 120, so it starts at (0, 120). Right moves
    // it to (1, 120) and Down to (1, 121).
    EXPECT_EQ(Vis("Moms")->Bounds.topLeft(), QPointF(1, 121));
    flade->setFocus();
    // Ctrl+Z works through the menu action, and a disabled action ignores its shortcut. The wait
    // lets the menu notice that there is now something to undo.
    ASSERT_TRUE(VentPaaLoekken([this, flade] { return flade->hasFocus() && FForm->mniFortryd->isEnabled(); }));
    QTest::keyClick(flade, Qt::Key_Z, Qt::ControlModifier);
    // Each arrow key is an undo step of its own: only the move down is taken back, and the move
    // right stays.
    EXPECT_EQ(Vis("Moms")->Bounds.topLeft(), QPointF(1, 120));
    // F11 shows the object inspector with the chosen view's values, and hides it again.
    QTest::keyClick(flade, Qt::Key_F11);
    EXPECT_TRUE(FForm->Designer()->ObjektInspector()->isVisible());
    EXPECT_TRUE(FForm->mniObjektInspector->isChecked());
    QTest::keyClick(flade, Qt::Key_F11);
    EXPECT_FALSE(FForm->Designer()->ObjektInspector()->isVisible());
    FForm->Gem(false);
    // The search text depends on the order in which the attributes are written: Name, Left, Top.
    // Left was not in the template as read and is there because of the move.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Egen faktura' AND version = 2 AND skabelon "
                    "LIKE '%Fremtid=\"ja\"%' AND skabelon LIKE '%<vandmaerke Tekst=\"KOPI\"/>%' AND skabelon LIKE "
                    "'%Name=\"Moms\" Left=\"1\" Top=\"120\"%'"),
        1);
}

TEST_F(FOpsaetningUdskrifterTest, VisUdskriftShowsTheTemplateWithTheSampleData)
{
    Aabn("Egen faktura");
    int sider = 0;
    QString navn;
    ASSERT_TRUE(VentPaaLoekken([this] { return FForm->btnVisUdskrift->isEnabled(); }));
    // The page count must be read while the preview is open. reject() then closes it, so that the
    // key click below can return. If no window opens, sider stays 0 and navn empty, and both
    // checks fail.
    VedDialog<QDialog>(FForm.get(), [&](QDialog *Vindue) {
        sider = Controller().Report().PageCount();
        navn = Vindue->objectName();
        Vindue->reject();
    });
    QWidget *flade = FForm->Designer()->Arbejdsflade();
    flade->setFocus();
    ASSERT_TRUE(VentPaa([flade] { return flade->hasFocus(); }));
    QTest::keyClick(flade, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(navn, QStringLiteral("frmVisSkabelon"));
    EXPECT_GE(sider, 1) << "no data list is set: the data sets read their samples";
    EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.value(0).toStdString();
}

TEST_F(FOpsaetningUdskrifterTest, AStoredTextThatIsNoDesignIsShownAndNeverWrittenOver)
{
    Execute("INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
            "ajour_dato, ajour_ini) VALUES (1, 4, 5001, 'UDSKTYPE_FAKTURA', 'Fremmed', 'ikke en skabelon', "
            "20261201, 'DEMO')");
    // A good template is opened first, so that there is a current one to keep when the next cannot
    // be read.
    Aabn("Egen faktura");
    FSpurgt.clear();
    // Aabn() cannot be used here, as it demands that the chosen template becomes the current one.
    VaelgIAabn("Fremmed");
    FForm->AabnSkabelon();
    EXPECT_EQ(FSpurgt.size(), 1);
    ASSERT_TRUE(Aktuel());
    EXPECT_EQ(Aktuel()->navn(), QStringLiteral("Egen faktura")) << "the template open before stays current";
    EXPECT_NE(Vis("Moms"), nullptr) << "and so does its design";
    // The save after the refusal must go to the template that stayed current. The row with the
    // foreign text keeps both its text and its version.
    FForm->Gem(false);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Fremmed' AND skabelon = 'ikke en skabelon' "
                    "AND version = 1"),
        1);
}

TEST_F(FOpsaetningUdskrifterTest, ADesignFileOfAKindOfNoPrintoutIsRefused)
{
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("skabelon.xml"));
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(kFaktura);
    // Closing writes the buffered bytes out, so that the screen reads the whole file.
    fil.close();
    // The kind comes from the caller and not from the file, which holds the same invoice design in
    // all three cases. It is even accepted as a quote, so only an unknown or empty kind is
    // refused.
    const struct
    {
        const char *Type;
        bool Aabnet;
    } tilfaelde[] = {{"UDSKTYPE_NOGET", false}, {"", false}, {"UDSKTYPE_TILBUD", true}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Type);
        FForm->SletSkabelon();
        // The list is cleared after the deletion, so that a question from that step is not counted
        // as a refusal of the file.
        FSpurgt.clear();
        FForm->AabnFraFil(sti, QString::fromLatin1(t.Type));
        EXPECT_EQ(Aktuel() != nullptr, t.Aabnet);
        EXPECT_EQ(FSpurgt.size(), t.Aabnet ? 0 : 1);
        if (Aktuel()) {
            EXPECT_EQ(Aktuel()->skabelontype(), QString::fromLatin1(t.Type));
            EXPECT_NE(Vis("Moms"), nullptr);
        }
    }
}

TEST_F(FOpsaetningUdskrifterTest, DeletingAsksForTheCountrysAndThePropertysButNotTheDistricts)
{
    // A district's template is the district user's to delete.
    const struct
    {
        const char *Navn;
        int Brugertype;
        int Svar;
        int Spurgt;
        qint64 Tilbage;
    } tilfaelde[] = {
        {"Egen faktura", 10, KOVMessageBox::IDNO, 1, 1},
        {"Egen faktura", 10, KOVMessageBox::IDYES, 1, 0},
        {"Kreds faktura", 21, KOVMessageBox::IDNO, 0, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Navn) + " " + std::to_string(t.Svar));
        // The user type is set before the template is opened, and the wait below then makes sure
        // that the menu has allowed the deletion before the shortcut is sent.
        FSystem->SetaktuelBrugertype(t.Brugertype);
        Aabn(t.Navn);
        FSpurgt.clear();
        FSvar = t.Svar;
        ASSERT_TRUE(VentPaaLoekken([this] { return FForm->mniSletSkabelon->isEnabled(); }));
        QTest::keyClick(FForm.get(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(FSpurgt.size(), t.Spurgt);
        EXPECT_EQ(
            Count(std::string("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = '") + t.Navn + "'"), t.Tilbage);
        EXPECT_EQ(Aktuel() != nullptr, t.Tilbage == 1) << "No keeps everything as it was";
    }
}

} // namespace FOpsaetningUdskrifterTest
} // namespace StandinTest
