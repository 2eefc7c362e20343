#pragma once

#include "engine/graphics/label.h"
#include "engine/ui/control.h"

namespace vantorel {

struct TextFieldOptions {
    /// Shows the text.
    Ref<Label> label;
    /// UTF-8.
    std::string text;
    /// Shown faintly while there is no text.
    std::string placeholder;
    /// Shows a dot for each character.
    bool masked = false;
    /// The most characters that can be typed.
    int limit = 32;
};

/// One line of typed text. A tap starts the typing; Enter, the back key or a touch elsewhere ends
/// it.
class TextField : public With<TextFieldOptions, Widget> {
public:
    /// After each change by typing.
    Signal<const std::string&> changed;

    void onEnable() override { show(); }
    void onFrame() override;
    void onDisable() override;

protected:
    void letGo(bool clicked) override { editing_ = editing_ || clicked; }

private:
    void edit();
    void show() const;

    bool editing_ = false;
};

} // namespace vantorel
