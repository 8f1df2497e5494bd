#include "controls/grid/GridBinding.h"

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "platform/value/Error.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;

void GridBinding::SetRstSupport(const std::shared_ptr<stravon::IRecordsetSupport>& aRstSupport) {
    g_.rstSupport_ = aRstSupport;
}

void GridBinding::ClearStructure() {
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::ClearStructure"));
        }
    };
    g_.state_ = gridStateReady;
    step([&] {
        g_.hFX_->Clear();
        g_.hFX_->ClearStructure();
    });
    step([&] { g_.hFX_->setFocusRect(0); });
    step([&] {
        for (int32_t r = 1; r <= g_.hFX_->FixedRows() && r < g_.hFX_->Rows(); ++r)
            g_.hFX_->setRowHeight(r, -1);
    });
    step([&] {
        g_.rows_.setRowsKeepingCount(g_.hFX_->FixedRows() + 1);
        g_.hFX_->setRowHeight(g_.hFX_->FixedRows(), 0);
        g_.hFX_->setRowData(g_.hFX_->FixedRows(), 0);
        g_.markedCount_ = 0;
    });
    step([&] {
        if (g_.recordSelector_) {
            g_.hFX_->setCols(2);
            g_.hFX_->setFixedCols(1);
            g_.hFX_->setColWidth(0, 200);
        } else {
            g_.hFX_->setFixedCols(0);
            g_.hFX_->setCols(1);
        }
    });
    step([&] {
        g_.hFX_->setRow(g_.hFX_->FixedRows());
        g_.hFX_->setCol(g_.hFX_->FixedCols());
        g_.prevRow_ = g_.hFX_->Row();
        g_.prevCol_ = g_.hFX_->Col();
    });
    step([&] { g_.editors_.UnloadEditors(); });
    step([&] { g_.columns_->Clear(); });
    g_.editorsLoaded_ = false;
}

void GridBinding::BuildColumns() {
    g_.applyFont(g_.hFX_->Font(), true);
    DBGrid::RedrawHold hold(g_);
    ClearStructure();
    const auto rs = g_.dataSource_;
    if (rs->State() == stravon::dbRecStateClosed) rs->OpenRecordset();
    g_.state_ = gridStateReady;
    int16_t previousAlignment = 0;
    for (const auto& field : *rs->Fields()) {
        if (field->Visible()) addFieldColumn(*field, previousAlignment);
    }
    // Row numbers belong in the record selector column.
    if (g_.showRowNumber_ && g_.recordSelector_) g_.hFX_->setColWidth(0, 560);
    if (rs->Bof() && rs->Eof()) {
        g_.hFX_->setRowHeight(g_.hFX_->FixedRows(), 15);
        g_.hFX_->setRow(g_.hFX_->FixedRows());
        g_.hFX_->setCol(g_.hFX_->FixedCols());
        g_.prevRow_ = g_.hFX_->Row();
        g_.prevCol_ = g_.hFX_->Col();
    } else {
        const int32_t n =
            std::max(1, int32_t(std::lround(double(g_.hFX_->Height() - g_.headerHeight_))) / g_.RowTwips);
        g_.iRstSupport()->setBulkSize(n);
        const int32_t r = rs->RecNo();
        g_.rows_.LoadRows(n < r ? r + n : 2 * n, true);
        g_.hFX_->setCol(g_.firstDataCol());
        g_.notices_.onMove(r);
        g_.hFX_->setFocusRect(1);
    }
    try {
        if (auto p = rs->Properties()->Find(QStringLiteral("AutoSizeField"))) {
            if (auto column = g_.GetColumnForField(p->Value().toText())) g_.autoSizeColumn_ = column->Index();
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::BuildColumns"));
    }
}

void GridBinding::addFieldColumn(DBField& field, int16_t& previousAlignment) {
    auto column = g_.columns_->AddField(field);
    column->setFormatString(field.FormatString());
    column->setInputMask(field.InputMask());

    auto wholeProperty = [&](const char* name, int32_t fallback) {
        if (!field.hasProperties()) return fallback;
        auto p = field.Properties()->Find(QString::fromLatin1(name));
        if (!p) return fallback;
        try {
            const double d = p->Value().toDouble();
            if (std::floor(d) == d) return int32_t(d);
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::addFieldColumn"));
        }
        return fallback;
    };
    const int32_t displayWidth = wholeProperty("DisplayWidth", 0);
    const int32_t alignmentProp = wholeProperty("Alignment", -1);
    const int32_t headerProp = wholeProperty("hAlignment", -1);

    auto W = [&](const char* text) { return g_.hFX_->TextWidth(QString::fromLatin1(text)); };
    double width = 0;
    int16_t alignment = sgAlignRight;
    switch (field.DataType()) {
        case stravon::adBSTR:
        case stravon::adChar:
        case stravon::adWChar:
        case stravon::adVarChar:
        case stravon::adVarWChar:
            width = std::lround(W("A") * field.Size());
            alignment = sgAlignLeft;
            break;
        case stravon::adLongVarChar:
        case stravon::adLongVarWChar:
            width = 2000;
            alignment = sgAlignLeft;
            break;
        case stravon::adDate:
        case stravon::adDBDate:
            width = std::lround(W("0") * 10);
            if (column->FormatString().isEmpty()) column->setFormatString(QStringLiteral("dd/mm/yyyy"));
            alignment = sgAlignLeft;
            break;
        case stravon::adDBTimeStamp:
            width = std::lround(W("8") * 20);
            alignment = sgAlignLeft;
            break;
        case stravon::adTinyInt:
        case stravon::adUnsignedTinyInt:
        case stravon::adSmallInt:
        case stravon::adUnsignedSmallInt:
            width = std::lround(W("8") * 3);
            break;
        case stravon::adDecimal:
        case stravon::adNumeric:
            width = std::lround(W("8") * field.Size());
            break;
        case stravon::adBoolean:
            width = 300;
            alignment = previousAlignment;
            break;
        default:
            width = std::lround(W("8") * 13);
            break;
    }
    int32_t w;
    if (displayWidth == 0) {
        w = int32_t(width);
        const int32_t captionWidth = int32_t(std::lround(g_.hFX_->TextWidth(field.Caption()) + 150));
        if (captionWidth > w) w = captionWidth;
        w = std::min(w, 5000);
    } else {
        w = displayWidth;
    }
    column->setWidth(std::min(w, 8000));
    const int16_t dataAlignment = alignmentProp != -1 ? int16_t(alignmentProp) : alignment;
    const int16_t headerAlignment = headerProp != -1 ? int16_t(headerProp) : dataAlignment;
    column->SetAlignments(dataAlignment, headerAlignment);
    previousAlignment = dataAlignment;
}

}  // namespace lattora
