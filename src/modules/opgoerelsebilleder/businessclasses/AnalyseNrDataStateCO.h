#pragma once

// One line of an analysis picture of the current property: its text, its six values with the change code
// of each ("...Niv": "*" for a value changed on the client), the check mark and the account the line posts
// to. A line that is not printed shows 0 in its values while the start values keep what the server sent.

#include <array>

#include "interfaces/opgoerelsebilleder/co/AnalyseNrDataStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TAnalyseNrDataStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseNrDataStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseNrDataStateCO)

public:
    static constexpr int KolonneAntal = 6;

    TAnalyseNrDataStateCO();

    // No line number, sum level or account, no check mark, and the float null in the six values.
    void CreateNew() override;
    // In an edit session, first marks with "*" the change code of each value the session changed.
    void SaveObject() override;
    void CopyState(bool Save) override;

    // An empty separator row that the picture puts before a detail line after a sum line.
    bool tomLinie() const { return FTomLinie; }
    void SettomLinie(bool Value) { FTomLinie = Value; }
    // The picture has added at least one detail value into this sum row.
    bool findesDetailinie() const { return FFindesDetailinie; }
    void SetfindesDetailinie(bool Value) { FFindesDetailinie = Value; }

    // The check mark as loaded or last saved, and the six values as loaded; the picture reads and writes
    // them directly.
    bool startLinieTilstand = false;
    double startKol1Data = 0.0;
    double startKol2Data = 0.0;
    double startKol3Data = 0.0;
    double startKol4Data = 0.0;
    double startKol5Data = 0.0;
    double startKol6Data = 0.0;

protected:
    ~TAnalyseNrDataStateCO() override;

private:
    struct TKolonne
    {
        double *Data;
        double *Start;
        const QChar *Niv;
    };
    std::array<TKolonne, KolonneAntal> Kolonner();

    bool FTomLinie = false;
    bool FFindesDetailinie = false;
};
