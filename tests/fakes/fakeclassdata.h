#pragma once

#include "progress/classrecords.h"

#include <QStringList>

// Records what the view asks; the test answers by emitting the signals itself.
class FakeClassData final : public ClassData {
    Q_OBJECT
public:
    using ClassData::ClassData;
    void askTeacher() override { calls.append(QStringLiteral("askTeacher")); }
    void readClasses() override { calls.append(QStringLiteral("readClasses")); }
    void readClass(const QString& className) override { calls.append(QStringLiteral("readClass ") + className); }

    QStringList calls;
};
