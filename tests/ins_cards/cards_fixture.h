// Set-up of the card tests on the static INS build: a simulator folder of the test's own below the
// system's temporary folder, card files written into its card folder, and the module loaded
// through its library entry after the cards are in place (the lists are built at load).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ins/computer/cards.h"
#include "ins/computer/codes.h"
#include "platform/standin.h"
#include "tests/ins/ins_fixture.h"

namespace cards_test {

inline InsUnit& Unit(uint32_t id) {
    return ins_state.Units[id - 1];
}

class CardsTest : public ins_test::InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "ins_cards_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        plat::standin::set_sim_root(root_);
    }
    void TearDown() override {
        InsCoreTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string CardFolder() const { return root_ + "/Ruvo/Adeu"; }
    void MakeCardFolder() const { std::filesystem::create_directories(CardFolder()); }
    void WriteCard(const std::string& name, const std::string& text) const {
        MakeCardFolder();
        std::ofstream(CardFolder() + "/" + name, std::ios::binary) << text;
    }

    static bool HasCode(uint32_t id, uint32_t code) {
        return CodeKind(Unit(id), kCardCodeCategory, code) != 0;
    }
    static int CardCodes(uint32_t id) { return Unit(id).Codes.Rows[kCardCodeCategory].Count; }

    // One wall-clock second later.
    static void NextSecond() { plat::standin::advance_ms(1000); }

    std::string root_;
};

}  // namespace cards_test
