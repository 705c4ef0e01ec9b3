#pragma once

// Declares TfrmEfakturaSoeg, the common part of the e-invoice administration dialogs: a search strip with a
// period and CVR numbers, a read-only grid of what the search found, buttons and an error panel. The search
// runs once the dialog shows and again on "Find" (F5); a dialog decides what it lists. And
// TfrmEfakturaDokumentSoeg, the dialogs whose chosen invoice is fetched whole, to save its XML document on the
// PC or to open its web view.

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
class TKOVForretningsKlasse;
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
    QPushButton *pbLuk = nullptr;
    QPushButton *pbVisFaktura = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniFind = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVRequestHandler *reqFind = nullptr;

protected:
    TfrmEfakturaSoeg(QWidget *Owner, const char *Navn, const QString &Titel);

    // Lays out the strip with Felter after the period, the grid with Kolonner of KlasseType (at least
    // GridBredde wide, so that its columns show whole), then Knapper, whose pbLuk closes the dialog; the
    // period starts at today plus FraDage and ends at today plus TilDage.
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

    // Frees the search object held and holds Param, or a new one from Ny when Param is null; when none can be
    // made the dialog holds none, and a message box says why.
    void SkiftSoegeParam(TKOVForretningsKlasse *Param, const std::function<TKOVForretningsKlasse *()> &Ny);
    TKOVForretningsKlasse *Soegeparametre() const { return FSoegeParam; }

private:
    static int Dato(TQ27DateEdit *Felt);

    TKOVForretningsKlasse *FSoegeParam = nullptr;
};

class TfrmEfakturaDokumentSoeg : public TfrmEfakturaSoeg
{
    Q_OBJECT

public:
    // Asks for a file ("Gem Efaktura") and, when one was chosen and the chosen invoice was fetched, writes
    // its XML document to it; an existing file is replaced.
    void GemPaaPC();
    // Opens the chosen invoice's web view once it was fetched.
    void VisFaktura();

    TQ27NumEdit *edAfsenderCvrNr = nullptr;
    QPushButton *pbGemPaaPC = nullptr;

protected:
    using TfrmEfakturaSoeg::TfrmEfakturaSoeg;

    // Connects the buttons, once the layout has made them, and sets their states.
    void ForbindKnapper();
    void OpdaterKnapper() override;

    // The server's whole invoice of a row's id; the caller owns it.
    virtual TKOVForretningsKlasse *HentFaktura(const QString &Id) = 0;
    virtual QByteArray Dokument(const TKOVForretningsKlasse *Faktura) const = 0;
    virtual void VisHentet(TKOVForretningsKlasse *Faktura) = 0;

private:
    // The chosen row's invoice whole; null without a chosen row or after a refusal, which the panel shows.
    // The caller releases it.
    TKOVForretningsKlasse *HentValgtFaktura();
};
