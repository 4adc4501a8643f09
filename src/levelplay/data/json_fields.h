#pragma once
// Checked reading of JSON fields for the data loaders. A fault is thrown as DataFault with the
// JSON path of the value and caught by the loader, which turns it into one message.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::data_json {

using Json = nlohmann::json;

struct DataFault {
    std::string path;   // e.g. "cells[3].gridObjects[0].id"; empty for the whole document
    std::string fault;  // e.g. "unknown id 99"
};

// "<file>: <path>: <fault>", or "<file>: <fault>" for the whole document.
std::string FormatFault(const std::string& fileName, const DataFault& f);

[[noreturn]] void Fail(const std::string& path, const std::string& fault);

std::string Child(const std::string& path, const std::string& key);
std::string Index(const std::string& path, std::size_t i);
// "an integer", "a string", ... for messages.
std::string TypeName(const Json& v);

// The document as an object; a syntax error becomes "line L, column C: JSON syntax error ...".
// Returns false and sets `error` (without the file name) when the text is not JSON.
bool ParseDocument(const std::string& text, Json& out, std::string& error);

void ExpectObject(const Json& v, const std::string& path);
void ExpectArray(const Json& v, const std::string& path);
// Rejects keys that are not listed: a misspelt key would otherwise silently keep its default.
void CheckKeys(const Json& obj, const std::string& path, std::initializer_list<const char*> allowed);

const Json& Require(const Json& obj, const std::string& path, const char* key);
bool Has(const Json& obj, const char* key);

int ReadInt(const Json& v, const std::string& path, std::int64_t lo, std::int64_t hi);
bool ReadBool(const Json& v, const std::string& path);
std::string ReadString(const Json& v, const std::string& path, bool allowEmpty = true);
std::vector<std::string> ReadStringList(const Json& v, const std::string& path);

// Optional field forms: `target` keeps its default when the key is absent.
void OptInt(const Json& obj, const std::string& path, const char* key, int& target, std::int64_t lo,
            std::int64_t hi);
void OptBool(const Json& obj, const std::string& path, const char* key, bool& target);
void OptString(const Json& obj, const std::string& path, const char* key, std::string& target);
void OptStringList(const Json& obj, const std::string& path, const char* key,
                   std::vector<std::string>& target);

}  // namespace qv::data_json
