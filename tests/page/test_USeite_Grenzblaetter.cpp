// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets whose page once took all the memory or minutes to lay out, run through the built
// program in every batch mode under a memory limit: each must end, with its work done or with
// a sentence saying why not.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>
#include <tuple>

namespace {

// A worksheet of tests/page/blaetter (without ".zkb") and a batch mode's option.
using TFall = std::tuple<std::string, std::string>;

std::string Name(const testing::TestParamInfo<TFall>& info) {
    std::string n = std::get<0>(info.param) + "_" + std::get<1>(info.param).substr(2);
    for (char& c : n)
        if (c == '-')
            c = '_';
    return n;
}

class Grenzblatt : public testing::TestWithParam<TFall> {};

TEST_P(Grenzblatt, EndsWithinTheMemoryLimit) {
    const auto [blatt, option] = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString art = QString::fromStdString(option);
    QStringList argumente{art};
    if (art == u"--pdf")
        argumente << ordner.filePath(QStringLiteral("blatt.pdf")) << QStringLiteral("--sheets")
                  << QStringLiteral("3");
    else if (art == u"--png")
        argumente << ordner.filePath(QStringLiteral("blatt.png"));
    else if (art == u"--save")
        argumente << ordner.filePath(QStringLiteral("blatt.zkb"));
    argumente << QDir(QStringLiteral(ZK_BLAETTER)).filePath(QString::fromStdString(blatt) + ".zkb");

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("konfig")));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ordner.path());
    // The sanitizers reserve far more address space than any limit would leave them.
    if (ZK_SPEICHERGRENZE > 0) {
        p.setChildProcessModifier([] {
            const rlimit grenze{ZK_SPEICHERGRENZE, ZK_SPEICHERGRENZE};
            setrlimit(RLIMIT_AS, &grenze);
        });
    }
    p.start(QStringLiteral(ZK_PROGRAMM), argumente);
    ASSERT_TRUE(p.waitForStarted());
    // Only a hang ends here; ctest's timeout of the test is the bound that counts.
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << fehler.toStdString();
    EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 1)
        << "exit " << p.exitCode() << ": " << fehler.toStdString();
    if (p.exitCode() == 1) {
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("ziffernkorb: "))) << fehler.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batch, Grenzblatt,
    testing::Combine(testing::Values<std::string>("rows-without-end", "slow-next-sheet",
                                                  "tiny-font-page"),
                     testing::Values<std::string>("--problems", "--pdf", "--png", "--save")),
    Name);

} // namespace
