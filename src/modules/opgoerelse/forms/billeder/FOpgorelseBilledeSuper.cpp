/*
 * Counts the picture forms alive in one process-wide number and calls the server when it goes from
 * none to one and back to none. Constructor and destructor go through MarkerIBrug, which shows a
 * failed call to the user, while MarkerIBrugIgen sends the same mark and lets the failure out. The
 * delete and undo calls share one loop, which repeats only after the user has accepted the
 * server's warnings.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"

#include <exception>

#include <QApplication>
#include <QMetaClassInfo>
#include <QScopeGuard>

#include "controls/PosteringDialogUtil.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

namespace {

int &AabneBilledformer()
{
    static int antal = 0;
    return antal;
}

// The mark of the statement of the task period on the member; raises what the call raises.
void SendMarkering(TSystemKlasse *System, bool IBrug)
{
    TKOVDate fra;
    fra.SetAsInteger(System->opgaveValgFradato());
    TKOVDate til;
    til.SetAsInteger(System->opgaveValgTildato());
    System->opgoerelseBillederFacade()->markerOpgoerelseIBrug(
        System->aktueltMedlem()->systemNummer(), IBrug, &fra, &til);
}

} // namespace

TfrmOpgorelseBilledeSuper::TfrmOpgorelseBilledeSuper(QWidget *Owner)
    : TfrmQ27(Owner)
{
    // The count rises before the call and stays up even when the call fails or is skipped. Two
    // forms give 1 and 2, so one call on opening; closing them gives 1 and 0, so one call at the
    // end.
    if (++AabneBilledformer() == 1)
        MarkerIBrug(true);
}

TfrmOpgorelseBilledeSuper::~TfrmOpgorelseBilledeSuper()
{
    if (--AabneBilledformer() <= 0) {
        AabneBilledformer() = 0;
        MarkerIBrug(false);
    }
}

int TfrmOpgorelseBilledeSuper::AabneBilleder()
{
    return AabneBilledformer();
}

QString TfrmOpgorelseBilledeSuper::BilledKode(TfrmQ27Class Klasse)
{
    const QMetaObject *meta = Klasse.MetaObject();
    // Qt searches the base classes too, so a class without an entry of its own yields an inherited
    // one; -1 covers both a missing entry and a missing meta object.
    const int indeks = meta ? meta->indexOfClassInfo("BilledKode") : -1;
    return indeks < 0 ? QString() : QString::fromUtf8(meta->classInfo(indeks).value());
}

void TfrmOpgorelseBilledeSuper::SaetHjaelpKontekster(int, const std::array<int, 6> &) { }

void TfrmOpgorelseBilledeSuper::MarkerIBrug(bool IBrug)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    try {
        SendMarkering(system, IBrug);
    } catch (const std::exception &E) {
        // The picture opens or closes all the same; the user learns that the mark failed.
        HaandterUndtagelse(system->Hovedvindue(), E);
    }
}

void TfrmOpgorelseBilledeSuper::MarkerIBrugIgen()
{
    TSystemKlasse *system = SystemKlasse();
    // With no picture open nothing is sent, as no destructor would come to clear the mark.
    if (AabneBilledformer() > 0 && system && system->aktueltMedlem())
        SendMarkering(system, true);
}

bool TfrmOpgorelseBilledeSuper::BekraeftKode(int Kode, QWidget *Kontrol)
{
    QApplication::beep();
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), Kode, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    return SystemKlasse()->ShowError(spoergsmaal.get(), Kontrol) == 6;
}

TfrmOpgorelseBilledeSuper::TIndholdUdfald TfrmOpgorelseBilledeSuper::SletEllerFortrydIndhold(
    const QString &Kode, bool Slet, TfmErrorPanel *Panel, std::unique_ptr<TMultiError> &Meddelelser)
{
    TSystemKlasse *system = SystemKlasse();
    TOpgoerelseFacadeCO *facade = system->opgoerelseFacade();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    int niveau = 0;
    for (;;) {
        TMultiError *fejl = nullptr;
        TMultiError *info = nullptr;
        TMultiError *advarsler = nullptr;
        // Runs at the end of each pass and at every return, so both lists are gone before the next
        // call fills new ones. info is left out because Meddelelser may take it over.
        const auto frigiv = qScopeGuard([&] {
            delete fejl;
            delete advarsler;
        });
        try {
            // Ends with the try block, before the panel or the question is shown.
            TTimeglas timeglas;
            if (Slet)
                facade->sletBilledindhold(Kode, fejl, niveau, info, advarsler, systemNummer);
            else
                facade->fortrydBeregning(Kode, fejl, niveau, info, advarsler, systemNummer);
        } catch (const EKOVSaveException &E) {
            Panel->VisFejl(KaldetsFejl(E), TfmErrorPanel::tyFejl, false);
            return TIndholdUdfald::Fejlet;
        }
        if (info && info->Count() > 0)
            Meddelelser.reset(info);
        else
            delete info;
        // The server's own errors say that nothing was done; they stay in the panel.
        if (fejl && fejl->Count() > 0) {
            Panel->VisFejl(fejl, TfmErrorPanel::tyFejl, false);
            return TIndholdUdfald::Fejlet;
        }
        if (!advarsler || advarsler->Count() == 0)
            return TIndholdUdfald::Udfoert;
        if (!TPosteringDialogUtil::BekraeftAdvarsler(advarsler))
            return TIndholdUdfald::Afvist;
        // Example: the call at 0 brings warnings, the user accepts, and a call at 64 without
        // warnings returns Udfoert; if it warns again, the question comes again.
        niveau = 64;
    }
}
