#pragma once

// Declares TfrmAktivListe, the base of the two dialogs that keep a property's payment terms and payment
// methods: an editable grid whose rows are saved when left, one new row at a time, deletion, and the row
// that the member's setting marks active; a caller can take one row.

#include <functional>
#include <span>

#include <QString>

#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27CorbaObject;
class TQ27Grid;
class TfmErrorPanel;

class TfrmAktivListe : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // What a kind of row gives the dialog.
    struct TOpsaetning
    {
        const char *ObjektNavn;
        QString Titel;
        int HelpContext = 0;
        int GridHelpContext = 0;
        int KnapHelpContext = 0;
        std::span<const TQ27Kolonne> Kolonner;
        QString KlasseNavn;
        // The member's setting that holds the active row's id.
        QString KonfigNoegle;
        QString NyTekst;
        QString SletTekst;
        // The rows, a saved row (the object the server answers), a deletion.
        std::function<TKOVObjectList *(int SysNr)> Liste;
        std::function<TQ27CorbaObject *(int SysNr, TQ27CorbaObject *Raekke)> Gem;
        // After a save's lost answer: whether the server holds the row, which then takes it; null: the save
        // is not repeated.
        std::function<bool(int SysNr, TQ27CorbaObject *Raekke)> Gemt;
        std::function<void(TQ27CorbaObject *Raekke)> Slet;
        // Whether a saved row may be deleted and a cell edited (with update access); null: always.
        std::function<bool(TQ27CorbaObject *Raekke)> KanSlettes;
        std::function<bool(TQ27CorbaObject *Raekke, const QString &Kolonne)> KanRettes;
        // A new row's defaults.
        std::function<void(TQ27CorbaObject *Raekke)> NyRaekke;
        // A cell's editor set for its row (a text's length).
        std::function<void(TQ27CorbaObject *Raekke, const QString &Kolonne, TObjectColumn *Celle)> TilpasCelle;
        // The panel is cleared when a property of the current row changes, else when the row changes.
        bool RydVedRettelse = false;
        bool RydFoerSletning = false;
    };

    TfrmAktivListe(QWidget *Owner, bool TilladOverfoer, const TOpsaetning &Opsaetning);
    ~TfrmAktivListe() override;

    TQ27CorbaObject *AktuelRaekke() const;
    // The row taken with "Ov&erfør", null until then.
    TQ27CorbaObject *Valgt() const { return FValgt; }

    void NyRaekke();
    void SletRaekke();
    void FortrydRettelse();
    void Overfoer();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;
    void done(int Result) override;

    TQ27Grid *grid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;

protected:
    // Shows the rows and marks the active one; run by the subclass once it is built.
    void Indlaes();

private:
    bool ErGemt(TQ27CorbaObject *Raekke) const;
    void MarkerAktiv();
    void GemRaekke();

    TOpsaetning FOpsaetning;
    bool FTilladOverfoer = false;
    bool FRedigerbar = false;
    TQ27CorbaObject *FValgt = nullptr;
};
