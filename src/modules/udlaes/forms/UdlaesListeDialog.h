#pragma once

// Declares TfrmUdlaesListeDialog, TfrmEksportfiltre and TfrmUdlaesskabeloner.
//
// The two pick dialogs of the data export: the export filters or the export templates that the district
// and the current property see, read-only, from which the user takes one ("Ov&erfør") or deletes one he may
// change at its owner level. They differ only in their list, their delete and their names.

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TExportFilterStateCO;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TQ27Grid;
class TUdlaesSkabelonStateCO;
class TfmErrorPanel;

class TfrmUdlaesListeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TfrmUdlaesListeDialog() override;

    // The district and system number the lists are asked for: the current ones, -1 for no property.
    static int ListeKreds();
    static int ListeSystemNummer();

    // Fills the grid from the server (once more after a re-created session); another failure reaches the
    // caller.
    void HentListe();
    // "&Slet" and "Slet" where a row is selected whose level the user may update.
    void OpdaterSlet();
    TKOVForretningsKlasse *Valgt() const;

    void btnOverfoerClick();
    void btnLukClick();
    void btnSletClick();

    TQ27Grid *Grid() const { return FGrid; }

    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnSlet = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniSlet = nullptr;

protected:
    // What a derived dialog gives: its grid's and controller's names, the first column and the helps.
    struct TOpsaetning
    {
        const char *Caption;
        const char *GridNavn;
        const char *ControllerNavn;
        const char *SessionNavn;
        const char *NavnTitel;
        const char *NavnEgenskab;
        int NavnBredde;
        int HelpContext;
        int GridHelp;
        int PanelHelp;
        const char *Klasse;
    };

    TfrmUdlaesListeDialog(QWidget *Owner, const TOpsaetning &Opsaetning);

    virtual TKOVObjectList *List() = 0;
    virtual void Slet(TKOVForretningsKlasse *Objekt) = 0;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    // The chosen object with its reference for the caller; null when none was taken.
    TKOVForretningsKlasse *TagResultat();

private:
    TQ27Grid *FGrid = nullptr;
    TKOVPersistentObjectController *FController = nullptr;
    TKOVEditSession *FSession = nullptr;
    TKOVForretningsKlasse *FResultat = nullptr;
    int FHelpContext = 0;
};

class TfrmEksportfiltre : public TfrmUdlaesListeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7090500;

    Q_INVOKABLE explicit TfrmEksportfiltre(QWidget *Owner = nullptr);

    // Shows the filters; the filter taken, with one reference for the caller, or null. The dialog is freed in
    // every case.
    static TExportFilterStateCO *Vaelg(QWidget *Owner);

protected:
    TKOVObjectList *List() override;
    void Slet(TKOVForretningsKlasse *Objekt) override;
};

class TfrmUdlaesskabeloner : public TfrmUdlaesListeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7090600;

    Q_INVOKABLE explicit TfrmUdlaesskabeloner(QWidget *Owner = nullptr);

    // Shows the templates; the template taken, with one reference for the caller, or null.
    static TUdlaesSkabelonStateCO *Vaelg(QWidget *Owner);

protected:
    TKOVObjectList *List() override;
    void Slet(TKOVForretningsKlasse *Objekt) override;
};
