// The remark editor "Editor -" against the stand-in with the fake composition tool, as DEMO on Østergård
// (10001): who may open it; a read-only opening and its caption; a remarks line whose header and text are
// saved on OK, the text under the line's own id; the remark of a budget section sent with the id of its
// task or column set-up; and the faults mended: without the tool's "bemerkning.xml", or with a header the
// server refuses, the dialog stays open with the error and sends nothing, and "Ann&uller" still leaves.

#include <functional>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "common/FakeDokumentvaerktoej.h"
#include "common/VedDialog.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_decl.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace FDialogueBemEditorTest {

constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;

class FDialogueBemEditorTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterBemerkningerClasses();
        RegisterBudgetClasses();
        RegisterUdskrifterModule();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FGemtTmp = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir(FFolder.path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(FFolder.filePath(QStringLiteral("tmp"))));
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->OpenMember(kKreds, 10001, false);
        QSettings(FFolder.filePath(QStringLiteral("q27.conf")), QSettings::IniFormat)
            .setValue(QStringLiteral("dokumentvaerktoej/program"), FakeDokumentvaerktoej());
        qputenv("Q27_FAKE_TOOL_BEMERKNING", QFile::encodeName(TUdskriftsController::GetBemerkningXmlFile()));
        qputenv("Q27_FAKE_TOOL_LOG", QFile::encodeName(FFolder.filePath(QStringLiteral("vaerktoej.log"))));
        FFra.SetAsInteger(DemoDato(0, 101));
        FTil.SetAsInteger(DemoDato(0, 1231));
    }

    void TearDown() override
    {
        qunsetenv("Q27_FAKE_TOOL_BEMERKNING");
        qunsetenv("Q27_FAKE_TOOL_LOG");
        FacadeStandinTest::TearDown();
        qputenv("TMPDIR", FGemtTmp);
    }

    // The line of that name as the property level (Ejendom true) or the national level sees it.
    TBemerkningerOversigtStateCO *Linie(const char *Navn, bool Ejendom = true)
    {
        TKOVObjectList *linier = Held(FSystem->bemerkningerFacade()->listBemOversigt(
            -1, &FFra, Ejendom ? kKreds : -1, false, bemerkninger::TypeList::ALLE, Ejendom ? kOestergaard : -1, &FTil));
        for (int i = 0; linier && i < linier->Count(); ++i) {
            auto *linie = static_cast<TBemerkningerOversigtStateCO *>(linier->Items(i));
            if (linie->navn() == QString::fromUtf8(Navn))
                return linie;
        }
        ADD_FAILURE() << "no line " << Navn;
        return nullptr;
    }

    TUdskriftsBestilValgStateCO *Valg(int BstNr, int Afsnit)
    {
        auto *valg = Held(CreateNew<TUdskriftsBestilValgStateCO>());
        valg->SetbstNr(BstNr);
        valg->Setafsnit(Afsnit);
        valg->Setlinietekst(QStringLiteral("  Afsnit %1  ").arg(Afsnit));
        return valg;
    }

    // Opens the editor with Vis and runs Handling on it once it stands; false when it never stood.
    bool IEditoren(const std::function<void()> &Vis, const std::function<void(TfrmDialogueBemEditor *)> &Handling)
    {
        bool aabnet = false;
        QObject kontekst;
        VedDialog<TfrmDialogueBemEditor>(&kontekst, [&](TfrmDialogueBemEditor *Editor) {
            aabnet = true;
            // A field typed into has focus only in an active window; on a busy machine it comes late.
            Editor->activateWindow();
            (void)QTest::qWaitForWindowActive(Editor);
            Handling(Editor);
            // What a test left open closes, so that Vis returns.
            if (Editor->isVisible())
                QTest::mouseClick(Editor->btnAnnuller, Qt::LeftButton);
        });
        Vis();
        return aabnet;
    }

    // Waits until the tool last started has read its document (and ends on request with its files).
    bool VaerktoejetStartet() const
    {
        return QTest::qWaitFor([this] {
            QFile log(FFolder.filePath(QStringLiteral("vaerktoej.log")));
            const QString tekst = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
            return tekst.count(QStringLiteral("start ")) > tekst.count(QStringLiteral("slut"));
        });
    }

    static QString Panel(const TfmErrorPanel *Panel)
    {
        QStringList linier;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            linier.append(Panel->LinjeTekst(i));
        return linier.join(u'\n');
    }

    qint64 Eksporter(const QString &Id) const
    {
        return Count("SELECT count(*) FROM dlf_export WHERE budget_bemerkning_id = ?1", Id);
    }

    static void SkrivFil(const QString &Sti, const QByteArray &Indhold)
    {
        QFile fil(Sti);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(Indhold);
    }

    QByteArray FGemtTmp;
    TKOVDate FFra;
    TKOVDate FTil;
};

TEST_F(FDialogueBemEditorTest, TheUserTypeDecidesWhetherTheEditorOpens)
{
    TBemerkningerOversigtStateCO *linie = Linie("Østergårds lager");
    ASSERT_NE(linie, nullptr);
    const QString xml = TUdskriftsController::GetBemerkningXmlFile();
    const struct
    {
        int Type;
        bool Aabner;
    } cases[] = {{426, true}, {90, true}, {95, false}, {441, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Type);
        FSystem->SetaktuelBrugertype(c.Type);
        SkrivFil(xml, "tidligere");
        bool aabnet = false;
        try {
            aabnet = IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, false); },
                [](TfrmDialogueBemEditor *Editor) { EXPECT_TRUE(Editor->isVisible()); });
        } catch (const EIngenAdgang &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Du har ikke adgang til dette billede"));
        }
        EXPECT_EQ(aabnet, c.Aabner);
        // A refused user touches no work file.
        EXPECT_EQ(QFile::exists(xml), !c.Aabner);
    }
}

TEST_F(FDialogueBemEditorTest, AReadOnlyOpeningGreysTheHeaderAndCaptionsTheSection)
{
    TBemerkningerOversigtStateCO *linie = Linie("Østergårds lager");
    ASSERT_NE(linie, nullptr);
    // Section 3 without place, note, production branch or placement.
    linie->Setafsnit(3);
    linie->Setsted(0);
    linie->Setnote(QString());
    linie->SetproduktionsGren(0);
    linie->SetplaceringsTekst(QString());
    EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, false); },
        [&](TfrmDialogueBemEditor *Editor) {
            EXPECT_EQ(Editor->windowTitle(),
                QStringLiteral("Editor -  %1 %2   Afsnit: 3")
                    .arg(linie->bestillingsNummer())
                    .arg(linie->bestillingsNavn()));
            for (QWidget *felt : std::initializer_list<QWidget *>{Editor->edAktiv, Editor->edRekkefolge,
                     Editor->edBemerkNavn, Editor->edDatoFra, Editor->edDatoTil, Editor->ed12mdr, Editor->btnOK})
                EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
            EXPECT_TRUE(Editor->panvalg1->isVisible());
            // The name field takes 15 characters.
            EXPECT_EQ(Editor->edBemerkNavn->text(), QString::fromUtf8("Østergårds lage"));
            // The document stands in the tool.
            EXPECT_FALSE(Editor->lblDokument->text().isEmpty()) << Panel(Editor->fmErrorPanel).toStdString();
        }));
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 0);
}

TEST_F(FDialogueBemEditorTest, OkSavesTheHeaderAndSendsTheToolsTextUnderTheLine)
{
    TBemerkningerOversigtStateCO *linie = Linie("Østergårds lager");
    ASSERT_NE(linie, nullptr);
    const QString id = QStringLiteral("bem%1").arg(Count(
        "SELECT nr FROM bem_linie WHERE medlemmer LIKE ?1", QString::fromUtf8("%\"navn\":\"Østergårds lager\"%")));
    // Left from an earlier run: gone before the document is fetched.
    SkrivFil(TUdskriftsController::GetBemerkningXmlFile(), "gammel");
    bool lukket = false;
    EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, true); },
        [&](TfrmDialogueBemEditor *Editor) {
            ASSERT_TRUE(Editor->btnOK->isEnabled());
            Editor->edBemerkNavn->setFocus();
            Editor->edBemerkNavn->selectAll();
            QTest::keyClicks(Editor->edBemerkNavn, QStringLiteral("Lager talt"));
            ASSERT_TRUE(VaerktoejetStartet());
            QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
            EXPECT_EQ(Panel(Editor->fmErrorPanel), QString());
            lukket = !Editor->isVisible() && Editor->result() == Q27ModalResult::mrOk;
        }));
    EXPECT_TRUE(lukket);
    EXPECT_EQ(Count("SELECT count(*) FROM bem_linie WHERE system_nummer = 5001 AND medlemmer LIKE ?1",
                  QStringLiteral("%\"navn\":\"Lager talt\"%")),
        1);
    ASSERT_EQ(Eksporter(id), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export WHERE instr(CAST(indhold AS TEXT), ?1) > 0",
                  QStringLiteral("Lageret er talt op")),
        1);
    EXPECT_FALSE(QFile::exists(TUdskriftsController::GetBemerkningXmlFile()));
}

TEST_F(FDialogueBemEditorTest, ABudgetRemarkIsSentWithTheIdOfItsTaskOrSetUp)
{
    const QString opgave
        = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1"));
    const QString opsaetning
        = QString::number(Count("SELECT min(id) FROM budget_kolonne_opsaetning WHERE system_nummer = 5001"));
    const struct
    {
        int BstNr;
        int Afsnit;
        QString Id;
    } cases[] = {
        {700, 61, QStringLiteral("kolops:") + opsaetning},
        {700, 12, QStringLiteral("opg:") + opgave},
        {710, 2, QStringLiteral("opg:") + opgave},
        {730, 1, QStringLiteral("kolops:") + opsaetning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.BstNr * 100 + c.Afsnit);
        TUdskriftsBestilValgStateCO *valg = Valg(c.BstNr, c.Afsnit);
        EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::VisBudget(nullptr, valg, opgave, opsaetning, true); },
            [&](TfrmDialogueBemEditor *Editor) {
                EXPECT_EQ(Editor->windowTitle(), QStringLiteral("Editor -  Afsnit %1").arg(c.Afsnit));
                EXPECT_FALSE(Editor->panvalg1->isVisible());
                EXPECT_EQ(Editor->BudgetBemerkningId(), c.Id);
                ASSERT_TRUE(VaerktoejetStartet());
                QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
                EXPECT_FALSE(Editor->isVisible()) << Panel(Editor->fmErrorPanel).toStdString();
            }));
        EXPECT_EQ(Eksporter(c.Id), 1);
        Execute("DELETE FROM dlf_export");
    }
    // Printout 720 has no budget remarks: the server refuses the document, and its id would be empty.
    TfrmDialogueBemEditor editor;
    editor.SetRedigerbar(true);
    editor.HentBudgetBemerkning(Valg(720, 3), opgave, opsaetning);
    EXPECT_EQ(editor.BudgetBemerkningId(), QString());
    EXPECT_FALSE(editor.btnOK->isEnabled());
    EXPECT_NE(Panel(editor.fmErrorPanel), QString());
}

// The tool wrote nothing: OK waits its while, says so, sends nothing and opens the document again.
TEST_F(FDialogueBemEditorTest, WithoutTheToolsRemarkFileTheDialogStaysOpenAndCancelLeaves)
{
    qunsetenv("Q27_FAKE_TOOL_BEMERKNING");
    TBemerkningerOversigtStateCO *linie = Linie("Østergårds lager");
    ASSERT_NE(linie, nullptr);
    bool lukket = false;
    EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, true); },
        [&](TfrmDialogueBemEditor *Editor) {
            QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
            EXPECT_TRUE(Editor->isVisible());
            EXPECT_EQ(Panel(Editor->fmErrorPanel), TUdskriftsController::IngenBemerkningTekst);
            EXPECT_FALSE(Editor->lblDokument->text().isEmpty());
            QTest::mouseClick(Editor->btnAnnuller, Qt::LeftButton);
            lukket = !Editor->isVisible() && Editor->result() == Q27ModalResult::mrCancel;
        }));
    EXPECT_TRUE(lukket);
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 0);
}

// The tool's file stays until the server has taken what it holds.
TEST_F(FDialogueBemEditorTest, TheRemarkFileIsKeptUntilTheServerHasTakenIt)
{
    const QString xml = TUdskriftsController::GetBemerkningXmlFile();
    const qint64 land = Count("SELECT nr FROM bem_linie WHERE medlemmer LIKE '%\"navn\":\"Lager\"%'");
    const qint64 ejendom = Count(
        "SELECT nr FROM bem_linie WHERE medlemmer LIKE ?1", QString::fromUtf8("%\"navn\":\"Østergårds lager\"%"));
    // A national line is not a consultant's to change.
    SkrivFil(xml, QStringLiteral("<bemerkning nr=\"%1\"></bemerkning>").arg(land).toUtf8());
    EXPECT_EQ(Fejlkode([] { TUdskriftsController::GemBemerkningDLF(QString()); }), 1005001);
    EXPECT_TRUE(QFile::exists(xml));
    SkrivFil(xml, QStringLiteral("<bemerkning nr=\"%1\"></bemerkning>").arg(ejendom).toUtf8());
    // A produced document's edit waiting beside it is not the remark's to delete.
    SkrivFil(TUdskriftsController::GetLiveOutputFile(), "dokument");
    TUdskriftsController::GemBemerkningDLF(QString());
    EXPECT_FALSE(QFile::exists(xml));
    EXPECT_TRUE(QFile::exists(TUdskriftsController::GetLiveOutputFile()));
    EXPECT_EQ(Eksporter(QStringLiteral("bem%1").arg(ejendom)), 1);
}

// Without a tool the document cannot be shown and nothing can be sent; the dialog says both.
TEST_F(FDialogueBemEditorTest, WithoutAToolTheEditorSaysSoAndSendsNothing)
{
    QSettings(FFolder.filePath(QStringLiteral("q27.conf")), QSettings::IniFormat)
        .remove(QStringLiteral("dokumentvaerktoej/program"));
    TBemerkningerOversigtStateCO *linie = Linie("Østergårds lager");
    ASSERT_NE(linie, nullptr);
    EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, true); },
        [&](TfrmDialogueBemEditor *Editor) {
            EXPECT_TRUE(Panel(Editor->fmErrorPanel).startsWith(QString::fromUtf8("Dokumentet kan ikke åbnes. Årsag: ")))
                << Panel(Editor->fmErrorPanel).toStdString();
            QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
            EXPECT_TRUE(Editor->isVisible());
            EXPECT_EQ(Editor->fmErrorPanel->LinjeTekst(Editor->fmErrorPanel->LinjeAntal() - 1),
                TUdskriftsController::IngenBemerkningTekst);
        }));
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 0);
}

// A national line changed from the national level by a consultant: the header is refused, so the text is
// not sent and the tool's file is kept for the next OK, which saves both once the right is there.
TEST_F(FDialogueBemEditorTest, AHeaderTheServerRefusesKeepsTheDialogOpenWithTheTextUnsent)
{
    TBemerkningerOversigtStateCO *linie = Linie("Lager", false);
    ASSERT_NE(linie, nullptr);
    ASSERT_EQ(linie->bemerkningNiveau(), QLatin1Char('L'));
    EXPECT_TRUE(IEditoren([&] { TfrmDialogueBemEditor::Vis(nullptr, linie, true); },
        [&](TfrmDialogueBemEditor *Editor) {
            Editor->edBemerkNavn->setFocus();
            Editor->edBemerkNavn->selectAll();
            QTest::keyClicks(Editor->edBemerkNavn, QStringLiteral("Lagre"));
            ASSERT_TRUE(VaerktoejetStartet());
            QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
            EXPECT_TRUE(Editor->isVisible());
            EXPECT_FALSE(Editor->GemtOk());
            EXPECT_TRUE(Panel(Editor->fmErrorPanel).contains(QStringLiteral("adgang")))
                << Panel(Editor->fmErrorPanel).toStdString();
            EXPECT_TRUE(QFile::exists(TUdskriftsController::GetBemerkningXmlFile()));
            EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 0);
            EXPECT_EQ(Count("SELECT count(*) FROM bem_linie WHERE medlemmer LIKE '%\"navn\":\"Lagre\"%'"), 0);
            // Given the national right, the next OK saves the same header and sends the kept text.
            Execute("UPDATE bruger SET bruger_type = 12 WHERE bruger_id = 'DEMO'");
            QTest::mouseClick(Editor->btnOK, Qt::LeftButton);
            EXPECT_FALSE(Editor->isVisible()) << Panel(Editor->fmErrorPanel).toStdString();
        }));
    EXPECT_EQ(Count("SELECT count(*) FROM bem_linie WHERE medlemmer LIKE '%\"navn\":\"Lagre\"%'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 1);
}

} // namespace FDialogueBemEditorTest
} // namespace StandinTest
