// Each DLL carries its pictures: every bitmap number an element of its gauges names is a bitmap
// resource of that DLL (FindResource, LoadBitmap), of the size the picture table gives it.
#include <windows.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/gauge.h"
#include "tests/windows/check.h"

namespace {

// A folder of this program's build, relative to the folder of this program.
std::string from_here(const char* relative, const std::string& file) {
    char self[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
    std::string path(self, n);
    path.erase(path.find_last_of("\\/") + 1);
    return path + relative + "\\" + file;
}

// The picture table the generator drew the module's pictures to: number → (width, height).
std::map<uint32_t, std::pair<long, long>> picture_table(const char* module) {
    std::map<uint32_t, std::pair<long, long>> sizes;
    const std::string path = from_here(DECK_PICTURES_FROM_TESTS, std::string(module) + "\\index.txt");
    FILE* f = std::fopen(path.c_str(), "r");
    CHECK(f != nullptr);
    // The empty map makes every bitmap of the module count as unlisted later on.
    if (f == nullptr) return sizes;
    char line[512];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        unsigned long number = 0;
        long width = 0, height = 0;
        // Lines starting with # and lines without three leading numbers are skipped. If a number
        // appears twice, the later row wins.
        if (line[0] != '#' && std::sscanf(line, "%lu %ld %ld", &number, &width, &height) == 3)
            sizes[static_cast<uint32_t>(number)] = {width, height};
    }
    std::fclose(f);
    return sizes;
}

// Every bitmap number below `e`, each element before its children.
void named_bitmaps(const gauge::Element* e, int depth, std::set<uint32_t>* out) {
    // A gauge may have no elements at all, so null is accepted. The depth limit stops the
    // recursion on a chain of children that leads back to itself.
    if (e == nullptr || depth > 64) return;
    switch (e->kind) {
        case gauge::ElementKind::StaticImage:
            out->insert(reinterpret_cast<const gauge::StaticImageElement*>(e)->bitmap);
            break;
        case gauge::ElementKind::Icon: {
            const auto* icon = reinterpret_cast<const gauge::IconElement*>(e);
            // An icon names a run of consecutive bitmaps: first_bitmap 100 with image_count 3
            // gives 100, 101 and 102. A count of zero or less adds nothing, and the cap bounds a
            // garbage count.
            for (int32_t k = 0; k < icon->image_count && k < 1000; ++k)
                out->insert(icon->first_bitmap + static_cast<uint32_t>(k));
            break;
        }
        case gauge::ElementKind::Needle:
            out->insert(reinterpret_cast<const gauge::NeedleElement*>(e)->bitmap);
            break;
        case gauge::ElementKind::MovingImage:
            out->insert(reinterpret_cast<const gauge::MovingImageElement*>(e)->bitmap);
            break;
        default:
            break;
    }
    // The children are a null-terminated array of pointers, and a leaf has no array at all.
    // Elements of kinds that add no bitmap above still have their children walked.
    if (e->next == nullptr) return;
    for (const gauge::Element* const* c = e->next; *c != nullptr; ++c) named_bitmaps(*c, depth + 1, out);
}

}  // namespace

TEST(every_bitmap_a_gauge_names_is_in_its_dll_at_its_size) {
    const char* modules[] = {"jetpanel", "inscx", "ins"};
    for (const char* module : modules) {
        HMODULE lib = LoadLibraryA(from_here(DECK_MODULES_FROM_TESTS, std::string(module) + ".dll").c_str());
        CHECK(lib != nullptr);
        if (lib == nullptr) continue;
        const auto* linkage = reinterpret_cast<const gauge::ModuleLinkage*>(GetProcAddress(lib, "Linkage"));
        CHECK(linkage != nullptr && linkage->gauges != nullptr);
        const std::map<uint32_t, std::pair<long, long>> table = picture_table(module);
        int checked = 0;
        // The gauge list ends with a null pointer. The linkage is tested again because the check
        // above does not stand in for a guard, and the index limit bounds a list with no end.
        for (int i = 0; linkage && linkage->gauges && linkage->gauges[i] != nullptr && i < 1000; ++i) {
            const gauge::GaugeHeader& g = *linkage->gauges[i];
            // A set, so a bitmap used by several elements of one gauge is checked once. Another
            // gauge naming the same bitmap checks and counts it again.
            std::set<uint32_t> numbers;
            named_bitmaps(g.elements, 0, &numbers);
            for (uint32_t number : numbers) {
                const auto row = table.find(number);
                const bool listed = row != table.end();
                if (!listed)
                    std::printf("  %s!%s: bitmap %u is not in the picture table\n", module, g.name, number);
                CHECK(listed);
                // Looked up apart from loading it, so a resource that is absent can be told from
                // one that is there but does not load as a bitmap.
                const HRSRC found =
                    FindResourceA(lib, MAKEINTRESOURCEA(number), MAKEINTRESOURCEA(2));  // RT_BITMAP
                if (found == nullptr) std::printf("  %s!%s: no bitmap resource %u\n", module, g.name, number);
                CHECK(found != nullptr);
                const HBITMAP bitmap = LoadBitmapA(lib, MAKEINTRESOURCEA(number));
                CHECK(bitmap != nullptr);
                // The size comparison needs both sides: for an unlisted number, row is the end
                // iterator and must not be followed.
                if (bitmap == nullptr || !listed) continue;
                BITMAP info{};
                // GetObjectA returns the number of bytes it stored, so a full BITMAP means the
                // handle really was a bitmap.
                CHECK(GetObjectA(bitmap, sizeof info, &info) == sizeof info);
                if (info.bmWidth != row->second.first || info.bmHeight != row->second.second)
                    std::printf("  %s!%s: bitmap %u is %ldx%ld, the table has %ldx%ld\n", module, g.name,
                                number, info.bmWidth, info.bmHeight, row->second.first, row->second.second);
                CHECK_EQ(info.bmWidth, row->second.first);
                CHECK_EQ(info.bmHeight, row->second.second);
                DeleteObject(bitmap);
                ++checked;
            }
        }
        std::printf("  %s: %d bitmaps\n", module, checked);
        // Without this, a module whose gauges name no bitmaps would pass with nothing compared.
        CHECK(checked > 0);
        // The linkage, gauge names and elements lie in the module's own memory, so unloading comes
        // after their last use.
        FreeLibrary(lib);
    }
}

int main(int argc, char** argv) {
    return check::run_all(argc > 1 ? argv[1] : nullptr);
}
