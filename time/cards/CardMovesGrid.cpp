/*
 * Builds the two SELECTs that list card movements, by day or by card, and dresses the grid that
 * shows them. Both statements end their column list with Stare, and PaintStates relies on that,
 * since it reads the state from the grid's last column. ShapeDayColumns fits the recordset of
 * DaySql, because the cMarca column it shapes is missing from the card's statement.
 */
#include "time/cards/CardMovesGrid.h"

#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::time::timecards::CardMovesGrid {

// Red sits in the lowest byte: Rgb(192, 255, 255) is 192 + 65280 + 16711680 = 16777152.
int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// `order` is appended as it stands, so it must bring its own leading blank and ORDER BY; left
// empty, the rows come in no set order.
QString DaySql(const PontElMonth& m, const QDate& d, const QString& order) {
    return QStringLiteral("SELECT IdAcces,CAST(Marca AS VARCHAR(5)) AS cMarca,Marca,Poarta,CardAcces,CASE WHEN "
                          "Miscare=0 THEN 'O' WHEN Miscare=1 THEN 'I' END AS IO,Data,Ora,Stare FROM %1 WHERE "
                          "Cod_Unit=%2 AND Data='%3'")
               .arg(m.movements())
               .arg(m.unit)
               .arg(d.toString(QStringLiteral("yyyy-MM-dd"))) +
           order;
}

QString CardSql(const PontElMonth& m, QString card, const QString& order) {
    // The card goes into the statement as quoted text, where a single apostrophe would end the
    // literal early.
    card.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("SELECT IdAcces,Marca,Poarta,CardAcces,CASE WHEN Miscare=0 THEN 'O' WHEN Miscare=1 THEN 'I' "
                          "END AS IO,Data,Ora,Stare FROM %1 WHERE Cod_Unit=%2 AND CardActual='%3'")
               .arg(m.movements())
               .arg(m.unit)
               .arg(card) +
           (order.isEmpty() ? QStringLiteral(" ORDER BY Data,Ora") : order);
}

void ShapeDayColumns(stravon::DBRecordset& day) {
    auto f = day.Fields();
    f->Item(QStringLiteral("IdAcces"))->setVisible(false);
    f->Item(QStringLiteral("Marca"))->setVisible(false);
    // An empty caption keeps the field's own, and a negative `align` adds no Alignment property.
    auto set = [&](const char* n, const QString& caption, int width, int16_t align) {
        const auto& x = f->Item(QLatin1String(n));
        if (!caption.isEmpty()) x->setCaption(caption);
        x->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(width)));
        if (align >= 0) x->AddProperty(QStringLiteral("Alignment"), Value(align));
    };
    set("cMarca", QStringLiteral("Marca"), 700, lattora::sgAlignRight);
    set("Poarta", QStringLiteral("P-ta"), 500, -1);
    set("CardAcces", QString(), 1600, -1);
    set("Data", QString(), 1100, lattora::sgAlignCenter);
    f->Item(QStringLiteral("Data"))->setFormatString(QStringLiteral("dd/mm/yyyy"));
    set("Ora", QString(), 850, lattora::sgAlignRight);
    set("IO", QStringLiteral("I/O"), 400, lattora::sgAlignCenter);
}

void PaintStates(corvalt::flexgrid::FlexGrid* fx) {
    if (!fx) return;
    const int32_t col = fx->Cols() - 1;
    for (int32_t r = fx->FixedRows(); r < fx->Rows(); ++r) {
        bool ok = false;
        const int state = fx->TextMatrix(r, col).trimmed().toInt(&ok);
        // A cell without a whole number, such as an empty one, keeps its colours.
        if (!ok) continue;
        // The colour for 0 and for states not listed below.
        int32_t colour = Rgb(255, 255, 192);
        switch (state) {
            case 1: colour = Rgb(224, 224, 224); break;
            case 2: colour = Rgb(192, 255, 255); break;
            case 255: colour = Rgb(192, 255, 192); break;
            case 254: colour = Rgb(0, 0, 0); break;
            default: break;
        }
        // Row and column choose the cell that the two colour setters act on.
        fx->setRow(r);
        fx->setCol(col);
        fx->setCellBackColor(lattora::OleColor(colour));
        fx->setCellForeColor(lattora::OleColor(colour));
    }
}

}  // namespace corvalt::time::timecards::CardMovesGrid
