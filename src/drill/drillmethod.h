#pragma once

#include "drill/drillstate.h"
#include "drill/numberslanguage.h"

#include <QString>

#include <functional>
#include <span>

// The names of 0..100, as the name table holds them.
using NumberNames = std::span<const QString, kHighestNumber + 1>;
// The names of 0..100 in each numbers language; the tables outlive every caller.
using NamesOf = std::function<NumberNames(NumbersLanguage)>;

// The fixed behaviour of a drill screen; nothing the learner does changes it.
enum class DrillMethod { Learning, LearningNames, LearningNumbers, TestingNames, TestingNumbers };

// How Next Number lays out a screen of this method.
struct MethodSteps {
    bool showsNumber;       // Label1 in view
    bool showsName;         // Label2 in view
    bool asksAnswer;        // txtName and cmdCheck in view: the learner answers
    bool showsScore;        // the score captions and values in view
    bool keepsNextEnabled;  // Next Number stays enabled, so a number may be skipped
};

[[nodiscard]] MethodSteps methodSteps(DrillMethod method);

// The answer Check Answer expects for the number (0..100): its name as stored, or
// its plain digits. Empty for Learning, which asks nothing.
[[nodiscard]] QString expectedAnswer(DrillMethod method, int number, NumberNames names);
