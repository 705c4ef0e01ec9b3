#pragma once

// Declares TUdskrivDataovfFaktura: the printout of a supplier invoice that came in by data transfer, built
// page by page in code: the receiving property's and the supplier's addresses, the invoice's numbers and date
// and one row per invoice line, shown in the report preview from which it is printed or saved as PDF.

#include <memory>
#include <vector>

#include <QString>

class QDialog;
class QWidget;
class TKOVObjectList;
class TReport;
class TReportPage;
class TReportText;
class TStamdataFasteDelStateCO;
class TUdskDataoverfoerselFakturaStateCO;
class TfmErrorPanel;

class TUdskrivDataovfFaktura
{
public:
    // Positions of the layout in report units.
    static constexpr double StartY = 75;
    static constexpr double HoejreX = 500;
    static constexpr double VaerdiX = 565;
    static constexpr double LinieHoejde = 20;
    static constexpr double HovedMm = 30;
    static constexpr double FodMm = 25;
    // Blue-green-red 0xBFE4DA.
    static constexpr unsigned Baandfarve = 0xDAE4BF;
    // Width and right justification of each column, headings and lines alike.
    struct TKolonne
    {
        const char *Overskrift;
        double Bredde;
        bool Hoejre;
    };
    static const TKolonne Kolonner[7];

    // Reads, never keeps or changes, the lines (TUdskDataoverfoerselFakturalinieStateCO), the property's master
    // data (null reads as missing) and the invoice head; the caller frees them. Builds the report at once.
    TUdskrivDataovfFaktura(const TKOVObjectList *Linier, const TStamdataFasteDelStateCO *Stamdata,
        const TUdskDataoverfoerselFakturaStateCO *Faktura);
    ~TUdskrivDataovfFaktura();
    TUdskrivDataovfFaktura(const TUdskrivDataovfFaktura &) = delete;
    TUdskrivDataovfFaktura &operator=(const TUdskrivDataovfFaktura &) = delete;

    // Builds every page again from the start.
    void BuildReport();
    // Raises "Der er ikke tilknyttet en Windows printer." when no printer is set up, else shows the preview
    // for Ejer: a window of its own that keeps the report while it shows it.
    QDialog *Preview(QWidget *Ejer = nullptr);
    const TReport &Rapport() const { return *FRapport; }

    // Hundredths in the number format of the printout: thousands separators, two decimals.
    static QString Hundrededele(qint64 Vaerdi);

    // The invoice of a delivery and of a cash-book posting, fetched with the property's master data and
    // previewed for Ejer; a refusal is shown in Panel. Answers the preview, null when nothing was shown.
    static QDialog *VisLeverance(QWidget *Ejer, TfmErrorPanel *Panel, const QString &LeveranceId);
    static QDialog *VisPostering(
        QWidget *Ejer, TfmErrorPanel *Panel, const QString &Idfelt1, int Idfelt2, int PosteringsDato, int Bilag);

private:
    void NySide();
    TReportText *Tekst(double X, double Y, const QString &Tekst);
    void Raekke(double Y, const QStringList &Tekster, bool Overskrift);
    double Graense() const;

    const TKOVObjectList *FLinier;
    const TStamdataFasteDelStateCO *FStamdata;
    const TUdskDataoverfoerselFakturaStateCO *FFaktura;
    // Shared with a preview window that outlives the printout.
    std::shared_ptr<TReport> FRapport;
    TReportPage *FSide = nullptr;
    // The "[Page] af [TotalPages#]" texts, whose page count is known when the last page is built.
    std::vector<TReportText *> FSidetal;
};
