#pragma once

// Lays a print template's design (platform/ReportDesign.h) out into report pages (platform/Report.h): bands
// printed once, per page and per record of their data sets, with the expressions of the views filled from
// the data sets. Declares TReportDataSet and TReportEngine.
//
// Each design page starts a report page. Its first page shows the ReportTitle bands, then every page its
// PageHeader bands at the top and its PageFooter bands at the bottom. The other bands follow in design
// order: a MasterData band once per record of its data set (once when it names none, or a set not given),
// the Header bands before it above its first record and the Footer bands after it below its last, neither
// when the set has no records; a DetailData band after a MasterData band runs its data set fully under each
// master record. ReportSummary bands close the page's run. A band that does not fit above the page footers
// goes on a new page. A stretching view grows with its text and its band with it.
//
// A memo's [Set."Field"] shows the field of the set's current record: a double in the memo's DisplayFormat
// ("%2.2n" gives "1.234,50"; without one as is, "1234,5"), an integer whole, a date as dd-MM-yyyy, other
// values as their text. [Page] is the page's number, [Date] today's date; a set not given, or a bracket that
// is no expression, shows as written. A memo marked HideWhenEmpty whose fields all come out empty (blank)
// is left out, its fixed words with it. A band or view whose PrintIf does not hold is left out: "Left = Right"
// and "Left <> Right" compare the sides' texts, filled and trimmed, a constant in single quotes
// ([Faktura."Type"] <> 'Kreditnota'); a condition without a comparison holds when its text is not blank.

#include <functional>
#include <vector>

#include <QStringList>
#include <QVariant>

class TDesignObject;
class TReport;
class TReportDesign;

// Named data the design's expressions read: [UserName."Field"].
class TReportDataSet
{
public:
    virtual ~TReportDataSet() = default;
    virtual QString UserName() const = 0;
    virtual QStringList Fields() const = 0;
    virtual int RecordCount() const = 0;
    // A text, a double (amount), an int or a QDate.
    virtual QVariant Value(const QString &Field, int RecNo) = 0;
    // Current record, set by the engine as it prints the data band.
    int RecNo() const { return FRecNo; }
    void SetRecNo(int RecNo) { FRecNo = RecNo; }

private:
    int FRecNo = 0;
};

class TReportEngine
{
public:
    // Before the first page and after the last; may change the design's views for this run.
    std::function<void()> OnBeginDoc;
    std::function<void()> OnEndDoc;
    // Before a view is laid out on a page: it may change the view's contents first. DataSet is the view's
    // band's data set (null outside data bands).
    std::function<void(TDesignObject &View, TReportDataSet *DataSet)> OnBeforePrint;

    // The data sets the design's expressions may name; a name not among them shows as written.
    void SetDataSets(std::vector<TReportDataSet *> DataSets);
    // Clears Out and lays the design's pages into it.
    void Prepare(TReportDesign &Design, TReport &Out);

private:
    std::vector<TReportDataSet *> FDataSets;
};
