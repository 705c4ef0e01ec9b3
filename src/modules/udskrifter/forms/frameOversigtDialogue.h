#pragma once

// Declares TfmOversigtDialogue: the grid of the produced-documents overview with its popup and buttons,
// the print settings and deletion dates kept row by row, printing a PDF and deleting lines. Files it
// wrote are deleted with it.

#include <memory>

#include <QStringList>

#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TOversigtGridController;
class TOversigtStateCO;
class TQ27Grid;
class TSimpleFetchGridController;
class TfmErrorPanel;

class TfmOversigtDialogue : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int GridHelpContext = 90101100;

    explicit TfmOversigtDialogue(QWidget *Parent = nullptr);
    ~TfmOversigtDialogue() override;

    // Creates the grid controller; the errors of edits go to Panel.
    void Initialiser(bool KunBudget, TfmErrorPanel *Panel);
    // Reads the whole list; an id other than "-1" makes its row current.
    void Indlaes(const QString &Id);
    // An "AFP" row matches its udskriftID, any other its object id; no match leaves the current row.
    void VaelgUdskrift(const QString &Id);
    // The udskriftID of an "AFP" row as text, the object id of another; "-1" without a row.
    QString HentValgtId() const;

    TOversigtStateCO *AktuelRaekke() const;
    QString AktuelType() const;
    bool HarRaekker() const;
    // A PDF fetched and handed to the printer dialog; once printed, the row is marked printed and saved.
    // A refused job leaves the row as it was.
    void UdskrivPDF();
    // The fetched document's file, kept in the list of files deleted with the frame.
    QString HentTilFil(const QString &Id);
    void SletLinier();
    // The row as stored, with its level markers blank.
    void Fortryd();
    // "Slettes" on every row; the print settings and pages on "AFP" rows only.
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

    TQ27Grid *grOversigt = nullptr;
    TKOVObjectController *pocOversigt = nullptr;
    TKOVEditSession *esOversigt = nullptr;
    QMenu *pmOversigt = nullptr;
    QPushButton *btnVisUdskrift = nullptr;
    QPushButton *btnUdskrivPDF = nullptr;
    QPushButton *btnPDFPrint = nullptr;
    QPushButton *btnPDFMail = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnBestillingLandmand = nullptr;

private:
    std::unique_ptr<TOversigtGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    TfmErrorPanel *FPanel = nullptr;
    QStringList FTempFiler;
};
