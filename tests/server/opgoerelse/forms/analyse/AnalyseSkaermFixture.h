#pragma once

// Declares AnalyseSkaermTest: the analysis pictures against the stand-in as the demo consultant works on Østergård
// (property 10001, system number 5001) in its task period, opened from the main window's "&Supplerende opgørelse"
// menu, with full access; the cells typed into as the user does, and the postings of "Salg af afgrøder" counted.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Stands in for the task selection as the main window's start module; Qt's class names of screens in a named
// namespace would carry it.
class TfrmAnalyseTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmAnalyseTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

namespace StandinTest {

class AnalyseSkaermTest : public OpgoerelseSkaermTest
{
protected:
    static constexpr int kSalgAfAfgroeder = 110; // a detail line on account 101000
    static constexpr int kIndtaegterIAlt = 190; // its sum line
    static constexpr int kResultat = 900;

    TPaalogning Paalogning() const override { return {}; }

    void SetUp() override
    {
        RegisterOpgoerelsebillederClasses();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmAnalyseTestStart>());
        OpgoerelseSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
        FSystem->SetFuldAdgang(true);
        TBilledController::RydHistorik();
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        Koer();
        FHoved->SetStartOp(false);
        FHoved->show();
        TBilledController::OpbygOpgoerelsesMenu(
            FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
        FDemoPosteringer = AnalysePosteringer();
    }

    void TearDown() override
    {
        if (FHoved) {
            TSystemKlasse::SetNoConnectionDialog({});
            FHoved->AabnModul(FormClass<TfrmAnalyseTestStart>(), false, false);
            Koer();
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        TBilledController::RydHistorik();
        FStart.Gendan();
        OpgoerelseSkaermTest::TearDown();
    }

    int Svar() override { return FSvar; }

    // The picture of the item of "&Supplerende opgørelse", as the main window shows it.
    TfrmAnalyse *Aabn(const char *Punkt)
    {
        auto *menu = FHoved->findChild<QMenu *>(QStringLiteral("mniSupplerendeOpgoerelse"));
        QAction *punkt = menu ? menu->findChild<QAction *>(QString::fromLatin1(Punkt)) : nullptr;
        if (!punkt) {
            ADD_FAILURE() << "no item " << Punkt;
            return nullptr;
        }
        FHoved->OpdaterMenuer();
        EXPECT_TRUE(punkt->isEnabled()) << Punkt;
        punkt->trigger();
        Koer();
        auto *form = qobject_cast<TfrmAnalyse *>(FHoved->AktueltModul());
        if (form)
            Koer();
        return form;
    }

    // Closes the picture by opening the start module in its place.
    bool Luk()
    {
        FHoved->AabnModul(FormClass<TfrmAnalyseTestStart>(), false, false);
        Koer();
        return qobject_cast<TfrmAnalyse *>(FHoved->AktueltModul()) == nullptr;
    }

    static int Raekke(TfrmAnalyse *Form, int LinieNr)
    {
        TKOVObjectList *liste = Form->grAnalyse->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *l = dynamic_cast<TAnalyseNrDataStateCO *>(liste->Objects(i));
            if (l && l->linieNr() == LinieNr && !l->tomLinie())
                return i;
        }
        ADD_FAILURE() << "no line " << LinieNr;
        return 0;
    }

    static TAnalyseNrDataStateCO *Linie(TfrmAnalyse *Form, int LinieNr)
    {
        return dynamic_cast<TAnalyseNrDataStateCO *>(Form->grAnalyse->GetObjectList()->Objects(Raekke(Form, LinieNr)));
    }

    static double Tal(TfrmAnalyse *Form, int LinieNr, int Kolonne)
    {
        return Linie(Form, LinieNr)->GetPropertyByName(QStringLiteral("kol%1Data").arg(Kolonne)).toDouble();
    }

    static int Kolonne(TfrmAnalyse *Form, const char *Egenskab)
    {
        int kolonne = -1;
        Form->grAnalyse->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        return kolonne;
    }

    // Types Tekst into the cell and leaves it with Tab, as the user does.
    static void Skriv(TfrmAnalyse *Form, int LinieNr, const char *Egenskab, const QString &Tekst)
    {
        TQ27Grid *grid = Form->grAnalyse;
        grid->setFocus();
        grid->GotoCell(Kolonne(Form, Egenskab), grid->FixedRows() + Raekke(Form, LinieNr));
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    static int PanelKode(const TfmErrorPanel *Panel)
    {
        const TKOVError *fejl = Panel->HarLinier() ? Panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // The internal postings on the account of "Salg af afgrøder"; the demo has some of its own.
    qint64 AnalysePosteringer() const
    {
        return Count("SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND konto = 101000 "
                     "AND posterings_type = 'I'");
    }

    // The analysis postings on the account of "Salg af afgrøder" with that branch.
    qint64 Postering(int Oere, int Gren) const
    {
        return Count("SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND konto = 101000 "
                     "AND posterings_type = 'I' AND belob_oere = "
            + std::to_string(Oere) + " AND kode_produktionsgren = " + std::to_string(Gren));
    }

    // What the branch's postings on the account of "Salg af afgrøder" hold, in øre.
    qint64 Gren(int Gren) const
    {
        return Count("SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND konto = 101000 "
                     "AND posterings_type = 'I' AND kode_produktionsgren = "
            + std::to_string(Gren));
    }

    std::unique_ptr<TfrmMainForm> FHoved;
    int FSvar = KOVMessageBox::IDYES;
    qint64 FDemoPosteringer = 0;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

} // namespace StandinTest
