#pragma once

// The companies screen's printout of the active properties per district: a grid that is never shown,
// printed through the grid printout or written as a ";"-separated file.

#include <QWidget>

class TKOVObjectList;
class TQ27Grid;

class TfrmFVirksomhedstilladelserAfgiverPrint : public QWidget
{
    Q_OBJECT

public:
    static constexpr char Separator = ';';

    explicit TfrmFVirksomhedstilladelserAfgiverPrint(QWidget *Owner = nullptr);
    ~TfrmFVirksomhedstilladelserAfgiverPrint() override;

    // The rows of TAktiveEjendommeFordeltPaaKredseStateCO; the grid holds its own references.
    void VisListe(const TKOVObjectList *Liste);
    // The report's cells, a line for the title, one for the column titles and one per district, each
    // ended by CR LF, in the Windows ANSI code page. Raises a failure to write.
    void EksporterCsv(const QString &Titel, const QString &Fil) const;

    TQ27Grid *gPrintLVTA = nullptr;
};
