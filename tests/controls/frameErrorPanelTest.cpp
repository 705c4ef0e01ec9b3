/*
 * Tests for the error panel, covering how errors become lines, which errors are kept, merged or
 * removed, how the panel sizes itself, and how the surrounding form is told. The helper classes
 * stand at the edges: a panel that counts its beeps, a form that records the line-count notices,
 * and a multiple error that owns its parts. Most tests build errors with Fejl, hand them to the
 * panel and compare the texts read back from it. The notices reach the form as posted events, so a
 * test has to deliver them before it looks at the recorded counts. The layout tests build their
 * own screens and run the event loop before they measure.
 */
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestForms.h"
#include "Q27TestSystem.h"
#include "controls/Q27ErrorList.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "platform/KOVMessages.h"

namespace frameErrorPanelTest {

// A business class that names its properties in Danish.
class TPanelTestKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TPanelTestKunde, TKOVForretningsKlasse)

public:
    // Only "navn" has a caption of its own; other names come back unchanged. The field-error test
    // relies on the difference to tell a caption from a bare property name.
    QString GetPropertyCaption(const QString &Name) const override
    {
        return Name == QLatin1String("navn") ? QStringLiteral("kundens navn") : Name;
    }

protected:
    ~TPanelTestKunde() override = default;
};

KOV_BEGIN_CLASS(TPanelTestKunde, TKOVForretningsKlasse);
KOV_END_CLASS

// A multiple error as the server's: it owns its errors.
class TTestMultiError : public TKOVError, public IQ27ErrorList
{
public:
    // Takes ownership of Error, so callers pass a pointer they have released from their own
    // unique_ptr.
    void Add(TKOVError *Error) { FErrors.emplace_back(Error); }
    int Count() const override { return int(FErrors.size()); }
    // The list keeps ownership of the returned error. An index out of range, negative ones
    // included since they turn into huge unsigned values, makes at() throw instead of reading past
    // the end.
    TKOVError *GetError(int Index) const override { return FErrors.at(std::size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<TKOVError>> FErrors;
};

// Replaces the beep with a counter, so that tests can tell one beep for a whole error from one
// beep per line.
class TCountingPanel : public TfmErrorPanel
{
public:
    using TfmErrorPanel::TfmErrorPanel;
    int Beeps = 0;

protected:
    void Beep() override { ++Beeps; }
};

// A form that shows and hides its panel after the line count, as the screens do.
class TPanelForm : public TfrmQ27
{
public:
    // The panel is a child of the form, which deletes it; Panel is a plain pointer that is valid
    // only as long as the form lives.
    TPanelForm()
    {
        auto *layout = new QVBoxLayout(this);
        Panel = new TCountingPanel(this);
        layout->addWidget(Panel);
    }
    // Sends errors given to the form on to its own panel, which is what lets the system object
    // test find them there.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override { return VisFejlIPanel(Panel, Error, Control); }
    // Gives a text to code 4712 only. Another code without text, such as 4711, passes through
    // unchanged and so shows what happens when the form has nothing to add.
    void TilpasFejl(TKOVError *Error) override
    {
        if (Error->Code() == 4712)
            Error->SetText(QStringLiteral("Tilpasset"));
    }

    TCountingPanel *Panel;
    // The line counts in the order they were delivered, never reset, so both the last value and
    // the number of notices can be checked.
    QList<qintptr> Counts;

protected:
    // Records the line count and shows the panel when it is above 0, hides it at 0. The message is
    // reported as handled even when WParam is another notice; other events must go on to the base
    // class or the form would stop working as a widget.
    bool event(QEvent *E) override
    {
        if (IsKOVMessage(E, KOVMsg::ErrorPanelLines)) {
            auto *m = static_cast<TMessageEvent *>(E);
            if (m->WParam == TfmErrorPanel::LinjeAntalNotits) {
                Counts.append(m->LParam);
                Panel->setVisible(m->LParam > 0);
            }
            return true;
        }
        return TfrmQ27::event(E);
    }
};

// Builds an error the caller owns. With the defaults it has severity 0 and no style, and an empty
// Text makes the panel look for a text elsewhere.
std::unique_ptr<TKOVError> Fejl(int Code, const QString &Text, int Severity = 0, int Style = 0)
{
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), Code, Text));
    error->SetSeverity(Severity);
    error->SetStyle(Style);
    return error;
}

class ErrorPanel : public ::testing::Test
{
protected:
    // Reads the texts through the panel's own line access, one entry per shown line, so an error
    // of two lines gives two entries.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < FPanel->LinjeAntal(); ++i)
            lines.append(FPanel->LinjeTekst(i));
        return lines;
    }
    void Select(int Index) { FPanel->listFejl->topLevelItem(Index)->setSelected(true); }
    // Delivers the events waiting for the form, and only those, then returns the whole history so
    // far. Without this call Counts would lag behind the panel.
    QList<qintptr> DeliveredCounts()
    {
        QCoreApplication::sendPostedEvents(FForm.get());
        return FForm->Counts;
    }

    // The order of these three members matters: the scope is set up before the form is built and
    // torn down after it is gone, and FPanel is read from the finished form.
    TQ27TestSystemScope FScope;
    std::unique_ptr<TPanelForm> FForm = std::make_unique<TPanelForm>();
    TCountingPanel *FPanel = FForm->Panel;
};

TEST_F(ErrorPanel, HasItsComponentsAndLayout)
{
    EXPECT_EQ(FForm->findChild<TfmErrorPanel *>(QStringLiteral("fmErrorPanel")), FPanel);
    EXPECT_NE(FPanel->findChild<TQ27Panel *>(QStringLiteral("panBottom")), nullptr);
    EXPECT_EQ(FPanel->findChild<QTreeWidget *>(QStringLiteral("listFejl")), FPanel->listFejl);
    EXPECT_TRUE(FPanel->listFejl->isHeaderHidden());
    EXPECT_EQ(FPanel->listFejl->font().pixelSize(), 18);
    EXPECT_EQ(FPanel->property("HelpContext").toInt(), 40040000);
    // The list's column follows the list's width.
    FForm->resize(400, 80);
    // The form must be shown and its events processed before widths are read, since layout and
    // resize happen then.
    FForm->show();
    QCoreApplication::processEvents();
    EXPECT_GT(FPanel->listFejl->width(), 100);
    EXPECT_EQ(FPanel->listFejl->columnWidth(0), FPanel->listFejl->width() - 22);
}

// At the foot of a screen the panel shows two whole lines in whatever font, however high the screen,
// and the screen's content takes the rest.
TEST(ErrorPanelLayout, KeepsTwoLinesAtTheFootOfAScreen)
{
    TQ27TestSystemScope scope;
    const auto pixels = [](const char *Family, int Size) {
        QFont font{QString::fromLatin1(Family)};
        font.setPixelSize(Size);
        return font;
    };
    // An empty entry leaves the panel's own font in place. The two made by the lambda have sizes
    // in pixels, while the last is 20 points, so both ways of giving a size are tried. Four fonts
    // at two heights give eight screens.
    const std::optional<QFont> fonts[] = {std::nullopt, pixels("DejaVu Serif", 34), pixels("DejaVu Sans Mono", 9),
        QFont(QStringLiteral("Sans Serif"), 20)};
    for (const std::optional<QFont> &font : fonts) {
        for (const int height : {150, 600}) {
            const QString what
                = QStringLiteral("%1 at %2").arg(font ? font->toString() : QStringLiteral("own font")).arg(height);
            QWidget screen;
            auto *layout = new QVBoxLayout(&screen);
            auto *content = new QTreeWidget(&screen);
            layout->addWidget(content);
            auto *panel = new TCountingPanel(&screen);
            layout->addWidget(panel);
            if (font)
                panel->listFejl->setFont(*font);
            // Three lines, one more than should fit, so the test can check that the third stays
            // out of view.
            auto error = Fejl(1, QStringLiteral("Første\rAnden\rTredje"));
            panel->VisFejl(error.get(), TfmErrorPanel::tyFejl, false);
            screen.resize(400, height);
            screen.show();
            QCoreApplication::processEvents();

            // 52 is the least height in any font; a large font may make the panel higher.
            EXPECT_GE(panel->height(), 52) << qPrintable(what);
            EXPECT_EQ(panel->width(), content->width()) << qPrintable(what);
            const QRect view = panel->listFejl->viewport()->rect();
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(view.contains(panel->listFejl->visualItemRect(panel->listFejl->topLevelItem(i))))
                    << qPrintable(what) << " line " << i;
            // Grown past its designed height, the panel shows two lines and no more.
            if (panel->height() > 52) {
                // Checked only when the panel has grown, because a small font at the minimum
                // height may leave room for the third line.
                EXPECT_FALSE(view.contains(panel->listFejl->visualItemRect(panel->listFejl->topLevelItem(2))))
                    << qPrintable(what);
            }
        }
    }
}

// A message wider than the panel is wrapped onto more lines, not cut.
TEST(ErrorPanelLayout, AMessageWiderThanThePanelWrapsOntoMoreLines)
{
    TQ27TestSystemScope scope;
    QWidget screen;
    auto *layout = new QVBoxLayout(&screen);
    auto *panel = new TCountingPanel(&screen);
    layout->addWidget(panel);
    screen.resize(400, 200);
    screen.show();
    const QString lang = QStringLiteral("Perioden 01.01.2026 - 31.03.2026 kan ikke tjekkes, fordi der er "
                                        "fejlramte posteringer i perioden fra 01.02.2026 til 31.03.2026.");
    for (const QString &tekst : {QStringLiteral("Kort"), lang}) {
        // The text's length serves as the code: "Kort" gives 4 and the long text a larger number,
        // so the two errors differ in code as well as in text.
        auto error = Fejl(int(tekst.size()), tekst);
        panel->VisFejl(error.get(), TfmErrorPanel::tyFejl, false);
    }
    QCoreApplication::processEvents();
    QTreeWidget *liste = panel->listFejl;
    // Guards the test itself: if the text fitted the column, nothing would need wrapping and the
    // height checks below would prove nothing. It compares with the column, not the panel, since
    // the column is where the text is drawn.
    ASSERT_GT(liste->fontMetrics().horizontalAdvance(lang), liste->columnWidth(0));
    const QRect kort = liste->visualItemRect(liste->topLevelItem(0));
    const QRect langt = liste->visualItemRect(liste->topLevelItem(1));
    EXPECT_GE(langt.height(), 2 * liste->fontMetrics().lineSpacing());
    EXPECT_GT(langt.height(), kort.height());
    // The tooltip holds the message as one unbroken text, however the line is wrapped.
    EXPECT_EQ(liste->topLevelItem(1)->toolTip(0), lang);
}

TEST(ErrorPanelLayout, TheNewestErrorIsInView)
{
    TQ27TestSystemScope scope;
    QWidget screen;
    auto *layout = new QVBoxLayout(&screen);
    layout->addWidget(new QTreeWidget(&screen));
    auto *panel = new TCountingPanel(&screen);
    layout->addWidget(panel);
    screen.resize(400, 300);
    screen.show();
    QCoreApplication::processEvents();
    // The last one has three lines: its first is shown.
    const char *const tekster[] = {"En", "To", "Tre", "Fire", "Fem\rFem b\rFem c"};
    for (int i = 0; i < int(std::size(tekster)); ++i) {
        auto error = Fejl(i + 1, QString::fromLatin1(tekster[i]));
        const int foerste = panel->LinjeAntal();
        panel->VisFejl(error.get(), TfmErrorPanel::tyFejl, false);
        QCoreApplication::processEvents();
        const QRect view = panel->listFejl->viewport()->rect();
        EXPECT_TRUE(view.contains(panel->listFejl->visualItemRect(panel->listFejl->topLevelItem(foerste))))
            << tekster[i];
    }
}

TEST_F(ErrorPanel, AnErrorAlreadyShownIsNotAddedAgain)
{
    const auto felt = [](int Code, const char *Felt, const char *Tekst) {
        auto error = Fejl(Code, QString::fromLatin1(Tekst));
        error->SetPropertyName(QString::fromLatin1(Felt));
        return error;
    };
    // Each case shows the fixed error (1, "cpr", "Ugyldig") and then the one in the row. Linier is
    // the count after both: 1 when the second was dropped, 2 when a difference in text, field or
    // code alone made it a new error.
    const struct
    {
        const char *Hvad;
        int Code;
        const char *Felt;
        const char *Tekst;
        int Linier;
    } tilfaelde[] = {
        {"the same again", 1, "cpr", "Ugyldig", 1},
        {"another text", 1, "cpr", "Ugyldig dato", 2},
        {"another field", 1, "navn", "Ugyldig", 2},
        {"another code", 2, "cpr", "Ugyldig", 2},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        // The cases share one panel, so the lines of the case before must go first or the counts
        // would add up.
        FPanel->RydFejl();
        auto foerste = felt(1, "cpr", "Ugyldig");
        auto anden = felt(t.Code, t.Felt, t.Tekst);
        FPanel->VisFejl(foerste.get(), TfmErrorPanel::tyFejl, false);
        FPanel->VisFejl(anden.get(), TfmErrorPanel::tyFejl, false);
        EXPECT_EQ(FPanel->LinjeAntal(), t.Linier);
    }
}

TEST_F(ErrorPanel, FjernFeltFejlRemovesTheLinesOfThatFieldOnly)
{
    auto a = Fejl(1, QStringLiteral("a1\ra2"));
    a->SetPropertyName(QStringLiteral("cpr"));
    auto b = Fejl(2, QStringLiteral("b"));
    b->SetPropertyName(QStringLiteral("navn"));
    auto c = Fejl(3, QStringLiteral("c"));
    for (auto *e : {a.get(), b.get(), c.get()})
        FPanel->VisFejl(e, TfmErrorPanel::tyFejl, false);
    FPanel->FjernFeltFejl(QStringLiteral("cpr"));
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // Error c was never given a field. An empty name must not match it, or clearing "no field"
    // would wipe the general errors.
    FPanel->FjernFeltFejl(QString());
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("b"), QStringLiteral("c")})) << "no field names no line";
}

TEST_F(ErrorPanel, ACarriageReturnSplitsTheTextIntoLinesThatShareTheError)
{
    auto error = Fejl(4711, QStringLiteral("Første\rAnden"));
    FPanel->VisFejl(error.get(), TfmErrorPanel::tyFejl, false);
    // The panel keeps its own copy; the caller frees its error at once.
    error.reset();
    ASSERT_EQ(Lines(), (QStringList{QStringLiteral("Første"), QStringLiteral("Anden")}));
    // Nothing is selected yet, although two lines are shown.
    EXPECT_EQ(FPanel->ValgtFejl(), nullptr);
    Select(0);
    TKOVError *first = FPanel->ValgtFejl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Code(), 4711);
    Select(1);
    // The same pointer, not just an equal error: both lines refer to one copy. The beep count
    // below is likewise one for the error, not one per line.
    EXPECT_EQ(FPanel->ValgtFejl(), first);
    EXPECT_EQ(FPanel->Beeps, 1);

    auto trailing = Fejl(4720, QStringLiteral("Slut\r\n"));
    // The last argument, true, empties the list first, so "Første" and "Anden" are gone. The text
    // ends in a carriage return and a line feed, which gives "Slut" and one empty line; the line
    // feed does not show up as text.
    FPanel->VisFejl(trailing.get(), TfmErrorPanel::tyFejl, true);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Slut"), QString()}));
}

TEST_F(ErrorPanel, AQuestionAddsNoLineButCountsAsError)
{
    auto question = Fejl(4711, QStringLiteral("Vil du?"), 0, TKOVError::QuestionStyle);
    // HarLinier and HarFejl can disagree: the question leaves the list empty and silent, yet the
    // panel still reports an error. Code that decides whether errors exist must not go by the line
    // count.
    FPanel->VisFejl(question.get(), TfmErrorPanel::tyFejl, false);
    EXPECT_FALSE(FPanel->HarLinier());
    EXPECT_TRUE(FPanel->HarFejl());
    EXPECT_EQ(FPanel->Beeps, 0);
}

TEST_F(ErrorPanel, AnErrorWithoutTextGetsTheSystemObjectsTextAfterTheFormsAdjustment)
{
    auto unknown = Fejl(4711, QString());
    auto adjusted = Fejl(4712, QString());
    // Code 4711 gets nothing from TilpasFejl and ends with the system object's fallback text,
    // while 4712 keeps "Tilpasset" from the form.
    FPanel->VisFejl(unknown.get(), TfmErrorPanel::tyAdvarsel, false);
    FPanel->VisFejl(adjusted.get(), TfmErrorPanel::tyInformation, false);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Fejlkode 4711 ikke defineret."), QStringLiteral("Tilpasset")}));
    // Warnings and information do not count as errors.
    EXPECT_FALSE(FPanel->HarFejl());
    // The caller's error is left as it was.
    EXPECT_TRUE(unknown->Text().isEmpty());
}

TEST_F(ErrorPanel, AFieldErrorNamesTheFieldByItsCaption)
{
    // The error with a class gets its caption from GetPropertyCaption; the one without has no
    // class to ask and falls back to the property name itself.
    auto withClass = Fejl(1001002, QStringLiteral("Feltet skal udfyldes"));
    withClass->SetErrClass(TPanelTestKunde::StaticClass());
    withClass->SetPropertyName(QStringLiteral("navn"));
    auto bare = Fejl(1001002, QStringLiteral("Feltet skal udfyldes"));
    bare->SetPropertyName(QStringLiteral("adresse"));
    FPanel->VisFejl(withClass.get(), TfmErrorPanel::tyFejl, false);
    FPanel->VisFejl(bare.get(), TfmErrorPanel::tyFejl, false);
    ASSERT_EQ(FPanel->LinjeAntal(), 2);
    EXPECT_EQ(*FPanel->LinjeFejl(0)->AdditionalText(), QStringList{QStringLiteral("kundens navn")});
    EXPECT_EQ(*FPanel->LinjeFejl(1)->AdditionalText(), QStringList{QStringLiteral("adresse")});
    // The caption was put on the panel's copy; the caller's error still has an empty list.
    EXPECT_TRUE(withClass->AdditionalText()->isEmpty());
}

TEST_F(ErrorPanel, ClearingReshowsKeptErrorsFirst)
{
    auto kept1 = Fejl(1, QStringLiteral("Fast 1"));
    auto kept2 = Fejl(2, QStringLiteral("Fast 2"));
    FPanel->SaetFasteFejl(kept1.get(), TfmErrorPanel::tyAdvarsel, false);
    FPanel->SaetFasteFejl(kept2.get(), TfmErrorPanel::tyFejl, false);
    EXPECT_EQ(FPanel->FasteFejlAntal(), 2);
    auto error = Fejl(3, QStringLiteral("Ny"));
    // Clearing before the new error removes ordinary lines only. The two kept errors come back in
    // the order they were kept, and "Ny" follows them.
    FPanel->VisFejl(error.get(), TfmErrorPanel::tyFejl, true);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Fast 1"), QStringLiteral("Fast 2"), QStringLiteral("Ny")}));
    EXPECT_EQ(FPanel->LinjeFejl(0)->Severity(), TfmErrorPanel::tyAdvarsel);

    FPanel->RydFejl();
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Fast 1"), QStringLiteral("Fast 2")}));
    // Still true after clearing, because the second kept error was given as tyFejl. RydAlt below
    // drops the kept ones too, and only then does the flag fall.
    EXPECT_TRUE(FPanel->HarFejl());
    FPanel->RydAlt();
    EXPECT_FALSE(FPanel->HarLinier());
    EXPECT_EQ(FPanel->FasteFejlAntal(), 0);
    EXPECT_FALSE(FPanel->HarFejl());

    // Replacing the kept errors.
    FPanel->SaetFasteFejl(kept1.get(), TfmErrorPanel::tyInformation, false);
    // With true the kept set is replaced, not extended, so "Fast 1" disappears. What is left is
    // information, hence no error is reported.
    FPanel->SaetFasteFejl(kept2.get(), TfmErrorPanel::tyInformation, true);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("Fast 2")});
    EXPECT_FALSE(FPanel->HarFejl());
}

TEST_F(ErrorPanel, KeepingAnErrorBeepsOnceMore)
{
    auto kept = Fejl(1, QStringLiteral("Fast"));
    FPanel->SaetFasteFejl(kept.get(), TfmErrorPanel::tyFejl, false);
    // One call gives two beeps here. After SetBip(false) the same call adds none, so the count
    // stays at 2.
    EXPECT_EQ(FPanel->Beeps, 2);
    FPanel->SetBip(false);
    FPanel->SaetFasteFejl(kept.get(), TfmErrorPanel::tyFejl, false);
    EXPECT_EQ(FPanel->Beeps, 2);
}

TEST_F(ErrorPanel, AMultipleErrorGivesOneEntryPerErrorAndOneBeep)
{
    TTestMultiError multi;
    // release() hands each error over to the list, which deletes it; keeping the unique_ptr as
    // owner would delete it twice.
    multi.Add(Fejl(1, QStringLiteral("Advarsel"), 1).release());
    multi.Add(Fejl(2, QStringLiteral("Fejl"), 0).release());
    multi.Add(Fejl(3, QStringLiteral("Information"), 2).release());
    // The type passed is information, yet HarFejl is true below: when a list is shown, each error
    // counts by its own severity, and "Fejl" has 0.
    FPanel->VisFejl(&multi, TfmErrorPanel::tyInformation, false);
    EXPECT_EQ(
        Lines(), (QStringList{QStringLiteral("Advarsel"), QStringLiteral("Fejl"), QStringLiteral("Information")}));
    EXPECT_EQ(FPanel->Beeps, 1);
    // The beep setting is still on after the list was shown with a single beep, so later errors
    // are heard.
    EXPECT_TRUE(FPanel->Bip());
    EXPECT_TRUE(FPanel->HarFejl());
    EXPECT_TRUE(FPanel->HarFejlkode(3));

    // Kept, each error of the list is kept by itself with the given type.
    FPanel->SaetFasteFejl(&multi, TfmErrorPanel::tyAdvarsel, true);
    EXPECT_EQ(FPanel->FasteFejlAntal(), 3);
    // The third error had severity 2 of its own; keeping it replaced that with the given type.
    // This differs from merely showing the list, where the errors' own severities count.
    EXPECT_EQ(FPanel->LinjeFejl(2)->Severity(), TfmErrorPanel::tyAdvarsel);
}

TEST_F(ErrorPanel, TheOutermostFormLearnsTheLineCount)
{
    auto error = Fejl(7, QStringLiteral("a\rb"));
    FPanel->VisFejlOgPanel(error.get(), TfmErrorPanel::tyFejl, false);
    // The form itself is never shown, so isVisible() would be false whatever the panel does.
    // isVisibleTo asks whether the panel would appear if the form did.
    EXPECT_TRUE(FPanel->isVisibleTo(FForm.get()));
    EXPECT_EQ(DeliveredCounts().last(), 2);

    // No line has code 99, so nothing is removed and no notice is sent: the history still holds
    // the single entry from showing the error.
    FPanel->FjernFejl(99);
    EXPECT_EQ(FPanel->LinjeAntal(), 2);
    EXPECT_EQ(DeliveredCounts().size(), 1);

    FPanel->FjernFejl(7);
    EXPECT_FALSE(FPanel->HarLinier());
    EXPECT_FALSE(FPanel->HarFejl());
    EXPECT_EQ(DeliveredCounts().last(), 0);
    // The hiding is done by the form's event handler on a count of 0, so this check depends on the
    // delivery in the line before.
    EXPECT_FALSE(FPanel->isVisibleTo(FForm.get()));
}

TEST_F(ErrorPanel, ANestedFormPassesTheNoticeToTheOutermost)
{
    TPanelForm outer;
    // Qt::Widget makes the inner form an embedded child instead of a window of its own. The outer
    // form owns it, and the nested panel through it.
    auto *inner = new TfrmUdenAdgang(&outer, Qt::Widget);
    auto *nested = new TCountingPanel(inner);
    auto error = Fejl(7, QStringLiteral("a"));
    nested->VisFejl(error.get(), TfmErrorPanel::tyFejl, false);
    // Only the outer form's events are delivered, so the recorded count of 1 proves that the
    // notice was addressed to it and not to the inner form.
    QCoreApplication::sendPostedEvents(&outer);
    EXPECT_EQ(outer.Counts, QList<qintptr>{1});
    EXPECT_EQ(TframeQ27::FindYdersteForm(nested), &outer);
    EXPECT_EQ(TframeQ27::FindYdersteForm(nullptr), nullptr);
}

TEST_F(ErrorPanel, FjernFejlRemovesEveryLineOfTheCode)
{
    auto a = Fejl(1, QStringLiteral("a1\ra2"));
    auto b = Fejl(2, QStringLiteral("b"));
    auto c = Fejl(1, QStringLiteral("c"));
    for (auto *e : {a.get(), b.get(), c.get()})
        FPanel->VisFejl(e, TfmErrorPanel::tyFejl, false);
    // Takes out three lines from two separate errors: "a1" and "a2" from the first and "c" from
    // the third, since both have code 1. The error with code 2 keeps HarFejl true.
    FPanel->FjernFejl(1);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("b")});
    EXPECT_TRUE(FPanel->HarFejl());
    EXPECT_FALSE(FPanel->FejlVises(1));
    EXPECT_TRUE(FPanel->FejlVises(2));
}

TEST_F(ErrorPanel, FjernDubletterKeepsTheFirstErrorOfEachText)
{
    auto a = Fejl(1, QStringLiteral("x\ry"));
    auto b = Fejl(2, QStringLiteral("z"));
    auto c = Fejl(3, QStringLiteral("x\ry"));
    auto d = Fejl(4, QStringLiteral("Z"));
    for (auto *e : {a.get(), b.get(), c.get(), d.get()})
        FPanel->VisFejl(e, TfmErrorPanel::tyFejl, false);
    // Whole texts are compared, and their codes play no part: the third error repeats "x" and "y"
    // under another code and loses both lines. "Z" survives beside "z" because case counts. Six
    // lines become four.
    FPanel->FjernDubletter();
    EXPECT_EQ(
        Lines(), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("Z")}));
    EXPECT_FALSE(FPanel->HarFejlkode(3));
}

TEST_F(ErrorPanel, RydOgSkjulHidesThePanel)
{
    auto error = Fejl(1, QStringLiteral("x"));
    FPanel->VisFejlOgPanel(error.get(), TfmErrorPanel::tyFejl, false);
    FPanel->RydOgSkjul();
    EXPECT_FALSE(FPanel->HarLinier());
    // No posted events are delivered in this test, so the panel is hidden without waiting for the
    // form to react to the line count.
    EXPECT_FALSE(FPanel->isVisibleTo(FForm.get()));
}

TEST_F(ErrorPanel, TheSystemObjectRoutesErrorsToTheNewestFormButQuestionsToAMessageBox)
{
    auto error = Fejl(4711, QStringLiteral("Beløbet er for stort"));
    // An ordinary error is shown in the panel of the fixture's form and returns 0, as there is no
    // answer to give. DisplayedCodes stays empty, so the error was not also shown by the system
    // object.
    EXPECT_EQ(FScope.System->ShowError(error.get(), nullptr), 0);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("Beløbet er for stort")});
    EXPECT_TRUE(FScope.System->DisplayedCodes.isEmpty());

    int asked = 0;
    // The hook holds a reference to the local counter, so it must be removed before the test ends.
    // The checks in between are EXPECT, which do not leave the function on failure, so the removal
    // is still reached.
    SetMessageBoxHook([&asked](const TKOVMessageBoxRequest &Request) {
        ++asked;
        EXPECT_EQ(Request.Text, QStringLiteral("Vil du gemme?"));
        return KOVMessageBox::IDNO;
    });
    auto question = Fejl(4713, QStringLiteral("Vil du gemme?"), 0, TKOVError::QuestionStyle);
    EXPECT_EQ(FScope.System->ShowError(question.get(), nullptr), KOVMessageBox::IDNO);
    SetMessageBoxHook(nullptr);
    EXPECT_EQ(asked, 1);
    // Still the one line from the first error; the question went to the message box and its answer
    // came back through ShowError.
    EXPECT_EQ(FPanel->LinjeAntal(), 1);
}

} // namespace frameErrorPanelTest
