/*
 * Works out which built files travel together in a bundle and plans a job to pack each one. The
 * planner lists the content, then sorts it: templates go into a bundle of their own and into their
 * folder's, .bytes files into their folder's, and other media into a separate media bundle that
 * the others depend on. Each plan then becomes a pack job, and the dependencies are gathered in a
 * manifest that is packed last.
 */
#include "content/BundleJobs.h"

#include <fmt/core.h>

#include "platform/assets/AssetBundle.h"

namespace velmor {
namespace fs = std::filesystem;
namespace {

using Names = std::set<std::string>;

struct BundlePlan {
    Names folders;
    Names files;
    Names dependencies;
};

/// With its last "/".
std::string FolderOf(const std::string& path) {
    // For a path without a slash, rfind gives npos, and adding 1 wraps it to 0, so the folder is
    // empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string BundleName(std::string path, const char* suffix = "") {
    if (path.ends_with('/')) path.pop_back();
    // The mask keeps the value in the range tolower accepts when char is signed. "UI/Shop/"
    // becomes "ui_shop.bndl", and with the media suffix "ui_shop-media.bndl".
    for (char& letter : path) letter = letter == '/' ? '_' : static_cast<char>(std::tolower(letter & 0xff));
    return path + suffix + ".bndl";
}

std::string MediaBundleOf(const std::string& file) {
    return BundleName(FolderOf(file), "-media");
}

/// Notes which files a template is put together from.
struct RecordingSource : FolderSource {
    using FolderSource::FolderSource;
    std::optional<Bytes> Read(const std::string& path, std::size_t limit) const override {
        read.insert(path);
        return FolderSource::Read(path, limit);
    }
    // Mutable because Read is const in the base class but has to note the path.
    mutable Names read;
};

class BundlePlanner {
public:
    explicit BundlePlanner(const fs::path& content) : _content(content) {
        // The list must be complete before anything is sorted, since templates are checked against
        // it for the media they name. Bundles from an earlier build are left out, so they are not
        // packed again.
        for (const std::string& file : FolderSource({content}).List("")) {
            if (!file.starts_with(std::string(BundleFolder) + "/")) _files.insert(file);
        }
        for (const std::string& file : _files) {
            const fs::path extension = fs::path(file).extension();
            if (extension == ".xml") {
                AddTemplate(file);
            } else if (extension == ".bytes") {
                FolderBundle(FolderOf(file)).files.insert(file);
            } else if (!file.starts_with('.')) {
                AddMedia(file);
            }
        }
    }

    std::map<std::string, BundlePlan> bundles;

private:
    BundlePlan& Bundle(const std::string& address, const std::string& folder) {
        // Creates the plan on first use. Addresses that differ only in case, or in "/" against
        // "_", share one bundle.
        BundlePlan& plan = bundles[BundleName(address)];
        plan.folders.insert(folder);
        return plan;
    }
    BundlePlan& FolderBundle(const std::string& folder) { return Bundle(folder, folder); }

    void AddMedia(const std::string& file) {
        const std::string folder = FolderOf(file);
        bundles[MediaBundleOf(file)].files.insert(file);
        FolderBundle(folder).dependencies.insert(MediaBundleOf(file));
        // A folder of sprites is also a sheet of the folder above it.
        const std::string above = FolderOf(folder.substr(0, folder.size() - 1));
        // "ui/icons/star.sprite" lies in "ui/icons/", so the bundle of "ui/" depends on its media
        // too. For a file in the top folder, above is empty and nothing is added.
        if (file.ends_with(".sprite") && !above.empty()) FolderBundle(above).dependencies.insert(MediaBundleOf(file));
    }

    void AddTemplate(const std::string& file) {
        const RecordingSource source({_content});
        Names media;
        try {
            CollectMedia(TemplateExpander(source).Expand(file), media);
        } catch (const TemplateError&) {
            return;  // only makes sense included, with parameters; it travels with those that include it
        }
        const std::string folder = FolderOf(file);
        // "ui/Shop.xml" goes into both "ui_shop.bndl" and "ui.bndl", each with the files read
        // while expanding it, so either bundle can build the template without the other.
        for (BundlePlan* plan : {&Bundle(fs::path(file).replace_extension(), folder), &FolderBundle(folder)}) {
            plan->files.insert(source.read.begin(), source.read.end());
            plan->dependencies.insert(media.begin(), media.end());
        }
    }

    void CollectMedia(const TemplateElement& element, Names& media) const {
        CollectNamed(element.text, media);
        for (const auto& [name, value] : element.attributes) CollectNamed(value, media);
        for (const TemplateElement& child : element.children) CollectMedia(child, media);
    }

    // Finds media by looking values up in the file list rather than by attribute name, so any text
    // or attribute may name a sprite or sound, or several with commas between them.
    void CollectNamed(const std::string& value, Names& media) const {
        if (value.find('/') == std::string::npos) return;
        for (const std::string& path : SplitList(value, ',')) {
            if (_files.contains(path + ".sprite") || _files.contains(path + ".wav")) media.insert(MediaBundleOf(path));
        }
    }

    fs::path _content;
    Names _files;
};

std::string Packed(const BundleArchive& archive) {
    const Bytes bytes = archive.ToBytes();
    return {bytes.begin(), bytes.end()};
}

ContentJob PackJob(const fs::path& content, const std::string& name, const BundlePlan& plan) {
    std::string recipe;
    for (const std::string& folder : plan.folders) recipe += folder + "\n";
    // Modification times stand in for the contents, so planning need not read the files, and a
    // rewritten file still changes the recipe.
    for (const std::string& file : plan.files)
        recipe += file + " " + std::to_string(fs::last_write_time(content / file).time_since_epoch().count()) + "\n";
    return {{name}, recipe, [=](const fs::path& output) {
                BundleArchive archive{{plan.folders.begin(), plan.folders.end()}, {}};
                // Files are read only when the job runs; value() throws if one cannot be read by
                // then.
                for (const std::string& file : plan.files)
                    archive.files[file] = FolderSource({content}).Read(file).value();
                WriteWholeFile(output / name, Packed(archive));
            }};
}

}  // namespace

std::vector<ContentJob> PlanBundles(const fs::path& builtContent) {
    const BundlePlanner planner(builtContent);
    std::vector<ContentJob> jobs;
    AssetBundleManifest manifest;
    for (const auto& [name, plan] : planner.bundles) {
        if (name.starts_with('.')) continue;  // no address names the top folder
        jobs.push_back(PackJob(builtContent, name, plan));
        // Only names are stored: the manifest tells which other bundles a bundle needs, not what
        // is in them.
        manifest.bundles[name] = {plan.dependencies.begin(), plan.dependencies.end()};
    }
    const std::string manifestFile = fmt::format("{}.manifest", AssetBundleManifest::AssetName);
    // Planned after the loop, when the manifest holds the dependencies of each planned bundle. It
    // is packed as an archive like the rest, with itself as the single file.
    jobs.push_back(FileJob(BundleFolder, Packed({{""}, {{manifestFile, manifest.ToBytes()}}})));
    return jobs;
}

}  // namespace velmor
