// lexmoor-gallery [FILTER...]: pictures of the pages whose name contains a filter, or of all, and their contact sheets.

#include <cstdio>
#include <set>

#include "gallery/Gallery.h"
#include "toolkit/Files.h"
#include "toolkit/Parallel.h"
#include "toolkit/Process.h"

namespace lexmoor {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// The game has static state, so each page runs in a process of its own: this program again, with this option.
constexpr const char* kOnePage = "--one-page";

// A sheet holds at most columns times rows pictures, so 10 for kScreens; further ones go on
// another sheet.
struct SheetShape {
    size_t columns;
    size_t rows;
    int cellHeight;
};

constexpr SheetShape kScreens{5, 2, 680};
constexpr SheetShape kSprites{16, 12, 110};
constexpr SheetShape kBackgrounds{12, 5, 260};

// Goes by the program's folder and not the working directory: a program in /w/build/tools/bin has
// its gallery in /w/build/gallery.
fs::path GalleryFolder() { return (fs::path(ProgramFolder()) / "../../gallery").lexically_normal(); }

// A filter may match anywhere in the name and minds case: "theme1" chooses home/new-theme1-phone.
// Without filters everything is chosen.
bool IsChosen(const std::string& name, const Names& filters) {
    return filters.empty() ||
           std::ranges::any_of(filters, [&](const std::string& part) { return name.find(part) != name.npos; });
}

// Runs in the page's own process. The data folder is emptied first, so that what an earlier
// attempt left behind can't change the picture. When the script throws, the folder is kept for its
// log.
void ShootPage(const std::string& name) {
    const fs::path stem = GalleryFolder() / name, data = stem.string() + ".data";
    fs::remove_all(data);
    Shoot shoot(data, stem);
    try {
        Page::All().at(name)(shoot);
    } catch (const std::exception& failure) {
        throw std::runtime_error(Format("{0}: {1} (its log is in {2})", name, failure.what(), data.string()));
    }
    // Quitting first means that errors logged during the shutdown are listed too, and that no game
    // is running on the data folder when it is removed. Logged errors are only printed; they don't
    // make the page fail.
    shoot.Quit();
    for (const std::string& error : shoot.LoggedErrors())
        std::fprintf(stderr, "%s logged: %s\n", name.c_str(), error.c_str());
    fs::remove_all(data);
}

// The first sheet is NAME.png and the later ones are numbered from 2. With kScreens, 23 pictures
// give NAME.png and NAME-2.png with ten each, and NAME-3.png with the last three in three columns.
// No pictures give no sheet.
void MakeSheets(const std::string& name, const std::vector<fs::path>& pictures, SheetShape shape) {
    const size_t perSheet = shape.columns * shape.rows;
    for (size_t first = 0; first < pictures.size(); first += perSheet) {
        const size_t count = std::min(perSheet, pictures.size() - first);
        const std::string sheet =
            GalleryFolder() / (first == 0 ? name + ".png" : Format("{0}-{1}.png", name, first / perSheet + 1));
        Names command{ProgramFolder() + "/lexmoor-sheet",
                      sheet,
                      "--columns",
                      std::to_string(std::min(shape.columns, count)),
                      "--height",
                      std::to_string(shape.cellHeight)};
        command.insert(command.end(), pictures.begin() + first, pictures.begin() + first + count);
        toolkit::Spawn(command);
        std::puts(sheet.c_str());
    }
}

/// The pictures in the folder without their smaller copies (NAME@DENSITY), which look the same.
std::vector<fs::path> Sharpest(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> pictures = toolkit::ListFiles(folder, extension);
    std::erase_if(pictures,
                  [](const fs::path& picture) { return picture.stem().string().find('@') != std::string::npos; });
    return pictures;
}

/// The names of the pages that failed.
Names ShootInParallel(const Names& pages) {
    // Each page has a slot of its own, so the parallel calls write to different strings and need
    // no lock. The slots still empty at the end belong to pages that worked.
    Names failed(pages.size());
    toolkit::ParallelFor(pages.size(), [&](size_t i) {
        try {
            toolkit::Spawn({ProgramFolder() + "/lexmoor-gallery", kOnePage, pages[i]});
        } catch (const std::runtime_error&) {
            // The exception stops here, so that the other pages are still shot.
            failed[i] = pages[i];
        }
    });
    std::erase(failed, "");
    return failed;
}

void MakeGallery(const Names& filters) {
    // A full run starts afresh, so no pictures of pages that no longer exist remain. A filtered
    // run keeps what is there.
    if (filters.empty()) fs::remove_all(GalleryFolder());
    fs::create_directories(GalleryFolder());

    Names pages;
    std::set<std::string> groups;
    for (const auto& [name, script] : Page::All()) {
        if (!IsChosen(name, filters)) continue;
        pages.push_back(name);
        // The group is the part before the slash, "home" for home/toast, and the set holds it once
        // however many of its pages were chosen.
        groups.insert(fs::path(name).parent_path());
    }
    const Names failed = ShootInParallel(pages);
    // A sheet shows every picture in the group's folder, also those that an earlier run took of
    // pages not chosen now. The sheets themselves lie one folder higher and so aren't picked up as
    // pictures.
    for (const std::string& group : groups)
        MakeSheets(group, toolkit::ListFiles(GalleryFolder() / group, ".png"), kScreens);

    const fs::path resources = DefaultResourcesFolder();
    if (IsChosen("sprites", filters)) MakeSheets("sprites", Sharpest(resources / "Sprites", ".png"), kSprites);
    if (IsChosen("backgrounds", filters))
        MakeSheets("backgrounds", Sharpest(resources / "Backgrounds", ".jpg"), kBackgrounds);
    // Thrown last, so that the pages that worked have their sheets by then.
    if (!failed.empty()) throw std::runtime_error("pages that failed: " + Join(failed, ", "));
}

void Run(const Names& arguments) {
    // Exactly two arguments with the option first mean one page in this process; anything else is
    // a list of filters.
    arguments.size() == 2 && arguments[0] == kOnePage ? ShootPage(arguments[1]) : MakeGallery(arguments);
}

}  // namespace
}  // namespace lexmoor

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::Run); }
