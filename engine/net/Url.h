#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The parts of a web address that the engine checks and logs. Parsing is strict on purpose: an address
/// with spaces, control characters or bytes outside printable ASCII is refused rather than guessed at,
/// because addresses end up as a program argument (the system browser) and in the log.
struct Url {
    std::string scheme;       ///< lower case, without ':'
    std::string host;         ///< without user name or password; brackets kept for IPv6
    std::string port;         ///< digits, or empty
    std::string path;         ///< from the first '/', or empty
    std::string query;        ///< after '?', without the fragment; may hold account names, never log it
    bool hasUserInfo = false; ///< "user:password@" was present (dropped from `host`)

    /// Splits `text`; nullopt when it is not an absolute address of the form scheme:... .
    static std::optional<Url> Parse(std::string_view text);

    /// An http or https address with a host: the only kind the game fetches or opens.
    bool IsWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
    /// "scheme://host[:port]": the part of an address that is safe to write to the log.
    std::string Origin() const;
    /// The origin of `text` for the log, or "(invalid address)"; never the path or query.
    static std::string ForLog(std::string_view text);
    /// Percent-encodes everything but the unreserved characters, for one query key or value.
    static std::string EscapeComponent(std::string_view text);
};

} // namespace engine
