#pragma once

// Declares TVelgPlaceringLaesGridController, TVelgPlaceringAfsnitGridController, TVelgPlaceringGridController
// and TfrmVelgPlacering, the dialog "Vælg Placering": the sections of a printout on the left, the legal
// placements of the chosen section on the right, one of which the user takes over for a remark.

#include <memory>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TBemerkningerAfsnitStateCO;
class TBemerkningerPlaceringStateCO;
class TKOVObjectController;
class TQ27Grid;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The dialog's two grids only show: nothing is made, stored or deleted.
class TVelgPlaceringLaesGridController : public TFagImplGridController
{
public:
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return false; }
};

// The sections of one printout as the district sees them.
class TVelgPlaceringAfsnitGridController : public TVelgPlaceringLaesGridController
{
public:
    TVelgPlaceringAfsnitGridController(int Bestillingsnummer, int Kredsnummer);

    // Repeated once after EReconnected.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    // Section times 10 plus sub-section.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

private:
    int FBestillingsnummer;
    int FKredsnummer;
};

// The placements of the section row last chosen.
class TVelgPlaceringGridController : public TVelgPlaceringLaesGridController
{
public:
    explicit TVelgPlaceringGridController(int Kredsnummer);

    void SetAfsnit(const TBemerkningerAfsnitStateCO *Afsnit);
    // Nothing before a section is chosen; repeated once after EReconnected.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj) override;

private:
    int FKredsnummer;
    bool FValgt = false;
    int FBestillingsnummer = 0;
    int FAfsnit = 0;
    int FDelAfsnit = 0;
};

class TfrmVelgPlacering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9020500;
    // The placements of a section are read once the section row has rested this long.
    static constexpr int PlaceringForsinkelse = 500;

    Q_INVOKABLE explicit TfrmVelgPlacering(
        QWidget *Owner = nullptr, int Kredsnummer = -1, int Afsnit = 0, int Bestillingsnummer = 0);
    ~TfrmVelgPlacering() override;

    // The chosen placement with one reference for the caller to release; null when closed with "L&uk".
    static TBemerkningerPlaceringStateCO *VaelgPlacering(
        QWidget *Owner, int Kredsnummer, int Afsnit, int Bestillingsnummer);

    TBemerkningerPlaceringStateCO *AktuelPlacering() const;
    // Reads the placements of the current section row now, as the timer does.
    void LaesPlaceringer();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbUdskrift = nullptr;
    QLineEdit *edBestillingsnummer = nullptr;
    QLineEdit *edBestillingsnavn = nullptr;
    TQ27Grid *grAfsnit = nullptr;
    TQ27Grid *grPlacering = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocAfsnit = nullptr;
    TKOVObjectController *pocPlacering = nullptr;
    QTimer *tmPlacering = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Laes();
    void pbOverfoerClick();

    int FKredsnummer;
    int FAfsnit;
    int FBestillingsnummer;
    bool FLaest = false;
    TBemerkningerPlaceringStateCO *FResultat = nullptr;
    std::unique_ptr<TVelgPlaceringAfsnitGridController> FAfsnitController;
    std::unique_ptr<TVelgPlaceringGridController> FPlaceringController;
    std::unique_ptr<TSimpleFetchGridController> FAfsnitHentning;
    std::unique_ptr<TSimpleFetchGridController> FPlaceringHentning;
};
