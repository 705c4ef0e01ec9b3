#include "modules/kasseregistrering/controlclasses/BankdataImportController.h"

#include <algorithm>
#include <memory>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

TEksternposteringStateCO *PosteringAfLinie(TBankdataKassepostCO *Linie)
{
    auto *postering = CreateNew<TEksternposteringStateCO>();
    postering->Setbelob(Linie->belob());
    postering->SetbilagPostering(Linie->bilag());
    postering->Setidfelt1(Linie->refId());
    postering->Setidfelt2(Linie->refNr());
    postering->Setkontonummer(Linie->konto());
    postering->Setkvantum1Postering(Linie->kvantum1());
    postering->posteringsDato()->SetAsInteger(Linie->dato()->AsInteger());
    postering->SettekstPostering(Linie->tekst());
    // A url is kept with the bank as its origin; blanks are no url.
    if (!Linie->url().trimmed().isEmpty()) {
        postering->Seturl(Linie->url());
        postering->SeturlOprindelse(QLatin1Char('B'));
    }
    postering->SetindberetterKode(QLatin1Char(' '));
    return postering;
}

bool ErPladsholder(const TKOVForretningsKlasse *Postering)
{
    const QString tom = QString::fromLatin1(TBankdataImportController::TomModpostering);
    return Postering->ObjectID().left(tom.size()).compare(tom, Qt::CaseInsensitive) == 0;
}

} // namespace

TBankdataImportController::TBankdataImportController(TQ27Grid *Grid, TfmErrorPanel *Fejlpanel)
    : FGrid(Grid)
    , FFejlpanel(Fejlpanel)
{ }

void TBankdataImportController::LavPosteringer(TBankdataKassepostCO *Linie, TTilknytSammenhaengCO *Kobling,
    TEksternposteringStateCO *&Modpostering, TEksternposteringStateCO *&Postering)
{
    Modpostering = nullptr;
    Postering = PosteringAfLinie(Linie);
    const QString betalingsart = Kobling->betalingsart();
    bool tal = false;
    const int kode = betalingsart.toInt(&tal);
    if (tal) {
        Postering->SetkodeBetalingsart(kode);
        Postering->SetkodeAjour(QLatin1Char(' '));
        return;
    }
    const QChar ajour = betalingsart.isEmpty() ? QChar(QLatin1Char(' ')) : betalingsart.at(0);
    Postering->SetkodeAjour(ajour);
    Postering->SetkodeBetalingsart(TQ27CorbaObject::NullInt);
    if (ajour == QLatin1Char('I'))
        Postering->SetkodeMoms(0);

    Modpostering = PosteringAfLinie(Linie);
    Modpostering->Setbelob(Linie->belob() * -1);
    if (Linie->kvantum1() != TQ27CorbaObject::NullFloat)
        Modpostering->Setkvantum1Postering(Linie->kvantum1() * -1);
    Modpostering->Setkontonummer(Kobling->kontonummer());
    Modpostering->SetkodeBetalingsart(TQ27CorbaObject::NullInt);
    Modpostering->SetkodeAjour(ajour);
}

int TBankdataImportController::IndsaetPosition() const
{
    TKOVForretningsKlasse *aktuel = FGrid->GetCurrentObject();
    const int index = aktuel ? FGrid->GetObjectList()->IndexOf(aktuel) : -1;
    const bool foranNyRaekke = !aktuel || (TKOVCorbaObject::IsNewID(aktuel) && !FGrid->IsRowModified());
    return std::max(foranNyRaekke ? index : index + 1, 0);
}

void TBankdataImportController::IndsaetPosteringer(TKOVObjectList *Linier, TTilknytSammenhaengCO *Kobling)
{
    const bool samtykke = TSamtykkeController::Instans().HarSamtykke();
    FFejlet = false;
    FPosition = IndsaetPosition();

    const TEjetObjektListe posteringer(new TKOVObjectList);
    const TEjetObjektListe modposteringer(new TKOVObjectList);
    for (int i = 0; i < Linier->Count(); ++i) {
        TEksternposteringStateCO *modpostering = nullptr;
        TEksternposteringStateCO *postering = nullptr;
        LavPosteringer(static_cast<TBankdataKassepostCO *>(Linier->Objects(i)), Kobling, modpostering, postering);
        posteringer->Add(postering);
        if (!modpostering) {
            modpostering = CreateNew<TEksternposteringStateCO>();
            modpostering->SetObjectID(QString::fromLatin1(TomModpostering) + QString::number(i));
        }
        modposteringer->Add(modpostering);
    }

    if (samtykke) {
        TSystemKlasse *system = SystemKlasse();
        const TTimeglas timeglas;
        TKOVObjectList *matchede = posteringer.get();
        TKOVObjectList *modMatchede = modposteringer.get();
        MedGenforsoeg([&] {
            system->kasseregistreringFacade()->findMatchIArkiv(
                system->aktueltMedlemSystemNummer(), matchede, modMatchede);
        });
        // The answer refreshed the postings sent, which are the ones inserted.
        const TEjetObjektListe svar(matchede);
        const TEjetObjektListe modSvar(modMatchede);
    }

    for (int i = 0; i < posteringer->Count(); ++i) {
        IndsaetPostering(static_cast<TEksternposteringStateCO *>(posteringer->Objects(i)), FPosition + i);
        auto *modpostering = static_cast<TEksternposteringStateCO *>(modposteringer->Objects(i));
        if (!ErPladsholder(modpostering)) {
            ++FPosition;
            IndsaetPostering(modpostering, FPosition + i);
        }
    }

    if (FFejlpanel) {
        FFejlpanel->RydAlt();
        const std::unique_ptr<TKOVError> besked(
            TKOVError::CreateCode(QString(), FFejlet ? MsgIkkeAlleOverfoert : MsgOverfoert, QString()));
        FFejlpanel->SaetFasteFejl(
            besked.get(), FFejlet ? TfmErrorPanel::tyAdvarsel : TfmErrorPanel::tyInformation, true);
    }
    FGrid->setFocus();
}

void TBankdataImportController::IndsaetPostering(TEksternposteringStateCO *Postering, int Raekke)
{
    // Leaving the current row first: an untouched new row goes, and the rows are counted after it.
    if (!FGrid->UpdateCurrentRow()) {
        FFejlet = true;
        return;
    }
    TKOVObjectList *liste = FGrid->GetObjectList();
    const int antal = liste->Count();
    FGrid->InsertObject(Postering, std::min(Raekke, antal), true, true);
    if (liste->IndexOf(Postering) < 0) {
        FFejlet = true;
        return;
    }
    if (TKOVRealEditSession *session = FGrid->GetEditSession()) {
        session->Start();
        Postering->SetsystemNummer(0);
        Postering->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
        session->Stop();
    }
    FGrid->SetRowModified();
    if (FGrid->UpdateCurrentRow())
        FPosition += std::max(liste->Count() - antal - 1, 0);
    else
        FFejlet = true;
}
