// Every registered program under the monkey: a few thousand random events with a fixed seed
// per program, so a run is the same every time. MONKEY_SEED and MONKEY_EVENTS replay a
// failure or run longer (tools/monkey).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "monkey.h"

namespace {

constexpr std::uint64_t ereignisse = 2000;

std::uint64_t aus_umgebung(const char* name, std::uint64_t sonst) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : sonst;
}

// A fixed seed per program, so that the programs are not all played alike.
std::uint32_t eigener_seed(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, RandomInputKeepsTheInvariantsAndClosingTheMainWindowEndsTheProgram) {
    const MonkeyEntry* entry = nullptr;
    for (const MonkeyEntry& e : monkeyPrograms())
        if (e.name == GetParam()) entry = &e;
    ASSERT_NE(entry, nullptr);
    const auto seed =
        static_cast<std::uint32_t>(aus_umgebung("MONKEY_SEED", eigener_seed(entry->name)));
    const std::uint64_t n = aus_umgebung("MONKEY_EVENTS", ereignisse);
    const MonkeyResult r = runMonkey(*entry, seed, n);
    RecordProperty("seed", std::to_string(seed));
    RecordProperty("events", std::to_string(r.events));
    RecordProperty("starts", std::to_string(r.starts));
    RecordProperty("exit_commands", std::to_string(r.exitCommands));
    std::string fehler;
    for (const std::string& f : r.failures) fehler += "  " + f + "\n";
    EXPECT_TRUE(r.failures.empty())
        << entry->name << " after " << r.events << " events:\n"
        << fehler << "the last events:\n"
        << r.lastEvents << "replay: MONKEY_SEED=" << seed << " MONKEY_EVENTS=" << n
        << " test_monkey --gtest_filter='*Monkey*" << entry->name << "'";
    EXPECT_EQ(r.events, n) << "seed " << seed;
}

std::vector<std::string> namen() {
    std::vector<std::string> n;
    for (const MonkeyEntry& e : monkeyPrograms()) n.push_back(e.name);
    return n;
}

INSTANTIATE_TEST_SUITE_P(Programs, Monkey, ::testing::ValuesIn(namen()),
                         [](const auto& info) { return info.param; });

}  // namespace
