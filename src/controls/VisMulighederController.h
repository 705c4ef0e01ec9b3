#pragma once

// Declares TVisMulighed and TVisMulighederController: the option actions a product grid runs on F4,
// registered per column by property name or by the column's design index.

#include <functional>
#include <memory>
#include <vector>

#include <QString>

class TVisMulighederController;

class TVisMulighed
{
public:
    using THandling = std::function<void(TVisMulighederController *Sender)>;

    // The id of an option registered by name.
    static constexpr int NullId = int(0x80000001);

    QString navn;
    int id = NullId;
    THandling handling;
};

class TVisMulighederController
{
public:
    void Registrer(const QString &Navn, TVisMulighed::THandling Handling);
    void RegistrerId(int Id, TVisMulighed::THandling Handling);
    // Runs the first option, in registration order, named Navn or, without a name, numbered Id.
    void Udfoer(const QString &Navn, int Id);
    int Count() const { return int(FMuligheder.size()); }

private:
    std::vector<std::unique_ptr<TVisMulighed>> FMuligheder;
};
