#pragma once

// The client's one way to the securities-quote server facade: the securities overview searches
// securities and their quotes, and invoicing looks up the exchange rate of an invoice's currency.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace kurser {
class TKursFacadeStub;
}

class TKOVDate;
class TKOVObjectList;
class TMultiError;

class TKursFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKursFacadeCO, TQ27CorbaFacade)

public:
    TKursFacadeCO();

    void CreateNew() override;
    // From another securities-quote facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The quotes (TPapirStateCO) of the securities whose ISIN code begins with Isinkode and whose name
    // holds Navn, valid from FraDato to TilDato (null or empty dates: open ends). Liste is set whenever the
    // method returns and belongs to the caller; Fejl only when the server reported invalid states, each one
    // a question. A security already alive is reloaded, not listed twice.
    void findPapirer(const QString &Navn, const TKOVDate *FraDato, TMultiError *&Fejl, TKOVObjectList *&Liste,
        const QString &Isinkode, const TKOVDate *TilDato);

    // Invoicing's exchange rate of Valuta from FraDato to TilDato (the invoice's dates): true with Kurs
    // the quote when exactly one security answers. Otherwise, and when the look-up fails, false with
    // Besked saying why; Kurs keeps the value the user typed. A reconnect repeats the look-up once.
    bool hentValutakurs(
        const QString &Valuta, const TKOVDate *FraDato, const TKOVDate *TilDato, double &Kurs, QString &Besked);

protected:
    ~TKursFacadeCO() override;

private:
    kurser::TKursFacadeStub &Stub();

    std::unique_ptr<kurser::TKursFacadeStub> FStub;
};
