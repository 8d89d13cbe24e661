#pragma once

#include <string>

/// Where clients take their names from. The shift's controller reads the names file and hands itself to
/// every client it puts in a queue, so a client never looks the shift up.
class ClientNames {
public:
    virtual ~ClientNames() = default;
    virtual std::string GetRandomMale() const = 0;
    virtual std::string GetRandomFemale() const = 0;
    /// Male names serve as last names too.
    virtual std::string GetRandomLast() const = 0;
};
