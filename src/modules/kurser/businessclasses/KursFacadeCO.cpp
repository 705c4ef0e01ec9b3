/*
 * Looks up securities quotes through the server stub and turns one such look-up into an exchange
 * rate for an invoice. findPapirer makes the stub call inside ReadList and reports the server's
 * invalid states through Fejl. hentValutakurs builds on it, passing the currency as the ISIN code,
 * and turns a failure or an unclear answer into a text for the user. The stub is made in
 * CreateNew, or by Stub() at first use.
 */
#include "modules/kurser/businessclasses/KursFacadeCO.h"

#include <exception>
#include <memory>

#include <QScopeGuard>

#include "interfaces/kurser/dk_kov_q27_kurser_c.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/SystemKlasse.h"

using namespace FacadeCalls;

namespace {

// The text of a failed look-up: the error it carries, or that of its object.
QString FejlTekst(const EKOVSaveException &E)
{
    const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
    return error ? error->Text() : QString();
}

// The text of a built-in error of the facades.
QString FejlTekst(int Code)
{
    const std::unique_ptr<TKOVError> error(TQ27CorbaFacade::NewError(Code));
    return error->Text();
}

} // namespace

KOV_BEGIN_CLASS(TKursFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TKursFacadeCO::TKursFacadeCO() = default;

TKursFacadeCO::~TKursFacadeCO() = default;

void TKursFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<kurser::TKursFacadeStub>();
}

void TKursFacadeCO::Assign(TObject *Source)
{
    // The cast gives null for null and for another class, so such a Source is ignored without an
    // error.
    if (dynamic_cast<TKursFacadeCO *>(Source))
        inherited::Assign(Source);
}

kurser::TKursFacadeStub &TKursFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<kurser::TKursFacadeStub>();
    return *FStub;
}

void TKursFacadeCO::findPapirer(const QString &Navn, const TKOVDate *FraDato, TMultiError *&Fejl,
    TKOVObjectList *&Liste, const QString &Isinkode, const TKOVDate *TilDato)
{
    // Filled by the stub call and read after it, so it has to live outside the lambda.
    generel::InvalidStateStates fejl;
    Liste = ReadList<TPapirStateCO>([&] {
        kurser::PapirStateArray papirer;
        // The stub takes the ISIN code before the name, findPapirer the other way round; both are
        // QString, so a swap would still compile.
        Stub().findPapirer(DatoTal(FraDato), DatoTal(TilDato), Isinkode, Navn, papirer, fejl);
        return papirer;
    });
    SetErrors(Fejl, fejl, true);
}

bool TKursFacadeCO::hentValutakurs(
    const QString &Valuta, const TKOVDate *FraDato, const TKOVDate *TilDato, double &Kurs, QString &Besked)
{
    TMultiError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    // Stands before the call, so that the error and the list are freed on an exception as well as
    // on each return.
    const auto frigiv = qScopeGuard([&] {
        delete fejl;
        FreeAndNilObjectList(liste);
    });
    const auto ikkeHentet = [&](const QString &Grund) {
        Besked = QStringLiteral("Kursen på %1 kunne ikke hentes: %2 Indtast kursen.").arg(Valuta, Grund);
        return false;
    };
    try {
        findPapirer(QString(), FraDato, fejl, liste, Valuta, TilDato);
    } catch (const EKOVSaveException &E) {
        return ikkeHentet(FejlTekst(E));
    } catch (const EReconnected &) {
        return ikkeHentet(FejlTekst(TQ27CorbaFacade::ErrConnectionLost));
    } catch (const ENoConnection &E) {
        return ikkeHentet(E.Message());
    } catch (const std::exception &) {
        // A malformed answer: invoicing asks the user for the rate instead of failing.
        return ikkeHentet(FejlTekst(TQ27CorbaFacade::ErrUnknownServerError));
    }
    // Tested ahead of the count, as a list is set even when the server reports invalid states.
    if (fejl && fejl->Count() > 0)
        return ikkeHentet(fejl->GetError(0)->Text());
    const int antal = liste ? liste->Count() : 0;
    // Codes match by their beginning, so one currency can give several quotes. With 2 the text
    // names both numbers and Kurs is left alone.
    if (antal != 1) {
        Besked = antal == 0
            ? QStringLiteral("Der findes ingen kurs på %1 for fakturaens datoer. Indtast kursen.").arg(Valuta)
            : QStringLiteral("Der findes %1 kurser på %2 for fakturaens datoer. Indtast kursen.")
                  .arg(antal)
                  .arg(Valuta);
        return false;
    }
    Kurs = static_cast<TPapirStateCO *>(liste->Objects(0))->Kurs();
    Besked.clear();
    return true;
}
