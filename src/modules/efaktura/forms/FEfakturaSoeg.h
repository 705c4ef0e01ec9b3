#pragma once

// The common part of the e-invoice administration dialogs: a search strip with a period and CVR numbers,
// a read-only grid of what the search found, buttons and an error panel. The search runs once the dialog
// shows and again on "Find" (F5); a dialog decides what it lists, and may save an invoice's XML document
// or open its web view.

#include <functional>
#include <span>

#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TQ27DateEdit;
class TQ27Grid;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmEfakturaSoeg : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The integer null an empty CVR field stands for.
    static constexpr qint64 TomtCvr = -2147483647;

    ~TfrmEfakturaSoeg() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    // Lists with the search strip's values; RydFejl clears the error panel first.
    void Find(bool RydFejl = true);
    void RydFejl();

    // The CVR number of a field; TomtCvr while it is empty.
    static qint64 Cvr(const TQ27NumEdit *Felt);
    static void SaetCvr(TQ27NumEdit *Felt, qint64 Cvr);
    // Opens Adresse with the system's handler when it is a web address (http://, https:// or www.); any
    // other text is left alone. Answers whether it was handed over.
    static bool AabnAdresse(const QString &Adresse);

    QGroupBox *gbFind = nullptr;
    TQ27DateEdit *deFraDato = nullptr;
    TQ27DateEdit *deTilDato = nullptr;
    QPushButton *pbFind = nullptr;
    TQ27Grid *grMain = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniFind = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVRequestHandler *reqFind = nullptr;

protected:
    TfrmEfakturaSoeg(QWidget *Owner, const char *Navn, const QString &Titel);

    // Lays out the strip with Felter after the period, the grid with Kolonner of KlasseType (at least
    // GridBredde wide, so that its columns show whole), then Knapper; the period starts at today plus FraDage
    // and ends at today plus TilDage.
    void Opbyg(const Q27Layout::TItem &Felter, std::span<const TQ27Kolonne> Kolonner, const char *KlasseType,
        const Q27Layout::TItem &Knapper, int FraDage, int TilDage, int GridBredde);

    // The search of the dialog with the strip's values; the caller owns the list.
    virtual TKOVObjectList *List(int FraDato, int TilDato) = 0;
    // After each change of the row chosen and each listing.
    virtual void OpdaterKnapper() { }
    virtual void ValgtRaekkeSkiftet() { }

    // Connects Knap to Handling, run only with a row chosen (Valgt); without one the panel shows Mangler.
    void ForbindRaekkeKnap(QPushButton *Knap, const std::function<bool()> &Valgt, const char *Mangler,
        const std::function<void()> &Handling);

    // Asks for a file ("Gem Efaktura") and, when one was chosen and the invoice was fetched, writes Bytes
    // to it; an existing file is replaced.
    void GemFil(bool Hentet, const QByteArray &Bytes);

private:
    static int Dato(TQ27DateEdit *Felt);
};
