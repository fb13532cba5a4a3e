#include "shout_dict.h"

#include <cstring>

int util_dict_set(util_dict* dict, const char* key, const char* value)
{
    if (dict == nullptr || key == nullptr) return -1;
    for (size_t i = 0; i < dict->entries.size(); ++i) {
        if (dict->entries[i].first != key) continue;
        if (value == nullptr)
            dict->entries.erase(dict->entries.begin() + static_cast<long>(i));
        else
            dict->entries[i].second = value;
        return 0;
    }
    if (value != nullptr) dict->entries.emplace_back(key, value);
    return 0;
}

const char* util_dict_get(const util_dict* dict, const char* key)
{
    if (dict == nullptr || key == nullptr) return nullptr;
    for (const auto& entry : dict->entries)
        if (entry.first == key) return entry.second.c_str();
    return nullptr;
}

std::string util_url_encode(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string util_dict_urlencode(const util_dict* dict, char separator)
{
    std::string out;
    if (dict == nullptr) return out;
    for (const auto& entry : dict->entries) {
        if (!out.empty()) out += separator;
        out += util_url_encode(entry.first);
        out += '=';
        out += util_url_encode(entry.second);
    }
    return out;
}
