// The main function of every GoogleTest program: GoogleTest's own, except
// that a run in which no test failed but one or more reported themselves
// skipped (GTEST_SKIP) ends with exit code 77, which CTest shows as "Skipped"
// (SKIP_RETURN_CODE) rather than as passed. A failure always ends with 1.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (RUN_ALL_TESTS() != 0) return 1;
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? 77 : 0;
}
