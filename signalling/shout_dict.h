// A small ordered text dictionary and URL encoding, for the source client's audio information
// and metadata.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct util_dict {
    std::vector<std::pair<std::string, std::string>> entries;   // in the order first set
};

// Sets key to value (replacing an earlier value); a null value removes the key.
// -1 for a null dictionary or key, else 0.
int util_dict_set(util_dict* dict, const char* key, const char* value);
// The value of key, or null.
const char* util_dict_get(const util_dict* dict, const char* key);
// "key=value" pairs, each part URL-encoded, joined by separator; empty for no entries.
std::string util_dict_urlencode(const util_dict* dict, char separator);

// Percent-encodes every byte except the unreserved characters of RFC 3986.
std::string util_url_encode(const std::string& text);
