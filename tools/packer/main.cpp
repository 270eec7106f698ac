// The packer: turns the text sources under assets/ into the game's bundles.
//
//   packer bundle --assets assets --folder assets/kit --output .../kit --index kit.index.json
//   packer link --output .../AssetBundles/Linux --version 100000 kit.index.json ...
//   packer icon --svg assets/icon/window_icon.svg --size 64 --output .../window_icon.png
//
// The build runs one `bundle` per bundle, in parallel, then one `link`.

#include "bundle_builder.h"
#include "link_step.h"
#include "pack_error.h"
#include "run.h"
#include "window_icon.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Each subcommand fills its own job struct while the arguments are parsed, and only the chosen one
// is then run. The result is 0 on success and 1 when the work throws.
int main(int argc, char** argv) {
    CLI::App app{"Packs Lantern Lane's asset sources into bundles"};
    // Exactly one subcommand is needed, which is why the last branch below can take `link` for
    // granted.
    app.require_subcommand(1);

    packer::BundleJob bundle;
    std::filesystem::path indexPath;
    auto* pack = app.add_subcommand("bundle", "pack one bundle");
    pack->add_option("--assets", bundle.assets, "the assets/ folder")->required();
    pack->add_option("--folder", bundle.folder, "the folder with the bundle's bundle.yaml")->required();
    pack->add_option("--output", bundle.output, "the bundle file to write")->required();
    pack->add_option("--index", indexPath, "where to write the bundle's index")->required();
    // The tool options may be left out; the Tools struct then keeps its defaults.
    pack->add_option("--sox", bundle.tools.sox);
    pack->add_option("--abc2midi", bundle.tools.abc2midi);
    pack->add_option("--fluidsynth", bundle.tools.fluidsynth);
    pack->add_option("--soundfont", bundle.tools.soundfont, "General MIDI sound bank for tunes");
    pack->add_option("--opencc", bundle.tools.opencc, "the simplified-to-traditional Chinese converter");

    packer::LinkJob link;
    auto* linking = app.add_subcommand("link", "write the platform bundle and the manifest");
    linking->add_option("--output", link.output, "the folder holding the bundles")->required();
    linking->add_option("--version", link.version, "the manifest's resource version")->required();
    // Every bundle that is to stay must be listed: linking deletes bundle files in the output
    // folder that no index names.
    linking->add_option("indexes", link.indexes, "the bundles' indexes");

    packer::IconJob icon;
    auto* drawing = app.add_subcommand("icon", "draw the window's icon into a PNG");
    drawing->add_option("--svg", icon.source, "the square SVG of the icon")->required();
    drawing->add_option("--output", icon.output, "the PNG to write")->required();
    drawing->add_option("--size", icon.size, "pixels across");

    // On bad arguments or a call for help this macro prints the text and returns from main.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*pack) {
            // The index is written only after packing has succeeded, so a failed run writes no
            // index.
            auto index = packer::PackBundle(bundle).dump(1);
            // A bare name such as kit.index.json has an empty parent path, which
            // create_directories would reject; making it absolute first gives it a real folder.
            std::filesystem::create_directories(std::filesystem::absolute(indexPath).parent_path());
            packer::WriteFile(indexPath, index.data(), index.size());
        } else if (*drawing) {
            packer::RenderWindowIcon(icon);
        } else {
            packer::LinkBundles(link);
        }
    } catch (const packer::PackError& e) {
        // PackError messages already name the source at fault, so they are printed without the
        // program's name.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packer: %s\n", e.what());
        return 1;
    }
    return 0;
}
