/*
 * Offers three buttons whose actions, like the back key, all go through answer(), which closes the
 * card and passes one fixed string to the callback.
 */
#include "platform/desktop/RateGameDialog.h"

namespace desktop {

namespace {

constexpr engine::Size kCardSize{540, 250};
constexpr const char* kRate = "rate";
constexpr const char* kRemind = "remind";
constexpr const char* kCancel = "cancel";

}  // namespace

RateGameDialog* RateGameDialog::create(AnswerCallback onAnswer) {
    auto* dialog = new RateGameDialog();
    return engine::createdIfInitialised(dialog, dialog->initWithAnswer(std::move(onAnswer)));
}

bool RateGameDialog::initWithAnswer(AnswerCallback onAnswer) {
    if (!initWithCard(kCardSize, "Enjoying Blastmaze?", "A rating helps other players find the game.\nWould you rate it now?")) {
        return false;
    }
    onAnswer_ = std::move(onAnswer);
    addButton("Rate now", [this] { answer(kRate); });
    addButton("Later", [this] { answer(kRemind); });
    addButton("No, thanks", [this] { answer(kCancel); });
    enableKeyboardChoice();
    return true;
}

// Replaces the inherited handler, which would close the card without calling onAnswer_.
void RateGameDialog::onBackKey() { answer(kRemind); }

void RateGameDialog::answer(const std::string& choice) {
    // Closing first lets the callback run with the card already off the screen; close() keeps the
    // object alive, so onAnswer_ can still be read.
    close();
    if (onAnswer_) onAnswer_(choice);
}

}  // namespace desktop
