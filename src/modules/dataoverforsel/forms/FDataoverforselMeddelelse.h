#pragma once

// "Dataoverførsel, fejl og meddelelser": what the data-transfer runs reported on the current property in a
// period (the last seven days at first), one row per message with the run, the posting concerned and the
// message. Read-only; "Vis meddelelse" shows a message whole.

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QGroupBox;
class QMenu;
class QShowEvent;
class TDataOverforselMeddelelseStateCO;
class TKOVObjectController;
class TQ27DateEdit;
class TQ27Grid;
class TQ27VisOvenliggendeNiveau;

class TfrmDataoverforselMeddelelse : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int FejlPeriode = 1100045;

    Q_INVOKABLE explicit TfrmDataoverforselMeddelelse(QWidget *Owner = nullptr);
    ~TfrmDataoverforselMeddelelse() override;

    static int VisDataoverforselMeddelelser(QWidget *Owner);

    TDataOverforselMeddelelseStateCO *AktuelMeddelelse() const;
    // The period as integer dates (0: empty).
    int FraDato();
    int TilDato();

    // "Søg": the period checked first.
    void SoegKlik();
    void Soeg();
    void VisMeddelelse();

    QGroupBox *gbFiltrer = nullptr;
    TQ27DateEdit *edFra = nullptr;
    TQ27DateEdit *edTil = nullptr;
    QPushButton *btnSoeg = nullptr;
    TQ27Grid *grMaster = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TQ27VisOvenliggendeNiveau *vonMeddelelse = nullptr;
    QAction *mniSoeg = nullptr;
    QMenu *pmMaster = nullptr;
    QAction *pmiVisMeddelelse = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretKolonner();

    bool FSoegt = false;
};
