#pragma once

// The client's one way to the debit/credit export's server facade: the account intervals of each kind and
// the two debit/credit export runs. The system object hands it out (udlaesDebetKreditFacade). Lists and
// error lists handed out belong to the caller.

#include <memory>

#include <QString>
#include <QStringList>

#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_decl.h"
#include "modules/main/Q27CorbaFacade.h"

namespace udlaesdebetkredit {
class TUdlaesDebetKreditFacadeStub;
}

class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TUdlaesIntervalStateCO;

class TUdlaesDebetKreditFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TUdlaesDebetKreditFacadeCO, TQ27CorbaFacade)

public:
    TUdlaesDebetKreditFacadeCO();

    void CreateNew() override;
    // From another debit/credit facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The intervals (TUdlaesIntervalStateCO) of the kind.
    TKOVObjectList *listIntervaller(udlaesdebetkredit::UdlaesIntervalType IntervalType);
    // Sends the interval and takes the answer into it.
    void saveUdlaesInterval(udlaesdebetkredit::UdlaesIntervalType IntervalType, TUdlaesIntervalStateCO *Interval);
    // After a lost answer: whether the server holds the new interval Interval, which then takes it.
    bool udlaesIntervalGemt(udlaesdebetkredit::UdlaesIntervalType IntervalType, TUdlaesIntervalStateCO *Interval);
    // Deletes a stored interval on the server, and any interval on the client.
    void deleteUdlaesInterval(TUdlaesIntervalStateCO *Interval);

    // The files (TUdtraekDebetKreditStateCO) of the kind for the property and period, internal postings
    // left out when UdenInterne; Fejl is always set, to the server's invalid states.
    TKOVObjectList *udlaesDebetKreditTilPC(udlaesdebetkredit::UdlaesType UdlaesType, int SystemNummer, bool UdenInterne,
        const TKOVDate *FraDato, const TKOVDate *TilDato, TMultiError *&Fejl);
    // The same files mailed: the text to show with each mailed file, whose names FilNavne receives (emptied
    // first); Fejl as above.
    QString udlaesDebetKreditViaMail(udlaesdebetkredit::UdlaesType UdlaesType, int SystemNummer, bool UdenInterne,
        const TKOVDate *FraDato, const TKOVDate *TilDato, QStringList &FilNavne, TMultiError *&Fejl);

protected:
    ~TUdlaesDebetKreditFacadeCO() override;

private:
    udlaesdebetkredit::TUdlaesDebetKreditFacadeStub &Stub();

    std::unique_ptr<udlaesdebetkredit::TUdlaesDebetKreditFacadeStub> FStub;
};
