#include "HostOptions.h"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/Report.h"
#include "io/Files.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestWidth = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

std::string firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

/// Of a locale's name such as "ru_RU.UTF-8@latin", the language.
std::string languageOf(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isPlain(const std::string& language) {
    return language == "C" || language == "POSIX";
}

/// As gettext chooses: outside the C locale, the first language of the list in LANGUAGE that the
/// game has, and the untranslated English if it has none of them; else the locale's language.
std::string localeLanguage() {
    const std::string locale = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    const bool plain = locale.empty() || isPlain(languageOf(locale));
    const std::string languages = plain ? "" : firstSet({"LANGUAGE"});
    if (languages.empty()) return languageOf(locale) == "ru" ? "ru" : "en";
    for (std::size_t start = 0; start <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        const std::string language = languageOf(languages.substr(start, end - start));
        // C and POSIX in the list stand for the untranslated texts, which are English.
        if (language == "ru" || language == "en" || isPlain(language))
            return language == "ru" ? "ru" : "en";
        start = end + 1;
    }
    return "en";
}

/// From the user database; empty if it has none.
fs::path userHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    const fs::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : fs::path();
}

bool holdsResources(const fs::path& directory) {
    return fileExists(directory / "default.plist");
}

/// Beside the program in a build folder, or else where an installation puts them.
std::string findResources() {
    std::error_code ignored;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (programDir / FLOEGLIDE_INSTALLED_RESOURCES).lexically_normal();
    return holdsResources(installed) ? installed : programDir / "Resources";
}

bool parseSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2 &&
           width >= kSmallestWidth && height >= width && height <= kLargestSide;
}

/// Left to itself, the allocator moves blocks as large as an atlas onto its heap, where the gaps
/// between them soon hold as much memory as the textures do.
void keepImagesOffTheHeap() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
#endif
}

}  // namespace

std::optional<int> HostOptions::parse(int argc, char** argv, const std::string& description,
                                      const std::function<void(CLI::App&)>& extend) {
    std::string size = FLOEGLIDE_SIZE;
    std::string languageCode = localeLanguage();
    resourceDir = findResources();

    CLI::App app(description);
    app.set_version_flag("--version", "Floeglide " FLOEGLIDE_VERSION);
    app.add_option("--size", size, "The target size that the resources were baked for")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--lang", languageCode, "Instead of the locale's language")
        ->check(CLI::IsMember({"en", "ru"}));
    app.add_option("--data-dir", dataDir, "Where profiles and settings are kept")->type_name("DIR");
    app.add_option("--resources", resourceDir, "Where the baked assets lie")->type_name("DIR");
    if (extend) extend(app);
    try {
        app.parse(argc, argv);
        if (!parseSize(size, width, height)) {
            throw CLI::ValidationError("--size",
                                       "expected an upright size such as 768x1024, not " + size);
        }
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        reportError(error.what());
        return kUsageError;
    }

    language = languageCode == "ru" ? Language::Russian : Language::English;
    if (!holdsResources(resourceDir)) {
        reportError("no resources in " + resourceDir);
        return EXIT_FAILURE;
    }
    resourceDir = fs::absolute(resourceDir);
    return std::nullopt;
}

RuntimeConfig HostOptions::announce() const {
    keepImagesOffTheHeap();
    // If this fails the game still runs, and says so whenever it cannot save.
    if (std::error_code error; !fs::create_directories(dataDir, error) && error)
        reportError("cannot make " + dataDir + ": " + error.message());
    myPlatform::setTargetResAndExtDir(width, height, resourceDir + "/");
    return {resourceDir, dataDir, language};
}

std::optional<std::string> defaultDataDir() {
    // The XDG rules: a relative path counts as unset.
    if (const fs::path chosen = firstSet({"XDG_DATA_HOME"}); chosen.is_absolute())
        return chosen / "floeglide";
    fs::path home = firstSet({"HOME"});
    if (!home.is_absolute()) home = userHome();
    if (home.empty()) return std::nullopt;
    return home / ".local/share/floeglide";
}

}  // namespace floe
