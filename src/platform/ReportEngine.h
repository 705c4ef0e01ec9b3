#pragma once

// Lays a print template's design (platform/ReportDesign.h) out into report pages (platform/Report.h): bands
// printed once, per page and per record of their data sets, with the expressions of the views filled from
// the data sets. Declares TReportDataSet and TReportEngine.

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
