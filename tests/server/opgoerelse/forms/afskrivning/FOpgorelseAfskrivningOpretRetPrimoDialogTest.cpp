// "Opret/ret primo afskrivninger" against the stand-in on Østergård (property 10001), on the farm
// building's depreciation object 9600: go-to accounts that are no object, a changed opening amount saved as
// a status posting a year before the task's end once the server's question is confirmed and kept unsaved
// when it is declined, the yes/no cells of 9639, the sum of the accounting value and leaving an object whose
// opening values do not agree.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FOpgorelseAfskrivningOpretRetPrimoDialogTest {

using TDialog = TfrmOpgorelseAfskrivningOpretRetPrimoDialog;

constexpr int kObjekt = 960000;

class FOpgorelseAfskrivningOpretRetPrimoDialogTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        TSystemKlasse::SetNoConnectionDialog({});
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        FHoved = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(9600, 0, QStringLiteral("AOD"));
        ASSERT_NE(FHoved, nullptr);
        FLinier = new TKOVObjectList();
        FLinier->Add(FHoved);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Text);
            return FSvar;
        });
        FDialog = std::make_unique<TDialog>();
    }

    void TearDown() override
    {
        FDialog.reset();
        SetMessageBoxHook(nullptr);
        if (FLinier)
            FreeAndNilObjectList(FLinier);
        StandinTest::TearDown();
    }

    void Start(int Konto = kObjekt)
    {
        FDialog->Start(FLinier, nullptr, Konto, QStringLiteral("AOD"));
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        QApplication::processEvents();
    }

    int Raekke(int Konto) const
    {
        const TKOVObjectList *linier = FDialog->grOpretRetPrimo->GetObjectList();
        for (int i = 0; linier && i < linier->Count(); ++i) {
            const auto *l = static_cast<const TOpgoerelseStateCO *>(linier->Items(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return i;
        }
        return -1;
    }

    TOpgoerelseStateCO *Linie(int Konto) const
    {
        const int raekke = Raekke(Konto);
        return raekke < 0 ? nullptr
                          : static_cast<TOpgoerelseStateCO *>(FDialog->grOpretRetPrimo->GetObjectList()->Items(raekke));
    }

    QString Celle(int Konto, int Kolonne) const
    {
        const int raekke = Raekke(Konto);
        const TQ27Grid *grid = FDialog->grOpretRetPrimo;
        return raekke < 0 ? QStringLiteral("<ingen>") : grid->Cells(Kolonne, grid->FixedRows() + raekke);
    }

    // Types Tekst into the cell of the account's line and leaves the line; answers whether it was stored.
    bool Skriv(int Konto, int Kolonne, const QString &Tekst)
    {
        TQ27Grid *grid = FDialog->grOpretRetPrimo;
        const int raekke = Raekke(Konto);
        EXPECT_GE(raekke, 0) << Konto;
        if (raekke < 0)
            return false;
        grid->setFocus();
        grid->FocusCell(Kolonne, grid->FixedRows() + raekke, true);
        QWidget *editor = grid->Editor();
        EXPECT_NE(editor, nullptr) << Kolonne;
        if (!editor)
            return false;
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, Tekst);
        const bool celle = grid->UpdateCurrentCell();
        const bool gemt = grid->UpdateCurrentRow();
        QApplication::processEvents();
        return celle && gemt;
    }

    void GaaTil(const QString &Konto)
    {
        FDialog->edGaaTilKonto->setFocus();
        FDialog->edGaaTilKonto->selectAll();
        QTest::keyClicks(FDialog->edGaaTilKonto, Konto);
        QTest::keyClick(FDialog->edGaaTilKonto, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Types Tekst into the head's yes/no field and takes it with Enter.
    void SkrivSaldo(const QString &Tekst)
    {
        FDialog->edSaldo->setFocus();
        FDialog->edSaldo->selectAll();
        QTest::keyClicks(FDialog->edSaldo, Tekst);
        QTest::keyClick(FDialog->edSaldo, Qt::Key_Return);
        QApplication::processEvents();
    }

    std::string PrimoDato() const { return std::to_string(DemoDato(1, 1231)); }

    qint64 PrimoPosteringer(int Konto) const
    {
        return Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' AND "
                     "konto = "
            + std::to_string(Konto) + " AND dato = " + PrimoDato());
    }

    qint64 PrimoOere(int Konto) const
    {
        return Count("SELECT sum(belob_oere) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' AND "
                     "konto = "
            + std::to_string(Konto) + " AND dato = " + PrimoDato());
    }

    TOpgoerelseStateCO *FHoved = nullptr;
    TKOVObjectList *FLinier = nullptr;
    std::unique_ptr<TDialog> FDialog;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, TheObjectShowsItsOpeningValuesAndTheirSum)
{
    Start();
    EXPECT_EQ(FDialog->lblOverskrift->text(), QStringLiteral("Driftsbygning"));
    EXPECT_EQ(FDialog->edSaldo->text(), QStringLiteral("Nej"));
    EXPECT_TRUE(FDialog->rbVisAlle->isChecked());
    EXPECT_EQ(Celle(960100, 4), QStringLiteral("2.000,00"));
    EXPECT_EQ(Celle(962700, 4), QStringLiteral("1.000,00"));
    EXPECT_EQ(Celle(963900, 2), QStringLiteral("Ja"));
    EXPECT_EQ(Celle(963900, 3), QStringLiteral("Nej"));
    EXPECT_EQ(Celle(963900, 4), QString());
    // 9627 counts, 9630 is taken off.
    EXPECT_DOUBLE_EQ(FDialog->neOmsBelob->GetKOVValue(), 800);
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl());
}

// The basic account must be a multiple of 50 from 9600; an object outside the picture's lines is the
// server's head (9650 has none in the demo chart).
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, AGoToAccountThatIsNoObjectIsRefused)
{
    Start(960100);
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::IkkeAfskrivningKode));
    EXPECT_EQ(FDialog->grOpretRetPrimo->GetObjectList()->Count(), 0);
    EXPECT_EQ(FDialog->AktueltHoved(), nullptr);

    for (const char *konto : {"961000", "959900", "964900"}) {
        GaaTil(QString::fromLatin1(konto));
        EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::IkkeAfskrivningKode)) << konto;
        EXPECT_FALSE(FDialog->fmErrorPanel->LinjeTekst(0).isEmpty());
    }
    GaaTil(QStringLiteral("960000"));
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl()) << FDialog->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(FDialog->AktueltIndeks(), 0);
    GaaTil(QStringLiteral("970000"));
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl());
    EXPECT_EQ(FDialog->AktueltHoved(), nullptr);
    EXPECT_FALSE(FDialog->edSaldo->isEnabled());
    EXPECT_TRUE(FDialog->lblOverskrift->text().isEmpty());
}

// 1,000 typed over with 1,250.004: the server asks, Yes stores a status posting of 250.00 dated a year
// before the task's end (accounting type "D").
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, AConfirmedOpeningAmountIsSavedAsAStatusPosting)
{
    Start();
    ASSERT_EQ(PrimoPosteringer(962700), 1);
    EXPECT_TRUE(Skriv(962700, 4, QStringLiteral("1250,004")));
    ASSERT_EQ(FSpurgt.size(), 1) << FSpurgt.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FSpurgt.at(0).contains(QStringLiteral("9627-00"))) << FSpurgt.at(0).toStdString();
    EXPECT_EQ(PrimoPosteringer(962700), 2);
    EXPECT_EQ(PrimoOere(962700), 125000);
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE konto = 962700 AND regnskabs_type = 'D' AND dato = "
                  + PrimoDato()),
        25000);
    EXPECT_EQ(Celle(962700, 4), QStringLiteral("1.250,00"));
    EXPECT_DOUBLE_EQ(FDialog->neOmsBelob->GetKOVValue(), 1050);

    // The object no longer agrees with last year: leaving it asks, and No keeps it.
    FSvar = KOVMessageBox::IDNO;
    FDialog->btnLuk->click();
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_TRUE(FDialog->isVisible());
    GaaTil(QStringLiteral("970000"));
    EXPECT_EQ(FSpurgt.size(), 3);
    EXPECT_EQ(FDialog->AktueltHoved(), FHoved);
    EXPECT_EQ(FDialog->edGaaTilKonto->text(), QStringLiteral("9600 00"));
    FSvar = KOVMessageBox::IDYES;
    FDialog->btnLuk->click();
    EXPECT_FALSE(FDialog->isVisible());
}

// Declined, the question is shown in the panel, nothing is stored and the typed amount stays; "OK" then
// tells of the unsaved change.
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, ADeclinedQuestionKeepsTheTypedAmountUnsaved)
{
    Start();
    FSvar = KOVMessageBox::IDNO;
    Skriv(962700, 4, QStringLiteral("1250"));
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(PrimoPosteringer(962700), 1);
    EXPECT_EQ(PrimoOere(962700), 100000);
    ASSERT_NE(Linie(962700), nullptr);
    EXPECT_EQ(Linie(962700)->primoBelob(), 1250);
    ASSERT_TRUE(FDialog->fmErrorPanel->HarLinier());
    EXPECT_TRUE(FDialog->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("9627-00")));
    FDialog->btnLuk->click();
    EXPECT_TRUE(FDialog->isVisible());
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::IkkeGemtKode));
    FDialog->mniFortryd->trigger();
    EXPECT_EQ(Celle(962700, 4), QStringLiteral("1.000,00"));
    FDialog->btnLuk->click();
    EXPECT_FALSE(FDialog->isVisible());
}

// 9639's quantities are yes/no codes: "n" stores 0 as a status posting of the quantity, "x" is refused
// with 1125008 and leaves the value.
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, TheYesNoCellsTakeJOrNOnly)
{
    Start();
    Skriv(963900, 2, QStringLiteral("n"));
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(
        Count("SELECT sum(kvantum1_hundrededele) FROM postering WHERE konto = 963900 AND dato = " + PrimoDato()), 0);
    EXPECT_EQ(Celle(963900, 2), QStringLiteral("Nej"));

    Skriv(963900, 3, QStringLiteral("x"));
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::JaNejUgyldigKode));
    ASSERT_NE(Linie(963900), nullptr);
    EXPECT_EQ(Linie(963900)->primoKvantum2(), 0);
    EXPECT_EQ(PrimoPosteringer(963900), 2);

    // The head's own code, taken on leaving the field or with Enter: anything but J or N is refused.
    SkrivSaldo(QStringLiteral("x"));
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::JaNejUgyldigKode));
}

// The head's yes/no code is saved in the property's own version of its price group.
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, TheHeadsYesNoCodeIsSavedInItsPriceGroup)
{
    const auto gemte = [this](const char *Kode) {
        return Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 300 AND system_nummer = "
                     "5001 AND json_extract(medlemmer, '$.janejKode') = '"
            + std::string(Kode) + "'");
    };
    Start();
    const QChar foer = FHoved->jaNejKode();
    const std::string raekker = "SELECT count(*) FROM prisgruppe_raekke WHERE system_nummer = 5001";
    const qint64 foerRaekker = Count(raekker);
    // No price group on the head: the server's refusal shows and the code stays.
    SkrivSaldo(QStringLiteral("j"));
    EXPECT_TRUE(FDialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(FDialog->edSaldo->text(), QStringLiteral("Nej"));
    EXPECT_EQ(FHoved->jaNejKode(), foer);
    EXPECT_EQ(Count(raekker), foerRaekker);

    FHoved->SetanvendtPrisgruppe(300);
    SkrivSaldo(QStringLiteral("j"));
    EXPECT_FALSE(FDialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(FDialog->edSaldo->text(), QStringLiteral("Ja"));
    EXPECT_EQ(FHoved->jaNejKode(), QLatin1Char('J'));
    EXPECT_EQ(gemte("J"), 1);
    SkrivSaldo(QStringLiteral("N"));
    EXPECT_EQ(FDialog->edSaldo->text(), QStringLiteral("Nej"));
    EXPECT_EQ(FHoved->jaNejKode(), QLatin1Char('N'));
    EXPECT_EQ(gemte("N"), 1);
    EXPECT_EQ(gemte("J"), 0);
}

// "Vis i brug", "Vis alle" and "Vis normale" ask the server for their lines.
TEST_F(FOpgorelseAfskrivningOpretRetPrimoDialogTest, TheShowModesChooseTheLines)
{
    Execute("INSERT INTO konto (kontoplan_nr, grundkonto, specifikation, navn) VALUES (1, 9612, 0, 'Ekstra')");
    Start();
    EXPECT_GE(Raekke(961200), 0);
    FDialog->rbVisIBrug->click();
    EXPECT_LT(Raekke(961200), 0);
    EXPECT_GE(Raekke(962700), 0);
    FDialog->rbVisNormale->click();
    EXPECT_LT(Raekke(961200), 0);
    EXPECT_GE(Raekke(963900), 0);
}

} // namespace FOpgorelseAfskrivningOpretRetPrimoDialogTest
} // namespace StandinTest
