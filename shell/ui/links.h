#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Follows the links in the label on its object, which must also have a control.
class OptionPopUp : public Component {
public:
    /// A link that is no web address was tapped; carries the link's words.
    static inline Signal<const std::string&> ClickedOnLink;

    void onRelease(const Touch& touch) override;
};

class URL_opener : public Component {
public:
    explicit URL_opener(std::string address) : URL(std::move(address)) {}

    void Open() { device().openLink(URL); }

private:
    std::string URL;
};

/// Reports taps on its object's control.
class EventTriggerListener : public Component {
public:
    /// The listener of `go`, added if it has none.
    static EventTriggerListener& Get(Object& go);

    Signal<Object&> onClick;

    void onRelease(const Touch& touch) override;
};

/// Hands the store link to the device's share sheet, one share at a time.
class ShareAction : public Component {
public:
    void ShareNow();

    void onCreate() override { isFocus = engine().focused(); }
    void onFocus(bool focused) override { isFocus = focused; }

private:
    Routine share();

    bool isProcessing = false;
    bool isFocus = false;
};

} // namespace vantorel
