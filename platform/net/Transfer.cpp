#include "platform/net/Transfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

namespace Net::Detail {

namespace {

constexpr long MaxRedirects = 10;
// Above this a limit is as good as none; keeps the conversion to milliseconds in range.
constexpr double LongestLimitSeconds = 1.0e9;

long ToMilliseconds(double seconds) {
    // Rounded up and at least 1 ms: libcurl reads 0 as "no limit".
    const double ms = std::ceil(std::min(seconds, LongestLimitSeconds) * 1000.0);
    return std::max(1L, static_cast<long>(ms));
}

// Header names are HTTP tokens; anything else could end the header or start another one.
bool ValidHeaderName(const std::string& name) {
    if (name.empty()) return false;
    constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return std::all_of(name.begin(), name.end(), [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
               extra.find(c) != std::string_view::npos;
    });
}

bool ValidHeaderValue(const std::string& value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return SameName(header.first, name); });
}

}  // namespace

Transfer::Transfer(std::uint64_t id, ResponseHandler handler)
    : _id(id), _easy(curl_easy_init()), _handler(std::move(handler)) {}

Transfer::~Transfer() {
    CloseBodyFile(false);  // a cancelled or abandoned transfer leaves no partial file
    if (_easy != nullptr) curl_easy_cleanup(_easy);
    if (_headers != nullptr) curl_slist_free_all(_headers);
}

CURLcode Transfer::Configure(const std::string& url, std::optional<std::string> body, const RequestOptions& options) {
    if (_easy == nullptr) return CURLE_FAILED_INIT;
    _maxBytes = options.MaxResponseBytes;
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(_easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, _error.data());
    set(CURLOPT_URL, url.c_str());
    // Addresses come from settings and servers: never let one reach files or other protocols.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    // No SIGALRM for resolver time-outs: signals would hit the game's main thread.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(options.ConnectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, ToMilliseconds(options.TimeoutSeconds));
    // A declared length above the cap fails before any of the body is read.
    set(CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(std::min<std::size_t>(_maxBytes, std::numeric_limits<curl_off_t>::max())));
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (body) {
        _body = std::move(*body);
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        set(CURLOPT_POSTFIELDS, _body.c_str());
    }
    if (code == CURLE_OK && !options.BodyFile.empty()) {
        _bodyFilePath = options.BodyFile;
        _bodyFile = std::fopen(_bodyFilePath.c_str(), "wb");
        if (_bodyFile == nullptr) {
            _failure = "Unable to open " + _bodyFilePath.string() + " for the reply";
            code = CURLE_WRITE_ERROR;
        }
    }
    if (code == CURLE_OK) code = SetHeaders(options.Headers, body.has_value());
    set(CURLOPT_HTTPHEADER, _headers);
    return code;
}

CURLcode Transfer::SetHeaders(const std::vector<std::pair<std::string, std::string>>& headers, bool posting) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers) {
        if (!ValidHeaderName(name) || !ValidHeaderValue(value)) {
            _failure = "Header \"" + (ValidHeaderName(name) ? name : std::string("?")) + "\" is not valid";
            return CURLE_BAD_FUNCTION_ARGUMENT;
        }
        // "Name:" would remove the header; "Name;" sends it with an empty value.
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    }
    if (posting) {
        // libcurl would otherwise claim a form body and hold large bodies back for "100 Continue".
        if (!HasHeader(headers, "Content-Type")) lines.emplace_back("Content-Type:");
        if (!HasHeader(headers, "Expect")) lines.emplace_back("Expect:");
    }
    for (const std::string& line : lines) {
        curl_slist* extended = curl_slist_append(_headers, line.c_str());
        if (extended == nullptr) return CURLE_OUT_OF_MEMORY;
        _headers = extended;
    }
    return CURLE_OK;
}

void Transfer::TieTo(std::weak_ptr<const void> owner) {
    _owner = std::move(owner);
    _tied = true;
}

Response Transfer::Finish(CURLcode result) {
    Response response;
    if (_easy != nullptr) {
        long status = 0;
        if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            response.Status = static_cast<int>(status);
    }
    if (_bodyFile != nullptr) {
        const std::string file = _bodyFilePath.string();
        const bool succeeded = result == CURLE_OK && response.Status < 400;
        if (!CloseBodyFile(succeeded) && result == CURLE_OK) {
            response.Error = "Unable to write the reply into " + file;
            return response;
        }
    }
    if (result == CURLE_OK) {
        response.Body = std::move(_received);
    } else if (!_failure.empty()) {
        response.Error = _failure;
    } else if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.Error = "Reply larger than " + std::to_string(_maxBytes) + " bytes";
    } else {
        // A cut-off body is not handed on: it could pass for a complete one.
        response.Error = _error[0] != '\0' ? std::string(_error.data()) : std::string(curl_easy_strerror(result));
    }
    _received.clear();
    return response;
}

bool Transfer::CloseBodyFile(bool keep) {
    bool closed = true;
    if (_bodyFile != nullptr) {
        closed = std::fclose(_bodyFile) == 0;
        _bodyFile = nullptr;
    }
    if (!_bodyFilePath.empty() && (!keep || !closed)) {
        std::error_code ignored;
        std::filesystem::remove(_bodyFilePath, ignored);
    }
    _bodyFilePath.clear();
    return closed;
}

std::size_t Transfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (bytes > transfer._maxBytes - transfer._receivedBytes) {
        transfer._tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer._receivedBytes += bytes;
    if (transfer._bodyFile != nullptr) {
        if (std::fwrite(data, 1, bytes, transfer._bodyFile) != bytes) {
            transfer._failure = "Unable to write the reply into " + transfer._bodyFilePath.string();
            return 0;
        }
        return bytes;
    }
    try {
        transfer._received.append(data, bytes);
    } catch (const std::exception&) {
        return 0;
    }
    return bytes;
}

}  // namespace Net::Detail
