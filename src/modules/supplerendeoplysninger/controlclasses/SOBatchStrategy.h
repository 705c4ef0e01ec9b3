#pragma once

// How the flat list of items from the server is cut into grid lines: one item a line, or a fixed number
// of items a line, the last line filled up with new empty items.

#include <QList>

class TKOVObjectList;
class TSupplerendeOplysningStateCO;

class TSOBatchStrategy
{
public:
    TSOBatchStrategy() = default;
    virtual ~TSOBatchStrategy() = default;
    TSOBatchStrategy(const TSOBatchStrategy &) = delete;
    TSOBatchStrategy &operator=(const TSOBatchStrategy &) = delete;

    // Items per line.
    virtual int antal() const { return 1; }
    // The items of the next line from Index on, each with a reference for the caller; Index moves past
    // them and becomes -1 after the last. The caller starts with 0 and calls until Index is -1.
    virtual QList<TSupplerendeOplysningStateCO *> naesteBatch(const TKOVObjectList *Liste, int &Indeks) const;
};

class TSOBatchStrategyMulti : public TSOBatchStrategy
{
public:
    explicit TSOBatchStrategyMulti(int Antal)
        : FAntal(Antal)
    { }

    int antal() const override { return FAntal; }
    QList<TSupplerendeOplysningStateCO *> naesteBatch(const TKOVObjectList *Liste, int &Indeks) const override;

private:
    int FAntal;
};
