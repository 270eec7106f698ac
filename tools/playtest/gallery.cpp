// gallery: a picture of every screen and pop-up, of each kitchen in mid-rush
// at grades 1 and 3, and of each character, reached as a player reaches them.
// The pictures come from tours; each tour is one launch of the game on a
// fresh data folder, in a process of its own, so that what greets a player at
// launch (the login reward, the rating prompt) greets the tour too.

#include "album.h"
#include "child_process.h"
#include "children.h"
#include "command.h"
#include "gallery_tours.h"
#include "session.h"

#include <fmt/format.h>

#include <filesystem>

namespace playtest {
namespace {

class Gallery : public Command {
public:
    void AddOptions(Options& options) override {
        options.Add("dir", folder_, "Folder for the pictures (made when missing)").Required();
        options.Add("--only", only_, "Only the tours whose names hold one of these words");
        options.Add("--jobs", jobs_, "Tours taken at once, each in its own process")
            .Range(1, 64)
            .ShowDefault();
        // How a tour's own process is told which tour it takes.
        options.Add("--tour", tour_).Hidden();
    }

    void Run(Session& session) override {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        if (error || !std::filesystem::is_directory(folder_)) {
            session.Print(
                {{"command", "gallery"},
                 {"ok", false},
                 {"error", fmt::format("{} cannot be made: {}", folder_.string(), error.message())}});
            session.Fail();
            return;
        }
        if (!tour_.empty()) {
            TakeTour(session, tour_);
            return;
        }
        std::vector<ChildRun> runs;
        for (const Tour& tour : Tours()) {
            if (!Chosen(tour.name)) continue;
            std::vector<std::string> args = CommonArguments(session.options(), false);
            if (tour.developer) args.push_back("--developer");
            args.insert(args.end(), {"gallery", folder_.string(), "--tour", tour.name});
            runs.push_back({std::move(args), {{"tour", tour.name}}});
        }
        if (runs.empty()) {
            session.Print({{"command", "gallery"}, {"ok", false}, {"error", "no tour has such a name"}});
            session.Fail();
            return;
        }
        RunInChildren(session, runs, jobs_);
    }

private:
    bool Chosen(std::string_view name) const {
        if (only_.empty()) return true;
        for (const auto& word : only_)
            if (name.find(word) != std::string_view::npos) return true;
        return false;
    }

    void TakeTour(Session& session, const std::string& name) {
        for (const Tour& tour : Tours()) {
            if (tour.name != name) continue;
            Album album(session, folder_);
            try {
                tour.take(album);
            } catch (const std::runtime_error& e) {  // Lost, or the bot's failure to start a level
                session.Print({{"tour", name}, {"error", e.what()}});
                session.Fail();
                // Where it got lost, for whoever mends it.
                if (session.running()) album.Shot(name + "_lost");
            }
            return;
        }
        session.Print({{"tour", name}, {"error", "there is no such tour"}});
        session.Fail();
    }

    std::filesystem::path folder_;
    std::vector<std::string> only_;
    std::string tour_;
    int jobs_ = 3;
};

PLAYTEST_COMMAND(Gallery, "gallery", "Takes a picture of every screen, kitchen and character");

}  // namespace
}  // namespace playtest
