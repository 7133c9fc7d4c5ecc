#pragma once

#include "Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The yearly statement ("Attestazione annuale") a family asks for to deduct a child's sports fees:
// for each payer (by fiscal code) and practitioner, the receipts of the year that were not
// cancelled, what they add up to and how much of it was paid by traceable means. Gathered from the
// year's receipt archive and its companion in one pass.
namespace YearlyStatement {

// The texts of a receipt that its line on the statement shows.
enum class Column { Number, Date, Activity, From, To };

// A receipt on a statement. Its texts stay stored bytes in Gathered::texts until a statement shows
// them: a year of a large association is read without a string per field.
struct Receipt {
    int position = 0;
    Currency amount;
    // Its way of payment in TSchedaRicevutaExtra::methods(); -1 when none is stated.
    int method = -1;
    // Where its texts start in Gathered::texts, one after another in the order of Column.
    qsizetype text = 0;
    std::array<quint8, 5> sizes{};
};

// The texts of a statement, as its first receipt of the year names them.
enum class Detail { PayerCode, Payer, Practitioner, BirthPlace, BirthDate };

struct Statement {
    // Where its texts start in Gathered::texts: the details in the order of Detail, then the
    // association's four lines.
    qsizetype text = 0;
    std::array<quint8, 9> sizes{};
    // In archive order.
    std::vector<Receipt> receipts;
    Currency total;
    // Paid by any way but cash; a receipt that states no way counts as untraced.
    Currency traceable;
};

// One payer of the year, as the choice of the statement lists them.
struct Payer {
    QString code;
    QString name;
};

struct Gathered {
    QString year;
    // By the payer's fiscal code, then by practitioner.
    std::vector<Statement> statements;
    // What could not be read as it should, each naming its receipt; the statements a warning
    // speaks of are left out rather than given a wrong total.
    QStringList warnings;
    // The texts of the receipts and statements as stored (Windows-1252), one after another.
    QByteArray texts;

    QString text(const Receipt& receipt, Column which) const;
    QString text(const Statement& statement, Detail which) const;
    // The association's lines, empty ones left out.
    QStringList association(const Statement& statement) const;
    // Every payer with a statement, by fiscal code.
    QList<Payer> payers() const;
    // The statements of the payer with `code`; every statement when `code` is empty.
    std::vector<const Statement*> of(const QString& code) const;
};

// The statements of `year` from the archive at `archivePath` and its companion; a missing archive
// gives none and is not created. Raises StorageError when a file cannot be read.
Gathered gather(const QString& archivePath, const QString& year);

} // namespace YearlyStatement
