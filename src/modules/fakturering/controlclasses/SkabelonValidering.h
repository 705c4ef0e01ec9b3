#pragma once

// The check a print template's design passes before it is stored, previewed or printed: the fields an
// invoice, giro or order template must show, that they can be seen, that the line fields sit in the band that
// repeats per invoice line, and the stored size.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TDesignBand;
class TDesignObject;
class TReportDesign;

class TSkabelonValidering
{
public:
    // Above this many KiB a stored design is refused.
    static constexpr int MaksKiB = 512;
    // The texts that stand for the invoice-line text that a rich-text view shows.
    static const QString FakturalinieTekst;

    // Raises an Exception whose message is the code of the first template error (1632000-1632006), with
    // LastErrorCode and LastErrorText set; returns normally when the design passes. An empty kind checks
    // nothing. StoredBytes is the size of the design's stored text.
    void Valider(const TReportDesign &Design, const QString &Skabelontype, qint64 StoredBytes);

    // The last template error; they keep their values until the next one.
    int LastErrorCode() const { return FLastErrorCode; }
    QString LastErrorText() const { return FLastErrorText; }

    // The rules of the kind last validated, in their checking order.
    const QStringList &RequiredFields() const { return FRequiredFields; }
    const QStringList &LineFields() const { return FLineFields; }

    // The entries of a rule text: commas and blanks outside brackets separate them.
    static QStringList SplitRule(const QString &Rule);

private:
    void BuildRules(const QString &Skabelontype);
    void CheckView(const TDesignObject &View, const QString &Text);
    void CheckLineBand(const TDesignBand &Band);
    [[noreturn]] void Raise(int Code, const QString &Text);

    QStringList FRequiredFields;
    QStringList FLineFields;
    int FLastErrorCode = 0;
    QString FLastErrorText;
};
