/*
 * Makes a random UUID as upper-case text, drawing from one generator that all callers share.
 */
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "qorsdk/http/HttpClient.h"

namespace qorsdk::http {

std::string randomUUID() {
    static std::mutex mutex;
    static boost::uuids::random_generator generator;
    boost::uuids::uuid id;
    {
        // The generator changes its state on each draw and doesn't synchronise itself; formatting
        // works on a local copy outside the lock.
        std::lock_guard lock(mutex);
        id = generator();
    }
    std::string text = boost::uuids::to_string(id);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace qorsdk::http
