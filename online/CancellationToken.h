#pragma once
// A flag shared by copies: whoever holds one may ask the work that got another to stop.
// A default-made token can never be cancelled.
#include <memory>

namespace Tidewell::MobileServices {

class CancellationToken {
public:
    CancellationToken() = default;
    // A token that Cancel() can set.
    static CancellationToken Create() {
        CancellationToken token;
        token._flag = std::make_shared<bool>(false);
        return token;
    }

    void Cancel() const {
        if (_flag) *_flag = true;
    }
    bool IsCancellationRequested() const { return _flag && *_flag; }

private:
    std::shared_ptr<bool> _flag;
};

}  // namespace Tidewell::MobileServices
