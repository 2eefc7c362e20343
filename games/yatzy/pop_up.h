#pragma once

#include "engine/engine.h"

namespace vantorel::Yazzy {

inline const Tag kMessageTag{"ObjClone"};

struct Message {
    std::string msgToShow;
    /// The box, with a label somewhere in it.
    Template objToInstantiate;
    /// Must not turn with the table.
    Ref<Object> parentToInstantitae;
};

/// Shows a short message beside its object, facing the side to move, in place of any other.
class PopUp : public With<Message> {
public:
    void OnClickPopUp();
};

} // namespace vantorel::Yazzy
