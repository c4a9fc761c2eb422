#pragma once

#include "engine/Component.h"
#include "engine/http/HttpClient.h"

namespace vc {

/// The client of the game's reward backend, which creates wallet accounts and pays rewards. Its token is kept only in
/// memory, and neither that nor the password is in anything it logs or hands on.
class KinApi : public Component {
public:
    struct Answer {
        bool Succeeded = false;
        int Code = 0;
        /// After a failure, the error's text comes before the answer's.
        std::string Data;
        /// False when the request certainly never reached the backend.
        bool MayHaveArrived = false;

        std::string ToString() const;
    };

    bool IsAuthorized() const { return _isAuthorized; }

    /// Posts `KinServerLoginSucceed` or `KinServerLoginFailed`.
    Routine Login();
    /// Posts `KinServerLoginFailed` unless the token is still valid.
    Routine Verify();
    Pending<Answer> CreateAccount(const std::string& address);
    Pending<Answer> GetPay(const std::string& address, const std::string& amount);

private:
    HttpRequest Authorized(const char* path) const;
    Pending<Answer> Post(const char* path, const std::string& json);
    void LoseAuthorization();

    std::string _accessToken;
    bool _isAuthorized = false;
};

} // namespace vc
