// "Gem Skabelon" and "Ny Skabelon" against the stand-in as DEMO on Østergård (10001, system 5001, district
// 4): the levels each user type may choose, the templates of the kind listed, a country template stored as
// the property's own (a new row, the country's left as it was), the country level's question and a refused
// store that keeps the dialog open.

#include <memory>
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/co/UdskriftSkabelonSoegeParamCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FGemSkabelonTest {

using TSkabelonRef = std::unique_ptr<TUdskriftSkabelonStateCO, void (*)(TUdskriftSkabelonStateCO *)>;

TSkabelonRef Ref(TUdskriftSkabelonStateCO *Skabelon)
{
    return TSkabelonRef(Skabelon, [](TUdskriftSkabelonStateCO *S) { TKOVForretningsKlasse::Free(S); });
}

class FGemSkabelonTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        Execute("DELETE FROM udskrift_skabelon");
        const struct
        {
            int Kreds;
            int System;
            const char *Type;
            const char *Navn;
        } skabeloner[] = {
            {0, 0, "UDSKTYPE_FAKTURA", "Land faktura"},
            {4, 0, "UDSKTYPE_FAKTURA", "Kreds faktura"},
            {0, 0, "UDSKTYPE_TILBUD", "Land tilbud"},
            {4, 5001, "UDSKTYPE_TILBUD", "Eget tilbud"},
        };
        for (const auto &s : skabeloner)
            Execute(
                "INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
                "ajour_dato, ajour_ini) VALUES (1, "
                + std::to_string(s.Kreds) + ", " + std::to_string(s.System) + ", '" + s.Type + "', '" + s.Navn
                + "', '<report/>', 20261201, 'DEMO')");
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt << Request.Text;
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    // The template of that name as the server gives it, with its design.
    TSkabelonRef Laes(const char *Navn)
    {
        TUdskriftSkabelonSoegeParamCO *soeg = CreateNew<TUdskriftSkabelonSoegeParamCO>();
        soeg->SethentSkabelon(true);
        soeg->SetkredsNummer(4);
        soeg->SetsystemNummer(5001);
        TKOVObjectList *alle = UdskrifterFacade()->listUdskriftSkabelon(soeg);
        TKOVForretningsKlasse::Free(soeg);
        TUdskriftSkabelonStateCO *fundet = nullptr;
        for (int i = 0; i < alle->Count(); ++i) {
            auto *s = static_cast<TUdskriftSkabelonStateCO *>(alle->Objects(i));
            if (s->navn() == QString::fromUtf8(Navn)) {
                fundet = s;
                fundet->IncRefCount();
            }
        }
        alle->ClearItems();
        delete alle;
        return Ref(fundet);
    }

    static QStringList Vist(const TfrmGemSkabelon &Dialog)
    {
        QStringList navne;
        for (int i = 0; Dialog.grSkabelon->GetObjectList() && i < Dialog.grSkabelon->GetObjectList()->Count(); ++i)
            navne << Dialog.grSkabelon->Cells(2, Dialog.grSkabelon->FixedRows() + i);
        navne.sort();
        return navne;
    }

    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FGemSkabelonTest, EachUserTypeChoosesAmongItsOwnLevels)
{
    // -1: the district's button follows the user's own districts, not the type.
    const struct
    {
        int Brugertype;
        bool Ejendom;
        const char *Forvalgt;
        bool Land;
        int Kreds;
        bool EjendomAktiv;
    } tilfaelde[] = {
        {10, true, "rbEjendom", false, -1, true},
        {12, true, "rbLand", true, -1, true},
        {20, true, "rbEjendom", false, 0, true},
        {21, true, "rbKreds", false, 1, false},
        {31, true, "rbEjendom", false, 0, true},
        {31, false, "rbEjendom", false, 0, false},
    };
    TSkabelonRef skabelon = Laes("Land tilbud");
    ASSERT_TRUE(skabelon);
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Brugertype);
        if (!t.Ejendom)
            LogInd({.Ejendom = 0});
        FSystem->SetaktuelBrugertype(t.Brugertype);
        TfrmGemSkabelon dialog;
        dialog.SaetSkabelon(skabelon.get());
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(QLatin1String(t.Forvalgt))->isChecked());
        // The levels follow in the dialog's idle step.
        dialog.show();
        EXPECT_TRUE(VentPaaLoekken([&] {
            return dialog.rbLand->isEnabled() == t.Land
                && (t.Kreds < 0 || dialog.rbKreds->isEnabled() == (t.Kreds == 1))
                && dialog.rbEjendom->isEnabled() == t.EjendomAktiv;
        }));
        EXPECT_EQ(dialog.edNavn->text(), QStringLiteral("Land tilbud"));
        // Only quotes, of every level the place sees.
        EXPECT_EQ(Vist(dialog),
            t.Ejendom ? QStringList({QStringLiteral("Eget tilbud"), QStringLiteral("Land tilbud")})
                      : QStringList({QStringLiteral("Land tilbud")}));
    }
}

TEST_F(FGemSkabelonTest, ACountryTemplateStoredAtTheProperty)
{
    TSkabelonRef land = Laes("Land faktura");
    ASSERT_TRUE(land);
    land->Setskabelon(QStringLiteral("<report><page Name=\"P\"/></report>"));
    TfrmGemSkabelon dialog;
    dialog.SaetSkabelon(land.get());
    dialog.rbEjendom->setChecked(true);
    dialog.edNavn->setText(QStringLiteral("Østergårds faktura"));
    dialog.btnOkClick();
    ASSERT_NE(dialog.Resultat(), nullptr);
    EXPECT_EQ(dialog.Resultat()->niveau(), u'E');
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE kreds_nummer = 4 AND system_nummer = 5001 AND "
                    "skabelontype = 'UDSKTYPE_FAKTURA' AND navn = 'Østergårds faktura' AND skabelon = "
                    "'<report><page Name=\"P\"/></report>' AND oprindelig_navn = 'Land faktura'"),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE system_nummer = 0 AND kreds_nummer = 0 AND "
                    "navn = 'Land faktura' AND skabelon = '<report/>'"),
        1)
        << "the country's template is left as it was";
}

TEST_F(FGemSkabelonTest, TheCountryLevelAsksFirstAndNoKeepsTheDialogOpen)
{
    // A consultant of a district's office: the country's templates are not his to store, so Yes reaches the
    // server and its refusal, No does not.
    FSystem->SetaktuelBrugertype(12);
    TSkabelonRef kreds = Laes("Kreds faktura");
    ASSERT_TRUE(kreds);
    for (const int svar : {KOVMessageBox::IDNO, KOVMessageBox::IDYES}) {
        SCOPED_TRACE(svar);
        FSpurgt.clear();
        FSvar = svar;
        TfrmGemSkabelon dialog;
        dialog.SaetSkabelon(kreds.get());
        EXPECT_TRUE(dialog.rbLand->isChecked());
        dialog.edNavn->setText(QStringLiteral("Ny land"));
        dialog.btnOkClick();
        EXPECT_EQ(FSpurgt.size(), 1);
        EXPECT_EQ(dialog.Resultat(), nullptr);
        EXPECT_EQ(dialog.fmErrorPanel->HarFejl(), svar == KOVMessageBox::IDYES);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Ny land'"), 0);
    }
}

TEST_F(FGemSkabelonTest, ARefusedStoreShowsItsErrorAndKeepsTheDialogOpen)
{
    // The server stores no template without a kind.
    auto *ny = CreateNew<TUdskriftSkabelonStateCO>();
    TSkabelonRef skabelon = Ref(ny);
    TfrmGemSkabelon dialog;
    dialog.SaetSkabelon(ny);
    EXPECT_TRUE(Vist(dialog).isEmpty()) << "no kind lists nothing";
    dialog.edNavn->setText(QStringLiteral("Uden type"));
    dialog.btnOkClick();
    EXPECT_EQ(dialog.Resultat(), nullptr);
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1901112));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Uden type'"), 0);
}

TEST_F(FGemSkabelonTest, NySkabelonGivesTheTickedKindOrNothing)
{
    const struct
    {
        const char *Knap;
        bool Ok;
        const char *Type;
    } tilfaelde[] = {
        {"rbFaktura", true, "UDSKTYPE_FAKTURA"},
        {"rbDebitorliste", true, "UDSKTYPE_DEBITORLISTE"},
        {"rbOrdre", false, ""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Knap);
        bool forvalgt = false;
        VedDialog<TfrmNySkabelon>(nullptr, [&](TfrmNySkabelon *Dialog) {
            forvalgt = Dialog->rbFaktura->isChecked();
            Dialog->findChild<QRadioButton *>(QLatin1String(t.Knap))->setChecked(true);
            (t.Ok ? Dialog->btnOk : Dialog->btnAnnuller)->click();
        });
        EXPECT_EQ(TfrmNySkabelon::Vis(), QString::fromLatin1(t.Type));
        EXPECT_TRUE(forvalgt) << "\"Faktura, Kreditnota og Kladde\" is ticked at the start";
    }
}

// The stand-in stores the template and leaves the call unanswered.
class FGemSkabelonTabtSvarTest : public FGemSkabelonTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FGemSkabelonTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveUdskriftSkabelon:1");
    }

    // The dialog shown over the land's invoice template, the property's level chosen and the copy named.
    void Forbered(TfrmGemSkabelon &Dialog)
    {
        TSystemKlasse::SetNoConnectionDialog({});
        FLand = Laes("Land faktura");
        ASSERT_TRUE(FLand);
        Dialog.SaetSkabelon(FLand.get());
        Dialog.show();
        Dialog.rbEjendom->setChecked(true);
        Dialog.edNavn->setText(QStringLiteral("Østergårds faktura"));
    }

    qint64 Gemte() { return Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Østergårds faktura'"); }

    TSkabelonRef FLand = Ref(nullptr);
};

// The copy the server stored is read back: OK closes with it, as the server holds it with its design, and the
// land's template stays as it was.
TEST_F(FGemSkabelonTabtSvarTest, ACopyWhoseAnswerIsLostIsReadBackAndOkCloses)
{
    TfrmGemSkabelon dialog;
    ASSERT_NO_FATAL_FAILURE(Forbered(dialog));
    dialog.btnOkClick();
    ASSERT_NE(dialog.Resultat(), nullptr) << dialog.fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Gemte(), 1);
    const TUdskriftSkabelonStateCO *kopi = dialog.Resultat();
    EXPECT_EQ(
        kopi->ObjectID(), QString::number(Count("SELECT id FROM udskrift_skabelon WHERE navn = 'Østergårds faktura'")));
    EXPECT_EQ(kopi->niveau(), u'E');
    EXPECT_EQ(kopi->skabelon(), QStringLiteral("<report/>"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon WHERE navn = 'Land faktura' AND system_nummer = 0"), 1);
}

// Besides, the read-back of the templates loses its answer too: the save's lost answer is told, and the list read
// again marks the copy.
class FGemSkabelonUlaestTest : public FGemSkabelonTabtSvarTest
{
protected:
    QStringList ServerArgs() const override
    {
        // Answered: the test's own read and the dialog's; lost: the read-back.
        return FGemSkabelonTabtSvarTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("listUdskriftSkabelon:2+1");
    }
};

// After the message the dialog lists and shows the copy the server stored; OK then changes that copy.
TEST_F(FGemSkabelonUlaestTest, ATemplateWhoseAnswerIsLostIsStoredOnce)
{
    TfrmGemSkabelon dialog;
    ASSERT_NO_FATAL_FAILURE(Forbered(dialog));
    dialog.btnOkClick();
    EXPECT_EQ(dialog.Resultat(), nullptr);
    EXPECT_TRUE(
        TabtSvar::ErMuligvisGemt(dialog.fmErrorPanel->HarLinier() ? dialog.fmErrorPanel->LinjeFejl(0) : nullptr))
        << dialog.fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Gemte(), 1);
    // The stored copy is the current row, the one the user sees marked.
    const auto erKopien = [](const TKOVForretningsKlasse *Obj) {
        const auto *skabelon = dynamic_cast<const TUdskriftSkabelonStateCO *>(Obj);
        return skabelon && skabelon->navn() == QStringLiteral("Østergårds faktura");
    };
    ASSERT_TRUE(VentPaaLoekken([&] {
        return erKopien(dialog.grSkabelon->ObjectOfRow(dialog.grSkabelon->Row()))
            && erKopien(dialog.pocMain->CurrentObject());
    })) << "the stored copy is shown: "
        << dialog.grSkabelon->Cells(2, dialog.grSkabelon->Row()).toStdString();
    EXPECT_TRUE(Vist(dialog).contains(QStringLiteral("Østergårds faktura")));
    EXPECT_EQ(dialog.edNavn->text(), QStringLiteral("Østergårds faktura"));

    dialog.btnOkClick();
    ASSERT_NE(dialog.Resultat(), nullptr);
    EXPECT_EQ(Gemte(), 1);
    EXPECT_EQ(dialog.Resultat()->niveau(), u'E');
}

// OK pressed again at once, before the list read again has marked the stored copy: nothing is stored a second time,
// and OK once the copy is marked changes it.
TEST_F(FGemSkabelonUlaestTest, OkPressedAgainBeforeTheCopyIsMarkedStoresNothingTwice)
{
    TfrmGemSkabelon dialog;
    ASSERT_NO_FATAL_FAILURE(Forbered(dialog));
    ASSERT_TRUE(VentPaaLoekken([&] { return dialog.btnOk->isEnabled(); }));
    dialog.btnOk->click();
    dialog.btnOk->click();
    EXPECT_EQ(Gemte(), 1);
    EXPECT_EQ(dialog.Resultat(), nullptr);
    ASSERT_TRUE(VentPaaLoekken([&] {
        const auto *skabelon = dynamic_cast<const TUdskriftSkabelonStateCO *>(dialog.pocMain->CurrentObject());
        return skabelon && skabelon->navn() == QStringLiteral("Østergårds faktura");
    }));

    dialog.btnOk->click();
    ASSERT_NE(dialog.Resultat(), nullptr);
    EXPECT_EQ(Gemte(), 1);
}

} // namespace FGemSkabelonTest
} // namespace StandinTest
