#pragma once

#include "engine/Pending.h"

#include <string>

namespace vc {

/// A sandbox social network that exists only on this device: its login sheet asks for a name and a picture, and it
/// remembers them in the preferences until the person logs out.
class SocialClient {
public:
    struct Profile {
        std::string FirstName;
        std::string LastName;
        std::string PicturePng;
    };

    bool IsLoggedIn() const;
    /// False when the person cancels.
    Pending<bool> LogIn();
    void LogOut();

    Pending<Profile> GetProfile(int pictureSize) const;
    struct InviteResult {
        bool IsSent = false;
        /// Empty for an invitation that the person cancelled.
        std::string Error;
    };

    /// There is nobody to invite, so its sheet only shows what an invitation would carry. It fails while nobody is
    /// logged in.
    Pending<InviteResult> Invite(const std::string& appLink, const std::string& previewImage) const;
};

} // namespace vc
