#pragma once

// The client's one way to the data-export server facade: export filters with their types, export
// templates, the property's export record and the two export runs. The system object hands it out
// (udlaesFacade). Lists and error lists handed out belong to the caller; an object passed in stays the
// caller's, and a save takes the answer into it and hands it back.

#include <memory>

#include <QSet>
#include <QString>
#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"

namespace udlaes {
class TUdlaesFacadeStub;
class TUdlaesSkabelonState;
} // namespace udlaes

class TExportFilterStateCO;
class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TUdlaesDataStateCO;
class TUdlaesSkabelonStateCO;

class TUdlaesFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TUdlaesFacadeCO, TQ27CorbaFacade)

public:
    TUdlaesFacadeCO();

    void CreateNew() override;
    // From another data-export facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Sends the filter with its types and takes the answer back: the filter, then each type by position.
    TExportFilterStateCO *saveExportFilter(int KredsNr, int SystemNummer, TExportFilterStateCO *Filter);
    // The ids of the filters listed at the district and property, read as a new filter's save begins.
    QSet<QString> exportFiltreFoer(int KredsNr, int SystemNummer);
    // After a lost answer: whether the server holds the new filter Filter, one of none of the ids Foer
    // (exportFiltreFoer), which then takes it with its types.
    bool exportFilterGemt(int KredsNr, int SystemNummer, TExportFilterStateCO *Filter, const QSet<QString> &Foer);
    // Deletes a stored filter on the server (with the current property's system number, 0 for none), and
    // any filter on the client.
    void deleteExportFilter(TExportFilterStateCO *Filter);
    // The filters (TExportFilterStateCO) with their types; an empty FilterId lists those of the district
    // and property, an id (with 0 and 0) fetches that one filter.
    TKOVObjectList *listExportFiltre(int KredsNr, int SystemNummer, const QString &FilterId);

    TUdlaesSkabelonStateCO *saveUdlaesSkabelon(int KredsNr, int SystemNummer, TUdlaesSkabelonStateCO *Skabelon);
    // The ids of the templates listed at the district and property, read as a new template's save begins.
    QSet<QString> udlaesSkabelonerFoer(int KredsNr, int SystemNummer);
    // After a lost answer: whether the server holds the new template Skabelon, one of none of the ids Foer
    // (udlaesSkabelonerFoer), which then takes it.
    bool udlaesSkabelonGemt(int KredsNr, int SystemNummer, TUdlaesSkabelonStateCO *Skabelon, const QSet<QString> &Foer);
    // Whether Gemt, a template the server stored, is Sendt, a new template's value as its save sent it.
    static bool ErSendtSkabelon(const udlaes::TUdlaesSkabelonState &Gemt, const udlaes::TUdlaesSkabelonState &Sendt);
    // Deletes a stored template on the server, and any template on the client.
    void deleteUdlaesSkabelon(TUdlaesSkabelonStateCO *Skabelon);
    TKOVObjectList *listUdlaesSkabeloner(int KredsNr, int SystemNummer);

    // The files (TUdtraekStateCO) of the export named by the export record UdlaesDataId for the period;
    // Fejl is always set, to the server's invalid states (none when it had none).
    TKOVObjectList *udlaesTilPC(int SystemNummer, const QString &UdlaesDataId, const TKOVDate *FraDato,
        const TKOVDate *TilDato, TMultiError *&Fejl);
    // The same files mailed: the text to show with each mailed file, whose names FilNavne receives (emptied
    // first); Fejl as for udlaesTilPC.
    QString udlaesViaMail(int SystemNummer, const QString &UdlaesDataId, const TKOVDate *FraDato,
        const TKOVDate *TilDato, QStringList &FilNavne, TMultiError *&Fejl);

    TUdlaesDataStateCO *saveUdlaesData(int SystemNummer, TUdlaesDataStateCO *Data);
    // The property's export record, with one reference for the caller; null when it has none.
    TUdlaesDataStateCO *hentUdlaesData(int SystemNummer);

protected:
    ~TUdlaesFacadeCO() override;

private:
    udlaes::TUdlaesFacadeStub &Stub();

    std::unique_ptr<udlaes::TUdlaesFacadeStub> FStub;
};
