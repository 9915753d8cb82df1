#pragma once
// Helpers shared by the runtime tests: expecting a runtime error by number.
#include "platform/runtime/Error.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Runs `body` and checks that it raises runtime error `number` (with its standard text when
// `description` is not given).
template <typename Body>
::testing::AssertionResult RaisesError(int number, Body body, const QString& description = QString())
{
    try {
        body();
    } catch (const vb::Error& e) {
        QString expected = description.isEmpty() ? vb::ErrorText(number) : description;
        if (e.Number() != number || e.Description() != expected)
            return ::testing::AssertionFailure() << "raised " << e.Number() << " \""
                                                 << e.Description().toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no error raised";
}
