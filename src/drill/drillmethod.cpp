/*
 * Maps each drill method to its screen layout and to the answer Check Answer compares against.
 */
#include "drill/drillmethod.h"

MethodSteps methodSteps(DrillMethod method)
{
    switch (method) {
    case DrillMethod::Learning:
        return {true, true, false, false, true};
    case DrillMethod::LearningNames:
        return {true, false, true, false, true};
    case DrillMethod::LearningNumbers:
        return {false, true, true, false, false};
    case DrillMethod::TestingNames:
        return {true, false, true, true, false};
    case DrillMethod::TestingNumbers:
        return {false, true, true, true, false};
    }
    // A value outside the enumerators gets the Learning layout.
    return {true, true, false, false, true};
}

QString expectedAnswer(DrillMethod method, int number, NumberNames names)
{
    switch (method) {
    case DrillMethod::LearningNames:
    case DrillMethod::TestingNames:
        // number must be 0..100; the span index is not checked here.
        return names[static_cast<std::size_t>(number)];
    case DrillMethod::LearningNumbers:
    case DrillMethod::TestingNumbers:
        return QString::number(number);
    case DrillMethod::Learning:
        break;
    }
    return {};
}
