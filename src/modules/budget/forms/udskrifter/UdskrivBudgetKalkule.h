#pragma once

// Declares TUdskrivBudgetKalkule: what the printouts of the national and the property unit calculations
// share. The builder lays the calculations out as report pages at once (one page sequence per
// calculation: title block, heading row, lines, notes, with the page header and footer on every page), and
// then previews or prints them.

#include <memory>

#include <QList>
#include <QString>

class QWidget;
class TEnhedsKalkuleLinieStateCO;
class TKOVDate;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TReport;
class TReportText;
class TReportPage;

class TUdskrivBudgetKalkule
{
public:
    virtual ~TUdskrivBudgetKalkule();
    TUdskrivBudgetKalkule(const TUdskrivBudgetKalkule &) = delete;
    TUdskrivBudgetKalkule &operator=(const TUdskrivBudgetKalkule &) = delete;

    // Both raise "Der er ikke tilknyttet en Windows printer." before anything is shown or printed.
    void visUdskrift(QWidget *Ejer = nullptr);
    void udskriv();

    const TReport &Rapport() const { return *FRapport; }

    // What the budget's printouts share: the printer check, the preview window (which keeps the pages
    // while it shows them) and the print through the run's printer, and the footer's date and property.
    static void KontrollerPrinter();
    static void VisRapport(const std::shared_ptr<TReport> &Rapport, QWidget *Ejer);
    static void UdskrivRapport(const TReport &Rapport);
    // "Dato <date> Kl. <time>     ejd. <district>-<property>", trimmed.
    static QString DatoOgEjendom();

    static constexpr double mmTilEnheder = 3.77953;
    static constexpr int skriftstoerrelse = 9;
    static constexpr double standardbredde = 60;
    static constexpr double raekkehoejde = 20;
    static constexpr int papirformat = 9;
    static constexpr unsigned fyldfarve = 0xBFE4DA;
    static constexpr unsigned titelfarve = 0xD08B00;

protected:
    // The head of a calculation as printed.
    struct THoved
    {
        int prodgren = 0;
        QString navn;
        QString kommentar;
        QString kalkuleperiodeFra;
        QString kalkuleperiodeTil;
    };

    // The lists are the caller's and only read.
    TUdskrivBudgetKalkule(const TKOVObjectList *Kalkuler, const QList<TKOVObjectList *> &Linier, bool VisDetaljer,
        TKolonneOpstillingStateCO *Kolonne, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);

    void opbygRapport();
    virtual THoved Hoved(int Index) const = 0;
    // The head of a property or national calculation; empty for none.
    template<class TKalkule>
    static THoved HovedAf(const TKalkule *Kalkule)
    {
        THoved hoved;
        if (Kalkule) {
            hoved.prodgren = Kalkule->prodgren();
            hoved.navn = Kalkule->navn();
            hoved.kommentar = Kalkule->kommentar();
            hoved.kalkuleperiodeFra = Kalkule->kalkuleperiodeFra()->FormatDate(true);
            hoved.kalkuleperiodeTil = Kalkule->kalkuleperiodeTil()->FormatDate(true);
        }
        return hoved;
    }
    virtual QString AndenTitel() const = 0;
    // The first title: with the details the branch before the name.
    virtual QString ForsteTitel(int Index, const THoved &Hoved) const;
    // The validity line's caption, and whether the budget period's line follows it (the heading row then
    // lies 20 units lower).
    virtual QString PeriodeTitel() const { return QStringLiteral("Kalkuleperiode"); }
    virtual bool MedBudgetperiode() const { return true; }
    // Sections between the lines and the notes; Y is the position on the current page.
    virtual void opbygEkstra(int Index, double &Y);

    void nySide(const QString &TitelTekst);
    double Sidehoejde() const;
    double Tekstbredde() const;
    // A table cell at X, Y on the current page: bold and filled for a heading, white for a line.
    TReportText *Celle(const QString &Tekst, double X, double Y, double Bredde, bool Hoejre, bool Overskrift);
    // Starts a page (and puts Y at Ny) when Behov more units would reach the footer band.
    void SideSkift(double &Y, double Behov, double Ny);

    const TKOVObjectList *FKalkuler;
    QList<TKOVObjectList *> FLinier;
    bool FVisDetaljer;
    TKolonneOpstillingStateCO *FKolonne;
    QString FPeriodeFra;
    QString FPeriodeTil;
    TReportPage *FSide = nullptr;

private:
    void opbygKalkule(int Index);
    void opbygLinie(const TEnhedsKalkuleLinieStateCO &Linie, double Y);
    void opbygNoter(const QString &Kommentar, double &Y);
    void opbygSidebaand();

    // Shared with a preview window that outlives the builder.
    std::shared_ptr<TReport> FRapport;
};
