#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The configuration values of the build that no screen shows, read from data/build_config.json. None of
/// them is ever written to the log: the web services' addresses only by their origin, account names not
/// at all. Players and tests behind a proxy may point the web services elsewhere through the environment.
struct BuildConfig {
    /// Base address of the IP-geolocation service; the request path "json.gp" is appended.
    std::string ipGeolocationService;
    /// Base address of the reverse-geocoding service; "countryCode?lat=…&lng=…" is appended.
    std::string reverseGeocodingService;
    /// The account name sent to the reverse-geocoding service; left out of the request when empty.
    std::string geocodingUsername;

    static constexpr const char* kIpServiceVariable = "VELVET_ROPE_IP_SERVICE";
    static constexpr const char* kGeocodingServiceVariable = "VELVET_ROPE_GEOCODING_SERVICE";
    static constexpr const char* kGeocodingUsernameVariable = "VELVET_ROPE_GEOCODING_USERNAME";

    /// Reads and checks `file`; throws `engine::DataError` naming the file and the member for a file that
    /// is missing, malformed, or holds an address that is not http or https.
    static BuildConfig Load(const std::filesystem::path& file);
    /// The same for the text of such a file; `name` is how errors name it.
    static BuildConfig Parse(std::string_view text, const std::string& name);

    using Environment = std::function<const char*(const char* name)>;
    /// Replaces the service addresses (and the account name) with the environment's values where they are
    /// set. The environment is outside input: only an http or https address is taken; anything else is
    /// ignored with a log line that names the variable, never its value.
    void ApplyEnvironment(const Environment& getenv);
    /// The same with the process's environment.
    void ApplyEnvironment();
    /// Whether the process's environment points one of the web services at an http or https address.
    static bool EnvironmentNamesService();

    /// `base` with `path` appended after exactly one '/'.
    static std::string Join(const std::string& base, const std::string& path);
};
