#pragma once

#include <QtTest>

// A check that cannot run here: a skip on a developer's machine, a failure under
// CI=true, where ctest would count a skipped QtTest as passed and hide the lost check.
#define SKIP_OR_FAIL_UNDER_CI(reason)                            \
    do {                                                         \
        if (qEnvironmentVariable("CI") == QLatin1String("true")) \
            QFAIL(reason);                                       \
        QSKIP(reason);                                           \
    } while (false)
