#pragma once
// Asserting that a file step succeeded, with its reason shown when it did not.

#include <gtest/gtest.h>

#include "files/common/file_result.h"

namespace quarvo::test {

inline ::testing::AssertionResult succeeded(const FileResult& result) {
    if (result.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed: " << result.reason();
}

}  // namespace quarvo::test
