/*
 * Gives every selected test its own process. When two or more are selected, the listener starts
 * this same program once for each, with a filter naming that test, then exits with the combined
 * result before any test runs here. A child has one test selected, so its listener returns at once
 * and the test runs normally.
 */
#include <gtest/gtest.h>

#include <QProcess>

namespace {

/// The client keeps process-wide state, so a run that selects several tests starts a process for each.
class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    explicit ProcessPerTest(QString program) : m_Program(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() < 2) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run() && !Passes(QString(suite.name()) + '.' + test.name())) ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    bool Passes(const QString& test) const {
        // A child that crashes or cannot be started gives a nonzero result too, and so counts as
        // failed.
        return QProcess::execute(m_Program, {"--gtest_brief=1", "--gtest_filter=" + test}) == 0;
    }

    QString m_Program;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest(argv[0]));
    return RUN_ALL_TESTS();
}
