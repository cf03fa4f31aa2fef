/*
 * Plans one job for each recipe in the sound files, and each job makes one WAV file. An effect is
 * synthesised here and handed to sox as raw samples; speech is spoken by flite and then trimmed by
 * sox. Both go through a scratch file and end at the peak that their recipe asks for.
 */
#include "content/SoundJobs.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/Attribute.h"
#include "content/Synthesiser.h"
#include "platform/assets/TemplateExpander.h"

namespace velmor {
namespace fs = std::filesystem;
namespace {

// Taken by value because the spawn call wants writable strings. No shell is involved, so a text
// with spaces or quotes stays one argument.
void RunProgram(std::vector<std::string> words, const TemplateElement& where) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    const bool started = posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0;
    // A status other than 0 covers both an error code and death by a signal.
    if (!started || waitpid(process, &status, 0) < 0 || status != 0) where.Fail(words[0] + " failed");
}

std::string Decibels(float peak, const TemplateElement& where) {
    if (peak <= 0 || peak > 0.9f) where.Fail("the peak lies above 0 and at most at 0.9");
    // A peak of 0.35 becomes -9.1 and one of 0.6 becomes -4.4.
    return fmt::format("{:.1f}", 20 * std::log10(peak));
}

void MakeEffect(const TemplateElement& sound, const std::string& scratch, const std::string& output) {
    std::vector<float> samples = Synthesise(sound);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) sound.Fail("the sound is silent");
    // Brings the loudest sample to 0.5, whatever the parts added up to; a peak of 3 divides by 6.
    // The check above keeps the divisor from being 0.
    for (float& sample : samples) sample /= 2 * peak;
    WriteWholeFile(scratch, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // Raw samples have no header, so type, channels and rate are spelt out. -D turns dithering
    // off, which would add random noise.
    RunProgram({"sox", "-D", "-t", "f32", "-c", "1", "-r", std::to_string(SampleRate), scratch, "-b", "16", output,
                "norm", Decibels(Attribute(sound, "peak", 0.35f), sound)},
               sound);
}

void MakeSpeech(const TemplateElement& speech, const std::string& scratch, const std::string& output) {
    RunProgram({"flite", "-voice", speech.Get("voice"), "-t", speech.Get("text"), "-o", scratch}, speech);
    // The scratch file is a WAV despite its name, hence the explicit type. "norm" stands last
    // because the effects before it change the peak.
    RunProgram({"sox", "-D", "-t", "wav", scratch, output, "gain", "-6", "silence", "1", "0.01", "0.2%", "highpass",
                "80", "fade", "0.005", "norm", Decibels(Attribute(speech, "peak", 0.6f), speech)},
               speech);
}

// Built from the expanded element, so a changed variable changes the recipe too. Children nest:
// <sound name=hit<tone note=C4>>.
std::string RecipeOf(const TemplateElement& element) {
    std::string recipe = "<" + element.tag;
    for (const auto& [name, value] : element.attributes) recipe += " " + name + "=" + value;
    for (const TemplateElement& child : element.children) recipe += RecipeOf(child);
    return recipe + ">";
}

ContentJob SoundJob(const std::string& output, const TemplateElement& recipe) {
    if (recipe.tag != "sound" && recipe.tag != "speech") recipe.Fail("expected a <sound> or a <speech>");
    return {{output}, RecipeOf(recipe), [=](const fs::path& folder) {
                // Named after the output, so jobs running at once do not share it. If a step
                // throws, it stays until the next build clears the leftovers.
                const std::string scratch = folder / (output + ".raw");
                (recipe.tag == "sound" ? MakeEffect : MakeSpeech)(recipe, scratch, folder / output);
                fs::remove(scratch);
            }};
}

}  // namespace

std::vector<ContentJob> PlanSound(const fs::path& folder, Variables& everywhere) {
    const FolderSource source({folder});
    TemplateExpander expander(source, everywhere);
    std::vector<ContentJob> jobs;
    for (const std::string& file : source.List("")) {
        const TemplateElement root = expander.Expand(file);
        for (const TemplateElement& recipe : root.children) {
            jobs.push_back(SoundJob(root.Get("folder") + "/" + recipe.Get("name") + ".wav", recipe));
        }
    }
    return jobs;
}

}  // namespace velmor
