// Headers every test source includes, compiled once per test program.
#pragma once
#include "cmake/pch/widgets.h"

#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
