#pragma once

// The system object of the controls tests: a framework system object that also answers what the
// product forms need (IQ27System) and routes errors to the newest form as the application's does.

#include <atomic>

#include <QList>
#include <QString>

#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVSystemClass.h"

class TQ27TestSystem : public TKOVSystemKlasse, public IQ27System
{
public:
    // IQ27System
    void RegisterForm(TfrmQ27 *Form) override { Forms.append(Form); }
    void UnregisterForm(TfrmQ27 *Form) override { Forms.removeAll(Form); }
    int aktuelBrugertype() const override { return Brugertype; }
    bool readAdgang() const override { return ReadAdgang; }
    int aktuelKredsnr() const override { return KredsNr; }
    bool HarAktueltMedlem() const override { return Medlem; }
    const TKOVIntegerList &egneKredseKOV() const override { return EgneKredseKOV; }
    const TKOVIntegerList &egneKredseZJ() const override { return EgneKredseZJ; }
    bool visToolbar() const override { return VisToolbar; }
    void SetVisToolbar(bool Value) override { VisToolbar = Value; }
    void GemVisToolbar(bool Value) override { Saved.append(Value); }
    bool QuittingForClientUpdate() const override { return Quitting; }
    bool ClientUpdatePending() const override { return UpdatePending; }
    bool opdaterVedKonflikt() const override { return OpdaterVedKonflikt; }
    void SetopdaterVedKonflikt(bool Value) override { OpdaterVedKonflikt = Value; }
    bool ReconnectSession() override
    {
        ++Reconnects;
        return ReconnectResult;
    }
    void StartPendingClientUpdate() override { ++UpdatesStarted; }
    void ShowFormHelp(TfrmQ27 *Form) override { HelpForms.append(Form); }
    void ShowHelp(int HelpContext) override { HelpContexts.append(HelpContext); }

    // The newest form may show the error (unless it is a question); else the framework's display.
    int ShowError(TKOVError *Error, QWidget *Control) override;
    // The framework's texts, the newest form's adjustment, then the fallback text of unknown codes.
    void GetErrorText(TKOVError *Error) override;
    quint32 KeepAlive(quint32 LastTick) override { return LastTick; }
    // An error of the code MuligvisGemtKode says that the server may have kept the change.
    bool MuligvisGemt(const TKOVError *Error) const override;

    QList<TfrmQ27 *> Forms;
    int Brugertype = 10;
    bool ReadAdgang = false;
    int KredsNr = 0;
    bool Medlem = false;
    TKOVIntegerList EgneKredseKOV;
    TKOVIntegerList EgneKredseZJ;
    bool VisToolbar = true;
    bool Quitting = false;
    std::atomic<bool> UpdatePending{false};
    std::atomic<bool> OpdaterVedKonflikt{true};
    bool ReconnectResult = true;
    // The code of the errors that say the server may have kept a change; 0 for none.
    int MuligvisGemtKode = 0;
    int Reconnects = 0;
    int UpdatesStarted = 0;
    QList<bool> Saved;
    QList<TfrmQ27 *> HelpForms;
    QList<int> HelpContexts;
    // Errors that reached the framework's display: their codes.
    QList<int> DisplayedCodes;

protected:
    ~TQ27TestSystem() override = default;
};

// Installs a TQ27TestSystem as the system object for one test.
class TQ27TestSystemScope
{
public:
    TQ27TestSystemScope();
    ~TQ27TestSystemScope();
    TQ27TestSystemScope(const TQ27TestSystemScope &) = delete;
    TQ27TestSystemScope &operator=(const TQ27TestSystemScope &) = delete;

    TQ27TestSystem *System;
};
