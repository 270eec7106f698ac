// Faulty sources stop the build with the file and line at fault.
#include "pack_error.h"
#include "packer_support.h"

#include <gtest/gtest.h>

namespace {

// One case: a set of files that must make the pack fail, and the text that the error must contain.
struct Fault {
    // Also becomes the test's name, so it must stay unique after everything but letters and digits
    // has turned into an underscore.
    const char* what;
    std::map<std::string, std::string> files;  // under assets/b/, beside bundle.yaml
    // Only a part of the error is needed. Some cases end at the colon after the place, leaving the
    // wording that follows open.
    const char* message;
};

// The slice on 'wide' takes 6 + 6 = 12 units from a picture only 10 across. The group must stay on
// the third line, which the expected message names.
const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="a"><rect x="0" y="0" width="10" height="10"/></g>
  <g id="wide" data-slice="6 0 6 0"><rect x="20" y="0" width="10" height="10"/></g>
</svg>
)";

// Packs without fault by itself. Cases use its one picture, 'a', to clash with another asset of
// that name or to be a picture that '*_icon' does not match.
const char* kGoodSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="a"><rect x="0" y="0" width="10" height="10"/></g>
</svg>
)";

// Line numbers in the messages count from 1 within each text, so adding a line to a text moves the
// number expected. Faults of a whole file, such as the wrong extension, carry no line. In the loud
// sound, two equal tones at -6 dB reach about half of full scale each and add up to 0.0 dBFS.
const Fault kFaults[] = {
    {"YAML syntax", {{"a.yaml", "name: a\nsize: [1, 2\nat: 3\n"}}, "assets/b/a.yaml:3: "},
    {"repeated key",
     {{"a.yaml", "name: a\nchildren:\n  - {name: x, at: [0, 0], name: y}\n"}},
     "assets/b/a.yaml:3: the key 'name' is given twice"},
    {"use of nothing",
     {{"a.yaml", "name: a\nchildren:\n  - {use: missing}\n"}},
     "assets/b/a.yaml:3: use: no template named 'missing'"},
    {"image of nothing",
     {{"a.yaml", "name: a\nchildren:\n  - name: x\n    image: nope/pot\n"}},
     "assets/b/a.yaml:3: image: no sprite named 'nope/pot'"},
    {"own name twice",
     {{"a.yaml", "name: a\n"}, {"sheet.svg", kGoodSheet}},
     "assets/b/sheet.svg:2: bundle b already has an asset named 'a', from assets/b/a.yaml:1"},
    {"unknown kind of file",
     {{"photo.png", "not a source"}},
     "assets/b/photo.png: a '.png' file is not an asset source"},
    {"reserved kind",
     {{"a.yaml", "kind: sprite\n"}},
     "assets/b/a.yaml:1: kind: sprite is made from other files"},
    {"scene outside its bundle",
     {{"intro.yaml", "kind: scene\nchildren: []\n"}},
     "assets/b/intro.yaml:1: a scene lives in the bundle scene/intro, not b"},
    {"slice wider than the picture",
     {{"sheet.svg", kSheet}},
     "assets/b/sheet.svg:3: data-slice=\"6 0 6 0\" does not fit in 'wide'"},
    {"broken markup",
     {{"sheet.svg", "<svg viewBox=\"0 0 1 1\">\n<g id=\"a\">\n</svg>\n"}},
     "assets/b/sheet.svg:3: "},
    {"layer that is not synthesis",
     {{"bad.sfx", "# fine\nsynth 0.1 sine 440 gain -10\nreverb 50\n"}},
     "assets/b/bad.sfx:3: a layer starts with synth"},
    {"sound too loud",
     {{"loud.sfx", "synth 0.1 sine 440 gain -6\nsynth 0.1 sine 440 gain -6\n"}},
     "assets/b/loud.sfx: peaks at 0.0 dBFS, louder than -3 dBFS"},
    {"sox refuses a layer", {{"odd.sfx", "synth 0.1 wobble 440\n"}}, "assets/b/odd.sfx:1: sox failed: "},
    {"unknown page layout",
     {{"bundle.yaml", "bundle: b\npages: each\n"}},
     "assets/b/bundle.yaml:1: pages: expected per_sheet or shared, not \"each\""},
    {"shared pages without pages of each sheet",
     {{"bundle.yaml", "bundle: b\nshared_pages: [\"*_icon\"]\n"}},
     "assets/b/bundle.yaml:1: shared_pages: only a bundle with pages: per_sheet has them"},
    {"shared pages that name nothing",
     {{"bundle.yaml", "bundle: b\npages: per_sheet\nshared_pages: [\"\"]\n"}},
     "assets/b/bundle.yaml:1: shared_pages: expected picture names"},
    {"shared pages that match no picture",
     {{"bundle.yaml", "bundle: b\npages: per_sheet\nshared_pages: [\"*_icon\"]\n"},
      {"sheet.svg", kGoodSheet}},
     "assets/b/bundle.yaml:1: shared_pages: '*_icon' names no picture of bundle b"},
    {"shader part missing",
     {{"glow.glsl", "#include \"_stage.glsl\"\n"}},
     "assets/b/glow.glsl: no shader part '_stage.glsl' beside it"},
    {"shader part that includes",
     {{"glow.glsl", "#include \"_a.glsl\"\n"}, {"_a.glsl", "#include \"_b.glsl\"\n"}, {"_b.glsl", "\n"}},
     "assets/b/glow.glsl: the shader part '_a.glsl' includes another"},
};

// GoogleTest finds this by argument-dependent lookup, and so prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class FaultySource : public testing::TestWithParam<Fault> {};

TEST_P(FaultySource, StopsThePackWithFileAndLine) {
    const Fault& fault = GetParam();
    test::TemporaryFolder folder;
    // Written before the case's own files, so a case that brings a bundle.yaml replaces this one
    // and the others get a valid default.
    test::Write(folder / "assets/b/bundle.yaml", "bundle: b\n");
    for (auto& [name, text] : fault.files) test::Write(folder / "assets/b" / name, text);
    try {
        test::PackAll(folder / "assets", folder / "out", folder / "work");
        // Reached only when the pack succeeded. An exception of another type passes the handler
        // below and fails the test through GoogleTest.
        FAIL() << "packed without complaint";
    } catch (const packer::PackError& e) {
        EXPECT_NE(std::string(e.what()).find(fault.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, FaultySource, testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name = info.param.what;
    // Test names may hold only letters, digits and underscores: "YAML syntax" becomes
    // "YAML_syntax". The cast is needed because isalnum is undefined for negative char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Unknown names are gathered over the whole pack, so one run shows both instead of stopping at the
// first.
TEST(Packer, EveryNameThatNamesNothingIsReportedAtOnce) {
    test::TemporaryFolder folder;
    test::Write(folder / "assets/b/bundle.yaml", "bundle: b\n");
    test::Write(folder / "assets/b/a.yaml", "name: a\nchildren:\n  - {use: one}\n  - {use: two}\n");
    try {
        test::PackAll(folder / "assets", folder / "out", folder / "work");
        FAIL() << "packed without complaint";
    } catch (const packer::PackError& e) {
        // The whole text is compared, which also fixes the order by line and the absence of a
        // newline at the end.
        EXPECT_STREQ(e.what(),
                     "assets/b/a.yaml:3: use: no template named 'one'\n"
                     "assets/b/a.yaml:4: use: no template named 'two'");
    }
}

}  // namespace
