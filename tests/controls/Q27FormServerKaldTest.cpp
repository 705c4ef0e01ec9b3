#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QLineEdit>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "common/VentPaa.h"
#include "controls/Q27ErrorList.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVSystemClass.h"

namespace Q27FormServerKaldTest {

// An object a failed save names, carrying the server's error.
class TKaldTestObjekt : public TKOVForretningsKlasse
{
    KOV_CLASS(TKaldTestObjekt, TKOVForretningsKlasse)

protected:
    ~TKaldTestObjekt() override = default;
};

KOV_BEGIN_CLASS(TKaldTestObjekt, TKOVForretningsKlasse);
KOV_END_CLASS

// The server's warnings of one answer.
class TAdvarsler : public IQ27ErrorList
{
public:
    explicit TAdvarsler(const std::vector<int> &Koder)
    {
        for (const int kode : Koder)
            FFejl.emplace_back(TKOVError::CreateCode(QString(), kode, QStringLiteral("Advarsel %1").arg(kode)));
    }
    int Count() const override { return int(FFejl.size()); }
    TKOVError *GetError(int Index) const override { return FFejl.at(std::size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<TKOVError>> FFejl;
};

// A list of errors as one error, as the server's multi-error is.
class TFejlliste : public TKOVError, public IQ27ErrorList
{
public:
    explicit TFejlliste(const std::vector<int> &Koder)
        : FFejl(Koder)
    { }
    int Count() const override { return FFejl.Count(); }
    TKOVError *GetError(int Index) const override { return FFejl.GetError(Index); }

private:
    TAdvarsler FFejl;
};

// A failed save that carries the server's error itself.
EKOVSaveException GemFejl(const TKOVError *Fejl)
{
    EKOVSaveException e(nullptr);
    e.SetError(Fejl);
    return e;
}

// A form with an error panel that reaches the base's protected helpers.
class TKaldForm : public TfrmQ27
{
public:
    TKaldForm()
    {
        auto *layout = new QVBoxLayout(this);
        Panel = new TfmErrorPanel(this);
        layout->addWidget(Panel);
        Panel->SkjulPanel();
    }
    using TfrmQ27::BekraeftOgSendIgen;
    using TfrmQ27::KaldOgVisFejl;

    TfmErrorPanel *Panel;
};

class Q27FormServerKald : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            if (FSvar.empty())
                return KOVMessageBox::IDNO;
            const int svar = FSvar.front();
            FSvar.erase(FSvar.begin());
            return svar;
        });
    }
    void TearDown() override { SetMessageBoxHook({}); }

    TQ27TestSystemScope FScope;
    std::vector<int> FSvar;
    QStringList FSpurgt;
};

// The screen reads again after a message that the server may have kept a change, but not while a server call
// waits: the reading would free the objects the call saves.
TEST_F(Q27FormServerKald, TheReadingAfterAMayBeSavedMessageWaitsForTheCallUnderWay)
{
    FScope.System->MuligvisGemtKode = 1002;
    TKaldForm form;
    int laest = 0;
    form.SaetGenindlaesning([&laest] { ++laest; });
    form.show();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1002, QStringLiteral("Kan være gemt")));
    {
        const TKOVWaitLoop kald;
        form.Panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
        QTest::qWait(200);
        EXPECT_EQ(laest, 0) << "read while the call waited";
    }
    ASSERT_TRUE(VentPaa([&laest] { return laest == 1; }));
    EXPECT_EQ(form.Panel->LinjeTekst(0), QStringLiteral("Kan være gemt"));
}

// A kept message that the server may have kept a change reads the screen again once: shown again each time the
// reading clears the panel, it starts no further reading, and it stays.
TEST_F(Q27FormServerKald, AKeptMayBeSavedMessageReadsOnceThoughTheReadingClearsThePanel)
{
    FScope.System->MuligvisGemtKode = 1002;
    TKaldForm form;
    int laest = 0;
    form.SaetGenindlaesning([&] {
        ++laest;
        form.Panel->RydFejl();
    });
    form.show();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1002, QStringLiteral("Kan være gemt")));
    form.Panel->SaetFasteFejl(fejl.get(), TfmErrorPanel::tyFejl, false);
    ASSERT_TRUE(VentPaa([&laest] { return laest == 1; }));
    form.Panel->RydFejl();
    QTest::qWait(200);
    EXPECT_EQ(laest, 1);
    ASSERT_EQ(form.Panel->LinjeAntal(), 1);
    EXPECT_EQ(form.Panel->LinjeTekst(0), QStringLiteral("Kan være gemt"));
}

// The reading after that message drops the rows of the window whose call may have been kept, the lost save's; a
// row typed in the screen behind the dialog ("Notater" over a picture) is the user's still and stays.
TEST_F(Q27FormServerKald, TheReadingAfterAMayBeSavedMessageKeepsTheRowsOutsideTheFailedDialog)
{
    FScope.System->MuligvisGemtKode = 1002;
    TKaldForm skaerm;
    auto *raekker = new TQ27Grid(&skaerm);
    skaerm.layout()->addWidget(raekker);
    int laest = 0;
    skaerm.SaetGenindlaesning([&laest] { ++laest; });
    skaerm.show();
    auto *dialog = new TKaldForm;
    dialog->setParent(&skaerm, Qt::Dialog);
    auto *noter = new TQ27Grid(dialog);
    dialog->layout()->addWidget(noter);
    dialog->show();
    raekker->SetRowModified();
    noter->SetRowModified();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1002, QStringLiteral("Kan være gemt")));
    dialog->Panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    ASSERT_TRUE(VentPaa([&laest] { return laest == 1; }));
    EXPECT_TRUE(raekker->IsRowModified()) << "the screen's row behind the dialog was dropped";
    EXPECT_FALSE(noter->IsRowModified()) << "the lost save's row stays to be saved again";
}

TEST_F(Q27FormServerKald, WarningsAreConfirmedOneByOneAndTheCallIsSentAgainWithTheAcceptLevel)
{
    struct TCase
    {
        const char *Navn;
        // The warnings of each answer, in order; an answer past the list has none.
        std::vector<std::vector<int>> Runder;
        std::vector<int> Svar;
        bool Resultat;
        // The accept level of each call sent.
        std::vector<int> Sendt;
        int Spoergsmaal;
    };
    const TCase cases[] = {
        {"no warnings", {}, {}, true, {0}, 0},
        {"an empty list", {{}}, {}, true, {0}, 0},
        {"all confirmed", {{11, 22}}, {KOVMessageBox::IDYES, KOVMessageBox::IDYES}, true, {0, 33}, 2},
        {"the second declined", {{11, 22}}, {KOVMessageBox::IDYES, KOVMessageBox::IDNO}, false, {0}, 2},
        {"the first cancelled", {{11, 22}}, {KOVMessageBox::IDCANCEL}, false, {0}, 1},
        {"warnings twice", {{11}, {5}}, {KOVMessageBox::IDYES, KOVMessageBox::IDYES}, true, {0, 11, 5}, 2},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSvar = c.Svar;
        FSpurgt.clear();
        std::vector<int> sendt;
        const bool resultat = TKaldForm::BekraeftOgSendIgen<TAdvarsler>(
            [&](TAdvarsler *&Advarsler, int Accept) {
                const std::size_t runde = sendt.size();
                sendt.push_back(Accept);
                if (runde < c.Runder.size())
                    Advarsler = new TAdvarsler(c.Runder[runde]);
            },
            // The level here is the sum of the confirmed codes.
            [](const TAdvarsler &Advarsler) {
                int sum = 0;
                for (int i = 0; i < Advarsler.Count(); ++i)
                    sum += Advarsler.GetError(i)->Code();
                return sum;
            });
        EXPECT_EQ(resultat, c.Resultat);
        EXPECT_EQ(sendt, c.Sendt);
        EXPECT_EQ(FSpurgt.size(), c.Spoergsmaal);
    }
    // Each question is titled "Advarsel" and shows the warning's text.
    EXPECT_EQ(FSpurgt.value(0), QStringLiteral("Advarsel|Advarsel 11"));
}

TEST_F(Q27FormServerKald, ACallThatFailsAfterLeavingWarningsFreesThem)
{
    // The sanitizer's leak check catches a list left behind.
    EXPECT_THROW(TKaldForm::BekraeftOgSendIgen<TAdvarsler>(
                     [](TAdvarsler *&Advarsler, int) {
                         Advarsler = new TAdvarsler({1});
                         throw std::runtime_error("forbindelsen er tabt");
                     },
                     [](const TAdvarsler &) { return 1; }),
        std::runtime_error);
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(Q27FormServerKald, WithoutASystemObjectAWarningCountsAsDeclined)
{
    SetSystemObject(nullptr);
    const TAdvarsler advarsler({7});
    EXPECT_FALSE(TfrmQ27::BekraeftHverAdvarsel(&advarsler));
    EXPECT_TRUE(TfrmQ27::BekraeftHverAdvarsel(nullptr));
}

TEST_F(Q27FormServerKald, AFailedCallShowsItsErrorInThePanel)
{
    TKaldForm form;
    auto gammel = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 1, QStringLiteral("Gammel")));

    // Success shows nothing.
    EXPECT_TRUE(TKaldForm::KaldOgVisFejl(form.Panel, [] {}));
    EXPECT_FALSE(form.Panel->HarLinier());

    // The exception's own error, the panel shown.
    const auto fejl = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 2, QStringLiteral("Egen fejl")));
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, [&] { throw GemFejl(fejl.get()); }));
    EXPECT_TRUE(form.Panel->isVisibleTo(&form));
    EXPECT_TRUE(form.Panel->HarFejlkode(2));

    // Without one, the error of the object it names; Ryd clears what the panel held.
    auto *objekt = CreateNew<TKaldTestObjekt>();
    objekt->SetError(TKOVError::CreateCode(QString(), 3, QStringLiteral("Objektets fejl")));
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, [&] { throw EKOVSaveException(objekt); }, {.Ryd = true}));
    objekt->Free();
    EXPECT_FALSE(form.Panel->HarFejlkode(2));
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
    EXPECT_TRUE(form.Panel->HarFejl());

    // Without Ryd the panel keeps its lines.
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, [&] { throw GemFejl(gammel.get()); }));
    EXPECT_TRUE(form.Panel->HarFejlkode(1));
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
}

TEST_F(Q27FormServerKald, WhatTheScreenDoesBesidesShowingComesAfterTheError)
{
    TKaldForm form;
    auto *felt = new QLineEdit(&form);
    form.show();
    auto *objekt = CreateNew<TKaldTestObjekt>();
    const auto frigiv = qScopeGuard([objekt] { objekt->Free(); });
    objekt->SetError(TKOVError::CreateCode(QString(), 3, QStringLiteral("Linjens fejl")));

    // An exception without an error shows the refused line's, then the screen's own step runs and the
    // field takes the focus.
    bool panelVistFoerst = false;
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, [] { throw EKOVSaveException(nullptr); },
        {.Obj = objekt, .Fokus = felt, .Derefter = [&](const EKOVSaveException &) {
             panelVistFoerst = form.Panel->HarFejlkode(3);
         }}));
    EXPECT_TRUE(panelVistFoerst);
    ASSERT_TRUE(VentPaa([&] { return felt->hasFocus(); }));

    // Told so, a failure with nothing to show is a failed call, not raised on, and leaves the panel as it was.
    bool derefter = false;
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, [] { throw EKOVSaveException(nullptr); },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &) { derefter = true; }}));
    EXPECT_TRUE(derefter);
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
}

TEST_F(Q27FormServerKald, TheRefusedObjectsErrorCanGoFirstAndAnErrorCanShowAsAWarning)
{
    TKaldForm form;
    auto *objekt = CreateNew<TKaldTestObjekt>();
    const auto frigiv = qScopeGuard([objekt] { objekt->Free(); });
    objekt->SetError(TKOVError::CreateCode(QString(), 3, QStringLiteral("Linjens fejl")));
    const auto fejl = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 2, QStringLiteral("Kaldets fejl")));
    const auto kald = [&] {
        EKOVSaveException e(objekt);
        e.SetError(fejl.get());
        throw e;
    };

    // By default the call's own error; told so, the object's, shown as a warning.
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(form.Panel, kald, {.Ryd = true}));
    EXPECT_TRUE(form.Panel->HarFejlkode(2));
    EXPECT_FALSE(TKaldForm::KaldOgVisFejl(
        form.Panel, kald, {.Ryd = true, .ObjektetsFoerst = true, .Som = TfmErrorPanel::tyAdvarsel}));
    EXPECT_FALSE(form.Panel->HarFejlkode(2));
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
    EXPECT_FALSE(form.Panel->HarFejl());
}

TEST_F(Q27FormServerKald, AValueIsAnsweredOnlyWhenTheCallWentThrough)
{
    TKaldForm form;
    const auto fejl = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 2, QStringLiteral("Egen fejl")));

    const std::optional<int> svar = TKaldForm::KaldOgVisFejl(form.Panel, [] { return 7; });
    EXPECT_EQ(svar, 7);
    const std::optional<int> fejlet = TKaldForm::KaldOgVisFejl(form.Panel, [&]() -> int { throw GemFejl(fejl.get()); });
    EXPECT_FALSE(fejlet.has_value());
    EXPECT_TRUE(form.Panel->HarFejlkode(2));
}

TEST_F(Q27FormServerKald, WithoutAPanelTheErrorIsShownInAMessageBox)
{
    const auto fejl = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 2, QStringLiteral("Egen fejl")));

    EXPECT_TRUE(TfrmQ27::KaldOgVisFejlIBoks([] {}));
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_FALSE(TfrmQ27::KaldOgVisFejlIBoks([&] { throw GemFejl(fejl.get()); }));
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.front().contains(QStringLiteral("Egen fejl"))) << FSpurgt.front().toStdString();
    EXPECT_EQ(TfrmQ27::KaldOgVisFejlIBoks([&]() -> QString { throw GemFejl(fejl.get()); }), std::nullopt);
    EXPECT_EQ(TfrmQ27::KaldOgVisFejlIBoks([] { return QStringLiteral("svar"); }), QStringLiteral("svar"));
    EXPECT_EQ(FSpurgt.size(), 2);
}

TEST_F(Q27FormServerKald, VisFejlShowsTheErrorElseTheObjectsOwnInThePanel)
{
    TKaldForm form;
    auto *objekt = CreateNew<TKaldTestObjekt>();
    const auto frigiv = qScopeGuard([objekt] { objekt->Free(); });
    const auto fejl = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 2, QStringLiteral("Egen fejl")));

    // Nothing to show, or nowhere to show it.
    EXPECT_FALSE(TfrmQ27::VisFejl(form.Panel, nullptr, objekt));
    EXPECT_FALSE(TfrmQ27::VisFejl(nullptr, fejl.get()));
    EXPECT_FALSE(form.Panel->HarLinier());
    EXPECT_FALSE(form.Panel->isVisibleTo(&form));

    // The error given goes before the object's own.
    objekt->SetError(TKOVError::CreateCode(QString(), 3, QStringLiteral("Objektets fejl")));
    EXPECT_TRUE(TfrmQ27::VisFejl(form.Panel, fejl.get(), objekt));
    EXPECT_TRUE(form.Panel->isVisibleTo(&form));
    EXPECT_TRUE(form.Panel->HarFejlkode(2));
    EXPECT_FALSE(form.Panel->HarFejlkode(3));

    // Without one, the object's; clearing first unless told to keep the panel's lines.
    EXPECT_TRUE(TfrmQ27::VisFejl(form.Panel, nullptr, objekt));
    EXPECT_FALSE(form.Panel->HarFejlkode(2));
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
    TfrmQ27::VisFejl(form.Panel, 4, {}, false);
    EXPECT_TRUE(form.Panel->HarFejlkode(3));
    EXPECT_TRUE(form.Panel->HarFejlkode(4));
    TfrmQ27::VisFejl(form.Panel, 5, {QStringLiteral("x")});
    EXPECT_FALSE(form.Panel->HarFejlkode(4));
    EXPECT_TRUE(form.Panel->HarFejlkode(5));
}

TEST_F(Q27FormServerKald, InASplitPanelThePanelAndItsSplitterShowExactlyWhileThePanelHoldsLines)
{
    TKaldForm form;
    QWidget splitter(&form);
    splitter.hide();
    const auto info
        = std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 7, QStringLiteral("Til orientering")));
    const TFejlVisning iSplit{.Ryd = true, .Som = TfmErrorPanel::tyInformation, .Splitter = &splitter};

    EXPECT_TRUE(TfrmQ27::VisFejl(form.Panel, info.get(), iSplit));
    EXPECT_TRUE(form.Panel->HarFejlkode(7));
    EXPECT_FALSE(form.Panel->HarFejl());
    EXPECT_TRUE(form.Panel->isVisibleTo(&form));
    EXPECT_TRUE(splitter.isVisibleTo(&form));

    // Without an error the lines stay and so do the two; once they are gone, the two go too.
    EXPECT_FALSE(TfrmQ27::VisFejl(form.Panel, nullptr, iSplit));
    EXPECT_TRUE(splitter.isVisibleTo(&form));
    form.Panel->Ryd(true);
    TfrmQ27::VisFejl(form.Panel, nullptr, iSplit);
    EXPECT_FALSE(form.Panel->isVisibleTo(&form));
    EXPECT_FALSE(splitter.isVisibleTo(&form));

    // An error list shows its entries, a code the error of that code.
    TFejlliste liste({8, 9});
    liste.GetError(0)->SetSeverity(TfmErrorPanel::tyAdvarsel);
    TfrmQ27::VisFejl(form.Panel, 10, {.Splitter = &splitter});
    TfrmQ27::VisFejl(form.Panel, &liste, {.Splitter = &splitter});
    EXPECT_TRUE(form.Panel->HarFejlkode(8));
    EXPECT_TRUE(form.Panel->HarFejlkode(9));
    EXPECT_TRUE(form.Panel->HarFejlkode(10));
    EXPECT_TRUE(splitter.isVisibleTo(&form));
}

// A screen that shows an error in its own way where it is told to.
class TVisendeForm : public TKaldForm
{
public:
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override { return VisFejlIPanel(Panel, Error, Control); }
};

TEST_F(Q27FormServerKald, AnErrorOfTheScreensOwnForABoxGoesToTheScreenNamedWhenItShowsItElseToTheBox)
{
    TVisendeForm visende;
    TKaldForm nyeste;
    auto *felt = new QLineEdit(&visende);
    visende.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visende));

    TfrmQ27::VisFejlIBoks(11, {.Fokus = felt, .Skaerm = &visende});
    EXPECT_TRUE(visende.Panel->HarFejlkode(11));
    EXPECT_TRUE(FSpurgt.isEmpty());
    ASSERT_TRUE(VentPaa([&] { return felt->hasFocus(); }));

    // The newest screen shows nothing, and neither does the one named here.
    TfrmQ27::VisFejlIBoks(12);
    TfrmQ27::VisFejlIBoks(13, {.Skaerm = &nyeste});
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_FALSE(visende.Panel->HarFejlkode(12));
    EXPECT_FALSE(nyeste.Panel->HarLinier());
}

TEST_F(Q27FormServerKald, AFailureWithNoErrorToShowIsRaisedOn)
{
    TKaldForm form;
    EXPECT_THROW(TKaldForm::KaldOgVisFejl(form.Panel, [] { throw EKOVSaveException(nullptr); }), EKOVSaveException);
    EXPECT_THROW(TKaldForm::KaldOgVisFejl(form.Panel, [] { throw std::runtime_error("ingen forbindelse"); }),
        std::runtime_error);
    EXPECT_FALSE(form.Panel->HarLinier());
}

} // namespace Q27FormServerKaldTest
