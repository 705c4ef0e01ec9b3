#pragma once

// Entry operations of three module dialogs that screens of many modules open: the payment types
// (choose one and hand it back), the notes of an account and the result per production branch. Each
// entry makes its dialog with the caller as owner (refused with EIngenAdgang for a user without access
// to the dialog's class), prepares it, shows it modally and frees it, on every path.
//
// The dialogs belong to their modules; each registers how it is made (RegistrerModulDialog) and
// implements the interface below that the entry uses.

#include <functional>

#include <QString>

#include "controls/Q27Dialog.h"

class QWidget;
class TKOVForretningsKlasse;
class TfmErrorPanel;
class TfrmQ27;

// The payment-types dialog ("Betalingsarter").
class IBetalingsarterDialog
{
public:
    virtual ~IBetalingsarterDialog() = default;
    // Owner is the calling form or frame; VaelgTilladt False disables the transfer; Tilstand 3 lets
    // the account numbers of the list be edited.
    virtual void Initialiser(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand) = 0;
    // True when the dialog was closed by transferring a valid choice.
    virtual bool Overfoert() const = 0;
    virtual void ValgtKode(QString &Kode) = 0;
};

// The notes dialog ("Notater").
class INotaterDialog
{
public:
    virtual ~INotaterDialog() = default;
    // Takes a reference of its own to Parametre (a TNotatKaldParametreCO); Left and Top -1 keep the
    // designed position.
    virtual void Initialiser(TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top) = 0;
};

// The dialog "Resultat produktionsgrene".
class IProdgreneResultatDialog
{
public:
    virtual ~IProdgreneResultatDialog() = default;
    // Presets the choices and loads the result from the server.
    virtual void Initialiser() = 0;
};

enum class TModulDialog { Betalingsarter, Notater, ProdgreneResultat };

class TModulDialoger
{
public:
    // Makes the dialog with its owner; raises what the dialog's access check raises.
    using TFabrik = std::function<TfrmQ27Dialog *(QWidget *Owner)>;

    // The module of each dialog registers it at start; a null factory removes the registration.
    static void RegistrerModulDialog(TModulDialog Dialog, TFabrik Fabrik);
    // The factory of dialog class F, made through TfrmQ27Dialog::Create (with its access check).
    template<class F>
    static void RegistrerModulDialog(TModulDialog Dialog)
    {
        RegistrerModulDialog(Dialog, [](QWidget *Owner) -> TfrmQ27Dialog * { return TfrmQ27Dialog::Create<F>(Owner); });
    }
    static bool ErRegistreret(TModulDialog Dialog);

    // Shows the payment types. True when a choice was transferred; Kode then holds it (the number of
    // the payment type, or a one-letter code), otherwise Kode is left as it was.
    static bool VaelgBetalingsart(QWidget *Owner, bool VaelgTilladt, QString &Kode);
    // Shows the notes for the call parameters; the caller releases its own reference afterwards.
    static void VisNotater(
        QWidget *Owner, TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top);
    static void VisProdgreneResultat(TfrmQ27 *Owner);
};
