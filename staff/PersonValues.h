// What the personal-data windows share: the boxes' title and line break, and the
// reading of a row's values that may be Null. Internal to staff/.
#pragma once

#include <QString>

#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/BoxTexts.h"

namespace corvalt::staff::person {

// Between the two lines of a box.
inline const QString kBreak = QStringLiteral("\r\r");

// The code lists of the personal data's combos: the identity document and the term
// of the contract.
inline const QString kIdentityDocuments = QStringLiteral(
    "0-Carte de identitate;1-Buletin de identitate;2-Pasaport;3-Foaie de identitate;4-Alt document");
inline const QString kContractTerms = QStringLiteral("0-nedetermin;1-determinata");

// A whole number, 0 for Null, Empty or a value that is none.
inline int asInt(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    try {
        return v.toInt32();
    } catch (const corvalt::Error&) {
        return 0;
    }
}

// The trimmed text, empty for Null or Empty.
inline QString trimmedText(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

// The text of a code in a "code-text;..." list, empty for a code the list lacks.
inline QString codeText(const QString& list, int code) {
    for (const QString& item : list.split(QLatin1Char(';'))) {
        const int dash = item.indexOf(QLatin1Char('-'));
        bool isNumber = false;
        if (dash > 0 && item.left(dash).trimmed().toInt(&isNumber) == code && isNumber) return item.mid(dash + 1).trimmed();
    }
    return QString();
}

}  // namespace corvalt::staff::person
