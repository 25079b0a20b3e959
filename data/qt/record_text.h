#pragma once

#include "data/cp1252.h"
#include "data/fixed_text.h"

#include <optional>
#include <string>

#include <QString>
#include <QValidator>

// Record texts are Windows-1252 bytes; the windows show and edit Unicode.

inline QString fromRecordText(const std::string& bytes) {
    return QString::fromStdString(utf8FromCp1252(bytes));
}

template <std::size_t N> QString fromRecordText(const FixedText<N>& field) {
    return fromRecordText(textOf(field));
}

// Empty when the text holds a character that has no byte in Windows-1252.
inline std::optional<std::string> toRecordText(const QString& text) {
    return cp1252FromUtf8(text.toStdString());
}

// Refuses, as the scorer types, characters that a record cannot store.
class RecordTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return toRecordText(input) ? Acceptable : Invalid;
    }
};
