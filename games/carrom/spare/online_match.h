#pragma once

#include "shell/shell.h"

namespace vantorel::CarromGameAI {

/// The beginnings of a match over the network: so far it only fetches a player's picture.
class OnlineMatch : public Component {
public:
    static void SetProfileImage(const std::string& ProfileUrl, Ref<Sprite> textureToApplyTo) {
        if (ProfileUrl.find_first_not_of(" \t\n\v\f\r") == std::string::npos)
            return logInfo("ProfileUrl is null");
        const auto receive = [textureToApplyTo](const WebPicture& answer) {
            if (!answer.error.empty()) return logInfo("Error while Receiving: {}", answer.error);
            if (textureToApplyTo) textureToApplyTo->picture = answer.picture;
        };
        if (!isWebAddress(ProfileUrl)) return receive({.error = "not an http or https address"});
        device().fetchPicture(ProfileUrl, receive);
    }
};

} // namespace vantorel::CarromGameAI
