#pragma once

// What the product's base forms need of the application's system object beyond the framework base
// (TKOVSystemKlasse): the list of open product forms, the user's type, districts and selected property,
// the control-bar setting, and the help. The application's system class implements it; Q27System() answers null while
// there is no system object or when it does not (framework-only programs and tests).

#include <cstdint>

class Exception;
class TKOVError;
class TKOVIntegerList;
class TfrmQ27;

class IQ27System
{
public:
    virtual ~IQ27System() = default;

    // Appends the form to the open product forms, the newest last; UnregisterForm removes it.
    virtual void RegisterForm(TfrmQ27 *Form) = 0;
    virtual void UnregisterForm(TfrmQ27 *Form) = 0;

    // The user type of the logged-on user.
    virtual int aktuelBrugertype() const = 0;
    // The session has read access only.
    virtual bool readAdgang() const = 0;
    // The current district, whether a property is selected, and the user's own districts (one list per
    // organisation).
    virtual int aktuelKredsnr() const = 0;
    virtual bool HarAktueltMedlem() const = 0;
    virtual const TKOVIntegerList &egneKredseKOV() const = 0;
    virtual const TKOVIntegerList &egneKredseZJ() const = 0;
    // The user's setting whether control bars are shown.
    virtual bool visToolbar() const = 0;
    virtual void SetVisToolbar(bool Value) = 0;
    // Saves the control-bar setting on the server for the selected property (the setup facade's
    // gemVisToolbar; nothing happens without a selected property).
    virtual void GemVisToolbar(bool Value) = 0;
    // Set when the program is about to end for a client update.
    virtual bool QuittingForClientUpdate() const = 0;
    // A reconnect met a version conflict, so a client update waits to start.
    virtual bool ClientUpdatePending() const = 0;
    // A pending client update may start at once; the fetch thread withdraws this while it reads.
    virtual bool opdaterVedKonflikt() const = 0;
    virtual void SetopdaterVedKonflikt(bool Value) = 0;
    // GUI thread only: the reconnect dialog; true when a new session was made.
    virtual bool ReconnectSession() = 0;
    // Starts the pending client update from the remembered catalogue.
    virtual void StartPendingClientUpdate() = 0;

    // Whether Error tells the user that the server may have kept a change whose answer was lost.
    virtual bool MuligvisGemt(const TKOVError *) const { return false; }
    // The changing calls this thread has sent so far, the reconnect's own not counted.
    virtual std::uint64_t AendringerSendt() const { return 0; }
    // Whether E is a re-created session under a read that the facade made once more already: no caller repeats it.
    virtual bool GentagetEfterGenforbindelse(const Exception &) const { return false; }

    // The help of the form's focused control, or else of the form.
    virtual void ShowFormHelp(TfrmQ27 *Form) = 0;
    // The help of a help context.
    virtual void ShowHelp(int HelpContext) = 0;
};

// The system object as the product forms see it; null when there is none or it is framework-only.
IQ27System *Q27System();
