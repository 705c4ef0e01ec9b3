#pragma once

// The list of the import filters of one import kind, of a level and the levels above it, from which
// the user takes a filter or deletes one that he may change at its owner level.

#include <QChar>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TImportFilterStateCO;
class TKOVPersistentObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmVisImportFiltre : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53050000;
    // "Vil du slette importfilteret?"
    static constexpr int SletSpoergsmaal = 1613030;

    Q_INVOKABLE explicit TfrmVisImportFiltre(QWidget *Owner = nullptr);
    ~TfrmVisImportFiltre() override;

    // Shows the filters of the kind for the level ("L" national, "K" the current district, any other the
    // current property); "Ov&erfør" as the caller allows. Answers the filter taken, with one reference for
    // the caller, or null.
    static TImportFilterStateCO *VisImportFiltre(QWidget *Owner, QChar Niveau, bool OverfoerTilladt, int Art);

    static QString Caption(int Art);
    // The district and system number the list of a level is asked for.
    static void NiveauNoegle(QChar Niveau, int &Kreds, int &SystemNummer);

    void Opsaet(QChar Niveau, bool OverfoerTilladt, int Art);
    // Reads the filters from the server, once more after a re-created session.
    void HentFiltre();
    TImportFilterStateCO *AktueltFilter() const;
    // The filter taken with "Ov&erfør", handed over with its reference; null when none.
    TImportFilterStateCO *TagValgt();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grImportFiltre = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnSlet = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QMenu *pmImportFiltre = nullptr;
    QAction *pmiSlet = nullptr;
    TKOVPersistentObjectController *pocImportFiltre = nullptr;

private:
    void OpretKolonner();
    void Overfoer();
    void Slet();

    QChar FNiveau = QLatin1Char('E');
    int FArt = 0;
    bool FOverfoerTilladt = true;
    TImportFilterStateCO *FValgt = nullptr;
};
