#pragma once

// Declares TfrmOmraadeLinier and TfrmOmraadeDialog, what the error-text and help-link screens share: a
// module window that edits the lines of one area, chosen by number or from a drop-down list, and the
// modal dialog that edits the areas themselves. Each screen gives its columns, its server calls and its
// rights; saving happens when the edit session commits a row, and errors stay in the screen's panel.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include <QString>
#include <QStringList>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27ControlBar;
class TQ27Grid;
class TQ27NumEdit;
class TSimpleFetchGridController;
class TfmErrorPanel;
class TfrmMainForm;

// The grid controller of the lines of an area or of the areas: the whole list read with the key (an area's
// number, or 0), once more after EReconnected, and sorted by the properties given; the edit session
// saves, so the controller does not; every selection may be deleted; a line's key is the integer
// property named.
class TOmraadeGridController : public TFagImplGridController
{
public:
    using TLaes = std::function<TKOVObjectList *(int Noegle)>;
    using TSlet = std::function<void(TKOVForretningsKlasse *Obj)>;
    using TNyt = std::function<TKOVForretningsKlasse *()>;

    TOmraadeGridController(
        TLaes Laes, TSlet Slet, TNyt Nyt, const char *NoegleEgenskab, std::initializer_list<const char *> Sortering);

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    TKOVForretningsKlasse *nytObjekt() override;
    bool maaSlette(TKOVObjectList *) override { return true; }
    int KeyValue(TKOVForretningsKlasse *Obj) override;

private:
    TLaes FLaes;
    TSlet FSlet;
    TNyt FNyt;
    QString FNoegle;
    QStringList FSortering;
};

class TfrmOmraadeLinier : public TfrmQ27
{
    Q_OBJECT

public:
    // What differs between the screens.
    struct TOpsaetning
    {
        const char *Caption; // of the window, before the task period
        const char *HjaelpTekst; // the main window's module-help item
        const char *LinieKlasse; // the grid's client class
        const char *NyTekst; // "&Ny ..." of both menus
        const char *SletTekst;
        const char *NummerEgenskab; // of an area
        const char *NavnEgenskab;
        int OmraadeCifre;
        int UkendtFejl; // an area number the list lacks, on UkendtEgenskab
        const char *UkendtEgenskab;
        bool FejlVedNul; // also 0 and an empty field are refused with UkendtFejl
    };

    ~TfrmOmraadeLinier() override;

    // The current area (null while there is none) and its number (the integer null then).
    TKOVForretningsKlasse *AktueltOmraade() const;
    int AktueltOmraadeNummer() const;
    TKOVForretningsKlasse *AktuelLinie() const;
    // Reads the areas; the first becomes current, and the grid is editable only when there is one.
    void LaesOmraader();
    // Makes the area with that number current; false (nothing changes) when the list has none.
    bool VaelgOmraade(int Nummer);

    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniRedigerOmraader = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;
    TQ27ControlBar *cbarMain = nullptr;
    TQ27NumEdit *edOmraade = nullptr;
    QComboBox *cbOmraade = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    TKOVEditSession *esLinier = nullptr;

protected:
    TfrmOmraadeLinier(QWidget *Owner, const TOpsaetning &Opsaetning);

    // Once the derived screen built its layout around the members: the grid's columns and controller;
    // then the areas are read.
    void Faerdiggoer(
        TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, std::unique_ptr<TFagImplGridController> Fag);

    virtual TKOVObjectList *HentOmraader() = 0;
    // The edit session committed Linie.
    virtual void GemLinie(TKOVForretningsKlasse *Linie) = 0;
    // "&Slet ...": the selected lines; the base deletes them through the grid controller.
    virtual void SletLinier();
    // "Redigér områder...": true when the dialog changed something.
    virtual bool RedigerOmraader() = 0;
    virtual bool HarRet() const { return true; }
    // Whether the cell of that property (a screen-filled column's index as text) of Linie (null for the
    // empty new line) may be edited; the base lets every cell a column allows be edited, but only in an
    // unstored line for the key properties.
    virtual bool MaaRedigere(const TKOVForretningsKlasse *Linie, const QString &Egenskab) const;
    virtual void NyLinieOprettet(TKOVForretningsKlasse *) { }
    // The value of a screen-filled column of Linie.
    virtual QVariant KolonneVaerdi(int Kolonne) const;

    TQ27Grid *FGrid = nullptr;
    std::unique_ptr<TFagImplGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    QStringList FNoegler;

private:
    TfrmMainForm *Hovedvindue() const;
    void OpretMenuer();
    void VisOmraader(TKOVObjectList *Omraader);
    void SaetOmraade(TKOVForretningsKlasse *Omraade);
    void OmraadeNummerForladt();
    void NyLinie();
    void Slet();
    void Fortryd();

    TOpsaetning FOpsaetning;
    std::unique_ptr<TKOVObjectList> FOmraader;
    TKOVForretningsKlasse *FAktueltOmraade = nullptr;
    bool FSkifter = false;

protected:
    void closeEvent(QCloseEvent *Event) override;
};

class TfrmOmraadeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TfrmOmraadeDialog() override;

    // An area was saved or a delete was tried while the dialog was open.
    bool Aendret() const { return FAendret; }
    TKOVForretningsKlasse *AktueltOmraade() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grOmraader = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmOmraader = nullptr;
    QAction *pmiNytOmraade = nullptr;
    QAction *pmiSletOmraade = nullptr;
    QAction *pmiFortryd = nullptr;
    TKOVObjectController *pocOmraader = nullptr;
    TKOVEditSession *esOmraader = nullptr;

protected:
    // The dialog reads the areas at once; Noegle is the area number's property, the key. Without Ret the
    // user may only look.
    TfrmOmraadeDialog(QWidget *Owner, const char *Klasse, const char *Noegle, std::span<const TQ27Kolonne> Kolonner,
        std::unique_ptr<TFagImplGridController> Fag, bool Ret);

    // The edit session committed Omraade.
    virtual void GemOmraade(TKOVForretningsKlasse *Omraade) = 0;
    // "Slet område": the base deletes the selected areas through the grid controller.
    virtual void SletOmraader();
    bool HarRet() const { return FRet; }

    std::unique_ptr<TFagImplGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;

private:
    bool MaaRedigere(const TKOVForretningsKlasse *Omraade, const QString &Egenskab) const;
    void Slet();
    void Fortryd();
    void pbLukClick();

    QString FNoegle;
    bool FRet;
    bool FAendret = false;
};
