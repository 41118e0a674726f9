#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "drill/numberslanguage.h"
#include "progress/numberrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The teacher's file, written from records alone: it knows no journal and no server.
// A learner's file and a class's file share its rows; the class's file puts the learner
// in front of each.

// One learner's record of a skill in a numbers language; nothing when it cannot be read.
using RecordOf = std::function<std::optional<SkillRecord>(Skill, NumbersLanguage)>;

// A field as the file holds it: quoted when it holds a comma, a quote or a line end.
[[nodiscard]] QString csvField(const QString& value);

// One learner's rows: the 202 rows (number, skill) of `chosen`, and a row for each
// other language, number and skill with any answer. Every row starts with the
// `leading` fields, already written as fields. Nothing when a record cannot be read.
[[nodiscard]] std::optional<QByteArray> progressCsvRows(const RecordOf& recordOf, NumbersLanguage chosen,
                                                        const NamesOf& names, const QStringList& leading = {});
