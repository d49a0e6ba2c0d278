// SPDX-License-Identifier: MIT

// Checks of a record's marks and link columns.

#include "check/record_columns.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "check/message_text.h"

namespace {

// Returned in place of a link number. LinkNumber accepts digits alone, so no column text, "-1"
// included, can yield this value as a number.
constexpr int NOT_A_NUMBER = -1;

// The number in a link column: decimal digits, with blanks before or after them.
int LinkNumber(std::string_view column) {
    // A column of blanks alone counts as not a number rather than as 0, so it is reported even
    // when the computed link is 0.
    const std::size_t first = column.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return NOT_A_NUMBER;
    }
    // Only the outer blanks are cut: " 12 " gives "12", while "1 2" keeps its inner blank and is
    // refused by the digit test below.
    const std::string_view digits = column.substr(first, column.find_last_not_of(' ') + 1 - first);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return NOT_A_NUMBER;
    }
    return std::stoi(std::string(digits));
}

// Compares by value, not by text: "007" and "  7" both agree with a computed 7 and give no
// finding. The name is the item whose producer the link should point at, and it ends the message
// in either case.
void ReportLink(const char* which, std::size_t offset, const std::array<char, INDEX_COLUMN_CHARS>& column,
                const char* name, std::int32_t computed, const RecordSource& source,
                FindingStream& findings) {
    const std::string_view text(column.data(), column.size());
    const int number = LinkNumber(text);
    if (number == computed) {
        return;
    }
    std::string& message =
        findings.Begin(source.line, number == NOT_A_NUMBER ? FindingKind::NotANumber : FindingKind::Link);
    // The offset counts from 0 and source.column from 1, so their sum is a column as an editor
    // shows it. A three-character field at offset 9 of a record in column 1 would read "10-12".
    const std::size_t first = source.column + offset;
    message += std::string(which) + " link in columns " + std::to_string(first) + "-" +
               std::to_string(first + INDEX_COLUMN_CHARS - 1) + " is ";
    if (number == NOT_A_NUMBER) {
        AppendQuoted(message, text);
        message += ", not a number";
    } else {
        message += std::to_string(number);
    }
    message += "; the editor computes " + std::to_string(computed);
    if (computed == 0) {
        message += ", since no row produces ";
    } else {
        message += ", the first row that produces ";
    }
    AppendQuoted(message, name);
    findings.Emit();
}

}  // namespace

// Reads at fixed offsets without a length check, so record must reach past both link columns. The
// characters are copied, so that ReportLinks can run later, once the links are computed, without
// the record's text.
RecordSource SourceOfRecord(const char* record, std::int64_t line, std::size_t column) {
    RecordSource source{line, column, {}, {}};
    std::copy_n(record + USE_INDEX_OFFSET, INDEX_COLUMN_CHARS, source.useLink.begin());
    std::copy_n(record + ON_INDEX_OFFSET, INDEX_COLUMN_CHARS, source.onLink.begin());
    return source;
}

// The two marks are judged independently, so one record can give two findings, the sellable mark
// first. Here record must be the one that source was made from, or the columns named would be
// wrong.
void ReportMarks(const char* record, const RecordSource& source, FindingStream& findings) {
    const char sellable = record[SELLABLE_OFFSET];
    if (sellable != 'T' && sellable != 'F') {
        std::string& message = findings.Begin(source.line, FindingKind::Sellable);
        message += "sellable mark in column " + std::to_string(source.column + SELLABLE_OFFSET) + " is ";
        // The view is one character long by its explicit length, so even a zero byte is quoted, as
        // \x00, instead of ending the text.
        AppendQuoted(message, std::string_view(&sellable, 1));
        message += ", which is read as not sellable (\"F\")";
        findings.Emit();
    }
    const char endMark = record[END_MARK_OFFSET];
    if (endMark != '*') {
        std::string& message = findings.Begin(source.line, FindingKind::EndMark);
        message += "end mark in column " + std::to_string(source.column + END_MARK_OFFSET) + " is ";
        AppendQuoted(message, std::string_view(&endMark, 1));
        message += ", not \"*\"";
        findings.Emit();
    }
}

// The row must be the one loaded from this source, with its links already computed.
void ReportLinks(const RecordSource& source, const RecipeRow& row, FindingStream& findings) {
    ReportLink("use", USE_INDEX_OFFSET, source.useLink, row.useItem, row.useIndex, source, findings);
    ReportLink("on", ON_INDEX_OFFSET, source.onLink, row.onItem, row.onIndex, source, findings);
}
