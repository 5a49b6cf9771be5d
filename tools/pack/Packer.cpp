/*
 * Turns source folders into bundles, or a single YAML text into a template. A run first hashes its
 * inputs and stops early if the output's note matches them. Otherwise it reads the sources and
 * cuts the drawings in parallel, declares the resources in the catalog on one thread, and then
 * fills them in parallel, so that a reference can name something that stands later or in another
 * file. Mistakes gather in one report that all stages share, and bundles are written only while it
 * is empty.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <deque>

#include "engine/anim/Clip.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "pack/Output.h"
#include "pack/Resources.h"
#include "pack/Sound.h"
#include "pack/Story.h"
#include "pack/Templates.h"

namespace Quenby::Pack {
namespace {

constexpr char kAliasMark = '=';

bool IsDrawingScript(const Source& source) {
    return source.path.ends_with(".py") && source.path.find("/art/") != std::string::npos &&
           !source.Stem().starts_with('_');
}

// The text is parsed into a local first, so a refused file leaves the source's tree as it was.
// Entries() is called for its check alone: a section of the wrong shape is refused in the reading
// stage, before anything is compiled.
void ParseSource(Source& source, const std::string& text) {
    Node yaml = ParseYaml(text, source.place);
    for (const Node& entry : yaml.Entries()) {
        if (IsSection(entry.key)) entry.Entries();
    }
    source.yaml = std::move(yaml);
}

void SetSound(Asset& asset, const Sound& sound) {
    asset.payloadFile = sound.file;
    asset.meta.Set("seconds", sound.seconds);
}

/// One run over the content. Everything is declared by name first, and then compiled on all cores.
class Packer {
public:
    explicit Packer(const PackOptions& options)
        : m_Options(options), m_Sources(FindSources(options.roots)), m_Cache(options.cache), m_Kit(options.kitHome) {}

    PackResult Run() {
        std::optional<Output> output;
        // Stamped before anything is read. If a source is edited during the run, the note holds
        // the older stamp and the next run compiles again.
        const std::string inputs = StampOfInputs();
        // The order of the conditions matters. Wherever a folder is given, the output has to be
        // emplaced, since the write below needs it. A template to show forces a compile even when
        // all is up to date, because its compiled form is taken from the catalog in memory.
        if (!m_Options.out.empty() && output.emplace(m_Options.out).IsUpToDate(inputs) && m_Options.show.empty())
            return {};

        PackResult result;
        // Whatever a broken file or drawing would have declared would be reported as missing, and hide the cause.
        if (ReadSources()) Compile();
        if (output && m_Report.Lines().empty())
            result.written = output->Write(m_Catalog.Bundles(Folders()), inputs, m_Report);
        // Collected after the write, which can add mistakes of its own.
        result.mistakes = m_Report.Lines();
        result.rendered = m_Cache.Misses();
        result.shown = Shown();
        return result;
    }

private:
    struct Job {
        Place place;
        std::function<void()> work;
    };

    /// The program is an input too: it holds the classes.
    std::string StampOfInputs() const {
        // stat follows this link, so the stamp is that of the running program's file.
        Words stamps = {StampOf("/proc/self/exe"), m_Kit.Hash()};
        for (const Source& source : m_Sources) stamps.insert(stamps.end(), {source.File(), StampOf(source.File())});
        return HashOf(stamps);
    }

    std::set<std::string> Folders() const {
        std::set<std::string> folders = {std::string(kCommonFolder)};
        for (const Source& source : m_Sources) folders.insert(source.Folder());
        return folders;
    }

    /// A stage with a name reports its progress once it has had to render something.
    void RunJobs(std::string_view stage = {}) {
        // Empties m_Jobs, so that the next stage starts with none of these. The jobs hold
        // references to locals of the methods that queued them, so those methods have to call this
        // before they return.
        const std::vector<Job> jobs = std::exchange(m_Jobs, {});
        const int missesBefore = m_Cache.Misses();
        std::atomic<int> done = 0;
        const auto total = static_cast<int>(jobs.size());
        ParallelFor(jobs.size(), [&](std::size_t index) {
            m_Report.Guard(jobs[index].place, jobs[index].work);
            // Each job gets a count of its own, and a refused one counts as done too. Calls from
            // several threads may still arrive out of order.
            const int count = ++done;
            if (!stage.empty() && m_Options.progress && m_Cache.Misses() > missesBefore) {
                m_Options.progress(stage, count, total);
            }
        });
    }

    /// Parses the YAML files, runs the scripts and cuts the drawings. False when one of them failed.
    bool ReadSources() {
        std::map<const Source*, std::vector<SvgFile>> svgFiles;
        for (Source& source : m_Sources) {
            if (source.path.ends_with(".yaml")) {
                m_Jobs.push_back({source.place, [&source] { ParseSource(source, ReadFile(source.File())); }});
            } else if (source.path.ends_with(".svg")) {
                svgFiles[&source] = {SvgFile{source.File()}};
            } else if (IsDrawingScript(source)) {
                // Elements of a map stay where they are while others are added, so the job can
                // hold on to its list until it runs.
                std::vector<SvgFile>& files = svgFiles[&source];
                m_Jobs.push_back({source.place, [&] { files = m_Kit.Run(source.place, m_Cache); }});
            }
        }
        RunJobs("Running art scripts");

        // A deque, since growing at its end leaves references to earlier elements valid, and each
        // job below keeps one to its drawing.
        std::deque<std::pair<const Source*, Drawing>> drawings;
        for (const auto& [source, files] : svgFiles) {
            for (const SvgFile& file : files) {
                Drawing& drawing = drawings.emplace_back(source, Drawing()).second;
                const Place& place = source->place;
                m_Jobs.push_back({place, [&] { drawing = CutDrawing(file, place, m_Cache); }});
            }
        }
        RunJobs("Drawing pictures");
        // Checked after both stages, so one run reports broken YAML and scripts together with
        // broken drawings.
        if (!m_Report.Lines().empty()) return false;

        // Declared on one thread, in the order of the sources, so the order does not depend on
        // which job ended first. A refusal here does not stop the compile, but its mistake keeps
        // the bundles from being written.
        for (const auto& [source, drawing] : drawings) {
            m_Report.Guard(source->place, [&] { m_Catalog.DeclareDrawing(drawing, *source); });
        }
        return true;
    }

    // Declares templates, resources and story rows first and runs the queued jobs after that, when
    // all names are known. The jobs refer to `library`, which therefore has to outlive RunJobs.
    void Compile() {
        const Library library(m_Sources, m_Report);
        for (const Definition* definition : library.Standalone()) {
            const Node& body = *definition->body;
            Plan(Template::kKind, body.key, *definition->source, body.place, [&, definition](Asset& asset) {
                asset.payload = WriteJson(CompileDefinition(*definition, library, m_Catalog, &asset, m_Report));
            });
        }
        for (const Source& source : m_Sources) PlanResources(source);

        Tables tables(m_Catalog, m_Report);
        AddStoryRows(m_Sources, m_Catalog, tables, m_Report);
        tables.Finish();
        RunJobs("Compiling content and sounds");
        // Has to follow the jobs: what an alias copies is only there once its sound has been
        // rendered.
        for (const auto& [alias, entry] : m_Aliases) m_Report.Guard(entry->place, [&] { FillAlias(*alias, *entry); });
    }

    /// Declares a resource now, and leaves filling it for when all are declared.
    Asset* Plan(std::string_view kind, const std::string& name, const Source& source, const Place& place,
                const std::function<void(Asset&)>& fill) {
        Asset* asset = nullptr;
        m_Report.Guard(place, [&] { asset = &m_Catalog.Declare(kind, source.Qualified(name), source, place); });
        // A refused declaration leaves the pointer null and queues nothing. The function is
        // copied, as the caller's is gone when the job runs. The asset's address is kept, so the
        // catalog must not move its assets while more are declared.
        if (asset && fill) m_Jobs.push_back({place, [asset, fill] { fill(*asset); }});
        return asset;
    }

    void PlanResources(const Source& source) {
        if (source.path.ends_with(".abc")) {
            Plan(AudioClip::kKind, source.Stem(), source, source.place,
                 [&](Asset& asset) { SetSound(asset, RenderMusic(source.place, m_Cache)); });
        }
        if (source.path.ends_with(".json") || source.path.ends_with(".txt")) {
            Plan(TextAsset::kKind, source.Stem(), source, source.place, [&](Asset& asset) {
                asset.payload = ReadFile(source.File());
                // The result is dropped. Parsing only has broken JSON refused, while the payload
                // stays the text as it was written.
                if (source.path.ends_with(".json")) ParseJson(asset.payload);
            });
        }
        for (const Node& entry : source.Section("sounds")) {
            if (!entry.text.starts_with(kAliasMark)) {
                Plan(AudioClip::kKind, entry.key, source, entry.place,
                     [&](Asset& asset) { SetSound(asset, RenderEffect(entry, m_Cache)); });
            } else if (Asset* alias = Plan(AudioClip::kKind, entry.key, source, entry.place, {})) {
                // Declared without a job, so that others can refer to it already; FillAlias gives
                // it its contents at the end.
                m_Aliases.emplace(alias, &entry);
            }
        }

        // `compile` is captured by copy, because this lambda's parameter is gone when the job
        // runs. `entry` can be a reference, as it lies in the source's tree.
        const auto planSection = [&](std::string_view section, std::string_view kind, auto compile) {
            for (const Node& entry : source.Section(section)) {
                Plan(kind, entry.key, source, entry.place,
                     [&, compile](Asset& asset) { compile(entry, m_Catalog, asset); });
            }
        };
        planSection("clips", Clip::kKind, &CompileClip);
        planSection("materials", Material::kKind, &CompileMaterial);
        planSection("fonts", Font::kKind, &CompileFont);
    }

    // With "gate: = door", the mark and the blanks come off and gate gets the payload file and the
    // meta of door. Aliases are filled in the order of their addresses, so one that points to
    // another alias might copy it while it is still empty; that is refused, and so is an alias of
    // itself.
    void FillAlias(Asset& alias, const Node& entry) const {
        const Node name = Node::Scalar(std::string(Trimmed(entry.text.substr(1))), entry.place);
        const Asset& sound = m_Catalog.Require(AudioClip::kKind, name);
        if (m_Aliases.contains(&sound)) Refuse(entry.place, "\"{}\" is only another name itself", sound.name);
        alias.payloadFile = sound.payloadFile;
        alias.meta = sound.meta;
    }

    // Empty if there is no such template or if it did not compile. The number before each object
    // is its index in the compiled array, from 0.
    std::string Shown() const {
        const Asset* asset = m_Catalog.Find(Template::kKind, m_Options.show);
        if (!asset || asset->payload.empty()) return {};
        const Value compiled = ParseJson(asset->payload);
        std::string text;
        int index = 0;
        for (const Value& object : compiled["objects"].AsArray())
            text += fmt::format("{} {}\n", index++, WriteJson(object));
        return text;
    }

    // A reference, so the options have to outlive the packer.
    const PackOptions& m_Options;
    // Must not grow or be reordered after construction: jobs, drawings and aliases hold pointers
    // and references into it.
    std::vector<Source> m_Sources;
    Cache m_Cache;
    DrawingKit m_Kit;
    Report m_Report;
    Catalog m_Catalog;
    std::vector<Job> m_Jobs;
    // The transparent comparison lets FillAlias look up a pointer to a const asset.
    std::map<Asset*, const Node*, std::less<>> m_Aliases;
};

}  // namespace

PackResult PackContent(const PackOptions& options) { return Packer(options).Run(); }

Shared<Template> CompileTemplate(const std::string& yaml) {
    Source source{fmt::format("{}/text.yaml", kCommonFolder), Place::In("text")};
    Report report;
    Shared<Template> compiled;
    report.Guard(source.place, [&] {
        ParseSource(source, yaml);
        const Library library(std::span(&source, 1), report);
        if (library.Standalone().empty()) Fail("there is no template");
        const Definition& first = *library.Standalone().front();
        compiled =
            std::make_shared<Template>(first.body->key, CompileDefinition(first, library, Catalog(), nullptr, report));
    });
    // The report decides, not `compiled`: it is also handed down to the library and the compiler,
    // so mistakes can be in it although a template came out.
    if (const Words mistakes = report.Lines(); !mistakes.empty()) Fail("{}", Joined(mistakes, "\n"));
    return compiled;
}

}  // namespace Quenby::Pack
