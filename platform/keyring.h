#pragma once

#include "engine/storage/store.h"

namespace vantorel {

/// Secrets in the desktop's keyring. Without one, a secret lasts for the run and never reaches a
/// disk.
class Keyring : public Secrets {
public:
    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& secret) override;
    void erase(const std::string& key) override;

private:
    template <class Call>
    void ask(Call call);

    bool reachable_ = true;
};

} // namespace vantorel
