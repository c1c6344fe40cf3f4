#pragma once
// Internal to the net layer: one libcurl easy transfer, what it has received and whom to tell.
#include "platform/net/RequestOptions.h"
#include "platform/net/Response.h"

#include <curl/curl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Net::Detail {

class Transfer {
public:
    Transfer(std::uint64_t id, ResponseHandler handler);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t Id() const { return _id; }
    // Null when libcurl could not make a handle.
    CURL* Easy() const { return _easy; }

    // Settings every request shares: address, time-outs, allowed protocols, headers, reply collection;
    // with a body the request is a POST of it.
    CURLcode Configure(const std::string& url, std::optional<std::string> body, const RequestOptions& options);

    // Whether the easy handle is currently added to the multi handle.
    bool InMulti() const { return _inMulti; }
    void SetInMulti(bool inMulti) { _inMulti = inMulti; }

    // From now on the callback runs only while `owner` lives.
    void TieTo(std::weak_ptr<const void> owner);
    bool OwnerGone() const { return _tied && _owner.expired(); }

    // The response for a transfer that ended with `result`.
    Response Finish(CURLcode result);
    ResponseHandler TakeHandler() { return std::move(_handler); }

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
    // Closes the body file; removes it unless `keep`. False when closing failed.
    bool CloseBodyFile(bool keep);
    CURLcode SetHeaders(const std::vector<std::pair<std::string, std::string>>& headers, bool posting);

    std::uint64_t _id;
    CURL* _easy;
    ResponseHandler _handler;
    std::string _body;      // what is posted; libcurl reads it in place
    std::string _received;  // the reply so far, unless it goes into _bodyFile
    std::size_t _receivedBytes = 0;
    std::filesystem::path _bodyFilePath;
    std::FILE* _bodyFile = nullptr;  // open while the reply is written into it
    std::size_t _maxBytes = 0;
    bool _tooLarge = false;
    std::string _failure;  // our own reason the request could not start
    curl_slist* _headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::weak_ptr<const void> _owner;
    bool _tied = false;
    bool _inMulti = false;
};

}  // namespace Net::Detail
