/*
 * Turns bank lines into postings, with a counter-posting where the payment type calls for one, and
 * inserts them into the grid at the current row. IndsaetPosteringer drives it: it fixes the start
 * row, builds two parallel lists, has them matched against the archive if there is consent, and
 * inserts them pair by pair. FPosition is shared with IndsaetPostering, which moves it when a save
 * adds further rows. Failures gather in FFejlet and FIkkeGemte and decide between the warning and
 * the information shown at the end.
 */
#include "modules/kasseregistrering/controlclasses/BankdataImportController.h"

#include <algorithm>
#include <memory>

#include <QScopeGuard>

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

// A posting as the transfer's message names it: its date, voucher and text.
QString BankpostBeskrivelse(TEksternposteringStateCO *Postering)
{
    // The date is an integer in the form yyyymmdd: 20240305 is taken apart into 05, 03 and 2024
    // and written "05.03.2024".
    const int dato = Postering->posteringsDato()->AsInteger();
    const int bilag = Postering->bilagPostering();
    QString tekst = QStringLiteral("%1.%2.%3")
                        .arg(dato % 100, 2, 10, QLatin1Char('0'))
                        .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
                        .arg(dato / 10000)
        + (bilag == TQ27CorbaObject::NullInt || bilag == 0 ? QStringLiteral(" uden bilag")
                                                           : QStringLiteral(" bilag %1").arg(bilag));
    if (!Postering->tekstPostering().trimmed().isEmpty())
        tekst += QStringLiteral(" \"") + Postering->tekstPostering().trimmed() + u'"';
    return tekst;
}

// Called once for the posting and again for the counter-posting, so each is a separate new object
// that the caller must take over.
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
    // Only the prefix is compared, because a placeholder's ID ends in the index of its line.
    const QString tom = QString::fromLatin1(TBankdataImportController::TomModpostering);
    return Postering->ObjectID().left(tom.size()).compare(tom, Qt::CaseInsensitive) == 0;
}

} // namespace

// Fejlpanel may be null, and then no message is shown; Grid is used unchecked and must be set.
TBankdataImportController::TBankdataImportController(TQ27Grid *Grid, TfmErrorPanel *Fejlpanel)
    : FGrid(Grid)
    , FFejlpanel(Fejlpanel)
{ }

// The text of betalingsart decides: "12" is a number and gives one posting with that code and a
// null Modpostering, while "I" or an empty text also gives a counter-posting, so that 500 is
// matched by -500 on Kobling's account.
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
    // NullFloat marks a missing quantity; with its sign turned it would no longer be recognised as
    // one.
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
    // An untouched new row gives way, so its own index is used; otherwise the place is after the
    // current row. At index 4 an untouched new row gives 4 and a saved one 5; no current row gives
    // -1, raised to 0.
    return std::max(foranNyRaekke ? index : index + 1, 0);
}

void TBankdataImportController::IndsaetPosteringer(
    TKOVObjectList *Linier, TTilknytSammenhaengCO *Kobling, const std::function<bool()> &VentPaaGemning)
{
    const bool samtykke = TSamtykkeController::Instans().HarSamtykke();
    FFejlet = false;
    FIkkeGemte.clear();
    FPosition = IndsaetPosition();

    const TEjetObjektListe posteringer(new TKOVObjectList);
    const TEjetObjektListe modposteringer(new TKOVObjectList);
    for (int i = 0; i < Linier->Count(); ++i) {
        TEksternposteringStateCO *modpostering = nullptr;
        TEksternposteringStateCO *postering = nullptr;
        LavPosteringer(static_cast<TBankdataKassepostCO *>(Linier->Objects(i)), Kobling, modpostering, postering);
        posteringer->Add(postering);
        if (!modpostering) {
            // The placeholder keeps both lists equally long, so index i in one belongs to index i
            // in the other; its ID lets the insertion skip it.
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

    // The transfer holds each posting until it has seen what became of it.
    QList<TEksternposteringStateCO *> indsatte;
    const auto frigiv = qScopeGuard([&indsatte] {
        for (TEksternposteringStateCO *postering : std::as_const(indsatte))
            TKOVForretningsKlasse::Free(postering);
    });
    const auto indsaet = [&](TEksternposteringStateCO *Postering, int Raekke) {
        // Counted up and listed before the insertion, so the guard releases the reference even if
        // IndsaetPostering throws.
        Postering->IncRefCount();
        indsatte.append(Postering);
        IndsaetPostering(Postering, Raekke);
    };
    for (int i = 0; i < posteringer->Count(); ++i) {
        indsaet(static_cast<TEksternposteringStateCO *>(posteringer->Objects(i)), FPosition + i);
        auto *modpostering = static_cast<TEksternposteringStateCO *>(modposteringer->Objects(i));
        if (!ErPladsholder(modpostering)) {
            // The row is FPosition + i, so a counter-posting pushes later lines down by one. From
            // FPosition 5, the first line's pair takes rows 5 and 6, and the next line starts at 6
            // + 1 = 7.
            ++FPosition;
            indsaet(modpostering, FPosition + i);
        }
    }

    // A posting the server refused is still new once its save is through.
    if (VentPaaGemning && VentPaaGemning()) {
        for (TEksternposteringStateCO *postering : std::as_const(indsatte)) {
            // A new posting that is no longer in the grid's list is not named as unsaved.
            if (TKOVCorbaObject::IsNewID(postering) && FGrid->GetObjectList()->IndexOf(postering) >= 0)
                FIkkeGemte.append(BankpostBeskrivelse(postering));
        }
        // A line's posting and its counter-posting are named once.
        FIkkeGemte.removeDuplicates();
        FFejlet = FFejlet || !FIkkeGemte.isEmpty();
    }

    if (FFejlpanel) {
        FFejlpanel->RydAlt();
        const std::unique_ptr<TKOVError> besked(FFejlet ? TKOVError::CreateFmt(QString(), MsgIkkeAlleOverfoert,
                                                    QString(), {FIkkeGemte.join(QStringLiteral("; "))})
                                                        : TKOVError::CreateCode(QString(), MsgOverfoert, QString()));
        FFejlpanel->SaetFasteFejl(
            besked.get(), FFejlet ? TfmErrorPanel::tyAdvarsel : TfmErrorPanel::tyInformation, true);
    }
    FGrid->setFocus();
}

// Failures are noted in FFejlet rather than returned, so IndsaetPosteringer goes on with the next
// posting.
void TBankdataImportController::IndsaetPostering(TEksternposteringStateCO *Postering, int Raekke)
{
    // Leaving the current row first: an untouched new row goes, and the rows are counted after it.
    if (!FGrid->UpdateCurrentRow()) {
        FFejlet = true;
        return;
    }
    TKOVObjectList *liste = FGrid->GetObjectList();
    const int antal = liste->Count();
    // The list can be shorter than the planned row, so the row is capped at its end: 7 in a list
    // of 6 becomes 6.
    FGrid->InsertObject(Postering, std::min(Raekke, antal), true, true);
    if (liste->IndexOf(Postering) < 0) {
        FFejlet = true;
        return;
    }
    if (TKOVRealEditSession *session = FGrid->GetEditSession()) {
        session->Start();
        // Going by way of 0 makes the number change within the session even if the posting already
        // had the current one.
        Postering->SetsystemNummer(0);
        Postering->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
        session->Stop();
    }
    // Marked as modified first, since an untouched new row goes when it is left.
    FGrid->SetRowModified();
    // One row more than antal is the posting itself; rows beyond that move the positions that
    // follow. Growth from 10 rows to 12 adds 1.
    if (FGrid->UpdateCurrentRow())
        FPosition += std::max(liste->Count() - antal - 1, 0);
    else
        FFejlet = true;
}
