#pragma once

#include "games/yatzy/rules.h"
#include "shell/shell.h"

namespace vantorel::Yazzy {

/// An entry is counted by the name of the total label that it is made with.
inline constexpr const char* kRedTotal = "Red_Score";
inline constexpr const char* kBlueTotal = "Blue_Score";

/// One side's box for one category. Its object has a button and a shape, and its first child a
/// label.
class AddScoreBtn : public Component {
public:
    /// Beware: the totals go by their labels, so the first is blue's and the second red's.
    static inline int firstPlayerScore = 0;
    static inline int secondPlayerScore = 0;
    /// The entries made in this match.
    static inline int count = 0;

    static constexpr Colour bluefade{0.1058824f, 0.6235294f, 0.8627452f, 0.5f};
    static constexpr Colour redfade{1, 0, 0, 0.5f};

    explicit AddScoreBtn(Side owner) : owner_(owner) {}

    /// The category is still open.
    bool canInteract = true;

    /// Enters the value shown, and adds it to the total that `gb` shows.
    void OnClickAddScoreBtn(Ref<Label> gb);
    static void forgetEntries() { firstPlayerScore = secondPlayerScore = count = 0; }

    /// Shows what the dice would score here, and lets that be entered.
    void offer(int score);
    void withdrawOffer();
    /// Makes it an open, empty box again.
    void reopen();
    int shownValue() const { return std::stoi(label().text); }

    Button& button() const { return object().get<Button>(); }
    Label& label() const { return object().childAt(0).get<Label>(); }

private:
    Routine CheckGameWin();
    void showEffect() const;

    Side owner_;
};

/// One side's boxes, in the order of the categories.
using ScoreButtons = std::array<Ref<AddScoreBtn>, kCategories>;

/// The open box that shows the most; of equals, the first.
Ref<AddScoreBtn> bestOpen(const ScoreButtons& buttons);

} // namespace vantorel::Yazzy
