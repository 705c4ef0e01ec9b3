#pragma once

// Declares TfrmBudgetKopiAndenEjendom, "Kopiering af budgetopgave til anden ejendom": chosen budget tasks of
// the property copied to another property of the district.

#include <QSet>
#include <QString>

#include "controls/Q27Dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBudgetOpgaveStateCO;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBudgetKopiAndenEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 60100200;
    static constexpr int UkendtEjendom = 1820086;
    static constexpr int SammeEjendom = 1820087;
    static constexpr int KopierSpoergsmaal = 1820089;
    static constexpr int KopieretTilAnden = 1820091;

    Q_INVOKABLE explicit TfrmBudgetKopiAndenEjendom(QWidget *Owner = nullptr, const QString &FokusId = QString());
    ~TfrmBudgetKopiAndenEjendom() override;

    // Shows the dialog modally for Owner, the cursor on the task FokusId (may be empty); True when tasks
    // were copied.
    static bool Vis(QWidget *Owner, const QString &FokusId);

    bool kopieret() const { return FKopieret; }
    int tilSystemnummer() const { return FTilSystemnummer; }

    // The target property typed: looked up, refused, or left alone while it is too short.
    void EjendomTilForladt();
    void SkiftVisning();
    void Kopier();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblKopierFra = nullptr;
    QLabel *lblKopierTil = nullptr;
    QLineEdit *edEjendom = nullptr;
    QLineEdit *edNavn = nullptr;
    QLineEdit *edEjendomTil = nullptr;
    QLineEdit *edNavnTil = nullptr;
    QCheckBox *cbAlle = nullptr;
    TQ27Grid *grKopiBudget = nullptr;
    QPushButton *pbKopier = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocKopi = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    void IndlaesAlle();
    bool Valgt(const TBudgetOpgaveStateCO *Opgave) const;
    void SaetValgt(TBudgetOpgaveStateCO *Opgave, bool Vaerdi);
    bool KanVaelgesAlene(const TBudgetOpgaveStateCO *Opgave) const;
    // The five fields a row and a task are matched on.
    static QString Noegle(const TBudgetOpgaveStateCO *Opgave);
    static QString PeriodeNoegle(const TBudgetOpgaveStateCO *Opgave);
    // "(alternative) text, period" for the messages.
    static QString OpgaveBeskrivelse(const TBudgetOpgaveStateCO *Opgave);

    int FTilSystemnummer = 0;
    bool FKopieret = false;
    bool FAlleVist = true;
    QString FFokusId;
    QString FSidstSlaaetOp;
    QSet<QString> FValgte;
};
