// Under CI (CI=true) a case that skips is a failure: a check that could not
// run where the suite is trusted proves nothing, and its skip would read as
// a pass. Linked into every GoogleTest program of the suite.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class SkipsFailUnderCi : public testing::Environment {
public:
    void TearDown() override
    {
        const char* ci = std::getenv("CI");
        const int skipped = testing::UnitTest::GetInstance()->skipped_test_count();
        if (ci && std::string(ci) == "true" && skipped > 0)
            ADD_FAILURE() << skipped << " case(s) skipped under CI: each must run there";
    }
};

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(new SkipsFailUnderCi);

}  // namespace
