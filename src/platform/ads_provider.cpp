/*
 * Collects an ad request piece by piece; each adder returns the builder for chaining, and repeated
 * entries are kept.
 */
#include "platform/ads_provider.h"

namespace qv {

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

}  // namespace qv
