#pragma once

#include "shell/shell.h"

namespace vantorel::pool {

/// Shows the finer drawing of each picture that has one: "pool/ball@HD" for "pool/ball".
class Pool_ChangeQuality : public Component {
public:
    /// The platform frees the pictures that are then no longer drawn.
    static void SetQuality(std::string_view suffix) {
        for (Sprite* sprite : scene().findAll<Sprite>()) {
            const std::string_view name = sprite->picture;
            const std::string_view plain = name.substr(0, name.find_first_of("@#"));
            const std::string_view paint = name.substr(std::min(name.find('#'), name.size()));
            const std::string variant = fmt::format("{}@{}{}", plain, suffix, paint);
            if (!name.empty() && gallery().has(variant)) sprite->picture = variant;
        }
    }

    void onStart() override { SetQuality("HD"); }
};

} // namespace vantorel::pool
