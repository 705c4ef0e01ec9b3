#pragma once

// The dialog "Adgang til ejendom": the legalisations, the rights of users to work on properties, each
// with the user type the user has there. It opens filtered on a user, a property or a list ready made;
// a new legalisation names its property, the user's district ID and person ID and the type, a stored one
// changes its type only. A row is saved when the cursor leaves it; level 22 may only look.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TBrugerLegaliseringStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TLegaliseringEjendommeGridController;
class TQ27Edit;
class TQ27Grid;
class TQ27NumEdit;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TfrmEjendomslegalisering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2010800;

    Q_INVOKABLE explicit TfrmEjendomslegalisering(QWidget *Owner = nullptr);
    ~TfrmEjendomslegalisering() override;

    // Opens the dialog over the main window filtered on the district ID, the person ID and the property
    // number (each may be empty; no property is the integer null), shows Liste (which stays the caller's)
    // or else reads the legalisations, and shows the dialog modally.
    static bool VisLegaliseringer(
        const QString &KredsID, const QString &PersonID, TKOVObjectList *Liste, int EjendomsNummer);

    // The filter and the search fields; Liste shown when given, else the list read.
    void SaetFilter(const QString &KredsID, const QString &PersonID, int EjendomsNummer);
    void VisListe(TKOVObjectList *Liste);

    TBrugerLegaliseringStateCO *AktuelLegalisering() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Closing is allowed only when the current row can be stored.
    void reject() override;

    QMenuBar *mmEjendomslegalisering = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNyLegalisering = nullptr;
    QAction *mniSletLegalisering = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniOphaevFind = nullptr;
    QAction *mniBrugertyper = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniFormHjaelp = nullptr;
    QAction *mniOm = nullptr;
    QToolBar *tbEjendomslegalisering = nullptr;
    QGroupBox *gbFind = nullptr;
    TQ27NumEdit *edEjendomsnummer = nullptr;
    TQ27Edit *edPerson = nullptr;
    TQ27Edit *edKreds = nullptr;
    TQ27Grid *grLegaliseringer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOk = nullptr;
    QMenu *pmLegaliseringer = nullptr;
    QAction *pmiNyLegalisering = nullptr;
    QAction *pmiSletLegalisering = nullptr;
    QAction *pmiFortryd = nullptr;
    TKOVObjectController *pocLegaliseringer = nullptr;
    TKOVEditSession *esLegaliseringer = nullptr;

private:
    static bool Laeseadgang();
    void OpretMenuer();
    void OpretGrid();
    bool MaaRedigere(const TKOVForretningsKlasse *Obj) const;
    void NyLegalisering();
    void Slet();
    void Fortryd();
    void Find();
    void OphaevFind();
    void VaelgBrugertype();
    void GemLegalisering();
    // Fejl, else Obj's error, at its own severity (a list as warnings), with a beep.
    void VisEfterAlvor(TKOVForretningsKlasse *Obj, const TKOVError *Fejl);
    void TegnAktuelRaekke();
    void pbOkClick();

    std::unique_ptr<TLegaliseringEjendommeGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
};
