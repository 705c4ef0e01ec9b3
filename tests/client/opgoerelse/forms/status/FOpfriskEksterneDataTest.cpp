// The dialog "Opfrisk berørt" with a canned server: the memo's lines per source, the SKAT check box, the
// user's access, and what "OK" and "Ann&uller" send and leave behind.

#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "client/ShellDialogTestFixture.h"
#include "common/VentPaa.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/ServerExceptions.h"
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"

namespace FOpfriskEksterneDataTest {

// A touched period of one source (a wire key; empty for none).
struct TPeriode
{
    // Dates are yyyymmdd numbers: 20240101 appears in the memo as 01-01-24.
    int Fra;
    int Til;
    const char *Kilde;
};

// Tests describe their periods as TPeriode values; Liste turns them into state objects and Vis
// shows a dialog on them. The fixture keeps the one current list in FListe, while the test owns
// the dialog.
class FOpfriskEksterneDataTest : public ShellDialogTest
{
protected:
    void TearDown() override
    {
        FreeAndNilObjectList(FListe);
        ShellDialogTest::TearDown();
    }

    // Replaces the fixture's list, so a pointer from an earlier call must not be used after the
    // next one. The caller must not free the result; TearDown does.
    TKOVObjectList *Liste(const std::vector<TPeriode> &Perioder)
    {
        FreeAndNilObjectList(FListe);
        FListe = new TKOVObjectList;
        int nr = 0;
        for (const TPeriode &p : Perioder) {
            // The counter gives every period its own id, so two periods with equal dates remain
            // two objects. {20240101, 20241231, "lon"} as the first period becomes
            // {"id":"p1","datoFra":20240101,"datoTil":20241231,"lon":true}.
            std::string json = R"({"id":"p)" + std::to_string(++nr) + R"(","datoFra":)" + std::to_string(p.Fra)
                + R"(,"datoTil":)" + std::to_string(p.Til);
            // Looks at the first character, so Kilde may be empty but not null. Without a source
            // no flag is written at all.
            if (*p.Kilde)
                json += std::string(R"(,")") + p.Kilde + R"(":true)";
            const auto value = statecotests::FromJson<opgoerelse::TOpfriskBerortOpgavePeriodeState>(json + "}");
            FListe->Add(TQ27CorbaFacade::GetObjectFromState<TOpfriskBerortOpgavePeriodeStateCO>(value->id(), value));
        }
        return FListe;
    }

    // The dialog on screen for the periods.
    std::unique_ptr<TfrmOpfriskEksterneData> Vis(std::initializer_list<TPeriode> Perioder)
    {
        // The list is set before show, so the dialog has its periods by the time it appears.
        auto dialog = std::make_unique<TfrmOpfriskEksterneData>();
        dialog->SetListe(Liste(Perioder));
        dialog->show();
        return dialog;
    }

    TKOVObjectList *FListe = nullptr;
};

TEST_F(FOpfriskEksterneDataTest, EachSourceGivesOneLineOfItsDistinctPeriods)
{
    // Every entry ends in a space and entries are joined by another, hence the double space
    // between two periods. In the third case SKAT comes first in the input but last in the result,
    // which shows that the order of the sources decides and not that of the list.
    const struct
    {
        const char *Navn;
        std::vector<TPeriode> Perioder;
        QStringList Linier;
        bool Skat;
    } cases[] = {
        {"payroll only", {{20240101, 20241231, "lon"}}, {QString::fromUtf8("Løn \t (01-01-24) - (31-12-24) ")}, false},
        {"same dates twice from one source give one entry",
            {{20230101, 20231231, "statusseddel"}, {20230101, 20231231, "statusseddel"},
                {20240101, 20241231, "statusseddel"}},
            {QStringLiteral("Statusseddel \t (01-01-23) - (31-12-23)  (01-01-24) - (31-12-24) ")}, false},
        {"the same dates from two sources give one entry in each, in the sources' order",
            {{20240101, 20241231, "kontrolTS"}, {20240101, 20241231, "bedriftlosning"}},
            {QString::fromUtf8("Bedriftløsning \t (01-01-24) - (31-12-24) "),
                QStringLiteral("SKAT \t (01-01-24) - (31-12-24) ")},
            true},
        {"the first source set decides", {{20240101, 20241231, "flytPosteringer"}},
            {QStringLiteral("Flyt posteringer \t (01-01-24) - (31-12-24) ")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Starts as the opposite of the expected value, so a call that left the flag untouched
        // would fail in every case.
        bool skat = !c.Skat;
        EXPECT_EQ(TfrmOpfriskEksterneData::Linier(Liste(c.Perioder), skat), c.Linier);
        EXPECT_EQ(skat, c.Skat);
    }
    EXPECT_TRUE(FBeskeder.isEmpty());

    // A period of no source is reported and left out.
    bool skat = true;
    // The period without a source comes first, so the line for "lon" also proves that the loop
    // goes on after reporting it.
    EXPECT_EQ(TfrmOpfriskEksterneData::Linier(Liste({{20240101, 20241231, ""}, {20240101, 20241231, "lon"}}), skat),
        QStringList{QString::fromUtf8("Løn \t (01-01-24) - (31-12-24) ")});
    EXPECT_EQ(FBeskeder,
        QStringList{QStringLiteral(
            "Q27 - opgoerelse\\forms\\FOpfriskEksterneData: TFrmOpfriskEksterneData.FormShow: Ukendt opfrisk-state")});
}

TEST_F(FOpfriskEksterneDataTest, OkRefreshesWithThePresetSkatFlagAndHandsTheNoticeToTheOpener)
{
    // Without SKAT periods the box stays hidden, but its preset state is what goes out.
    auto dialog = Vis({{20240101, 20241231, "statusseddel"}});
    EXPECT_EQ(dialog->meData->toPlainText(), QStringLiteral("Statusseddel \t (01-01-24) - (31-12-24) "));
    EXPECT_FALSE(dialog->cbUdenSkat->isVisible());
    // A hidden check box still keeps its state, and that state is the second argument of the
    // request: checked gives [5001,true].
    dialog->cbUdenSkat->setChecked(true);
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    EXPECT_EQ(FExchange.ArgsOf("opfriskBeroertEksterneData"), "[5001,true]");
    EXPECT_EQ(dialog->result(), 1);
    // A successful refresh also leaves an object here, carrying the notice 1501060. A non-null
    // Fejl therefore doesn't mean failure; the code tells the outcomes apart.
    ASSERT_NE(dialog->Fejl(), nullptr);
    EXPECT_EQ(dialog->Fejl()->Code(), 1501060);

    // With them it shows; a refusal becomes the outcome the opener shows.
    dialog = Vis({{20240101, 20241231, "kontrolTS"}});
    EXPECT_TRUE(dialog->cbUdenSkat->isVisible());
    // The function runs when the named server method is called, so its exception takes the place
    // of an answer.
    FExchange.Failures["opfriskBeroertEksterneData"] = [] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1501130, QStringLiteral("Intet at opfriske"), {}, generel::ErrorType(0));
    };
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    // ArgsOf gives the latest call, as the first dialog's request is still recorded. The new
    // dialog's box was never checked, hence false.
    EXPECT_EQ(FExchange.ArgsOf("opfriskBeroertEksterneData"), "[5001,false]");
    ASSERT_NE(dialog->Fejl(), nullptr);
    EXPECT_EQ(dialog->Fejl()->Code(), 1501130);
    // A refused refresh must not turn into a dismissal on the server.
    EXPECT_EQ(FExchange.CountOf("annullerOpfriskBerortEksterneData"), 0);
}

TEST_F(FOpfriskEksterneDataTest, WithoutUpdateAccessOnlyAnnullerIsUsable)
{
    // Must be set before the dialog is shown, since the buttons are checked right after that.
    FSystem->SetreadAdgang(true);
    auto dialog = Vis({{20240101, 20241231, "kontrolTS"}});
    // Keyboard focus belongs to the active window and may arrive only once events have been
    // handled, so the check below polls for up to 2000 ms.
    QApplication::setActiveWindow(dialog.get());
    EXPECT_FALSE(dialog->pbOk->isEnabled());
    EXPECT_FALSE(dialog->cbUdenSkat->isEnabled());
    EXPECT_TRUE(dialog->pbAnnuller->isEnabled());
    EXPECT_TRUE(VentPaa([&] { return dialog->focusWidget() == dialog->pbAnnuller; }, 2000));
    // The idle update leaves the buttons as they are.
    dialog->UpdateControlStates();
    EXPECT_FALSE(dialog->pbOk->isEnabled());
}

// A dismissal the server refuses is shown, and the dialog closes with Cancel as after any dismissal.
TEST_F(FOpfriskEksterneDataTest, AFailedAnnullerIsShownAndTheDialogClosesWithCancel)
{
    // Texts are keyed by the last digits of the error code: 1501130 finds entry 130. The exception
    // itself carries no text, so the message shown can only come from this lookup.
    FExchange.Texts = {{130, "Der er ingen berørte perioder at annullere."}};
    FExchange.Failures["annullerOpfriskBerortEksterneData"] = [] {
        throw EInvalidStateException(QString(), QString(), QString(), 1501130, QString(), {}, generel::ErrorType(0));
    };
    auto dialog = Vis({{20240101, 20241231, "lon"}});
    QTest::mouseClick(dialog->pbAnnuller, Qt::LeftButton);
    EXPECT_EQ(FExchange.ArgsOf("annullerOpfriskBerortEksterneData"), "[5001]");
    // Must hold before first() is used, which is not allowed on an empty list.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().endsWith(QString::fromUtf8("Der er ingen berørte perioder at annullere.")))
        << FBeskeder.first().toStdString();
    // The dialog has already shown the error itself, so nothing is left for the opener to show.
    // Result 2 marks the cancel, against 1 after OK.
    EXPECT_EQ(dialog->Fejl(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_EQ(FExchange.CountOf("opfriskBeroertEksterneData"), 0);
}

TEST_F(FOpfriskEksterneDataTest, TheOpenerPresetsTheSkatBoxFromTheTaskChoice)
{
    // The choice is inverted on its way to the box: control against SKAT (true) leaves "uden SKAT"
    // unchecked and sends false.
    for (const bool kontrolModSkat : {true, false}) {
        SCOPED_TRACE(kontrolModSkat);
        // Has to be arranged before the dialog is opened, because the opening call returns only
        // with the outcome, after the click on OK.
        VedDialog<TfrmOpfriskEksterneData>(qApp, [](TfrmOpfriskEksterneData *Dialog) { Dialog->pbOk->click(); });
        // The caller owns the returned error and must free it, here through the unique_ptr.
        std::unique_ptr<TKOVError> udfald(
            VisOpfriskEksterneData(nullptr, Liste({{20240101, 20241231, "lon"}}), kontrolModSkat));
        EXPECT_EQ(FExchange.ArgsOf("opfriskBeroertEksterneData"), kontrolModSkat ? "[5001,false]" : "[5001,true]");
        ASSERT_NE(udfald, nullptr);
        EXPECT_EQ(udfald->Code(), 1501060);
    }
}

} // namespace FOpfriskEksterneDataTest
