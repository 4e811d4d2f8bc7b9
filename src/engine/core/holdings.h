#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvenfold {

/// What the runtime's services hold that is not an object: bodies in the simulation, tiles of the navigation mesh,
/// running coroutines. A service names its counts in its constructor:
/// `Global<Holdings>().Count("physics bodies", [this] { return BodyCount(); });`
class Holdings {
public:
    void Count(std::string name, std::function<long()> count);
    /// Each count that is not 0 now, by name.
    std::map<std::string, long> Now() const;

private:
    std::vector<std::pair<std::string, std::function<long()>>> counts_;
};

}  // namespace orvenfold
