/*
 * Builds the two-copy receipt sheet as a ReportTemplate from constant layout tables. kCopy
 * describes the payer's copy item by item, and place turns each Item into a line, box, text,
 * picture or painted element, shifted down by a Copy's offset and named with its suffix. make runs
 * these tables once per entry of kCopies, adding a copy's drawing elements before its texts, and
 * then fills the named fields through kFillings. The stamp box joins a copy only when duty is due,
 * and the cut line is added once, after both copies.
 */
#include "ReceiptDocument.h"

#include "Currency.h"
#include "ReceiptArt.h"
#include "TSchedaRicevuta.h"
#include "storage/Text.h"

#include <array>

namespace {

using R = TSchedaRicevuta;

// Chooses how place builds an item. Field is a named text filled later, Caption is fixed text,
// Picture is a named image, and Euro, Comma and Scissors are painted by ReceiptArt.
enum class Shape { Line, Box, Field, Caption, Picture, Euro, Comma, Scissors };
// White, or the colour of the copy's boxes.
enum class Fill { White, Tint };
enum class Style { Regular, Bold, BoldItalic };
// A stamp caption lies a little apart in each copy and may say the copy's own words; the bar
// says whose copy it is.
enum class Role { Plain, Stamp, Bar };

// One element of the layout, in millimetres before the copy's offset. A line with zero width or
// zero height is vertical or horizontal, as in the frame's first three entries.
struct Item {
    Shape shape;
    const char* name; // a field's or a picture's name, a caption's words
    double left;
    double top;
    double width;
    double height;
    // Type size in points, left at 0 for lines, boxes and art, which draw no text.
    double points = 0;
    Style style = Style::Regular;
    Qt::Alignment align = Qt::AlignLeft;
    Fill fill = Fill::White;
    Role role = Role::Plain;
};

// Each helper sets only the members its shape uses and leaves the rest at their defaults.
constexpr Item line(double left, double top, double width, double height) {
    return {Shape::Line, nullptr, left, top, width, height};
}
constexpr Item box(double left, double top, double width, double height, Fill fill) {
    return {Shape::Box, nullptr, left, top, width, height, 0, Style::Regular, Qt::AlignLeft, fill};
}
constexpr Item field(const char* name, double left, double top, double width, double height, double points,
                     Style style = Style::Regular, Qt::Alignment align = Qt::AlignLeft) {
    return {Shape::Field, name, left, top, width, height, points, style, align};
}
// A caption with null words takes them from the copy in place: the stamp words, unless its role is
// Bar.
constexpr Item caption(const char* words, double left, double top, double width, double height, double points,
                       Style style = Style::Regular, Qt::Alignment align = Qt::AlignLeft,
                       Role role = Role::Plain) {
    return {Shape::Caption, words, left, top, width, height, points, style, align, Fill::White, role};
}
constexpr Item art(Shape shape, double left, double top, double width, double height) {
    return {shape, nullptr, left, top, width, height};
}

constexpr Style kB = Style::Bold;
constexpr Style kBI = Style::BoldItalic;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// The payer's copy. The receiver's copy is the same, kSecondCopy lower.
// clang-format off
constexpr Item kCopy[] = {
    line(10, 10, 190, 0),
    line(10, 10, 0, 115),
    line(200, 10, 0, 115),
    {Shape::Picture, "imgLogo", 14, 14, 39.4, 22},
    field("txtRicevente01", 55, 14, 87, 4, 9),
    field("txtRicevente02", 55, 20, 87, 4, 9),
    field("txtRicevente03", 55, 26, 87, 4, 9),
    field("txtRicevente04", 55, 32, 87, 4, 9),
    box(144, 14, 52, 9, Fill::Tint),
    field("txtNumRic",      146, 16, 49, 5, 12, kB),
    box(144, 27, 52, 9, Fill::Tint),
    field("txtData",        146, 29, 49, 5, 12),
    box(14, 39, 182, 39, Fill::White),
    caption("Riceviamo da",            17,    41, 24,   4.4, 9, kBI),
    field("txtPagatore",               42,    41, 88,   4.4, 9),
    caption("codice fiscale:",         131,   41, 26,   4.4, 9, kBI),
    field("txtCodFisc",                158,   41, 36,   4.4, 9),
    caption("per l'attività sportiva", 17,    46, 34,   4.4, 9, kBI),
    field("txtSport",                  52,    46, 78,   4.4, 9),
    caption("dal",                     131,   46, 7.4,  4.4, 9, kBI),
    field("txtDal",                    139.4, 46, 23,   4.4, 9),
    caption("al",                      164,   46, 6,    4.4, 9, kBI),
    field("txtAl",                     171,   46, 23,   4.4, 9),
    art(Shape::Euro, 17, 53, 6.4, 6),
    box(25, 53, 169, 6, Fill::Tint),
    field("txtImpLettere",             26.2,  54, 167,  4,   9),
    caption("(IN LETTERE)",            25,    60, 169,  3.4, 7, Style::Regular, kCentre),
    caption("Praticante:",             17,    66, 19,   4.4, 9, kBI),
    field("txtPraticante",             37,    66, 63,   4.4, 9),
    caption("luogo di nascita:",       101,   66, 28,   4.4, 9, kBI),
    field("txtLuogoNasc",              130,   66, 64,   4.4, 9),
    caption("data di nascita:",        17,    71, 26,   4.4, 9, kBI),
    field("txtDataNasc",               44,    71, 23,   4.4, 9),
    caption("indirizzo:",              68,    71, 16.4, 4.4, 9, kBI),
    field("txtIndirizzo",              85,    71, 109,  4.4, 9),
    caption("Pagamento:",              72,    82, 19,   4.4, 9, kBI),
    field("txtPagamento",              92,    82, 104,  4.4, 9),
    caption("TOTALE :",                80,    88.8, 37, 8,   18, Style::Regular, kRight),
    art(Shape::Euro, 119, 88, 9.4, 9),
    box(131, 88, 51, 9, Fill::White),
    field("txtImporto",                132,   89.2, 49, 7,   16, kB, kRight),
    art(Shape::Comma, 182.8, 94, 1.4, 3),
    box(185, 88, 11, 9, Fill::Tint),
    field("txtCents",                  186,   89.2, 9,  7,   16, kB, kCentre),
    caption("(IN CIFRE)",              131,   98, 65,   3.4, 7, Style::Regular, kCentre),
    line(99, 116, 90, 0),
    caption("(FIRMA)",                 99,    117, 90,  3.4, 7, Style::Regular, kCentre),
    box(10, 125, 190, 6, Fill::Tint),
    caption(nullptr,                   11.5,  126, 187, 4.4, 8, Style::Regular, Qt::AlignLeft, Role::Bar),
    // Between the amount and the signature: the stamp duty.
    field("txtBollo",                  72,    103.5, 124, 4, 7),
};

// The box where the revenue stamp goes, printed only when one is due.
constexpr Item kStampBox[] = {
    box(14, 81, 55, 40, Fill::White),
    caption(nullptr,                   15,    96, 53,   5,   8, Style::Regular, kCentre, Role::Stamp),
    caption("(OVE RICHIESTO)",         15,    101, 53,  5,   8, Style::Regular, kCentre, Role::Stamp),
};
// clang-format on

const QString kExempt =
    QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 27-bis, Tabella B, D.P.R. 642/1972");
const QString kStampPaid = QStringLiteral("Imposta di bollo assolta (euro 2,00)");

// Where a copy lies and how it differs from the other.
struct Copy {
    // Added to every item's top: 0 for the payer, kSecondCopy for the receiver, so a top of 14
    // lands at 169.
    double down;
    // Appended to field and picture names, so that each copy's elements are filled separately by
    // setText and setPicture.
    const char* suffix;
    // The colour of the boxes marked Fill::Tint in this copy.
    QRgb tint;
    // The words of the stamp-box caption whose own words are null.
    const char* stamp;
    // The stamp captions of the receiver's copy sit half a millimetre right and 0.4 lower.
    double stampRight;
    double stampDown;
    const char* bar;
};

constexpr Copy kCopies[] = {
    {0, "", 0xFFF0F8FF, "BOLLO VIGENTE", 0, 0, "COPIA PER IL PAGATORE"},
    {ReceiptDocument::kSecondCopy, "_B", 0xFFFFFAFA, "BOLLO APPOSTO SULL'ORIGINALE", 0.5, 0.4,
     "COPIA PER IL RICEVENTE"},
};

// What each text box of a copy says: a fixed beginning, a field, and for the words the cents
// after a slash.
struct Filling {
    const char* name;
    const char16_t* before;
    // Pointer to the receipt member whose trimmed text follows before.
    QString R::*field;
    const char16_t* between = nullptr;
    QString R::*then = nullptr;
};

// clang-format off
constexpr Filling kFillings[] = {
    {"txtNumRic",      u"Ricevuta n. ", &R::NumeroRicevuta},
    {"txtData",        u"Data:  ",      &R::DataRicevuta},
    {"txtRicevente01", u"",             &R::Ricevente1},
    {"txtRicevente02", u"",             &R::Ricevente2},
    {"txtRicevente03", u"",             &R::Ricevente3},
    {"txtRicevente04", u"",             &R::Ricevente4},
    {"txtPagatore",    u"",             &R::Pagatore},
    {"txtCodFisc",     u"",             &R::CodiceFiscalePagatore},
    {"txtSport",       u"",             &R::AttivitaSportiva},
    {"txtDal",         u"",             &R::PeriodoDal},
    {"txtAl",          u"",             &R::PeriodoAl},
    {"txtPraticante",  u"",             &R::Praticante},
    {"txtLuogoNasc",   u"",             &R::LuogoNascitaPraticante},
    {"txtDataNasc",    u"",             &R::DataNascitaPraticante},
    {"txtIndirizzo",   u"",             &R::IndirizzoPraticante},
    {"txtImpLettere",  u"",             &R::ImportoLettere, u"/", &R::CentesimiLettere},
    {"txtImporto",     u"",             &R::ImportoEuro},
    {"txtCents",       u"",             &R::ImportoCentesimi},
};
// clang-format on

// The sheet's single cut line between the copies: scissors and a row of a hundred hyphens.
constexpr auto kHyphens = [] {
    // Value-initialised, so the last of the 101 chars stays the terminating zero that the
    // caption's const char* needs. The loop writes only the first 100.
    std::array<char, 101> row{};
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
        row[i] = '-';
    return row;
}();
// Placed with the payer's zero offset, so it lies at about 143 to 153 mm: between the payer's bar,
// which ends at 131, and the receiver's frame, which starts at 165.
constexpr Item kCutLine[] = {
    art(Shape::Scissors, 10, 144.6, 9.4, 9),
    caption(kHyphens.data(), 16, 143.2, 185, 8, 18),
};

// Bold covers both Bold and BoldItalic, and italic covers only BoldItalic. Every text is centred
// vertically and keeps its horizontal alignment.
TextStyle styleOf(const Item& item) {
    return {.pointSize = item.points,
            .bold = item.style != Style::Regular,
            .italic = item.style == Style::BoldItalic,
            .align = item.align | Qt::AlignVCenter};
}

// Blanks are trimmed from each receipt member but not from the fixed beginning. For txtNumRic and
// a number " 12 ", the text is "Ricevuta n. 12".
QString textOf(const Filling& f, const R& receipt) {
    QString text = QString::fromUtf16(f.before) + Text::trimBlanks(receipt.*f.field);
    // Only txtImpLettere has a second member: the amount in words, then "/", then the cents in
    // words.
    if (f.then)
        text += QString::fromUtf16(f.between) + Text::trimBlanks(receipt.*f.then);
    return text;
}

// Where a copy's marks go: "ANNULLATA" across its frame, "DUPLICATO" in a tab on its top edge.
constexpr QRectF kFrame(10, 10, 190, 115);
// Spans 6 to 13.5 mm, so it straddles the frame's top edge at 10. Both rectangles are shifted by
// the copy's down when they are used.
constexpr QRectF kDuplicateTab(75, 6, 60, 7.5);

bool isText(const Item& item) {
    return item.shape == Shape::Field || item.shape == Shape::Caption;
}

// place calls this only for Euro, Comma and Scissors. Every other shape falls to the scissors
// painter.
ReportElement::Paint painter(Shape shape) {
    switch (shape) {
    case Shape::Euro:
        return [](QPainter& p, const QRectF& box) { ReceiptArt::euroSign(p, box); };
    case Shape::Comma:
        return ReceiptArt::comma;
    default:
        return ReceiptArt::scissors;
    }
}

// The rectangle moves down by the copy's offset, and stamp captions also move by the stamp
// offsets. The receiver's "(OVE RICHIESTO)" at 15,101 lands at 15.5,256.4.
void place(ReportTemplate& sheet, const Item& item, const Copy& copy) {
    QRectF at(item.left, item.top + copy.down, item.width, item.height);
    if (item.role == Role::Stamp)
        at.translate(copy.stampRight, copy.stampDown);
    switch (item.shape) {
    case Shape::Line:
        sheet.add(ReportElement::makeLine(at));
        break;
    case Shape::Box:
        sheet.add(ReportElement::makeRect(
            at, item.fill == Fill::Tint ? QColor::fromRgba(copy.tint) : QColor(Qt::white), Qt::black));
        break;
    // Added without text under its suffixed name, such as txtData_B; make's setText calls supply
    // the words.
    case Shape::Field:
        sheet.add(ReportElement::makeText(QString::fromLatin1(item.name) + QString::fromLatin1(copy.suffix),
                                          at, styleOf(item)));
        break;
    case Shape::Caption: {
        // A Bar caption always shows the copy's bar words, whatever its name. Any other caption
        // with a null name shows the copy's stamp words.
        const char* words = item.role == Role::Bar ? copy.bar : item.name ? item.name : copy.stamp;
        sheet.add(ReportElement::makeText({}, at, styleOf(item), QString::fromUtf8(words)));
        break;
    }
    // Named like a field, so make can hand it the logo through setPicture.
    case Shape::Picture:
        sheet.add(ReportElement::makePicture(
            QString::fromLatin1(item.name) + QString::fromLatin1(copy.suffix), at));
        break;
    case Shape::Euro:
    case Shape::Comma:
    case Shape::Scissors:
        sheet.add(ReportElement::makePainted({}, at, painter(item.shape)));
        break;
    }
}

} // namespace

namespace ReceiptDocument {

// Each copy is laid out and filled before the next one is started.
ReportTemplate make(const TSchedaRicevuta& receipt, const QImage& logo, const Marks& marks) {
    // A total that does not parse leaves amount empty, and then no stamp is due.
    const std::optional<Currency> amount = Currency::parse(Text::trimBlanks(receipt.ImportoTotale));
    // Duty is due only when the receipt is not exempt and the total is strictly above the
    // threshold. Both sides are compared in Currency units, so "77,48" is stamped and "77,47" is
    // not.
    const bool stamped = !marks.stampExempt && amount &&
                         amount->units > Currency::parse(QString::fromLatin1(kStampThreshold))->units;
    // txtBollo gets one of three texts: the exemption sentence, the paid-duty sentence, or nothing
    // for a non-exempt receipt at or under the threshold.
    const QString stamp = marks.stampExempt ? kExempt : stamped ? kStampPaid : QString();
    ReportTemplate sheet(QStringLiteral("Ricevuta di Pagamento"));
    // Every position is measured from the sheet's corner.
    sheet.setMargins(QMarginsF());
    for (const Copy& copy : kCopies) {
        const QString suffix = QString::fromLatin1(copy.suffix);
        // The lines, boxes and pictures first, then a cancelled receipt's word across them, then the
        // texts, which it must not hide.
        for (const bool texts : {false, true}) {
            // Each pass walks kCopy and then kStampBox, taking only the items whose kind matches
            // the pass.
            for (const Item& item : kCopy)
                if (isText(item) == texts)
                    place(sheet, item, copy);
            for (const Item& item : kStampBox)
                if (stamped && isText(item) == texts)
                    place(sheet, item, copy);
            // Added only in the drawing pass, after the stamp box, and named with the copy's
            // suffix like its fields.
            if (!texts && marks.cancelled)
                sheet.add(ReportElement::makePainted(
                    QStringLiteral("shpAnnullata") + suffix, kFrame.translated(0, copy.down),
                    [](QPainter& p, const QRectF& box) {
                        ReceiptArt::across(p, box, QStringLiteral("ANNULLATA"));
                    }));
        }
        // Added after both passes, so the tab follows every text of the copy.
        if (marks.duplicate)
            sheet.add(ReportElement::makeText(QStringLiteral("txtDuplicato") + suffix,
                                              kDuplicateTab.translated(0, copy.down),
                                              {.pointSize = 14, .bold = true, .align = Qt::AlignCenter},
                                              QStringLiteral("DUPLICATO"), Qt::white, Qt::black));
        // Both copies get the same logo.
        sheet.setPicture(QStringLiteral("imgLogo") + suffix, logo);
        // Every field of kCopy except txtPagamento and txtBollo has an entry here; those two are
        // set just after.
        for (const Filling& f : kFillings)
            sheet.setText(QString::fromLatin1(f.name) + suffix, textOf(f, receipt));
        sheet.setText(QStringLiteral("txtPagamento") + suffix, Text::trimBlanks(marks.method));
        // Both copies carry the same stamp text.
        sheet.setText(QStringLiteral("txtBollo") + suffix, stamp);
    }
    // The cut line stands where it is drawn, as the payer's copy does.
    for (const Item& item : kCutLine)
        place(sheet, item, kCopies[0]);
    return sheet;
}

} // namespace ReceiptDocument
