#pragma once

// Prepares the requests of services that speak JSON.

#include "engine/http/HttpClient.h"

namespace vc::WebRequestExtension {

inline HttpRequest AddGetRequestData(HttpRequest request) {
    request.Headers.emplace_back("Content-Type", "application/json");
    return request;
}

inline HttpRequest AddPostRequestData(HttpRequest request, std::string json) {
    request.Method = "POST";
    request.Body = std::move(json);
    return AddGetRequestData(std::move(request));
}

} // namespace vc::WebRequestExtension
