// The element chain look-ups: the module's own chains indexed at init, any other chain walked, and
// both giving the element found by following the first next entry n times.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/module.h"
#include "aircraft/engine_panels/lamps.h"
#include "tests/aircraft/fake_panel.h"

namespace {

// Follows the first next entry n times, as a gauge's element table lists its elements.
gauge::Element* reference_find(gauge::Element* e, int32_t n) {
    // Stops at a null element, so an n past the end gives null, while n of 0 or less never enters
    // the loop and gives e itself. A null next pointer and a next list that begins with null both
    // end the chain.
    for (int32_t i = 0; i < n && e != nullptr; ++i) e = e->next != nullptr ? e->next[0] : nullptr;
    return e;
}

// Counts along the first next entries, 0 for a null start. It never returns on a chain that loops,
// which is why the looping chain below is probed with chosen n and not through expect_as_walked.
int32_t reference_length(gauge::Element* e) {
    int32_t length = 0;
    for (; e != nullptr; e = e->next != nullptr ? e->next[0] : nullptr) ++length;
    return length;
}

// Asks the look-up itself whether it has the chain: a null chain pointer means that the elements
// have to be walked from the root. A null root also gives false.
bool indexed(gauge::Element* root) {
    return jet::element_list(root).chain != nullptr;
}

// A test's own chain of `length` elements, each the first child of the one before; element 2 also
// has a second child that is not on the chain.
struct Chain {
    // The upper limit for the constructor's length, because it links elements inside these fixed
    // arrays: length 8 writes lists[6] last and points it at e[7].
    static constexpr int kMost = 8;
    gauge::Element e[kMost] = {};
    gauge::Element side = {};
    // Each list has room for a first child, a second child and the closing null. The third slot is
    // never written, so it keeps the null from initialisation.
    gauge::Element* lists[kMost][3] = {};

    explicit Chain(int length) {
        // Links length - 1 pairs, so the last element keeps a null next. Length 4 links 0 to 1, 1
        // to 2 and 2 to 3. Elements from length on exist but hang on nothing, which lets a test
        // see whether a look-up strayed onto them.
        for (int i = 0; i + 1 < length; ++i) {
            lists[i][0] = &e[i + 1];
            // The side element is attached only while element 2 gets a list, so it needs a length
            // of at least 4. With length 3, element 2 is the last one and has no list.
            lists[i][1] = i == 2 ? &side : nullptr;
            e[i].next = lists[i];
        }
        // Marks all eight elements, also those past the chain's end, and the side element. Any
        // flag change on an element that no look-up should reach then shows up against this known
        // start value.
        for (auto& element : e) element.image_flags = gauge::kImageBright;
        side.image_flags = gauge::kImageBright;
    }
    Chain(const Chain&) = delete;  // the lists point into the chain itself
    Chain& operator=(const Chain&) = delete;
    gauge::Element* root() { return &e[0]; }
};

class ElementIndex : public ::testing::Test {
protected:
    // The index outlives a single test and would keep pointers to chains that lived on an earlier
    // test's stack. A new chain at the same address could then be taken for an indexed one.
    void SetUp() override { jet::clear_element_chains(); }
    void TearDown() override { jet::clear_element_chains(); }

    // Every n from before the chain's start to past its end finds what the walk finds.
    static void expect_as_walked(gauge::Element* root, const char* what) {
        // The walk supplies both the length and the expected elements, so root must lead to a
        // chain that ends.
        const int32_t length = reference_length(root);
        // Covers negative n, the last element, the first two n past the end and far values. For a
        // single element length - 1 is 0, so some n repeat, which does no harm. INT32_MAX costs no
        // more than the chain's length, because the walk stops at null.
        for (int32_t n : {-5, -1, 0, 1, 2, 3, length - 1, length, length + 1, 40, INT32_MAX}) {
            EXPECT_EQ(jet::find_list_element(root, n), reference_find(root, n)) << what << ", n " << n;
        }
        // Runs up to and including length, so that the first n without an element is checked too:
        // with 3 elements, n 0 to 2 find one and n 3 finds null.
        for (int32_t n = 0; n <= length; ++n)
            EXPECT_EQ(jet::find_list_element(root, n), reference_find(root, n)) << what << ", n " << n;
    }
};

// ---------------------------------------------------------------- the module's own chains

TEST_F(ElementIndex, ModuleInitIndexesEveryGaugeChainAndDeinitDropsThem) {
    fake::install_fresh_module();
    jet::module_init();
    int gauges = 0;
    // The list ends at a null pointer. The counter advances for gauges without elements too, since
    // it sits in the loop header and the continue does not skip it.
    for (gauge::GaugeHeader* const* g = Linkage.gauges; *g != nullptr; ++g, ++gauges) {
        gauge::Element* root = (*g)->elements;
        if (root == nullptr) continue;
        EXPECT_TRUE(indexed(root)) << (*g)->name;
        // Compares the stored length with a fresh count, so an index that cut a chain short or ran
        // past its end fails here, before the single look-ups do.
        EXPECT_EQ(jet::element_list(root).length, reference_length(root)) << (*g)->name;
        expect_as_walked(root, (*g)->name);
    }
    // With an empty list the loop would check nothing and still pass.
    EXPECT_GT(gauges, 0);

    jet::module_deinit();
    // Deinit drops the index but leaves the gauges and their elements linked, so the same look-ups
    // must give the same elements by walking.
    for (gauge::GaugeHeader* const* g = Linkage.gauges; *g != nullptr; ++g) {
        if ((*g)->elements == nullptr) continue;
        EXPECT_FALSE(indexed((*g)->elements)) << (*g)->name;
        expect_as_walked((*g)->elements, (*g)->name);
    }
}

// ---------------------------------------------------------------- chains not in the index

TEST_F(ElementIndex, ChainsOfTheirOwnAreWalkedWhileTheModuleIsIndexed) {
    // Fills the index with the module's chains first, so the look-ups below have to miss in a
    // filled index and not merely in an empty one.
    jet::index_element_chains(Linkage.gauges);
    struct Case {
        int length;
        gauge::Element* (*start)(Chain&);
        const char* what;
    };
    // The third case starts at element 2 of 5 and so sees three elements: 2, 3 and 4. Its n 1 must
    // be element 3, the first child, and not the side element, which is the second child.
    const Case cases[] = {
        {8, [](Chain& c) { return c.root(); }, "eight elements"},
        {1, [](Chain& c) { return c.root(); }, "a background alone"},
        {5, [](Chain& c) { return &c.e[2]; }, "from the middle"},
        {3, [](Chain& c) { return c.root(); }, "ending early"},
    };
    for (const Case& c : cases) {
        Chain chain(c.length);
        gauge::Element* start = c.start(chain);
        // Stops the test if the start is indexed, since the comparison after it would then say
        // nothing about walking.
        ASSERT_FALSE(indexed(start)) << c.what;
        expect_as_walked(start, c.what);
    }
    // A chain whose last element has an empty list of next elements ends there too.
    Chain chain(4);
    // A list that exists but holds only null. Chain leaves the last element's next pointer null,
    // so this second form of ending has to be built by hand: n 3 is still found, n 4 is not.
    gauge::Element* const empty[1] = {nullptr};
    chain.e[3].next = empty;
    EXPECT_EQ(jet::find_list_element(chain.root(), 3), &chain.e[3]);
    EXPECT_EQ(jet::find_list_element(chain.root(), 4), nullptr);
}

// The rule for n of 0 or less has to hold on both paths, so it is tried on a walked chain and on
// an indexed one. A null start gives null for every n tried, including the negative one, which
// elsewhere means the start.
TEST_F(ElementIndex, NZeroIsTheStartAndANullStartFindsNothing) {
    jet::index_element_chains(Linkage.gauges);
    Chain chain(3);
    EXPECT_EQ(jet::find_list_element(chain.root(), 0), chain.root());
    EXPECT_EQ(jet::find_list_element(chain.root(), -1), chain.root());
    gauge::Element* module_root = Linkage.gauges[0]->elements;
    // Also guards against a first gauge without elements: a null root counts as not indexed, so
    // the test would stop here.
    ASSERT_TRUE(indexed(module_root));
    EXPECT_EQ(jet::find_list_element(module_root, 0), module_root);
    EXPECT_EQ(jet::find_list_element(module_root, -1), module_root);
    for (int32_t n : {-1, 0, 1, 7}) EXPECT_EQ(jet::find_list_element(nullptr, n), nullptr) << n;
    EXPECT_FALSE(indexed(nullptr));
    // Nothing is left to compare after these two calls; the check is that they return without
    // touching memory through the null start.
    jet::hide_list_element(nullptr, 0, gauge::kImageHidden);
    jet::show_list_element(nullptr, 0, gauge::kImageHidden);
}

// An element table outside the index may be relinked at any time without notice. A look-up that
// remembered the chain by its first element's address would therefore return elements that are no
// longer on it.
TEST_F(ElementIndex, AChainRelinkedOrRebuiltAtTheSameAddressIsFollowedAsItNowStands) {
    jet::index_element_chains(Linkage.gauges);
    // The optional keeps its value in its own storage, so a reset followed by emplace builds the
    // second chain at the first one's address.
    std::optional<Chain> chain;
    chain.emplace(6);
    gauge::Element* const root = chain->root();
    EXPECT_EQ(jet::find_list_element(root, 5), &chain->e[5]);

    // Elements 2 to 5 remain linked to each other but can no longer be reached from the root, so n
    // 2 must find null.
    chain->e[1].next = nullptr;  // cut after element 1
    EXPECT_EQ(jet::find_list_element(root, 1), &chain->e[1]);
    EXPECT_EQ(jet::find_list_element(root, 2), nullptr);

    // Only the first entry counts for the look-up. From element 4 the chain goes on through its
    // old list to element 5, so n 3 is element 5 and elements 2 and 3 are left out.
    gauge::Element* const skip[2] = {&chain->e[4], nullptr};
    chain->e[1].next = skip;  // 0, 1, 4, 5
    EXPECT_EQ(jet::find_list_element(root, 2), &chain->e[4]);
    EXPECT_EQ(jet::find_list_element(root, 3), &chain->e[5]);

    chain.reset();
    chain.emplace(2);
    // The rest of the test means something only if the address really is the same.
    ASSERT_EQ(chain->root(), root);
    EXPECT_EQ(jet::find_list_element(root, 1), &chain->e[1]);
    EXPECT_EQ(jet::find_list_element(root, 2), nullptr);
    EXPECT_EQ(jet::find_list_element(root, 5), nullptr);
    // n 5 was the last element of the first chain and is past the end of this one, so the first
    // call must change nothing. The second must hide element 1 alone.
    jet::hide_list_element(root, 5, gauge::kImageHidden);
    jet::hide_list_element(root, 1, gauge::kImageHidden);
    // Goes over all eight elements, so that a hide which still reached element 5 through the
    // former chain would be seen.
    for (int n = 0; n < Chain::kMost; ++n) {
        EXPECT_EQ(chain->e[n].image_flags,
                  n == 1 ? gauge::kImageBright | gauge::kImageHidden : +gauge::kImageBright)
            << n;
    }
}

// ---------------------------------------------------------------- what the index takes

TEST_F(ElementIndex, AGaugeListIsIndexedChainByChainAndALoopIsLeftToTheWalk) {
    Chain plain(8), short_chain(2), looping(3);
    // A chain of three leaves element 2 without a next list, so both the entry and the next
    // pointer have to be set to close the loop.
    looping.lists[2][0] = &looping.e[0];  // 0, 1, 2, 0, 1, ...
    looping.e[2].next = looping.lists[2];
    gauge::GaugeHeader headers[5] = {};
    headers[0].elements = plain.root();
    headers[1].elements = short_chain.root();
    headers[2].elements = plain.root();  // two gauges on one table
    headers[3].elements = nullptr;       // a gauge without elements
    headers[4].elements = looping.root();
    // The null pointer at the end closes the list. It differs from headers[3], which is a present
    // gauge whose elements are null.
    gauge::GaugeHeader* const list[] = {&headers[0], &headers[1], &headers[2],
                                        &headers[3], &headers[4], nullptr};
    jet::index_element_chains(list);

    EXPECT_TRUE(indexed(plain.root()));
    EXPECT_TRUE(indexed(short_chain.root()));
    EXPECT_FALSE(indexed(looping.root()));
    // The index knows a chain by its first element. A look-up that starts further along is walked,
    // even though the elements belong to an indexed chain.
    EXPECT_FALSE(indexed(&plain.e[1])) << "only the roots";
    expect_as_walked(plain.root(), "plain");
    expect_as_walked(short_chain.root(), "short");
    // Starting at element 3 of 8 leaves five elements, so n counts from the given start and not
    // from the indexed root.
    expect_as_walked(&plain.e[3], "from the middle of an indexed chain");
    // A loop has no end, so every n finds an element, namely the one at n modulo 3: 299 gives
    // element 2. The walk takes n steps here, which is why n stays small.
    for (int32_t n : {0, 1, 2, 3, 4, 5, 299}) {
        EXPECT_EQ(jet::find_list_element(looping.root(), n), &looping.e[n % 3]) << "looping, n " << n;
    }
    EXPECT_FALSE(indexed(Linkage.gauges[0]->elements)) << "not in this list";

    // A null list is accepted and leaves the index empty, which makes the plain chain a walked one
    // again.
    jet::index_element_chains(nullptr);
    EXPECT_FALSE(indexed(plain.root())) << "a new index replaces the old one";
    expect_as_walked(plain.root(), "plain, walked");
}

TEST_F(ElementIndex, AChainDroppedFromTheIndexIsFollowedAsItNowStands) {
    // A chain can leave the index in two ways, by clearing it or by indexing a list without that
    // chain. Both have to end any use of what was stored for it.
    for (bool by_clearing : {false, true}) {
        SCOPED_TRACE(by_clearing ? "cleared" : "another list indexed");
        Chain chain(6);
        gauge::GaugeHeader header = {};
        header.elements = chain.root();
        gauge::GaugeHeader* const list[] = {&header, nullptr};
        jet::index_element_chains(list);
        ASSERT_TRUE(indexed(chain.root()));
        EXPECT_EQ(jet::find_list_element(chain.root(), 4), &chain.e[4]);  // the chain used last
        if (by_clearing) {
            jet::clear_element_chains();
        } else {
            jet::index_element_chains(Linkage.gauges);
        }
        // The cut is made only after the drop. An answer from the earlier look-up that survived
        // would still give element 4 below.
        chain.e[1].next = nullptr;
        EXPECT_EQ(jet::find_list_element(chain.root(), 1), &chain.e[1]);
        EXPECT_EQ(jet::find_list_element(chain.root(), 4), nullptr);
        // Element 4 is off the chain now, so the hide must leave it at bright. Showing clears the
        // flag bits it is given, so element 1 goes from bright to 0.
        jet::hide_list_element(chain.root(), 4, gauge::kImageHidden);
        jet::show_list_element(chain.root(), 1, gauge::kImageBright);
        EXPECT_EQ(chain.e[4].image_flags, gauge::kImageBright);
        EXPECT_EQ(chain.e[1].image_flags, 0u);
    }
}

TEST_F(ElementIndex, ChainsBeyondWhatTheIndexHoldsAreWalked) {
    // Many gauges, and one chain longer than any panel's.
    constexpr size_t kGauges = 400;
    // A deque adds at the end without moving what it holds. Chain can be neither copied nor moved,
    // because its lists point into itself, and the headers keep pointers to the roots.
    std::deque<Chain> chains;
    // Sized once, since the list stores the addresses of these headers. The extra one at the end
    // is for the long chain.
    std::vector<gauge::GaugeHeader> headers(kGauges + 1);
    std::vector<gauge::GaugeHeader*> list;
    for (size_t i = 0; i < kGauges; ++i) {
        // Lengths run from 1 to 8 and repeat: i 0 gives 1, i 7 gives 8, i 8 gives 1 again.
        chains.emplace_back(1 + static_cast<int>(i % Chain::kMost));
        headers[i].elements = chains.back().root();
        list.push_back(&headers[i]);
    }
    constexpr int32_t kLong = 10000;
    std::vector<gauge::Element> long_chain(kLong);
    std::vector<std::array<gauge::Element*, 2>> long_lists(kLong);
    // Stops one short, so element 9999 keeps a null next and ends the chain. Both vectors have
    // their full size already, so the stored pointers stay valid.
    for (size_t i = 0; i + 1 < long_chain.size(); ++i) {
        long_lists[i] = {&long_chain[i + 1], nullptr};
        long_chain[i].next = long_lists[i].data();
    }
    headers[kGauges].elements = long_chain.data();
    // Puts the long chain first, when nothing else has taken room yet. Its refusal then comes from
    // its own length, and the chains after it must still get their turn.
    list.insert(list.begin(), &headers[kGauges]);
    list.push_back(nullptr);
    jet::index_element_chains(list.data());

    EXPECT_FALSE(indexed(long_chain.data()));
    EXPECT_EQ(jet::find_list_element(long_chain.data(), kLong - 1), &long_chain.back());
    EXPECT_EQ(jet::find_list_element(long_chain.data(), kLong), nullptr);
    size_t indexed_roots = 0;
    // Whether a chain found room or not, its look-ups must give the same elements.
    for (Chain& chain : chains) {
        if (indexed(chain.root())) ++indexed_roots;
        expect_as_walked(chain.root(), "one of many");
    }
    // The test asks only that some of the 400 roots are indexed and some are not. It does not fix
    // how many the index can hold.
    EXPECT_GT(indexed_roots, 0u);
    EXPECT_LT(indexed_roots, kGauges);
}

// ---------------------------------------------------------------- hiding and showing

// The same operations on an indexed chain and on a walked copy of it leave the same flags.
TEST_F(ElementIndex, HidingAndShowingAnIndexedChainDoesWhatItDoesToAWalkedOne) {
    Chain in_index(8), walked(8);
    gauge::GaugeHeader header = {};
    header.elements = in_index.root();
    gauge::GaugeHeader* const list[] = {&header, nullptr};
    jet::index_element_chains(list);
    ASSERT_TRUE(indexed(in_index.root()));
    ASSERT_FALSE(indexed(walked.root()));
    jet::reset_aircraft_state();  // the lamp mode at its load value, BRIGHT

    using Operation = void (*)(gauge::Element * first);
    // The operations build on each other's flags, so their order matters for the values expected
    // at the end. Putting a new one in the middle can change the hand-worked result.
    const Operation operations[] = {
        [](gauge::Element* f) { jet::hide_list_element(f, 3, gauge::kImageHidden); },
        [](gauge::Element* f) { jet::hide_list_element(f, 8, gauge::kImageHidden); },
        [](gauge::Element* f) { jet::hide_list_element(f, -2, gauge::kImageLuminous); },
        [](gauge::Element* f) { jet::show_list_element(f, 7, gauge::kImageBright); },
        [](gauge::Element* f) { jet::show_list_element(f, 9, gauge::kImageBright); },
        [](gauge::Element* f) { jet::hide_element(f, 0); },
        [](gauge::Element* f) { jet::show_element(f, 0); },
        [](gauge::Element* f) { jet::hide_element(f, 6); },
        [](gauge::Element* f) { jet::show_element_when(f, 6, true); },
        [](gauge::Element* f) { jet::show_element_when(f, 5, false); },
        [](gauge::Element* f) { jet::show_element_when(f, 8, false); },
        [](gauge::Element* f) {
            // Element 4 stands in both lists: with the light on it is shown as lit and afterwards
            // hidden as unlit, so it ends hidden. Index 9 is past the end, and -1 reaches the
            // background, which is hidden too.
            constexpr std::array<int32_t, 4> lit = {jet::kOverlayElement, 4, 9, 4};
            constexpr std::array<int32_t, 3> unlit = {2, 4, -1};
            jet::apply_lighting(f, true, lit, unlit);
        },
        [](gauge::Element* f) {
            // With the light off the lists swap roles. Element 7, whose bright flag is already
            // cleared, gets the hidden flag, and element 3 is shown again until the next operation
            // hides it.
            constexpr std::array<int32_t, 2> lit = {jet::kOverlayElement, 7};
            constexpr std::array<int32_t, 1> unlit = {3};
            jet::apply_lighting(f, false, lit, unlit);
        },
        [](gauge::Element* f) {
            jet::apply_lamp_pair_action(f, 2, 3, {jet::CopyAction::Show, jet::CopyAction::Hide});
        },
        [](gauge::Element* f) {
            // Both halves name element 5. It is hidden first and then shown, so the hidden flag
            // left by the earlier show_element_when is gone.
            jet::apply_lamp_pair_action(f, 5, 5, {jet::CopyAction::Hide, jet::CopyAction::Show});
        },
        [](gauge::Element* f) {
            // Keep leaves element 6 alone and 12 is past the end, so this operation must change no
            // flag at all.
            jet::apply_lamp_pair_action(f, 6, 12, {jet::CopyAction::Keep, jet::CopyAction::Hide});
        },
        [](gauge::Element* f) { jet::apply_lamp_pair(f, 1, 2, true, true); },
    };
    int step = 0;
    for (Operation operation : operations) {
        operation(in_index.root());
        operation(walked.root());
        for (int n = 0; n < Chain::kMost; ++n)
            EXPECT_EQ(in_index.e[n].image_flags, walked.e[n].image_flags)
                << "operation " << step << ", n " << n;
        // The side element is only ever a second child, so no n leads to it on either path.
        EXPECT_EQ(in_index.side.image_flags, gauge::kImageBright) << "operation " << step;
        ++step;
    }
    // Worked through by hand: out-of-range indices touch nothing, n below 0 is the background,
    // a later entry of a list wins over an earlier one, and the lamp pair in BRIGHT shows the
    // bright copy (2) and hides the dim one (1).
    constexpr uint32_t B = gauge::kImageBright, H = gauge::kImageHidden, L = gauge::kImageLuminous;
    // Element 0 got luminous through n -2 and hidden through the -1 in the unlit list. Element 7
    // lost bright and was then hidden, so it holds the hidden flag alone.
    const uint32_t expected[Chain::kMost] = {B | L | H, B | H, B, B | H, B | H, B, B, H};
    for (int n = 0; n < Chain::kMost; ++n) EXPECT_EQ(in_index.e[n].image_flags, expected[n]) << n;
}

// ---------------------------------------------------------------- a gauge's own kept chain

constexpr int32_t kKeptLit[] = {jet::kOverlayElement, 4, 7};
constexpr int32_t kKeptUnlit[] = {2, 5};
constexpr int32_t kKeptLitFar[] = {jet::kOverlayElement, 9};  // past the end of every chain here

// Through a kept chain (element_chain) and through the look-up by first element, twin chains end
// with the same flags: indexed, shorter than the lists, and walked.
TEST_F(ElementIndex, AKeptChainDoesWhatTheLookUpByFirstElementDoes) {
    struct Twins {
        int length;
        bool in_index;
    };
    // With length 3 the list entries 4, 5 and 7 have no element, so a kept chain must skip them
    // just as the look-up does.
    for (const Twins& t : {Twins{8, true}, Twins{3, true}, Twins{8, false}}) {
        SCOPED_TRACE(testing::Message() << "length " << t.length << (t.in_index ? ", indexed" : ", walked"));
        Chain kept(t.length), looked_up(t.length);
        gauge::GaugeHeader headers[2] = {};
        headers[0].elements = kept.root();
        headers[1].elements = looked_up.root();
        gauge::GaugeHeader* const list[] = {&headers[0], &headers[1], nullptr};
        // Both twins go into the index or neither does, so the two forms of a call are compared
        // under the same condition.
        jet::index_element_chains(t.in_index ? list : nullptr);
        jet::reset_aircraft_state();  // the lamp mode at its load value, BRIGHT
        // One kept chain serves all steps of a case, so the later steps use what the first one
        // resolved.
        jet::ElementChain chain;

        using Kept = void (*)(jet::ElementChain & c, gauge::Element * f);
        using LookedUp = void (*)(gauge::Element * f);
        struct Step {
            Kept kept;
            LookedUp looked_up;
        };
        // Each step holds the same operation in both forms. The steps add to the flags left by
        // those before them and must be changed in pairs.
        const Step steps[] = {
            {[](jet::ElementChain& c, gauge::Element* f) { jet::hide_element(jet::element_chain(c, f), 2); },
             [](gauge::Element* f) { jet::hide_element(f, 2); }},
            {[](jet::ElementChain& c, gauge::Element* f) { jet::hide_element(jet::element_chain(c, f), 7); },
             [](gauge::Element* f) { jet::hide_element(f, 7); }},
            {[](jet::ElementChain& c, gauge::Element* f) { jet::show_element(jet::element_chain(c, f), 2); },
             [](gauge::Element* f) { jet::show_element(f, 2); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::hide_list_element(jet::element_chain(c, f), -1, gauge::kImageLuminous);
             },
             [](gauge::Element* f) { jet::hide_list_element(f, -1, gauge::kImageLuminous); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::show_list_element(jet::element_chain(c, f), 1, gauge::kImageBright);
             },
             [](gauge::Element* f) { jet::show_list_element(f, 1, gauge::kImageBright); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::show_element_when(jet::element_chain(c, f), 0, false);
                 jet::show_element_when(jet::element_chain(c, f), 6, false);
             },
             [](gauge::Element* f) {
                 jet::show_element_when(f, 0, false);
                 jet::show_element_when(f, 6, false);
             }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::show_element_when(jet::element_chain(c, f), 6, true);
             },
             [](gauge::Element* f) { jet::show_element_when(f, 6, true); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::apply_lighting<kKeptLit, kKeptUnlit>(jet::element_chain(c, f), true);
             },
             [](gauge::Element* f) { jet::apply_lighting(f, true, kKeptLit, kKeptUnlit); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::apply_lighting<kKeptLit, kKeptUnlit>(jet::element_chain(c, f), false);
             },
             [](gauge::Element* f) { jet::apply_lighting(f, false, kKeptLit, kKeptUnlit); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::apply_lighting<kKeptLitFar, jet::kNoElements>(jet::element_chain(c, f), true);
             },
             [](gauge::Element* f) { jet::apply_lighting(f, true, kKeptLitFar, {}); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::apply_lamp_pair(jet::element_chain(c, f), 4, 5, true, true);
             },
             [](gauge::Element* f) { jet::apply_lamp_pair(f, 4, 5, true, true); }},
            {[](jet::ElementChain& c, gauge::Element* f) {
                 jet::apply_lamp_pair_action(jet::element_chain(c, f), 3, 9,
                                             {jet::CopyAction::Hide, jet::CopyAction::Show});
             },
             [](gauge::Element* f) {
                 jet::apply_lamp_pair_action(f, 3, 9, {jet::CopyAction::Hide, jet::CopyAction::Show});
             }},
        };
        int step = 0;
        for (const Step& s : steps) {
            s.kept(chain, kept.root());
            s.looked_up(looked_up.root());
            // Compares all eight elements, including those past a chain of three, where a write
            // through only one of the two forms would show as a difference.
            for (int n = 0; n < Chain::kMost; ++n)
                EXPECT_EQ(kept.e[n].image_flags, looked_up.e[n].image_flags)
                    << "step " << step << ", n " << n;
            EXPECT_EQ(kept.side.image_flags, gauge::kImageBright) << "step " << step;
            ++step;
        }
    }
}

// A kept chain is resolved again when the index changes or another first element comes, and one
// the index does not have is followed as it stands at every look-up.
TEST_F(ElementIndex, AKeptChainFollowsTheIndexAndAChainNotIndexedAsItNowStands) {
    Chain a(6), b(6);
    gauge::GaugeHeader header = {};
    header.elements = a.root();
    gauge::GaugeHeader* const list[] = {&header, nullptr};
    jet::index_element_chains(list);
    jet::ElementChain chain;
    constexpr uint32_t B = gauge::kImageBright, H = gauge::kImageHidden;

    jet::hide_element(jet::element_chain(chain, a.root()), 4);
    EXPECT_EQ(a.e[4].image_flags, B | H);

    // Index dropped, then the chain cut after element 1: the walk sees the cut.
    jet::clear_element_chains();
    // The kept chain was last resolved when six elements were indexed. Without noticing that the
    // index has gone it would still reach element 3 in the next call.
    a.e[1].next = nullptr;
    jet::hide_element(jet::element_chain(chain, a.root()), 3);
    EXPECT_EQ(a.e[3].image_flags, B) << "no longer on the chain";
    jet::hide_element(jet::element_chain(chain, a.root()), 1);
    EXPECT_EQ(a.e[1].image_flags, B | H);

    // Indexed again as it now stands: two elements.
    jet::index_element_chains(list);
    // The new index counts the chain as cut, elements 0 and 1. The length kept from the first
    // index was 6, so a value of 2 proves that the chain was resolved again.
    EXPECT_EQ(jet::element_chain(chain, a.root()).length, 2);
    jet::show_element(jet::element_chain(chain, a.root()), 4);
    EXPECT_EQ(a.e[4].image_flags, B | H) << "past the indexed end";

    // Another first element: its own chain, walked (b is not indexed).
    jet::hide_element(jet::element_chain(chain, b.root()), 5);
    // The same kept chain was last used for the other root. The hide must land on this chain's
    // element 5 and leave the first chain's element 5 bright.
    EXPECT_EQ(b.e[5].image_flags, B | H);
    EXPECT_EQ(a.e[5].image_flags, B);
    // This is the list of element 2, changed behind the kept chain's back. The chain now runs 0,
    // 1, 2, side and ends there, since the side element has no next.
    b.lists[2][0] = &b.side;  // element 3 is now the side element
    jet::hide_element(jet::element_chain(chain, b.root()), 3);
    EXPECT_EQ(b.side.image_flags, B | H);
    EXPECT_EQ(b.e[3].image_flags, B);

    // A null first element finds nothing.
    jet::hide_element(jet::element_chain(chain, nullptr), 0);
    // The hide before this must do nothing, and the kept chain must not hold on to the earlier
    // first element.
    EXPECT_EQ(jet::element_chain(chain, nullptr).first, nullptr);
}

}  // namespace
