/*
 * Chooses the level a setup dialog works at and keeps the district and system numbers in step with
 * it. Aabn runs the Init it is given, which ends in SaetNiveau, and turns a refusal into a message
 * in the panel. SaetNiveau is the one place that changes the level, and it tells the dialog
 * through Aendret.
 */
#include "modules/kontoplan/forms/opsaetning/GenerelOpsaetningSelectionController.h"

#include <memory>
#include <utility>

#include <QAbstractButton>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

TOpsaetningNiveauController::TOpsaetningNiveauController(QWidget *Ejer, TAendret Aendret, QString LandsNiveauTekst)
    : TDialogKriterieController(Ejer, std::move(Aendret))
    , FLandsNiveauTekst(std::move(LandsNiveauTekst))
{ }

void TOpsaetningNiveauController::Init()
{
    // A selected property wins over the district; district number -1 means that there is none.
    if (SystemKlasse()->aktueltMedlem())
        SaetNiveau(QLatin1Char('E'));
    else if (SystemKlasse()->aktuelKredsnr() != -1)
        SaetNiveau(QLatin1Char('K'));
    else
        throw Exception(FLandsNiveauTekst);
}

bool TOpsaetningNiveauController::Aabn(const std::function<void()> &Init, QAbstractButton *Kreds,
    QAbstractButton *Ejendom, TfmErrorPanel *Panel, std::initializer_list<QWidget *> Kontroller)
{
    try {
        // Init is passed in so that a derived controller can use its own with arguments. Aendret
        // has already run when the buttons are checked below.
        Init();
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        Panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        for (QWidget *kontrol : Kontroller)
            kontrol->setEnabled(false);
        return false;
    }
    if (FNiveau == u'K') {
        Kreds->setChecked(true);
        Ejendom->setEnabled(false);
    } else {
        Ejendom->setChecked(true);
    }
    return true;
}

void TOpsaetningNiveauController::SaetNiveau(QChar Niveau)
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    if (Niveau == u'E' && medlem) {
        FSystemNummer = medlem->systemNummer();
    } else if (Niveau == u'K') {
        FSystemNummer = -1;
    } else if (Niveau == u'L') {
        throw Exception(FLandsNiveauTekst);
    } else {
        // 'E' without a selected property also ends here. A refused level leaves the level and
        // both numbers as they were.
        throw ERangeError(QString::fromUtf8("AktueltNiveau har fået en umulig værdi (%1)").arg(Niveau.unicode()));
    }
    FNiveau = Niveau;
    FKredsNummer = SystemKlasse()->aktuelKredsnr();
    // Comes last so that the callback sees the new values; it also runs when the level is
    // unchanged.
    Aendret();
}

TGenerelOpsaetningSelectionController::TGenerelOpsaetningSelectionController(QWidget *Ejer, TAendret Aendret)
    : TOpsaetningNiveauController(
        Ejer, std::move(Aendret), QString::fromUtf8("Generel opsætning kan ikke vedligeholdes på lands-niveau"))
{ }
