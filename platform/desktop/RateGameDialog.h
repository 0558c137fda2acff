#pragma once

#include <functional>
#include <string>

#include "platform/desktop/OverlayPanel.h"

namespace desktop {

// Asks the player to rate the game. Each of its three buttons closes it and
// gives its answer: "rate", "remind" or "cancel". The back key puts the
// question off, as "remind" does, rather than leave the game waiting.
class RateGameDialog : public OverlayPanel {
public:
    using AnswerCallback = std::function<void(const std::string& answer)>;

    static RateGameDialog* create(AnswerCallback onAnswer);

protected:
    RateGameDialog() = default;
    void onBackKey() override;

private:
    bool initWithAnswer(AnswerCallback onAnswer);
    void answer(const std::string& choice);

    AnswerCallback onAnswer_;
};

}  // namespace desktop
