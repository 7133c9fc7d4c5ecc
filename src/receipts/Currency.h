#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>

// An amount of money as a signed 64-bit count of ten-thousandths of a euro: whole euros and cents
// stay exact from the typed text to the words and the totals, which a binary floating-point
// number would not keep.
struct Currency {
    static constexpr qint64 kPerEuro = 10000;

    qint64 units = 0;

    static constexpr Currency euros(qint64 euros) { return {euros * kPerEuro}; }
    // A plain decimal number with a decimal comma: "120,50", "00120", "-3,5", ",5". Decimals past
    // the fourth round half away from zero. Nothing for any other text, or for more than 14 digits
    // of whole euros.
    static std::optional<Currency> parse(const QString& text);
    // The same on stored Windows-1252 bytes, for scans that never decode a record.
    static std::optional<Currency> parse(QByteArrayView text);

    // As the program writes money: a decimal comma, no thousands separators, at least two decimals
    // and at most four (35 is "35,00", 120,5 is "120,50", 0,1234 is "0,1234").
    QString text() const;

    // This amount and `other` together; nothing when the sum would go past what an amount holds.
    constexpr std::optional<Currency> plus(Currency other) const {
        constexpr qint64 kMost = std::numeric_limits<qint64>::max();
        constexpr qint64 kLeast = std::numeric_limits<qint64>::min();
        if ((other.units > 0 && units > kMost - other.units) ||
            (other.units < 0 && units < kLeast - other.units))
            return std::nullopt;
        return Currency{units + other.units};
    }

    friend constexpr bool operator==(Currency, Currency) = default;
};
